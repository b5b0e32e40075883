// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/scenegeometry.h"

#include "render/canvas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

namespace velmora {

namespace {

// Every 96-dpi image measures alike; this one only lends its resolution.
const QPaintDevice *designDevice()
{
    // Built once on first use and kept to the end of the program, so the pointer stays good for
    // every DesignFonts that stores it.
    static const QImage device(1, 1, QImage::Format_RGB32);
    return &device;
}

// The faces of placed runs on this thread, with the outlines of the runs drawn in them, kept
// from one painting to the next and dropped whole when they would hold too many.
class PlacedFaces
{
public:
    // perEm is already divided by kPlacedEm, while the font and both hashes work at the full
    // kPlacedEm; callers scale what they take from the hashes themselves.
    struct Face {
        QFont font;
        PlacedFaceMetrics perEm;
        QHash<QString, QPainterPath> outlines; // by run and spacing, at kPlacedEm
        QHash<QString, double> advances;       // by run, at kPlacedEm
    };

    // Each thread has its own instance, so the caches need no lock. The clean-up is registered
    // once for the whole process; when it runs it comes back through this function, finds the flag
    // already set and simply gets the instance to empty.
    static PlacedFaces &ofThisThread()
    {
        thread_local PlacedFaces faces;
        // Fonts must not outlive the application object (as DesignFonts::ofThisThread).
        static std::once_flag dropAtTheEnd;
        std::call_once(dropAtTheEnd,
                       [] { qAddPostRoutine([] { PlacedFaces::ofThisThread().m_faces.clear(); }); });
        return faces;
    }

    // The reference stays good until a later call asks for a face not yet kept while kMaxFaces are
    // held, for that call empties the whole map.
    Face &face(const QString &name, int weight)
    {
        auto key = std::make_pair(name, weight);
        auto it = m_faces.find(key);
        if (it != m_faces.end())
            return it->second;
        // Tested only after the lookup has failed, so asking for a kept face never drops the
        // others; with 16 held, the seventeenth empties the map and starts it again.
        if (m_faces.size() >= kMaxFaces)
            m_faces.clear();
        const QFont font = placedFont(name, weight);
        const QFontMetricsF metrics(font);
        PlacedFaceMetrics perEm;
        perEm.capHeight = metrics.capHeight() / kPlacedEm;
        // Written as a negation so that a NaN takes the fallback too.
        if (!(perEm.capHeight > 0.05))
            perEm.capHeight = 0.7;
        perEm.ascent = metrics.ascent() / kPlacedEm;
        perEm.descent = metrics.descent() / kPlacedEm;
        perEm.underlinePos = metrics.underlinePos() / kPlacedEm;
        perEm.lineWidth = metrics.lineWidth() / kPlacedEm;
        return m_faces.emplace(std::move(key), Face{font, perEm, {}, {}}).first->second;
    }

    // The result is in pixels at kPlacedEm and without letter spacing, which is why the run alone
    // is the key; placedRunCell adds the spacing afterwards.
    double advance(Face &f, const QString &run)
    {
        auto found = f.advances.constFind(run);
        if (found != f.advances.constEnd())
            return *found;
        if (f.advances.size() >= kMaxRuns)
            f.advances.clear();
        const double advance = QFontMetricsF(f.font).horizontalAdvance(run);
        f.advances.insert(run, advance);
        return advance;
    }

