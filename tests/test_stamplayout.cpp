// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular stamp laid out on a scene: its area and frame, its rows' places and
// alignment, cells and rules, rows that shrink to fit, lines to write on, the ready-made
// stamps, and any values at all composing to something bounded. Text is measured here with
// fonts built apart from the composer's, at another size, so that a wrong metric shows.

#include "model/limitsets.h"
#include "model/stamppresets.h"
#include "render/mmfonts.h"
#include "render/stampcomposition.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>

using namespace velmora;
using namespace velmora::test;

// Declaring the two enums as metatypes lets the test tables store them in a QVariant, as
// QTest::addColumn and QFETCH do. The macro specialises a global Qt template, so it stands outside
// any namespace and spells the types out in full.
Q_DECLARE_METATYPE(velmora::StampAlign)
Q_DECLARE_METATYPE(velmora::StampFrameKind)

namespace {

// Used where a text's place is worked out again from font metrics at another pixel size, so small
// rounding differences are expected. Checks that involve figures alone mostly use 1e-9 instead, as
// no font takes part in them.
constexpr double kToleranceMm = 0.05;

// A face at an em given in mm, measured in hundredths of a millimetre.
struct MeasuredFont {
    // QFontMetricsF has no default constructor, so it is first built from the unsized font and
    // replaced in the body once size and weight are set. This needs `font` to be initialised
    // before `metrics`, which follows from the order the members are declared in.
    MeasuredFont(const QString &face, int weight, double emMm) : font(face), metrics(font)
    {
        // QFont takes whole pixels above zero, hence the rounding and the floor of 1.
        const int pixels = std::max(1, int(std::lround(emMm * 100)));
        font.setPixelSize(pixels);
        font.setWeight(QFont::Weight(weight));
        // A QFontMetricsF does not follow later changes to its font, so it has to be made again
        // after the size and weight are set.
        metrics = QFontMetricsF(font);
        // Dividing by the rounded count takes the rounding back out: an em of 3.567 mm becomes 357
        // pixels of 0.0099916 mm, which together are 3.567 mm again. A fixed 0.01 here would make
        // each measure slightly too long.
        mmPerPixel = emMm / pixels;
    }
    double advance(const QString &text) const { return metrics.horizontalAdvance(text) * mmPerPixel; }
    double ascent() const { return metrics.ascent() * mmPerPixel; }
    double descent() const { return metrics.descent() * mmPerPixel; }
    double capHeight() const { return metrics.capHeight() * mmPerPixel; }

    QFont font;
    QFontMetricsF metrics;
    double mmPerPixel = 0;
};

// A placed run as it stands on the stamp, in mm: where its first letter starts, where its last
// one ends (the spacing after it is not ink), its baseline and its font.
struct RunPlace {
    // Points into the composition's own list of items, so a RunPlace is good only while that
    // StampComposition lives. The tests keep the composition in a local variable for this reason.
    const PlacedTextItem *item = nullptr;
    double left = 0, right = 0, baseline = 0, emMm = 0, spacingMm = 0;
};

// Works back from what a placed item stores, a centre and sizes in scene units, to the edges and
// baseline that the tests compare. The font is measured afresh here, so the composer's own idea of
// the width is not taken on trust.
RunPlace runPlace(const PlacedTextItem &item, double mmPerUnit)
{
    RunPlace r;
    r.item = &item;
    r.emMm = item.pixelSize * mmPerUnit;
    r.spacingMm = item.letterSpacing * mmPerUnit;
    const MeasuredFont font(item.face, item.weight, r.emMm);
    // The item's centre is the middle of a width that counts the spacing after every letter, the
    // last included. Three letters advancing 6 mm with 0.5 mm of spacing make 7.5 mm; centred at
    // 30 they start at 26.25, and the ink ends at 33.25, not 33.75.
    const double width = font.advance(item.text) + double(item.text.size()) * r.spacingMm;
    r.left = item.centre.x() * mmPerUnit - width / 2;
    r.right = r.left + width - r.spacingMm;
    // The centre's y is the middle of the ascent and descent together, so the baseline lies half
    // their difference below it. With an ascent of 4 and a descent of 1 the box runs from -2.5 to
    // 2.5 and the baseline is at -2.5 + 4 = 1.5.
    r.baseline = item.centre.y() * mmPerUnit + (font.ascent() - font.descent()) / 2;
    return r;
}

// With the kind left at None every placed text is returned. Otherwise kind and group must both
// match, and the index too unless it is negative. The results keep the scene's order, which
// callers rely on when they take the first or last run.
std::vector<RunPlace> runs(const StampComposition &c, ItemOrigin::Kind kind = ItemOrigin::Kind::None,
                           int group = -1, int index = -1)
{
    std::vector<RunPlace> out;
    for (const SceneItem &item : c.scene.items) {
        if (const auto *t = std::get_if<PlacedTextItem>(&item)) {
            if (kind != ItemOrigin::Kind::None && (t->origin.kind != kind || t->origin.group != group ||
                                                   (index >= 0 && t->origin.index != index)))
                continue;
            out.push_back(runPlace(*t, c.scene.mmPerUnit));
        }
    }
    return out;
}

// A figure's box and pen in mm.
struct FigurePlace {
    FigureItem::Shape shape;
    QRectF box;
    double pen = 0, radius = 0;
    ItemOrigin origin;
};

// Picks the figures of one shape in scene order and turns units into millimetres. The box is
// rebuilt from its two corners, so a line, whose box has no width or no height, keeps both its
// ends. The frame test counts on the outer rectangle coming before the inner one.
std::vector<FigurePlace> figures(const StampComposition &c, FigureItem::Shape shape)
{
    std::vector<FigurePlace> out;
    const double k = c.scene.mmPerUnit;
    for (const SceneItem &item : c.scene.items) {
        if (const auto *f = std::get_if<FigureItem>(&item); f && f->shape == shape)
            out.push_back({f->shape, QRectF(f->box.topLeft() * k, f->box.bottomRight() * k), f->penWidth * k,
                           f->cornerRadius * k, f->origin});
    }
    return out;
}

// "Any index" is -2 here rather than -1, because -1 is an index in real use: it marks the rule
// below a row, while the rules between cells carry the number of the cell to their right.
std::vector<FigurePlace> linesOf(const StampComposition &c, ItemOrigin::Kind kind, int group, int index = -2)
{
    std::vector<FigurePlace> out;
    for (const FigurePlace &f : figures(c, FigureItem::Shape::Line)) {
        if (f.origin.kind == kind && f.origin.group == group && (index == -2 || f.origin.index == index))
            out.push_back(f);
    }
    return out;
}

// Leaves the other fields, such as face, weight and letter spacing, at the row's defaults. Tests
// that measure the text again read them from the row instead of repeating values.
StampRow textRow(const QString &text, double capMm, StampAlign align = StampAlign::Centre)
{
    StampRow row;
    row.text = text;
    row.capHeightMm = capMm;
    row.align = align;
    return row;
}

// A stamp with one row and plain, known edges.
StampDesign oneRow(const StampRow &row, StampFrameKind frame = StampFrameKind::Single)
{
    // The gap and inner pen of the frame keep their defaults, and contentOf reads them from the
    // same design. Assigning `rows` replaces the rows a default design comes with, so the tested
    // row has index 0.
    StampDesign d;
    d.widthMm = 60;
    d.heightMm = 20;
    d.frame.kind = frame;
    d.frame.penMm = 0.5;
    d.marginMm = 1.0;
    d.rows = {row};
    return d;
}

// The rows' area: within the innermost line's ink by the margin.
QRectF contentOf(const StampDesign &d, const StampComposition &c)
{
    // The frame's outer line is centred on outerRectMm, so only half its pen reaches inwards,
    // whereas the inner line of a double frame counts in full. A single 0.5 mm pen with a 1 mm
    // margin gives 1.25 mm a side, leaving 57.5 mm of a 60 mm stamp. A double frame of pen 0.8,
    // gap 0.5 and inner pen 0.3 gives 0.4 + 0.5 + 0.3 + 1 = 2.2 mm.
    double inset = d.marginMm;
    if (d.frame.kind == StampFrameKind::Single)
        inset += d.frame.penMm / 2;
    if (d.frame.kind == StampFrameKind::Double)
        inset += d.frame.penMm / 2 + d.frame.gapMm + d.frame.innerPenMm;
    return c.outerRectMm.adjusted(inset, inset, -inset, -inset);
}

// Whether `box` lies within `area`, edges included: QRectF holds a line's empty box within none.
bool within(const QRectF &area, const QRectF &box)
{
    // Normalizing puts the corners in order, so a line drawn from right to left, which has a
    // negative width, is judged like any other.
    const QRectF b = box.normalized();
    return b.left() >= area.left() && b.right() <= area.right() && b.top() >= area.top() &&
           b.bottom() <= area.bottom();
}

// The right and bottom edges are sums of position and size, so testing them also catches an
// infinite width on a finite position.
bool finite(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}

// The height in mm of the rows of pixels the run's capitals ink at least half, painted as
// outlines at 1200 dpi.
double inkedCapitalsMm(const PlacedTextItem &item, double mmPerUnit)
{
    // At 1200 dpi a millimetre is about 47.2 pixels, so one row of pixels is about 0.021 mm.
    // Counting whole rows is therefore finer than the 0.05 mm tolerance the result is held to.
    constexpr double dpi = 1200;
    const double pxPerMm = dpi / 25.4;
    QFont font(item.face);
    // The outline is taken at 1000 pixels and scaled down afterwards, so rounding at a small font
    // size does not disturb its shape.
    font.setPixelSize(1000);
    font.setWeight(QFont::Weight(item.weight));
    QPainterPath path;
    path.addText(0, 0, font, item.text);
    // The item's size in units times mm per unit is the em in mm, and times pixels per mm the em
    // in pixels. An em of 3.5 mm is 165.4 pixels, so the 1000 pixel outline is scaled by 0.165.
    const double scale = item.pixelSize * mmPerUnit * pxPerMm / 1000.0;
    path = QTransform::fromScale(scale, scale).map(path);
    const QRectF bounds = path.boundingRect();
    // The 8 extra pixels hold a border of 4 on each side and make up for the fraction that int()
    // cuts off, so no ink falls outside the image.
    QImage image(int(bounds.width()) + 8, int(bounds.height()) + 8, QImage::Format_Grayscale8);
    image.fill(255);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Moving the bounds to exactly (4, 4) sets the top of the letters on a pixel edge, so only
        // the bottom row can be partly covered. That row counts when its darkest pixel is at least
        // half inked: 118.1 pixels of height count as 118 rows.
        p.translate(4 - bounds.left(), 4 - bounds.top());
        p.fillPath(path, Qt::black);
    }
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        rows += std::any_of(line, line + image.width(), [](uchar v) { return v < 128; }) ? 1 : 0;
    }
    return rows / pxPerMm;
}

} // namespace

