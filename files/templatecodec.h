// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/emblemreader.h"
#include "model/emblempaths.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <array>
#include <optional>

namespace velmora {

// A ring's own font as a template gives it (rings 2 to 4), each part only where its key stands.
// A ring with any of the three keys has a font of its own; the parts left out are those of the
// ring font the template leaves, so that "RingFontSize3=12" alone means ring 3 in the ring font
// at 12 points (and normal weight). A ring with none of them follows the ring font.
struct RingFontKeys {
    std::optional<QString> face;
    std::optional<int> pointSize;
    std::optional<int> weight;
    bool isSet() const { return face || pointSize || weight; }
    FontSpec over(const FontSpec &ringFont) const
    {
        return {face.value_or(ringFont.face), pointSize.value_or(ringFont.pointSize), 0,
                weight.value_or(kNormalWeight)};
    }
    bool operator==(const RingFontKeys &) const = default;
};

// What a design holds beyond the 58 value lines and the six sections. The file keeps it in a
// section of its own after them, written only when something differs from these defaults, which
// are those of a fresh design. The keys, their kinds and defaults are those of kExtraKeys.
struct TemplateExtras {
    FontSpec firstRingFont = defaultFirstRingFont();      // only its #RRGGBB is kept
    std::array<RingFontKeys, kRingCount - 1> ringFonts{}; // RingFontName2 to RingFontWeight4
    std::array<bool, kRingCount> alongCircle{};           // AlongCircle1 to 4
    ProductionValues production;
    QImage emblem; // as drawn, before recolouring; none when null
    // The file the emblem was made from, for thresholding it again; none when its bytes are
    // empty. Kept only where the emblem is not simply its BMP.
    EmblemOriginal emblemSource;
    EmblemInkSettings emblemInk;
    // A vector emblem's outlines, drawn in place of its picture; none when empty.
    EmblemPaths emblemPaths;
    // Keys this version does not know, in file order, written back after the known ones.
    QList<std::pair<QString, QString>> otherKeys;

    bool operator==(const TemplateExtras &) const = default;
};

// One seal design as a template holds it.
struct TemplateData {
    QString ringFontFace; // empty after reading: the face stays as it is
    int ringFontSize = 8;
    ColorRef stampColor = 0;
    std::array<int, kIntFieldCount> ints{};     // only the fields a template holds are used
    std::array<bool, kSwitchCount> switches{};  // likewise
    std::array<QString, kTextFieldCount> texts; // the ring texts and the two memos (CR LF)
    std::array<LetterTable, kRingCount> tables;
    TemplateExtras extras;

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

// The template of the given settings and tables; of the extras what the settings hold: the
// first-ring font, the rings' own fonts, the "по кругу" switches, the production values and the keys kept
// unknown.
TemplateData templateFromSettings(const StampSettings &settings,
                                  const std::array<LetterTable, kRingCount> &tables);

// The first section marker in the text, if any: one of the six sections' start and end markers
// anywhere (the reader takes them wherever they stand), or one of the extra section's two.
std::optional<QString> templateMarkerIn(QStringView text);

// Writes the template as Windows-1251 bytes. Refuses, naming the field, a character that the
// code page cannot hold and a text that holds a section marker; refuses extras that could not
// be read back. A memo is written with a final line break, so that its last line comes back.
Status encodeTemplate(const TemplateData &data, QByteArray *bytes);

// The lines of a template file: breaks at CR LF, a lone CR and a lone LF (LF CR is two); a
// break at the very end adds no empty line; a NUL ends the text.
QList<QByteArray> splitTemplateLines(const QByteArray &bytes);

// Reads and checks a whole template; on failure nothing of it should be applied. The extra
// section is the whole lines from "***velmora***" to "***velmoraend***" after the sixth section's
// end; its unknown keys are kept, a value it cannot read or that holds a section marker fails the
// whole template.
Status decodeTemplate(const QByteArray &bytes, TemplateData *data);

} // namespace velmora
