// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/designfile.h"

#include "model/numbers.h"
#include "model/overloaded.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <span>
#include <variant>

namespace velmora {

namespace {

// What a number or a text must keep to.
enum class Range { Size, Length, Angle, Weight, Switch, Text, Face };

// One value of a part of a design, under its key: the table drives both the writer and the
// reader, so the two cannot drift apart.
template <class T> struct Field {
    // The JSON key as it stands in the files. The reader ignores keys it does not know and leaves
    // a value alone when its key is absent, so renaming one here would make files saved earlier
    // lose that value without a fault.
    const char *key;
    // The type held here picks the JSON form and the check: a double is read by readNumber, a bool
    // by readSwitch, a QString by readText. An int goes to readWeight whatever its range says, so
    // an int that is not a weight needs a reader of its own.
    std::variant<double T::*, int T::*, bool T::*, QString T::*> member;
    // Consulted while reading a double (Size, Angle, or else a length) or a QString (Face has its
    // own length limit). Writing does not look at it.
    Range range;
};

// clang-format off
constexpr Field<OvalLine> kOvalLineFields[] = {
    {"shown", &OvalLine::shown, Range::Switch},
    {"insetMm", &OvalLine::insetMm, Range::Length},
    {"penMm", &OvalLine::penMm, Range::Length},
};
constexpr Field<OvalRing> kOvalRingFields[] = {
    {"text", &OvalRing::text, Range::Text},
    {"face", &OvalRing::face, Range::Face},
    {"capHeightMm", &OvalRing::capHeightMm, Range::Length},
    {"weight", &OvalRing::weight, Range::Weight},
    {"startDegrees", &OvalRing::startDegrees, Range::Angle},
    {"endDegrees", &OvalRing::endDegrees, Range::Angle},
    {"insetMm", &OvalRing::insetMm, Range::Length},
    {"spread", &OvalRing::spread, Range::Switch},
    {"spacingMm", &OvalRing::spacingMm, Range::Length},
};
// Range::Length bounds the magnitude and lets negative values through, so an offset may go either
// way from zero.
constexpr Field<OvalCentreLine> kOvalCentreLineFields[] = {
    {"shown", &OvalCentreLine::shown, Range::Switch},
    {"text", &OvalCentreLine::text, Range::Text},
    {"face", &OvalCentreLine::face, Range::Face},
    {"capHeightMm", &OvalCentreLine::capHeightMm, Range::Length},
    {"weight", &OvalCentreLine::weight, Range::Weight},
    {"offsetMm", &OvalCentreLine::offsetMm, Range::Length},
};
// Just the plain values sit in the table. The colour, the lists and the emblem are written by
// ovalBody and read by Reader::oval, so a new member of that sort has to be added to both.
constexpr Field<OvalDesign> kOvalFields[] = {
    {"widthMm", &OvalDesign::widthMm, Range::Size},
    {"heightMm", &OvalDesign::heightMm, Range::Size},
};
// The frame's kind is an enum, which Field cannot hold; stampBody and Reader::stamp handle it
// through kFrameKindNames.
constexpr Field<StampFrame> kFrameFields[] = {
    {"penMm", &StampFrame::penMm, Range::Length},
    {"innerPenMm", &StampFrame::innerPenMm, Range::Length},
    {"gapMm", &StampFrame::gapMm, Range::Length},
    {"cornerRadiusMm", &StampFrame::cornerRadiusMm, Range::Length},
};
constexpr Field<StampCell> kCellFields[] = {
    {"text", &StampCell::text, Range::Text},
    {"widthMm", &StampCell::widthMm, Range::Length},
};
// The alignment and the cells of a row are handled beside this table, in stampBody and
// Reader::row.
constexpr Field<StampRow> kRowFields[] = {
    {"text", &StampRow::text, Range::Text},
    {"face", &StampRow::face, Range::Face},
    {"capHeightMm", &StampRow::capHeightMm, Range::Length},
    {"weight", &StampRow::weight, Range::Weight},
    {"letterSpacingMm", &StampRow::letterSpacingMm, Range::Length},
    {"linePenMm", &StampRow::linePenMm, Range::Length},
    {"ruleBelow", &StampRow::ruleBelow, Range::Switch},
    {"cellRules", &StampRow::cellRules, Range::Switch},
};
constexpr Field<StampDesign> kStampFields[] = {
    {"widthMm", &StampDesign::widthMm, Range::Size},
    {"heightMm", &StampDesign::heightMm, Range::Size},
    {"marginMm", &StampDesign::marginMm, Range::Length},
    {"cellPaddingMm", &StampDesign::cellPaddingMm, Range::Length},
    {"rowSpacingMm", &StampDesign::rowSpacingMm, Range::Length},
};

// Pairs an enum value with its word in the file. nameOf and readName search the same table, so a
// new enum value needs its entry here before it can be saved and read back.
template <class E> struct Name {
    E value;
    const char *name;
};
// Shared by the rows and their cells, both under the key "align".
constexpr Name<StampAlign> kAlignNames[] = {
    {StampAlign::Left, "left"}, {StampAlign::Centre, "centre"},
    {StampAlign::Right, "right"}, {StampAlign::Justified, "justified"},
};
constexpr Name<StampFrameKind> kFrameKindNames[] = {
    {StampFrameKind::None, "none"}, {StampFrameKind::Single, "single"}, {StampFrameKind::Double, "double"},
};
constexpr Name<StampRowSpacing> kSpacingNames[] = {
    {StampRowSpacing::Even, "even"}, {StampRowSpacing::Fixed, "fixed"},
};
// clang-format on

constexpr char kOvalShape[] = "oval";
constexpr char kStampShape[] = "stamp";
// The eight bytes a PNG stream starts with. Reader::picture compares exactly eight, leaving out
// the literal's closing zero.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Wraps the key without copying it, so the text must outlive the result; the callers pass literals
// and the keys of the constant tables.
QLatin1String key(const char *k)
{
    return QLatin1String(k);
}

// The generic lambda is instantiated for each of the four member types, and QJsonValue's
// constructors turn them into a number, a boolean or a string. Keys already in the object stay,
// unless a field has the same key.
template <class T> void writeFields(const T &value, std::span<const Field<T>> fields, QJsonObject *o)
{
    for (const Field<T> &f : fields)
        std::visit([&](auto member) { o->insert(key(f.key), QJsonValue(value.*member)); }, f.member);
}

// Returned by value so that callers can add what the table cannot hold, such as names, colours and
// nested lists.
template <class T> QJsonObject objectOf(const T &value, std::span<const Field<T>> fields)
{
    QJsonObject o;
    writeFields(value, fields, &o);
    return o;
}

// A value missing from the table is written as the first name, for an alignment "left", so the
// table must not be empty and its first entry acts as the fallback.
template <class E> QString nameOf(std::span<const Name<E>> names, E value)
{
    for (const Name<E> &n : names)
        if (n.value == value)
            return QLatin1String(n.name);
    return QLatin1String(names.front().name);
}

// Encodes the picture as PNG in memory and then as base64, the form Reader::picture takes apart
// again.
QString pictureText(const QImage &picture)
{
    // The colour space is not kept: the emblems of a design have none, and a reader must not
    // draw the same pixels differently.
    QImage plain = picture;
    // QImage shares its pixels until one copy changes, so clearing the colour space here leaves
    // the design's own picture as it was.
    plain.setColorSpace(QColorSpace());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    plain.save(&buffer, "png");
    return QString::fromLatin1(buffer.data().toBase64());
}

// The width and centre are written even when there is no picture, so a place set for a later
// emblem survives a save. The picture and the outlines are left out when empty, which the reader
// takes as nothing to change.
QJsonObject emblemObject(const OvalEmblem &emblem)
{
    QJsonObject o;
    o.insert(key("widthMm"), emblem.widthMm);
    o.insert(key("centreXMm"), emblem.centreMm.x());
    o.insert(key("centreYMm"), emblem.centreMm.y());
    if (!emblem.picture.isNull())
        o.insert(key("picture"), pictureText(emblem.picture));
    if (!emblem.paths.isEmpty())
        o.insert(key("outlines"), emblemPathsText(emblem.paths));
    return o;
}

// The entries are written in array order with no name of their own: their position is what ties
// them to an oval, ring or centre line when read back, so reordering the array would change the
// meaning of saved files.
template <class T, std::size_t N>
QJsonArray arrayOf(const std::array<T, N> &items, std::span<const Field<T>> fields)
{
    QJsonArray a;
    for (const T &item : items)
        a.append(objectOf(item, fields));
    return a;
}

QJsonObject ovalBody(const OvalDesign &d)
{
    QJsonObject o = objectOf<OvalDesign>(d, kOvalFields);
    o.insert(key("colour"), colorText(d.color));
    o.insert(key("ovals"), arrayOf<OvalLine>(d.ovals, kOvalLineFields));
    o.insert(key("rings"), arrayOf<OvalRing>(d.rings, kOvalRingFields));
    o.insert(key("centreLines"), arrayOf<OvalCentreLine>(d.centreLines, kOvalCentreLineFields));
    // An emblem equal to the default one gets no key; the reader then keeps the emblem a fresh
    // OvalDesign starts with.
    if (!(d.emblem == OvalEmblem{}))
        o.insert(key("emblem"), emblemObject(d.emblem));
    return o;
}

QJsonObject stampBody(const StampDesign &d)
{
    QJsonObject o = objectOf<StampDesign>(d, kStampFields);
    o.insert(key("colour"), colorText(d.color));
    // Two similar keys stand side by side: "rowSpacing" holds the word for the way of spacing,
    // "rowSpacingMm" from the table holds the distance.
    o.insert(key("rowSpacing"), nameOf<StampRowSpacing>(kSpacingNames, d.spacing));
    QJsonObject frame = objectOf<StampFrame>(d.frame, kFrameFields);
    frame.insert(key("kind"), nameOf<StampFrameKind>(kFrameKindNames, d.frame.kind));
    o.insert(key("frame"), frame);
    QJsonArray rows;
    for (const StampRow &row : d.rows) {
        QJsonObject r = objectOf<StampRow>(row, kRowFields);
        r.insert(key("align"), nameOf<StampAlign>(kAlignNames, row.align));
        QJsonArray cells;
        for (const StampCell &cell : row.cells) {
            QJsonObject c = objectOf<StampCell>(cell, kCellFields);
            c.insert(key("align"), nameOf<StampAlign>(kAlignNames, cell.align));
            cells.append(c);
        }
        // Reader::row starts from a fresh StampRow and appends cells to it, so a row without the
        // key gets none added.
        if (!cells.isEmpty())
            r.insert(key("cells"), cells);
        rows.append(r);
    }
    // Written even when there are no rows. Without the key the reader would keep the rows of a
    // fresh StampDesign, and a stamp saved with none would come back with those.
    o.insert(key("rows"), rows);
    return o;
}

QString quoted(const char *k)
{
    return u'"' + QLatin1String(k) + u'"';
}

// Checks a whole file's values, keeping the first fault found; the caller hands nothing out
// unless there is none.
class Reader
{
public:
    // An empty text stands for no fault, so each message handed to fail must have some words in
    // it.
    bool failed() const { return !m_fault.isEmpty(); }
    const QString &fault() const { return m_fault; }

