#include "app/commandline.h"

#include "model/buildinfo.h"
#include "model/sealdocument.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <optional>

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

} // namespace

int runRender(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Composes a seal without a window: load a template, choose the colour, compose, "
                       "place an emblem, mirror, blur, then save the image and the template."));
    parser.addPositionalArgument(QStringLiteral("render"),
                                 QStringLiteral("Compose a seal without a window."));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help."));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version."));
    const QCommandLineOption templateOption(QStringList{QStringLiteral("t"), QStringLiteral("template")},
                                            QStringLiteral("Load the template FILE first."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption colourOption(QStringList{QStringLiteral("c"), QStringLiteral("colour")},
                                          QStringLiteral("Seal colour as #RRGGBB."),
                                          QStringLiteral("COLOUR"));
    const QCommandLineOption emblemOption(QStringList{QStringLiteral("e"), QStringLiteral("emblem")},
                                          QStringLiteral("Place the emblem BMP FILE at the emblem position."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption mirrorOption(QStringLiteral("mirror"), QStringLiteral("Mirror left to right."));
    const QCommandLineOption mirrorVerticalOption(QStringLiteral("mirror-vertical"),
                                                  QStringLiteral("Mirror top to bottom."));
    const QCommandLineOption blurOption(QStringList{QStringLiteral("b"), QStringLiteral("blur")},
                                        QStringLiteral("Blur once with strength S."), QStringLiteral("S"));
    const QCommandLineOption outputOption(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Save the seal image to FILE (PNG when it ends in .png, "
                       "BMP otherwise)."),
        QStringLiteral("FILE"));
    const QCommandLineOption saveTemplateOption(
        QStringList{QStringLiteral("s"), QStringLiteral("save-template")},
        QStringLiteral("Save the design as a template FILE."), QStringLiteral("FILE"));
    for (const QCommandLineOption &o :
         {helpOption, versionOption, templateOption, colourOption, emblemOption, mirrorOption,
          mirrorVerticalOption, blurOption, outputOption, saveTemplateOption})
        parser.addOption(o);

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
        print(err,
              QStringLiteral("Unexpected arguments: %1").arg(parser.positionalArguments().mid(1).join(u' ')));
        return 2;
    }

    std::optional<ColorRef> colour;
    if (parser.isSet(colourOption)) {
        static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        const QString value = parser.value(colourOption);
        if (!pattern.match(value).hasMatch()) {
            print(err, QStringLiteral("The colour must be #RRGGBB, not \"%1\".").arg(value));
            return 2;
        }
        colour = fromQColor(QColor(value));
    }
    std::optional<int> blurStrength;
    if (parser.isSet(blurOption)) {
        bool ok = false;
        blurStrength = parser.value(blurOption).toInt(&ok);
        if (!ok) {
            print(err, QStringLiteral("The blur strength must be a whole number, not \"%1\".")
                           .arg(parser.value(blurOption)));
            return 2;
        }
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
    if (parser.isSet(outputOption)) {
        if (Status s = doc.exportView(parser.value(outputOption)); !s)
            return fail(err, s);
    }
    if (parser.isSet(saveTemplateOption)) {
        if (Status s = doc.saveTemplate(parser.value(saveTemplateOption)); !s)
            return fail(err, s);
    }
    return 0;
}

} // namespace velmora
