// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/svgemblem.h"

#include "render/emblem.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

// Bounds against hostile pictures; a logo has a few hundred shapes.
constexpr qint64 kMostShapes = 100000;
constexpr qint64 kMostElements = 200000;
constexpr int kMostDepth = 256;
constexpr qint64 kMostImageRects = 100000;
constexpr qint64 kMostDashes = 10000;
constexpr double kMostSide = 1e7;
constexpr double kLeastSide = 1e-3;
// Path elements the boolean operations may visit, and the containment tests that orient the
// outlines: generous for any real logo, and a bound on the time a crafted one can take.
constexpr qint64 kMostWork = 50000000;
// The longer side of the picture while its ink is worked out. Qt's path clipper flattens a curve
// into more segments the larger it is (up to 64 for a curve of 60 units), so a picture drawn in
// small units is enlarged first, or its circles would come back as octagons.
constexpr double kWorkSide = 1024;

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

// ---- The document as Qt's SVG handler (Qt 6.4) sees it ------------------------------------------

// The elements the handler builds something from. Any other element it passes over, yet it still
// reads the elements inside it as if they were its parent's: the rectangle of a clipPath would be
// drawn as a rectangle. Such elements are therefore left out with all they hold.
const QSet<QString> &knownElements()
{
    static const QSet<QString> names{
        QStringLiteral("a"),
        QStringLiteral("animate"),
        QStringLiteral("animateColor"),
        QStringLiteral("animateMotion"),
        QStringLiteral("animateTransform"),
        QStringLiteral("audio"),
        QStringLiteral("circle"),
        QStringLiteral("defs"),
        QStringLiteral("desc"),
        QStringLiteral("discard"),
        QStringLiteral("ellipse"),
        QStringLiteral("font"),
        QStringLiteral("font-face"),
        QStringLiteral("font-face-name"),
        QStringLiteral("font-face-src"),
        QStringLiteral("font-face-uri"),
        QStringLiteral("g"),
        QStringLiteral("glyph"),
        QStringLiteral("handler"),
        QStringLiteral("hkern"),
        QStringLiteral("image"),
        QStringLiteral("line"),
        QStringLiteral("linearGradient"),
        QStringLiteral("metadata"),
        QStringLiteral("missing-glyph"),
        QStringLiteral("mpath"),
        QStringLiteral("path"),
        QStringLiteral("polygon"),
        QStringLiteral("polyline"),
        QStringLiteral("prefetch"),
        QStringLiteral("radialGradient"),
        QStringLiteral("rect"),
        QStringLiteral("script"),
        QStringLiteral("set"),
        QStringLiteral("solidColor"),
        QStringLiteral("stop"),
        QStringLiteral("style"),
        QStringLiteral("svg"),
        QStringLiteral("switch"),
        QStringLiteral("tbreak"),
        QStringLiteral("text"),
        QStringLiteral("textArea"),
        QStringLiteral("title"),
        QStringLiteral("tspan"),
        QStringLiteral("use"),
    };
    return names;
}

// Known to the handler but never drawn by it (a foreignObject's SVG content would be, as above).
bool knownButNotDrawn(QStringView name)
{
    return name == u"foreignObject" || name == u"video" || name == u"animation";
}

bool drawsItself(QStringView name)
{
    static const QSet<QString> names{QStringLiteral("circle"),   QStringLiteral("ellipse"),
                                     QStringLiteral("image"),    QStringLiteral("line"),
                                     QStringLiteral("path"),     QStringLiteral("polygon"),
                                     QStringLiteral("polyline"), QStringLiteral("rect"),
                                     QStringLiteral("text"),     QStringLiteral("textArea")};
    return names.contains(name.toString());
}

bool holdsText(QStringView name)
{
    return name == u"text" || name == u"textArea" || name == u"tspan";
}

// Properties the renderer ignores, drawing what uses them as if they were not there.
bool ignoredProperty(QStringView name)
{
    return name == u"filter" || name == u"mask" || name == u"clip-path";
}

