// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/preflight.h"

#include "model/numbers.h"
#include "model/overloaded.h"
#include "render/canvas.h"
#include "render/emblem.h"
#include "render/finestdetail.h"
#include "render/scenegeometry.h"
#include "render/strokewidth.h"
#include "render/truesizepainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace velmora {

namespace {

using Severity = PreflightFinding::Severity;
using Kind = PreflightFinding::Kind;

// A letter's ink mask larger than this (in raster pixels a side) is not worth the memory: such
// a glyph is far beyond any seal, and its outline alone decides the edge check.
constexpr int kMaxMaskSide = 4096;
// A glyph's stroke raster has at most this many pixels a side: 10 mm at 0.01 mm, beyond the
// letters of any seal. A larger glyph is measured on a coarser raster that keeps to this side,
// which keeps a giant font's check in bounds; its strokes are wide in proportion, and its
// raster still takes 5 pixels across a 0.1-mm stroke up to 20 mm.
constexpr int kMaxStrokeSide = 1024;

// One drawn circle's ink in design pixels, mirroring applied.
struct CircleInk {
    int circle = 0;
    InkRing ring;
};

// A text run's ink: its outline in design pixels and, where it fits, a mask on the raster.
struct TextInk {
    const TextItem *item = nullptr;
    QPainterPath outline;     // design pixels, mirroring applied
    QRectF bounds;            // of the outline
    QImage mask;              // Format_Grayscale8, ink where > 127
    QPoint maskOrigin;        // raster position of the mask's top-left pixel
    std::vector<QPoint> edge; // raster positions of ink pixels next to paper
};

// Numbers in the texts are written as their language writes them ("0,08" in Russian).
QString mm(double v)
{
    return textLocale().toString(v, 'f', 2);
}

QString limit(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')) && !s.endsWith(QLatin1String(".0")))
        s.chop(1);
    return textLocale().toString(s.toDouble(), 'f', int(s.size() - s.indexOf(QLatin1Char('.')) - 1));
}

// The texts count in Russian: 1 буква, 2 буквы, 5 букв. A translation brings the counting
// forms of its own language through the numerus text; without one the forms are chosen here.
QString counted(int n, const char *numerus, const char *one, const char *few, const char *many)
{
    const QString translated = QCoreApplication::translate("Preflight", numerus, nullptr, n);
    if (translated != QString::fromUtf8(numerus).replace(QLatin1String("%n"), QString::number(n)))
        return translated;
    const int mod10 = n % 10, mod100 = n % 100;
    const char *form = many;
    if (mod10 == 1 && mod100 != 11)
        form = one;
    else if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
        form = few;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(form));
}

QString letters(int n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("Preflight", "%n букв(а)"), "буква", "буквы", "букв");
}

QString letterPairs(int n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("Preflight", "%n пар(а) букв"), "пара букв", "пары букв",
                   "пар букв");
}

QString letterName(const TextItem &t)
{
    return QCoreApplication::translate("Preflight", "буква %1 «%2»").arg(t.origin.index + 1).arg(t.text);
}

QString subjectName(const TextItem &t)
{
    if (t.origin.kind == ItemOrigin::Kind::RingLetter)
        return QCoreApplication::translate("Preflight", "кольцо %1, %2")
            .arg(t.origin.group + 1)
            .arg(letterName(t));
    if (t.origin.kind == ItemOrigin::Kind::CentreText)
        return QCoreApplication::translate("Preflight", "центральный текст %1").arg(t.origin.group + 1);
    return QCoreApplication::translate("Preflight", "текст «%1»").arg(t.text);
}

// The flip most items share (the first such item's, on a tie). The ink is measured with it
// taken off: the raster then falls on a mirrored seal as on the seal itself, and mirroring
// changes no finding, only where its places are shown.
QTransform sharedFlip(const std::vector<FlippedItem> &items)
{
    QTransform best;
    std::size_t bestCount = 0;
    for (const FlippedItem &item : items) {
        const auto count = std::size_t(std::count_if(
            items.begin(), items.end(), [&](const FlippedItem &other) { return other.flips == item.flips; }));
        if (count > bestCount) {
            best = item.flips;
            bestCount = count;
        }
    }
    return best;
}

std::optional<CircleInk> circleInk(const CircleItem &c, int index, const QTransform &flips)
{
    std::optional<InkRing> ring = inkRing(c);
    if (!ring)
        return std::nullopt;
    ring->centre = flips.map(ring->centre);
    return CircleInk{index, *ring};
}