    // The run's outlines at kPlacedEm with `spacing` such pixels after each letter, the left end
    // of the baseline at (0, 0).
    QPainterPath outline(Face &f, const QString &run, double spacing)
    {
        // The zero character keeps run and spacing apart: without it "A1" spaced by 2 and "A"
        // spaced by 12 would share the key "A12". Seventeen digits tell any two different doubles
        // apart.
        const QString key = run + QChar(0) + QString::number(spacing, 'g', 17);
        auto found = f.outlines.constFind(key);
        if (found != f.outlines.constEnd())
            return *found;
        if (f.outlines.size() >= kMaxRuns)
            f.outlines.clear();
        // The spacing is set on a copy, since the kept font must stay unspaced for advance() and
        // for other spacings.
        QFont font = f.font;
        if (spacing != 0.0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        QPainterPath path;
        path.addText(0, 0, font, run);
        f.outlines.insert(key, path);
        return path;
    }

private:
    static constexpr std::size_t kMaxFaces = 16;
    // Applies to each face's outlines and to its advances separately.
    static constexpr qsizetype kMaxRuns = 4096;
    // Map nodes do not move when others are added, so a Face reference survives insertions and
    // ends only with a clear.
    std::map<std::pair<QString, int>, Face> m_faces;
};

// A size the font system and the painters can take: an em above nothing and below any design.
bool drawableEm(double em)
{
    // A zero em would also make placedRunInk divide the letter spacing by a scale of zero.
    return std::isfinite(em) && em > 0 && em < 1e7;
}

} // namespace

QString drawnRun(const QString &text)
{
    // The breaks are removed, not replaced by blanks: "A", CR, LF, "B" becomes "AB", and they
    // count neither in the advance nor in the letter spacing.
    QString run = text;
    run.remove(QLatin1Char('\r'));
    run.remove(QLatin1Char('\n'));
    return run;
}

QStringList lettersOf(const QString &text)
{
    QStringList letters;
    letters.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // becomes a letter of its own. "A" followed by one surrogate pair has size 3 and gives two
        // letters.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        letters.append(text.mid(i, length));
        i += length;
    }
    return letters;
}

bool showsInk(const QString &text)
{
    // An empty text gives false. Surrogates are not spaces, so a character outside the Basic
    // Multilingual Plane counts as ink.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

QTransform letterCellTransform(int x, int y, double degrees)
{
    QTransform cell = QTransform::fromTranslate(x, y);
    // Qt turns clockwise on an image whose y grows downward, hence the minus. The rotation is
    // applied to points before the translation, which makes the cell's corner the pivot.
    if (degrees != 0.0)
        cell.rotate(-degrees);
    return cell;
}

bool runMayTouch(const QFontMetrics &metrics, qsizetype length, int x, int y, QSize area)
{
    // Worked in 64 bits so that long runs and far-off positions cannot overflow. Three letters
    // with a widest glyph of 20 and a height of 16 reach 3 * 20 + 2 * 16 + 2 = 94, so a cell at x
    // = -95 is ruled out and one at -94 is not.
    const std::int64_t reach = std::int64_t(length) * std::max(metrics.maxWidth(), metrics.height()) +
                               2 * std::int64_t(metrics.height()) + 2;
    return !(std::int64_t(x) + reach < 0 || std::int64_t(x) - reach >= area.width() ||
             std::int64_t(y) + reach < 0 || std::int64_t(y) - reach >= area.height());
}

// An instance made this way is unbounded: it never drops a font, so its references last as long as
// it does. The device is not owned and must outlive the instance.
DesignFonts::DesignFonts(const QPaintDevice *device) : m_device(device ? device : designDevice()) {}

DesignFonts::DesignFonts(Bounded) : m_device(designDevice()), m_bounded(true) {}

DesignFonts::Entry &DesignFonts::entry(const QString &face, int points, int weight)
{
    // Letters of one ring ask for the same font in succession; this answers them without building
    // a key or searching the map. The numbers are compared before the string, as they are cheaper.
    if (m_last && m_lastPoints == points && m_lastWeight == weight && m_lastFace == face)
        return *m_last;
    auto key = std::make_tuple(face, points, weight);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // Emptying has to come before the new entry goes in, or the entry about to be returned
        // would be lost with the rest.
        if (m_bounded && m_entries.size() >= kMaxFonts)
            clear();
        QFont font = makeFont(face, points, weight);
        QFontMetrics metrics(font, m_device);
        it = m_entries.emplace(std::move(key), Entry{std::move(font), std::move(metrics), {}, {}}).first;
    }
    // The address holds while other fonts are added, because map nodes stay put; only clear() ends
    // it, and clear() resets this pointer.
    m_last = &it->second;
    m_lastFace = face;
    m_lastPoints = points;
    m_lastWeight = weight;
    return *m_last;
}

QPainterPath DesignFonts::outline(const QString &face, int points, int weight, const QString &run)
{
    Entry &e = entry(face, points, weight);
    auto found = e.outlines.constFind(run);
    if (found != e.outlines.constEnd())
        return *found;
    // Only this entry's outlines may be emptied here, never the map of fonts, so e stays valid.
    makeRoom(e.outlines);
    QPainterPath path;
    // Putting the baseline at the ascent places the cell's top-left corner at (0, 0), the corner
    // that letterCellTransform moves and turns about.
    path.addText(0, e.metrics.ascent(), e.font, run);
    e.outlines.insert(run, path);
    return path;
}

QSizeF DesignFonts::cellSize(const TextItem &item)
{
    const QFontMetrics &m = metrics(item);
    return QSizeF(m.horizontalAdvance(drawnRun(item.text)), m.height());
}

int DesignFonts::letterAdvance(const FontSpec &font, const QString &letter)
{
    Entry &e = entry(font.face, font.pointSize, font.weight);
    auto found = e.advances.constFind(letter);
    if (found != e.advances.constEnd())
        return *found;
    makeRoom(e.advances);
    // Whole pixels, since QFontMetrics rounds; layoutRingAlongCircle sums these when it shares out
    // the gaps.
    const int advance = e.metrics.horizontalAdvance(letter);
    e.advances.insert(letter, advance);
    return advance;
}

void DesignFonts::clear()
{
    m_entries.clear();
    // Must go together with the entries, or the shortcut in entry() would hand out a destroyed
    // one.
    m_last = nullptr;
    m_lastFace.clear();
}

DesignFonts &DesignFonts::ofThisThread()
{
    thread_local DesignFonts fonts(Bounded{});
    // Thread-local objects of the main thread go after the application object, so the fonts
    // of that thread go with it; every other thread ends while it is there.
    static std::once_flag dropAtTheEnd;
    std::call_once(dropAtTheEnd, [] { qAddPostRoutine([] { DesignFonts::ofThisThread().clear(); }); });
    return fonts;
}

QTransform mirrorFlip(const MirrorItem &mirror, QSizeF area)
{
    // A left-to-right mirror maps x to width - x, so in an area 500 wide 120 goes to 380 and back
    // again; the other kind does the same to y with the height.
    return mirror.leftToRight ? QTransform(-1, 0, 0, 1, area.width(), 0)
                              : QTransform(1, 0, 0, -1, 0, area.height());
}

std::vector<FlippedItem> itemsWithFlips(const Scene &scene, QSizeF area)
{
    // The result points at the scene's own items, so it may be used only while the scene stands
    // unchanged.
    std::vector<FlippedItem> items;
    scene.forEachItem([&items](const SceneItem &item) { items.push_back({&item, {}}); });
    QTransform flips;
    // Walked from the last item to the first, so that flips holds just the mirrors painted later.
    // For circle, mirror, text, the text and the mirror get no flip and the circle gets the
    // mirror's.
    for (std::size_t i = items.size(); i-- > 0;) {
        items[i].flips = flips;
        if (const auto *mirror = std::get_if<MirrorItem>(items[i].item))
            flips *= mirrorFlip(*mirror, area);
    }
    return items;
}

QTransform sceneFlips(const Scene &scene, QSizeF area)
{
    QTransform flips;
    scene.forEachItem([&](const SceneItem &item) {
        if (const auto *mirror = std::get_if<MirrorItem>(&item))
            flips *= mirrorFlip(*mirror, area);
    });
    return flips;
}

std::optional<InkRing> inkRing(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int penWidth)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // Tested before the half axes are worked out, as an empty side would give -0.5.
    if (x1 == x2 || y1 == y2)
        return std::nullopt;
    InkRing r;
    r.centre = QPointF((double(x1) + double(x2)) / 2.0, (double(y1) + double(y2)) / 2.0);
    // One pixel less than the box, so that a pen of 1 fills it exactly: from 10 to 110 the half
    // axis is 49.5, the outer edge lies 50 from the centre at 60, and the ink runs from 10 to 110.
    r.rx = (double(x2) - double(x1) - 1.0) / 2.0;
    r.ry = (double(y2) - double(y1) - 1.0) / 2.0;
    r.width = std::max(penWidth, 1);
    return r;
}

