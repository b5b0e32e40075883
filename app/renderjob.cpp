// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderjob.h"

#include "app/translations.h"

#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "document/shapedocument.h"
#include "document/workspace.h"
#include "model/extrakeys.h"
#include "model/numbers.h"
#include "model/setnames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// The options of one render, built afresh for every parse: a parser is not shared between the
// threads of a batch.
QString productionHelp(ExtraKey key)
{
    // A production option whose key has no case here still gets registered, but with an empty
    // description in the help. A new key that names an option in kExtraKeys therefore needs a text
    // here as well.
    switch (key) {
    case ExtraKey::Diameter:
        return QCoreApplication::translate(
            "CommandLine", "True size: the seal's outer diameter in millimetres (default 40).");
    case ExtraKey::Dpi:
        return QCoreApplication::translate(
            "CommandLine", "Write a raster FILE at true size with N dots per inch; without it a "
                           "raster FILE is the 500-pixel view image. SVG and PDF are always "
                           "true size.");
    case ExtraKey::Black:
        return QCoreApplication::translate("CommandLine", "Pure black ink instead of the seal colour.");
    case ExtraKey::Negative:
        return QCoreApplication::translate("CommandLine", "Paper and ink swapped.");
    case ExtraKey::Bilevel:
        return QCoreApplication::translate("CommandLine",
                                           "1-bit image: every pixel ink or paper (not with JPEG).");
    case ExtraKey::EmblemSizeMm:
        return QCoreApplication::translate("CommandLine",
                                           "The emblem's width in millimetres at the production diameter; "
                                           "its height follows its proportions.");
    case ExtraKey::EmblemTrace:
        return QCoreApplication::translate(
            "CommandLine", "Trace a picture emblem into outlines, kept as vectors in PDF and SVG.");
    default:
        return {};
    }
}

// Gives the placeholder shown in the help for an option that takes a value. A non-empty name also
// makes Qt expect a value after the option, which is why switches are built without calling this.
// Any kind other than millimetres is shown as N.
QString valueName(ValueKind kind)
{
    return kind == ValueKind::Millimetres ? QStringLiteral("MM") : QStringLiteral("N");
}

