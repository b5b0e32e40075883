#include "app/commandline.h"

#include "app/mainwindow.h"
#include "app/translations.h"
#include "document/sealdocument.h"
#include "files/outputformat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <variant>

namespace velmora {

namespace {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

int fail(std::FILE *err, const Status &status)
{
    print(err, status.title().isEmpty() ? status.message()
                                        : status.title() + QStringLiteral(": ") + status.message());
    return 1;
}

// The options of the image written by -o: where, in which format, at true size or as the view
// shows it, and in what ink.
struct OutputRequest {
    QString path;
    OutputFormat format = OutputFormat::Bmp;
    bool trueSize = false;
    std::optional<double> diameterMm;
    std::optional<int> dpi;
    bool black = false;
    bool negative = false;
    bool bilevel = false;
};

struct OutputOptions {
    QCommandLineOption output{
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("CommandLine",
                                    "Save the seal image to FILE; the extension chooses the format "
                                    "(.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other "
                                    "name is a BMP."),
        QStringLiteral("FILE")};
    QCommandLineOption diameter{
        QStringLiteral("diameter"),
        QCoreApplication::translate("CommandLine",
                                    "True size: the seal's outer diameter in millimetres (default 40)."),
        QStringLiteral("MM")};
    QCommandLineOption dpi{
        QStringLiteral("dpi"),
        QCoreApplication::translate("CommandLine",
                                    "Write a raster FILE at true size with N dots per inch; without it a "
                                    "raster FILE is the 500-pixel view image. SVG and PDF are always true "
                                    "size."),
        QStringLiteral("N")};
    QCommandLineOption black{
        QStringLiteral("black"),
        QCoreApplication::translate("CommandLine", "Pure black ink instead of the seal colour.")};
    QCommandLineOption negative{QStringLiteral("negative"),
                                QCoreApplication::translate("CommandLine", "Paper and ink swapped.")};
    QCommandLineOption bilevel{
        QStringLiteral("bilevel"),
        QCoreApplication::translate("CommandLine", "1-bit image: every pixel ink or paper (not with JPEG).")};

    QList<QCommandLineOption> all() const { return {output, diameter, dpi, black, negative, bilevel}; }

