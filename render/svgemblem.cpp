// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/svgemblem.h"

#include "render/emblem.h"
#include "render/inkstack.h"
#include "render/svgdocumentscan.h"

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

constexpr qint64 kMostImageRects = 100000;
constexpr qint64 kMostDashes = 10000;
// Pixels of the witness the ink may miss away from any edge before the ink is worked out again.
constexpr qint64 kMostMisplacedPixels = 4;
// The longer side of the picture while its ink is worked out. Qt's path clipper flattens a curve
// into more segments the larger it is (up to 64 for a curve of 60 units), so a picture drawn in
// small units is enlarged first, or its circles would come back as octagons.
constexpr double kWorkSide = 1024;

// ---- Qt's warnings while it loads --------------------------------------------------------------

// The reasons are already in our warnings; Qt's own lines on stderr would only repeat them. The
// filter is global to the process, so it is installed by the first reader in and taken away by
// the last one out.
std::mutex g_quietMutex;
int g_quietUsers = 0;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void quietSvgFilter(QLoggingCategory *category)
{
    if (qstrncmp(category->categoryName(), "qt.svg", 6) == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtWarningMsg, false);
    } else if (g_previousFilter) {
        g_previousFilter(category);
    }
}

class QuietSvgLog
{
public:
    QuietSvgLog()
    {
        const std::lock_guard lock(g_quietMutex);
        if (g_quietUsers++ == 0) {
            // Installing the default filter hands back the one in place, which quietSvgFilter
            // passes every other category to.
            g_previousFilter = QLoggingCategory::installFilter(nullptr);
            QLoggingCategory::installFilter(quietSvgFilter);
        }
    }
    ~QuietSvgLog()
    {
        const std::lock_guard lock(g_quietMutex);
        if (--g_quietUsers == 0)
            QLoggingCategory::installFilter(g_previousFilter);
    }
    QuietSvgLog(const QuietSvgLog &) = delete;
    QuietSvgLog &operator=(const QuietSvgLog &) = delete;
};

// ---- Ink or paper ------------------------------------------------------------------------------

// A colour as the ink rule of pictures weighs it: luminance as 299 R + 587 G + 114 B of 0..255
// channels, and alpha in 0..1.
struct Tone {
    double luminance = 0;
    double alpha = 1;
};

Tone colourTone(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return {299.0 * c.red() + 587.0 * c.green() + 114.0 * c.blue(), c.alphaF()};
}

// The mean of a gradient over its 0..1 range, the colour running straight from stop to stop and
// holding the end stops' colours beyond them.
Tone gradientTone(QGradientStops stops)
{
    if (stops.isEmpty())
        return {};
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QGradientStop &a, const QGradientStop &b) { return a.first < b.first; });
    Tone mean{0, 0};
    const auto add = [&](const QColor &c, double weight) {
        const Tone t = colourTone(c);
        mean.luminance += t.luminance * weight;
        mean.alpha += t.alpha * weight;
    };
    const auto at = [&](qsizetype i) { return std::clamp(double(stops[i].first), 0.0, 1.0); };
    add(stops.front().second, at(0));
    for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
        const double span = at(i + 1) - at(i);
        add(stops[i].second, span / 2);
        add(stops[i + 1].second, span / 2);
    }
    add(stops.back().second, 1 - at(stops.size() - 1));
    return mean;
}

Tone imageTone(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    double luminance = 0;
    double alpha = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            luminance += 299.0 * qRed(row[x]) + 587.0 * qGreen(row[x]) + 114.0 * qBlue(row[x]);
            alpha += qAlpha(row[x]) / 255.0;
        }
    }
    const double pixels = double(argb.width()) * argb.height();
    return {luminance / pixels, alpha / pixels};
}

Tone brushTone(const QBrush &brush)
{
    switch (brush.style()) {
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        return brush.gradient() ? gradientTone(brush.gradient()->stops()) : Tone{};
    case Qt::TexturePattern:
        return imageTone(brush.textureImage());
    default:
        return colourTone(brush.color());
    }
}

enum class Trace { None, Ink, Paper };