bool setsSomething(QStringView value)
{
    const QStringView v = value.trimmed();
    return !v.isEmpty() && v.compare(u"none", Qt::CaseInsensitive) != 0 &&
           v.compare(u"inherit", Qt::CaseInsensitive) != 0;
}

// The targets of a reference: every href, whatever prefix names its namespace.
QStringView hrefOf(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.name() == u"href")
            return a.value();
    }
    return {};
}

// An element the scan has seen, for the count of shapes its drawing makes.
struct ScanNode {
    qint64 own = 0; // shapes it draws itself, letters of text included
    bool drawsChildren = true;
    bool inText = false;
    bool isStyle = false;
    QString useTarget;
    std::vector<int> children;
};

struct DocumentScan {
    QStringList warnings;
    bool leftOut = false;
    QByteArray rewritten; // the document without what was left out, when anything was
};

Status damaged(const QString &why)
{
    return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture is damaged: %1").arg(why));
}

Status tooManyShapes()
{
    return Status::error(QCoreApplication::translate("SvgEmblem",
                                                     "The SVG picture has more than %1 shapes, too "
                                                     "many for an emblem.")
                             .arg(kMostShapes));
}

qint64 saturated(qint64 a, qint64 b)
{
    return std::min(a + b, kMostShapes + 1);
}

// How many shapes drawing the document makes, every <use> drawing its target again: a few bytes
// of nested <use> could otherwise ask for billions. Fails for a <use> that draws itself.
Status countShapes(const std::vector<ScanNode> &nodes, const QHash<QString, std::vector<int>> &ids,
                   qint64 *shapes)
{
    std::vector<qint64> weight(nodes.size(), 0);
    std::vector<quint8> state(nodes.size(), 0); // 0 not seen, 1 being counted, 2 counted
    struct Frame {
        int node;
        std::size_t next;
    };
    const auto targetsOf = [&](const ScanNode &n) -> const std::vector<int> * {
        if (n.useTarget.isEmpty())
            return nullptr;
        const auto it = ids.constFind(n.useTarget);
        return it == ids.constEnd() ? nullptr : &it.value();
    };
    std::vector<Frame> stack{{0, 0}};
    state[0] = 1;
    while (!stack.empty()) {
        const int at = stack.back().node;
        const ScanNode &n = nodes[std::size_t(at)];
        const std::size_t childCount = n.drawsChildren ? n.children.size() : 0;
        const std::vector<int> *targets = targetsOf(n);
        const std::size_t total = childCount + (targets ? targets->size() : 0);
        if (stack.back().next < total) {
            const std::size_t k = stack.back().next++;
            const int next = k < childCount ? n.children[k] : (*targets)[k - childCount];
            if (state[std::size_t(next)] == 1)
                return damaged(QCoreApplication::translate("SvgEmblem", "a <use> element draws itself."));
            if (state[std::size_t(next)] == 0) {
                state[std::size_t(next)] = 1;
                stack.push_back({next, 0});
            }
            continue;
        }
        qint64 w = n.own;
        for (std::size_t k = 0; k < childCount; ++k)
            w = saturated(w, weight[std::size_t(n.children[k])]);
        if (targets) {
            qint64 most = 0; // ids may repeat: count the heaviest
            for (const int t : *targets)
                most = std::max(most, weight[std::size_t(t)]);
            w = saturated(w, most);
        }
        weight[std::size_t(at)] = w;
        state[std::size_t(at)] = 2;
        stack.pop_back();
    }
    *shapes = weight[0];
    return Status::ok();
}

Status outsideSizes(const QString &what)
{
    return Status::error(QCoreApplication::translate("SvgEmblem",
                                                     "The SVG picture's %1 lies outside %2 to %3 "
                                                     "units a side.")
                             .arg(what)
                             .arg(kLeastSide)
                             .arg(kMostSide));
}

