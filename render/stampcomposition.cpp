// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/stampcomposition.h"

#include "model/numbers.h"
#include "render/mmfonts.h"
#include "render/scenegeometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double kLeastSideMm = 1.0;
constexpr double kLongestSideMm = 1000.0;
constexpr double kLongSideUnits = 500.0;
constexpr double kThickestPenMm = 10.0;
// Shrunk heights are whole hundredths, so that the note names the height drawn.
constexpr double kHeightStepMm = 0.01;

// Any number, NaN and infinities included, within [lo, hi]; NaN reads as lo.
double bounded(double v, double lo, double hi)
{
    if (std::isnan(v))
        return lo;
    return std::clamp(v, lo, hi);
}

// "2,1" in Russian: two decimals at most, without trailing zeros.
QString mmText(double mm)
{
    QString text = textLocale().toString(mm, 'f', 2);
    const QChar point = textLocale().decimalPoint().front();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(1);
    return text;
}

// A piece of a line of text: letters, or a run of "_" drawn as a line to write on.
struct Piece {
    QString text;
    bool writeOn = false;
    double advance = 0; // per em
};

struct Line {
    std::vector<Piece> pieces;
    int letters = 0;
    int writeOnLetters = 0;
    double advance = 0; // per em

    // The width at an em of `em` with `spacing` after every letter but the last.
    double width(double em, double spacing) const
    {
        return letters == 0 ? 0.0 : advance * em + double(letters - 1) * spacing;
    }
};

Line splitLine(const QString &text, const MmFontMetrics &metrics)
{
    Line line;
    const QString run = drawnRun(text);
    qsizetype from = 0;
    while (from < run.size()) {
        const bool writeOn = run[from] == QLatin1Char('_');
        qsizetype to = from;
        while (to < run.size() && (run[to] == QLatin1Char('_')) == writeOn)
            ++to;
        Piece piece{run.mid(from, to - from), writeOn, 0};
        piece.advance = metrics.advance(piece.text);
        line.letters += int(piece.text.size());
        line.writeOnLetters += writeOn ? int(piece.text.size()) : 0;
        line.advance += piece.advance;
        line.pieces.push_back(std::move(piece));
        from = to;
    }
    return line;
}

// One stretch of a row that holds a line of text: the whole row, or one of its cells.
struct Span {
    double left = 0, right = 0;
    Line line;
    StampAlign align = StampAlign::Centre;
    int cell = -1;
    double width() const { return std::max(0.0, right - left); }
};

// The columns' edges over [left, right]: given widths as asked, the ones not given sharing the
// rest, every width scaled down alike when they ask for more than there is.
std::vector<double> cellEdges(const std::vector<StampCell> &cells, double left, double right)
{
    const double total = std::max(0.0, right - left);
    std::vector<double> widths;
    double given = 0;
    int shared = 0;
    for (const StampCell &cell : cells) {
        const double w = bounded(cell.widthMm, 0.0, kLongestSideMm);
        widths.push_back(w);
        given += w;
        shared += w <= 0 ? 1 : 0;
    }
    const double scale = given > total ? total / given : 1.0;
    const double rest = std::max(0.0, total - given * scale);
    for (double &w : widths)
        w = w <= 0 ? rest / shared : w * scale;
    if (shared == 0 && !widths.empty())
        widths.back() += rest;
    std::vector<double> edges{left};
    for (double w : widths)
        edges.push_back(edges.back() + w);
    edges.back() = std::max(left, right);
    return edges;
}

// The largest capital height at which the line fits its span, for capitals `perCap` wide per mm
// of height; none when it fits at any height.
std::optional<double> fittingCap(const Span &span, double perCap, double spacing)
{
    if (span.line.letters == 0 || perCap <= 0)
        return std::nullopt;
    return (span.width() - double(span.line.letters - 1) * spacing) / perCap;
}

struct Layout {
    const StampDesign &design;
    const PreflightLimits &limits;
    double mmPerUnit = 1;
    MmFonts fonts;
    Scene scene;