void addEllipseCurves(QPainterPath &path, QPointF centre, double rx, double ry)
{
    constexpr int kCurves = 16;
    constexpr double kStep = 2 * std::numbers::pi / kCurves;
    // The handle length for an arc of 22.5 degrees on the unit circle, about 0.131. Points are
    // worked out on that circle and stretched by rx and ry in at(), so one value serves every
    // ellipse.
    const double k = 4.0 / 3.0 * std::tan(kStep / 4);
    const auto at = [&](double x, double y) { return QPointF(centre.x() + rx * x, centre.y() + ry * y); };
    path.moveTo(at(1, 0));
    for (int i = 0; i < kCurves; ++i) {
        const double t0 = i * kStep, t1 = t0 + kStep;
        const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
        path.cubicTo(at(c0 - k * s0, s0 + k * c0), at(c1 + k * s1, s1 - k * c1), at(c1, s1));
    }
    path.closeSubpath();
}

QPainterPath figureInk(const FigureItem &figure)
{
    const QRectF box = figure.box;
    const double pen = figure.penWidth;
    QPainterPath ink;
    // The pen's test is negated so that NaN fails it as well; an infinite value anywhere would
    // spoil the path's coordinates.
    if (!(pen > 0) || !std::isfinite(pen) || !std::isfinite(box.x()) || !std::isfinite(box.y()) ||
        !std::isfinite(box.width()) || !std::isfinite(box.height()) || !std::isfinite(figure.cornerRadius))
        return ink;
    const double half = pen / 2;
    switch (figure.shape) {
    case FigureItem::Shape::Ellipse: {
        const QRectF b = box.normalized();
        const double a = b.width() / 2, c = b.height() / 2;
        // Both ellipses run the same way round, so odd-even filling is what leaves the inner one a
        // hole.
        ink.setFillRule(Qt::OddEvenFill);
        addEllipseCurves(ink, b.center(), a + half, c + half);
        // When the pen reaches the middle there is no hole: a half axis of 3 with a pen of 8
        // leaves -1, and the outer ellipse stays filled.
        if (a - half > 0 && c - half > 0)
            addEllipseCurves(ink, b.center(), a - half, c - half);
        break;
    }
    case FigureItem::Shape::Rectangle: {
        const QRectF b = box.normalized();
        // A radius beyond half the shorter side would make neighbouring corners overlap.
        const double r = std::clamp(figure.cornerRadius, 0.0, std::min(b.width(), b.height()) / 2);
        ink.setFillRule(Qt::OddEvenFill);
        const double outer = r > 0 ? r + half : 0.0;
        ink.addRoundedRect(b.adjusted(-half, -half, half, half), outer, outer);
        const QRectF inner = b.adjusted(half, half, -half, -half);
        if (inner.width() > 0 && inner.height() > 0) {
            // A radius of 10 with a pen of 4 gives 12 outside and 8 inside; a radius of 1 gives 3
            // outside and a square corner inside.
            const double radius = std::max(r - half, 0.0);
            ink.addRoundedRect(inner, radius, radius);
        }
        break;
    }
    case FigureItem::Shape::Line: {
        // The box is not normalized here, unlike the other shapes: a negative width or height
        // carries the line's slope, which normalizing would mirror.
        const QPointF from = box.topLeft(), to = box.bottomRight();
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        if (!(length > 0))
            return ink;
        // The line's unit normal times half the pen. From (0, 0) to (10, 0) with a pen of 2 it is
        // (0, 1), and the band covers y from -1 to 1.
        const QPointF across(-(to.y() - from.y()) / length * half, (to.x() - from.x()) / length * half);
        ink.addPolygon(QPolygonF{from + across, to + across, to - across, from - across});
        ink.closeSubpath();
        break;
    }
    }
    return ink;
}