// The outermost element's own word on the picture's size, read before Qt, which quietly sizes a
// picture of zero width by what it draws and refuses a viewBox of huge or negative size without
// saying why. A length in a unit Qt does not know is left to it.
Status checkDeclaredSize(const QXmlStreamAttributes &attributes)
{
    const QString noSize = QCoreApplication::translate("SvgEmblem", "The SVG picture has no size: its %1 is "
                                                                    "\u201c%2\u201d.");
    if (attributes.hasAttribute(QLatin1String("viewBox"))) {
        const QString text = attributes.value(QLatin1String("viewBox")).toString();
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
        double values[4] = {};
        bool ok = parts.size() == 4;
        for (qsizetype i = 0; ok && i < 4; ++i) {
            values[i] = parts[i].toDouble(&ok);
            ok = ok && std::isfinite(values[i]);
        }
        if (!ok)
            return Status::error(QCoreApplication::translate("SvgEmblem",
                                                             "The SVG picture's viewBox "
                                                             "\u201c%1\u201d is not four numbers.")
                                     .arg(text));
        if (!(values[2] > 0) || !(values[3] > 0))
            return Status::error(noSize.arg(QStringLiteral("viewBox"), text));
        const double shorter = std::min(values[2], values[3]);
        const double longer = std::max(values[2], values[3]);
        if (shorter < kLeastSide || longer > kMostSide)
            return outsideSizes(QStringLiteral("viewBox \u201c%1\u201d").arg(text));
    }
    static const QRegularExpression length(QStringLiteral(
        "^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(px|pt|pc|mm|cm|in|%)?\\s*$"));
    for (const QLatin1String name : {QLatin1String("width"), QLatin1String("height")}) {
        if (!attributes.hasAttribute(name))
            continue;
        const QString text = attributes.value(name).toString();
        const QRegularExpressionMatch m = length.match(text);
        if (!m.hasMatch())
            continue;
        const double value = m.captured(1).toDouble();
        if (!(value > 0))
            return Status::error(noSize.arg(name, text));
        if (m.captured(2) != u"%" && (!std::isfinite(value) || value > kMostSide))
            return outsideSizes(QStringLiteral("%1 \u201c%2\u201d").arg(name, text));
    }
    return Status::ok();
}