// The outline's radius of the ellipse in the direction of (dx, dy).
double radiusToward(const InkRing &c, double dx, double dy)
{
    const double len = std::hypot(dx, dy);
    if (len == 0 || c.rx <= 0 || c.ry <= 0)
        return std::max(c.rx, 0.0);
    const double cosT = dx / len, sinT = dy / len;
    return c.rx * c.ry / std::hypot(c.ry * cosT, c.rx * sinT);
}

TextInk textInk(const TextItem &t, const QTransform &flips, double scale, DesignFonts &fonts)
{
    TextInk ink;
    ink.item = &t;
    const QPainterPath path = fonts.outline(t, drawnRun(t.text));
    ink.outline = (letterCellTransform(t) * flips).map(path);
    ink.bounds = ink.outline.boundingRect();
    if (ink.bounds.isEmpty())
        return ink;

    const QRectF raster(ink.bounds.topLeft() * scale, ink.bounds.size() * scale);
    if (raster.width() > kMaxMaskSide || raster.height() > kMaxMaskSide || std::abs(raster.left()) > 1e8 ||
        std::abs(raster.top()) > 1e8)
        return ink;
    ink.maskOrigin = QPoint(int(std::floor(raster.left())) - 1, int(std::floor(raster.top())) - 1);
    const QSize size(int(std::ceil(raster.right())) - ink.maskOrigin.x() + 2,
                     int(std::ceil(raster.bottom())) - ink.maskOrigin.y() + 2);
    ink.mask = QImage(size, QImage::Format_Grayscale8);
    ink.mask.fill(0);
    {
        QPainter p(&ink.mask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(-ink.maskOrigin.x(), -ink.maskOrigin.y());
        p.scale(scale, scale);
        p.fillPath(ink.outline, Qt::white);
    }
    const int w = ink.mask.width(), h = ink.mask.height();
    auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && ink.mask.constScanLine(y)[x] > 127;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inked(x, y))
                continue;
            if (!inked(x - 1, y) || !inked(x + 1, y) || !inked(x, y - 1) || !inked(x, y + 1))
                ink.edge.emplace_back(x + ink.maskOrigin.x(), y + ink.maskOrigin.y());
        }
    }
    return ink;
}

// Closest approach of a letter's ink to a circle's ink, in raster pixels of white between them
// (0 or below: they touch).
double gapToCircle(const TextInk &t, const InkRing &c, double scale)
{
    const double halfPen = c.width / 2;
    double best = std::numeric_limits<double>::infinity();
    for (const QPoint &p : t.edge) {
        const double x = (p.x() + 0.5) / scale - c.centre.x();
        const double y = (p.y() + 0.5) / scale - c.centre.y();
        const double d = std::hypot(x, y);
        const double r = radiusToward(c, x, y);
        const double outer = r + halfPen, inner = r - halfPen;
        double gap;
        if (d >= outer)
            gap = (d - outer) * scale;
        else if (d <= inner)
            gap = (inner - d) * scale;
        else
            return -1.0;
        best = std::min(best, gap - 0.5);
    }
    return best;
}

// White between two letters' ink in raster pixels (0 or below: they touch or overlap).
double gapBetween(const TextInk &a, const TextInk &b, double reach)
{
    const QRect boxB(b.maskOrigin, b.mask.size());
    const QRect boxA(a.maskOrigin, a.mask.size());
    auto inkOf = [](const TextInk &t, QPoint p) {
        const QPoint local = p - t.maskOrigin;
        return local.x() >= 0 && local.y() >= 0 && local.x() < t.mask.width() &&
               local.y() < t.mask.height() && t.mask.constScanLine(local.y())[local.x()] > 127;
    };
    const int r = int(std::ceil(reach)) + 1;
    std::vector<QPoint> nearA, nearB;
    for (const QPoint &p : a.edge)
        if (boxB.adjusted(-r, -r, r, r).contains(p))
            nearA.push_back(p);
    for (const QPoint &p : b.edge)
        if (boxA.adjusted(-r, -r, r, r).contains(p))
            nearB.push_back(p);
    for (const QPoint &p : nearA)
        if (inkOf(b, p))
            return -1.0;
    double best = std::numeric_limits<double>::infinity();
    for (const QPoint &p : nearA) {
        for (const QPoint &q : nearB) {
            const double d = std::hypot(double(p.x() - q.x()), double(p.y() - q.y()));
            best = std::min(best, d - 1.0);
        }
    }
    return best;
}