    // The request, or a usage error.
    std::variant<OutputRequest, QString> read(const QCommandLineParser &parser) const
    {
        OutputRequest r;
        r.path = parser.value(output);
        r.format = formatForName(r.path);
        if (parser.isSet(diameter)) {
            bool ok = false;
            const double mm = parser.value(diameter).toDouble(&ok);
            if (!ok || !std::isfinite(mm) || mm <= 0)
                return QCoreApplication::translate(
                           "CommandLine", "The diameter must be a number of millimetres above 0, not \"%1\".")
                    .arg(parser.value(diameter));
            r.diameterMm = mm;
        }
        if (parser.isSet(dpi)) {
            bool ok = false;
            const int n = parser.value(dpi).toInt(&ok);
            if (!ok || n <= 0)
                return QCoreApplication::translate("CommandLine",
                                                   "The dpi must be a whole number above 0, not \"%1\".")
                    .arg(parser.value(dpi));
            r.dpi = n;
        }
        r.black = parser.isSet(black);
        r.negative = parser.isSet(negative);
        r.bilevel = parser.isSet(bilevel);
        if (r.bilevel && parser.isSet(output) && r.format == OutputFormat::Jpeg)
            return QCoreApplication::translate(
                "CommandLine", "--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image.");
        r.trueSize = isVector(r.format) || r.dpi.has_value();
        return r;
    }
};

// Writes the image of -o: 0 done, 1 the write failed, 2 the values make no image.
int writeOutput(SealDocument &doc, const OutputRequest &request, bool blurred, std::FILE *err)
{
    ProductionOptions options = doc.productionOptions();
    if (request.diameterMm)
        options.diameterMm = *request.diameterMm;
    if (request.dpi)
        options.dpi = *request.dpi;
    options.black = request.black;
    options.negative = request.negative;
    options.bilevel = request.bilevel;
    doc.setProductionOptions(options);
    if (!request.trueSize) {
        const Status s = doc.exportViewInInk(request.path, request.format);
        return s ? 0 : fail(err, s);
    }
    const ProductionPlan plan = doc.planTrueSize(request.format);
    if (!plan.status) {
        print(err, plan.status.message());
        return 2;
    }
    if (blurred)
        print(err,
              QCoreApplication::translate("CommandLine", "Note: the blur is left out of true-size output."));
    const Status s = doc.exportTrueSize(request.path, request.format);
    return s ? 0 : fail(err, s);
}

} // namespace

int runRender(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Composes a seal without a window: load a template, choose the colour, compose, "
                       "place an emblem, mirror, blur, then save the image and the template."));
    parser.addPositionalArgument(
        QStringLiteral("render"),
        QCoreApplication::translate("CommandLine", "Compose a seal without a window."));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QCoreApplication::translate("CommandLine", "Show the version."));
    const QCommandLineOption templateOption(
        QStringList{QStringLiteral("t"), QStringLiteral("template")},
        QCoreApplication::translate("CommandLine", "Load the template FILE first."), QStringLiteral("FILE"));
    const QCommandLineOption colourOption(
        QStringList{QStringLiteral("c"), QStringLiteral("colour")},
        QCoreApplication::translate("CommandLine", "Seal colour as #RRGGBB."), QStringLiteral("COLOUR"));
    const QCommandLineOption emblemOption(
        QStringList{QStringLiteral("e"), QStringLiteral("emblem")},
        QCoreApplication::translate("CommandLine", "Place the emblem BMP FILE at the emblem position."),
        QStringLiteral("FILE"));
    const QCommandLineOption mirrorOption(
        QStringLiteral("mirror"), QCoreApplication::translate("CommandLine", "Mirror left to right."));
    const QCommandLineOption mirrorVerticalOption(
        QStringLiteral("mirror-vertical"),
        QCoreApplication::translate("CommandLine", "Mirror top to bottom."));
    const QCommandLineOption blurOption(
        QStringList{QStringLiteral("b"), QStringLiteral("blur")},
        QCoreApplication::translate("CommandLine", "Blur once with strength S."), QStringLiteral("S"));
    const OutputOptions outputOptions;
    const QCommandLineOption saveTemplateOption(
        QStringList{QStringLiteral("s"), QStringLiteral("save-template")},
        QCoreApplication::translate("CommandLine", "Save the design as a template FILE."),
        QStringLiteral("FILE"));
    for (const QCommandLineOption &o :
         {helpOption, versionOption, languageOption(), templateOption, colourOption, emblemOption,
          mirrorOption, mirrorVerticalOption, blurOption})
        parser.addOption(o);
    parser.addOptions(outputOptions.all());
    parser.addOption(saveTemplateOption);

    if (!parser.parse(arguments)) {
        print(err, parser.errorText());
        return 2;
    }
    if (parser.isSet(helpOption)) {
        print(out, parser.helpText());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        print(out, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
        return 0;
    }
    if (parser.positionalArguments() != QStringList{QStringLiteral("render")}) {
        print(err, QCoreApplication::translate("CommandLine", "Unexpected arguments: %1")
                       .arg(parser.positionalArguments().mid(1).join(u' ')));
        return 2;
    }

    std::optional<ColorRef> colour;
    if (parser.isSet(colourOption)) {
        static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        const QString value = parser.value(colourOption);
        if (!pattern.match(value).hasMatch()) {
            print(err, QCoreApplication::translate("CommandLine", "The colour must be #RRGGBB, not \"%1\".")
                           .arg(value));
            return 2;
        }
        colour = fromQColor(QColor(value));
    }
    std::optional<int> blurStrength;
    if (parser.isSet(blurOption)) {
        bool ok = false;
        blurStrength = parser.value(blurOption).toInt(&ok);
        if (!ok) {
            print(err, QCoreApplication::translate("CommandLine",
                                                   "The blur strength must be a whole number, not \"%1\".")
                           .arg(parser.value(blurOption)));
            return 2;
        }
    }

    const std::variant<OutputRequest, QString> output = outputOptions.read(parser);
    if (const auto *usage = std::get_if<QString>(&output)) {
        print(err, *usage);
        return 2;
    }

    SealDocument doc;
    if (parser.isSet(templateOption)) {
        if (Status s = doc.loadTemplate(parser.value(templateOption)); !s)
            return fail(err, s);
    }
    if (colour)
        doc.setChosenColor(*colour);
    if (Status s = doc.compose(); !s)
        return fail(err, s);
    if (parser.isSet(emblemOption)) {
        if (Status s = doc.loadEmblem(parser.value(emblemOption)); !s)
            return fail(err, s);
    }
    if (parser.isSet(mirrorOption))
        doc.setChecked(Switch::CheckBox12, !doc.isChecked(Switch::CheckBox12));
    if (parser.isSet(mirrorVerticalOption))
        doc.setChecked(Switch::CheckBox13, !doc.isChecked(Switch::CheckBox13));
    if (blurStrength) {
        doc.setValue(IntField::SpinEdit35, *blurStrength);
        if (Status s = doc.blur(); !s)
            return fail(err, s);
    }
    if (parser.isSet(outputOptions.output)) {
        if (const int code = writeOutput(doc, std::get<OutputRequest>(output), blurStrength.has_value(), err))
            return code;
    }
    if (parser.isSet(saveTemplateOption)) {
        if (Status s = doc.saveTemplate(parser.value(saveTemplateOption)); !s)
            return fail(err, s);
    }
    return 0;
}

} // namespace velmora
