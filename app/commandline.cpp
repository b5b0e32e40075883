// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/batchrender.h"
#include "app/renderjob.h"
#include "document/sealoutputs.h"
#include "model/buildinfo.h"

#include <QCoreApplication>

namespace velmora {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

namespace {

// "render" and "check" read the same options and run the same job; a check then looks at the
// seal instead of leaving at once.
int runCommand(const QStringList &arguments, RenderCommand command, std::FILE *out, std::FILE *err)
{
    RenderRequest request;
    if (Status s = parseRenderOptions(arguments.mid(2), &request, command); !s) {
        print(err, s.message());
        return 2;
    }
    switch (request.kind) {
    case RenderRequest::Kind::Help:
        print(out, renderHelpText(command));
        return 0;
    case RenderRequest::Kind::Version:
        print(out, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
        return 0;
    case RenderRequest::Kind::Batch:
    case RenderRequest::Kind::Csv: {
        const BatchRun batch{command, request.job, request.jobs, out, err};
        return request.kind == RenderRequest::Kind::Batch ? runBatch(request.batchFile, batch)
                                                          : runCsvBatch(request.batchFile, batch);
    }
    case RenderRequest::Kind::Job:
        break;
    }
    // A batch line may leave the check to the command; a render of its own without it checks
    // nothing.
    if (request.job.strict && !request.job.check) {
        print(err, QCoreApplication::translate("CommandLine", "--strict goes with --check."));
        return 2;
    }
    const RenderOutcome outcome = runRenderJob(request.job);
    for (const QString &notice : outcome.notices)
        print(err, notice);
    if (const Status &s = outcome.status; !s) {
        print(err, s.line());
        return outcome.usageError ? 2 : 1;
    }
    if (command == RenderCommand::Render) {
        if (!outcome.checked)
            return 0;
        // Findings of render --check are notices; the files stand only when it passes.
        if (!outcome.findings.empty())
            print(err, findingLines(outcome.findings));
        if (!outcome.refused)
            return 0;
        print(err, QCoreApplication::translate("CommandLine", "Nothing written: the check found errors."));
        return 3;
    }
    if (request.json) {
        const QByteArray json = preflightJson(outcome.findings, outcome.limits, outcome.limitsName,
                                              outcome.diameterMm, outcome.shape, outcome.sizeMm);
        std::fwrite(json.constData(), 1, size_t(json.size()), out);
    } else {
        print(out, QCoreApplication::translate("CommandLine", "limits: %1").arg(outcome.limitsName));
        print(out, preflightReport(outcome.findings));
    }
    return failsCheck(outcome.findings, request.job.strict) ? 3 : 0;
}

} // namespace

int runRender(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    return runCommand(arguments, RenderCommand::Render, out, err);
}

int runCheck(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    return runCommand(arguments, RenderCommand::Check, out, err);
}

} // namespace velmora