struct Raw {
    Severity severity;
    Kind kind;
    int ring;       // ring of the letter, or -1
    int centre;     // centre text, or -1
    int circle;     // circle involved, or -1
    QString single; // the line when it stands alone
    double measured;
    double limitMm;
    QRectF place;
};

QString mergedLine(const Raw &r, int count, double measured)
{
    const QString ring = QCoreApplication::translate("Preflight", "кольцо %1: ").arg(r.ring + 1);
    switch (r.kind) {
    case Kind::SmallLetters:
        return ring + QCoreApplication::translate("Preflight", "%1 ниже %2 мм")
                          .arg(letters(count), limit(r.limitMm));
    case Kind::CutByEdge:
        return ring + QCoreApplication::translate("Preflight", "%1 за краем").arg(letters(count));
    case Kind::LetterOnCircle:
        return ring + QCoreApplication::translate("Preflight", "%1 на линии круга %2")
                          .arg(letters(count))
                          .arg(r.circle + 1);
    case Kind::LettersTouch:
        return ring +
               QCoreApplication::translate("Preflight", "%1 касаются друг друга").arg(letterPairs(count));
    case Kind::NarrowGap:
        if (r.circle >= 0)
            return ring + QCoreApplication::translate("Preflight", "%1 ближе %2 мм к кругу %3")
                              .arg(letters(count), limit(r.limitMm))
                              .arg(r.circle + 1);
        return ring + QCoreApplication::translate("Preflight", "%1 ближе %2 мм друг к другу")
                          .arg(letterPairs(count), limit(r.limitMm));
    case Kind::ThinStroke:
        return ring +
               QCoreApplication::translate("Preflight", "%1 со штрихом тоньше %2 мм, самый тонкий %3 мм")
                   .arg(letters(count), limit(r.limitMm), mm(measured));
    case Kind::ThinLine:
    case Kind::RingNotSpelt:
        break;
    }
    return r.single;
}

// The scene as the check measures it: the ink of each drawn item at true size, with the
// mirroring most items share taken off.
struct MeasuredScene {
    QRectF area;
    double mmPerPx = 1;
    double scale = 1; // raster pixels per design pixel
    QTransform shown; // the mirroring taken off, put back on the places found
    std::vector<CircleInk> circles;
    std::vector<TextInk> texts;
    std::vector<QRectF> emblems; // the box of each emblem's ink
};

// Stage 1: every circle's ring, every inked run's outline and raster mask, every emblem's ink.
MeasuredScene measureScene(const Scene &scene, double diameterMm, const PreflightLimits &limits)
{
    MeasuredScene m;
    const QSize area = scene.size.isEmpty() ? QSize(kStampSize, kStampSize) : scene.size;
    m.area = QRectF(QPointF(0, 0), QSizeF(area));
    m.mmPerPx = diameterMm / sealInkWidth(scene);
    m.scale = m.mmPerPx / limits.rasterStepMm;

    std::vector<FlippedItem> items = itemsWithFlips(scene, QSizeF(area));
    // Every flip is its own inverse and they commute: one applied twice is none.
    m.shown = sharedFlip(items);
    for (FlippedItem &item : items)
        item.flips *= m.shown;

    DesignFonts fonts;
    for (const FlippedItem &item : items) {
        std::visit(Overloaded{
                       [&](const CircleItem &c) {
                           const int index = c.origin.kind == ItemOrigin::Kind::Circle
                                                 ? c.origin.group
                                                 : int(m.circles.size());
                           if (std::optional<CircleInk> ink = circleInk(c, index, item.flips))
                               m.circles.push_back(*ink);
                       },
                       [&](const TextItem &t) {
                           if (showsInk(t.text))
                               m.texts.push_back(textInk(t, item.flips, m.scale, fonts));
                       },
                       [&](const EmblemItem &e) {
                           // Only its ink counts: a white margin past the edge loses nothing.
                           const QRect ink = emblemInk(e.image);
                           if (!ink.isEmpty())
                               m.emblems.push_back(item.flips.mapRect(QRectF(
                                   double(e.x) + ink.x(), double(e.y) + ink.y(), ink.width(), ink.height())));
                       },
                       SkipScreenMarks{},
                   },
                   *item.item);
    }
    return m;
}