// Each test builds a StampDesign, composes it once and reads the scene back in millimetres through
// runs, figures and linesOf, then holds that against numbers worked out from the design. QtTest
// pairs a slot named with the suffix _data with the slot of the same name without it, and runs the
// latter once for each row of the table. No state is kept in the object, so the tests can run in
// any order or alone.
class TestStampLayout : public QObject
{
    Q_OBJECT

private slots:
    // The area is the outer size plus the frame's ink, its longer side 500 units, and the
    // frame's lines lie where the design says, their ink within the area.
    void areaAndFrame_data()
    {
        // QFETCH finds a column by its name and exact type, and the values streamed into a row
        // must have the column's type in the column's order. That is why whole sizes are written
        // as 58.0: a plain 58 would be an int.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<StampFrameKind>("kind");
        QTest::addColumn<double>("pen");
        QTest::addColumn<double>("radius");
        QTest::newRow("58 x 22 single") << 58.0 << 22.0 << StampFrameKind::Single << 0.5 << 1.0;
        QTest::newRow("60 x 40 double") << 60.0 << 40.0 << StampFrameKind::Double << 0.8 << 3.0;
        QTest::newRow("70 x 40 none") << 70.0 << 40.0 << StampFrameKind::None << 0.5 << 0.0;
        QTest::newRow("75 x 38 double, square") << 75.0 << 38.0 << StampFrameKind::Double << 0.4 << 0.0;
        QTest::newRow("tall 30 x 80 single") << 30.0 << 80.0 << StampFrameKind::Single << 1.0 << 2.0;
        // A frame kind is set but its pen is zero, so this row expects no rectangle and no ink
        // added to the area.
        QTest::newRow("pen of nothing frames nothing")
            << 58.0 << 22.0 << StampFrameKind::Single << 0.0 << 1.0;
    }
    void areaAndFrame()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(StampFrameKind, kind);
        QFETCH(double, pen);
        QFETCH(double, radius);
        StampDesign d;
        d.widthMm = width;
        d.heightMm = height;
        // The values go in by position: kind, outer pen, inner pen, gap, corner radius. The 0.3
        // and 0.5 come back as literals in the checks of the inner line below, so the two places
        // must change together.
        d.frame = {kind, pen, 0.3, 0.5, radius};
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const bool framed = kind != StampFrameKind::None && pen > 0;
        const double ink = framed ? pen : 0.0;

        const QSize size = c.scene.size;
        QCOMPARE(std::max(size.width(), size.height()), 500);
        QVERIFY(c.scene.mmPerUnit > 0);
        // Half a pen sticks out on each side, which adds one whole pen to each dimension. For 58 x
        // 22 with a 0.5 mm pen the longer side is 58.5 mm over 500 units, or 0.117 mm a unit.
        const double longer = std::max(width, height) + ink;
        QVERIFY(std::abs(c.scene.mmPerUnit * 500 - longer) < 1e-9);
        // The shorter side is whole units, at most one more than the design needs.
        const double shorter = std::min(width, height) + ink;
        // In the same case the shorter side needs 22.5 / 0.117 = 192.3 units and gets 193, which
        // is 22.58 mm. That is no less than 22.5 and less than one unit more.
        const double shorterUnits = std::min(size.width(), size.height()) * c.scene.mmPerUnit;
        QVERIFY2(shorterUnits >= shorter - 1e-9 && shorterUnits < shorter + c.scene.mmPerUnit,
                 qPrintable(QString::number(shorterUnits)));
        QCOMPARE(c.areaWidthMm, size.width() * c.scene.mmPerUnit);

