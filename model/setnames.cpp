// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/setnames.h"

#include "model/shapesetnames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// clang-format off
constexpr std::array<SetNameRow, 95> kSetNames = {{
    {"ring1.text",         "Edit1",               SetUnit::Text,         QT_TRANSLATE_NOOP("SetNames", "ring text")},
    {"ring1.on",           "CheckBox4",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "ring drawn")},
    {"ring1.distance",     "SpinEdit11",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "distance from the edge")},
    {"ring1.start",        "SpinEdit14",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "start angle")},
    {"ring1.end",          "SpinEdit15",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "end angle")},
    {"ring1.along",        "AlongCircle1",        SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "letters along the circle")},
    {"ring1.letter.x",     "SpinEdit26",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "x of a letter to apply")},
    {"ring1.letter.y",     "SpinEdit27",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "y of a letter to apply")},
    {"ring1.letter.angle", "SpinEdit28",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "turn of a letter to apply")},
    {"ring1.font",         "FirstRingFontFace",   SetUnit::Face,         QT_TRANSLATE_NOOP("SetNames", "font")},
    {"ring1.size",         "FirstRingFontSize",   SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "font size")},
    {"ring1.weight",       "FirstRingFontWeight", SetUnit::Weight,       QT_TRANSLATE_NOOP("SetNames", "font weight")},
    {"ring1.colour",       "FirstRingFontColor",  SetUnit::Colour,       QT_TRANSLATE_NOOP("SetNames", "font colour")},
    {"ring1.owncolour",    "CheckBox16",          SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "drawn in the font colour")},
    {"ring2.text",         "Edit2",               SetUnit::Text,         QT_TRANSLATE_NOOP("SetNames", "ring text")},
    {"ring2.on",           "CheckBox5",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "ring drawn")},
    {"ring2.distance",     "SpinEdit12",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "distance from the edge")},
    {"ring2.start",        "SpinEdit16",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "start angle")},
    {"ring2.end",          "SpinEdit17",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "end angle")},
    {"ring2.along",        "AlongCircle2",        SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "letters along the circle")},
    {"ring2.letter.x",     "SpinEdit29",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "x of a letter to apply")},
    {"ring2.letter.y",     "SpinEdit30",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "y of a letter to apply")},
    {"ring2.letter.angle", "SpinEdit31",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "turn of a letter to apply")},
    {"ring2.font",         "RingFontName2",       SetUnit::Face,         QT_TRANSLATE_NOOP("SetNames", "own font")},
    {"ring2.size",         "RingFontSize2",       SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "own font size")},
    {"ring2.weight",       "RingFontWeight2",     SetUnit::Weight,       QT_TRANSLATE_NOOP("SetNames", "own font weight")},
    {"ring3.text",         "Edit3",               SetUnit::Text,         QT_TRANSLATE_NOOP("SetNames", "ring text")},
    {"ring3.on",           "CheckBox8",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "ring drawn")},
    {"ring3.distance",     "SpinEdit18",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "distance from the edge")},
    {"ring3.start",        "SpinEdit19",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "start angle")},
    {"ring3.end",          "SpinEdit20",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "end angle")},
    {"ring3.along",        "AlongCircle3",        SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "letters along the circle")},
    {"ring3.letter.x",     "SpinEdit32",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "x of a letter to apply")},
    {"ring3.letter.y",     "SpinEdit33",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "y of a letter to apply")},
    {"ring3.letter.angle", "SpinEdit34",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "turn of a letter to apply")},
    {"ring3.font",         "RingFontName3",       SetUnit::Face,         QT_TRANSLATE_NOOP("SetNames", "own font")},
    {"ring3.size",         "RingFontSize3",       SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "own font size")},
    {"ring3.weight",       "RingFontWeight3",     SetUnit::Weight,       QT_TRANSLATE_NOOP("SetNames", "own font weight")},
    {"ring4.text",         "Edit4",               SetUnit::Text,         QT_TRANSLATE_NOOP("SetNames", "ring text")},
    {"ring4.on",           "CheckBox15",          SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "ring drawn")},
    {"ring4.distance",     "SpinEdit43",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "distance from the edge")},
    {"ring4.start",        "SpinEdit44",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "start angle")},
    {"ring4.end",          "SpinEdit45",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "end angle")},
    {"ring4.along",        "AlongCircle4",        SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "letters along the circle")},
    {"ring4.letter.x",     "SpinEdit46",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "x of a letter to apply")},
    {"ring4.letter.y",     "SpinEdit47",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "y of a letter to apply")},
    {"ring4.letter.angle", "SpinEdit48",          SetUnit::Degrees,      QT_TRANSLATE_NOOP("SetNames", "turn of a letter to apply")},
    {"ring4.font",         "RingFontName4",       SetUnit::Face,         QT_TRANSLATE_NOOP("SetNames", "own font")},
    {"ring4.size",         "RingFontSize4",       SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "own font size")},
    {"ring4.weight",       "RingFontWeight4",     SetUnit::Weight,       QT_TRANSLATE_NOOP("SetNames", "own font weight")},
    {"ring.font",          "RingFontName",        SetUnit::Face,         QT_TRANSLATE_NOOP("SetNames", "font of rings 2 to 4")},
    {"ring.size",          "RingFontSize",        SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "font size of rings 2 to 4")},
    {"circle1.size",       "SpinEdit4",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "size of the circle")},
    {"circle1.pen",        "SpinEdit5",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "line width")},
    {"circle1.on",         "CheckBox1",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "circle drawn")},
    {"circle2.size",       "SpinEdit2",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "size of the circle")},
    {"circle2.pen",        "SpinEdit6",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "line width")},
    {"circle2.on",         "CheckBox2",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "circle drawn")},
    {"circle3.size",       "SpinEdit3",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "size of the circle")},
    {"circle3.pen",        "SpinEdit7",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "line width")},
    {"circle3.on",         "CheckBox3",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "circle drawn")},
    {"circle4.size",       "SpinEdit9",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "size of the circle")},
    {"circle4.pen",        "SpinEdit8",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "line width")},
    {"circle4.on",         "CheckBox6",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "circle drawn")},
    {"circle5.size",       "SpinEdit13",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "size of the circle")},
    {"circle5.pen",        "SpinEdit10",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "line width")},
    {"circle5.on",         "CheckBox7",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "circle drawn")},
    {"centre1.text",       "Memo1",               SetUnit::Lines,        QT_TRANSLATE_NOOP("SetNames", "text in the centre")},
    {"centre1.on",         "CheckBox9",           SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "text drawn")},
    {"centre1.x",          "SpinEdit21",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "left edge")},
    {"centre1.y",          "SpinEdit1",           SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "top edge")},
    {"centre1.size",       "SpinEdit22",          SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "font size")},
    {"centre2.text",       "Memo2",               SetUnit::Lines,        QT_TRANSLATE_NOOP("SetNames", "text in the centre")},
    {"centre2.on",         "CheckBox10",          SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "text drawn")},
    {"centre2.x",          "SpinEdit24",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "left edge")},
    {"centre2.y",          "SpinEdit25",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "top edge")},
    {"centre2.size",       "SpinEdit23",          SetUnit::Points,       QT_TRANSLATE_NOOP("SetNames", "font size")},
    {"emblem.x",           "SpinEdit38",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "left edge of the emblem")},
    {"emblem.y",           "SpinEdit37",          SetUnit::DesignPixels, QT_TRANSLATE_NOOP("SetNames", "top edge of the emblem")},
    {"emblem.threshold",   "EmblemThreshold",     SetUnit::Percent,      QT_TRANSLATE_NOOP("SetNames", "emblem pixels darker than this are ink")},
    {"emblem.specks",      "EmblemSpecks",        SetUnit::SquareMillimetres, QT_TRANSLATE_NOOP("SetNames", "emblem specks and holes smaller than this go")},
    {"emblem.thresholdbmp", "EmblemThresholdBmp", SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "threshold a BMP emblem too")},
    {"emblem.size",        "EmblemSizeMm",        SetUnit::Millimetres,  QT_TRANSLATE_NOOP("SetNames", "width of the emblem at the production diameter")},
    {"emblem.trace",       "EmblemTrace",         SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "trace a picture emblem into outlines")},
    {"emblem.smoothness",  "EmblemSmoothness",    SetUnit::Percent,      QT_TRANSLATE_NOOP("SetNames", "how much traced corners are rounded")},
    {"mirror.horizontal",  "CheckBox12",          SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "mirrored left to right")},
    {"mirror.vertical",    "CheckBox13",          SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "mirrored top to bottom")},
    {"blur.strength",      "SpinEdit35",          SetUnit::Strength,     QT_TRANSLATE_NOOP("SetNames", "blur strength")},
    {"colour",             "StampColor",          SetUnit::Colour,       QT_TRANSLATE_NOOP("SetNames", "seal colour")},
    {"diameter",           "Diameter",            SetUnit::Millimetres,  QT_TRANSLATE_NOOP("SetNames", "outer diameter, true size")},
    {"format",             "Format",              SetUnit::Format,       QT_TRANSLATE_NOOP("SetNames", "production file format")},
    {"dpi",                "Dpi",                 SetUnit::DotsPerInch,  QT_TRANSLATE_NOOP("SetNames", "raster resolution")},
    {"black",              "Black",               SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "pure black ink")},
    {"negative",           "Negative",            SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "paper and ink swapped")},
    {"bilevel",            "Bilevel",             SetUnit::OnOff,        QT_TRANSLATE_NOOP("SetNames", "1-bit image")},
}};
// clang-format on

