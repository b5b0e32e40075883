// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as an emblem file: either a clear refusal and no picture, or a picture that
// can be recoloured, drawn, mirrored and blurred.
#include "files/bmpreader.h"
#include "render/effects.h"
#include "render/emblem.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QImage emblem;
    const velmora::Status status = velmora::readBmp(bytes, &emblem);
    if (!status) {
        if (!emblem.isNull() || status.message().isEmpty())
            std::abort();
        return 0;
    }
    if (emblem.isNull()) {
        if (size != 0)
            std::abort();
        return 0;
    }
    if (emblem.format() != QImage::Format_RGB32)
        std::abort();
    velmora::recolourEmblem(emblem, 0x00FF0000);
    QImage view(32, 32, QImage::Format_RGB32);
    view.fill(Qt::white);
    velmora::drawEmblem(view, emblem, 3, 5);
    velmora::MirrorBitmap(view, true);
    if (!velmora::BlurImage(view, 20))
        std::abort();
    return 0;
}