        const std::vector<FigurePlace> frames = figures(c, FigureItem::Shape::Rectangle);
        QCOMPARE(int(frames.size()), !framed ? 0 : kind == StampFrameKind::Double ? 2 : 1);
        // Without a frame there is no first rectangle to look at, so the checks below must not be
        // reached.
        if (!framed)
            return;
        const FigurePlace &outer = frames[0];
        // The extra parentheses keep the preprocessor from splitting the braced value at its
        // commas into further macro arguments.
        QCOMPARE(outer.origin, (ItemOrigin{ItemOrigin::Kind::StampFrame, -1, 0}));
        QVERIFY(std::abs(outer.box.width() - width) < 1e-9);
        QVERIFY(std::abs(outer.box.height() - height) < 1e-9);
        // Centred, its ink just within the area.
        QVERIFY(std::abs(outer.box.center().x() - c.areaWidthMm / 2) < 1e-9);
        QVERIFY(std::abs(outer.box.center().y() - c.areaHeightMm / 2) < 1e-9);
        QVERIFY(outer.box.left() - pen / 2 >= -1e-9 && outer.box.top() - pen / 2 >= -1e-9);
        QVERIFY(outer.box.right() + pen / 2 <= c.areaWidthMm + 1e-9);
        QVERIFY(outer.box.bottom() + pen / 2 <= c.areaHeightMm + 1e-9);
        QCOMPARE(outer.pen, pen);
        QCOMPARE(outer.radius, radius);
        if (kind == StampFrameKind::Double) {
            const FigurePlace &inner = frames[1];
            // From the middle of one line to the middle of the other: half the outer pen, the gap
            // and half the inner pen. For the 0.8 mm pen that is 0.4 + 0.5 + 0.15 = 1.05, so a
            // radius of 3 becomes 1.95 inside. With square corners the difference is negative and
            // the radius stays 0.
            const double inset = pen / 2 + 0.5 + 0.3 / 2;
            QVERIFY(std::abs(inner.box.left() - (outer.box.left() + inset)) < 1e-9);
            QVERIFY(std::abs(inner.box.bottom() - (outer.box.bottom() - inset)) < 1e-9);
            QVERIFY(std::abs(inner.pen - 0.3) < 1e-9);
            QVERIFY(std::abs(inner.radius - std::max(0.0, radius - inset)) < 1e-9);
            QCOMPARE(inner.origin.index, 1);
        }
    }

    // A row's letters start at the rows' left edge, end at the right one, are centred, or fill
    // the width; the text's cell as the fonts measure it.
    void alignment_data()
    {
        QTest::addColumn<StampAlign>("align");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<StampFrameKind>("frame");
        QTest::addColumn<QString>("text");
        const QString name = QStringLiteral("ООО «РОМАШКА»");
        QTest::newRow("left") << StampAlign::Left << 0.0 << StampFrameKind::Single << name;
        QTest::newRow("left, spaced") << StampAlign::Left << 0.5 << StampFrameKind::Single << name;
        QTest::newRow("centre") << StampAlign::Centre << 0.0 << StampFrameKind::Single << name;
        QTest::newRow("centre, spaced, unframed")
            << StampAlign::Centre << 0.7 << StampFrameKind::None << name;
        QTest::newRow("right") << StampAlign::Right << 0.0 << StampFrameKind::Single << name;
        QTest::newRow("right, spaced, double frame")
            << StampAlign::Right << 0.4 << StampFrameKind::Double << QStringLiteral("Wide AVAWAY text");
        QTest::newRow("justified") << StampAlign::Justified << 0.0 << StampFrameKind::Single << name;
        QTest::newRow("justified, spaced")
            << StampAlign::Justified << 0.3 << StampFrameKind::Double << QStringLiteral("КОПИЯ ВЕРНА");
        QTest::newRow("justified one word")
            << StampAlign::Justified << 0.0 << StampFrameKind::None << QStringLiteral("ОПЛАЧЕНО");
    }
    // The text's edges are rebuilt from its placed centre and a fresh measurement, then compared
    // with the content area that contentOf derives from the design alone.
    void alignment()
    {
        QFETCH(StampAlign, align);
        QFETCH(double, spacing);
        QFETCH(StampFrameKind, frame);
        QFETCH(QString, text);
        StampRow row = textRow(text, 3.0, align);
        row.letterSpacingMm = spacing;
        const StampDesign d = oneRow(row, frame);
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const std::vector<RunPlace> placed = runs(c, ItemOrigin::Kind::StampRow, 0);
        QCOMPARE(int(placed.size()), 1);
        const RunPlace &r = placed[0];
        QCOMPARE(r.item->text, text);
        // A row that had shrunk would nearly fill the width, and the alignments could hardly be
        // told apart, so the test first makes sure that this text fits as asked.
        QVERIFY(!c.rows[0].shrunk && c.rows[0].fits);
        const QRectF content = contentOf(d, c);
        // The natural width has one gap fewer than letters: the 13 characters of the name at 0.5
        // mm spacing add 12 gaps, or 6 mm.
        const double natural =
            MeasuredFont(row.face, row.weight, r.emMm).advance(text) + double(text.size() - 1) * spacing;
        switch (align) {
        case StampAlign::Left:
            QVERIFY2(std::abs(r.left - content.left()) < kToleranceMm, qPrintable(QString::number(r.left)));
            QVERIFY(std::abs(r.right - r.left - natural) < kToleranceMm);
            break;
        case StampAlign::Right:
            QVERIFY2(std::abs(r.right - content.right()) < kToleranceMm,
                     qPrintable(QString::number(r.right)));
            QVERIFY(std::abs(r.right - r.left - natural) < kToleranceMm);
            break;
        case StampAlign::Centre:
            QVERIFY(std::abs((r.left + r.right) / 2 - content.center().x()) < kToleranceMm);
            QVERIFY(std::abs(r.right - r.left - natural) < kToleranceMm);
            break;
        // Justifying a text without lines to write on widens the spacing between all its letters,
        // which is how a single word can fill the width too. The spacing after the last letter
        // falls outside the content area and is not counted in `right`.
        case StampAlign::Justified:
            QVERIFY2(std::abs(r.left - content.left()) < kToleranceMm, qPrintable(QString::number(r.left)));
            QVERIFY2(std::abs(r.right - content.right()) < kToleranceMm,
                     qPrintable(QString::number(r.right)));
            QVERIFY(r.spacingMm > spacing);
            break;
        }
        // Holds both ways: the spacing grows when the row is justified, and stays as asked for the
        // other three alignments.
        QCOMPARE(r.spacingMm > spacing + 1e-9, align == StampAlign::Justified);
    }

    // The em is chosen from the face's own capital height, so the capitals are drawn as high as
    // asked: by the fonts' metrics and on the pixels of the outlines at 1200 dpi.
    void capitalsAsAsked_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("cap");
        // The weight column is an int, so the constants are cast to exactly that type before being
        // streamed in.
        QTest::newRow("PT Sans 2.5") << "PT Sans" << int(kNormalWeight) << 2.5;
        QTest::newRow("PT Sans bold 4") << "PT Sans" << int(kBoldWeight) << 4.0;
        QTest::newRow("Liberation Serif 1.6") << "Liberation Serif" << int(kNormalWeight) << 1.6;
        QTest::newRow("DejaVu Sans 6") << "DejaVu Sans" << int(kNormalWeight) << 6.0;
        QTest::newRow("Tahoma 3") << "Tahoma" << int(kNormalWeight) << 3.0;
    }
    void capitalsAsAsked()
    {
        QFETCH(QString, face);
        QFETCH(int, weight);
        QFETCH(double, cap);
        // These letters have flat tops and feet and upright stems over their full height. Round
        // capitals often reach past the line, which would make the inked height larger than the
        // capital height being tested.
        StampRow row = textRow(QStringLiteral("НЕНЕН"), cap);
        row.face = face;
        row.weight = weight;
        StampDesign d = oneRow(row);
        d.heightMm = 30;
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const std::vector<RunPlace> placed = runs(c);
        QCOMPARE(int(placed.size()), 1);
        const PlacedTextItem &item = *placed[0].item;
        QCOMPARE(item.face, face);
        QCOMPARE(item.weight, weight);
        // The metrics give the height the font declares, while the pixel count below gives the
        // height its outlines really have. A face whose declared capital height did not match its
        // shapes would pass the first check and fail the second.
        const double byMetrics = MeasuredFont(face, weight, placed[0].emMm).capHeight();
        QVERIFY2(std::abs(byMetrics - cap) < 0.01, qPrintable(QString::number(byMetrics)));
        const double inked = inkedCapitalsMm(item, c.scene.mmPerUnit);
        QVERIFY2(std::abs(inked - cap) < kToleranceMm, qPrintable(QString::number(inked)));
        QCOMPARE(c.rows[0].capHeightMm, cap);
    }

    // Rows spread evenly over the height: the white above the first capitals, between the rows
    // and under the last baseline all alike; or at the spacing asked, centred as a block.
    void rowsOverTheHeight_data()
    {
        QTest::addColumn<QList<double>>("caps");
        QTest::addColumn<bool>("even");
        QTest::addColumn<double>("spacing");
        QTest::newRow("one row, even") << QList<double>{3.0} << true << 0.0;
        QTest::newRow("three rows, even") << QList<double>{3.0, 2.0, 2.5} << true << 0.0;
        QTest::newRow("five rows, even") << QList<double>{2.0, 2.0, 2.0, 2.0, 2.0} << true << 0.0;
        QTest::newRow("two rows, 1 mm apart") << QList<double>{3.0, 2.0} << false << 1.0;
        QTest::newRow("four rows, 2.5 mm apart") << QList<double>{2.0, 2.0, 3.0, 2.0} << false << 2.5;
    }
    void rowsOverTheHeight()
    {
        QFETCH(QList<double>, caps);
        QFETCH(bool, even);
        QFETCH(double, spacing);
        StampDesign d;
        d.widthMm = 60;
        d.heightMm = 30;
        d.spacing = even ? StampRowSpacing::Even : StampRowSpacing::Fixed;
        d.rowSpacingMm = spacing;
        // A default design already has rows; they have to go so that row i of the design is entry
        // i of `caps`.
        d.rows.clear();
        for (double cap : caps)
            d.rows.push_back(textRow(QStringLiteral("ТЕКСТ"), cap));
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const QRectF content = contentOf(d, c);
        std::vector<double> baselines;
        for (int i = 0; i < int(caps.size()); ++i) {
            const std::vector<RunPlace> placed = runs(c, ItemOrigin::Kind::StampRow, i);
            QCOMPARE(int(placed.size()), 1);
            baselines.push_back(placed[0].baseline);
            // The baseline reported for the row must agree with the one rebuilt from the text as
            // placed, so callers can use either.
            QVERIFY(std::abs(c.rows[std::size_t(i)].baselineMm - placed[0].baseline) < kToleranceMm);
        }
        // For n rows this collects n + 1 gaps, each measured from a baseline or the content's top
        // to the next capitals' top, and the last from the final baseline to the content's bottom.
        // Rows of 3, 2 and 2.5 mm spread evenly over a height H should leave (H - 7.5) / 4 in each
        // of the four.
        std::vector<double> gaps{baselines[0] - caps[0] - content.top()};
        for (std::size_t i = 1; i < baselines.size(); ++i)
            gaps.push_back(baselines[i] - caps[qsizetype(i)] - baselines[i - 1]);
        gaps.push_back(content.bottom() - baselines.back());
        const double expected = even ? gaps.front() : spacing;
        // For even rows the loop covers all gaps, outer ones included. For fixed spacing it starts
        // at 1 and stops one short of the end, since the white above and below the block is
        // whatever remains: two rows give three gaps, of which only the middle one is compared
        // with the spacing.
        for (std::size_t i = even ? 0 : 1; i + (even ? 0 : 1) < gaps.size(); ++i)
            QVERIFY2(std::abs(gaps[i] - expected) < kToleranceMm,
                     qPrintable(QStringLiteral("gap %1: %2").arg(i).arg(gaps[i])));
        // A block at a given spacing is centred.
        QVERIFY(std::abs(gaps.front() - gaps.back()) < kToleranceMm);
    }

    // Cells split the row at their widths, each text aligned within its cell clear of the
    // rules between them, which run from the rule above to the rule below (or the frame).
    void cellsAndRules_data()
    {
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<StampAlign>("align");
        // The rows' width is 60 - 0.5 - 2 = 57.5 mm, from x = 1.5.
        QTest::newRow("shared alike")
            << QList<double>{0, 0, 0} << QList<double>{19.1667, 19.1667, 19.1667} << StampAlign::Centre;
        // A width of 0 asks for a share of what the given widths leave: 57.5 - 10 - 20 = 27.5 mm.
        QTest::newRow("given and shared")
            << QList<double>{10, 0, 20} << QList<double>{10, 27.5, 20} << StampAlign::Left;
        // No cell is there to share the remainder, so the last one grows past its 10 mm to 57.5 -
        // 10 = 47.5.
        QTest::newRow("given short: the last takes the rest")
            << QList<double>{10, 10} << QList<double>{10, 47.5} << StampAlign::Right;
        // The widths add up to 230 mm, so each is multiplied by 57.5 / 230 = 0.25.
        QTest::newRow("wider than the row: scaled")
            << QList<double>{100, 50, 80} << QList<double>{25, 12.5, 20} << StampAlign::Centre;
        // The given 80 mm already exceed 57.5, so they are scaled to 40 * 57.5 / 80 = 28.75 each
        // and nothing is left to share.
        QTest::newRow("wider, with a shared one: it gets nothing")
            << QList<double>{40, 0, 40} << QList<double>{28.75, 0, 28.75} << StampAlign::Left;
        QTest::newRow("one cell") << QList<double>{20} << QList<double>{57.5} << StampAlign::Justified;
    }
    void cellsAndRules()
    {
        QFETCH(QList<double>, widths);
        QFETCH(QList<double>, expected);
        QFETCH(StampAlign, align);
        StampDesign d;
        d.widthMm = 60;
        d.heightMm = 30;
        // The corner radius is 0 so that the rules below the rows reach the full width of the
        // outer rectangle; a rounded corner would shorten a rule close to it, as the next test
        // shows.
        d.frame = {StampFrameKind::Single, 0.5, 0.3, 0.5, 0.0};
        StampRow head = textRow(QStringLiteral("ЗАГОЛОВОК"), 2.5);
        head.ruleBelow = true;
        StampRow table;
        table.capHeightMm = 2.0;
        table.ruleBelow = true;
        table.linePenMm = 0.25;
        for (double w : widths)
            table.cells.push_back({QStringLiteral("Лист"), w, align});
        d.rows = {head, table, textRow(QStringLiteral("ПОДВАЛ"), 2.5)};
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const QRectF content = contentOf(d, c);

        // The cells' edges where the vertical rules stand.
        std::vector<double> edges{content.left()};
        for (double w : expected)
            edges.push_back(edges.back() + w);
        // The tolerance is wider here because the thirds in the table are rounded: three times
        // 19.1667 is 57.5001.
        QVERIFY(std::abs(edges.back() - content.right()) < 1e-3);
        // With no index given this returns the rules between the cells and also the one below the
        // row. Three cells give two upright rules plus one below, so the count checked further
        // down equals the number of cells.
        const std::vector<FigurePlace> rules = linesOf(c, ItemOrigin::Kind::StampRule, 1);
        const std::vector<FigurePlace> below0 = linesOf(c, ItemOrigin::Kind::StampRule, 0, -1);
        const std::vector<FigurePlace> below1 = linesOf(c, ItemOrigin::Kind::StampRule, 1, -1);
        QCOMPARE(int(below0.size()), 1);
        QCOMPARE(int(below1.size()), 1);
        QCOMPARE(int(rules.size()), int(widths.size()));
        for (int k = 1; k < int(widths.size()); ++k) {
            // The rules are looked up by index, as their order in the scene is not something this
            // test wants to fix.
            const auto rule = std::find_if(rules.begin(), rules.end(),
                                           [k](const FigurePlace &f) { return f.origin.index == k; });
            QVERIFY(rule != rules.end());
            QVERIFY2(std::abs(rule->box.left() - edges[std::size_t(k)]) < kToleranceMm,
                     qPrintable(QString::number(rule->box.left())));
            QCOMPARE(rule->box.left(), rule->box.right());
            QVERIFY(std::abs(rule->box.top() - below0[0].box.top()) < 1e-9);
            QVERIFY(std::abs(rule->box.bottom() - below1[0].box.top()) < 1e-9);
            QVERIFY(std::abs(rule->pen - 0.25) < 1e-9);
        }
        // The rules below rows run to the frame's line, in the middle of the white between rows.
        for (const FigurePlace &rule : {below0[0], below1[0]}) {
            QVERIFY(std::abs(rule.box.left() - c.outerRectMm.left()) < 1e-9);
            QVERIFY(std::abs(rule.box.right() - c.outerRectMm.right()) < 1e-9);
        }
        // The white between two rows runs from the upper baseline to the top of the lower
        // capitals, and the rule stands halfway. The height comes from the composed row and not
        // from the design, because the cell row may have been drawn lower to fit a narrow cell.
        QVERIFY(std::abs(below0[0].box.top() -
                         (c.rows[0].baselineMm + c.rows[1].baselineMm - c.rows[1].capHeightMm) / 2) < 1e-9);
        QVERIFY(std::abs(below1[0].box.top() - (c.rows[1].baselineMm + c.rows[2].baselineMm - 2.5) / 2) <
                1e-9);

        // Each cell's text within its cell, as aligned, clear of the rules by the padding.
        for (int k = 0; k < int(widths.size()); ++k) {
            const std::vector<RunPlace> placed = runs(c, ItemOrigin::Kind::StampCell, 1, k);
            // Padding applies only to sides that face another cell. The first cell's left edge and
            // the last cell's right edge stay flush with the content area, so the row lines up
            // with rows that have no cells.
            const double left = edges[std::size_t(k)] + (k > 0 ? d.cellPaddingMm : 0);
            const double right =
                edges[std::size_t(k) + 1] - (k + 1 < int(widths.size()) ? d.cellPaddingMm : 0);
            if (right - left < 5) // a cell too narrow for its word is the shrinking's case
                continue;
            QCOMPARE(int(placed.size()), 1);
            const RunPlace &r = placed[0];
            if (align == StampAlign::Left || align == StampAlign::Justified)
                QVERIFY2(std::abs(r.left - left) < kToleranceMm, qPrintable(QString::number(r.left)));
            if (align == StampAlign::Right || align == StampAlign::Justified)
                QVERIFY2(std::abs(r.right - right) < kToleranceMm, qPrintable(QString::number(r.right)));
            if (align == StampAlign::Centre)
                QVERIFY(std::abs((r.left + r.right) / 2 - (left + right) / 2) < kToleranceMm);
        }
    }

    // A rule near a rounded corner ends on the frame's curve, not past it.
    void ruleEndsOnTheRoundedCorner()
    {
        // The margin, spacing and heights are chosen to bring the rule up into the corner. The
        // content is 12 - 2 * 0.5 = 11 mm high and the block 2 + 0.5 + 7 = 9.5, which leaves 0.75
        // above it, so the rule lies 0.5 + 0.75 + 2 + 0.25 = 3.5 mm below the outer top, within
        // the 5 mm radius.
        StampDesign d;
        d.widthMm = 40;
        d.heightMm = 12;
        d.frame = {StampFrameKind::Single, 0.4, 0.3, 0.5, 5.0};
        d.marginMm = 0.3;
        StampRow row = textRow(QStringLiteral("А"), 2.0);
        row.ruleBelow = true;
        d.spacing = StampRowSpacing::Fixed;
        d.rowSpacingMm = 0.5;
        d.rows = {row, textRow(QStringLiteral("Б"), 7.0)};
        const StampComposition c = composeStamp(d, PreflightLimits{});
        const std::vector<FigurePlace> rule = linesOf(c, ItemOrigin::Kind::StampRule, 0, -1);
        QCOMPARE(int(rule.size()), 1);
        const QRectF outer = c.outerRectMm;
        const double y = rule[0].box.top();
        // Confirms the setup: below this height the frame's sides are straight and the distance to
        // the arc's centre would prove nothing.
        QVERIFY(y < outer.top() + 5.0);
        // On the arc of radius 5 about the corner's centre.
        const QPointF centre(outer.left() + 5.0, outer.top() + 5.0);
        // With the rule 1.5 mm above the arc's centre its end must be sqrt(25 - 2.25) = 4.77 mm to
        // the left of it, about 0.23 mm inside the outer rectangle's edge.
        QVERIFY(std::abs(std::hypot(rule[0].box.left() - centre.x(), y - centre.y()) - 5.0) < 1e-6);
        QVERIFY(std::abs((rule[0].box.left() - outer.left()) - (outer.right() - rule[0].box.right())) < 1e-9);
    }

    // A row too wide for its width is drawn lower, to the hundredth of a mm that fits, and says
    // so; it never goes under the capital warning limit, nor is a row asked lower raised.
    void shrinksToFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("cap");
        QTest::addColumn<double>("capWarning");
        QTest::addColumn<bool>("cells");
        QTest::addColumn<bool>("shrunk");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QString>("note");
        const QString longer = QStringLiteral("ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»");
        // 21 characters repeated 8 times make 168, far more than the row can hold at either
        // capital limit used below.
        const QString endless = QString(QStringLiteral("ОЧЕНЬ ДЛИННАЯ СТРОКА ")).repeated(8);
        QTest::newRow("fits: nothing to say")
            << QStringLiteral("ООО «РОМАШКА»") << 3.0 << 1.5 << false << false << true << QString();
        // The %1 stands for the height reached, which the test fills in from the result, since it
        // depends on the font's widths.
        QTest::newRow("too wide: shrinks") << longer << 3.0 << 1.5 << false << true << true
                                           << "строка 2 уменьшена до %1 мм, чтобы уместиться";
        QTest::newRow("far too wide: stops at the limit")
            << endless << 3.0 << 1.5 << false << true << false
            << "строка 2 уменьшена до 1,5 мм и всё равно не умещается";
        QTest::newRow("another set's limit") << endless << 3.0 << 1.8 << false << true << false
                                             << "строка 2 уменьшена до 1,8 мм и всё равно не умещается";
        QTest::newRow("asked under the limit: kept")
            << endless << 1.2 << 1.5 << false << false << false << "строка 2 не умещается по ширине";
        QTest::newRow("the tightest cell decides") << longer << 3.0 << 1.5 << true << true << true
                                                   << "строка 2 уменьшена до %1 мм, чтобы уместиться";
    }
    void shrinksToFit()
    {
        QFETCH(QString, text);
        QFETCH(double, cap);
        QFETCH(double, capWarning);
        QFETCH(bool, cells);
        QFETCH(bool, shrunk);
        QFETCH(bool, fits);
        QFETCH(QString, note);
        StampRow row = textRow(text, cap);
        if (cells) {
            // The text moves from the row into a cell of 45 mm, next to one that shares the
            // remaining 12.5. The long text is in the last cell, which is why the last placed run
            // is the one measured below.
            row.text.clear();
            row.cells = {{QStringLiteral("Дата"), 0, StampAlign::Centre}, {text, 45, StampAlign::Left}};
        }
        StampDesign d = oneRow(row);
        // A heading goes in front so that the tested row has index 1. The note then carries row 1,
        // counted from zero, while its wording says 2, counted from one.
        d.rows.insert(d.rows.begin(), textRow(QStringLiteral("ШТАМП"), 3.0));
        d.heightMm = 30;
        PreflightLimits limits;
        limits.capWarning = capWarning;
        const StampComposition c = composeStamp(d, limits);
        const StampRowPlace &place = c.rows[1];
        QCOMPARE(place.shrunk, shrunk);
        QCOMPARE(place.fits, fits);
        QVERIFY(!c.rows[0].shrunk);

        const std::vector<RunPlace> placed =
            runs(c, cells ? ItemOrigin::Kind::StampCell : ItemOrigin::Kind::StampRow, 1);
        QVERIFY(!placed.empty());
        // With cells, the first run is the short word of the first cell, not the long text.
        // Finding it at the row's reported height shows that all cells of a row are lowered
        // together.
        const double drawnCap = MeasuredFont(row.face, row.weight, placed[0].emMm).capHeight();
        QVERIFY(std::abs(drawnCap - place.capHeightMm) < 0.01);
        // Three outcomes: a row that was not lowered keeps the height asked, whether it fits or
        // not; one that still does not fit stopped exactly at the limit; one that now fits lies
        // between the limit and the height asked.
        if (!shrunk)
            QCOMPARE(place.capHeightMm, cap);
        else if (!fits)
            QCOMPARE(place.capHeightMm, capWarning);
        else
            QVERIFY(place.capHeightMm >= capWarning && place.capHeightMm < cap);

        // What fits stays within the rows' width, and only just: a hundredth more would not.
        const QRectF content = contentOf(d, c);
        const RunPlace &r = placed.back();
        if (fits) {
            QVERIFY(r.left >= content.left() - kToleranceMm && r.right <= content.right() + kToleranceMm);
            if (shrunk) {
                // The width grows in proportion to the height, so this is the width one step of
                // 0.01 mm higher: 57.4 mm at a height of 2.40 would become 57.64 and pass 57.5.
                // The 45 mm cell is the last one and so loses padding on its left side only.
                const double wider = (r.right - r.left) * (place.capHeightMm + 0.01) / place.capHeightMm;
                QVERIFY(wider > (cells ? 45 - d.cellPaddingMm : content.width()) - kToleranceMm);
            }
        } else {
            // A row that does not fit is still drawn at its full length, reaching past the content
            // area, and is not cut off.
            QVERIFY(r.right - r.left > content.width());
        }

        if (note.isEmpty()) {
            QVERIFY(c.notes.empty());
            return;
        }
        QCOMPARE(int(c.notes.size()), 1);
        QCOMPARE(c.notes[0].row, 1);
        // Formats the height as the note does, with a decimal comma and no trailing zeros. The
        // pattern turns "2,40" into "2,4" and "2,00" into "2", taking the comma along when nothing
        // follows it.
        if (note.contains(QLatin1String("%1")))
            note = note.arg(QLocale(QLocale::Russian)
                                .toString(place.capHeightMm, 'f', 2)
                                .remove(QRegularExpression(QStringLiteral(",?0+$"))));
        QCOMPARE(c.notes[0].text, note);
    }

    // Runs of "_" are lines to write on: as long as the run's letters, a little under the
    // baseline and clear of the letters on it, where the text around them leaves them.
    void linesToWriteOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<StampAlign>("align");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QList<int>>("runs");
        QTest::newRow("a line alone")
            << QStringLiteral("__________") << StampAlign::Centre << 0.0 << QList<int>{10};
        QTest::newRow("number and date")
            << QStringLiteral("№ ____ от ______") << StampAlign::Left << 0.0 << QList<int>{4, 6};
        QTest::newRow("incoming, justified") << QStringLiteral("Вх. № ____ от «__» ______ 20__ г.")
                                             << StampAlign::Justified << 0.0 << QList<int>{4, 2, 6, 2};
        QTest::newRow("spaced, right")
            << QStringLiteral("Дата ___") << StampAlign::Right << 0.4 << QList<int>{3};
        QTest::newRow("a line alone, justified")
            << QStringLiteral("_") << StampAlign::Justified << 0.0 << QList<int>{1};
        QTest::newRow("spaced, justified")
            << QStringLiteral("ФИО ____ / ________") << StampAlign::Justified << 0.3 << QList<int>{4, 8};
    }
    void linesToWriteOn()
    {
        QFETCH(QString, text);
        QFETCH(StampAlign, align);
        QFETCH(double, spacing);
        // The name follows the table's column and hides the helper function runs in this method,
        // so the helper is called as ::runs below.
        QFETCH(QList<int>, runs);
        StampRow row = textRow(text, 2.5, align);
        row.letterSpacingMm = spacing;
        row.linePenMm = 0.3;
        const StampDesign d = oneRow(row);
        PreflightLimits limits;
        const StampComposition c = composeStamp(d, limits);
        const std::vector<FigurePlace> lines = linesOf(c, ItemOrigin::Kind::StampRow, 0);
        QCOMPARE(int(lines.size()), int(runs.size()));
        const std::vector<RunPlace> texts = ::runs(c, ItemOrigin::Kind::StampRow, 0);
        for (const RunPlace &t : texts)
            QVERIFY2(!t.item->text.contains(QLatin1Char('_')), qPrintable(t.item->text));
        // Only a row made up of nothing but "_" may come out without any text.
        QVERIFY(!texts.empty() || text.count(QLatin1Char('_')) == text.size());
        // Without a placed text to read the em from, it is worked out from the height asked,
        // dividing by the capital height as a share of the em: with a share of 0.7, 2.5 mm
        // capitals would need an em of 3.57 mm.
        const double em =
            texts.empty() ? 2.5 / MmFontMetrics(row.face, row.weight).capHeight() : texts[0].emMm;
        const MeasuredFont font(row.face, row.weight, em);
        // Justifying lengthens the lines alike for each "_" they stand for, and leaves the
        // letters' spacing as it is.
        const bool justified = align == StampAlign::Justified;
        for (const RunPlace &t : texts)
            QVERIFY(std::abs(t.spacingMm - spacing) < 1e-9);
        const double baseline = c.rows[0].baselineMm;
        // Holds what the first line gained for each "_" and serves as the measure for the lines
        // after it.
        std::optional<double> added;
        for (int k = 0; k < int(runs.size()); ++k) {
            const FigurePlace &line = lines[std::size_t(k)];
            const int n = runs[k];
            // A line takes the place of its letters with the spacing between them, but not the
            // spacing after the last one.
            const double length = font.advance(QString(n, QLatin1Char('_'))) + (n - 1) * spacing;
            const double perLetter = (line.box.width() - length) / n;
            if (!added)
                added = perLetter;
            // For a justified row the gain per "_" must equal the first line's, otherwise it must
            // be zero. Multiplying by n turns the difference back into millimetres over the whole
            // line. A gain of 0.5 mm, for example, lengthens a line of 4 by 2 mm and one of 8 by 4
            // mm.
            QVERIFY2(std::abs(perLetter - (justified ? *added : 0.0)) * n < kToleranceMm,
                     qPrintable(QStringLiteral("%1 against %2").arg(line.box.width()).arg(length)));
            QCOMPARE(line.box.top(), line.box.bottom());
            // The upper edge of the line's ink, half a pen above its middle, keeps at least the
            // warning gap from the baseline, so letters standing on it do not touch the line. The
            // next check bounds it from below, within a pen of the font's descent.
            QVERIFY(line.box.top() - line.pen / 2 >= baseline + limits.gapWarning - 1e-9);
            QVERIFY(line.box.top() < baseline + font.descent() + line.pen);
            QCOMPARE(line.pen, 0.3);
            // It begins where the letters before it end, with their spacing.
            for (const RunPlace &t : texts) {
                // A text starting left of the line must end before it with its trailing spacing
                // included; any other must start after the line's end plus that spacing. Together
                // they rule out overlaps on both sides.
                if (t.left < line.box.left())
                    QVERIFY(t.right + t.spacingMm <= line.box.left() + kToleranceMm);
                else
                    QVERIFY(t.left >= line.box.right() + t.spacingMm - kToleranceMm);
            }
        }
        const QRectF content = contentOf(d, c);
        if (justified) {
            QVERIFY(*added > 0);
            // A row can begin or end with either a line or a text, so the outermost of both is
            // compared with the content's edges. This relies on lines and texts each being listed
            // from left to right.
            double left = lines.front().box.left();
            double right = lines.back().box.right();
            if (!texts.empty()) {
                left = std::min(left, texts.front().left);
                right = std::max(right, texts.back().right);
            }
            QVERIFY(std::abs(left - content.left()) < kToleranceMm);
            QVERIFY(std::abs(right - content.right()) < kToleranceMm);
        }
        // Holds because the right-aligned text in the table ends in a line. A new right-aligned
        // row with letters after its last line would need the text's end checked instead.
        if (align == StampAlign::Right)
            QVERIFY(std::abs(lines.back().box.right() - content.right()) < kToleranceMm);
    }

    // Every ready-made stamp composes with its rows as asked, none shrunk, none under the
    // limits, its lines thick enough, under every built-in set of limits.
    void readyMadeStamps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("limitSet");
        // Every preset is paired with every built-in set of limits, so a preset or set added later
        // is tested without a change here.
        for (const StampPreset &preset : stampPresets()) {
            for (const LimitSet &set : builtInLimitSets())
                QTest::addRow("%s, %s", preset.name, qPrintable(set.name))
                    << QString::fromLatin1(preset.name) << set.name;
        }
    }
    void readyMadeStamps()
    {
        QFETCH(QString, name);
        QFETCH(QString, limitSet);
        // Looking the name up in capitals shows that the search ignores case; the next comparison
        // shows that the preset found keeps its own spelling.
        const StampPreset *preset = stampPresetNamed(name.toUpper());
        QVERIFY(preset);
        QCOMPARE(QString::fromLatin1(preset->name), name);
        QVERIFY(!stampPresetDisplayName(*preset).isEmpty());
        const PreflightLimits limits = builtInLimitSet(limitSet)->limits;
        const StampDesign design = stampPresetDesign(preset->id);
        QVERIFY(stampSizePreset(design.widthMm, design.heightMm));
        const StampComposition c = composeStamp(design, limits);
        // The conditional lets the message be evaluated with an empty list of notes, where reading
        // the first one would go past the end.
        QVERIFY2(c.notes.empty(), qPrintable(c.notes.empty() ? QString() : c.notes[0].text));
        QCOMPARE(c.rows.size(), design.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            QVERIFY(!c.rows[i].shrunk && c.rows[i].fits);
            QVERIFY(c.rows[i].capHeightMm >= limits.capWarning);
        }
        const QRectF area(0, 0, c.areaWidthMm, c.areaHeightMm);
        const QRectF content = contentOf(design, c);
        for (const FigurePlace &f : figures(c, FigureItem::Shape::Line)) {
            QVERIFY(f.pen >= limits.lineWarning);
            QVERIFY(within(area, f.box));
        }
        for (const FigurePlace &f : figures(c, FigureItem::Shape::Rectangle))
            QVERIFY(f.pen >= limits.lineWarning);
        for (const RunPlace &r : runs(c)) {
            QVERIFY2(r.left >= content.left() - kToleranceMm && r.right <= content.right() + kToleranceMm,
                     qPrintable(r.item->text));
            // Only the baseline has to stay within the content's height, so descenders may reach
            // into the margin.
            QVERIFY(r.baseline <= content.bottom());
        }
    }

    void presetNames()
    {
        QStringList names;
        QStringList shown;
        for (const StampPreset &p : stampPresets()) {
            names << QString::fromLatin1(p.name);
            shown << stampPresetDisplayName(p);
            // Looking up each name must lead back to the same preset, which also fails if two
            // presets share a name.
            QCOMPARE(stampPresetNamed(names.back())->id, p.id);
        }
        // Fixes the names and their order, so adding, renaming or moving a preset means changing
        // this list and the joined string below.
        QCOMPARE(names, (QStringList{"corner", "incoming", "copy", "paid"}));
        QCOMPARE(stampPresetNames(), QStringLiteral("corner, incoming, copy, paid"));
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        QVERIFY(!stampPresetNamed(u"round"));
        QVERIFY(!stampPresetNamed(u""));
        // A size matches only as a whole pair: 75 x 38 is known, while half a millimetre less in
        // height finds nothing.
        QCOMPARE(stampSizePreset(75, 38)->name, "75x38");
        QVERIFY(!stampSizePreset(75, 37.5));
    }

    // The default design passes the default limits as it is.
    void defaultDesign()
    {
        const StampDesign d;
        QVERIFY(stampSizePreset(d.widthMm, d.heightMm));
        const PreflightLimits limits;
        const StampComposition c = composeStamp(d, limits);
        QVERIFY(c.notes.empty());
        QVERIFY(!c.rows.empty());
        for (const StampRowPlace &row : c.rows)
            QVERIFY(row.drawn && !row.shrunk && row.capHeightMm >= limits.capWarning);
        QVERIFY(d.frame.penMm >= limits.lineWarning);
    }

    // Any values compose, soon, to a scene of 500 units with finite items near its area; rows
    // that cannot reach the area are left out and named.
    void anyValuesBounded_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("expectedNotes");
        // The position in this list is the case number in the test's switch and the index into
        // `notes`, so a new case has to be added at the same place in all three.
        const char *cases[] = {
            "no rows",
            "empty texts",
            "zero size",
            "negative size",
            "huge size",
            "not a number",
            "infinite values",
            "cells wider than the row",
            "thousands of rows",
            "a hundred thousand letters",
            "huge spacing",
            "huge capitals",
            "margin past the middle",
            "huge pens and gap",
            "negative everything",
            "thousands of cells",
        };
        // The exact number of notes expected, or -1 where the count is not checked.
        const int notes[] = {0, 0, -1, -1, 0, -1, -1, -1, -1, 1, 1, -1, -1, -1, -1, 1};
        for (int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(cases[i]) << i << notes[i];
    }
    void anyValuesBounded()
    {
        QFETCH(int, what);
        QFETCH(int, expectedNotes);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        StampDesign d;
        // This reference goes stale once d.rows is cleared, replaced or grown. The cases that do
        // so, 0, 1 and 8, do not use it afterwards, and a new case must keep to that.
        StampRow &row = d.rows[0];
        switch (what) {
        case 0:
            d.rows.clear();
            break;
        case 1:
            for (StampRow &r : d.rows)
                r.text.clear();
            d.rows.push_back(StampRow{});
            // Two default cells: a row split into cells with nothing to write in any of them.
            d.rows.back().cells = {{}, {}};
            break;
        case 2:
            d.widthMm = d.heightMm = 0;
            break;
        case 3:
            d.widthMm = -58;
            d.heightMm = -1e300;
            break;
        case 4:
            d.widthMm = 1e300;
            d.heightMm = 1e9;
            break;
        case 5:
            d.widthMm = d.heightMm = nan;
            d.frame = {StampFrameKind::Double, nan, nan, nan, nan};
            d.marginMm = d.cellPaddingMm = d.rowSpacingMm = nan;
            row.capHeightMm = row.letterSpacingMm = row.linePenMm = nan;
            row.cells = {{QStringLiteral("А"), nan, StampAlign::Left}};
            break;
        case 6:
            d.widthMm = inf;
            d.heightMm = -inf;
            d.frame = {StampFrameKind::Double, inf, inf, inf, inf};
            d.marginMm = inf;
            row.capHeightMm = inf;
            row.letterSpacingMm = -inf;
            break;
        case 7:
            row.cells = {{QStringLiteral("Один"), 500, StampAlign::Left},
                         {QStringLiteral("Два"), 1e12, StampAlign::Right}};
            row.cellRules = true;
            break;
        case 8:
            // Every row holds text and lines to write on, so both kinds of item would multiply if
            // rows out of reach were not left out.
            d.rows = std::vector<StampRow>(20000, textRow(QStringLiteral("Строка ____ от ____"), 2.0));
            break;
        case 9:
            row.text = QString(100000, QChar(u'Ж'));
            break;
        case 10:
            row.letterSpacingMm = 1e9;
            break;
        case 11:
            row.capHeightMm = 1e12;
            break;
        case 12:
            d.marginMm = 40;
            break;
        case 13:
            d.frame = {StampFrameKind::Double, 1e6, 1e6, 1e6, 1e6};
            row.linePenMm = 1e6;
            row.ruleBelow = true;
            break;
        case 14:
            d.frame = {StampFrameKind::Double, -1, -1, -1, -1};
            d.marginMm = d.cellPaddingMm = d.rowSpacingMm = -5;
            d.spacing = StampRowSpacing::Fixed;
            row.capHeightMm = row.letterSpacingMm = row.linePenMm = -3;
            // A negative weight and an empty face must not come out in the scene: the text items
            // are checked below for a weight of 1 to 1000 and a face that is not empty.
            row.weight = -100;
            row.face.clear();
            break;
        case 15:
            row.cells = std::vector<StampCell>(5000, StampCell{QStringLiteral("Я"), 0, StampAlign::Centre});
            break;
        }
        QElapsedTimer clock;
        clock.start();
        const StampComposition c = composeStamp(d, PreflightLimits{});
        // A guard against a hang, not a measure of speed.
        QVERIFY(clock.elapsed() < 10000);
        // The longer side is 500 units whatever the values. The shorter one must keep at least one
        // unit, even when the sides asked are 1e300 and 1e9.
        const QSize size = c.scene.size;
        QCOMPARE(std::max(size.width(), size.height()), 500);
        QVERIFY(std::min(size.width(), size.height()) >= 1);
        QVERIFY(c.scene.mmPerUnit > 0 && std::isfinite(c.scene.mmPerUnit));
        // Rows that are left out still have their entry, marked as not drawn, so an index into the
        // design's rows is good for the composed ones too.
        QCOMPARE(c.rows.size(), d.rows.size());
        if (expectedNotes >= 0)
            QCOMPARE(int(c.notes.size()), expectedNotes);
        // Everything drawn is finite and within a stamp's reach of its area.
        const QRectF reach = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-2000, -2000, 2000, 2000);
        int drawnRows = 0;
        for (const StampRowPlace &r : c.rows)
            drawnRows += r.drawn ? 1 : 0;
        QVERIFY(drawnRows <= 2000);
        for (const SceneItem &item : c.scene.items) {
            if (const auto *f = std::get_if<FigureItem>(&item)) {
                QVERIFY(finite(f->box) && std::isfinite(f->penWidth) && std::isfinite(f->cornerRadius));
                QVERIFY(f->penWidth > 0 && f->penWidth <= 500);
                QVERIFY(within(reach, f->box));
            } else if (const auto *t = std::get_if<PlacedTextItem>(&item)) {
                QVERIFY(std::isfinite(t->centre.x()) && std::isfinite(t->centre.y()));
                QVERIFY(std::isfinite(t->pixelSize) && t->pixelSize > 0 && t->pixelSize < 1e5);
                QVERIFY(std::isfinite(t->letterSpacing));
                QVERIFY(!t->face.isEmpty() && t->weight >= 1 && t->weight <= 1000);
                // Only the height of the centre is bounded. Sideways it need only be finite, as a
                // row of a hundred thousand letters may be very long.
                QVERIFY(std::abs(t->centre.y()) < 1e5);
            } else {
                QFAIL("a stamp draws figures and placed text only");
            }
        }
        // The block of 20000 rows is far taller than the stamp, and being centred it runs out at
        // the top and the bottom, which gives one note for each side.
        if (what == 8) {
            // The rows that reach the area are drawn, the rest named in one line each side.
            QVERIFY(drawnRows > 3 && drawnRows < 20);
            QCOMPARE(int(c.notes.size()), 2);
            // The index of the first drawn row equals the number of rows left out above it, and so
            // is also the last of them counted from one: if the first drawn index were 9990, the
            // note would name rows 1 to 9990.
            QCOMPARE(c.notes[0].text, QStringLiteral("строки 1–%1 не умещаются по высоте")
                                          .arg(std::find_if(c.rows.begin(), c.rows.end(),
                                                            [](const StampRowPlace &r) { return r.drawn; }) -
                                               c.rows.begin()));
        }
    }
};

// The test class is defined in a .cpp and uses Q_OBJECT, so the output of moc is included at the
// end, after the full definition it refers to.
VELMORA_TEST_MAIN(TestStampLayout)
#include "test_stamplayout.moc"