QString translated(const char *source, bool translate)
{
    // The context must be the one given to QT_TRANSLATE_NOOP, or the lookup finds nothing and the
    // source text comes back. The untranslated text is read as UTF-8 because not all of it is
    // ASCII: mm² read as Latin-1 would show a stray letter before the ².
    return translate ? QCoreApplication::translate("SetNames", source) : QString::fromUtf8(source);
}

// Edits between two names, letter case aside.
int distance(QStringView a, QStringView b)
{
    // One row of the edit-distance table is enough: row[j] holds the edits that turn the part of
    // `a` read so far into the first j letters of `b`. The extra cell stands for the empty start
    // of `b`, so empty names need no case of their own: with `a` empty the result is the length of
    // `b`.
    std::vector<int> row(std::size_t(b.size()) + 1);
    // Before a letter of `a` is read, reaching j letters of `b` takes j insertions.
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The previous row's value one column to the left, kept aside because the row is
        // overwritten in place. The next line replaces it in the first column with i, the cost of
        // removing i letters.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Still the previous row's value, so it has to be read before the assignment below; it
            // then serves as the diagonal of the next column.
            const int above = row[std::size_t(j)];
            const bool same = a.at(i - 1).toCaseFolded() == b.at(j - 1).toCaseFolded();
            // The cheapest of removing a letter of `a`, inserting a letter of `b`, and keeping or
            // replacing one. A missing letter counts as one edit (ring1.txt for ring1.text), two
            // swapped letters as two (dip for dpi).
            row[std::size_t(j)] =
                std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// For the two name columns of the table, which are plain ASCII. Meanings and units go through
// translated() instead, since they may hold other characters.
QString source(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// A view of the constant table itself, so it stays valid for the whole run and the rows come in
// the order the help prints them.
std::span<const SetNameRow> setNameRows()
{
    return kSetNames;
}

// Finds a row by either of its names: the control's name must match to the letter, the readable
// one in any case. So RING1.TEXT finds the row of Edit1, while edit1 finds none and gives null.
// The row returned belongs to the constant table and is not to be freed.
const SetNameRow *setNameRow(QStringView name)
{
    for (const SetNameRow &row : kSetNames) {
        if (name == QLatin1String(row.object) ||
            name.compare(QLatin1String(row.readable), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

// Compares the name with the readable names only, and gives up to five, nearest first; the list is
// empty when nothing is close. The slips allowed grow with the length of the name: one up to 7
// letters, two from 8 to 11, three from 12 on, so that a short name does not match half the table.
QStringList nearSetNames(QStringView name)
{
    // A slip of a letter or two, or the right group and field with a part missing or added
    // ("ring1.angle" for "ring1.letter.angle").
    const int allowed = std::clamp(int(name.size()) / 4, 1, 3);
    // The group before the first dot. Without a dot indexOf gives -1, which is raised to 0, and
    // the empty group switches off the rule for missing parts below.
    const QStringView first = name.left(std::max<qsizetype>(0, name.indexOf(u'.')));
    // The field after the last dot. Without a dot this is the whole name (-1 + 1 = 0), which does
    // no harm as `first` is then empty.
    const QStringView last = name.mid(name.lastIndexOf(u'.') + 1);
    std::vector<std::pair<int, const SetNameRow *>> near;
    for (const SetNameRow &row : kSetNames) {
        const QString readable = source(row.readable);
        int d = distance(name, readable);
        // The dots are part of the comparison so that whole parts must agree: the group ring does
        // not take in ring1. For ring1.angle two slips are allowed and ring1.letter.angle is seven
        // edits away, but group and field both fit, so its distance is set to 2. That lets it pass
        // the test below, yet sorts it behind any name that is truly closer.
        if (d > allowed && !first.isEmpty() &&
            readable.startsWith(first.toString() + u'.', Qt::CaseInsensitive) &&
            readable.endsWith(u'.' + last.toString(), Qt::CaseInsensitive))
            d = allowed;
        if (d <= allowed)
            near.emplace_back(d, &row);
    }
    // Stable, so that equally near names keep the table's order: ring9.text is one edit from the
    // texts of all four rings and offers ring1.text to ring4.text in that order.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (std::size_t i = 0; i < near.size() && i < 5; ++i)
        names << source(near[i].second->readable);
    return names;
}

// Lays words out from column `indent`, which the caller has already filled on the first line; each
// further line gets its own indent here. No line break is added at the end, so the caller closes
// the line.
QString helpWordsFrom(qsizetype indent, const QString &words)
{
    constexpr qsizetype kWidth = 79;
    QString text;
    // Counts the columns used, the indent included. While it equals `indent` nothing stands on the
    // line yet, which is how the loop knows to leave out the space.
    qsizetype width = indent;
    for (const QString &word : words.split(u' ')) {
        // The 1 is the space before the word. At width 74 a word of 4 letters ends at 79 and
        // stays, one of 5 would reach 80 and moves down. The first test keeps a word too long for
        // any line from leaving an empty line before it; such a word simply runs over the edge.
        if (width > indent && width + 1 + word.size() > kWidth) {
            text += u'\n' + QString(indent, u' ');
            width = indent;
        } else if (width > indent) {
            text += u' ';
            ++width;
        }
        text += word;
        width += word.size();
    }
    return text;
}

// What the unit column shows. Words are translated on request, while symbols and value lists that
// are typed as they stand, such as 0/1 or #RRGGBB, are the same in every language.
QString setUnitText(SetUnit unit, bool translate)
{
    // There is no default, so that a compiler warning about unhandled enum values can point here
    // when SetUnit gains one.
    switch (unit) {
    case SetUnit::Text:
        return translated(QT_TRANSLATE_NOOP("SetNames", "text"), translate);
    case SetUnit::Lines:
        return translated(QT_TRANSLATE_NOOP("SetNames", "lines"), translate);
    case SetUnit::OnOff:
        return QStringLiteral("0/1");
    case SetUnit::DesignPixels:
        return translated(QT_TRANSLATE_NOOP("SetNames", "px"), translate);
    case SetUnit::Degrees:
        return translated(QT_TRANSLATE_NOOP("SetNames", "degrees"), translate);
    case SetUnit::Points:
        return translated(QT_TRANSLATE_NOOP("SetNames", "pt"), translate);
    case SetUnit::Weight:
        return QStringLiteral("100..900");
    case SetUnit::Face:
        return translated(QT_TRANSLATE_NOOP("SetNames", "font"), translate);
    case SetUnit::Colour:
        return QStringLiteral("#RRGGBB");
    case SetUnit::Millimetres:
        return translated(QT_TRANSLATE_NOOP("SetNames", "mm"), translate);
    case SetUnit::DotsPerInch:
        return QStringLiteral("dpi");
    case SetUnit::Format:
        return translated(QT_TRANSLATE_NOOP("SetNames", "format"), translate);
    case SetUnit::Strength:
        return translated(QT_TRANSLATE_NOOP("SetNames", "number"), translate);
    case SetUnit::Percent:
        return QStringLiteral("%");
    case SetUnit::SquareMillimetres:
        return translated(QT_TRANSLATE_NOOP("SetNames", "mm²"), translate);
    // No row of the table above uses this unit or the next one. Their bars would split a cell in
    // the Markdown table, which writes units without escaping them.
    case SetUnit::Alignment:
        return QStringLiteral("left|centre|right|justified");
    case SetUnit::FrameKind:
        return QStringLiteral("none|single|double");
    }
    // Reached only by a value that is none of the cases; the unit column then stays empty.
    return {};
}

// With `translate` false the words stay as written in the table, which is what the Markdown and
// roff texts ask for.
QString setNameMeaning(const SetNameRow &row, bool translate)
{
    return translated(row.meaning, translate);
}

// Goes over the table twice, first to measure the columns and then to print, because no line can
// be padded before the widest entry of each column is known.
QString setNamesHelpText()
{
    // The widest entry of each column. With untranslated units these are 19 (emblem.thresholdbmp),
    // 19 (FirstRingFontWeight) and 8 (100..900), so the meanings start after 2 + 21 + 21 + 10 = 54
    // columns and have 25 left on a line of 79.
    qsizetype readable = 0, object = 0, unit = 0;
    for (const SetNameRow &row : kSetNames) {
        // qstrlen counts bytes, which equal letters here only because the names are ASCII.
        readable = std::max(readable, qsizetype(qstrlen(row.readable)));
        object = std::max(object, qsizetype(qstrlen(row.object)));
        // Measured as a QString in the language it is printed in, since a translated unit may be
        // longer than its source.
        unit = std::max(unit, setUnitText(row.unit).size());
    }
    QString text = QCoreApplication::translate(
        "SetNames", "\nNames for --set: the readable name in any letter case, or the control's own\n"
                    "name as written. px are pixels of the 500-pixel design, pt are points. A\n"
                    "switch whose control is a CheckBox also takes -1 and true or false, as a\n"
                    "template line does; in a memo, \\n is a line break.\n");
    // A meaning too long for the line goes on under itself.
    const qsizetype indent = 2 + readable + 2 + object + 2 + unit + 2;
    for (const SetNameRow &row : kSetNames) {
        // Each cell is padded to its column's width and two spaces more. This line must come out
        // exactly `indent` wide, so a change to the gaps here has to be made in that sum too, or
        // wrapped meanings no longer stand under their first line.
        QString line = QStringLiteral("  ") + source(row.readable).leftJustified(readable + 2) +
                       source(row.object).leftJustified(object + 2) +
                       setUnitText(row.unit).leftJustified(unit + 2);
        // With an indent of 54, "width of the emblem at" ends at column 76; "the" would need 80,
        // so "the production diameter" goes on the next line.
        text += line + helpWordsFrom(indent, setNameMeaning(row)) + u'\n';
    }
    return text + shapeSetNamesHelpText();
}

// Uses the untranslated words throughout, so the table does not change with the language the
// program runs in.
QString setNamesMarkdown()
{
    QString text = QStringLiteral("| Name | Control | Unit | Meaning |\n|---|---|---|---|\n");
    for (const SetNameRow &row : kSetNames) {
        // All four values go in through one call of arg, which replaces the markers in a single
        // pass; the % that is itself a unit is therefore not taken for part of a marker.
        text += QStringLiteral("| `%1` | `%2` | %3 | %4 |\n")
                    .arg(source(row.readable), source(row.object), setUnitText(row.unit, false),
                         setNameMeaning(row, false));
    }
    // The last row has already ended its line, so this break makes an empty one, which closes the
    // Markdown table before the next text.
    return text + u'\n' + shapeSetNamesMarkdown();
}

// A table for tbl, again in untranslated words. The first format line makes the headings bold; the
// second, ended by its dot, serves every row after them, with the name in bold and the x letting
// the last column take the width left over.
QString setNamesRoff()
{
    // Long meanings wrap inside their cell, unjustified, so the table keeps to the page's width.
    QString text =
        QStringLiteral(".ad l\n.TS\ntab(;);\nlB lB lB lB\nlB l l lx.\nNAME;CONTROL;UNIT;MEANING\n");
    for (const SetNameRow &row : kSetNames) {
        // tbl wants T{ at the end of a line and T} at the start of one, hence the breaks around
        // the meaning. The semicolon parts the cells, as tab(;) says, so a name or unit must not
        // contain one.
        text += QStringLiteral("%1;%2;%3;T{\n%4\nT}\n")
                    .arg(source(row.readable), source(row.object), setUnitText(row.unit, false),
                         setNameMeaning(row, false));
    }
    // The closing .ad brings back the adjustment that .ad l turned off at the top, so the text
    // after the table is set as before it.
    return text + QStringLiteral(".TE\n.ad\n") + shapeSetNamesRoff();
}

} // namespace velmora