// Below half opacity a shape is paper; one that cannot be seen at all leaves no trace, so that an
// invisible shape laid over a picture does not wipe it out.
Trace traceOf(const Tone &tone, double opacity, int thresholdPercent)
{
    const double alpha = tone.alpha * opacity;
    if (!(alpha > 0))
        return Trace::None;
    if (alpha < 0.5)
        return Trace::Paper;
    return tone.luminance < thresholdPercent * 2550.0 ? Trace::Ink : Trace::Paper;
}

// ---- Geometry ----------------------------------------------------------------------------------

bool finiteTransform(const QTransform &t)
{
    for (const double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Coordinates QPainterPath itself would accept.
bool finitePath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || std::abs(e.x) > 1e100 || std::abs(e.y) > 1e100)
            return false;
    }
    return true;
}

// The most the transform stretches any length.
double largestStretch(const QTransform &t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double sum = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
}

// The ink pixels of a thresholded picture as rectangles within `source` (in its pixels), each run
// of a row continuing the one above it where both span the same columns. Adds to *count the
// rectangles made, and stops once it passes `most`.
QPainterPath inkRectangles(const QImage &inked, const QRectF &source, qint64 most, qint64 *count)
{
    struct Run {
        int left;
        int right;
        int top;
    };
    QPainterPath rects;
    rects.setFillRule(Qt::WindingFill);
    std::vector<Run> open;
    std::vector<Run> next;
    std::vector<Run> row;
    const auto close = [&](const Run &r, int bottom) {
        rects.addRect(QRectF(r.left, r.top, r.right - r.left, bottom - r.top) & source);
        ++*count;
    };
    const QRect pixels = source.toAlignedRect() & QRect(0, 0, inked.width(), inked.height());
    for (int y = pixels.top(); y <= pixels.bottom() + 1 && *count <= most; ++y) {
        row.clear();
        if (y <= pixels.bottom()) {
            const auto *line = reinterpret_cast<const QRgb *>(inked.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right();) {
                if ((line[x] & 0xFFFFFF) != 0) {
                    ++x;
                    continue;
                }
                const int left = x;
                while (x <= pixels.right() && (line[x] & 0xFFFFFF) == 0)
                    ++x;
                row.push_back({left, x, y});
            }
        }
        next.clear();
        std::size_t i = 0;
        for (const Run &r : row) {
            while (i < open.size() && open[i].left < r.left)
                close(open[i++], y);
            if (i < open.size() && open[i].left == r.left && open[i].right == r.right)
                next.push_back(open[i++]);
            else
                next.push_back(r);
        }
        while (i < open.size())
            close(open[i++], y);
        std::swap(open, next);
    }
    return rects;
}

// ---- Recording what the renderer draws ---------------------------------------------------------

struct Piece {
    QPainterPath path; // in work units
    bool ink;
};

// A paint engine that keeps every shape it is asked to draw as an outline, in order, judged ink
// or paper. Text needs nothing of its own: Qt's SVG text comes as glyph outlines to drawPath, and
// what reaches drawTextItem QPaintEngine's own turns into outlines filled through the painter,
// which bring it to drawPath as well.
class InkRecorder : public QPaintEngine
{
public:
    InkRecorder(double workScale, int thresholdPercent)
        : QPaintEngine(QPaintEngine::AllFeatures), m_toWork(QTransform::fromScale(workScale, workScale)),
          m_workScale(workScale), m_threshold(thresholdPercent)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyOpacity)
            m_opacity = state.opacity();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
    }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawPath(const QPainterPath &path) override { record(path, true); }

    void drawRects(const QRectF *rects, int count) override
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (int i = 0; i < count; ++i)
            path.addRect(rects[i]);
        record(path, true);
    }

    void drawEllipse(const QRectF &r) override
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(r);
        record(path, true);
    }

    void drawLines(const QLineF *lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        record(path, false);
    }

    void drawPoints(const QPointF *points, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(points[i]);
            path.lineTo(points[i]);
        }
        record(path, false);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        record(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr) override
    {
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }

    // A picture's ink pixels join the ink; its paper pixels knock out nothing.
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        if (!countShape() || image.isNull() || !(m_opacity > 0) || !(sr.width() > 0) || !(sr.height() > 0) ||
            !(r.width() > 0) || !(r.height() > 0))
            return;
        const QTransform toWork = m_transform * m_toWork;
        if (!finiteTransform(toWork)) {
            m_notNumbers = true;
            return;
        }
        QImage picture = image.convertToFormat(QImage::Format_ARGB32);
        if (m_opacity < 1) {
            for (int y = 0; y < picture.height(); ++y) {
                auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]),
                                   int(std::lround(qAlpha(row[x]) * m_opacity)));
            }
        }
        // Its own rows only: the threshold may add a row of paper below.
        const QImage inked = thresholdEmblem(picture, EmblemInkRule{m_threshold, 0});
        const QRectF source = sr & QRectF(image.rect());
        if (source.isEmpty())
            return;
        const QPainterPath rects = inkRectangles(inked, source, kMostImageRects, &m_imageRects);
        if (m_imageRects > kMostImageRects) {
            m_tooDetailed = true;
            return;
        }
        const double sx = r.width() / sr.width();
        const double sy = r.height() / sr.height();
        const QTransform place(sx, 0, 0, sy, r.x() - sr.x() * sx, r.y() - sr.y() * sy);
        keep((place * toWork).map(rects), Trace::Ink);
    }

    std::vector<Piece> takePieces() { return std::move(m_pieces); }
    bool tooManyShapes() const { return m_shapes > kMostSvgShapes; }
    bool tooDetailed() const { return m_tooDetailed; }
    bool notNumbers() const { return m_notNumbers; }
    bool tooManyDashes() const { return m_tooManyDashes; }