// Reads the whole document once before Qt does: refuses what is damaged or too large, names what
// will not be drawn, and writes the document again without the elements that must be left out.
Status scanDocument(const QByteArray &bytes, DocumentScan *scan)
{
    QXmlStreamReader reader(bytes);
    QXmlStreamWriter writer(&scan->rewritten);
    std::vector<ScanNode> nodes;
    QHash<QString, std::vector<int>> ids;
    std::vector<int> open;
    std::vector<QString> openNames;
    QSet<QString> warned;
    const auto warnOnce = [&](const QString &key, const QString &text) {
        if (!warned.contains(key)) {
            warned.insert(key);
            scan->warnings << text;
        }
    };
    const auto warnProperty = [&](QStringView name, QStringView value) {
        if (ignoredProperty(name) && setsSomething(value)) {
            warnOnce(QLatin1Char('@') + name.toString(),
                     QCoreApplication::translate("SvgEmblem",
                                                 "The SVG property %1 is not applied: what uses it "
                                                 "is drawn without it.")
                         .arg(name));
        }
    };
    static const QRegularExpression cssProperty(
        QStringLiteral("(?<![\\w-])(filter|mask|clip-path)\\s*:\\s*([^;}]*)"));

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= std::size_t(kMostDepth))
                return Status::error(QCoreApplication::translate("SvgEmblem",
                                                                 "The SVG picture nests its elements "
                                                                 "more than %1 deep.")
                                         .arg(kMostDepth));
            if (qint64(nodes.size()) >= kMostElements)
                return Status::error(QCoreApplication::translate("SvgEmblem",
                                                                 "The SVG picture has more than %1 "
                                                                 "elements, too many for an emblem.")
                                         .arg(kMostElements));
            const QStringView name = reader.name();
            const bool svg = reader.namespaceUri().isEmpty() || reader.namespaceUri() == kSvgNamespace;
            if (nodes.empty() && !(svg && name == u"svg")) {
                return Status::error(QCoreApplication::translate("SvgEmblem",
                                                                 "The file is not an SVG picture: "
                                                                 "its outermost element is <%1>.")
                                         .arg(reader.qualifiedName()));
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            if (nodes.empty()) {
                if (Status s = checkDeclaredSize(attributes); !s)
                    return s;
            }
            if (svg) {
                bool leave = false;
                if (knownButNotDrawn(name)) {
                    // Inside a <switch> it is one choice among others that are drawn.
                    if (openNames.empty() || QStringView(openNames.back()) != u"switch")
                        warnOnce(QLatin1Char('<') + name.toString(),
                                 QCoreApplication::translate("SvgEmblem",
                                                             "The SVG element <%1> is not drawn: only "
                                                             "shapes, text and images are.")
                                     .arg(name));
                    leave = true;
                } else if (!knownElements().contains(name.toString())) {
                    warnOnce(QLatin1Char('<') + name.toString(),
                             QCoreApplication::translate("SvgEmblem",
                                                         "The SVG element <%1> is not drawn: it lies "
                                                         "outside SVG Tiny 1.2.")
                                 .arg(name));
                    leave = true;
                } else if (name == u"image" && !hrefOf(attributes).trimmed().startsWith(u"data:")) {
                    // Never read from disk or network: the picture is all there is.
                    if (!hrefOf(attributes).trimmed().isEmpty())
                        warnOnce(QStringLiteral("image"),
                                 QCoreApplication::translate("SvgEmblem",
                                                             "An image the SVG picture links to is not "
                                                             "drawn: only images held inside it are."));
                    leave = true;
                }
                if (leave) {
                    scan->leftOut = true;
                    reader.skipCurrentElement();
                    break;
                }
                for (const QXmlStreamAttribute &a : attributes) {
                    if (a.name() == u"style") {
                        for (const QStringView declaration : a.value().split(u';')) {
                            const qsizetype colon = declaration.indexOf(u':');
                            if (colon > 0)
                                warnProperty(declaration.left(colon).trimmed(), declaration.mid(colon + 1));
                        }
                    } else {
                        warnProperty(a.name(), a.value());
                    }
                }
            }

            const int index = int(nodes.size());
            ScanNode node;
            const ScanNode *parent = open.empty() ? nullptr : &nodes[std::size_t(open.back())];
            node.inText = holdsText(name) || (parent && parent->inText);
            node.own = drawsItself(name) ? 1 : 0;
            node.drawsChildren = name != u"defs";
            node.isStyle = svg && name == u"style";
            if (name == u"use") {
                const QStringView href = hrefOf(attributes).trimmed();
                if (href.startsWith(u'#'))
                    node.useTarget = href.mid(1).toString();
            }
            QStringView id = attributes.value(QLatin1String("id"));
            if (id.isEmpty())
                id = attributes.value(QLatin1String("xml:id"));
            if (!id.isEmpty())
                ids[id.toString()].push_back(index);
            if (!open.empty())
                nodes[std::size_t(open.back())].children.push_back(index);
            nodes.push_back(std::move(node));
            open.push_back(index);
            openNames.push_back(name.toString());

            // Names are written as they were read: Qt's handler looks some attributes up by their
            // prefixed name (xlink:href), which a writer choosing its own prefixes would change.
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration &ns : reader.namespaceDeclarations()) {
                writer.writeAttribute(ns.prefix().isEmpty()
                                          ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                      ns.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute &a : attributes) {
                if (!a.isDefault())
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            openNames.pop_back();
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                ScanNode &n = nodes[std::size_t(open.back())];
                if (n.inText && !reader.isWhitespace()) {
                    const QStringView text = reader.text();
                    n.own = saturated(
                        n.own, std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); }));
                }
                if (n.isStyle) {
                    const QString css = reader.text().toString();
                    for (auto it = cssProperty.globalMatch(css); it.hasNext();) {
                        const QRegularExpressionMatch m = it.next();
                        warnProperty(m.capturedView(1), m.capturedView(2));
                    }
                }
            }
            writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EndDocument:
            writer.writeCurrentToken(reader);
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        return damaged(QCoreApplication::translate("SvgEmblem", "%1 (line %2, column %3).")
                           .arg(reader.errorString())
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber()));
    }
    if (nodes.empty())
        return damaged(QCoreApplication::translate("SvgEmblem", "it holds no <svg> element."));
    qint64 shapes = 0;
    if (Status s = countShapes(nodes, ids, &shapes); !s)
        return s;
    if (shapes > kMostShapes)
        return tooManyShapes();
    if (!scan->leftOut)
        scan->rewritten.clear();
    return Status::ok();
}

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

