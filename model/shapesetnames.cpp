// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shapesetnames.h"

#include "model/numbers.h"
#include "model/overloaded.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using K = ShapeKind;
using F = ShapeField;
using U = SetUnit;

// clang-format off
constexpr std::array<ShapeSetNameRow, 44> kShapeSetNames = {{
    {"oval.width",             K::Oval,  F::OvalWidth,     U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "outer width of the oval")},
    {"oval.height",            K::Oval,  F::OvalHeight,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "outer height of the oval")},
    {"oval.colour",            K::Oval,  F::OvalColour,    U::Colour,      QT_TRANSLATE_NOOP("SetNames", "seal colour")},
    {"oval.ovalN.shown",       K::Oval,  F::OvalShown,     U::OnOff,       QT_TRANSLATE_NOOP("SetNames", "oval N (1 to 3) drawn")},
    {"oval.ovalN.inset",       K::Oval,  F::OvalInset,     U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "oval N's line in from the outer edge")},
    {"oval.ovalN.pen",         K::Oval,  F::OvalPen,       U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "oval N's line width")},
    {"oval.ringN.text",        K::Oval,  F::RingText,      U::Text,        QT_TRANSLATE_NOOP("SetNames", "text along ring N (1 or 2)")},
    {"oval.ringN.face",        K::Oval,  F::RingFace,      U::Face,        QT_TRANSLATE_NOOP("SetNames", "ring N's font")},
    {"oval.ringN.height",      K::Oval,  F::RingHeight,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "ring N's capital height")},
    {"oval.ringN.weight",      K::Oval,  F::RingWeight,    U::Weight,      QT_TRANSLATE_NOOP("SetNames", "ring N's font weight")},
    {"oval.ringN.start",       K::Oval,  F::RingStart,     U::Degrees,     QT_TRANSLATE_NOOP("SetNames", "ring N's start angle, 0 at nine o'clock, clockwise")},
    {"oval.ringN.end",         K::Oval,  F::RingEnd,       U::Degrees,     QT_TRANSLATE_NOOP("SetNames", "ring N's end angle")},
    {"oval.ringN.inset",       K::Oval,  F::RingInset,     U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "ring N's letter centres in from the outer edge")},
    {"oval.ringN.spread",      K::Oval,  F::RingSpread,    U::OnOff,       QT_TRANSLATE_NOOP("SetNames", "ring N spread from its start to its end angle")},
    {"oval.ringN.spacing",     K::Oval,  F::RingSpacing,   U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "ring N's gap between letters along the oval; turns its spreading off")},
    {"oval.lineN.shown",       K::Oval,  F::LineShown,     U::OnOff,       QT_TRANSLATE_NOOP("SetNames", "centre line N (1 to 3) drawn")},
    {"oval.lineN.text",        K::Oval,  F::LineText,      U::Text,        QT_TRANSLATE_NOOP("SetNames", "text of centre line N")},
    {"oval.lineN.face",        K::Oval,  F::LineFace,      U::Face,        QT_TRANSLATE_NOOP("SetNames", "centre line N's font")},
    {"oval.lineN.height",      K::Oval,  F::LineHeight,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "centre line N's capital height")},
    {"oval.lineN.weight",      K::Oval,  F::LineWeight,    U::Weight,      QT_TRANSLATE_NOOP("SetNames", "centre line N's font weight")},
    {"oval.lineN.offset",      K::Oval,  F::LineOffset,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "centre line N's capitals' middle below the centre (above when negative)")},
    {"oval.emblem.width",      K::Oval,  F::EmblemWidth,   U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "width of the emblem of -e")},
    {"oval.emblem.x",          K::Oval,  F::EmblemX,       U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "emblem's centre right of the seal's centre")},
    {"oval.emblem.y",          K::Oval,  F::EmblemY,       U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "emblem's centre below the seal's centre")},
    {"stamp.width",            K::Stamp, F::StampWidth,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "width of the stamp")},
    {"stamp.height",           K::Stamp, F::StampHeight,   U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "height of the stamp")},
    {"stamp.colour",           K::Stamp, F::StampColour,   U::Colour,      QT_TRANSLATE_NOOP("SetNames", "stamp colour")},
    {"stamp.frame",            K::Stamp, F::Frame,         U::FrameKind,   QT_TRANSLATE_NOOP("SetNames", "frame")},
    {"stamp.frame.pen",        K::Stamp, F::FramePen,      U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "frame's (outer) line width")},
    {"stamp.frame.innerpen",   K::Stamp, F::FrameInnerPen, U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "double frame's inner line width")},
    {"stamp.frame.gap",        K::Stamp, F::FrameGap,      U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "white between a double frame's lines")},
    {"stamp.frame.radius",     K::Stamp, F::FrameRadius,   U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "frame's corner radius")},
    {"stamp.margin",           K::Stamp, F::StampMargin,   U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "white inside the frame around the rows")},
    {"stamp.rowN.text",        K::Stamp, F::RowText,       U::Text,        QT_TRANSLATE_NOOP("SetNames", "text of row N (from 1); runs of _ are lines to write on")},
    {"stamp.rowN.face",        K::Stamp, F::RowFace,       U::Face,        QT_TRANSLATE_NOOP("SetNames", "row N's font")},
    {"stamp.rowN.height",      K::Stamp, F::RowHeight,     U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "row N's capital height")},
    {"stamp.rowN.weight",      K::Stamp, F::RowWeight,     U::Weight,      QT_TRANSLATE_NOOP("SetNames", "row N's font weight")},
    {"stamp.rowN.align",       K::Stamp, F::RowAlign,      U::Alignment,   QT_TRANSLATE_NOOP("SetNames", "row N's alignment")},
    {"stamp.rowN.spacing",     K::Stamp, F::RowSpacing,    U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "white added after each letter of row N")},
    {"stamp.rowN.rule",        K::Stamp, F::RowRule,       U::OnOff,       QT_TRANSLATE_NOOP("SetNames", "rule below row N")},
    {"stamp.rowN.pen",         K::Stamp, F::RowPen,        U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "width of row N's rules and lines to write on")},
    {"stamp.rowN.cellM.text",  K::Stamp, F::CellText,      U::Text,        QT_TRANSLATE_NOOP("SetNames", "text of cell M (from 1) of row N, drawn instead of the row's text")},
    {"stamp.rowN.cellM.width", K::Stamp, F::CellWidth,     U::Millimetres, QT_TRANSLATE_NOOP("SetNames", "cell M's width; 0 shares what the others leave")},
    {"stamp.rowN.cellM.align", K::Stamp, F::CellAlign,     U::Alignment,   QT_TRANSLATE_NOOP("SetNames", "cell M's alignment")},
}};
// clang-format on