    // Fills a fresh OvalDesign, so whatever the file leaves out keeps its default. Reading goes on
    // after a fault and the result may then be half filled; decodeDesignFile asks failed() before
    // using it. The order of the calls decides which of several faults is reported.
    OvalDesign oval(const QJsonObject &root)
    {
        OvalDesign d;
        readFields<OvalDesign>(root, {}, kOvalFields, &d);
        readColour(root, &d.color);
        // The %1 stays open in this text; readFixedList fills in the number of the entry at hand.
        readFixedList<OvalLine>(root, "ovals", QCoreApplication::translate("DesignFile", "oval %1"),
                                kOvalLineFields, std::span(d.ovals));
        readFixedList<OvalRing>(root, "rings", QCoreApplication::translate("DesignFile", "ring %1"),
                                kOvalRingFields, std::span(d.rings));
        readFixedList<OvalCentreLine>(root, "centreLines",
                                      QCoreApplication::translate("DesignFile", "centre line %1"),
                                      kOvalCentreLineFields, std::span(d.centreLines));
        QJsonObject emblem;
        if (readObject(root, "emblem", {}, &emblem))
            readEmblem(emblem, &d.emblem);
        return d;
    }

    StampDesign stamp(const QJsonObject &root)
    {
        StampDesign d;
        readFields<StampDesign>(root, {}, kStampFields, &d);
        readColour(root, &d.color);
        readName<StampRowSpacing>(root, "rowSpacing", {}, kSpacingNames, &d.spacing);
        QJsonObject frame;
        if (readObject(root, "frame", {}, &frame)) {
            const QString place = QCoreApplication::translate("DesignFile", "the frame");
            readFields<StampFrame>(frame, place, kFrameFields, &d.frame);
            readName<StampFrameKind>(frame, "kind", place, kFrameKindNames, &d.frame.kind);
        }
        QJsonArray rows;
        // The rows of the file replace the default ones as a whole, unlike the fixed lists of an
        // oval, which are overlaid entry by entry. An empty list gives a stamp with no rows, while
        // a missing key keeps the defaults.
        if (readList(root, "rows", {}, kDesignFileMostRows, &rows)) {
            d.rows.clear();
            for (qsizetype i = 0; i < rows.size() && !failed(); ++i) {
                // Places count from 1 for the person reading the message: index 0 is "row 1".
                const QString place = QCoreApplication::translate("DesignFile", "row %1").arg(i + 1);
                QJsonObject o;
                if (!entry(rows, i, place, &o))
                    break;
                d.rows.push_back(row(o, place));
            }
        }
        return d;
    }

private:
    // Later faults are dropped, so readers may call this freely and carry on without hiding the
    // one that came first.
    void fail(const QString &fault)
    {
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    // Names the spot in a message: place "row 2" with key "align" gives row 2, "align", and an
    // empty place, meaning the top of the file, gives just "align" in its quotes.
    static QString where(const QString &place, const char *k)
    {
        return place.isEmpty() ? quoted(k) : place + QStringLiteral(", ") + quoted(k);
    }

    StampRow row(const QJsonObject &o, const QString &place)
    {
        StampRow r;
        readFields<StampRow>(o, place, kRowFields, &r);
        readName<StampAlign>(o, "align", place, kAlignNames, &r.align);
        QJsonArray cells;
        if (readList(o, "cells", place, kDesignFileMostCells, &cells)) {
            for (qsizetype i = 0; i < cells.size() && !failed(); ++i) {
                const QString cellPlace =
                    QCoreApplication::translate("DesignFile", "%1, cell %2").arg(place).arg(i + 1);
                QJsonObject c;
                if (!entry(cells, i, cellPlace, &c))
                    break;
                StampCell cell;
                readFields<StampCell>(c, cellPlace, kCellFields, &cell);
                readName<StampAlign>(c, "align", cellPlace, kAlignNames, &cell.align);
                r.cells.push_back(std::move(cell));
            }
        }
        return r;
    }

    void readEmblem(const QJsonObject &o, OvalEmblem *emblem)
    {
        const QString place = QCoreApplication::translate("DesignFile", "the emblem");
        readNumber(o, "widthMm", place, Range::Length, &emblem->widthMm);
        // Both start from the present centre, so a file that gives one coordinate leaves the other
        // unchanged.
        double x = emblem->centreMm.x(), y = emblem->centreMm.y();
        readNumber(o, "centreXMm", place, Range::Length, &x);
        readNumber(o, "centreYMm", place, Range::Length, &y);
        emblem->centreMm = QPointF(x, y);
        QString text;
        // The length limit is that of the whole file, so it adds no bound of its own here; the
        // size of the picture is checked in picture().
        if (readText(o, "picture", place, kDesignFileMostBytes, &text) && !text.isEmpty())
            emblem->picture = picture(text, where(place, "picture"));
        // The variable still holds the picture's text at this point. readText returns false when
        // the key is absent or wrong, and the && then keeps that old text from being taken for
        // outlines.
        if (readText(o, "outlines", place, kDesignFileMostBytes, &text) && !text.isEmpty()) {
            // As a save would keep them, so that a second save writes the same.
            const std::optional<EmblemPaths> paths = readEmblemPaths(text);
            if (!paths)
                fail(QCoreApplication::translate("DesignFile", "%1 cannot be read as outlines.")
                         .arg(where(place, "outlines")));
            else if (!paths->isEmpty())
                emblem->paths = keptPaths(*paths);
        }
    }

    // Goes from the cheapest check to the dearest: base64, signature, the size the header states,
    // the memory needed, and the decoding last. A picture that is too large is thus refused before
    // room for its pixels is asked for. A fault returns a null image.
    QImage picture(const QString &text, const QString &at)
    {
        // With this option a character outside the base64 alphabet is an error; by default Qt
        // skips such characters and would decode whatever remains.
        const auto bytes =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes || !bytes.decoded.startsWith(QByteArrayView(kPngSignature, 8))) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a PNG picture in base64.").arg(at));
            return {};
        }
        QBuffer buffer;
        buffer.setData(bytes.decoded);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        // Takes the size from the header without decoding the pixels. If it cannot be told, the
        // size is invalid with sides of -1: it passes the side limit, isValid() keeps it out of
        // the memory check, and read() then has to settle it.
        const QSize size = reader.size();
        if (size.width() > kDesignFileMostPictureSide || size.height() > kDesignFileMostPictureSide) {
            fail(QCoreApplication::translate("DesignFile",
                                             "%1 is a picture of %2 x %3 pixels, more than %4 pixels a side.")
                     .arg(at)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kDesignFileMostPictureSide));
            return {};
        }
        // Qt refuses a picture past its allocation limit as if it were none; it is said so here.
        const qint64 limitMb = QImageReader::allocationLimit();
        // Counts 4 bytes a pixel, in 64 bits so that the product cannot overflow an int. With a
        // limit of 256 MB, 8192 x 8192 pixels take exactly 268435456 bytes and pass, while 8193 x
        // 8192 are refused. A limit of 0 means Qt sets none.
        if (size.isValid() && limitMb > 0 &&
            qint64(size.width()) * size.height() * 4 > limitMb * 1024 * 1024) {
            fail(QCoreApplication::translate("DesignFile",
                                             "%1 is a picture of %2 x %3 pixels, too large to load: "
                                             "a picture may take at most %4 MB.")
                     .arg(at)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(limitMb));
            return {};
        }
        QImage image = reader.read();
        if (image.isNull()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a PNG picture in base64.").arg(at));
            return {};
        }
        // Matches pictureText, which drops the colour space on writing: the pixel values count as
        // they are stored.
        image.setColorSpace(QColorSpace());
        // Brings palette, grey and deeper PNGs to one of two 32-bit formats, so the code that
        // draws or compares emblems does not depend on how the file stored its pixels.
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        return image;
    }

