// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/svgdocumentscan.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// A document of exactly this many elements passes and the next start tag is refused. Elements left
// out are skipped before they are recorded and do not count. The bound also keeps each index into
// the node list well inside an int.
constexpr qint64 kMostElements = 200000;
// Counts the outermost element as well: 256 elements may be open at once, and a start tag inside
// the 256th is refused.
constexpr int kMostDepth = 256;

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

// The elements the handler builds something from. Any other element it passes over, yet it still
// reads the elements inside it as if they were its parent's: the rectangle of a clipPath would be
// drawn as a rectangle. Such elements are therefore left out with all they hold.
const QSet<QString> &knownElements()
{
    // Built on the first call and kept. Lookups use the local name without its prefix and respect
    // case, so "lineargradient" is not found.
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
    // These names are missing from knownElements() too, so this test has to come first, or their
    // warning would say they lie outside SVG Tiny 1.2.
    return name == u"foreignObject" || name == u"video" || name == u"animation";
}

// Elements that weigh one shape by themselves. Containers such as g, svg and use weigh nothing of
// their own and count through what they hold or refer to; a tspan counts through its letters.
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
    // The pattern cssProperty in scanSvgDocument() spells out the same three names for style
    // sheets, so a change here needs the same change there.
    return name == u"filter" || name == u"mask" || name == u"clip-path";
}

bool setsSomething(QStringView value)
{
    const QStringView v = value.trimmed();
    // An empty value, "none" and "inherit" bring in no effect at this element, so they call for no
    // warning: " None " gives false, "url(#m)" gives true.
    return !v.isEmpty() && v.compare(u"none", Qt::CaseInsensitive) != 0 &&
           v.compare(u"inherit", Qt::CaseInsensitive) != 0;
}

// An element's href, whatever prefix names its namespace.
QStringView hrefOf(const QXmlStreamAttributes &attributes)
{
    // name() is the local part, so href and xlink:href both match, and the first in document order
    // wins. The view points into the attributes, which must outlive it; without an href it is null
    // and so reads as empty.
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.name() == u"href")
            return a.value();
    }
    return {};
}

// An element the scan has seen, for the count of shapes its drawing makes.
struct ScanNode {
    qint64 own = 0; // shapes it draws itself, letters of text included
    // False for defs, whose content is counted only where a use refers to it.
    bool drawsChildren = true;
    // Handed down from parent to child, so that letters in a link inside a text are counted too.
    bool inText = false;
    bool isStyle = false;
    // The id a use refers to, without its '#'; empty for other elements and for references that
    // are not of the form "#id".
    QString useTarget;
    // Indices into the node list, not pointers, as the list moves in memory while it grows.
    std::vector<int> children;
};

Status damaged(const QString &why)
{
    return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture is damaged: %1").arg(why));
}

// Stops at one more than the limit, which is enough to tell "too many" and keeps repeated sums
// from overflowing. With a limit of 100000, 60000 + 70000 gives 100001.
qint64 saturated(qint64 a, qint64 b)
{
    return std::min(a + b, kMostSvgShapes + 1);
}