    QPointF units(double xMm, double yMm) const { return {xMm / mmPerUnit, yMm / mmPerUnit}; }

    void addLine(double x1, double y1, double x2, double y2, double penMm, ItemOrigin origin)
    {
        // Lines run left to right or top to bottom; one of no length draws nothing.
        if (penMm <= 0 || x2 < x1 || y2 < y1 || (x1 == x2 && y1 == y2))
            return;
        FigureItem line;
        line.shape = FigureItem::Shape::Line;
        line.box = QRectF(units(x1, y1), units(x2, y2));
        line.penWidth = penMm / mmPerUnit;
        line.color = design.color;
        line.origin = origin;
        scene.items.push_back(line);
    }

    void addRectangle(const QRectF &mm, double penMm, double radiusMm, ItemOrigin origin)
    {
        if (penMm <= 0 || mm.width() <= 0 || mm.height() <= 0)
            return;
        FigureItem frame;
        frame.shape = FigureItem::Shape::Rectangle;
        frame.box = QRectF(units(mm.left(), mm.top()), units(mm.right(), mm.bottom()));
        frame.penWidth = penMm / mmPerUnit;
        frame.cornerRadius = radiusMm / mmPerUnit;
        frame.color = design.color;
        frame.origin = origin;
        scene.items.push_back(frame);
    }

    // Lays the span's line on the baseline at capitals `cap` high.
    void placeLine(const Span &span, const StampRow &row, double cap, double baseline, double penMm,
                   ItemOrigin origin)
    {
        const Line &line = span.line;
        if (line.letters == 0 || cap <= 0)
            return;
        const MmFontMetrics &m = fonts.metrics(row.face, row.weight);
        const double em = cap / m.capHeight();
        double spacing = bounded(row.letterSpacingMm, -kLongestSideMm, kLongestSideMm);
        const double natural = line.width(em, spacing);
        double x = 0;
        // What justifying adds to each "_": a row with lines to write on fills its width by
        // lengthening them, its letters as they are.
        double perWriteOn = 0;
        StampAlign align = span.align;
        if (align == StampAlign::Justified &&
            ((line.letters < 2 && line.writeOnLetters == 0) || natural >= span.width()))
            align = StampAlign::Centre;
        switch (align) {
        case StampAlign::Left:
            x = span.left;
            break;
        case StampAlign::Right:
            x = span.right - natural;
            break;
        case StampAlign::Centre:
            x = (span.left + span.right - natural) / 2;
            break;
        case StampAlign::Justified:
            x = span.left;
            if (line.writeOnLetters > 0)
                perWriteOn = (span.width() - natural) / double(line.writeOnLetters);
            else
                spacing += (span.width() - natural) / double(line.letters - 1);
            break;
        }
        // A line to write on keeps clear of the letters standing on the baseline by the gap the
        // check asks for, within the row's descent.
        const double lineDrop = std::min(std::max(m.underlinePos() * em, penMm / 2 + limits.gapWarning),
                                         m.descent() * em + penMm / 2);
        const double cellMiddle = baseline + (m.descent() - m.ascent()) * em / 2;
        for (const Piece &piece : line.pieces) {
            const double letters = double(piece.text.size());
            const double advance =
                piece.advance * em + letters * spacing + (piece.writeOn ? letters * perWriteOn : 0);
            if (piece.writeOn) {
                addLine(x, baseline + lineDrop, x + advance - spacing, baseline + lineDrop, penMm, origin);
            } else if (showsInk(piece.text)) {
                PlacedTextItem text;
                text.centre = units(x + advance / 2, cellMiddle);
                text.text = piece.text;
                text.face = row.face;
                text.pixelSize = em / mmPerUnit;
                text.weight = row.weight;
                text.letterSpacing = spacing / mmPerUnit;
                text.color = design.color;
                text.origin = origin;
                scene.items.push_back(std::move(text));
            }
            x += advance;
        }
    }
};