// Holds every option definition for render and check in one object. The lists returned by
// jobOptions and batchWideOptions point into this object and are compared by address, so lists to
// be compared must come from the same RenderOptions, and it must outlive them.
struct RenderOptions {
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help.")};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "Show the version.")};
    QCommandLineOption templateFile{
        QStringList{QStringLiteral("t"), QStringLiteral("template")},
        QCoreApplication::translate("CommandLine",
                                    "Load the template FILE first, or a design file (.velmora) of "
                                    "an oval seal or a stamp: the content tells which."),
        QStringLiteral("FILE")};
    QCommandLineOption shape{
        QStringLiteral("shape"),
        QCoreApplication::translate("CommandLine", "Start from the default design of this shape: round (the "
                                                   "default), oval or stamp; each is made at its own size."),
        QStringLiteral("round|oval|stamp")};
    QCommandLineOption preset{QStringLiteral("preset"),
                              QCoreApplication::translate("CommandLine",
                                                          "Start from a ready-made stamp (implies --shape "
                                                          "stamp): %1.")
                                  .arg(stampPresetNames()),
                              QStringLiteral("NAME")};
    QCommandLineOption set{QStringLiteral("set"),
                           QCoreApplication::translate(
                               "CommandLine", "Set a control as typing it in would, after the template and "
                                              "before the colour; repeatable. The names are listed below."),
                           QStringLiteral("NAME=VALUE")};
    QCommandLineOption colour{QStringList{QStringLiteral("c"), QStringLiteral("colour")},
                              QCoreApplication::translate("CommandLine", "Seal colour as #RRGGBB."),
                              QStringLiteral("COLOUR")};
    QCommandLineOption emblem{
        QStringList{QStringLiteral("e"), QStringLiteral("emblem")},
        QCoreApplication::translate("CommandLine",
                                    "Place the emblem FILE (BMP, PNG, JPEG or SVG) at the emblem position."),
        QStringLiteral("FILE")};
    QCommandLineOption alongCircle{
        QStringLiteral("along-circle"),
        QCoreApplication::translate("CommandLine", "Lay all four rings out along their circles.")};
    QCommandLineOption fit{
        QStringLiteral("fit"),
        QCoreApplication::translate("CommandLine",
                                    "Fit the design after the emblem, as \"Подогнать всё\": circle lines, "
                                    "ring letters and centre texts sized to pass the check at the "
                                    "--diameter (or the template's) with the check's limits.")};
    QCommandLineOption mirror{QStringLiteral("mirror"),
                              QCoreApplication::translate("CommandLine", "Mirror left to right.")};
    QCommandLineOption mirrorVertical{QStringLiteral("mirror-vertical"),
                                      QCoreApplication::translate("CommandLine", "Mirror top to bottom.")};
    QCommandLineOption blur{QStringList{QStringLiteral("b"), QStringLiteral("blur")},
                            QCoreApplication::translate("CommandLine", "Blur once with strength S."),
                            QStringLiteral("S")};
    QCommandLineOption output{
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("CommandLine",
                                    "Save the seal image to FILE; the extension chooses the format "
                                    "(.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other "
                                    "name is a BMP."),
        QStringLiteral("FILE")};
    // The production options, one for each row of kExtraKeys that names one; a switch also has
    // its "--no-" form, which overrides a template's "on".
    struct ProductionOption {
        // Ties the option to its row of kExtraKeys and picks the field of the job that receives
        // the value in parseRenderOptions.
        ExtraKey key;
        QCommandLineOption option;
        // Empty for an option that takes a value. parseRenderOptions uses its presence to tell a
        // switch from a value option, so a switch must have it filled.
        std::optional<QCommandLineOption> off;
    };
    // Built from the table, so the command line follows kExtraKeys in content and order. The
    // vector must not change afterwards: jobOptions hands out addresses of its elements.
    std::vector<ProductionOption> production = [] {
        std::vector<ProductionOption> all;
        for (const ExtraKeyRow &row : kExtraKeys) {
            // A row without an option name has no production option on the command line.
            if (!row.option)
                continue;
            const QString name = QLatin1String(row.option);
            if (row.kind == ValueKind::Switch) {
                // A switch becomes two options: a row named bilevel, for instance, gives --bilevel
                // and --no-bilevel. The second is needed because leaving the first out means "as
                // the template says", not "off".
                all.push_back({row.key, QCommandLineOption(name, productionHelp(row.key)),
                               QCommandLineOption(QStringLiteral("no-") + name,
                                                  QCoreApplication::translate(
                                                      "CommandLine", "Not --%1, whatever the template says.")
                                                      .arg(name))});
            } else {
                all.push_back({row.key,
                               QCommandLineOption(name, productionHelp(row.key), valueName(row.kind)),
                               std::nullopt});
            }
        }
        return all;
    }();
    QCommandLineOption saveTemplate{
        QStringList{QStringLiteral("s"), QStringLiteral("save-template")},
        QCoreApplication::translate("CommandLine", "Save the design as a template FILE; an oval seal or a "
                                                   "stamp as a design file (.velmora)."),
        QStringLiteral("FILE")};
    QCommandLineOption limits{
        QStringLiteral("limits"),
        QCoreApplication::translate(
            "CommandLine",
            "The check's limits (and those --fit aims at): a set by its name (\"по умолчанию\", "
            "\"фотополимер\", \"лазерная резина\", a set saved in the window, or \"user\" for "
            "the window's own), else an INI file with the settings' keys. Without it, the "
            "default set, whoever runs the command."),
        QStringLiteral("NAME|FILE")};
    QCommandLineOption limit{
        QStringLiteral("limit"),
        QCoreApplication::translate("CommandLine",
                                    "Set one limit after --limits, in mm with a decimal point, by "
                                    "its settings' name: %1; repeatable.")
            .arg(limitKeyNames()),
        QStringLiteral("KEY=MM")};
    QCommandLineOption check{
        QStringLiteral("check"),
        QCoreApplication::translate("CommandLine",
                                    "Check the seal before writing it: a seal with errors is not written "
                                    "(exit status 3).")};
    QCommandLineOption strict{
        QStringLiteral("strict"),
        QCoreApplication::translate("CommandLine", "Warnings of the check count as errors.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine",
                                    "Print the check as one JSON object: the limits used and the findings.")};
    QCommandLineOption batch{
        QStringLiteral("batch"),
        QCoreApplication::translate("CommandLine",
                                    "Run one render per line of FILE, each from a fresh design; only --jobs, "
                                    "--check, --strict, --limits and --limit go with it, for every line."),
        QStringLiteral("FILE")};
    QCommandLineOption csv{
        QStringLiteral("csv"),
        QCoreApplication::translate("CommandLine",
                                    "Render one seal per row of the spreadsheet FILE (CSV, its header row "
                                    "naming the columns), each from a fresh design; only --jobs, --check, "
                                    "--strict, --limits and --limit go with it, for every row."),
        QStringLiteral("FILE")};
    // Shares the name "batch" with the render option above, and differs from it in the help text.
    // addTo registers one of the two, and the parser looks options up by name, so
    // parseRenderOptions can ask for o.batch under either command. The same holds for checkCsv and
    // csv, and the names must stay equal for it to work.
    QCommandLineOption checkBatch{
        QStringLiteral("batch"),
        QCoreApplication::translate(
            "CommandLine", "Check one seal per line of FILE, each made as render --batch makes it; "
                           "only --jobs, --strict, --limits and --limit go with it, for every line."),
        QStringLiteral("FILE")};
    QCommandLineOption checkCsv{
        QStringLiteral("csv"),
        QCoreApplication::translate(
            "CommandLine", "Check one seal per row of the spreadsheet FILE, each made as render "
                           "--csv makes it; only --jobs, --strict, --limits and --limit go with it."),
        QStringLiteral("FILE")};
    QCommandLineOption jobs{
        QStringLiteral("jobs"),
        QCoreApplication::translate("CommandLine", "Run a batch on N threads (default: one per core)."),
        QStringLiteral("N")};

