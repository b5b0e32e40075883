// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <QSizeF>

#include <vector>

namespace velmora {

// The limits a stamp maker holds artwork to, in millimetres at true size. A shop's own rules
// differ, so they are settings.
struct PreflightLimits {
    double lineError = 0.1;   // a circle's line thinner than this cannot be made
    double lineWarning = 0.2; // ... and thinner than this is fragile
    double capError = 1.0;    // capital height of a letter
    double capWarning = 1.5;
    double gapWarning = 0.2;     // white between a letter and a circle, or two letters
    double strokeError = 0.1;    // a letter's stroke thinner than this cannot be made
    double strokeWarning = 0.15; // ... and thinner than this is fragile; 0 for both: not measured
    double rasterStepMm = 0.025; // the raster on which ink decides touching and gaps
    double strokeStepMm = 0.01;  // the finer raster each letter's strokes are measured on
    bool operator==(const PreflightLimits &) const = default;
};

// A picture emblem printed with fewer pixels to the inch than this is blocky on a plate.
inline constexpr double kEmblemLeastDpi = 600.0;

struct PreflightFinding {
    enum class Severity { Error, Warning };
    enum class Kind {
        ThinLine,
        SmallLetters,
        CutByEdge,
        LetterOnCircle,
        LettersTouch,
        NarrowGap,
        ThinStroke,
        RingNotSpelt,
        EmblemThinStroke,    // the emblem's own ink
        EmblemNarrowGap,     // white within the emblem, or between its ink and a letter's or a circle's
        EmblemOverlap,       // the emblem's ink meets a letter's, a text's or a circle's
        EmblemLowResolution, // a picture emblem has too few pixels to the inch at true size
        EmblemNotDrawn       // part of an SVG emblem that cannot be drawn
    };
    Severity severity = Severity::Warning;
    Kind kind = Kind::ThinLine;
    // One line in words a user knows, with the measured value and the limit.
    QString text;
    // The smallest measured value of the finding in mm (0 where it is a yes or no).
    double measuredMm = 0.0;
    double limitMm = 0.0;
    // Where it is on the seal, in design pixels, for highlighting.
    std::vector<QRectF> places;
    // The places are the boxes of circles: the circle itself is what to mark.
    bool circlePlaces = false;
    // What the finding is about, counted from 0, or -1: the ring of its letters, its centre
    // text, the circle involved (a thin or cut line, or the circle letters come too close to).
    // An emblem's finding names what its ink meets.
    int ring = -1;
    int centre = -1;
    int circle = -1;
    // An oval seal's ring of the letters, counted from 0, or -1.
    int ovalRing = -1;
};

// A ring whose records hold other letters than its text: corrected by hand before the text
// changed, or stored so in a template.
struct RingMisspelling {
    int ring = 0;    // counted from 0
    QString letters; // its records' letters joined
    QString text;    // the ring's text
};

// The letters of a table's records joined, in record order.
QString tableLetters(const LetterTable &table);
// Whether a ring's letters spell its text: the text itself, or with the one space the classic
// layout adds to rings 2 to 4 (a ring may have been laid out before it went "по кругу").
bool lettersSpell(int ring, const QString &letters, const QString &text);

// What the document can do by itself about a finding: set a circle's pen, fit a ring or fit a
// centre text. A cut circle and anything about the emblem have none: where it should go, and
// how its lines are drawn, are the user's choice.
struct FindingRemedy {
    enum class Kind { None, CirclePen, Ring, CentreText };
    Kind kind = Kind::None;
    int index = -1; // the circle, ring or centre text, counted from 0
    bool operator==(const FindingRemedy &) const = default;
};

FindingRemedy findingRemedy(const PreflightFinding &finding);
// The remedies of all the findings, each once, in the order fitting goes: circle pens first
// (they fix the scale), then the rings, then the centre texts.
std::vector<FindingRemedy> findingRemedies(const std::vector<PreflightFinding> &findings);

// "error: ..." / "warning: ..." lines and a closing count, as the command line prints them;
// the lines alone, each after the prefix given (a batch's "FILE:LINE: ").
QString preflightReport(const std::vector<PreflightFinding> &findings);
QString findingLines(const std::vector<PreflightFinding> &findings, const QString &prefix = {});
int countErrors(const std::vector<PreflightFinding> &findings);
// Whether the findings fail a check: errors do, and with `strict` warnings too.
bool failsCheck(const std::vector<PreflightFinding> &findings, bool strict);

// Whether the kind is about the emblem's ink (its cut by the edge is a CutByEdge like any other).
bool isEmblemFinding(PreflightFinding::Kind kind);
// A word for the kind that stays the same in every version and language, for programs that
// read the report.
QString findingKindName(PreflightFinding::Kind kind);
// The check as one JSON object: the limits used (by their settings' names, and the set's name)
// and the findings with their measures in mm and places in design pixels. A design of its own
// size (an oval, a stamp) gives its shape's name and its width and height instead of a diameter.
QByteArray preflightJson(const std::vector<PreflightFinding> &findings, const PreflightLimits &limits,
                         const QString &limitsName, double diameterMm, const QString &shape = {},
                         QSizeF sizeMm = {});

} // namespace velmora