// How many shapes drawing the document makes, every <use> drawing its target again: a few bytes
// of nested <use> could otherwise ask for billions. Fails for a <use> that draws itself.
Status countShapes(const std::vector<ScanNode> &nodes, const QHash<QString, std::vector<int>> &ids,
                   qint64 *shapes)
{
    std::vector<qint64> weight(nodes.size(), 0);
    std::vector<quint8> state(nodes.size(), 0); // 0 not seen, 1 being counted, 2 counted
    // The walk keeps its own stack instead of recursing, because a chain of use elements can be
    // far longer than the nesting limit allows elements to be deep. The field next is how many
    // children and targets of the node have been taken so far.
    struct Frame {
        int node;
        std::size_t next;
    };
    // Null when the node refers to nothing or to an id the document does not hold; such a use adds
    // no shapes. The pointer stays good because ids does not change during the count.
    const auto targetsOf = [&](const ScanNode &n) -> const std::vector<int> * {
        if (n.useTarget.isEmpty())
            return nullptr;
        const auto it = ids.constFind(n.useTarget);
        return it == ids.constEnd() ? nullptr : &it.value();
    };
    // Starts at the outermost element, so nodes must not be empty. Content of defs that no drawn
    // use reaches is never visited and weighs nothing. Each weight is worked out once and then
    // reused: if a group holds 10 rectangles, a second group 10 uses of the first and a third 10
    // uses of the second, they weigh 10, 100 and 1000.
    std::vector<Frame> stack{{0, 0}};
    state[0] = 1;
    while (!stack.empty()) {
        const int at = stack.back().node;
        const ScanNode &n = nodes[std::size_t(at)];
        const std::size_t childCount = n.drawsChildren ? n.children.size() : 0;
        const std::vector<int> *targets = targetsOf(n);
        const std::size_t total = childCount + (targets ? targets->size() : 0);
        if (stack.back().next < total) {
            // One number runs through the children first and the targets after them: with two
            // children and one target, 0 and 1 are the children and 2 is target 0. It is advanced
            // before the push below, which may move the frames.
            const std::size_t k = stack.back().next++;
            const int next = k < childCount ? n.children[k] : (*targets)[k - childCount];
            // State 1 means the node is still on the stack, so the path has come back to it, as
            // when a group with the id "a" holds a use of "#a". A node in state 2 may be met again
            // freely; its weight is ready.
            if (state[std::size_t(next)] == 1)
                return damaged(QCoreApplication::translate("SvgEmblem", "a <use> element draws itself."));
            if (state[std::size_t(next)] == 0) {
                state[std::size_t(next)] = 1;
                stack.push_back({next, 0});
            }
            continue;
        }
        // Reached only when all children and targets are in state 2, so each weight read below is
        // final.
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

// The outermost element's own word on the picture's size, read before Qt, which quietly sizes a
// picture of zero width by what it draws and refuses a viewBox of huge or negative size without
// saying why. A length in a unit Qt does not know is left to it.
Status checkDeclaredSize(const QXmlStreamAttributes &attributes)
{
    // Filled by the arg() that takes both texts at once, so a percent sign in the attribute's text
    // is not mistaken for a place marker.
    const QString noSize = QCoreApplication::translate("SvgEmblem", "The SVG picture has no size: its %1 is "
                                                                    "\"%2\".");
    if (attributes.hasAttribute(QLatin1String("viewBox"))) {
        const QString text = attributes.value(QLatin1String("viewBox")).toString();
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
        double values[4] = {};
        // Any other number of parts fails here, and the loop then does not run, so it never reads
        // past the list. A run of blanks and commas is one separator: "0,0 , 24 24" has four
        // parts.
        bool ok = parts.size() == 4;
        for (qsizetype i = 0; ok && i < 4; ++i) {
            values[i] = parts[i].toDouble(&ok);
            ok = ok && std::isfinite(values[i]);
        }
        if (!ok)
            return Status::error(QCoreApplication::translate("SvgEmblem", "The SVG picture's viewBox "
                                                                          "\"%1\" is not four numbers.")
                                     .arg(text));
        if (!(values[2] > 0) || !(values[3] > 0))
            return Status::error(noSize.arg(QStringLiteral("viewBox"), text));
        // Both sides must lie within the bounds, the bounds themselves included: "0 0 0.0001 50"
        // is refused for its width, although its height would do.
        const double shorter = std::min(values[2], values[3]);
        const double longer = std::max(values[2], values[3]);
        if (shorter < kLeastSvgSide || longer > kMostSvgSide)
            return svgSizeOutside(QStringLiteral("viewBox \"%1\"").arg(text));
    }
    // Group 1 is the number, group 2 the unit, if there is one. "12.", ".5" and "1e3mm" match;
    // "auto" and "2em" do not, and such a length is passed over.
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
        // The pattern also matches a number too large for a double, such as 1e999, which becomes
        // infinite. The number is compared as written, without converting its unit. A percentage
        // is not a length in the picture's units, so 100% is not held to the limit.
        if (m.captured(2) != u"%" && (!std::isfinite(value) || value > kMostSvgSide))
            return svgSizeOutside(QStringLiteral("%1 \"%2\"").arg(name, text));
    }
    return Status::ok();
}

} // namespace