QFont placedFont(const QString &face, int weight)
{
    QFont font(face);
    font.setPixelSize(kPlacedEm);
    // QFont takes weights from 1 to 1000 only.
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

PlacedFaceMetrics placedFaceMetrics(const QString &face, int weight)
{
    return PlacedFaces::ofThisThread().face(face, weight).perEm;
}

double placedAdvance(const QString &face, int weight, const QString &run)
{
    PlacedFaces &faces = PlacedFaces::ofThisThread();
    return faces.advance(faces.face(face, weight), run) / kPlacedEm;
}

QSizeF placedRunCell(const PlacedTextItem &run)
{
    PlacedFaces &faces = PlacedFaces::ofThisThread();
    PlacedFaces::Face &f = faces.face(run.face, run.weight);
    const QString text = drawnRun(run.text);
    // The spacing follows the last letter too. An advance of 1500 at kPlacedEm drawn at 20 is 30;
    // three letters spaced by 2 make the cell 36 wide.
    return {faces.advance(f, text) / kPlacedEm * run.pixelSize + double(text.size()) * run.letterSpacing,
            (f.perEm.ascent + f.perEm.descent) * run.pixelSize};
}

QPainterPath placedRunInk(const PlacedTextItem &run)
{
    const QString text = drawnRun(run.text);
    if (text.isEmpty() || !drawableEm(run.pixelSize) || !std::isfinite(run.letterSpacing) ||
        !std::isfinite(run.degrees) || !std::isfinite(run.centre.x()) || !std::isfinite(run.centre.y()))
        return {};
    PlacedFaces &faces = PlacedFaces::ofThisThread();
    PlacedFaces::Face &f = faces.face(run.face, run.weight);
    const double scale = run.pixelSize / kPlacedEm;
    // The spacing is given in scene units but the outline is built at kPlacedEm and shrunk
    // afterwards, so it is enlarged first: at a size of 20 the scale is 0.02 and a spacing of 2
    // becomes 100.
    const QPainterPath outline = faces.outline(f, text, run.letterSpacing / scale);
    // Looks up the same face again, which is already kept, so nothing is dropped and f stays
    // valid.
    const QSizeF cell = placedRunCell(run);
    // The cell's centre at the origin, turned, then moved to its place.
    QTransform place = QTransform::fromTranslate(run.centre.x(), run.centre.y());
    if (run.degrees != 0.0)
        place.rotate(-run.degrees);
    // Each step added to the transform acts on points before the earlier ones: the outline is
    // scaled, shifted, turned and then moved. With a cell 24 high and an ascent of 18 the baseline
    // lands at -12 + 18 = 6, below the centre.
    place.translate(-cell.width() / 2, -cell.height() / 2 + f.perEm.ascent * run.pixelSize);
    place.scale(scale, scale);
    return place.map(outline);
}

QPainterPath placedLetterOutline(const QString &face, int weight, const QString &letter)
{
    PlacedFaces &faces = PlacedFaces::ofThisThread();
    // Shares the kept outline with placedRunInk's unspaced runs of the same text.
    return QTransform::fromScale(1.0 / kPlacedEm, 1.0 / kPlacedEm)
        .map(faces.outline(faces.face(face, weight), letter, 0.0));
}

bool insideEllipse(QPointF p, QPointF centre, double a, double b)
{
    // Both half axes must be above zero; circleTouchesArea ensures it by returning early for a
    // solid ring.
    const double u = (p.x() - centre.x()) / a, v = (p.y() - centre.y()) / b;
    return u * u + v * v < 1.0;
}

bool circleTouchesArea(const CircleItem &circle, const QSize &area)
{
    const std::optional<InkRing> ring = inkRing(circle);
    if (!ring)
        return false;
    const QRectF shown(QPointF(0, 0), QSizeF(area));
    // Boxes that merely share an edge do not intersect, so a circle ending exactly at the border
    // is left out.
    if (!ring->outerBox().intersects(shown))
        return false;
    if (ring->solid())
        return true;
    // A ring whose hole holds the whole area inks none of it.
    for (const QPointF corner :
         {shown.topLeft(), shown.topRight(), shown.bottomRight(), shown.bottomLeft()}) {
        // An ellipse is convex, so the area lies in the hole exactly when all four corners do. For
        // a 500 by 500 area and a ring about its middle the corners are 353.6 away: an inner
        // radius of 354 holds them, 353 does not.
        if (!insideEllipse(corner, ring->centre, ring->innerX(), ring->innerY()))
            return true;
    }
    return false;
}

} // namespace velmora