double signedArea(const QPolygonF &p)
{
    double twice = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF &a = p[i];
        const QPointF &b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// Qt's path clipper gives outlines that do not cross, meant for the odd-even rule: outer ones and
// holes all turn the same way. Turning each hole against the outline around it makes the same
// area under the winding rule. Whether an outline is a hole is told by how many others hold a
// point on it: the middle of its longest edge, which lies on no other outline, as they meet at
// corners only. Adds to *work the tests it makes, and fails past kMostWork.
bool orientForWinding(const QPainterPath &simple, QPainterPath *out, qint64 *work)
{
    struct Outline {
        QPolygonF points;
        QRectF box;
        double area;
        QPointF probe;
    };
    std::vector<Outline> outlines;
    QRectF all;
    for (QPolygonF &points : simple.toSubpathPolygons()) {
        if (points.size() > 1 && points.front() == points.back())
            points.removeLast();
        if (points.size() < 3)
            continue;
        const double area = signedArea(points);
        if (area == 0 || !std::isfinite(area))
            continue;
        qsizetype longest = 0;
        double longestLength = -1;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QLineF edge(points[i], points[(i + 1) % points.size()]);
            if (edge.length() > longestLength) {
                longestLength = edge.length();
                longest = i;
            }
        }
        const QPointF probe = (points[longest] + points[(longest + 1) % points.size()]) / 2;
        const QRectF box = points.boundingRect();
        all |= box;
        outlines.push_back({std::move(points), box, area, probe});
    }
    // Outlines by rows of the picture, so that a probe meets only those across its row.
    constexpr int kRows = 256;
    std::vector<std::vector<int>> rows(kRows);
    const double rowHeight = all.height() > 0 ? all.height() / kRows : 1;
    const auto rowOf = [&](double y) { return std::clamp(int((y - all.top()) / rowHeight), 0, kRows - 1); };
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (int r = rowOf(outlines[i].box.top()); r <= rowOf(outlines[i].box.bottom()); ++r)
            rows[std::size_t(r)].push_back(int(i));
        *work += 1 + rowOf(outlines[i].box.bottom()) - rowOf(outlines[i].box.top());
    }
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Outline &o = outlines[i];
        bool hole = false;
        for (const int j : rows[std::size_t(rowOf(o.probe.y()))]) {
            ++*work;
            const Outline &other = outlines[std::size_t(j)];
            if (std::size_t(j) == i || !other.box.contains(o.probe))
                continue;
            *work += other.points.size();
            if (other.points.containsPoint(o.probe, Qt::OddEvenFill))
                hole = !hole;
        }
        if (*work > kMostWork)
            return false;
        QPolygonF points = o.points;
        if ((o.area > 0) == hole)
            std::reverse(points.begin(), points.end());
        result.addPolygon(points);
        result.closeSubpath();
    }
    *out = std::move(result);
    return true;
}

