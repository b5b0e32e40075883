// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preflight: what a stamp maker would send back, found on the scene at true size. One table
// holds a design per kind of finding and severity with the exact lines it gives; every row is
// checked as drawn and mirrored.

#include "render/canvas.h"
#include "render/composition.h"
#include "render/preflight.h"
#include "testsupport.h"

#include <QPainter>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

using Tables = std::array<LetterTable, kRingCount>;
using Severity = PreflightFinding::Severity;
using Kind = PreflightFinding::Kind;

// Returns five strings per letter, numbers written as text, with the same fifth string for every
// letter. Records can be joined with `+` or `+=`, so `record("Н", 230, 50) + record("Ш", 240, 50)`
// is a table of two letters, numbered 1 and 2 in the findings.
LetterTable record(const QString &letter, int x, int y, int angle = 0)
{
    return {letter, QString::number(x), QString::number(y), QString::number(angle),
            QStringLiteral("**----**")};
}

// `count` letters "Н" in rows of seven inside circle 2, far from it and from each other.
LetterTable spreadLetters(int count)
{
    LetterTable table;
    // The index runs along a row first: letter 0 stands at 165,190, letter 6 at 315,190, letter 7
    // starts the next row at 165,225, and letter 20, the last one used by the table, is at
    // 315,260. A wider step or a fourth row would bring letters nearer to circle 2 and could add
    // gap findings to rows that expect none.
    for (int i = 0; i < count; ++i)
        table += record(QStringLiteral("Н"), 165 + (i % 7) * 25, 190 + (i / 7) * 35);
    return table;
}

// `count` + 1 letters "Ш" in a row, each touching the next.
LetterTable touchingRow(int pairs)
{
    LetterTable table;
    // The bound is inclusive because a chain of n touching pairs needs n + 1 letters: `pairs` = 2
    // puts letters at x 180, 192 and 204. The step of 12 pixels relies on the 20 point font that
    // Design sets; a smaller font would open gaps and the count of pairs would change.
    for (int i = 0; i <= pairs; ++i)
        table += record(QStringLiteral("Ш"), 180 + i * 12, 240);
    return table;
}

// A 40 x 40 emblem: white, transparent by its bottom-left pixel, with a black square from 5 to
// 29: ten white columns and rows at its right and bottom.
QImage marginEmblem()
{
    // The rows place this emblem so that its box and its ink fall on different sides of the
    // stamp's edge. Ink starts 5 pixels in and ends at pixel 29, so an emblem at x covers x + 5 to
    // x + 29 with ink while its box reaches x + 40.
    QImage e(40, 40, QImage::Format_RGB32);
    e.fill(Qt::white);
    for (int y = 5; y < 30; ++y)
        for (int x = 5; x < 30; ++x)
            e.setPixel(x, y, qRgb(0, 0, 0));
    return e;
}

// A white emblem of the given size with black drawn on it, pixel-exact as a logo's bitmap.
QImage drawnEmblem(int width, int height, const std::function<void(QPainter &)> &draw)
{
    QImage e(width, height, QImage::Format_RGB32);
    e.fill(Qt::white);
    QPainter p(&e);
    // Without a pen, drawRect(x, y, w, h) fills exactly w by h pixels; an outline would make every
    // shape a pixel larger and the expected widths wrong. Antialiasing is off by default in
    // QPainter, so pixels come out plain black or white. A callback may still set its own pen or
    // brush, as the slanting line and the ring do.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    draw(p);
    return e;
}

// A solid square of `side` pixels and nothing else.
// A vector emblem filling `ink` of a box `units` a side, drawn over `box` in design pixels.
EmblemItem vectorEmblem(const QRectF &ink, double units, const QRectF &box)
{
    // The path is in units of its own and is stretched from `units` to the size of `box`. For ink
    // (1, 1, 14, 14) in 16 units over a box of 160 at 180,190 the scale is 10, so the ink spans
    // 190 to 330 across. The position is cut to whole pixels, the size is not.
    EmblemItem e;
    e.paths.addRect(ink);
    e.units = QSizeF(units, units);
    e.x = int(box.x());
    e.y = int(box.y());
    e.size = box.size();
    return e;
}

// The image is two pixels larger than the square, which leaves a white border one pixel wide, so
// the corner pixel that decides transparency is white. The ink therefore starts one pixel in from
// where the emblem is placed: side 20 at x 240 covers 241 to 260.
QImage squareEmblem(int side)
{
    return drawnEmblem(side + 2, side + 2, [&](QPainter &p) { p.drawRect(1, 1, side, side); });
}

// What a row checks: the settings and tables composed, items laid over them as the view lays
// the emblem, and the check's limits and diameter.
struct Design {
    StampSettings settings;
    Tables tables;
    // Laid above the composed seal by scene(), in this order. Left empty, the seal's scene is used
    // as it is.
    std::vector<SceneItem> extras;
    PreflightLimits limits;
    // The printed size in millimetres. A design pixel measures this divided by the seal's ink
    // width, so the same pen of 4 pixels is 0.33 mm at 40 and 0.17 mm at 20, which is why a row
    // changing nothing but the diameter gets a line warning.
    double diameter = 40.0;