// Stage 2: an emblem whose ink crosses the edge.
void addEmblemFindings(const MeasuredScene &m, std::vector<Raw> &raw)
{
    for (const QRectF &box : m.emblems) {
        if (!m.area.contains(box))
            raw.push_back({Severity::Error, Kind::CutByEdge, -1, -1, -1,
                           QCoreApplication::translate("Preflight", "герб: за краем"), 0, 0, box});
    }
}

// Stage 3: circles whose line is too thin or which cross the edge.
void addCircleFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    for (const CircleInk &c : m.circles) {
        const double width = c.ring.width * m.mmPerPx;
        const QRectF box = c.ring.outerBox();
        for (auto [limitMm, severity] : {std::pair{limits.lineError, Severity::Error},
                                         std::pair{limits.lineWarning, Severity::Warning}}) {
            if (width < limitMm) {
                raw.push_back({severity, Kind::ThinLine, -1, -1, c.circle,
                               QCoreApplication::translate("Preflight", "круг %1: линия %2 мм, меньше %3 мм")
                                   .arg(c.circle + 1)
                                   .arg(mm(width), limit(limitMm)),
                               width, limitMm, box});
                break;
            }
        }
        if (!m.area.contains(box))
            raw.push_back({Severity::Error, Kind::CutByEdge, -1, -1, c.circle,
                           QCoreApplication::translate("Preflight", "круг %1: за краем").arg(c.circle + 1), 0,
                           0, box});
    }
}

// Stage 4: each text's capital height and edge, and each ring letter's white to every circle.
void addTextFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    TrueSizeCapHeights capHeights(m.mmPerPx);
    for (const TextInk &t : m.texts) {
        const bool letter = t.item->origin.kind == ItemOrigin::Kind::RingLetter;
        const int ring = letter ? t.item->origin.group : -1;
        const int centre = t.item->origin.kind == ItemOrigin::Kind::CentreText ? t.item->origin.group : -1;
        const double cap = capHeights.mm(t.item->face, t.item->pointSize, t.item->weight);
        for (auto [limitMm, severity] :
             {std::pair{limits.capError, Severity::Error}, std::pair{limits.capWarning, Severity::Warning}}) {
            if (cap < limitMm) {
                raw.push_back(
                    {severity, Kind::SmallLetters, ring, centre, -1,
                     QCoreApplication::translate("Preflight", "%1: высота прописных %2 мм, меньше %3 мм")
                         .arg(subjectName(*t.item), mm(cap), limit(limitMm)),
                     cap, limitMm, t.bounds});
                break;
            }
        }
        if (!m.area.contains(t.bounds))
            raw.push_back({Severity::Error, Kind::CutByEdge, ring, centre, -1,
                           QCoreApplication::translate("Preflight", "%1: за краем").arg(subjectName(*t.item)),
                           0, 0, t.bounds});
        if (!letter || t.edge.empty())
            continue;
        for (const CircleInk &c : m.circles) {
            const double gap = gapToCircle(t, c.ring, m.scale);
            if (gap <= 0) {
                raw.push_back({Severity::Error, Kind::LetterOnCircle, ring, -1, c.circle,
                               QCoreApplication::translate("Preflight", "%1: на линии круга %2")
                                   .arg(subjectName(*t.item))
                                   .arg(c.circle + 1),
                               0, 0, t.bounds});
            } else if (gap < gapPx) {
                const double gapMm = gap * limits.rasterStepMm;
                raw.push_back({Severity::Warning, Kind::NarrowGap, ring, -1, c.circle,
                               QCoreApplication::translate("Preflight", "%1: до круга %2 %3 мм, меньше %4 мм")
                                   .arg(subjectName(*t.item))
                                   .arg(c.circle + 1)
                                   .arg(mm(gapMm), limit(limits.gapWarning)),
                               gapMm, limits.gapWarning, t.bounds});
            }
        }
    }
}

