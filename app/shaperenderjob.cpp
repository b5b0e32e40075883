// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderjob.h"

#include "document/shapedocument.h"
#include "document/workspace.h"
#include "model/overloaded.h"

#include <QCoreApplication>

namespace velmora {

namespace {

void setColour(ShapeDesign &design, ColorRef colour)
{
    // The generic lambda compiles only while every design kind has a color member.
    std::visit([colour](auto &d) { d.color = colour; }, design);
}

} // namespace

RenderOutcome runShapeJob(const RenderJob &job)
{
    RenderOutcome outcome;
    // Returns a copy of the outcome as filled so far, so a late failure still carries the limits,
    // notices and findings gathered before it.
    const auto failed = [&outcome](const Status &s, bool usage = false) {
        outcome.status = s;
        outcome.usageError = usage;
        return outcome;
    };
    PreflightLimits limits;
    if (Status s = resolveLimits(job.limits, &limits, &outcome.limitsName); !s)
        return failed(s);
    outcome.limits = limits;

    // The whole design first: a file that does not read leaves nothing behind.
    std::optional<ShapeDesign> start;
    // A template wins over a preset: with both given, the preset is not looked at.
    if (job.templateFile) {
        ShapeDesign read;
        if (!isDesignFile(*job.templateFile))
            return failed(
                Status::error(QCoreApplication::translate(
                                  "CommandLine", "-t %1 is a round seal's template, and --shape asks "
                                                 "for another shape.")
                                  .arg(*job.templateFile)),
                true);
        if (Status s = readDesignFile(*job.templateFile, &read); !s)
            return failed(s);
        // A design read here is never round, so "--shape round" conflicts with any such file.
        if (job.roundAsked || (job.shape && *job.shape != kindOf(read)))
            return failed(Status::error(QCoreApplication::translate(
                                            "CommandLine", "-t %1 holds another shape than --shape asks for.")
                                            .arg(*job.templateFile)),
                          true);
        start = read;
    } else if (job.preset) {
        start = stampPresetDesign(*job.preset);
    }
    // The starting design decides the kind; without one it is the shape asked for, and an oval if
    // none was. The options can be checked only after this.
    const ShapeKind kind = start ? kindOf(*start) : job.shape.value_or(ShapeKind::Oval);
    if (Status s = checkShapeOptions(job, kind); !s)
        return failed(s, true);

    ShapeDocument doc(kind);
    doc.setLimits(limits);
    // Without a template or preset, the new document supplies the default design of its kind. The
    // settings and the colour then go on top of either start.
    ShapeDesign design = start.value_or(doc.design());
    for (const ShapeSetting &setting : job.shapeSettings)
        applyShapeSetting(setting, &design);
    if (job.colour)
        setColour(design, *job.colour);
    doc.setDesign(design, {});
    // After the colour, which the emblem's picture takes as it is loaded.
    if (job.emblem) {
        if (Status s = doc.loadEmblem(*job.emblem); !s)
            return failed(s);
    }
    // Set after loading, on a copy of the document's current design, so that the loaded emblem is
    // kept. For a stamp get_if gives null and nothing changes.
    if (job.emblemSizeMm) {
        if (auto oval = std::get_if<OvalDesign>(&doc.design())) {
            OvalDesign sized = *oval;
            sized.emblem.widthMm = *job.emblemSizeMm;
            doc.setDesign(sized, {});
        }
    }
    // Fitting comes after the emblem and its width, so it works on the final content; the notes
    // and the size are read after it for the same reason.
    if (job.fit) {
        if (Status s = doc.fit(); !s)
            return failed(s);
    }
    // What the composition had to do to the rows (shrunk to fit, still too wide).
    for (const QString &note : doc.notes())
        outcome.notices << QCoreApplication::translate("CommandLine", "Note: %1").arg(note);

    // Each option given replaces one value of the seed: with only --dpi, the ink settings stay the
    // seed's.
    ProductionOptions options = commandLineProductionSeed().options;
    options.dpi = job.dpi.value_or(options.dpi);
    options.black = job.black.value_or(options.black);
    options.negative = job.negative.value_or(options.negative);
    options.bilevel = job.bilevel.value_or(options.bilevel);
    outcome.shape = kind == ShapeKind::Oval ? QStringLiteral("oval") : QStringLiteral("stamp");
    outcome.sizeMm = doc.sizeMm();
    if (job.check) {
        outcome.checked = true;
        outcome.findings = doc.check();
        // A refusal is told by the refused flag, not through failed(), and returns before anything
        // is written.
        if (!job.writeDespiteFindings && failsCheck(outcome.findings, job.strict)) {
            outcome.refused = true;
            return outcome;
        }
    }
    // Covers both writes below: a return on failure skips the commit at the end, so the image is
    // not kept without the design file.
    workspace::AllOrNothing held;
    if (job.output) {
        if (!job.trueSize) {
            if (Status s = doc.exportView(*job.output, job.outputFormat, options); !s)
                return failed(s);
        } else {
            // Planned first to tell the errors apart: values that make no image are a usage error,
            // a failed write is not.
            const ProductionPlan plan = doc.planTrueSize(job.outputFormat, options);
            if (!plan.status)
                return failed(plan.status, true);
            if (Status s = doc.exportTrueSize(*job.output, job.outputFormat, options); !s)
                return failed(s);
        }
    }
    if (job.saveTemplate) {
        if (Status s = doc.save(*job.saveTemplate); !s)
            return failed(s);
    }
    // The commit can fail too, so the job has succeeded only once it has passed.
    if (Status s = held.commit(); !s)
        return failed(s);
    return outcome;
}

} // namespace velmora