    // One circle with a pen of 4 px: 0.33 mm at 40 mm, and nothing else.
    Design()
    {
        settings = StampSettings::defaults();
        // Starts from the defaults and switches off what they draw, keeping circle 1. The indices
        // count from 0 while the findings count from 1, so `circleControls(1)` is "круг 2" in the
        // expected lines.
        for (int k = 0; k < kCircleCount; ++k)
            setSwitch(circleControls(k).drawn, k == 0);
        setInt(circleControls(0).width, 4);
        for (int ring = 0; ring < kRingCount; ++ring)
            setSwitch(ringControls(ring).drawn, false);
        for (int c = 0; c < kCentreTextCount; ++c)
            setSwitch(centreTextControls(c).drawn, false);
        settings.ringFont.pointSize = 20;
    }
    void setSwitch(Switch s, bool on) { settings.switches[std::size_t(s)] = on; }
    void setInt(IntField f, int v) { settings.intTexts[std::size_t(f)] = QString::number(v); }

    // Circle 2 (box 100-400, pen 4) and ring 2 with the given letters.
    void withRing(const LetterTable &letters)
    {
        setSwitch(circleControls(1).drawn, true);
        setInt(circleControls(1).size, 400);
        setInt(circleControls(1).width, 4);
        setSwitch(ringControls(1).drawn, true);
        tables[1] = letters;
    }
    void withCentreText(const QString &text, int size, int x, int y)
    {
        // Fills the first centre text, "центральный текст 1" in the findings. The point size is
        // the text's own, but the face comes from `ringFont`: the serif row below changes just
        // that face and gets the centre text's thinner strokes.
        const CentreTextControls &c = centreTextControls(0);
        setSwitch(c.drawn, true);
        settings.texts[std::size_t(c.text)] = text;
        setInt(c.size, size);
        setInt(c.x, x);
        setInt(c.y, y);
    }

    // Composes anew on each call, so a row may call it while still building the design, as the
    // rows that derive the diameter do. `more` goes after the extras: the mirroring test passes
    // its mirrors there and expects the emblem to be mirrored along with the seal beneath it.
    SceneRef scene(const std::vector<SceneItem> &more = {}) const
    {
        const Composition c = composeSeal(settings, tables);
        // With nothing to lay on top the composed scene is returned directly, so the plain rows
        // check the seal without a wrapping scene.
        if (extras.empty() && more.empty())
            return c.scene;
        auto view = std::make_shared<Scene>();
        view->size = c.scene->size;
        // The seal goes in as the base and is not copied item by item; the view's own items come
        // on top of it. The size is carried over as well, since the wrapping scene starts out
        // without the seal's.
        view->base = c.scene;
        view->items = extras;
        view->items.insert(view->items.end(), more.begin(), more.end());
        return view;
    }
};

// One expected finding. The text is UTF-8 and is compared in full, so the rounding, the decimal
// comma and the Russian plural form are all part of what is checked.
struct Line {
    Severity severity;
    Kind kind;
    const char *text;
};

// `make` changes a fresh Design in place and runs again for every test that uses the row, so it
// must depend on nothing but its argument.
struct Case {
    const char *name;
    std::function<void(Design &)> make;
    std::vector<Line> findings; // all of them, in order
};

constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

