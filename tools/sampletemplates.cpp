// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample templates the build puts beside the program, each made as the new-seal
// assistant makes it (its layouts, then fitting), so that every sample passes the check at
// 40 mm. Run by tools/make_samples.py with the folder to write into.
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/newseal.h"
#include "render/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace velmora;

namespace {

struct Sample {
    const char *file;
    SealLayout layout;
    NewSealFields fields;
    const char *emblem; // a picture of samples/gerb, or none
};

constexpr ColorRef rgb(int r, int g, int b)
{
    return ColorRef(r) | (ColorRef(g) << 8) | (ColorRef(b) << 16);
}

NewSealFields fields(OrganisationForm form, const QString &name, const QString &registration,
                     const QString &inn, const QString &city, const QString &centre, ColorRef color)
{
    NewSealFields f;
    f.form = form;
    f.name = name;
    f.registration = registration;
    f.inn = inn;
    f.city = city;
    f.centreLines[0] = centre;
    f.color = color;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: sample_templates SHABLON_FOLDER GERB_FOLDER\n";
        return 2;
    }
    registerSealFonts();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir gerb(QString::fromLocal8Bit(argv[2]));
    // Numbers with right control digits, of no real organisation we know of.
    const Sample samples[] = {
        {"red_seal.txt", SealLayout::TwoRings,
         fields(OrganisationForm::Ooo, QStringLiteral("Северный ветер"), QStringLiteral("1161690012340"),
                QStringLiteral("1655123453"), QStringLiteral("г. Казань"), QStringLiteral("ДЛЯ ДОКУМЕНТОВ"),
                rgb(200, 16, 16)),
         nullptr},
        {"blue_seal.txt", SealLayout::OneRing,
         fields(OrganisationForm::Ip, QStringLiteral("Петров Пётр Петрович"),
                QStringLiteral("304500116000157"), QStringLiteral("500100732259"),
                QStringLiteral("г. Заречный"), {}, rgb(16, 48, 192)),
         nullptr},
        {"star_seal.txt", SealLayout::TwoRingsEmblem,
         fields(OrganisationForm::Ao, QStringLiteral("Звезда"), QStringLiteral("1167746123456"),
                QStringLiteral("7701234560"), QStringLiteral("г. Москва"), {}, rgb(32, 64, 160)),
         "star.bmp"},
    };
    for (const Sample &sample : samples) {
        EmblemOriginal emblem;
        if (sample.emblem) {
            if (Status s = readEmblemFile(gerb.filePath(QLatin1String(sample.emblem)), &emblem); !s) {
                err << sample.emblem << ": " << s.message() << '\n';
                return 1;
            }
        }
        SealDocument doc;
        doc.setUndoEnabled(false);
        const Status made = doc.replaceDesign(
            newSealSettings(sample.fields, sample.layout, proposedTexts(sample.fields, sample.layout)),
            emblem);
        const QString path = out.filePath(QLatin1String(sample.file));
        if (Status s = made ? doc.saveTemplate(path) : made; !s) {
            err << path << ": " << s.message() << '\n';
            return 1;
        }
    }
    return 0;
}