struct PreparedRow {
    StampRow row; // with its values bounded
    std::vector<Span> spans;
    std::vector<double> edges; // the cells' edges, when it has cells
    double askedCap = 0;
    double cap = 0;
    bool shrunk = false;
    bool fits = true;
};

PreparedRow prepareRow(const StampRow &source, double left, double right, double padding,
                       const PreflightLimits &limits, MmFonts &fonts)
{
    PreparedRow p{source, {}, {}, 0, 0, false, true};
    StampRow &row = p.row;
    if (row.face.trimmed().isEmpty())
        row.face = QString::fromLatin1(kStampDefaultFace);
    row.weight = std::clamp(row.weight, 1, 1000);
    row.capHeightMm = bounded(row.capHeightMm, 0.0, kLongestSideMm);
    row.letterSpacingMm = bounded(row.letterSpacingMm, -kLongestSideMm, kLongestSideMm);
    row.linePenMm = bounded(row.linePenMm, 0.0, kThickestPenMm);
    const MmFontMetrics &m = fonts.metrics(row.face, row.weight);
    if (row.cells.empty()) {
        p.spans.push_back({left, right, splitLine(row.text, m), row.align, -1});
    } else {
        p.edges = cellEdges(row.cells, left, right);
        const int last = int(row.cells.size()) - 1;
        for (int k = 0; k <= last; ++k) {
            const StampCell &cell = row.cells[std::size_t(k)];
            Span span{p.edges[std::size_t(k)] + (k > 0 ? padding : 0),
                      p.edges[std::size_t(k) + 1] - (k < last ? padding : 0), splitLine(cell.text, m),
                      cell.align, k};
            span.right = std::max(span.left, span.right);
            p.spans.push_back(std::move(span));
        }
    }
    p.askedCap = row.capHeightMm;
    p.cap = p.askedCap;
    const double perCap = 1.0 / m.capHeight();
    std::optional<double> fit;
    for (const Span &span : p.spans) {
        const std::optional<double> f = fittingCap(span, span.line.advance * perCap, row.letterSpacingMm);
        if (f && (!fit || *f < *fit))
            fit = f;
    }
    if (fit && *fit < p.cap) {
        // Shrinking never goes under the warning limit, nor raises a row asked lower than it.
        const double least = std::max(limits.capWarning, kHeightStepMm);
        const double lowered = std::floor(*fit / kHeightStepMm + 1e-9) * kHeightStepMm;
        if (p.askedCap > least) {
            p.cap = std::max(lowered, least);
            p.shrunk = true;
        }
        p.fits = lowered >= p.cap;
    }
    return p;
}

// Where a horizontal line at `y` meets the rounded rectangle along whose middle it ends.
std::optional<std::pair<double, double>> acrossRounded(const QRectF &rect, double radius, double y)
{
    if (y < rect.top() || y > rect.bottom())
        return std::nullopt;
    const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2);
    double dx = 0;
    const double dy = std::max(rect.top() + r - y, y - (rect.bottom() - r));
    if (r > 0 && dy > 0)
        dx = r - std::sqrt(std::max(0.0, r * r - dy * dy));
    return std::make_pair(rect.left() + dx, rect.right() - dx);
}

QString shrinkNote(int row, const PreparedRow &p)
{
    if (p.shrunk && p.fits)
        return QCoreApplication::translate("StampComposition",
                                           "строка %1 уменьшена до %2 мм, чтобы уместиться")
            .arg(row + 1)
            .arg(mmText(p.cap));
    if (p.shrunk)
        return QCoreApplication::translate("StampComposition",
                                           "строка %1 уменьшена до %2 мм и всё равно не умещается")
            .arg(row + 1)
            .arg(mmText(p.cap));
    return QCoreApplication::translate("StampComposition", "строка %1 не умещается по ширине").arg(row + 1);
}