    template <class T>
    void readFields(const QJsonObject &o, const QString &place, std::span<const Field<T>> fields, T *value)
    {
        // Goes through the table in its order, so the first bad field in the table is the one
        // reported, wherever it stands in the file. A bad or absent value leaves its member as it
        // was.
        for (const Field<T> &f : fields) {
            std::visit(Overloaded{
                           [&](double T::*m) { readNumber(o, f.key, place, f.range, &(value->*m)); },
                           [&](int T::*m) { readWeight(o, f.key, place, &(value->*m)); },
                           [&](bool T::*m) { readSwitch(o, f.key, place, &(value->*m)); },
                           [&](QString T::*m) {
                               // The result is not needed: an absent key keeps the member, and a
                               // wrong one has already recorded its fault.
                               readText(o, f.key, place,
                                        f.range == Range::Face ? kDesignFileMostFaceChars
                                                               : kDesignFileMostTextChars,
                                        &(value->*m));
                           },
                       },
                       f.member);
        }
    }

    // Entries the list leaves out keep the design's own.
    template <class T>
    void readFixedList(const QJsonObject &o, const char *k, const QString &placeOfEntry,
                       std::span<const Field<T>> fields, std::span<T> items)
    {
        // The array's own size is the most entries allowed, which keeps items[i] below within
        // bounds. A shorter list is fine and a longer one is a fault.
        QJsonArray list;
        if (!readList(o, k, {}, qsizetype(items.size()), &list))
            return;
        // failed() also sees faults from earlier parts of the file, so after one the entries of
        // later lists are not walked at all.
        for (qsizetype i = 0; i < list.size() && !failed(); ++i) {
            const QString place = placeOfEntry.arg(i + 1);
            QJsonObject entryObject;
            if (entry(list, i, place, &entryObject))
                readFields<T>(entryObject, place, fields, &items[std::size_t(i)]);
        }
    }