// The list is built on the first call and then shared, so an index handed out by the `_data`
// functions names the same row when the test fetches it. Within a row errors come before warnings,
// because the comparison is by position.
const std::vector<Case> &cases()
{
    static const std::vector<Case> list = {
        {"clean design", [](Design &) {}, {}},

        // Circles.
        {"line error",
         [](Design &d) { d.setInt(circleControls(0).width, 0); },
         {{E, Kind::ThinLine, "круг 1: линия 0,08 мм, меньше 0,1 мм"}}},
        {"line warning",
         [](Design &d) { d.setInt(circleControls(0).width, 2); },
         {{W, Kind::ThinLine, "круг 1: линия 0,17 мм, меньше 0,2 мм"}}},
        {"line warning at 20 mm",
         [](Design &d) { d.diameter = 20.0; },
         {{W, Kind::ThinLine, "круг 1: линия 0,17 мм, меньше 0,2 мм"}}},
        {"circle cut by the edge",
         [](Design &d) {
             d.setSwitch(circleControls(1).drawn, true);
             // The box runs from -20 to 520, so the line leaves the field on all four sides, yet a
             // single finding is expected for the circle.
             d.setInt(circleControls(1).size, 520);
             d.setInt(circleControls(1).width, 4);
         },
         {{E, Kind::CutByEdge, "круг 2: за краем"}}},

        // Capital height, of ring letters and of a centre text.
        {"capitals error, 1 letter",
         [](Design &d) {
             // The rows with 1, 2, 5, 11 and 21 letters walk through the wording. One letter is
             // named with its height; from two on they are counted in one line, as "2 буквы", "5
             // букв", "11 букв" in spite of the final 1, and "21 буква". At 4 points the capitals
             // are 0.30 mm and the strokes 0.04 mm, below both error limits.
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(1));
         },
         {{E, Kind::SmallLetters, "кольцо 2, буква 1 «Н»: высота прописных 0,30 мм, меньше 1,0 мм"},
          {E, Kind::ThinStroke, "кольцо 2, буква 1 «Н»: штрих 0,04 мм, тоньше 0,1 мм"}}},
        {"capitals error, 2 letters",
         [](Design &d) {
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(2));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 2 буквы ниже 1,0 мм"},
          {E, Kind::ThinStroke, "кольцо 2: 2 буквы со штрихом тоньше 0,1 мм, самый тонкий 0,04 мм"}}},
        {"capitals error, 5 letters",
         [](Design &d) {
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(5));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 5 букв ниже 1,0 мм"},
          {E, Kind::ThinStroke, "кольцо 2: 5 букв со штрихом тоньше 0,1 мм, самый тонкий 0,04 мм"}}},
        {"capitals error, 11 letters",
         [](Design &d) {
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(11));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 11 букв ниже 1,0 мм"},
          {E, Kind::ThinStroke, "кольцо 2: 11 букв со штрихом тоньше 0,1 мм, самый тонкий 0,04 мм"}}},
        {"capitals error, 21 letters",
         [](Design &d) {
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(21));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 21 буква ниже 1,0 мм"},
          {E, Kind::ThinStroke, "кольцо 2: 21 буква со штрихом тоньше 0,1 мм, самый тонкий 0,04 мм"}}},
        {"capitals warning, 1 letter",
         [](Design &d) {
             // At 14 points the capitals are 1.14 mm, between the error limit of 1.0 and the
             // warning limit of 1.5, and the strokes are 0.14 mm, between 0.1 and 0.15. Both
             // findings thus drop to warnings and quote the warning limit.
             d.settings.ringFont.pointSize = 14;
             d.withRing(spreadLetters(1));
         },
         {{W, Kind::SmallLetters, "кольцо 2, буква 1 «Н»: высота прописных 1,14 мм, меньше 1,5 мм"},
          {W, Kind::ThinStroke, "кольцо 2, буква 1 «Н»: штрих 0,14 мм, тоньше 0,15 мм"}}},
        {"capitals warning, 2 letters",
         [](Design &d) {
             d.settings.ringFont.pointSize = 14;
             d.withRing(spreadLetters(2));
         },
         {{W, Kind::SmallLetters, "кольцо 2: 2 буквы ниже 1,5 мм"},
          {W, Kind::ThinStroke, "кольцо 2: 2 буквы со штрихом тоньше 0,15 мм, самый тонкий 0,14 мм"}}},
        {"centre text capitals warning",
         [](Design &d) { d.withCentreText("ООО", 14, 200, 230); },
         {{W, Kind::SmallLetters, "центральный текст 1: высота прописных 1,14 мм, меньше 1,5 мм"},
          {W, Kind::ThinStroke, "центральный текст 1: штрих 0,14 мм, тоньше 0,15 мм"}}},

        // Cut by the edge: text and the emblem's ink (its white margin loses nothing).
        {"centre text cut by the edge",
         [](Design &d) { d.withCentreText("ООО", 30, 460, 200); },
         {{E, Kind::CutByEdge, "центральный текст 1: за краем"}}},
        {"ring letter cut by the edge",
         [](Design &d) { d.withRing(record("Н", 480, 480)); },
         {{E, Kind::CutByEdge, "кольцо 2, буква 1 «Н»: за краем"}}},
        {"emblem's ink cut by the edge",
         [](Design &d) {
             // The ink spans 485 to 509 and crosses the edge at 500.
             d.extras.push_back(EmblemItem{marginEmblem(), 480, 480});
         },
         {{E, Kind::CutByEdge, "герб: за краем"}}},
        {"emblem's margin past the edge",
         [](Design &d) {
             // The box reaches 505 but the last ink pixel is at 494, so just the white margin is
             // lost.
             d.extras.push_back(EmblemItem{marginEmblem(), 465, 465});
         },
         {}},
        {"emblem's margin past the far edge",
         [](Design &d) {
             // The opposite side at its tightest: the box starts at -5 and the first ink pixel
             // lands exactly on 0, which still counts as inside.
             d.extras.push_back(EmblemItem{marginEmblem(), -5, -5});
         },
         {}},
        {"emblem of paper only",
         [](Design &d) {
             // Half the box hangs over the edge, but an emblem without a single dark pixel has no
             // ink to cut, and no strokes or gaps to measure either.
             QImage paper(40, 40, QImage::Format_RGB32);
             paper.fill(Qt::white);
             d.extras.push_back(EmblemItem{paper, 480, 480});
         },
         {}},

        // The emblem's ink, measured as letters are: its strokes, its white, and the ink it meets.
        {"clean emblem",
         [](Design &d) {
             d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                       [](QPainter &p) {
                                                           // A black ring, a white ring and a black disc, each
                                                           // step 5 pixels or more, with a bar 6 pixels wide
                                                           // across them. Five pixels are about 0.41 mm at 40
                                                           // mm, well above the stroke limit of 0.15 and the
                                                           // gap limit of 0.2. The white disc has to be drawn
                                                           // between the two black ones, or it would cover the
                                                           // inner one.
                                                           p.drawEllipse(QPoint(20, 20), 18, 18);
                                                           p.setBrush(Qt::white);
                                                           p.drawEllipse(QPoint(20, 20), 13, 13);
                                                           p.setBrush(Qt::black);
                                                           p.drawEllipse(QPoint(20, 20), 8, 8);
                                                           p.drawRect(17, 2, 6, 36);
                                                       }),
                                           230, 230});
         },
         {}},
        // A star's points narrow to nothing as any sharp corner does: no thin stroke.
        {"emblem with a star's sharp points",
         [](Design &d) {
             d.extras.push_back(EmblemItem{drawnEmblem(60, 60,
                                                       [](QPainter &p) {
                                                           QPolygonF star;
                                                           // Ten corners 36 degrees apart, alternating between
                                                           // radius 28 for the points and 11 for the notches,
                                                           // starting straight up: i = 0 gives 30,3.
                                                           // drawPolygon closes the outline, so the first
                                                           // corner is not repeated.
                                                           for (int i = 0; i < 10; ++i) {
                                                               const double r = i % 2 ? 11 : 28;
                                                               const double a = i * M_PI / 5 - M_PI / 2;
                                                               star << QPointF(30 + r * std::cos(a),
                                                                               31 + r * std::sin(a));
                                                           }
                                                           p.drawPolygon(star);
                                                       }),
                                           220, 220});
         },
         {}},
        {"emblem with a thin slanting line",
         [](Design &d) {
             d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                       [](QPainter &p) {
                                                           // A line falling 7 pixels over 33 becomes a
                                                           // staircase of single pixels. The expected 0.08 mm
                                                           // is one pixel at 40 mm, so the steps must neither
                                                           // be read as a thicker stroke nor split the line
                                                           // into specks.
                                                           p.setPen(QPen(Qt::black, 1));
                                                           p.drawLine(3, 10, 36, 17);
                                                       }),
                                           230, 230});
         },
         {{E, Kind::EmblemThinStroke, "герб: штрих 0,08 мм, тоньше 0,1 мм"}}},
        {"emblem with a 0.05 mm bar",
         [](Design &d) {
             // Works back from the wanted pixel size: the ink width times 0.05 makes one pixel
             // 0.05 mm. It is taken before the emblem is added, which changes nothing since the
             // emblem lies inside circle 1. The circle's pen of 4 pixels is then 0.2 mm, which is
             // not below the line limit of 0.2, so no line finding joins in.
             d.diameter = 0.05 * sealInkWidth(*d.scene()); // an emblem pixel is 0.05 mm
             d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                       [](QPainter &p) {
                                                           p.drawRect(2, 2, 20, 20);
                                                           // The bar begins at 22, right where the square ends,
                                                           // so the two are one piece of ink. With a gap
                                                           // between them the row would also be about a white
                                                           // gap.
                                                           p.drawRect(22, 10, 15, 1);
                                                       }),
                                           230, 230});
         },
         // Five raster pixels across: an odd width measures to the pixel above.
         {{E, Kind::EmblemThinStroke, "герб: штрих 0,06 мм, тоньше 0,1 мм"}}},
        {"emblem with a 0.12 mm bar",
         [](Design &d) {
             // One pixel is 0.06 mm here, so the bar of two pixels is 0.12 mm, between the error
             // limit of 0.1 and the warning limit of 0.15.
             d.diameter = 0.06 * sealInkWidth(*d.scene());
             d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                       [](QPainter &p) {
                                                           p.drawRect(2, 2, 20, 20);
                                                           p.drawRect(22, 10, 15, 2);
                                                       }),
                                           230, 230});
         },
         {{W, Kind::EmblemThinStroke, "герб: штрих 0,12 мм, тоньше 0,15 мм"}}},
        {"emblem with a narrow white slot",
         [](Design &d) {
             d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                       [](QPainter &p) {
                                                           p.drawRect(2, 2, 30, 30);
                                                           // The slot is one pixel wide and closed on all sides
                                                           // by the square, so the gap lies within the emblem's
                                                           // own ink. The black on either side is 14 and 15
                                                           // pixels wide and gives no stroke finding.
                                                           p.fillRect(16, 8, 1, 18, Qt::white);
                                                       }),
                                           230, 230});
         },
         {{W, Kind::EmblemNarrowGap, "герб: белый зазор 0,08 мм, меньше 0,2 мм"}}},
        {"emblem on circle 2",
         [](Design &d) {
             d.setSwitch(circleControls(1).drawn, true);
             d.setInt(circleControls(1).size, 400);
             d.setInt(circleControls(1).width, 4);
             d.extras.push_back(EmblemItem{squareEmblem(20), 240, 90});
         },
         {{E, Kind::EmblemOverlap, "герб и круг 2: краска сливается"}}},
        {"emblem over all of circle 2",
         [](Design &d) {
             d.setSwitch(circleControls(1).drawn, true);
             // Circle 2 spans 220 to 280 and the emblem's ink 211 to 290, so the whole line is
             // under solid ink. The outlines of the two do not cross, and the overlap has to be
             // found all the same.
             d.setInt(circleControls(1).size, 280);
             d.setInt(circleControls(1).width, 4);
             d.extras.push_back(EmblemItem{squareEmblem(80), 210, 210});
         },
         {{E, Kind::EmblemOverlap, "герб и круг 2: краска сливается"}}},
        {"emblem close to circle 2",
         [](Design &d) {
             d.setSwitch(circleControls(1).drawn, true);
             d.setInt(circleControls(1).size, 400);
             d.setInt(circleControls(1).width, 4);
             // The ink starts at y 105, just inside the top of circle 2, whose line runs at about
             // 100. The row above sets the same square at 90, where its ink from 91 to 110
             // straddles that line and the finding is an error instead.
             d.extras.push_back(EmblemItem{squareEmblem(20), 240, 104});
         },
         {{W, Kind::EmblemNarrowGap, "герб и круг 2: зазор 0,18 мм, меньше 0,2 мм"}}},
        {"emblem on a letter",
         [](Design &d) {
             d.withRing(record("Н", 240, 200));
             d.extras.push_back(EmblemItem{squareEmblem(20), 230, 205});
         },
         {{E, Kind::EmblemOverlap, "герб и кольцо 2, буква 1 «Н»: краска сливается"}}},
        {"emblem on 2 letters",
         [](Design &d) {
             d.withRing(record("Н", 200, 200) + record("Н", 260, 200));
             // The ink spans 211 to 270 across and meets both letters. They are counted in one
             // line, where a single letter would be named.
             d.extras.push_back(EmblemItem{squareEmblem(60), 210, 190});
         },
         {{E, Kind::EmblemOverlap, "герб и кольцо 2: 2 буквы, краска сливается"}}},
        {"emblem close to a letter",
         [](Design &d) {
             d.withRing(record("Н", 240, 200));
             // The ink ends at x 239, about two pixels short of the letter's stem: 0.18 mm, under
             // the gap limit of 0.2.
             d.extras.push_back(EmblemItem{squareEmblem(20), 219, 205});
         },
         {{W, Kind::EmblemNarrowGap, "герб и кольцо 2, буква 1 «Н»: зазор 0,18 мм, меньше 0,2 мм"}}},
        {"emblem over centre text 1",
         [](Design &d) {
             d.withCentreText("ООО", 30, 200, 230);
             // The text lies wholly in the emblem's ink: no edge of the emblem crosses it.
             d.extras.push_back(EmblemItem{squareEmblem(140), 180, 190});
         },
         {{E, Kind::EmblemOverlap, "герб и центральный текст 1: краска сливается"}}},

        // A picture's pixels at true size; a vector emblem is measured on its outlines.
        {"picture emblem at its own pixels",
         [](Design &d) {
             // With no size given, one picture pixel covers one design pixel. About 482 pixels
             // over 40 mm, times 25.4, are 306 dots per inch.
             d.extras.push_back(EmblemItem{squareEmblem(20), 230, 230});
         },
         {{W, Kind::EmblemLowResolution, "герб: 306 точек на дюйм при печати, нужно 600"}}},
        {"picture emblem drawn at half its pixels",
         [](Design &d) {
             EmblemItem e{squareEmblem(20), 230, 230};
             // The picture of 22 pixels is squeezed into 11, which doubles the resolution to about
             // 612, just above the 600 asked for.
             e.size = QSizeF(11, 11);
             d.extras.push_back(e);
         },
         {}},
        {"picture emblem drawn at twice its pixels, over centre text 1",
         [](Design &d) {
             d.withCentreText("ООО", 30, 200, 230);
             EmblemItem e{squareEmblem(70), 180, 190};
             // The picture of 72 pixels is stretched to 144, halving 306 to 153. Its ink then
             // spans 182 to 322 and covers the text, so ink must be measured at the drawn size: at
             // the picture's own size it would end at 251.
             e.size = QSizeF(144, 144);
             d.extras.push_back(e);
         },
         {{E, Kind::EmblemOverlap, "герб и центральный текст 1: краска сливается"},
          {W, Kind::EmblemLowResolution, "герб: 153 точек на дюйм при печати, нужно 600"}}},
        {"vector emblem over centre text 1",
         [](Design &d) {
             d.withCentreText("ООО", 30, 200, 230);
             d.extras.push_back(vectorEmblem(QRectF(1, 1, 14, 14), 16, QRectF(180, 190, 160, 160)));
         },
         {{E, Kind::EmblemOverlap, "герб и центральный текст 1: краска сливается"}}},
        {"vector emblem with a thin bar",
         [](Design &d) {
             // 0.05 mm wide at 40 mm: 0.6 design pixels, read to the measure's grain of a pixel.
             d.extras.push_back(vectorEmblem(QRectF(0, 0, 0.6, 20), 20, QRectF(240, 230, 20, 20)));
         },
         {{E, Kind::EmblemThinStroke, "герб: штрих 0,06 мм, тоньше 0,1 мм"}}},
        {"clean vector emblem",
         [](Design &d) {
             // A single solid rectangle of 8 units out of 10 over 20 pixels, so 16 pixels wide. No
             // resolution warning is expected, although this finding is filtered out of rows that
             // do not list it.
             d.extras.push_back(vectorEmblem(QRectF(0, 0, 8, 8), 10, QRectF(240, 230, 20, 20)));
         },
         {}},

        // Letters and circles, letters and letters.
        {"a letter on circle 2",
         [](Design &d) { d.withRing(record("Н", 240, 60) + record("О", 240, 90)); },
         {{E, Kind::LetterOnCircle, "кольцо 2, буква 2 «О»: на линии круга 2"}}},
        {"a letter close to circle 2",
         [](Design &d) { d.withRing(record("Н", 240, 76)); },
         {{W, Kind::NarrowGap, "кольцо 2, буква 1 «Н»: до круга 2 0,14 мм, меньше 0,2 мм"}}},
        {"two letters touch",
         [](Design &d) { d.withRing(record("Н", 230, 50) + record("Ш", 240, 50)); },
         {{E, Kind::LettersTouch, "кольцо 2, буква 1 «Н» и буква 2 «Ш»: касаются"}}},
        {"2 pairs touch",
         [](Design &d) { d.withRing(touchingRow(2)); },
         {{E, Kind::LettersTouch, "кольцо 2: 2 пары букв касаются друг друга"}}},
        {"5 pairs touch",
         [](Design &d) { d.withRing(touchingRow(5)); },
         {{E, Kind::LettersTouch, "кольцо 2: 5 пар букв касаются друг друга"}}},
        {"two letters close",
         [](Design &d) { d.withRing(record("Н", 230, 50) + record("Ш", 246, 50)); },
         {{W, Kind::NarrowGap, "кольцо 2, буква 1 «Н» и буква 2 «Ш»: зазор 0,13 мм, меньше 0,2 мм"}}},

        // Strokes, each letter measured on a raster of its own: Tahoma's strokes at 20 points are
        // wide enough, a serif face's hairlines are not.
        {"strokes error, 2 letters",
         [](Design &d) {
             // The expected values belong to this face: its thin strokes are 0.08 mm at 24 points
             // and 0.12 mm at 34, one below the error limit and one between the two limits.
             // Another font standing in for it would change them.
             d.settings.ringFont.face = QStringLiteral("Liberation Serif");
             d.settings.ringFont.pointSize = 24;
             d.withRing(spreadLetters(2));
         },
         {{E, Kind::ThinStroke, "кольцо 2: 2 буквы со штрихом тоньше 0,1 мм, самый тонкий 0,08 мм"}}},
        {"strokes warning, 1 letter",
         [](Design &d) {
             d.settings.ringFont.face = QStringLiteral("Liberation Serif");
             d.settings.ringFont.pointSize = 34;
             d.withRing(record("Н", 240, 200));
         },
         {{W, Kind::ThinStroke, "кольцо 2, буква 1 «Н»: штрих 0,12 мм, тоньше 0,15 мм"}}},
        {"strokes of letters along the circle",
         [](Design &d) {
             d.settings.ringFont.face = QStringLiteral("Liberation Serif");
             d.settings.ringFont.pointSize = 24;
             // The empty table switches circle 2 and ring 2 on without placing letters by hand;
             // they come from the ring's text and are laid along the circle instead. The result
             // must equal that of the two letters placed from a table above.
             d.withRing({});
             d.settings.texts[std::size_t(ringControls(1).text)] = QStringLiteral("НН");
             d.setSwitch(ringControls(1).alongCircle, true);
         },
         {{E, Kind::ThinStroke, "кольцо 2: 2 буквы со штрихом тоньше 0,1 мм, самый тонкий 0,08 мм"}}},
        {"strokes of a centre text",
         [](Design &d) {
             d.settings.ringFont.face = QStringLiteral("Liberation Serif");
             d.withCentreText("ООО", 27, 190, 230);
         },
         {{W, Kind::ThinStroke, "центральный текст 1: штрих 0,12 мм, тоньше 0,15 мм"}}},

        // The shop's own limits.
        {"own line warning",
         [](Design &d) { d.limits.lineWarning = 0.4; },
         {{W, Kind::ThinLine, "круг 1: линия 0,33 мм, меньше 0,4 мм"}}},
        {"own line error",
         [](Design &d) {
             // The pen is still 0.33 mm; raising the limits over it makes it an error. It is below
             // the warning limit too, but one line is expected, for the graver of the two. Limits
             // print with as many decimals as they need: 0.35 as "0,35", 2.0 as "2,0".
             d.limits.lineError = 0.35;
             d.limits.lineWarning = 0.5;
         },
         {{E, Kind::ThinLine, "круг 1: линия 0,33 мм, меньше 0,35 мм"}}},
        {"own capital limits",
         [](Design &d) {
             d.limits.capError = 2.0;
             d.limits.capWarning = 2.5;
             d.withRing(spreadLetters(2));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 2 буквы ниже 2,0 мм"}}},
        {"own stroke limits",
         [](Design &d) {
             d.limits.strokeError = 0.3;
             d.limits.strokeWarning = 0.4;
             d.withRing(spreadLetters(3));
         },
         {{E, Kind::ThinStroke, "кольцо 2: 3 буквы со штрихом тоньше 0,3 мм, самый тонкий 0,20 мм"}}},
        {"strokes not measured",
         [](Design &d) {
             // At zero no stroke can be below a limit. The same two letters at 4 points give a
             // stroke error of 0.04 mm under the default limits, so its absence here shows that
             // the check is off.
             d.limits.strokeError = 0;
             d.limits.strokeWarning = 0;
             d.settings.ringFont.pointSize = 4;
             d.withRing(spreadLetters(2));
         },
         {{E, Kind::SmallLetters, "кольцо 2: 2 буквы ниже 1,0 мм"}}},
        {"own gap limit",
         [](Design &d) {
             // The letters are 0.48 mm apart, which passes under the default of 0.2. They stand at
             // y 50, between circles 1 and 2, far enough from both lines to stay clear of the
             // wider limit.
             d.limits.gapWarning = 0.5;
             d.withRing(record("Н", 230, 50) + record("Ш", 250, 50));
         },
         {{W, Kind::NarrowGap, "кольцо 2, буква 1 «Н» и буква 2 «Ш»: зазор 0,48 мм, меньше 0,5 мм"}}},

        // The default design. A change to the check or to the default design changes this row.
        {"default design",
         [](Design &d) {
             // Discards what the constructor switched off, so the full default seal is checked
             // with default limits at 40 mm.
             d.settings = StampSettings::defaults();
             d.tables = {};
         },
         {
             {E, Kind::ThinLine, "круг 2: линия 0,08 мм, меньше 0,1 мм"},
             {E, Kind::ThinLine, "круг 3: линия 0,08 мм, меньше 0,1 мм"},
             {E, Kind::ThinLine, "круг 4: линия 0,08 мм, меньше 0,1 мм"},
             {E, Kind::ThinLine, "круг 5: линия 0,08 мм, меньше 0,1 мм"},
             {E, Kind::SmallLetters, "кольцо 1: 19 букв ниже 1,0 мм"},
             {E, Kind::LetterOnCircle, "кольцо 1: 10 букв на линии круга 1"},
             {E, Kind::CutByEdge, "кольцо 1, буква 16 «р»: за краем"},
             {E, Kind::SmallLetters, "кольцо 2: 29 букв ниже 1,0 мм"},
             {E, Kind::LetterOnCircle, "кольцо 2: 12 букв на линии круга 3"},
             {E, Kind::SmallLetters, "кольцо 3: 15 букв ниже 1,0 мм"},
             {E, Kind::LetterOnCircle, "кольцо 3: 10 букв на линии круга 2"},
             {E, Kind::SmallLetters, "кольцо 4: 12 букв ниже 1,0 мм"},
             {E, Kind::ThinStroke, "кольцо 1: 19 букв со штрихом тоньше 0,1 мм, самый тонкий 0,07 мм"},
             {E, Kind::ThinStroke, "кольцо 2: 29 букв со штрихом тоньше 0,1 мм, самый тонкий 0,07 мм"},
             {E, Kind::ThinStroke, "кольцо 3: 15 букв со штрихом тоньше 0,1 мм, самый тонкий 0,08 мм"},
             {E, Kind::ThinStroke, "кольцо 4: 12 букв со штрихом тоньше 0,1 мм, самый тонкий 0,07 мм"},
             {E, Kind::ThinStroke, "центральный текст 2: штрих 0,09 мм, тоньше 0,1 мм"},
             {W, Kind::NarrowGap, "кольцо 1: 9 букв ближе 0,2 мм к кругу 1"},
             {W, Kind::NarrowGap, "кольцо 2: 8 букв ближе 0,2 мм к кругу 3"},
             {W, Kind::NarrowGap, "кольцо 3: 5 букв ближе 0,2 мм к кругу 2"},
             {W, Kind::SmallLetters, "центральный текст 1: высота прописных 1,45 мм, меньше 1,5 мм"},
             {W, Kind::SmallLetters, "центральный текст 2: высота прописных 1,03 мм, меньше 1,5 мм"},
         }},
    };
    return list;
}