private:
    bool countShape() { return ++m_shapes <= kMostSvgShapes; }

    // A shape's fill and then its stroke, each judged by its own colour.
    void record(const QPainterPath &path, bool fillable)
    {
        if (!countShape())
            return;
        const QTransform toWork = m_transform * m_toWork;
        if (!finiteTransform(toWork)) {
            m_notNumbers = true;
            return;
        }
        if (fillable && m_brush.style() != Qt::NoBrush) {
            const Trace trace = traceOf(brushTone(m_brush), m_opacity, m_threshold);
            if (trace != Trace::None)
                keep(toWork.map(path), trace);
        }
        // Text comes as glyph outlines filled under a pen of no brush, which draws nothing.
        if (m_pen.style() != Qt::NoPen && m_pen.brush().style() != Qt::NoBrush) {
            const Trace trace = traceOf(brushTone(m_pen.brush()), m_opacity, m_threshold);
            if (trace != Trace::None)
                keep(strokeOutline(path, toWork), trace);
        }
    }

    void keep(QPainterPath path, Trace trace)
    {
        if (path.isEmpty())
            return;
        if (!finitePath(path)) {
            m_notNumbers = true;
            return;
        }
        m_pieces.push_back({std::move(path), trace == Trace::Ink});
    }

    // The pen's outline in work units. A cosmetic pen, or one of no width, is as wide in device
    // units (the picture's) whatever the transform; any other is stroked before it is transformed,
    // so that a squashed group squashes its lines too.
    QPainterPath strokeOutline(const QPainterPath &path, const QTransform &toWork)
    {
        const bool cosmetic = m_pen.isCosmetic() || !(m_pen.widthF() > 0);
        const QPainterPath source = cosmetic ? toWork.map(path) : path;
        const double stretch = cosmetic ? 1.0 : largestStretch(toWork);
        if (!(stretch > 0) || !std::isfinite(stretch))
            return {};
        double width = cosmetic ? (m_pen.widthF() > 0 ? m_pen.widthF() : 1.0) * m_workScale : m_pen.widthF();
        // Wider than this covers all of the picture anyway.
        width = std::min(width, 4 * kWorkSide / stretch);
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(m_pen.capStyle());
        stroker.setJoinStyle(m_pen.joinStyle());
        stroker.setMiterLimit(m_pen.miterLimit());
        stroker.setCurveThreshold(0.25 / stretch);
        if (m_pen.style() != Qt::SolidLine) {
            const QList<qreal> dashes = m_pen.dashPattern();
            double period = 0;
            for (const qreal d : dashes)
                period += d >= 0 ? d : qQNaN();
            period *= width;
            if (period > 0 && source.length() / period <= kMostDashes) {
                stroker.setDashPattern(dashes);
                stroker.setDashOffset(m_pen.dashOffset());
            } else {
                m_tooManyDashes = true;
            }
        }
        const QPainterPath outline = stroker.createStroke(source);
        return cosmetic ? outline : toWork.map(outline);
    }

    QPen m_pen;
    QBrush m_brush;
    double m_opacity = 1;
    QTransform m_transform;
    QTransform m_toWork;
    double m_workScale;
    int m_threshold;
    std::vector<Piece> m_pieces;
    qint64 m_shapes = 0;
    qint64 m_imageRects = 0;
    bool m_tooDetailed = false;
    bool m_notNumbers = false;
    bool m_tooManyDashes = false;
};

