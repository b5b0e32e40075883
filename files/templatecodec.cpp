#include "files/templatecodec.h"

namespace velmora {

const std::array<TemplateLine, kTemplateValueLines> &templateLineTable()
{
    static const std::array<TemplateLine, kTemplateValueLines> table{};
    return table;
}

TemplateData templateFromSettings(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables)
{
    TemplateData data;
    data.ringFontFace = settings.ringFont.face;
    data.ringFontSize = settings.ringFont.pointSize;
    data.stampColor = settings.stampColor;
    for (std::size_t i = 0; i < kIntFieldCount; ++i)
        data.ints[i] = settings.value(IntField(i));
    data.switches = settings.switches;
    data.texts = settings.texts;
    data.tables = tables;
    return data;
}

Status encodeTemplate(const TemplateData &data, QByteArray *bytes)
{
    Q_UNUSED(data);
    bytes->clear();
    return Status::error(QStringLiteral("Templates cannot be written yet"));
}

Status decodeTemplate(const QByteArray &bytes, TemplateData *data)
{
    Q_UNUSED(bytes);
    Q_UNUSED(data);
    return Status::error(QStringLiteral("Templates cannot be read yet"));
}

} // namespace velmora