// Reads the document once, copying it to scan->rewritten while it records a tree of the elements
// kept, and counts shapes when the tree is complete. On an error return the scan may hold some
// warnings and part of a copy, so its content means something only after success.
Status scanSvgDocument(const QByteArray &bytes, SvgDocumentScan *scan)
{
    QXmlStreamReader reader(bytes);
    QXmlStreamWriter writer(&scan->rewritten);
    std::vector<ScanNode> nodes;
    QHash<QString, std::vector<int>> ids;
    // The elements now open, outermost first, with openNames changing in step. Until an element is
    // pushed, the last entry is its parent. Elements left out never enter either list.
    std::vector<int> open;
    std::vector<QString> openNames;
    QSet<QString> warned;
    bool leftOut = false;
    // Keys start with '@' for a property and '<' for an element, so that the property mask and the
    // element mask, which share a name, each get their own warning.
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
    // The lookbehind keeps "-webkit-mask" from matching as mask, and the colon required after the
    // name keeps "mask-type" out. The value runs to the next ';' or '}':
    // ".a{filter:url(#b);fill:red}" yields filter and "url(#b)".
    static const QRegularExpression cssProperty(
        QStringLiteral("(?<![\\w-])(filter|mask|clip-path)\\s*:\\s*([^;}]*)"));

    // atEnd() is also true after a parse error, so malformed input ends the loop and is reported
    // below it.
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
            // A document without a namespace declaration is taken as SVG too. Inside the picture,
            // elements of other namespaces skip the tests below and are copied along.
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
                    // An image with an empty or missing href is left out as well, but silently, as
                    // it links to nothing.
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
                    leftOut = true;
                    // Reads on to the matching end tag, so the EndElement case never sees it.
                    // Nothing has been pushed or written for this element yet, which keeps the
                    // open lists and the writer balanced. The warnings come first because name is
                    // a view into the reader, which moves on here.
                    reader.skipCurrentElement();
                    break;
                }
                for (const QXmlStreamAttribute &a : attributes) {
                    if (a.name() == u"style") {
                        for (const QStringView declaration : a.value().split(u';')) {
                            const qsizetype colon = declaration.indexOf(u':');
                            // Passes over pieces without a property name, such as the empty one
                            // after a closing ';'.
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
            // Points into nodes, so it may be used only until the push_back below, which can move
            // the list.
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
            // A plain id wins over xml:id. An id may occur more than once, so each keeps a list of
            // its elements and countShapes() picks the heaviest.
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
            // The reader reports namespace declarations apart from the attributes, so they have to
            // be written separately, or prefixes in the copy would be undeclared.
            for (const QXmlStreamNamespaceDeclaration &ns : reader.namespaceDeclarations()) {
                writer.writeAttribute(ns.prefix().isEmpty()
                                          ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                      ns.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute &a : attributes) {
                // Attributes filled in from defaults in the DTD are not repeated, since the DTD
                // itself is copied.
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
                // Each letter counts as a shape, blanks do not: "Ab c" directly in a text adds 3
                // to the 1 the text has already. Letters go to the innermost open element and
                // reach the text through the sum over its children.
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
            // Writes a new declaration instead of copying the old one, because the copy is in
            // UTF-8 whatever encoding the input declared.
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
    // Also guarantees countShapes() the outermost element it starts from.
    if (nodes.empty())
        return damaged(QCoreApplication::translate("SvgEmblem", "it holds no <svg> element."));
    qint64 shapes = 0;
    // Has to wait for the end of the document, since a use may refer to an id that comes further
    // down.
    if (Status s = countShapes(nodes, ids, &shapes); !s)
        return s;
    if (shapes > kMostSvgShapes)
        return tooManySvgShapes();
    // The copy is made from the start because an element to leave out can turn up anywhere; if
    // none did, it is dropped, and empty tells the caller that nothing was left out.
    if (!leftOut)
        scan->rewritten.clear();
    return Status::ok();
}

Status tooManySvgShapes()
{
    return Status::error(QCoreApplication::translate("SvgEmblem",
                                                     "The SVG picture has more than %1 shapes, too "
                                                     "many for an emblem.")
                             .arg(kMostSvgShapes));
}

// The argument continues the sentence after "The SVG picture's", so it is the attribute's name
// followed by its quoted value, as in: width "2e7".
Status svgSizeOutside(const QString &what)
{
    return Status::error(QCoreApplication::translate("SvgEmblem",
                                                     "The SVG picture's %1 lies outside %2 to %3 "
                                                     "units a side.")
                             .arg(what)
                             .arg(kLeastSvgSide)
                             .arg(kMostSvgSide));
}

} // namespace velmora