    // Takes the i-th entry as an object. The index must be within the list; null, a number or a
    // nested list in its place is a fault, not an entry left out.
    bool entry(const QJsonArray &list, qsizetype i, const QString &place, QJsonObject *out)
    {
        if (!list.at(i).isObject()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not an object of keys and values.")
                     .arg(place));
            return false;
        }
        *out = list.at(i).toObject();
        return true;
    }

    // False when the key is left out or its value is wrong (then the fault is kept).
    bool readObject(const QJsonObject &o, const char *k, const QString &place, QJsonObject *out)
    {
        // An absent key gives Undefined, which differs from a null written in the file: "frame":
        // null goes on to the next check and is a fault.
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return false;
        if (!v.isObject()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not an object of keys and values.")
                     .arg(where(place, k)));
            return false;
        }
        *out = v.toObject();
        return true;
    }

    // Returns true just when `out` was filled, an empty list included. Callers rely on this to
    // tell a list with no entries from a key left out.
    bool readList(const QJsonObject &o, const char *k, const QString &place, qsizetype most, QJsonArray *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return false;
        if (!v.isArray()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a list.").arg(where(place, k)));
            return false;
        }
        if (v.toArray().size() > most) {
            fail(QCoreApplication::translate("DesignFile", "%1 holds %2 entries, more than %3.")
                     .arg(where(place, k))
                     .arg(v.toArray().size())
                     .arg(most));
            return false;
        }
        *out = v.toArray();
        return true;
    }

    // Stores the number when it keeps to its range. When the key is absent or the value is wrong,
    // `out` keeps what it had, so the caller's default stands.
    void readNumber(const QJsonObject &o, const char *k, const QString &place, Range range, double *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return;
        if (!v.isDouble()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a number.").arg(where(place, k)));
            return;
        }
        const double x = v.toDouble();
        const bool angle = range == Range::Angle;
        // Size and Length share the limit in millimetres; they differ in the sign they allow,
        // tested next.
        const double most = angle ? kDesignFileMostDegrees : kDesignFileMostMm;
        // For a Size 0 and -5 are refused, while a Length takes both as long as the magnitude is
        // within the limit. The limit itself is allowed.
        const bool within = std::isfinite(x) && std::abs(x) <= most && (range != Range::Size || x > 0);
        if (within) {
            *out = x;
            return;
        }
        const QString at = where(place, k);
        if (range == Range::Size)
            fail(QCoreApplication::translate("DesignFile", "%1 is %2, not a size above 0 and at most %3 mm.")
                     .arg(at)
                     .arg(x)
                     .arg(most));
        else if (angle)
            fail(QCoreApplication::translate("DesignFile", "%1 is %2, not an angle from %3 to %4 degrees.")
                     .arg(at)
                     .arg(x)
                     .arg(-most)
                     .arg(most));
        else
            fail(QCoreApplication::translate("DesignFile", "%1 is %2, not a length from %3 to %4 mm.")
                     .arg(at)
                     .arg(x)
                     .arg(-most)
                     .arg(most));
    }

    void readWeight(const QJsonObject &o, const char *k, const QString &place, int *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return;
        const double x = v.toDouble(0.0);
        // JSON has one kind of number, so a whole one is recognised by its floor: 400 and 400.0
        // pass, 400.5 has the floor 400 and is refused. The bounds also make the conversion to int
        // below exact.
        if (!v.isDouble() || !(x >= 1 && x <= 1000) || std::floor(x) != x) {
            fail(QCoreApplication::translate("DesignFile",
                                             "%1 is not a weight: a whole number from 1 to 1000.")
                     .arg(where(place, k)));
            return;
        }
        *out = int(x);
    }

    // Takes JSON's true and false as they are and converts nothing: 1 or "true" is a fault.
    void readSwitch(const QJsonObject &o, const char *k, const QString &place, bool *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return;
        if (!v.isBool()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not true or false.").arg(where(place, k)));
            return;
        }
        *out = v.toBool();
    }

    // Returns true when a text was stored, an empty one included, so callers that need some
    // content test for that themselves.
    bool readText(const QJsonObject &o, const char *k, const QString &place, qsizetype most, QString *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return false;
        if (!v.isString()) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a text.").arg(where(place, k)));
            return false;
        }
        const QString text = v.toString();
        // QString counts UTF-16 units, so a character outside the basic plane, such as most emoji,
        // uses up two of the limit.
        if (text.size() > most) {
            fail(QCoreApplication::translate("DesignFile", "%1 is longer than %2 characters.")
                     .arg(where(place, k))
                     .arg(most));
            return false;
        }
        *out = text;
        return true;
    }

    void readColour(const QJsonObject &o, ColorRef *out)
    {
        QString text;
        // #RRGGBB is 7 characters long. The bound of 16 leaves room for a mistyped colour to get
        // the message about its form, while a long text is refused for its length.
        if (!readText(o, "colour", {}, 16, &text))
            return;
        const std::optional<ColorRef> colour = readColorText(text);
        if (!colour) {
            fail(QCoreApplication::translate("DesignFile", "%1 is not a colour written #RRGGBB.")
                     .arg(quoted("colour")));
            return;
        }
        *out = *colour;
    }

    template <class E>
    void readName(const QJsonObject &o, const char *k, const QString &place, std::span<const Name<E>> names,
                  E *out)
    {
        const QJsonValue v = o.value(key(k));
        if (v.isUndefined())
            return;
        // Gathered during the search and used if nothing matches, so that the message can list the
        // accepted words.
        QStringList known;
        for (const Name<E> &n : names) {
            // The match is exact, case included: "Left" is refused where "left" is known. A value
            // that is no string falls through to the same fault.
            if (v.isString() && v.toString() == QLatin1String(n.name)) {
                *out = n.value;
                return;
            }
            known << quoted(n.name);
        }
        fail(QCoreApplication::translate("DesignFile", "%1 is not one of %2.")
                 .arg(where(place, k), known.join(QStringLiteral(", "))));
    }

    QString m_fault;
};