// How a number of a field is bounded, in its unit.
struct Range {
    // A lowest below zero also tells readShapeSetting to accept a minus sign; for the other fields
    // the text goes to readDecimal as it stands.
    double lowest;
    // The upper bound belongs to the range: 1000 mm is accepted, 1000.5 mm is not.
    double highest;
    // False for sizes that must be above the lowest value, so that 0 itself is refused. It also
    // picks the wording of the message that refuses a value.
    bool lowestIncluded;
};

// The design file keeps lengths up to 1000 mm and angles up to 3600 degrees.
constexpr double kMostMm = 1000.0;
// Ten full turns, allowed in both directions for a ring's start and end angles.
constexpr double kMostDegrees = 3600.0;

// Called just for fields measured in millimetres or degrees. A new field of that sort falls to the
// default, 0 to 1000 with 0 allowed, so one that needs a sign, a value above 0 or the angles'
// bound has to be listed here.
Range rangeOf(ShapeField field)
{
    switch (field) {
    case F::OvalWidth:
    case F::OvalHeight:
    case F::StampWidth:
    case F::StampHeight:
    case F::RingHeight:
    case F::LineHeight:
    case F::RowHeight:
        // Outer sizes and capital heights: 0 is refused, anything above it up to 1000 is taken.
        return {0.0, kMostMm, false};
    case F::LineOffset:
    case F::EmblemX:
    case F::EmblemY:
        // Positions relative to the centre, where a negative value means above it or left of it.
        return {-kMostMm, kMostMm, true};
    case F::RingStart:
    case F::RingEnd:
        return {-kMostDegrees, kMostDegrees, true};
    default:
        // Insets, pens, gaps, margins, spacings and the widths of cells and the emblem may be 0.
        // For a cell's width 0 has a meaning of its own: the cell shares what the others leave.
        return {0.0, kMostMm, true};
    }
}