// Ink and paper shapes in drawing order, in work units, made into one ink path: consecutive ink
// shapes are gathered into one path and united at once, and so are consecutive paper shapes
// before they are taken away, so that a typical logo costs a few dozen boolean operations rather
// than one for each shape.
class InkBuilder
{
public:
    explicit InkBuilder(const QRectF &work) : m_work(work)
    {
        m_workPath.addRect(work);
        // Shapes reaching far past the picture are cut first, so that no coordinate is huge.
        m_margin = work.adjusted(-work.width(), -work.height(), work.width(), work.height());
        m_marginPath.addRect(m_margin);
        m_inkBatch.setFillRule(Qt::WindingFill);
        m_paperBatch.setFillRule(Qt::WindingFill);
    }

    void add(QPainterPath shape, bool ink)
    {
        if (m_tooComplex)
            return;
        QRectF box = shape.boundingRect();
        if (!box.intersects(m_work) || (!ink && !box.intersects(m_inkBox)))
            return;
        if (!m_margin.contains(box)) {
            shape = clip(shape, m_marginPath, &QPainterPath::intersected);
            box = shape.boundingRect();
        }
        // A batch is filled by the winding rule: an odd-even shape is made to fit it first.
        if (shape.fillRule() == Qt::OddEvenFill && !orientForWinding(shape.simplified(), &shape, &m_effort)) {
            m_tooComplex = true;
            return;
        }
        if (ink) {
            if (!m_paperBatch.isEmpty())
                commit();
            m_inkBatch.addPath(shape);
            m_inkBox |= box;
        } else {
            m_paperBatch.addPath(shape);
        }
    }

    // The ink inside the picture, by the winding rule; empty when it was too complex.
    QPainterPath finish()
    {
        commit();
        QPainterPath ink;
        if (!m_tooComplex) {
            const QPainterPath inside = clip(m_ink, m_workPath, &QPainterPath::intersected);
            if (!m_tooComplex && !orientForWinding(inside.simplified(), &ink, &m_effort))
                m_tooComplex = true;
        }
        return m_tooComplex ? QPainterPath() : ink;
    }

    bool tooComplex() const { return m_tooComplex; }

private:
    void commit()
    {
        if (!m_inkBatch.isEmpty()) {
            m_ink = clip(m_ink, m_inkBatch, &QPainterPath::united);
            m_inkBatch = QPainterPath();
            m_inkBatch.setFillRule(Qt::WindingFill);
        }
        if (!m_paperBatch.isEmpty()) {
            m_ink = clip(m_ink, m_paperBatch, &QPainterPath::subtracted);
            m_paperBatch = QPainterPath();
            m_paperBatch.setFillRule(Qt::WindingFill);
        }
    }

    QPainterPath clip(const QPainterPath &a, const QPainterPath &b,
                      QPainterPath (QPainterPath::*operation)(const QPainterPath &) const)
    {
        m_effort += a.elementCount() + b.elementCount();
        if (m_effort > kMostWork) {
            m_tooComplex = true;
            return {};
        }
        return (a.*operation)(b);
    }

    QRectF m_work;
    QRectF m_margin;
    QPainterPath m_workPath;
    QPainterPath m_marginPath;
    QPainterPath m_ink;
    QPainterPath m_inkBatch;
    QPainterPath m_paperBatch;
    QRectF m_inkBox;
    qint64 m_effort = 0;
    bool m_tooComplex = false;
};