    // The options one job takes, the production ones included, and of them those a batch may
    // give for all its lines.
    std::vector<const QCommandLineOption *> jobOptions(RenderCommand command) const
    {
        // Leaves out help, version, language, json, batch, csv and jobs, which concern the whole
        // run and not one seal. jobOption finds no match for those names for the same reason. A
        // new option of a single job has to be added here, or hasJobOptions will let it pass
        // beside --batch and jobOption will not know it.
        std::vector<const QCommandLineOption *> all{
            &templateFile, &shape,  &preset,         &set,  &colour, &alongCircle, &emblem,
            &fit,          &mirror, &mirrorVertical, &blur, &output, &saveTemplate};
        for (const ProductionOption &p : production) {
            all.push_back(&p.option);
            if (p.off)
                all.push_back(&*p.off);
        }
        // The batch-wide options are options of a single job too, so this list contains all of the
        // other one. hasJobOptions relies on that when it subtracts one from the other.
        const std::vector<const QCommandLineOption *> wide = batchWideOptions(command);
        all.insert(all.end(), wide.begin(), wide.end());
        return all;
    }
    // Lists what may stand beside --batch or --csv and then holds for each line or row. addTo
    // registers the options from this same list, so one added here is both accepted by the parser
    // and allowed with a batch. The check command lacks --check, since checking is what it does
    // anyway.
    std::vector<const QCommandLineOption *> batchWideOptions(RenderCommand command) const
    {
        if (command == RenderCommand::Check)
            return {&limits, &limit, &strict};
        return {&limits, &limit, &check, &strict};
    }

    // Registered so that the parser accepts the option among the others and lists it in the help;
    // its value is not read in parseRenderOptions.
    QCommandLineOption language = languageOption();

    // Registers the options that belong to the command; any other option then fails as unknown in
    // parse. Code that reads json or check has to look at the command first, because each of them
    // is registered for one command and not for the other.
    void addTo(QCommandLineParser &parser, RenderCommand command) const
    {
        if (command == RenderCommand::Check) {
            parser.setApplicationDescription(QCoreApplication::translate(
                "CommandLine", "Checks a seal for manufacture without a window: loads, sets and composes as "
                               "render does, then prints the limits used, one finding a line and a count. "
                               "Exit status 0: no errors; 3: errors found (with --strict, or warnings); 1: a "
                               "step failed; 2: usage."));
            // This affects the help text alone. The command word itself must already be removed
            // from the arguments, since parseRenderOptions refuses any positional argument that is
            // left.
            parser.addPositionalArgument(
                QStringLiteral("check"),
                QCoreApplication::translate("CommandLine", "Check a seal for manufacture without a window."));
        } else {
            parser.setApplicationDescription(QCoreApplication::translate(
                "CommandLine", "Composes a seal without a window: load a template, set controls, choose the "
                               "colour, place an emblem, compose, mirror, blur, then save the image and the "
                               "template."));
            parser.addPositionalArgument(
                QStringLiteral("render"),
                QCoreApplication::translate("CommandLine", "Compose a seal without a window."));
        }
        // The order of registration is the order of the help text, so the common options come
        // first, the production ones next, and those of the check and of batches last.
        for (const QCommandLineOption *o :
             {&help, &version, &language, &templateFile, &shape, &preset, &set, &colour, &alongCircle,
              &emblem, &fit, &mirror, &mirrorVertical, &blur, &output})
            parser.addOption(*o);
        for (const ProductionOption &p : production) {
            parser.addOption(p.option);
            if (p.off)
                parser.addOption(*p.off);
        }
        parser.addOption(saveTemplate);
        for (const QCommandLineOption *o : batchWideOptions(command))
            parser.addOption(*o);
        if (command == RenderCommand::Check) {
            parser.addOption(json);
            parser.addOption(checkBatch);
            parser.addOption(checkCsv);
        } else {
            parser.addOption(batch);
            parser.addOption(csv);
        }
        parser.addOption(jobs);
    }
};

// Whether the command line gives options of one job that a batch cannot give all its lines.
bool hasJobOptions(const QCommandLineParser &parser, const RenderOptions &o, RenderCommand command)
{
    // Works as a set difference by address: --limits is in both lists and is passed over, while -o
    // is in the first alone and makes the answer true if it was given. Both lists have to come
    // from the same o.
    const std::vector<const QCommandLineOption *> options = o.jobOptions(command);
    const std::vector<const QCommandLineOption *> wide = o.batchWideOptions(command);
    return std::any_of(options.begin(), options.end(), [&](const QCommandLineOption *option) {
        return std::find(wide.begin(), wide.end(), option) == wide.end() && parser.isSet(*option);
    });
}

// The options of the check a batch gives its lines, or a single job has.
Status readCheckOptions(const QCommandLineParser &parser, const RenderOptions &o, RenderCommand command,
                        RenderJob *job)
{
    if (parser.isSet(o.limits)) {
        const QString value = parser.value(o.limits);
        // Only the form is checked here. Whether the text names a set or a file is found out by
        // resolveLimits when the job runs, so a wrong name is reported then and not while parsing.
        if (value.isEmpty() || value.contains(QChar(0)))
            return Status::error(
                QCoreApplication::translate("CommandLine", "--limits takes the name of a set or a file."));
        job->limits.set = value;
    }
    // The option may be repeated, and the overrides keep the order of the command line. The first
    // unreadable one ends the reading with the job partly filled, which does no harm because
    // parseRenderOptions passes its request on only after success.
    for (const QString &text : parser.values(o.limit)) {
        LimitOverride limit;
        if (Status s = readLimitOverride(text, &limit); !s)
            return s;
        job->limits.overrides.append(limit);
    }
    job->strict = parser.isSet(o.strict);
    // A check runs the same job as a render, with the check switched on and findings not stopping
    // it, so files asked for with -o or -s are still written for a seal with errors. For render,
    // --check decides, and a failing seal is refused.
    if (command == RenderCommand::Check) {
        job->check = true;
        job->writeDespiteFindings = true;
    } else {
        job->check = parser.isSet(o.check);
    }
    return Status::ok();
}

} // namespace

