// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the PDFs of the new oval seal and of each ready-made stamp into a folder, as the
// document exports them, for tools/shapepictures.sh to draw: oval.pdf, stamp-corner.pdf, ...
#include "document/shapedocument.h"
#include "model/stamppresets.h"
#include "render/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace velmora;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerSealFonts();
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: shape_pdfs FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const ProductionOptions options;
    auto write = [&](const ShapeDocument &doc, const QString &name) {
        const Status s = doc.exportTrueSize(folder.filePath(name), OutputFormat::Pdf, options);
        if (!s)
            err << name << ": " << s.message() << "\n";
        return bool(s);
    };
    bool ok = write(ShapeDocument(ShapeKind::Oval), QStringLiteral("oval.pdf"));
    for (const StampPreset &preset : stampPresets()) {
        ShapeDocument stamp(ShapeKind::Stamp);
        stamp.setDesign(stampPresetDesign(preset.id), QStringLiteral("ready-made"));
        ok = write(stamp, QStringLiteral("stamp-%1.pdf").arg(QLatin1String(preset.name))) && ok;
    }
    return ok ? 0 : 1;
}