// The ink pixels of a thresholded picture within `pixels` as rectangles, each run of a row
// continuing the one above it where both span the same columns. Adds to *count the rectangles
// made, and stops once it passes `most`.
QPainterPath inkRectangles(const QImage &inked, const QRect &pixels, qint64 most, qint64 *count)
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
        rects.addRect(r.left, r.top, r.right - r.left, bottom - r.top);
        ++*count;
    };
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
// or paper. Text needs nothing of its own: QPaintEngine::drawTextItem fills the glyphs' outlines
// through the painter, which brings them to drawPath.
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
        const QRect pixels = sr.toAlignedRect() & image.rect();
        if (pixels.isEmpty())
            return;
        QPainterPath rects = inkRectangles(inked, pixels, kMostImageRects, &m_imageRects);
        if (m_imageRects > kMostImageRects) {
            m_tooDetailed = true;
            return;
        }
        if (QRectF(pixels) != sr) {
            QPainterPath source;
            source.addRect(sr);
            rects = rects.intersected(source);
        }
        const double sx = r.width() / sr.width();
        const double sy = r.height() / sr.height();
        const QTransform place(sx, 0, 0, sy, r.x() - sr.x() * sx, r.y() - sr.y() * sy);
        keep((place * toWork).map(rects), Trace::Ink);
    }

    std::vector<Piece> takePieces() { return std::move(m_pieces); }
    bool tooManyShapes() const { return m_shapes > kMostShapes; }
    bool tooDetailed() const { return m_tooDetailed; }
    bool notNumbers() const { return m_notNumbers; }
    bool tooManyDashes() const { return m_tooManyDashes; }

private:
    bool countShape() { return ++m_shapes <= kMostShapes; }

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

} // namespace

Status readSvgEmblem(const QByteArray &bytes, int thresholdPercent, SvgEmblem *out)
{
    if (bytes.startsWith("\x1f\x8b"))
        return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture is compressed (SVGZ): "
                                                                      "save it as a plain SVG file."));
    DocumentScan scan;
    if (Status s = scanDocument(bytes, &scan); !s)
        return s;

    const QuietSvgLog quiet;
    QSvgRenderer renderer;
    if (!renderer.load(scan.leftOut ? scan.rewritten : bytes) || !renderer.isValid())
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture cannot be read: Qt's SVG "
                                                         "renderer does not accept it."));
    const QRectF viewBox = renderer.viewBoxF();
    for (const double v : {viewBox.x(), viewBox.y(), viewBox.width(), viewBox.height()}) {
        if (!std::isfinite(v))
            return Status::error(QCoreApplication::translate(
                "SvgEmblem", "The SVG picture's viewBox holds a value that is not a "
                             "number."));
    }
    QSizeF size = viewBox.size();
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || !(size.width() > 0) ||
        !(size.height() > 0))
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture has no size: its "
                                                         "viewBox, width and height give none."));
    if (std::max(size.width(), size.height()) > kMostSide ||
        std::min(size.width(), size.height()) < kLeastSide)
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture's size of %1 x %2 units "
                                                         "lies outside %3 to %4 units a side.")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(kLeastSide)
                                 .arg(kMostSide));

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
        return tooManyShapes();
    if (engine.tooDetailed())
        return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture holds an image too "
                                                                      "detailed to turn into ink."));

    InkBuilder builder(QRectF(0, 0, size.width() * workScale, size.height() * workScale));
    for (Piece &piece : engine.takePieces())
        builder.add(std::move(piece.path), piece.ink);
    const QPainterPath ink = builder.finish();
    if (builder.tooComplex())
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture is too complex to turn "
                                                         "into ink."));
    if (ink.isEmpty())
        return Status::error(QCoreApplication::translate("SvgEmblem",
                                                         "The SVG picture leaves no ink: nothing in "
                                                         "it is dark enough to print."));

    SvgEmblem read;
    read.ink = QTransform::fromScale(1 / workScale, 1 / workScale).map(ink);
    read.ink.setFillRule(Qt::WindingFill);
    read.size = size;
    read.warnings = scan.warnings;
    if (engine.notNumbers())
        read.warnings << QCoreApplication::translate("SvgEmblem",
                                                     "Some shapes of the SVG picture are placed by "
                                                     "values that are not numbers: they are not drawn.");
    if (engine.tooManyDashes())
        read.warnings << QCoreApplication::translate("SvgEmblem",
                                                     "A dashed line of the SVG picture has too many "
                                                     "dashes to draw: it is drawn solid.");
    *out = std::move(read);
    return Status::ok();
}

} // namespace velmora
