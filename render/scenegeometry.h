// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The geometry every painter, the check and the pointer share: where a letter cell stands, what
// of a run is drawn, how the mirrors flip each item, where a circle's ink lies, and the fonts as
// the 500-px design measures them. Each is written once, so that what is checked, painted at
// true size and picked is what the exact painter draws.

#include "model/scene.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QPaintDevice;

namespace velmora {

// The text of a run as it is drawn: CR and LF draw nothing.
QString drawnRun(const QString &text);

// The letters of a text: one per code point, so that a character outside the Basic
// Multilingual Plane stays whole; an unpaired surrogate is a letter of its own.
QStringList lettersOf(const QString &text);

// Whether a run shows any ink: a run of blanks draws nothing to measure or to pick.
bool showsInk(const QString &text);

// A letter cell's place on the design area: its top-left corner at (x, y), turned
// counter-clockwise by `degrees` about that corner.
QTransform letterCellTransform(int x, int y, double degrees);
inline QTransform letterCellTransform(const TextItem &item)
{
    return letterCellTransform(item.x, item.y, item.degrees);
}

// Whether a run of `length` letters with its cell at (x, y) may touch an area of `area`,
// however it is turned: a turned cell stays within its diagonal of the corner, and glyphs
// overhang their cell by a little, never by a whole line height. The widest glyph bounds the
// run's width without shaping it.
bool runMayTouch(const QFontMetrics &metrics, qsizetype length, int x, int y, QSize area);

// The design's fonts and their metrics, measured as the exact painter measures them (on a
// 96-dpi image), kept by face, size and weight: a ring of letters in one font builds and measures it
// once. Everything that lays out, paints at true size, checks or picks text on the design
// surface measures through one of these.
class DesignFonts
{
public:
    // Measures on `device`, or on a 96-dpi image when there is none.
    explicit DesignFonts(const QPaintDevice *device = nullptr);
    // The last font asked for is kept as a pointer into its own map.
    DesignFonts(const DesignFonts &) = delete;
    DesignFonts &operator=(const DesignFonts &) = delete;

    const QFont &font(const QString &face, int points, int weight)
    {
        return entry(face, points, weight).font;
    }
    const QFontMetrics &metrics(const QString &face, int points, int weight)
    {
        return entry(face, points, weight).metrics;
    }
    const QFontMetrics &metrics(const FontSpec &font)
    {
        return metrics(font.face, font.pointSize, font.weight);
    }
    const QFontMetrics &metrics(const TextItem &item)
    {
        return metrics(item.face, item.pointSize, item.weight);
    }
    // The glyph outlines of a run in its cell (baseline at the ascent), kept by font and text:
    // a ring repeats few letters.
    QPainterPath outline(const QString &face, int points, int weight, const QString &run);
    QPainterPath outline(const TextItem &item, const QString &run)
    {
        return outline(item.face, item.pointSize, item.weight, run);
    }
    // The size of a run's unturned cell: its advance by the font's height.
    QSizeF cellSize(const TextItem &item);
    // The advance of one letter (a code point, as the ring layouts take it), kept by font and
    // letter: a ring's alphabet is small, and shaping a letter costs more than laying it out.
    int letterAdvance(const FontSpec &font, const QString &letter);

    // The calling thread's own fonts on the 96-dpi image, kept from one call to the next for the
    // layouts that measure a ring at a time. It holds a few fonts and a few thousand letters
    // and outlines of each at most, dropping them all when it would hold more, so a reference
    // it returned lasts only until the next font is asked for. It is emptied when the
    // application object goes, as fonts must not outlive it.
    static DesignFonts &ofThisThread();

private:
    struct Bounded {
    };
    explicit DesignFonts(Bounded);

    struct Entry {
        QFont font;
        QFontMetrics metrics;
        QHash<QString, QPainterPath> outlines;
        QHash<QString, int> advances;
    };
    Entry &entry(const QString &face, int points, int weight);
    void clear();
    // Empties what grows without end in a long-lived instance before it grows once more.
    template <typename Hash> void makeRoom(Hash &hash) const
    {
        if (m_bounded && hash.size() >= kMaxLetters)
            hash.clear();
    }

    static constexpr std::size_t kMaxFonts = 16;
    static constexpr qsizetype kMaxLetters = 4096;