// A device of the picture's size whose unit is the picture's unit.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(const QSizeF &size, InkRecorder *engine)
        : m_width(int(std::clamp(std::ceil(size.width()), 1.0, double(INT_MAX / 4)))),
          m_height(int(std::clamp(std::ceil(size.height()), 1.0, double(INT_MAX / 4)))), m_engine(engine)
    {
    }
    QPaintEngine *paintEngine() const override { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return int(m_width * 25.4 / 72);
        case PdmHeightMM:
            return int(m_height * 25.4 / 72);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        // A point of a font is one unit, as a pixel of SVG is.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_width;
    int m_height;
    InkRecorder *m_engine;
};

// The viewBox's size, else the one Qt gives from width and height. The scan has refused most
// bad sizes already, with the value at fault; this holds against what it could not read.
Status pictureSize(const QSvgRenderer &renderer, QSizeF *size)
{
    const QRectF viewBox = renderer.viewBoxF();
    *size = viewBox.size();
    if (size->isEmpty())
        *size = renderer.defaultSize();
    const double values[] = {viewBox.x(), viewBox.y(), size->width(), size->height()};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }) ||
        !(size->width() > 0) || !(size->height() > 0))
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture has no size: its "
                                                         "viewBox, width and height give none."));
    if (std::max(size->width(), size->height()) > kMostSvgSide ||
        std::min(size->width(), size->height()) < kLeastSvgSide)
        return svgSizeOutside(QStringLiteral("size of %1 x %2").arg(size->width()).arg(size->height()));
    return Status::ok();
}

// Where the tiles of the ink stack meet, for each try in turn: should Qt's path clipper go wrong
// on one tiling, the next works the same shapes out by other operations.
const QList<double> kTilings[] = {{0.2371, 0.4829, 0.7417}, {0.3119, 0.6547}, {}};