// Tells what a long option name takes, judged by the definitions themselves, so it cannot drift
// from the parser. "blur" gives Value because it has a value name, "mirror" gives Switch, and
// "jobs" or an unknown name gives None.
JobOption jobOption(const QString &longName, RenderCommand command)
{
    const RenderOptions o;
    for (const QCommandLineOption *option : o.jobOptions(command)) {
        // A --set name is a column of its own.
        if (option == &o.set)
            continue;
        // Compares with the last name of each option, where the definitions above put the long
        // one: "colour" matches, its short form "c" does not. The length test keeps one-letter
        // names out altogether. An option defined with its short name last would not be found.
        if (option->names().size() > 0 && option->names().back() == longName && longName.size() > 1)
            return option->valueName().isEmpty() ? JobOption::Switch : JobOption::Value;
    }
    return JobOption::None;
}

// Builds the same parser that parseRenderOptions uses but does not parse with it, so the help
// lists exactly the options the command accepts. The example and the names for --set follow the
// generated part.
QString renderHelpText(RenderCommand command)
{
    QCommandLineParser parser;
    RenderOptions options;
    options.addTo(parser, command);
    const QString example =
        command == RenderCommand::Check
            ? QCoreApplication::translate(
                  "CommandLine", "\nA print shop's check of a spreadsheet's seals against photopolymer "
                                 "limits, warnings failing too:\n  velmora check --csv branches.csv "
                                 "--limits фотополимер --strict\n")
            : QCoreApplication::translate(
                  "CommandLine", "\nA print shop's seals from a spreadsheet, only those that pass the "
                                 "check written:\n  velmora render --csv branches.csv --check --limits "
                                 "фотополимер\n");
    return parser.helpText() + example + setNamesHelpText();
}