// Stage 5: ring letters that touch each other, or leave too little white between them, on
// the raster.
void addLetterPairFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    for (std::size_t i = 0; i < m.texts.size(); ++i) {
        const TextInk &a = m.texts[i];
        if (a.item->origin.kind != ItemOrigin::Kind::RingLetter || a.edge.empty())
            continue;
        const QRectF reachA =
            a.bounds.adjusted(-gapPx / m.scale, -gapPx / m.scale, gapPx / m.scale, gapPx / m.scale);
        for (std::size_t j = i + 1; j < m.texts.size(); ++j) {
            const TextInk &b = m.texts[j];
            if (b.item->origin.kind != ItemOrigin::Kind::RingLetter || b.edge.empty() ||
                !reachA.intersects(b.bounds))
                continue;
            const double gap = gapBetween(a, b, gapPx);
            const QString pair = QCoreApplication::translate("Preflight", "%1 и %2")
                                     .arg(subjectName(*a.item), a.item->origin.group == b.item->origin.group
                                                                    ? letterName(*b.item)
                                                                    : subjectName(*b.item));
            if (gap <= 0) {
                raw.push_back({Severity::Error, Kind::LettersTouch, a.item->origin.group, -1, -1,
                               pair + QCoreApplication::translate("Preflight", ": касаются"), 0, 0,
                               a.bounds.united(b.bounds)});
            } else if (gap < gapPx) {
                const double gapMm = gap * limits.rasterStepMm;
                raw.push_back({Severity::Warning, Kind::NarrowGap, a.item->origin.group, -1, -1,
                               pair + QCoreApplication::translate("Preflight", ": зазор %1 мм, меньше %2 мм")
                                          .arg(mm(gapMm), limit(limits.gapWarning)),
                               gapMm, limits.gapWarning, a.bounds.united(b.bounds)});
            }
        }
    }
}

// What a glyph's strokes give against the stroke limits.
struct GlyphStroke {
    bool thin = false;
    Severity severity = Severity::Warning;
    double thinnestMm = 0;
    double limitMm = 0;
};

// Draws one glyph on its own stroke raster and measures it against the limits. The glyph is
// measured as its font draws it, unturned: a ring's letter is that glyph turned and moved,
// which changes no stroke's width, so each letter of a ring is measured once whatever its
// place.
GlyphStroke glyphStroke(const QPainterPath &glyph, double mmPerPx, const PreflightLimits &limits)
{
    GlyphStroke result;
    const QRectF box = glyph.boundingRect();
    const double extentMm = std::max(box.width(), box.height()) * mmPerPx;
    if (box.isEmpty() || !std::isfinite(extentMm) || !(mmPerPx > 0))
        return result;
    const double step = std::max(limits.strokeStepMm, extentMm / kMaxStrokeSide);
    const StrokeWidth stroke = strokeOfOutline(glyph, mmPerPx / step);
    // In raster pixels, rounded where a limit divides the step but for the last bits.
    auto pixels = [&](double limitMm) { return std::round(limitMm / step * 1e6) / 1e6; };
    const double errorPx = pixels(limits.strokeError), warningPx = pixels(limits.strokeWarning);
    // Most letters pass the wider limit, and one opening tells them apart from the rest.
    const bool errorWider = errorPx >= warningPx;
    if (!stroke.thinnerThan(std::max(errorPx, warningPx)))
        return result;
    const bool thinError = errorPx > 0 && (errorWider || stroke.thinnerThan(errorPx));
    if (thinError) {
        result = {true, Severity::Error, stroke.thinnestPx(int(std::ceil(errorPx))) * step,
                  limits.strokeError};
    } else if (warningPx > 0) {
        // Thinner than the warning limit and not than the error limit: the stroke lies between.
        const int thinnest = stroke.thinnestPx(int(std::ceil(warningPx)), int(std::floor(errorPx)));
        result = {true, Severity::Warning, thinnest * step, limits.strokeWarning};
    }
    return result;
}

// Stage 6: ring letters and centre texts with a stroke thinner than the stroke limits, each
// letter on a raster of its own at strokeStepMm. A centre text is measured letter by letter: a
// run's letters stand apart, and one letter's strokes are the run's wherever it stands.
void addStrokeFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    if (!(std::max(limits.strokeError, limits.strokeWarning) > 0) || !(limits.strokeStepMm > 0))
        return;
    DesignFonts fonts;
    std::map<std::tuple<QString, int, int, QString>, GlyphStroke> measured;
    for (const TextInk &t : m.texts) {
        const bool letter = t.item->origin.kind == ItemOrigin::Kind::RingLetter;
        const bool centre = t.item->origin.kind == ItemOrigin::Kind::CentreText;
        if (!letter && !centre)
            continue;
        GlyphStroke worst;
        for (const char32_t code : drawnRun(t.item->text).toUcs4()) {
            const QString glyph = QString::fromUcs4(&code, 1);
            if (!showsInk(glyph))
                continue;
            const auto key = std::make_tuple(t.item->face, t.item->pointSize, t.item->weight, glyph);
            auto found = measured.find(key);
            if (found == measured.end())
                found = measured.emplace(key, glyphStroke(fonts.outline(*t.item, glyph), m.mmPerPx, limits))
                            .first;
            const GlyphStroke &g = found->second;
            if (g.thin &&
                (!worst.thin || (g.severity == Severity::Error && worst.severity != Severity::Error) ||
                 (g.severity == worst.severity && g.thinnestMm < worst.thinnestMm)))
                worst = g;
        }
        if (!worst.thin)
            continue;
        raw.push_back({worst.severity, Kind::ThinStroke, letter ? t.item->origin.group : -1,
                       centre ? t.item->origin.group : -1, -1,
                       QCoreApplication::translate("Preflight", "%1: штрих %2 мм, тоньше %3 мм")
                           .arg(subjectName(*t.item), mm(worst.thinnestMm), limit(worst.limitMm)),
                       worst.thinnestMm, worst.limitMm, t.bounds});
    }
}