// The most of a numbered part, by the word before its number.
int mostOf(QStringView word)
{
    // The word comes from the table's pattern with its N or M cut off, not from what was typed, so
    // an exact comparison in lower case is enough.
    if (word == u"oval" || word == u"line")
        return 3;
    if (word == u"ring")
        return 2;
    if (word == u"row")
        return kShapeSetMostRows;
    // What is left is "cell". A new numbered word in the table would get the cells' limit unless
    // it is given a case above.
    return kShapeSetMostCells;
}

// Uses the context under which QT_TRANSLATE_NOOP marks the meanings in the table; with another
// context their translations would not be found.
QString tr(const char *text)
{
    return QCoreApplication::translate("SetNames", text);
}

QString number(double value)
{
    // Gives the shortest digits that read back as the same number, without an exponent and with a
    // decimal point in any locale: 1000.0 becomes "1000".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Matches a name against a row's pattern, reading the numbers of its parts (from 0).
bool matches(const ShapeSetNameRow &row, QStringView name, int *part, int *cell, QString *outOfRange)
{
    // Name and pattern are compared part by part between the dots, so they must have equally many
    // parts. For example "stamp.row3.cell2.text" fits "stamp.rowN.cellM.text" and gives part 2 and
    // cell 1, both counted from 0.
    const QStringList pattern = QString::fromLatin1(row.readable).split(u'.');
    // The split keeps empty parts, so "oval..width" has three parts and does not fit "oval.width".
    const QList<QStringView> given = name.split(u'.');
    if (pattern.size() != given.size())
        return false;
    // Room for two numbers, as many as a pattern in the table holds at most (rowN and cellM). A
    // pattern with a third numbered part would need a larger array. Parts without a number leave
    // these at 0.
    int numbers[2] = {0, 0};
    int count = 0;
    QString range;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QString &p = pattern.at(i);
        const QStringView g = given.at(i);
        // A part is numbered when it ends in N or M after a character that is not a capital. The
        // others are plain words and have to agree whole, in any letter case.
        if (!(p.endsWith(u'N') || p.endsWith(u'M')) || p.size() < 2 || p.at(p.size() - 2).isUpper()) {
            if (g.compare(p, Qt::CaseInsensitive) != 0)
                return false;
            continue;
        }
        const QStringView word = QStringView(p).chopped(1);
        if (!g.startsWith(word, Qt::CaseInsensitive))
            return false;
        const QStringView digits = g.mid(word.size());
        // all_of is true for no digits at all, so the empty case needs its own test. "ring",
        // "ring1a" and "ring-1" thus do not fit "ringN", and the name is treated as unknown rather
        // than as out of range.
        if (digits.isEmpty() ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return false;
        bool ok = false;
        const int n = digits.toInt(&ok);
        const int most = mostOf(word);
        // A number out of bounds is still a match, so that the user is told the limits and not
        // that the name is unknown. "oval.ring3.text" gives "ring counts from 1 to 2"; a number
        // too large for an int ends up here as well. When two parts are out of bounds, the later
        // one's message stays.
        if (!ok || n < 1 || n > most)
            range = QCoreApplication::translate("SetNames", "%1 counts from 1 to %2").arg(word).arg(most);
        // For an out-of-range part this index can be -1 or past the limit, so callers must look at
        // outOfRange before they use it.
        numbers[count++] = ok ? n - 1 : 0;
    }
    *part = numbers[0];
    *cell = numbers[1];
    *outOfRange = range;
    // The outputs are written on a match alone, and outOfRange is empty when each number is within
    // its limits.
    return true;
}

// The minus sign is taken off here and put back on the result: "-2.5" is read as 2.5 and returned
// as -2.5. Without `sign` the text is passed on unchanged.
std::optional<double> readSignedDecimal(QStringView text, bool sign)
{
    if (sign && text.startsWith(u'-')) {
        const std::optional<double> v = readDecimal(text.mid(1));
        return v ? std::optional(-*v) : std::nullopt;
    }
    return readDecimal(text);
}

// An empty result means the text is none of the six words, which differs from false, a valid
// "off". The whole text must agree, so "1 " with a space is not accepted.
std::optional<bool> readOnOff(QStringView text)
{
    for (const QStringView on : {u"1", u"on", u"true"}) {
        if (text.compare(on, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const QStringView off : {u"0", u"off", u"false"}) {
        if (text.compare(off, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

// Takes both spellings of "centre", in any letter case; the whole text has to be one of the words.
std::optional<StampAlign> readAlign(QStringView text)
{
    constexpr std::pair<const char16_t *, StampAlign> kNames[] = {
        {u"left", StampAlign::Left},   {u"centre", StampAlign::Centre},       {u"center", StampAlign::Centre},
        {u"right", StampAlign::Right}, {u"justified", StampAlign::Justified},
    };
    for (const auto &[name, align] : kNames) {
        if (text.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return align;
    }
    return std::nullopt;
}

std::optional<StampFrameKind> readFrame(QStringView text)
{
    constexpr std::pair<const char16_t *, StampFrameKind> kNames[] = {
        {u"none", StampFrameKind::None},
        {u"single", StampFrameKind::Single},
        {u"double", StampFrameKind::Double},
    };
    for (const auto &[name, kind] : kNames) {
        if (text.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

// Gives the row at an index from 0, adding rows up to it when the stamp has fewer. With two rows,
// index 4 makes five. The reference must be used at once, since a later call that adds rows can
// move them.
StampRow &rowAt(StampDesign &stamp, int index)
{
    if (std::size_t(index) >= stamp.rows.size()) {
        StampRow added;
        // The rows filled in between must not draw anything of their own, so the text is cleared
        // whatever a new StampRow starts with; its other fields keep their defaults.
        added.text.clear();
        stamp.rows.resize(std::size_t(index) + 1, added);
    }
    return stamp.rows[std::size_t(index)];
}

// As rowAt, but for the cells of one row: index 2 in a row without cells adds three.
StampCell &cellAt(StampRow &row, int index)
{
    if (std::size_t(index) >= row.cells.size())
        row.cells.resize(std::size_t(index) + 1);
    return row.cells[std::size_t(index)];
}

// Relies on readShapeSetting having paired the field with its type of value: std::get throws when
// the variant holds another type. Fields that are not the oval's change nothing.
void applyToOval(const ShapeSetting &s, OvalDesign &d)
{
    // Despite its name this also reads the angles, since degrees are stored as a double too.
    const auto mm = [&s] { return std::get<double>(s.value); };
    const auto on = [&s] { return std::get<bool>(s.value); };
    const auto text = [&s] { return std::get<QString>(s.value); };
    const auto weight = [&s] { return std::get<int>(s.value); };
    // Used below without a bounds check. The limits in mostOf (3 ovals, 2 rings, 3 centre lines)
    // keep it in range, so they have to agree with the sizes in OvalDesign.
    const std::size_t i = std::size_t(s.part);
    switch (s.field) {
    case F::OvalWidth:
        d.widthMm = mm();
        break;
    case F::OvalHeight:
        d.heightMm = mm();
        break;
    case F::OvalColour:
        d.color = std::get<ColorRef>(s.value);
        break;
    case F::OvalShown:
        d.ovals[i].shown = on();
        break;
    case F::OvalInset:
        d.ovals[i].insetMm = mm();
        break;
    case F::OvalPen:
        d.ovals[i].penMm = mm();
        break;
    case F::RingText:
        d.rings[i].text = text();
        break;
    case F::RingFace:
        d.rings[i].face = text();
        break;
    case F::RingHeight:
        d.rings[i].capHeightMm = mm();
        break;
    case F::RingWeight:
        d.rings[i].weight = weight();
        break;
    case F::RingStart:
        d.rings[i].startDegrees = mm();
        break;
    case F::RingEnd:
        d.rings[i].endDegrees = mm();
        break;
    case F::RingInset:
        d.rings[i].insetMm = mm();
        break;
    case F::RingSpread:
        d.rings[i].spread = on();
        break;
    case F::RingSpacing:
        d.rings[i].spacingMm = mm();
        // A gap given by hand has an effect only when the ring is not spread between its angles.
        // Order counts: a later "spread=1" for the same ring turns spreading on again and leaves
        // the gap stored.
        d.rings[i].spread = false;
        break;
    case F::LineShown:
        d.centreLines[i].shown = on();
        break;
    case F::LineText:
        d.centreLines[i].text = text();
        break;
    case F::LineFace:
        d.centreLines[i].face = text();
        break;
    case F::LineHeight:
        d.centreLines[i].capHeightMm = mm();
        break;
    case F::LineWeight:
        d.centreLines[i].weight = weight();
        break;
    case F::LineOffset:
        d.centreLines[i].offsetMm = mm();
        break;
    case F::EmblemWidth:
        d.emblem.widthMm = mm();
        break;
    case F::EmblemX:
        d.emblem.centreMm.setX(mm());
        break;
    case F::EmblemY:
        d.emblem.centreMm.setY(mm());
        break;
    default:
        break;
    }
}

// The same contract as applyToOval for the type of the value, but the indexes need no fixed size:
// rowAt and cellAt add what is missing, so even setting a row's font can make the stamp longer.
void applyToStamp(const ShapeSetting &s, StampDesign &d)
{
    const auto mm = [&s] { return std::get<double>(s.value); };
    switch (s.field) {
    case F::StampWidth:
        d.widthMm = mm();
        break;
    case F::StampHeight:
        d.heightMm = mm();
        break;
    case F::StampColour:
        d.color = std::get<ColorRef>(s.value);
        break;
    case F::Frame:
        d.frame.kind = std::get<StampFrameKind>(s.value);
        break;
    case F::FramePen:
        d.frame.penMm = mm();
        break;
    case F::FrameInnerPen:
        d.frame.innerPenMm = mm();
        break;
    case F::FrameGap:
        d.frame.gapMm = mm();
        break;
    case F::FrameRadius:
        d.frame.cornerRadiusMm = mm();
        break;
    case F::StampMargin:
        d.marginMm = mm();
        break;
    case F::RowText:
        rowAt(d, s.part).text = std::get<QString>(s.value);
        break;
    case F::RowFace:
        rowAt(d, s.part).face = std::get<QString>(s.value);
        break;
    case F::RowHeight:
        rowAt(d, s.part).capHeightMm = mm();
        break;
    case F::RowWeight:
        rowAt(d, s.part).weight = std::get<int>(s.value);
        break;
    case F::RowAlign:
        rowAt(d, s.part).align = std::get<StampAlign>(s.value);
        break;
    case F::RowSpacing:
        rowAt(d, s.part).letterSpacingMm = mm();
        break;
    case F::RowRule:
        rowAt(d, s.part).ruleBelow = std::get<bool>(s.value);
        break;
    case F::RowPen:
        rowAt(d, s.part).linePenMm = mm();
        break;
    case F::CellText:
        // The row is made first and then the cell within it. "stamp.row2.cell3.text=X" on a stamp
        // of one row adds a second row and gives it three cells, of which the third gets the text.
        cellAt(rowAt(d, s.part), s.cell).text = std::get<QString>(s.value);
        break;
    case F::CellWidth:
        cellAt(rowAt(d, s.part), s.cell).widthMm = mm();
        break;
    case F::CellAlign:
        cellAt(rowAt(d, s.part), s.cell).align = std::get<StampAlign>(s.value);
        break;
    default:
        break;
    }
}

// The dot is part of the prefix, so "oval" alone or "ovals.width" is not taken for a shape's name.
// The length is also used to cut the prefix off the names listed in an error.
QString kindPrefix(ShapeKind kind)
{
    return kind == ShapeKind::Oval ? QStringLiteral("oval.") : QStringLiteral("stamp.");
}

} // namespace

// The view is of a constant table that lives as long as the program, so callers may keep it.
std::span<const ShapeSetNameRow> shapeSetNameRows()
{
    return kShapeSetNames;
}

// Looks at the prefix alone. "oval.nothing" passes here and is refused by readShapeSetting, which
// can then list the names that do exist.
bool isShapeSetName(QStringView name)
{
    return name.startsWith(kindPrefix(ShapeKind::Oval), Qt::CaseInsensitive) ||
           name.startsWith(kindPrefix(ShapeKind::Stamp), Qt::CaseInsensitive);
}

// Splits the argument, finds its row in the table, then reads the value by the row's unit. The
// type stored in the setting follows from that unit, and applyShapeSetting depends on it. On an
// error *setting is left as it was.
Status readShapeSetting(const QString &argument, ShapeSetting *setting)
{
    // The first equals sign ends the name, so a value may hold more of them: "oval.ring1.text=A=B"
    // sets the text "A=B". An empty value gets through here and is judged by its unit.
    const qsizetype eq = argument.indexOf(u'=');
    if (eq < 0)
        return Status::error(
            QCoreApplication::translate("SetAssignment", "'%1' is not NAME=VALUE.").arg(argument));
    const QString name = argument.left(eq);
    const QString value = argument.mid(eq + 1);
    const ShapeSetNameRow *found = nullptr;
    int part = 0, cell = 0;
    QString outOfRange;
    // The first match ends the search. No two patterns fit the same name, so the order of the
    // table matters for the help and not here.
    for (const ShapeSetNameRow &row : kShapeSetNames) {
        if (matches(row, name, &part, &cell, &outOfRange)) {
            found = &row;
            break;
        }
    }
    if (!found) {
        // The kind decides which half of the table the message lists; a name that does not begin
        // with "oval." gets the stamp's.
        const ShapeKind kind = name.startsWith(kindPrefix(ShapeKind::Oval), Qt::CaseInsensitive)
                                   ? ShapeKind::Oval
                                   : ShapeKind::Stamp;
        QStringList names;
        for (const ShapeSetNameRow &row : kShapeSetNames) {
            if (row.kind == kind)
                names << QString::fromLatin1(row.readable).mid(kindPrefix(kind).size());
        }
        return Status::error(QCoreApplication::translate("SetAssignment",
                                                         "'%1' is not a name that can be set. After \"%2\" "
                                                         "come: %3 (N and M are numbers from 1).")
                                 .arg(name, kindPrefix(kind), names.join(QLatin1String(", "))));
    }
    // All three texts go into one arg() call, which fills the places in a single pass. With
    // chained calls a "%3" typed in the name or value would itself be replaced.
    const auto refuse = [&](const QString &why) {
        return Status::error(QCoreApplication::translate("SetAssignment", "Cannot set %1 to \"%2\": %3.")
                                 .arg(name, quotedPiece(value), why));
    };
    // Has to come before the indexes are copied, because part and cell are not usable when a
    // number is out of bounds.
    if (!outOfRange.isEmpty())
        return refuse(outOfRange);

    // Filled in a local first, so that a value refused below leaves the caller's setting
    // untouched.
    ShapeSetting read;
    read.name = name;
    read.kind = found->kind;
    read.field = found->field;
    read.part = part;
    read.cell = cell;
    switch (found->unit) {
    case U::Millimetres:
    case U::Degrees: {
        const Range range = rangeOf(found->field);
        const std::optional<double> v = readSignedDecimal(value, range.lowest < 0);
        // A text that is no number counts as outside. With the lowest value excluded,
        // "oval.width=0" fails as 0 > 0 is false, while "stamp.row1.cell1.width=0" passes.
        const bool inside =
            v && (range.lowestIncluded ? *v >= range.lowest : *v > range.lowest) && *v <= range.highest;
        if (!inside) {
            const QString unit = found->unit == U::Degrees ? tr("degrees") : tr("mm");
            // The wording follows lowestIncluded, so the message states the same bound as the test
            // above: "from 0 to 1000" or "above 0 and at most 1000".
            return refuse(
                (range.lowestIncluded
                     ? QCoreApplication::translate("SetAssignment", "it takes %1 from %2 to %3, such as 1.5")
                     : QCoreApplication::translate("SetAssignment",
                                                   "it takes %1 above %2 and at most %3, such as 1.5"))
                    .arg(unit, number(range.lowest), number(range.highest)));
        }
        read.value = *v;
        break;
    }
    case U::Weight: {
        const std::optional<int> v = strToInt(value);
        // Any whole number in the range is taken, 450 too, not just the hundreds.
        if (!v || *v < 100 || *v > 900)
            return refuse(QCoreApplication::translate(
                "SetAssignment", "a weight is a whole number from 100 to 900 (400 normal, 700 bold)"));
        // Stored as an int and not as a double, since the weight fields are read back with
        // std::get<int>.
        read.value = *v;
        break;
    }
    case U::OnOff: {
        const std::optional<bool> v = readOnOff(value);
        if (!v)
            return refuse(QCoreApplication::translate("SetAssignment", "it takes 1 or 0, on or off"));
        read.value = *v;
        break;
    }
    case U::Colour: {
        const std::optional<ColorRef> v = readColorText(value);
        if (!v)
            return refuse(QCoreApplication::translate("SetAssignment", "a colour is written #RRGGBB"));
        read.value = *v;
        break;
    }
    case U::Alignment: {
        const std::optional<StampAlign> v = readAlign(value);
        if (!v)
            return refuse(
                QCoreApplication::translate("SetAssignment", "it takes left, centre, right or justified"));
        read.value = *v;
        break;
    }
    case U::FrameKind: {
        const std::optional<StampFrameKind> v = readFrame(value);
        if (!v)
            return refuse(QCoreApplication::translate("SetAssignment", "it takes none, single or double"));
        read.value = *v;
        break;
    }
    case U::Face:
        // Trimming serves this test only: a name of nothing but spaces is refused, while other
        // names are stored as typed. A Text value has no such rule and may be empty, which clears
        // a text.
        if (value.trimmed().isEmpty())
            return refuse(QCoreApplication::translate("SetAssignment", "a font name cannot be empty"));
        [[fallthrough]];
    default:
        // Reached by Text and, after its own check, by Face; both are stored as a QString.
        if (value.contains(u'\r') || value.contains(u'\n'))
            return refuse(
                QCoreApplication::translate("SetAssignment", "a one-line text cannot hold a line break"));
        // The design file's bound on a text.
        if (value.size() > 4096)
            return refuse(
                QCoreApplication::translate("SetAssignment", "a text holds at most 4096 characters"));
        read.value = value;
        break;
    }
    *setting = read;
    return Status::ok();
}

// Changes the design in place, which must not be null. A setting of the other kind is passed over
// without an error, so a caller who wants to report it has to compare the kinds first. Settings
// apply in the order of the calls, and the last one for a field wins.
void applyShapeSetting(const ShapeSetting &setting, ShapeDesign *design)
{
    std::visit(Overloaded{
                   [&](OvalDesign &oval) {
                       if (setting.kind == ShapeKind::Oval)
                           applyToOval(setting, oval);
                   },
                   [&](StampDesign &stamp) {
                       if (setting.kind == ShapeKind::Stamp)
                           applyToStamp(setting, stamp);
                   },
               },
               *design);
}

// Goes through the table twice: first for the widest name and unit, then to lay out the lines. The
// units are translated, so the width of their column depends on the language.
QString shapeSetNamesHelpText()
{
    qsizetype readable = 0, unit = 0;
    for (const ShapeSetNameRow &row : kShapeSetNames) {
        readable = std::max(readable, qsizetype(qstrlen(row.readable)));
        unit = std::max(unit, setUnitText(row.unit).size());
    }
    QString text = QCoreApplication::translate(
        "SetNames", "\nNames for --set of an oval seal (--shape oval) and a stamp (--shape stamp,\n"
                    "--preset): N and M are numbers of parts from 1; a stamp's row or cell past\n"
                    "its last adds rows or cells up to it. Lengths are millimetres with a\n"
                    "decimal point.\n");
    // Must equal the length of the start of each line built below: two spaces, the name column and
    // the unit column, each with two spaces after it. The longest name has 22 characters, so with
    // units of at most 11 the meanings begin at column 39, where wrapped lines continue.
    const qsizetype indent = 2 + readable + 2 + unit + 2;
    for (const ShapeSetNameRow &row : kShapeSetNames) {
        QString line = QStringLiteral("  ") + QString::fromLatin1(row.readable).leftJustified(readable + 2) +
                       setUnitText(row.unit).leftJustified(unit + 2);
        text += line + helpWordsFrom(indent, tr(row.meaning)) + u'\n';
    }
    return text;
}

// Uses the English units and meanings, so the result does not depend on the language the program
// runs in. A meaning must not hold a "|", which would end its cell.
QString shapeSetNamesMarkdown()
{
    QString text = QStringLiteral("| Name | Unit | Meaning |\n|---|---|---|\n");
    for (const ShapeSetNameRow &row : kShapeSetNames) {
        text += QStringLiteral("| `%1` | %2 | %3 |\n")
                    .arg(QString::fromLatin1(row.readable), setUnitText(row.unit, false),
                         QString::fromUtf8(row.meaning));
    }
    return text;
}

// Also in English, as rows for tbl. The semicolon separates the columns, so names and units must
// not hold one.
QString shapeSetNamesRoff()
{
    // Adjustment is set to the left for the table, so that narrow columns are not stretched with
    // spaces, and ".ad" at the end turns it back on. The x in the last column lets the meaning
    // take the width that is left.
    QString text = QStringLiteral(".ad l\n.TS\ntab(;);\nlB lB lB\nlB l lx.\nNAME;UNIT;MEANING\n");
    for (const ShapeSetNameRow &row : kShapeSetNames) {
        // The meaning stands in a text block, T{ to T}, so that it can wrap and hold semicolons,
        // as the one for a ring's spacing does. It starts a line of its own, so it must not begin
        // with a dot or an apostrophe, which roff would read as a request.
        text += QStringLiteral("%1;%2;T{\n%3\nT}\n")
                    .arg(QString::fromLatin1(row.readable), setUnitText(row.unit, false),
                         QString::fromUtf8(row.meaning));
    }
    return text + QStringLiteral(".TE\n.ad\n");
}

} // namespace velmora