// Flattens a finding to "severity kind text" with the enums as numbers, so two lists compare as
// plain strings and a failure prints readably. The measured value and the places are left out and
// are checked by the tests themselves.
QStringList linesOf(const std::vector<PreflightFinding> &findings)
{
    QStringList lines;
    for (const PreflightFinding &f : findings)
        lines << QStringLiteral("%1 %2 %3").arg(int(f.severity)).arg(int(f.kind)).arg(f.text);
    return lines;
}

// Must build the same format as the overload above, or no row could match.
QStringList linesOf(const std::vector<Line> &expected)
{
    QStringList lines;
    for (const Line &l : expected)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(int(l.severity))
                     .arg(int(l.kind))
                     .arg(QString::fromUtf8(l.text));
    return lines;
}

void addCaseRows()
{
    // Rows carry an index into cases() rather than the Case itself, which QtTest could hold only
    // if the type were registered as a metatype.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

Design designOf(int index)
{
    Design d;
    cases()[std::size_t(index)].make(d);
    return d;
}

} // namespace

class TestPreflight : public QObject
{
    Q_OBJECT

private slots:
    void findings_data() { addCaseRows(); }
    void findings()
    {
        QFETCH(int, index);
        const Design d = designOf(index);
        std::vector<PreflightFinding> found = runPreflight(*d.scene(), d.diameter, d.limits);
        // The fixtures' pictures are drawn at the design's own pixels, 306 dpi at 40 mm: that
        // warning is shown only by the rows about it.
        const auto &expected = cases()[std::size_t(index)].findings;
        // The warning is dropped unless the row lists it. Rows that expect it keep it and so pin
        // its text, while the two clean rows about a sharper picture and a vector emblem would not
        // notice it.
        if (std::none_of(expected.begin(), expected.end(),
                         [](const Line &l) { return l.kind == Kind::EmblemLowResolution; }))
            std::erase_if(found,
                          [](const PreflightFinding &f) { return f.kind == Kind::EmblemLowResolution; });
        const QStringList lines = linesOf(found);
        // Compares the lists whole, so a missing, extra or reordered finding fails the row. The
        // message prints what was found, ready to be compared with the table.
        QVERIFY2(lines == linesOf(cases()[std::size_t(index)].findings),
                 lines.join(u'\n').toUtf8().constData());
        const QRectF area(0, 0, kStampSize, kStampSize);
        for (const PreflightFinding &f : found) {
            QVERIFY(!f.places.empty());
            // A finding has to be somewhere the user can see. Ink cut by the edge may reach past
            // the field, so touching it is enough and lying inside is not required.
            for (const QRectF &place : f.places)
                QVERIFY2(place.intersects(area), qPrintable(f.text));
            // Findings such as touching letters or merged ink quote no limit. Where there is one,
            // the measure must be strictly below it: a value equal to its limit is no finding.
            if (f.limitMm > 0)
                QVERIFY2(f.measuredMm < f.limitMm, qPrintable(f.text));
        }
        QCOMPARE(countErrors(found), int(std::count_if(found.begin(), found.end(), [](const auto &f) {
                     return f.severity == Severity::Error;
                 })));
    }