// Stage 7: rings whose records spell something else than their text, all their letters marked.
void addSpellingFindings(const MeasuredScene &m, const std::vector<RingMisspelling> &misspelt,
                         std::vector<Raw> &raw)
{
    for (const RingMisspelling &r : misspelt) {
        const QString line =
            QCoreApplication::translate("Preflight", "кольцо %1: буквы «%2» не совпадают с текстом «%3»")
                .arg(r.ring + 1)
                .arg(r.letters.trimmed(), r.text.trimmed());
        const std::size_t before = raw.size();
        for (const TextInk &t : m.texts) {
            if (t.item->origin.kind == ItemOrigin::Kind::RingLetter && t.item->origin.group == r.ring)
                raw.push_back({Severity::Error, Kind::RingNotSpelt, r.ring, -1, -1, line, 0, 0, t.bounds});
        }
        if (raw.size() == before)
            raw.push_back({Severity::Error, Kind::RingNotSpelt, r.ring, -1, -1, line, 0, 0, QRectF()});
    }
}

// Stage 8: the places shown as the view shows them, findings of one kind in one ring merged
// into one line that counts them, errors first.
std::vector<PreflightFinding> mergedFindings(std::vector<Raw> raw, const QTransform &shown)
{
    for (Raw &r : raw)
        r.place = shown.mapRect(r.place);

    using Key = std::tuple<int, int, int, int, int, int>;
    std::map<Key, std::vector<const Raw *>> groups;
    std::vector<Key> order;
    for (const Raw &r : raw) {
        const bool merges = r.ring >= 0;
        const Key key{int(r.severity), int(r.kind), r.ring,
                      r.centre,        r.circle,    merges ? -1 : int(&r - raw.data())};
        auto [it, inserted] = groups.try_emplace(key);
        if (inserted)
            order.push_back(key);
        it->second.push_back(&r);
    }
    std::vector<PreflightFinding> findings;
    for (const Key &key : order) {
        const std::vector<const Raw *> &group = groups[key];
        const Raw &first = *group.front();
        PreflightFinding f;
        f.severity = first.severity;
        f.kind = first.kind;
        f.limitMm = first.limitMm;
        f.measuredMm = first.measured;
        f.circlePlaces = first.circle >= 0 && first.ring < 0 && first.centre < 0;
        f.ring = first.ring;
        f.centre = first.centre;
        f.circle = first.circle;
        for (const Raw *r : group) {
            f.measuredMm = std::min(f.measuredMm, r->measured);
            f.places.push_back(r->place);
        }
        f.text = group.size() == 1 ? first.single : mergedLine(first, int(group.size()), f.measuredMm);
        findings.push_back(std::move(f));
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PreflightFinding &a, const PreflightFinding &b) {
                         return a.severity == Severity::Error && b.severity != Severity::Error;
                     });
    return findings;
}

} // namespace

double sealInkWidth(const Scene &scene)
{
    return trueSizeGeometry(scene, 1.0).inkWidth;
}

std::vector<PreflightFinding> runPreflight(const Scene &scene, double diameterMm,
                                           const PreflightLimits &limits,
                                           const std::vector<RingMisspelling> &misspelt)
{
    const MeasuredScene measured = measureScene(scene, diameterMm, limits);
    std::vector<Raw> raw;
    addEmblemFindings(measured, raw);
    addCircleFindings(measured, limits, raw);
    addTextFindings(measured, limits, raw);
    addLetterPairFindings(measured, limits, raw);
    addStrokeFindings(measured, limits, raw);
    addSpellingFindings(measured, misspelt, raw);
    return mergedFindings(std::move(raw), measured.shown);
}

} // namespace velmora
