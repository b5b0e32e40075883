// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the template reader. Whatever it accepts must write out again and
// read back the same, unless a text holds a section marker (those act wherever they stand):
// then the writer must refuse it.
#include "files/templatecodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool holdsMarker(const velmora::TemplateData &d)
{
    const auto marked = [](const QString &text) { return velmora::templateMarkerIn(text).has_value(); };
    for (const QString &t : d.texts)
        if (marked(t))
            return true;
    for (const velmora::LetterTable &table : d.tables)
        for (const QString &row : table)
            if (marked(row))
                return true;
    return marked(d.ringFontFace) || marked(d.extras.firstRingFont.face);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    velmora::TemplateData decoded;
    if (!velmora::decodeTemplate(bytes, &decoded))
        return 0;
    QByteArray written;
    const velmora::Status saved = velmora::encodeTemplate(decoded, &written);
    if (holdsMarker(decoded)) {
        if (saved)
            std::abort(); // the text would start or end a section when read again
        return 0;
    }
    if (!saved)
        std::abort(); // every text read from a file fits the code page again
    velmora::TemplateData again;
    if (!velmora::decodeTemplate(written, &again) || !(again == decoded))
        std::abort();
    return 0;
}