    const QPaintDevice *m_device;
    bool m_bounded = false;
    std::map<std::tuple<QString, int, int>, Entry> m_entries;
    Entry *m_last = nullptr;
    QString m_lastFace;
    int m_lastPoints = 0;
    int m_lastWeight = 0;
};

// The flip of the design area's coordinates that a mirror item makes.
QTransform mirrorFlip(const MirrorItem &mirror, QSizeF area);

// A scene's item in painting order with the flips the mirror items after it apply to it, as
// the view flipped the pixels painted before each mirror.
struct FlippedItem {
    const SceneItem *item = nullptr;
    QTransform flips;
};
std::vector<FlippedItem> itemsWithFlips(const Scene &scene, QSizeF area);

// All of a scene's mirrors at once. Flips are their own inverses and commute, so this maps the
// view to the seal and the seal to the view alike.
QTransform sceneFlips(const Scene &scene, QSizeF area);

// The items that stay on the screen, for a visitor of what reaches true size: the layout frame
// and the blur are marks of the screen, and the mirrors reach it through the flips.
struct SkipScreenMarks {
    void operator()(const FrameItem &) const {}
    void operator()(const MirrorItem &) const {}
    void operator()(const BlurItem &) const {}
};

// A circle item's ink as the exact painter lays it: pixel edges on whole numbers, the pen's
// outer and inner edges ellipses about one centre.
struct InkRing {
    QPointF centre;
    double rx = 0, ry = 0; // the pen's middle
    double width = 1;      // the pen
    double outerX() const { return rx + width / 2; }
    double outerY() const { return ry + width / 2; }
    double innerX() const { return rx - width / 2; }
    double innerY() const { return ry - width / 2; }
    // The pen covers the middle: a filled ellipse.
    bool solid() const { return !(innerX() > 0 && innerY() > 0); }
    QRectF outerBox() const
    {
        return {centre.x() - outerX(), centre.y() - outerY(), 2 * outerX(), 2 * outerY()};
    }
};

// The ring of the ellipse inscribed in (x1, y1)-(x2, y2), right and bottom edges excluded; none
// when the box is empty. A width of 0 inks as 1.
std::optional<InkRing> inkRing(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int penWidth);
inline std::optional<InkRing> inkRing(const CircleItem &c)
{
    return inkRing(c.x1, c.y1, c.x2, c.y2, c.penWidth);
}

// An ellipse of sixteen cubic curves, within a millionth of its radius, starting at its right.
void addEllipseCurves(QPainterPath &path, QPointF centre, double rx, double ry);

// A figure's ink as a region to fill, in the scene's units, the pen centred on the outline: an
// ellipse's between the ellipses of its half axes grown and shrunk by half the pen, a
// rectangle's between its rounded rectangles grown and shrunk so (its corners' radii too, a
// square corner staying square outside), a line's a band with square-cut ends. Empty when it
// draws nothing: a pen of 0 or less, a line of no length, a value that is not a number.
QPainterPath figureInk(const FigureItem &figure);

// Texts of designs made in millimetres are measured and outlined at this em and scaled: large
// enough that the font system's whole pixels are far below a hundredth of a millimetre.
inline constexpr int kPlacedEm = 1000;

// The face at the weight as those texts are measured: at kPlacedEm, unhinted, for hinting
// fits the measuring em's pixels, which no drawn size shares.
QFont placedFont(const QString &face, int weight);

// A face at a weight as the texts of designs made in millimetres use it, per em: measured
// unhinted at a large em, so that these are the face's own proportions at any size, as its
// outlines have them at true size. A face that reports no capital height is taken as 0.7 em.
struct PlacedFaceMetrics {
    double capHeight = 0.7;
    double ascent = 0.8;
    double descent = 0.2;
    double underlinePos = 0.1; // below the baseline
    double lineWidth = 0.05;   // of an underline
};
PlacedFaceMetrics placedFaceMetrics(const QString &face, int weight);
// A run's advance in the face per em, shaped and kerned as drawn, no letter spacing.
double placedAdvance(const QString &face, int weight, const QString &run);

// A placed run's unturned cell in the scene's units: its shaped advance with the letter
// spacing after each letter, by the face's ascent plus descent.
QSizeF placedRunCell(const PlacedTextItem &run);

// A placed run's glyph outlines where it stands on the design area; empty when it shows
// nothing or its em is not a size.
QPainterPath placedRunInk(const PlacedTextItem &run);

// One letter's outline at an em of 1, the left end of its baseline at (0, 0).
QPainterPath placedLetterOutline(const QString &face, int weight, const QString &letter);

// Whether p lies strictly inside the ellipse about `centre` with half axes a and b.
bool insideEllipse(QPointF p, QPointF centre, double a, double b);

// Whether any ink of the circle falls on an area of the given size.
bool circleTouchesArea(const CircleItem &circle, const QSize &area);

} // namespace velmora