// Pixels of a witness of about 512 on its longer side.
QImage witnessImage(const QRectF &work)
{
    const double scale = 512 / std::max(work.width(), work.height());
    QImage image(std::max(1, int(std::ceil(work.width() * scale))),
                 std::max(1, int(std::ceil(work.height() * scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage paintedInk(const QPainterPath &ink, const QRectF &work)
{
    QImage image = witnessImage(work);
    QPainter painter(&image);
    painter.scale(image.width() / work.width(), image.height() / work.height());
    painter.fillPath(ink, Qt::black);
    return image;
}

// The shapes painted in their order by Qt's raster painter, ink black and paper white: what the
// boolean operations ought to have given.
QImage paintedPieces(const std::vector<Piece> &pieces, const QRectF &work)
{
    QImage image = witnessImage(work);
    QPainter painter(&image);
    painter.scale(image.width() / work.width(), image.height() / work.height());
    for (const Piece &piece : pieces)
        painter.fillPath(piece.path, piece.ink ? Qt::black : Qt::white);
    return image;
}

// Pixels where the ink differs from the witness away from every edge of it: a slip of the
// boolean operations, not the rounding of an outline.
qint64 misplacedPixels(const QImage &ink, const QImage &witness)
{
    qint64 misplaced = 0;
    for (int y = 1; y + 1 < witness.height(); ++y) {
        for (int x = 1; x + 1 < witness.width(); ++x) {
            const QRgb w = witness.pixel(x, y);
            if (ink.pixel(x, y) == w)
                continue;
            bool uniform = true;
            for (int dy = -1; dy <= 1 && uniform; ++dy)
                for (int dx = -1; dx <= 1 && uniform; ++dx)
                    uniform = witness.pixel(x + dx, y + dy) == w;
            misplaced += uniform;
        }
    }
    return misplaced;
}

struct InkResult {
    QPainterPath ink;
    bool leftOut = false; // shapes reaching too far past the picture
    bool inexact = false; // no tiling gave the witness's ink
};

// The pieces laid on an ink stack, checked against their raster witness and laid again on
// another tiling when they disagree.
Status combine(std::vector<Piece> pieces, const QRectF &work, InkResult *result)
{
    std::vector<Piece> taken;
    {
        InkStack stack(work, kTilings[0]);
        for (Piece &piece : pieces) {
            if (stack.add(piece.path, piece.ink))
                taken.push_back(std::move(piece));
            else
                result->leftOut = true;
        }
        result->ink = stack.ink();
        if (stack.tooComplex())
            return Status::error(
                QCoreApplication::translate("SvgEmblem", "The SVG picture is too complex to turn into ink."));
    }
    const QImage witness = paintedPieces(taken, work);
    qint64 fewest = misplacedPixels(paintedInk(result->ink, work), witness);
    for (std::size_t t = 1; t < std::size(kTilings) && fewest > kMostMisplacedPixels; ++t) {
        InkStack stack(work, kTilings[t]);
        for (const Piece &piece : taken)
            stack.add(piece.path, piece.ink);
        const QPainterPath ink = stack.ink();
        if (stack.tooComplex())
            break;
        const qint64 misplaced = misplacedPixels(paintedInk(ink, work), witness);
        if (misplaced < fewest) {
            fewest = misplaced;
            result->ink = ink;
        }
    }
    result->inexact = fewest > kMostMisplacedPixels;
    if (result->ink.isEmpty())
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture leaves no ink: nothing in "
                                                         "it is dark enough to print."));
    return Status::ok();
}

} // namespace

Status readSvgEmblem(const QByteArray &bytes, int thresholdPercent, SvgEmblem *out)
{
    if (bytes.startsWith("\x1f\x8b"))
        return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture is compressed (SVGZ): "
                                                                      "save it as a plain SVG file."));
    SvgDocumentScan scan;
    if (Status s = scanSvgDocument(bytes, &scan); !s)
        return s;

    const QuietSvgLog quiet;
    QSvgRenderer renderer;
    if (!renderer.load(scan.rewritten.isEmpty() ? bytes : scan.rewritten) || !renderer.isValid())
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture cannot be read: Qt's SVG "
                                                         "renderer does not accept it."));
    QSizeF size;
    if (Status s = pictureSize(renderer, &size); !s)
        return s;

    const double workScale = kWorkSide / std::max(size.width(), size.height());
    InkRecorder engine(workScale, std::clamp(thresholdPercent, 0, 100));
    {
        RecordingDevice device(size, &engine);
        QPainter painter;
        if (!painter.begin(&device))
            return Status::error(
                QCoreApplication::translate("SvgEmblem", "The SVG picture cannot be drawn."));
        renderer.setCurrentFrame(0);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
    }
    if (engine.tooManyShapes())
        return tooManySvgShapes();
    if (engine.tooDetailed())
        return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture holds an image too "
                                                                      "detailed to turn into ink."));

    const QRectF work(0, 0, size.width() * workScale, size.height() * workScale);
    InkResult result;
    if (Status s = combine(engine.takePieces(), work, &result); !s)
        return s;

    SvgEmblem read;
    read.ink = QTransform::fromScale(1 / workScale, 1 / workScale).map(result.ink);
    read.ink.setFillRule(Qt::WindingFill);
    read.size = size;
    read.warnings = scan.warnings;
    if (engine.notNumbers())
        read.warnings << QCoreApplication::translate("SvgEmblem",
                                                     "Some shapes of the SVG picture are placed by "
                                                     "values that are not numbers: they are not drawn.");
    if (result.leftOut)
        read.warnings << QCoreApplication::translate(
            "SvgEmblem", "Some shapes of the SVG picture reach too far beyond it to "
                         "be cut to it: they are not drawn.");
    if (result.inexact)
        read.warnings << QCoreApplication::translate(
            "SvgEmblem", "Parts of the SVG picture's ink may not match its drawing: "
                         "its shapes could not be combined exactly.");
    if (engine.tooManyDashes())
        read.warnings << QCoreApplication::translate("SvgEmblem",
                                                     "A dashed line of the SVG picture has too many "
                                                     "dashes to draw: it is drawn solid.");
    *out = std::move(read);
    return Status::ok();
}

} // namespace velmora