// Turns the words after the command into a request. Checks that need nothing but the options are
// made here, so a bad command line is refused before any design is loaded. What depends on the
// content of a template or a limits file is left to the run.
Status parseRenderOptions(const QStringList &arguments, RenderRequest *request, RenderCommand command)
{
    // parse, unlike process, returns to the caller on an error instead of ending the program, so
    // the message can travel back as a Status.
    QCommandLineParser parser;
    RenderOptions o;
    o.addTo(parser, command);
    // The parser skips its first word, the program's name.
    if (!parser.parse(QStringList{QStringLiteral("velmora")} + arguments))
        return Status::error(parser.errorText());

    // Everything is collected in this local request and copied out just before each successful
    // return. On an error the caller's request stays as it was.
    RenderRequest read;
    // Help and version are answered before the options are checked against each other, so --help
    // works beside a combination that would be refused. An unknown option or a missing value has
    // already failed in parse. With both given, help wins.
    if (parser.isSet(o.help)) {
        read.kind = RenderRequest::Kind::Help;
        *request = read;
        return Status::ok();
    }
    if (parser.isSet(o.version)) {
        read.kind = RenderRequest::Kind::Version;
        *request = read;
        return Status::ok();
    }
    if (!parser.positionalArguments().isEmpty())
        return Status::error(QCoreApplication::translate("CommandLine", "Unexpected arguments: %1")
                                 .arg(parser.positionalArguments().join(u' ')));

    if (parser.isSet(o.batch) && parser.isSet(o.csv))
        return Status::error(
            QCoreApplication::translate("CommandLine", "--batch and --csv cannot be given together."));
    const bool csv = parser.isSet(o.csv);
    // A batch request carries the file name, the number of threads and the options of the check;
    // the seals themselves are described by the lines or rows. The file is not opened here.
    if (csv || parser.isSet(o.batch)) {
        const QString given = csv ? QStringLiteral("--csv") : QStringLiteral("--batch");
        if (hasJobOptions(parser, o, command))
            return Status::error(
                QCoreApplication::translate(
                    "CommandLine", "%1 takes no other option but --jobs, --strict, --limits, --limit "
                                   "and (with render) --check: each %2 holds the options of one seal.")
                    .arg(given, csv ? QCoreApplication::translate("CommandLine", "row of the table")
                                    : QCoreApplication::translate("CommandLine", "line of the batch file")));
        // The command is tested first because --json is registered for check alone.
        if (command == RenderCommand::Check && parser.isSet(o.json))
            return Status::error(
                QCoreApplication::translate("CommandLine", "--json reports one seal: it does not go with %1.")
                    .arg(given));
        read.kind = csv ? RenderRequest::Kind::Csv : RenderRequest::Kind::Batch;
        read.batchFile = parser.value(csv ? o.csv : o.batch);
        if (parser.isSet(o.jobs)) {
            // Both a text that is no number and a number below 1 end here, so "0" is refused like
            // "many". Without --jobs, the field keeps the default it has in RenderRequest.
            const std::optional<int> n = strToInt(parser.value(o.jobs));
            if (!n || *n < 1)
                return Status::error(
                    QCoreApplication::translate("CommandLine",
                                                "--jobs takes a whole number of threads above 0, not \"%1\".")
                        .arg(parser.value(o.jobs)));
            read.jobs = *n;
        }
        // For a batch, read.job serves as the carrier of the limits and check settings shared by
        // all lines; its other fields keep their defaults.
        if (Status s = readCheckOptions(parser, o, command, &read.job); !s)
            return s;
        *request = read;
        return Status::ok();
    }
    if (parser.isSet(o.jobs))
        return Status::error(
            QCoreApplication::translate("CommandLine", "--jobs goes only with --batch or --csv."));
    if (command == RenderCommand::Check)
        read.json = parser.isSet(o.json);

    // From here on the request is a single job. It is a reference, so filling job fills read.job.
    RenderJob &job = read.job;
    if (Status s = readCheckOptions(parser, o, command, &job); !s)
        return s;
    if (parser.isSet(o.shape)) {
        // Blanks around the word and the case of its letters do not matter: " Oval " is read as
        // oval. An error message quotes the text as it was typed.
        const QString value = parser.value(o.shape).trimmed().toLower();
        if (value == u"oval")
            job.shape = ShapeKind::Oval;
        else if (value == u"stamp")
            job.shape = ShapeKind::Stamp;
        else if (value == u"round")
            job.roundAsked = true;
        else
            return Status::error(
                QCoreApplication::translate("CommandLine", "--shape takes round, oval or stamp, not \"%1\".")
                    .arg(quotedPiece(parser.value(o.shape))));
    }
    if (parser.isSet(o.preset)) {
        const StampPreset *preset = stampPresetNamed(parser.value(o.preset).trimmed());
        if (!preset)
            return Status::error(
                QCoreApplication::translate("CommandLine",
                                            "--preset: there is no ready-made stamp \"%1\"; there are %2.")
                    .arg(quotedPiece(parser.value(o.preset)), stampPresetNames()));
        // Given alone, --preset is enough to make the design a stamp; beside --shape stamp it
        // changes nothing about the shape. Beside round or oval it would contradict the user's own
        // word, so it is refused.
        if (job.roundAsked || job.shape == ShapeKind::Oval)
            return Status::error(QCoreApplication::translate(
                "CommandLine", "--preset names a ready-made stamp: it goes only with --shape stamp."));
        if (parser.isSet(o.templateFile))
            return Status::error(QCoreApplication::translate(
                "CommandLine", "--preset and -t both give the design to start from: give one of them."));
        job.shape = ShapeKind::Stamp;
        job.preset = preset->id;
    }
    for (const QString &assignment : parser.values(o.set)) {
        // Names of the round seal and of the other shapes go to separate lists. Which list is
        // allowed depends on the shape, possibly known only after a design file is read, so mixing
        // is not judged here but in checkShapeOptions.
        if (isShapeSetName(assignment)) {
            ShapeSetting setting;
            if (Status s = readShapeSetting(assignment, &setting); !s)
                return s;
            job.shapeSettings.append(setting);
            continue;
        }
        SetAssignment a;
        if (Status s = readSetAssignment(assignment, &a); !s)
            return s;
        job.assignments.append(a);
        // Keeps the part before the equals sign, so "name=12" leaves "name". checkShapeOptions
        // uses this list to notice round names given for another shape and to quote the first of
        // them.
        job.roundSetNames.append(assignment.left(assignment.indexOf(u'=')));
    }
    if (parser.isSet(o.colour)) {
        const QString value = parser.value(o.colour);
        const std::optional<ColorRef> colour = readColorText(value);
        if (!colour)
            return Status::error(
                QCoreApplication::translate("CommandLine", "The colour must be #RRGGBB, not \"%1\".")
                    .arg(value));
        job.colour = *colour;
    }
    if (parser.isSet(o.blur)) {
        // The blur strength is a field of the window, read as the field reads it.
        job.blur = strToInt(parser.value(o.blur));
        if (!job.blur)
            return Status::error(QCoreApplication::translate(
                                     "CommandLine", "The blur strength must be a whole number, not \"%1\".")
                                     .arg(quotedPiece(parser.value(o.blur))));
    }
    for (const auto &p : o.production) {
        const ExtraKeyRow &row = extraKey(p.key);
        // Stays empty when the option was not given, and the field of the job then stays empty
        // too. runRenderJob relies on this to tell "not given" from "off" and to keep the
        // template's value in the first case.
        std::optional<ExtraValue> value;
        if (p.off && parser.isSet(p.option) && parser.isSet(*p.off))
            return Status::error(
                QCoreApplication::translate("CommandLine", "--%1 and --no-%1 contradict each other.")
                    .arg(QLatin1String(row.option)));
        // A switch has three outcomes: true for the option, false for its "no-" form, and no value
        // for neither. The false must reach the job, since it is what turns off a template's "on".
        if (p.off) {
            if (parser.isSet(p.option))
                value = true;
            else if (parser.isSet(*p.off))
                value = false;
        } else if (parser.isSet(p.option)) {
            QString expected;
            // On failure, expected receives the wording of what the option takes, which goes
            // straight into the message.
            value = readExtraValue(row, parser.value(p.option), &expected);
            if (!value)
                return Status::error(
                    QCoreApplication::translate("CommandLine", "--%1 takes %2, not \"%3\".")
                        .arg(QLatin1String(row.option), expected, quotedPiece(parser.value(p.option))));
        }
        if (!value)
            continue;
        // The type asked of the variant has to be the one the row's kind produces, as std::get
        // throws on any other. A key with an option but no case here would be accepted on the
        // command line and then dropped.
        switch (p.key) {
        case ExtraKey::Diameter:
            job.diameterMm = std::get<double>(*value);
            break;
        case ExtraKey::Dpi:
            job.dpi = std::get<int>(*value);
            break;
        case ExtraKey::Black:
            job.black = std::get<bool>(*value);
            break;
        case ExtraKey::Negative:
            job.negative = std::get<bool>(*value);
            break;
        case ExtraKey::Bilevel:
            job.bilevel = std::get<bool>(*value);
            break;
        case ExtraKey::EmblemSizeMm:
            job.emblemSizeMm = std::get<double>(*value);
            break;
        case ExtraKey::EmblemTrace:
            job.emblemTrace = std::get<bool>(*value);
            break;
        default:
            break;
        }
    }
    // The format follows from the file name. Without -o it is worked out from an empty name and
    // has no effect, because runRenderJob looks at it only when there is an output; that is also
    // why the JPEG test below asks whether -o was given.
    job.outputFormat = formatForName(parser.value(o.output));
    // Looks at the option alone. A template that switches the 1-bit image on is not loaded yet at
    // this point.
    if (job.bilevel.value_or(false) && parser.isSet(o.output) && job.outputFormat == OutputFormat::Jpeg)
        return Status::error(QCoreApplication::translate(
            "CommandLine", "--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image."));
    // Chooses between the true-size file and the view image. An SVG is at true size with or
    // without --dpi; a PNG is so with --dpi 600 and is the view image without it. The dpi stored
    // in a template does not count here.
    job.trueSize = isVector(job.outputFormat) || job.dpi.has_value();
    job.alongCircle = parser.isSet(o.alongCircle);
    // A check needs no file, as its result is the findings, so this applies to render alone.
    if (command == RenderCommand::Render && !parser.isSet(o.output) && !parser.isSet(o.saveTemplate))
        return Status::error(QCoreApplication::translate(
            "CommandLine", "Nothing to write: give -o FILE for the image, -s FILE for the "
                           "template, or --batch FILE."));
    // Keeps "not given" apart from "given as an empty text": the first becomes an empty optional,
    // the second an optional holding an empty string, which the job then treats as a file name.
    const auto optional = [&parser](const QCommandLineOption &option) {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };
    // A NUL ends a name for the system, which would write or read under the part before it.
    for (const QCommandLineOption *option : {&o.templateFile, &o.emblem, &o.output, &o.saveTemplate}) {
        if (parser.isSet(*option) && parser.value(*option).contains(QChar(0)))
            return Status::error(QCoreApplication::translate(
                                     "CommandLine", "--%1 names a file with a NUL character in it, which no "
                                                    "file name can hold.")
                                     .arg(option->names().constLast()));
    }
    const auto toStandardOutput = [&](const QCommandLineOption &option) {
        return parser.isSet(option) && parser.value(option) == QStringView(kStandardOutputName);
    };
    if (toStandardOutput(o.output) || toStandardOutput(o.saveTemplate)) {
        if (command == RenderCommand::Check)
            return Status::error(QCoreApplication::translate(
                "CommandLine", "check prints its findings on standard output: \"-\" is not a file for it."));
        // Two files sent to one stream would run into each other with nothing to separate them, so
        // at most one may go there.
        if (toStandardOutput(o.output) && toStandardOutput(o.saveTemplate))
            return Status::error(QCoreApplication::translate(
                "CommandLine", "Only one of -o and -s can write to standard output (\"-\")."));
    }
    job.templateFile = optional(o.templateFile);
    job.emblem = optional(o.emblem);
    job.output = optional(o.output);
    job.saveTemplate = optional(o.saveTemplate);
    job.fit = parser.isSet(o.fit);
    job.mirror = parser.isSet(o.mirror);
    job.mirrorVertical = parser.isSet(o.mirrorVertical);
    // Collects the options that at least one of the other shapes refuses, by long name, so -b is
    // recorded as --blur. checkShapeOptions compares these exact texts, dashes included. An option
    // left out, such as --fit, is not questioned for any shape.
    for (const QCommandLineOption *option :
         {&o.alongCircle, &o.emblem, &o.mirror, &o.mirrorVertical, &o.blur}) {
        if (parser.isSet(*option))
            job.shapeBoundOptions << QStringLiteral("--") + option->names().constLast();
    }
    // Of the production options, only these three depend on the shape. The dpi and the ink options
    // apply to any artwork and are not recorded.
    for (const auto &p : o.production) {
        if (p.key != ExtraKey::Diameter && p.key != ExtraKey::EmblemSizeMm && p.key != ExtraKey::EmblemTrace)
            continue;
        // A value option has no "no-" form and puts a null pointer in the list, which the test
        // inside skips.
        for (const QCommandLineOption *option : {&p.option, p.off ? &*p.off : nullptr}) {
            if (option && parser.isSet(*option))
                job.shapeBoundOptions << QStringLiteral("--") + option->names().constLast();
        }
    }
    // A shape known from the options is checked now; a design file's once it is read.
    if (!job.templateFile) {
        if (Status s = checkShapeOptions(job, job.shape); !s)
            return s;
    }
    *request = read;
    return Status::ok();
}