// Returns a view into the caller's bytes, which must outlive it. The mark is three bytes long and
// is dropped at the very start alone.
QByteArrayView withoutBom(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    return view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view;
}

} // namespace

// Builds the body through QJsonDocument and then splices the three leading keys into its text.
// They must not occur in the body too, or the file would hold them twice.
QByteArray encodeDesignFile(const ShapeDesign &design)
{
    const char *shape = std::holds_alternative<OvalDesign>(design) ? kOvalShape : kStampShape;
    const QJsonObject body = std::visit(Overloaded{
                                            [](const OvalDesign &d) { return ovalBody(d); },
                                            [](const StampDesign &d) { return stampBody(d); },
                                        },
                                        design);
    // QJsonDocument sorts the keys; the format, version and shape go first, where a look at the
    // file's beginning (and the desktop's test of its content) finds them.
    const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Indented);
    // The splice below cuts off exactly these two characters. An empty body would leave the comma
    // after the shape with nothing behind it, which is not valid JSON.
    Q_ASSERT(text.startsWith("{\n") && body.size() > 0);
    // These values are joined in as raw text, with no JSON escaping, so the format name and the
    // shape names must hold no quotes or backslashes. The four spaces match the indent
    // QJsonDocument writes.
    return QByteArray("{\n    \"format\": \"") + kDesignFileFormat +
           "\",\n    \"version\": " + QByteArray::number(kDesignFileVersion) + ",\n    \"shape\": \"" +
           shape + "\",\n" + text.sliced(2);
}

