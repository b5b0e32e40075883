// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the design file reader. Whatever it accepts must write out again
// and read back the same design, and the second writing must be the first one's bytes.
#include "files/designfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool meant = velmora::looksLikeDesignFile(bytes);
    velmora::ShapeDesign decoded;
    if (!velmora::decodeDesignFile(bytes, &decoded))
        return 0;
    if (!meant)
        std::abort(); // a file the reader takes must be told from a template
    const QByteArray written = velmora::encodeDesignFile(decoded);
    velmora::ShapeDesign again;
    if (!velmora::decodeDesignFile(written, &again) || !(again == decoded))
        std::abort();
    if (velmora::encodeDesignFile(again) != written)
        std::abort();
    return 0;
}