// Reports the first option that does not fit the shape, or ok. An empty shape stands for the round
// seal. It takes the shape apart from the job because a design file's shape is known only after
// reading, when job.shape may still be empty.
Status checkShapeOptions(const RenderJob &job, std::optional<ShapeKind> shape)
{
    const auto shapeName = [](ShapeKind kind) {
        return kind == ShapeKind::Oval ? QCoreApplication::translate("CommandLine", "an oval seal")
                                       : QCoreApplication::translate("CommandLine", "a stamp");
    };
    const auto prefix = [](ShapeKind kind) {
        return kind == ShapeKind::Oval ? QStringLiteral("oval") : QStringLiteral("stamp");
    };
    // The round seal takes every shape-bound option, so the only thing that can be wrong for it is
    // a --set name of another shape. The message names the first one and the --shape it calls for.
    if (!shape) {
        if (!job.shapeSettings.isEmpty()) {
            const ShapeSetting &first = job.shapeSettings.constFirst();
            return Status::error(QCoreApplication::translate(
                                     "CommandLine", "--set %1 is a name of %2, not of the round seal: give "
                                                    "--shape %3.")
                                     .arg(first.name, shapeName(first.kind), prefix(first.kind)));
        }
        return Status::ok();
    }
    if (!job.roundSetNames.isEmpty())
        return Status::error(QCoreApplication::translate("CommandLine",
                                                         "--set %1 is a name of the round seal; those of %2 "
                                                         "begin with \"%3.\" (see --help).")
                                 .arg(job.roundSetNames.constFirst(), shapeName(*shape), prefix(*shape)));
    // Settings for one shape do not carry over to another: stamp.width is refused for an oval seal
    // even though an oval has a width too.
    for (const ShapeSetting &setting : job.shapeSettings) {
        if (setting.kind != *shape)
            return Status::error(
                QCoreApplication::translate("CommandLine", "--set %1 is a name of %2, and this design is %3.")
                    .arg(setting.name, shapeName(setting.kind), shapeName(*shape)));
    }
    for (const QString &option : job.shapeBoundOptions) {
        // Tested before the general refusal below so that the user learns what to set instead, for
        // example oval.width and oval.height.
        if (option == u"--diameter")
            return Status::error(
                QCoreApplication::translate("CommandLine",
                                            "--diameter is for the round seal: %1 has a size of its own "
                                            "(--set %2.width, %2.height).")
                    .arg(shapeName(*shape), prefix(*shape)));
        // The oval has an emblem as the round seal has, drawn at a width of its own.
        if (*shape == ShapeKind::Oval && (option == u"--emblem" || option == u"--emblem-size"))
            continue;
        // Reached by the first option that is not let through above, so the loop gets to its end
        // when the list is empty or, for an oval, holds nothing but --emblem and --emblem-size. A
        // stamp refuses every option in the list.
        return Status::error(QCoreApplication::translate(
                                 "CommandLine", "%1 is an option of the round seal; %2 does not take it.")
                                 .arg(option, shapeName(*shape)));
    }
    return Status::ok();
}

