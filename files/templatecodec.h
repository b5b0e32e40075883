#pragma once

#include "model/stampsettings.h"
#include "model/status.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace velmora {

// One seal design as a template holds it.
struct TemplateData {
    QString ringFontFace; // empty after reading: the face stays as it is
    int ringFontSize = 8;
    ColorRef stampColor = 0;
    std::array<int, kIntFieldCount> ints{};     // only the fields a template holds are used
    std::array<bool, kSwitchCount> switches{};  // likewise
    std::array<QString, kTextFieldCount> texts; // the ring texts and the two memos (CR LF)
    std::array<LetterTable, kRingCount> tables;

    bool operator==(const TemplateData &) const = default;
};

// What each of the 58 value lines holds, in file order.
enum class TemplateSlot { RingFontFace, RingFontSize, StampColor, Int, Bool, Text };
struct TemplateLine {
    TemplateSlot slot;
    IntField intField = IntField::Count;
    Switch switchField = Switch::Count;
    TextField textField = TextField::Count;
};
inline constexpr int kTemplateValueLines = 58;
const std::array<TemplateLine, kTemplateValueLines> &templateLineTable();

// The template of the given settings and tables.
TemplateData templateFromSettings(const StampSettings &settings,
                                  const std::array<LetterTable, kRingCount> &tables);

// Writes the template as Windows-1251 bytes; refuses, naming the field, a character that the
// code page cannot hold.
Status encodeTemplate(const TemplateData &data, QByteArray *bytes);

// The lines of a template file: breaks at CR LF, a lone CR and a lone LF (LF CR is two); a
// break at the very end adds no empty line; a NUL ends the text.
QList<QByteArray> splitTemplateLines(const QByteArray &bytes);

// Reads and checks a whole template; on failure nothing of it should be applied.
Status decodeTemplate(const QByteArray &bytes, TemplateData *data);

} // namespace velmora
