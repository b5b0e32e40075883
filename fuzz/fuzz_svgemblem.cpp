// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as an SVG emblem: either a refusal that names SVG and leaves the emblem as it
// was, or ink by the winding rule that lies within the picture's box.
#include "render/svgemblem.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

// Fontconfig keeps the patterns of every font family it was asked for until the process ends,
// and SVG text asks for whatever family the input names: those are not leaks of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Text needs an application; the replay makes its own, libFuzzer none.
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_svgemblem";
        static char *argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    velmora::SvgEmblem emblem;
    emblem.warnings << QStringLiteral("untouched");
    const velmora::Status status = velmora::readSvgEmblem(bytes, 50, &emblem);
    if (!status) {
        if (!status.message().contains(QLatin1String("SVG")) || emblem.warnings != QStringList{"untouched"})
            std::abort();
        return 0;
    }
    const QRectF box(QPointF(0, 0), emblem.size);
    const double slack = 1e-6 * std::max(box.width(), box.height());
    if (emblem.ink.isEmpty() || emblem.ink.fillRule() != Qt::WindingFill || !(box.width() > 0) ||
        !(box.height() > 0) ||
        !box.adjusted(-slack, -slack, slack, slack).contains(emblem.ink.boundingRect()))
        std::abort();
    return 0;
}