// The production values a command-line render starts from: the defaults of ProductionChoice,
// except that the ink is the seal's colour until a template or --black says otherwise.
ProductionChoice commandLineProductionSeed()
{
    ProductionChoice seed;
    seed.options.black = false;
    return seed;
}

// Finds the limits by trying the built-in sets, then the window's own, then the saved sets, and
// last a file, so the name of a set wins over a file with the same name. Both results are written
// at the end; on an error they keep what they held.
Status resolveLimits(const LimitChoice &choice, PreflightLimits *limits, QString *name)
{
    PreflightLimits chosen;
    // Without --limits this name and the default limits stand, and the user's settings are not
    // read, so the result does not depend on who runs the command.
    QString chosenName = defaultLimitSetName();
    if (choice.set) {
        const QString &given = *choice.set;
        chosenName = given;
        if (const LimitSet *builtIn = builtInLimitSet(given)) {
            chosen = builtIn->limits;
        } else if (given == kWindowLimitsName) {
            chosen = AppSettings().preflightLimits();
        } else if (const std::optional<PreflightLimits> own = AppSettings().limitSet(given)) {
            chosen = *own;
        } else {
            QByteArray bytes;
            // Asked before reading, so a mistyped set name gets a message that speaks of sets as
            // well as files and not a plain read error. A folder is turned away here too.
            if (!QFileInfo(given).isFile())
                return Status::error(
                    QCoreApplication::translate("CommandLine",
                                                "--limits: \"%1\" is neither a set of limits nor a file.")
                        .arg(given));
            if (Status s = workspace::readFile(given, &bytes); !s)
                return s;
            if (Status s = readLimitsFile(bytes, given, &chosen); !s)
                return s;
        }
    }
    // Comes after the set has been chosen, whatever its source, so a --limit changes single values
    // and leaves the rest of the set. The name is put together with the overrides, so a report can
    // show that the set was altered.
    applyOverrides(choice.overrides, &chosen);
    *limits = chosen;
    *name = limitChoiceText(chosenName, choice.overrides);
    return Status::ok();
}

// Picks the way a job is run. A stated shape or a design file goes to runShapeJob; everything else
// is a round seal, made on a document that lives for this one call, so nothing passes from one job
// to the next.
RenderOutcome runRenderJob(const RenderJob &job)
{
    if (job.shape || (job.templateFile && isDesignFile(*job.templateFile)))
        return runShapeJob(job);
    SealDocument doc;
    return runRenderJob(job, doc);
}