// Narrows down step by step: size, JSON, object, format, version, shape, and the values last, so
// that the message names the broadest thing wrong. `out` is assigned after the last check and
// stays untouched on any error.
Status decodeDesignFile(const QByteArray &bytes, ShapeDesign *out)
{
    // Tested before parsing, so an oversized input costs no parsing time or memory.
    if (bytes.size() > kDesignFileMostBytes)
        return Status::error(
            QCoreApplication::translate("DesignFile", "The file is too large to be a design file."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(withoutBom(bytes).toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Status::error(
            QCoreApplication::translate("DesignFile", "The file is not a design file: it is not sound JSON "
                                                      "text (the fault is at byte %1).")
                .arg(parseError.offset));
    if (!document.isObject())
        return Status::error(QCoreApplication::translate(
            "DesignFile",
            "The file is not a design file: its JSON text is not an object of keys and values."));
    const QJsonObject root = document.object();
    if (root.value(key("format")).toString() != QLatin1String(kDesignFileFormat))
        return Status::error(
            QCoreApplication::translate(
                "DesignFile", "The file is not a Velmora design file: it has no \"format\": \"%1\".")
                .arg(QLatin1String(kDesignFileFormat)));
    const QJsonValue version = root.value(key("version"));
    const double number = version.toDouble(0.0);
    // The default of 0 fails the test for a missing version, and 1.5 fails because its floor is 1.
    if (!version.isDouble() || !(number >= 1) || std::floor(number) != number)
        return Status::error(QCoreApplication::translate(
            "DesignFile", "The design file has no \"version\": a whole number from 1 up."));
    // Comes before the shape and the values are looked at, so a file with keys or shapes of a
    // later version is reported as newer and not as damaged.
    if (number > kDesignFileVersion)
        return Status::error(
            QCoreApplication::translate("DesignFile", "The design file is of version %1, newer than this "
                                                      "Velmora reads (up to version %2): open it in a newer "
                                                      "Velmora.")
                .arg(number)
                .arg(kDesignFileVersion));
    const QString shape = root.value(key("shape")).toString();
    if (shape != QLatin1String(kOvalShape) && shape != QLatin1String(kStampShape))
        return Status::error(QCoreApplication::translate(
                                 "DesignFile", "The design file's \"shape\" is neither \"%1\" nor \"%2\".")
                                 .arg(QLatin1String(kOvalShape), QLatin1String(kStampShape)));
    Reader reader;
    ShapeDesign read;
    if (shape == QLatin1String(kOvalShape))
        read = reader.oval(root);
    else
        read = reader.stamp(root);
    // The one place where faults found in the values turn into an error. The design read so far
    // may be partly default, so it must not be handed out before this test.
    if (reader.failed())
        return Status::error(QCoreApplication::translate("DesignFile", "The design file cannot be read: %1")
                                 .arg(reader.fault()));
    *out = std::move(read);
    return Status::ok();
}

// Judges by the first character that is not blank, after a byte order mark if there is one. This
// is a hint for telling kinds of files apart: any JSON object passes, and decodeDesignFile does
// the real checking. It works on the beginning of a file as well as on the whole.
bool looksLikeDesignFile(const QByteArray &bytes)
{
    for (const char c : withoutBom(bytes)) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{';
    }
    // Reached when the input is empty or holds nothing but blanks.
    return false;
}

} // namespace velmora
