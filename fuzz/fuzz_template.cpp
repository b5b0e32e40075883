// Feeds arbitrary bytes to the template reader. Whatever it accepts must write out again, and
// when no text holds a section marker (those act wherever they stand), read back the same.
#include "files/templatecodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool holdsMarker(const velmora::TemplateData &d)
{
    const QString marker = QStringLiteral("***list");
    for (const QString &t : d.texts)
        if (t.contains(marker))
            return true;
    for (const velmora::LetterTable &table : d.tables)
        for (const QString &row : table)
            if (row.contains(marker))
                return true;
    return d.ringFontFace.contains(marker);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    velmora::TemplateData decoded;
    if (!velmora::decodeTemplate(bytes, &decoded))
        return 0;
    QByteArray written;
    if (!velmora::encodeTemplate(decoded, &written))
        std::abort(); // every text read from a file fits the code page again
    // A text holding a marker acts as that marker when read again, as the format has it.
    if (holdsMarker(decoded))
        return 0;
    velmora::TemplateData again;
    if (!velmora::decodeTemplate(written, &again) || !(again == decoded))
        std::abort();
    return 0;
}