    // Mirroring moves where a finding is, never what it is: the same lines and values, each
    // place mirrored.
    void mirroringChangesNoFinding_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mirrors");
        for (std::size_t i = 0; i < cases().size(); ++i) {
            // The number is a set of two bits: 1 mirrors left to right, 2 top to bottom, 3 both.
            // The suffix keeps the row names distinct.
            QTest::addRow("%s, left to right", cases()[i].name) << int(i) << 1;
            QTest::addRow("%s, top to bottom", cases()[i].name) << int(i) << 2;
            QTest::addRow("%s, both", cases()[i].name) << int(i) << 3;
        }
    }
    void mirroringChangesNoFinding()
    {
        QFETCH(int, index);
        QFETCH(int, mirrors);
        const Design d = designOf(index);
        std::vector<SceneItem> flips;
        // Built alongside the mirror items so that it predicts where a place should land: left to
        // right maps x to kStampSize - x, so 240 becomes 260 on a field of 500. With both bits set
        // each coordinate is flipped on its own, and the order of the two does not matter.
        QTransform flip;
        if (mirrors & 1) {
            flips.emplace_back(MirrorItem{true});
            flip *= QTransform(-1, 0, 0, 1, kStampSize, 0);
        }
        if (mirrors & 2) {
            flips.emplace_back(MirrorItem{false});
            flip *= QTransform(1, 0, 0, -1, 0, kStampSize);
        }
        const std::vector<PreflightFinding> plain = runPreflight(*d.scene(), d.diameter, d.limits);
        const std::vector<PreflightFinding> mirrored = runPreflight(*d.scene(flips), d.diameter, d.limits);
        // Has to come first: QCOMPARE leaves the function on a mismatch, so below this point both
        // lists have the same length and `mirrored[i]` exists. Resolution warnings stay in, as
        // both sides have them.
        QCOMPARE(linesOf(mirrored), linesOf(plain));
        for (std::size_t i = 0; i < plain.size(); ++i) {
            QCOMPARE(mirrored[i].measuredMm, plain[i].measuredMm);
            // Guards the index in the loop below, and also requires the places to come in the same
            // order after mirroring.
            QCOMPARE(mirrored[i].places.size(), plain[i].places.size());
            for (std::size_t p = 0; p < plain[i].places.size(); ++p)
                QCOMPARE(mirrored[i].places[p], flip.mapRect(plain[i].places[p]));
        }
    }

    // The emblem's measure is kept between checks of the same emblem: a new limit or diameter
    // measures it again.
    void sameEmblemMeasuredAgainForNewLimitsAndSize()
    {
        Design d;
        d.extras.push_back(EmblemItem{drawnEmblem(40, 40,
                                                  [](QPainter &p) {
                                                      p.drawRect(2, 2, 20, 20);
                                                      p.drawRect(22, 10, 15, 2);
                                                  }),
                                      230, 230});
        // One scene serves all the checks below, so they all see the same emblem and a kept
        // measure has the chance to be reused wrongly.
        const SceneRef scene = d.scene();
        // The picture's 306 dpi at 40 mm is not what this is about.
        const auto measured = [&](double diameter, const PreflightLimits &limits = {}) {
            std::vector<PreflightFinding> found = runPreflight(*scene, diameter, limits);
            std::erase_if(found,
                          [](const PreflightFinding &f) { return f.kind == Kind::EmblemLowResolution; });
            return linesOf(found);
        };
        QCOMPARE(measured(40.0), QStringList());
        PreflightLimits strict;
        strict.strokeWarning = 0.2;
        // The bar of two pixels is 0.16 mm, clear of the default 0.15 but under 0.2. The leading
        // "1 8" is the numeric severity and kind, so reordering either enum breaks these two
        // comparisons, while the table above uses the names.
        QCOMPARE(measured(40.0, strict),
                 QStringList{QStringLiteral("1 8 герб: штрих 0,16 мм, тоньше 0,2 мм")});
        // At 15 mm the bar shrinks to 0.06 mm and becomes an error. The circle's pen falls to
        // about 0.12 mm and gets a finding of its own, so the list is narrowed to the emblem's
        // lines.
        QCOMPARE(measured(15.0).filter(QStringLiteral("герб")),
                 QStringList{QStringLiteral("0 8 герб: штрих 0,06 мм, тоньше 0,1 мм")});
        // Repeats the first check, so results for the stricter limit or the smaller diameter must
        // not linger.
        QCOMPARE(measured(40.0), QStringList());
    }

    void inkWidthOfTheDefaultSeal()
    {
        const Composition c = composeSeal(StampSettings::defaults(), {});
        // This width turns pixels into millimetres: at 40 mm one pixel is 40 / 482, about 0.083
        // mm, the "0,08" in the expected lines.
        QCOMPARE(sealInkWidth(*c.scene), 482.0);
        Scene empty;
        empty.size = QSize(500, 500);
        // A scene without ink falls back to its full width, so the scale never divides by zero
        // here.
        QCOMPARE(sealInkWidth(empty), 500.0);
    }

    void reportCountsErrorsAndWarnings()
    {
        Design d;
        // Three causes at once: a line of one pixel, a text over the edge, and capitals of 2.42 mm
        // against a warning limit raised to 5.0. The text thus gives both an error and a warning,
        // and the report must list both errors first.
        d.setInt(circleControls(0).width, 0);
        d.withCentreText("ООО", 30, 460, 200);
        d.limits.capWarning = 5.0;
        const QString report = preflightReport(runPreflight(*d.scene(), d.diameter, d.limits));
        QCOMPARE(report,
                 QStringLiteral("error: круг 1: линия 0,08 мм, меньше 0,1 мм\n"
                                "error: центральный текст 1: за краем\n"
                                "warning: центральный текст 1: высота прописных 2,42 мм, меньше 5,0 мм\n"
                                "2 error(s), 1 warning(s)\n"));
        // The closing count is written even when there are no findings.
        QCOMPARE(preflightReport({}), QStringLiteral("0 error(s), 0 warning(s)\n"));
    }
};

VELMORA_TEST_MAIN(TestPreflight)
#include "test_preflight.moc"
