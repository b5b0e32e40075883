// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace velmora {

// What a --set value is measured in. The round seal's controls keep their 500-pixel design
// units; what came later (the diameter) is in millimetres.
enum class SetUnit {
    Text,         // one line
    Lines,        // a memo: "\n" breaks the line
    OnOff,        // 0 or 1
    DesignPixels, // pixels of the 500-pixel design
    Degrees,
    Points,
    Weight, // 100 to 900, 400 normal and 700 bold
    Face,   // a font's name
    Colour, // #RRGGBB
    Millimetres,
    DotsPerInch,
    Format,   // PDF, SVG, PNG, TIFF, BMP, JPEG
    Strength, // the blur's, a whole number
    Percent,
    SquareMillimetres,
    Alignment, // left, centre, right or justified
    FrameKind  // none, single or double
};

// One value --set takes, under both its names: the readable one a person types, and the
// control's designer name (or the template's key) that the template and the window use.
struct SetNameRow {
    const char *readable;
    const char *object;
    SetUnit unit;
    const char *meaning; // an English source text
};

// Every value --set takes, in the order the help lists them.
std::span<const SetNameRow> setNameRows();

// The row of a readable name in any letter case, or of an object name as written; null when
// there is none.
const SetNameRow *setNameRow(QStringView name);

// The readable names closest to a name that is none, best first, at most five.
QStringList nearSetNames(QStringView name);

QString setUnitText(SetUnit unit, bool translated = true);
// The words laid out from column `indent` on, each line of the help at most 79 columns wide and
// the next ones starting at `indent` again, for the help's tables of names.
QString helpWordsFrom(qsizetype indent, const QString &words);
QString setNameMeaning(const SetNameRow &row, bool translated = true);

// The table as the help, the README and the man page show it: translated plain text, and
// the English source as Markdown and as tbl rows.
QString setNamesHelpText();
QString setNamesMarkdown();
QString setNamesRoff();

} // namespace velmora