// Runs the steps in a fixed order on the given document: template, settings, colour, emblem,
// composition, fit, mirroring, blur, production values, check, files. Each step builds on the
// state left by the ones before it, so moving one changes the result. The document is left in its
// final state for the caller.
RenderOutcome runRenderJob(const RenderJob &job, SealDocument &doc)
{
    RenderOutcome outcome;
    // Returns a copy of the outcome with the failure in it, so notices and the limits' name
    // gathered before the failure still reach the caller.
    const auto failed = [&outcome](const Status &s) {
        outcome.status = s;
        return outcome;
    };
    PreflightLimits limits;
    // Resolved for each job, even one with neither --check nor --fit, so a wrong --limits fails
    // before anything is loaded.
    if (Status s = resolveLimits(job.limits, &limits, &outcome.limitsName); !s)
        return failed(s);
    outcome.limits = limits;
    // Nothing here steps back, so no undo steps are needed. Undo stays off after the return, which
    // matters to a caller that goes on using the document.
    doc.setUndoEnabled(false);
    // Has to come before the template is loaded, because the template's own production values are
    // meant to win over this seed.
    doc.setProductionSeed(commandLineProductionSeed());
    if (job.templateFile) {
        if (Status s = doc.loadTemplate(*job.templateFile); !s)
            return failed(s);
    }
    // Applied in the order of the command line, after the template, so a setting replaces what the
    // template brought. The colour follows and so has the last word over both.
    for (const SetAssignment &a : job.assignments)
        doc.apply(a);
    if (job.colour)
        doc.setChosenColor(*job.colour);
    if (job.alongCircle) {
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.setChecked(ringControls(ring).alongCircle, true);
    }
    // Loaded before the composition, as in the window: the composition then shows this emblem
    // in place of a template's, under the template's mirroring.
    if (job.emblem) {
        if (Status s = doc.loadEmblem(*job.emblem); !s)
            return failed(s);
        // Warnings about the emblem do not stop the job; they are passed on as notices, and only a
        // failed load ends it.
        for (const QString &warning : doc.emblemWarnings())
            outcome.notices
                << QCoreApplication::translate("CommandLine", "Warning: the emblem: %1").arg(warning);
    }
    // Starts from the document's current settings, so giving the size alone keeps the trace
    // setting and the other way round. With neither option, the settings are not touched.
    if (job.emblemSizeMm || job.emblemTrace) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.sizeMm = job.emblemSizeMm.value_or(ink.sizeMm);
        ink.trace = job.emblemTrace.value_or(ink.trace);
        doc.setEmblemInk(ink);
    }
    if (Status s = doc.compose(); !s)
        return failed(s);
    if (job.fit) {
        // fitAll is given the limits but no diameter, so the diameter must be stored in the
        // document first. With --diameter 38 and a template made for 40, the fit then aims at 38.
        // The other production values are not needed yet and follow further down.
        ProductionOptions fitAt = doc.productionOptions();
        fitAt.diameterMm = job.diameterMm.value_or(fitAt.diameterMm);
        doc.setProductionOptions(fitAt);
        if (Status s = doc.fitAll(limits); !s)
            return failed(s);
    }
    // Turns the present state over and does not simply switch mirroring on: a template that is
    // already mirrored comes out unmirrored with --mirror. The vertical option works the same way.
    if (job.mirror)
        doc.setChecked(role::mirrorLeftRight, !doc.isChecked(role::mirrorLeftRight));
    if (job.mirrorVertical)
        doc.setChecked(role::mirrorTopBottom, !doc.isChecked(role::mirrorTopBottom));
    // Comes after the fit and the mirroring. The strength is put into the control first because
    // blur takes no argument.
    if (job.blur) {
        doc.setValue(role::blurStrength, *job.blur);
        if (Status s = doc.blur(); !s)
            return failed(s);
    }
    // The template's production values hold where no option overrides them.
    ProductionOptions options = doc.productionOptions();
    // Each option replaces the template's value where it was given. A template with 600 dpi and no
    // --dpi keeps the 600 in the document, yet a raster is still written as the view image, since
    // job.trueSize was settled from the option.
    options.diameterMm = job.diameterMm.value_or(options.diameterMm);
    options.dpi = job.dpi.value_or(options.dpi);
    options.black = job.black.value_or(options.black);
    options.negative = job.negative.value_or(options.negative);
    options.bilevel = job.bilevel.value_or(options.bilevel);
    doc.setProductionOptions(options);
    if (job.check) {
        // The seal as the view shows it, on the same design: a checked seal costs the check only.
        outcome.checked = true;
        // The findings depend on the diameter, so the one used is recorded beside them. It is the
        // final value, after template and option.
        outcome.diameterMm = options.diameterMm;
        outcome.findings = checkSeal(doc, options.diameterMm, limits);
        // A refused seal is a result and not a failure: refused is set, the status is left alone
        // and the findings are returned. Leaving here, before the outputs are begun, means that
        // neither the image nor the template is written.
        if (!job.writeDespiteFindings && failsCheck(outcome.findings, job.strict)) {
            outcome.refused = true;
            return outcome;
        }
    }
    // The outputs are made first and written together: a template that cannot be saved leaves
    // no image behind, nor the other way round.
    workspace::AllOrNothing held;
    if (job.output) {
        if (!job.trueSize) {
            if (Status s = doc.exportViewInInk(*job.output, job.outputFormat); !s)
                return failed(s);
        } else {
            // The plan is asked for first so that values that cannot work together are told apart
            // from a failed write: they set usageError, while a failed export does not.
            const ProductionPlan plan = doc.planTrueSize(job.outputFormat);
            if (!plan.status) {
                outcome.usageError = true;
                return failed(plan.status);
            }
            // Added only for true-size files; the view image is exported without this note.
            if (job.blur)
                outcome.notices << QCoreApplication::translate(
                    "CommandLine", "Note: the blur is left out of true-size output.");
            if (Status s = doc.exportTrueSize(*job.output, job.outputFormat); !s)
                return failed(s);
        }
    }
    // Saves the design as it stands after the steps above, with the options of the command line
    // applied to it.
    if (job.saveTemplate) {
        if (Status s = doc.saveTemplate(*job.saveTemplate); !s)
            return failed(s);
    }
    // Must stay after both outputs. The earlier returns leave without it, so a job that fails at
    // the second file does not keep the first.
    if (Status s = held.commit(); !s)
        return failed(s);
    return outcome;
}

} // namespace velmora