QString offNote(int first, int last)
{
    if (first == last)
        return QCoreApplication::translate("StampComposition", "строка %1 не умещается по высоте")
            .arg(first + 1);
    return QCoreApplication::translate("StampComposition", "строки %1–%2 не умещаются по высоте")
        .arg(first + 1)
        .arg(last + 1);
}

} // namespace

StampComposition composeStamp(const StampDesign &design, const PreflightLimits &limits)
{
    StampComposition result;
    Layout layout{design, limits, 1.0, {}, {}};

    const double width = bounded(design.widthMm, kLeastSideMm, kLongestSideMm);
    const double height = bounded(design.heightMm, kLeastSideMm, kLongestSideMm);
    const double shorter = std::min(width, height);

    StampFrame frame = design.frame;
    frame.penMm = bounded(frame.penMm, 0.0, std::min(kThickestPenMm, shorter / 2));
    frame.innerPenMm = bounded(frame.innerPenMm, 0.0, std::min(kThickestPenMm, shorter / 2));
    frame.gapMm = bounded(frame.gapMm, 0.0, shorter);
    frame.cornerRadiusMm = bounded(frame.cornerRadiusMm, 0.0, shorter / 2);
    if (frame.penMm <= 0)
        frame.kind = StampFrameKind::None;
    if (frame.kind == StampFrameKind::Double && frame.innerPenMm <= 0)
        frame.kind = StampFrameKind::Single;
    const double ink = frame.kind == StampFrameKind::None ? 0.0 : frame.penMm;

    // The longer side is 500 units; the shorter one is rounded up to whole units, the design
    // centred in it, so that no ink of the frame falls past the area.
    result.areaWidthMm = width + ink;
    result.areaHeightMm = height + ink;
    const double mmPerUnit = std::max(result.areaWidthMm, result.areaHeightMm) / kLongSideUnits;
    layout.mmPerUnit = mmPerUnit;
    const int unitsWide = std::max(1, int(std::ceil(result.areaWidthMm / mmPerUnit - 1e-9)));
    const int unitsHigh = std::max(1, int(std::ceil(result.areaHeightMm / mmPerUnit - 1e-9)));
    layout.scene.size = QSize(unitsWide, unitsHigh);
    layout.scene.mmPerUnit = mmPerUnit;
    const double areaW = unitsWide * mmPerUnit;
    const double areaH = unitsHigh * mmPerUnit;
    result.areaWidthMm = areaW;
    result.areaHeightMm = areaH;

    const QRectF outer((areaW - width) / 2, (areaH - height) / 2, width, height);
    result.outerRectMm = outer;
    // The middle of the innermost line, which rules run to, and the edge of its ink.
    QRectF innermost = outer;
    double innermostRadius = frame.cornerRadiusMm;
    double innermostPen = 0;
    if (frame.kind != StampFrameKind::None) {
        layout.addRectangle(outer, frame.penMm, frame.cornerRadiusMm, {ItemOrigin::Kind::StampFrame, -1, 0});
        innermostPen = frame.penMm;
        if (frame.kind == StampFrameKind::Double) {
            const double inset = frame.penMm / 2 + frame.gapMm + frame.innerPenMm / 2;
            const QRectF inner = outer.adjusted(inset, inset, -inset, -inset);
            if (inner.width() > 0 && inner.height() > 0) {
                const double radius = std::max(0.0, frame.cornerRadiusMm - inset);
                layout.addRectangle(inner, frame.innerPenMm, radius, {ItemOrigin::Kind::StampFrame, -1, 1});
                innermost = inner;
                innermostRadius = radius;
                innermostPen = frame.innerPenMm;
            }
        }
    }
    const double margin = bounded(design.marginMm, 0.0, kLongestSideMm);
    const double inset = innermostPen / 2 + margin;
    QRectF content = innermost.adjusted(inset, inset, -inset, -inset);
    if (content.width() < 0)
        content = QRectF(content.center().x(), content.top(), 0, content.height());
    if (content.height() < 0)
        content = QRectF(content.left(), content.center().y(), content.width(), 0);
    // The edges rules end at: the innermost line's middle, or the rows' own edges unframed.
    const QRectF ruleBounds = frame.kind == StampFrameKind::None ? content : innermost;
    const double ruleRadius = frame.kind == StampFrameKind::None ? 0.0 : innermostRadius;

    const double padding = bounded(design.cellPaddingMm, 0.0, kLongestSideMm);
    std::vector<PreparedRow> rows;
    rows.reserve(design.rows.size());
    for (const StampRow &row : design.rows)
        rows.push_back(prepareRow(row, content.left(), content.right(), padding, limits, layout.fonts));

    // The rows' baselines, capitals spread evenly over the height or at the spacing asked.
    const std::size_t n = rows.size();
    double capitals = 0;
    for (const PreparedRow &p : rows)
        capitals += p.cap;
    const bool even = design.spacing == StampRowSpacing::Even;
    const double spacing = even ? std::max(0.0, (content.height() - capitals) / double(n + 1))
                                : bounded(design.rowSpacingMm, 0.0, kLongestSideMm);
    const double block = capitals + spacing * double(n > 0 ? n - 1 : 0);
    // Centred: evenly spread rows leave their one gap above them, and rows taller than the
    // height run past both edges alike.
    double y = content.top() + (content.height() - block) / 2;
    std::vector<double> baselines;
    baselines.reserve(n);
    for (const PreparedRow &p : rows) {
        baselines.push_back(y + p.cap);
        y += p.cap + spacing;
    }
    // A rule below a row lies in the middle of the white under it.
    auto ruleY = [&](std::size_t i) {
        if (i + 1 < n)
            return (baselines[i] + baselines[i + 1] - rows[i + 1].cap) / 2;
        return even ? (baselines[i] + content.bottom()) / 2 : baselines[i] + spacing / 2;
    };

    int offFirst = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const PreparedRow &p = rows[i];
        const int index = int(i);
        StampRowPlace place{p.cap, baselines[i], p.shrunk, p.fits, false};
        const bool reaches = baselines[i] >= 0 && baselines[i] - p.cap <= areaH;
        if (!reaches && p.cap > 0) {
            if (offFirst < 0)
                offFirst = index;
            result.rows.push_back(place);
            continue;
        }
        if (offFirst >= 0) {
            result.notes.push_back({-1, offNote(offFirst, index - 1)});
            offFirst = -1;
        }
        place.drawn = reaches && p.cap > 0;
        result.rows.push_back(place);
        if (!p.fits || p.shrunk)
            result.notes.push_back({index, shrinkNote(index, p)});

        const double pen = p.row.linePenMm;
        for (const Span &span : p.spans) {
            const ItemOrigin origin = span.cell < 0
                                          ? ItemOrigin{ItemOrigin::Kind::StampRow, index, -1}
                                          : ItemOrigin{ItemOrigin::Kind::StampCell, index, span.cell};
            layout.placeLine(span, p.row, p.cap, baselines[i], pen, origin);
        }
        const bool ruled = p.row.ruleBelow && pen > 0;
        if (ruled) {
            const double at = ruleY(i);
            if (const auto across = acrossRounded(ruleBounds, ruleRadius, at))
                layout.addLine(across->first, at, across->second, at, pen,
                               {ItemOrigin::Kind::StampRule, index, -1});
        }
        if (p.row.cellRules && p.edges.size() > 2) {
            const double top = i > 0 ? ruleY(i - 1) : ruleBounds.top();
            const double bottom = i + 1 < n || ruled ? ruleY(i) : ruleBounds.bottom();
            for (std::size_t k = 1; k + 1 < p.edges.size(); ++k) {
                const double x = p.edges[k];
                if (bottom > top)
                    layout.addLine(x, top, x, bottom, pen, {ItemOrigin::Kind::StampRule, index, int(k)});
            }
        }
    }
    if (offFirst >= 0)
        result.notes.push_back({-1, offNote(offFirst, int(n) - 1)});

    result.scene = std::move(layout.scene);
    return result;
}

} // namespace velmora
