// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design file of the oval seal and the rectangular stamp: what is saved loads back equal,
// and a file that is damaged anywhere is refused whole.
#include "files/designfile.h"
#include "model/stamppresets.h"
#include "testsupport.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

using namespace velmora;
using namespace velmora::test;

// Runs encodeDesignFile and decodeDesignFile against tables of designs and of file bytes. Helpers
// build designs at the edge of what is accepted, encode them, and put one changed value into the
// JSON tree before turning it back into bytes. The tests then check the decoded design, or the
// refusal message together with an untouched output. Nothing is shared between tests; each data
// slot passes its rows on by column name, so names and types must agree with the QFETCH lines of
// its partner. Declaring the metatype is what lets a ShapeDesign travel in such a column.
Q_DECLARE_METATYPE(velmora::ShapeDesign)

namespace {

// The size is odd both ways and the coloured pixels follow a diagonal pattern, so swapped axes or
// shifted rows would show. The largest channel values are 0x20 * 6 and 0x30 * 4, both 0xC0, so
// none overflows a byte. Only ARGB32 gets half-transparent pixels, as RGB32 has no alpha to keep.
QImage picture(QImage::Format format)
{
    QImage image(7, 5, format);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x + y) % 3 == 0)
                image.setPixel(
                    x, y, qRgba(0x20 * x, 0x30 * y, 0x90, format == QImage::Format_ARGB32 ? 0x80 : 0xFF));
    return image;
}

// A curve with fractional and negative coordinates, then a triangle as a second subpath. Both
// subpaths are closed, since the decoder refuses outlines left open.
EmblemPaths outlines()
{
    EmblemPaths p;
    p.units = QSizeF(120.5, 80.25);
    // QPainterPath starts with the odd-even rule, so a fill rule lost in the file would show up as
    // a difference.
    p.paths.setFillRule(Qt::WindingFill);
    p.paths.moveTo(10.125, 5);
    p.paths.cubicTo(40.5, -3.75, 90, 20.001, 110, 70);
    p.paths.lineTo(10.125, 70);
    p.paths.closeSubpath();
    p.paths.moveTo(50, 30);
    p.paths.lineTo(60, 40);
    p.paths.lineTo(50, 40);
    p.paths.closeSubpath();
    // The paths go through keptPaths first, so the design holds them in the form that function
    // returns, and that form is what the decoded design is compared with.
    return keptPaths(p);
}

// Values at the ends of the accepted ranges: a width of 1000, lengths of -1000 and 1000, angles of
// 3600 and -3600, weights of 1 and 1000. The table of damaged files refuses values just past
// these, so the two together pin the limits.
OvalDesign unusualOval()
{
    OvalDesign d;
    d.widthMm = 1000;
    d.heightMm = 0.1;
    d.color = 0x123456;
    d.ovals[0] = {false, -1000, 1000};
    // The sum 0.1 + 0.2 is the double 0.30000000000000004, not 0.3, so a number written with too
    // few digits comes back unequal.
    d.ovals[2] = {true, 0.1 + 0.2, 1e-9};
    d.rings[0].text.clear();
    d.rings[0].face = QStringLiteral("Liberation Serif");
    d.rings[0].weight = 1;
    d.rings[0].startDegrees = 3600;
    d.rings[0].endDegrees = -3600;
    // Quotes, the backslash, the tab and the line break need escaping in JSON; the other
    // characters test the UTF-8 path.
    d.rings[1].text = QStringLiteral("«кавычки» \"quotes\" \\ \t\n\u00A0☺");
    d.rings[1].weight = 1000;
    d.rings[1].spread = true;
    d.rings[1].spacingMm = -0.7;
    d.centreLines[0].shown = false;
    d.centreLines[1].offsetMm = -12.345678901234567;
    d.centreLines[2].text.clear();
    d.centreLines[2].face.clear();
    return d;
}

// Passing a null image or empty paths gives an emblem with only the other part, or with neither.
OvalDesign withEmblem(const QImage &image, const EmblemPaths &paths)
{
    OvalDesign d;
    d.emblem.picture = image;
    d.emblem.paths = paths;
    d.emblem.widthMm = 12.5;
    // The second coordinate is the next double above 3, so 15 significant digits would turn it
    // into 3.
    d.emblem.centreMm = QPointF(-1.25, 3.0000000000000004);
    return d;
}

// The largest stamp the reader takes: as many rows as the limit allows and, in some of them, as
// many cells. One entry more in either list is refused.
StampDesign manyRows()
{
    StampDesign d;
    d.widthMm = 999.5;
    d.heightMm = 0.001;
    d.frame = {StampFrameKind::Double, 0.7, 0.2, 0.35, 0};
    d.marginMm = -2;
    d.cellPaddingMm = 0;
    d.spacing = StampRowSpacing::Fixed;
    // A third has no finite decimal or binary form, so this too depends on enough digits being
    // written.
    d.rowSpacingMm = 1.0 / 3.0;
    d.color = 0xFFFFFF;
    // The default stamp already has rows; without clearing them the design would go past the
    // limit.
    d.rows.clear();
    for (int i = 0; i < kDesignFileMostRows; ++i) {
        StampRow row;
        row.text = i % 7 == 0 ? QString() : QStringLiteral("Строка %1 ____").arg(i);
        row.align = StampAlign(i % 4);
        row.letterSpacingMm = -0.25 * (i % 3);
        row.ruleBelow = i % 2 == 0;
        row.cellRules = i % 3 != 0;
        row.weight = 100 + i;
        // With 200 rows this picks rows 1, 51, 101 and 151, counted from zero. Their 50 cells have
        // widths from -3 to 21.5 and every other text empty; the remaining rows have no cells.
        if (i % 50 == 1) {
            for (int c = 0; c < kDesignFileMostCells; ++c)
                row.cells.push_back(
                    {c % 2 ? QString() : QStringLiteral("%1").arg(c), c * 0.5 - 3, StampAlign(c % 4)});
        }
        d.rows.push_back(row);
    }
    return d;
}

// Input that does not parse gives an empty object without any error, so this is meant for output
// of the encoder.
QJsonObject objectOfFile(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// QJsonObject keeps its keys sorted, so these bytes have another key order and other blanks than
// the encoder's own. Files made here therefore also show that the reader does not depend on
// either.
QByteArray fileOf(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The file of the design with one value put at a path of keys and list positions ("rings/0/text");
// an undefined value removes the key.
QJsonValue changed(QJsonValue at, QStringList path, const QJsonValue &value)
{
    // The path is used up, so the value replaces whatever stood here, even if it is of another
    // JSON type.
    if (path.isEmpty())
        return value;
    // The path is passed by value, so taking a step off shortens only this call's copy. For
    // "rings/0/text" the calls handle the whole file, the list of rings, the first ring, and then
    // return the new text.
    const QString step = path.takeFirst();
    // QJson values are copies, not references into the tree. Each level changes its own copy and
    // returns it, and the caller puts that back in place.
    if (at.isArray()) {
        QJsonArray a = at.toArray();
        // The position counts from zero and must already exist in the list; assigning does not
        // lengthen it.
        const int i = step.toInt();
        if (value.isUndefined() && path.isEmpty())
            a.removeAt(i);
        else
            a[i] = changed(a.at(i), path, value);
        return a;
    }
    // A missing key is simply inserted. That is how "rows/1/cells" works on a default stamp, whose
    // rows without cells leave that key out.
    QJsonObject o = at.toObject();
    if (value.isUndefined() && path.isEmpty())
        o.remove(step);
    else
        o[step] = changed(o.value(step), path, value);
    return o;
}

// Starts from a file the reader accepts and alters one place, so a refusal can only come from that
// place.
QByteArray fileWith(const ShapeDesign &design, const QString &path, const QJsonValue &value)
{
    return fileOf(changed(objectOfFile(encodeDesignFile(design)), path.split(u'/'), value).toObject());
}

// Returns the raw PNG bytes. Callers cut or patch them first and apply toBase64 themselves.
QByteArray base64Png(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return buffer.data();
}

// The CRC-32 that PNG chunks carry, worked out bit by bit: it starts with all bits set and the
// result is inverted.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        // Subtracting the low bit from an unsigned zero gives all ones when it is set and zero
        // when it is not, so the polynomial is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A sound PNG whose header claims a picture of this size: nothing need be decoded to refuse it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = base64Png(picture(QImage::Format_RGB32));
    // The header chunk's type and data start at byte 12; its CRC follows them.
    for (int k = 0; k < 4; ++k) {
        // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and becomes the bytes 00
        // 00 4E 20. Width sits at bytes 16 to 19 and height at 20 to 23.
        png[16 + k] = char(width >> (24 - 8 * k));
        png[20 + k] = char(height >> (24 - 8 * k));
    }
    // The checksum covers the 4 type bytes and the 13 data bytes, which end at byte 28, so it is
    // stored from byte 29. Left as it was, it would no longer match and the picture could be
    // refused as broken instead of for its size.
    const quint32 crc = crc32(QByteArrayView(png).sliced(12, 17));
    for (int k = 0; k < 4; ++k)
        png[29 + k] = char(crc >> (24 - 8 * k));
    return png;
}

// Sorted and joined into one string, so a test can compare a whole set of keys and a failure shows
// which one is missing or extra.
QString keysOf(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys.join(u' ');
}

} // namespace

// Qt Test runs the slot ending in _data first and then its partner once for each row. The slot
// without such a partner runs once.
class TestDesignFileCodec : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<ShapeDesign>("design");
        QTest::newRow("default oval") << ShapeDesign(OvalDesign{});
        QTest::newRow("default stamp") << ShapeDesign(StampDesign{});
        // Looping over the list means a preset added later is covered without touching this table.
        for (const StampPreset &preset : stampPresets())
            QTest::newRow(preset.name) << ShapeDesign(stampPresetDesign(preset.id));
        QTest::newRow("oval of unusual values") << ShapeDesign(unusualOval());
        QTest::newRow("emblem picture") << ShapeDesign(withEmblem(picture(QImage::Format_RGB32), {}));
        QTest::newRow("emblem picture with transparency")
            << ShapeDesign(withEmblem(picture(QImage::Format_ARGB32), {}));
        QTest::newRow("emblem outlines") << ShapeDesign(withEmblem({}, outlines()));
        QTest::newRow("emblem picture and outlines")
            << ShapeDesign(withEmblem(picture(QImage::Format_RGB32), outlines()));
        // A width and a centre without picture or outlines must still be written, or the placing
        // would be lost.
        OvalDesign placedOnly;
        placedOnly.emblem.widthMm = -3;
        placedOnly.emblem.centreMm = QPointF(1000, -1000);
        QTest::newRow("emblem placed without a picture") << ShapeDesign(placedOnly);
        QTest::newRow("stamp of many rows and cells") << ShapeDesign(manyRows());
        // Having no rows has to be written as an empty list, because a file that leaves out "rows"
        // gets the default ones.
        StampDesign none;
        none.rows.clear();
        none.frame.kind = StampFrameKind::None;
        QTest::newRow("stamp without rows or frame") << ShapeDesign(none);
    }
    void roundTrip()
    {
        QFETCH(ShapeDesign, design);
        const QByteArray file = encodeDesignFile(design);
        // The target starts as the other kind of design, so the decoder has to replace it; a call
        // that returned success without filling it would fail the comparison.
        ShapeDesign back =
            std::holds_alternative<OvalDesign>(design) ? ShapeDesign(StampDesign{}) : OvalDesign{};
        const Status read = decodeDesignFile(file, &back);
        QVERIFY2(read, qPrintable(read.message()));
        // The text first, which shows what differs; then every value, the picture's pixels too.
        QCOMPARE(QString::fromUtf8(encodeDesignFile(back)), QString::fromUtf8(file));
        QVERIFY(back == design);
        // Inside this class the test slot of the same name hides the function, so the call needs
        // the namespace.
        QVERIFY(velmora::looksLikeDesignFile(file));
    }

    // Each kind of damage is refused with a message that names it, and the design given to be
    // filled is left as it was.
    void damagedFileRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const OvalDesign oval;
        const StampDesign stamp;
        const QByteArray ovalFile = encodeDesignFile(oval);
        // Empty objects are valid entries that take the defaults, so only their number can be the
        // reason for refusal.
        QJsonArray tooMany;
        for (int i = 0; i < 4; ++i)
            tooMany.append(QJsonObject());

        QTest::newRow("empty") << QByteArray() << "not sound JSON";
        QTest::newRow("cut short") << ovalFile.first(ovalFile.size() / 2) << "not sound JSON";
        QTest::newRow("a template") << readAll(samplePath(QStringLiteral("shablon/red_seal.txt")))
                                    << "not sound JSON";
        // The replacement does something only if the default oval's text contains this word. 0xCC
        // opens a two-byte sequence in UTF-8, and 0xCE cannot continue it.
        QTest::newRow("not UTF-8") << QByteArray(ovalFile).replace("МОСКВА", "\xCC\xCE\xD1\xCA\xC2\xC0")
                                   << "not sound JSON";
        QTest::newRow("a list") << QByteArray("[1, 2]") << "not an object";
        // Blanks alone would be refused as unsound JSON, so this message shows that the size is
        // checked before parsing.
        QTest::newRow("too large") << QByteArray(kDesignFileMostBytes + 1, ' ') << "too large";
        // An undefined value makes fileWith remove the key.
        QTest::newRow("no format") << fileWith(oval, "format", QJsonValue::Undefined) << "has no \"format\"";
        QTest::newRow("other format") << fileWith(oval, "format", "velmora-template") << "has no \"format\"";
        QTest::newRow("no version") << fileWith(oval, "version", QJsonValue::Undefined) << "no \"version\"";
        QTest::newRow("version as text") << fileWith(oval, "version", "1") << "no \"version\"";
        QTest::newRow("version 0") << fileWith(oval, "version", 0) << "no \"version\"";
        QTest::newRow("fractional version") << fileWith(oval, "version", 1.5) << "no \"version\"";
        QTest::newRow("newer version") << fileWith(oval, "version", 2) << "version 2, newer";
        QTest::newRow("no shape") << fileWith(oval, "shape", QJsonValue::Undefined) << "\"shape\" is neither";
        QTest::newRow("unknown shape") << fileWith(oval, "shape", "rhombus") << "\"shape\" is neither";

        QTest::newRow("size as text") << fileWith(oval, "widthMm", "50") << "\"widthMm\" is not a number";
        QTest::newRow("no size") << fileWith(oval, "heightMm", 0) << "\"heightMm\" is 0, not a size above 0";
        QTest::newRow("size too large")
            << fileWith(stamp, "widthMm", 1000.5) << "\"widthMm\" is 1000.5, not a size";
        // QJsonValue could not carry this number into a file, so the text is edited directly. The
        // match depends on the encoder writing exactly one blank after the colon.
        QTest::newRow("number past a double")
            << QByteArray(ovalFile).replace("\"widthMm\": 50", "\"widthMm\": 1e999") << "not sound JSON";
        // Paths count entries from zero, while messages count from one: "rings/0" is reported as
        // ring 1.
        QTest::newRow("length too long")
            << fileWith(oval, "rings/0/capHeightMm", -1000.01)
            << "ring 1, \"capHeightMm\" is -1000.01, not a length from -1000 to 1000 mm";
        QTest::newRow("angle of many turns") << fileWith(oval, "rings/1/startDegrees", 3601)
                                             << "ring 2, \"startDegrees\" is 3601, not an angle";
        QTest::newRow("weight 0") << fileWith(oval, "centreLines/2/weight", 0)
                                  << "centre line 3, \"weight\" is not a weight";
        QTest::newRow("weight 1001") << fileWith(oval, "centreLines/0/weight", 1001)
                                     << "\"weight\" is not a weight";
        QTest::newRow("fractional weight")
            << fileWith(oval, "rings/0/weight", 400.5) << "\"weight\" is not a weight";
        QTest::newRow("weight by name")
            << fileWith(oval, "rings/0/weight", "bold") << "\"weight\" is not a weight";
        QTest::newRow("switch as a number")
            << fileWith(oval, "ovals/0/shown", 1) << "oval 1, \"shown\" is not true or false";
        QTest::newRow("text as a number")
            << fileWith(oval, "rings/0/text", 5) << "ring 1, \"text\" is not a text";
        // Here and in the rows on face, rows and cells, the input follows the constant but the
        // message spells out the number, so changing a limit means changing the expected text as
        // well.
        QTest::newRow("text too long")
            << fileWith(oval, "centreLines/0/text", QString(kDesignFileMostTextChars + 1, u'Ж'))
            << "\"text\" is longer than 4096 characters";
        QTest::newRow("face too long")
            << fileWith(oval, "rings/1/face", QString(kDesignFileMostFaceChars + 1, u'a'))
            << "\"face\" is longer than 256 characters";
        QTest::newRow("colour by name") << fileWith(oval, "colour", "red") << "\"colour\" is not a colour";
        QTest::newRow("colour too short")
            << fileWith(stamp, "colour", "#12345") << "\"colour\" is not a colour";
        QTest::newRow("four ovals") << fileWith(oval, "ovals", tooMany)
                                    << "\"ovals\" holds 4 entries, more than 3";
        QTest::newRow("three rings") << fileWith(oval, "rings",
                                                 QJsonArray{QJsonObject(), QJsonObject(), QJsonObject()})
                                     << "\"rings\" holds 3 entries, more than 2";
        QTest::newRow("four centre lines")
            << fileWith(oval, "centreLines", tooMany) << "\"centreLines\" holds 4";
        QTest::newRow("ovals not a list")
            << fileWith(oval, "ovals", QJsonObject()) << "\"ovals\" is not a list";
        QTest::newRow("oval not an object") << fileWith(oval, "ovals/1", 3) << "oval 2 is not an object";

        const OvalDesign emblem = withEmblem(picture(QImage::Format_RGB32), outlines());
        QTest::newRow("emblem not an object")
            << fileWith(oval, "emblem", "star.png") << "\"emblem\" is not an object";
        QTest::newRow("emblem too wide")
            << fileWith(emblem, "emblem/widthMm", 2000) << "the emblem, \"widthMm\" is 2000";
        QTest::newRow("picture not base64") << fileWith(emblem, "emblem/picture", "iVBOR*w0K")
                                            << "the emblem, \"picture\" is not a PNG picture";
        QTest::newRow("picture not a PNG")
            << fileWith(emblem, "emblem/picture", QString::fromLatin1(QByteArray("BM6").toBase64()))
            << "\"picture\" is not a PNG picture";
        // The signature and the header chunk take 33 bytes, so 40 bytes leave a readable header
        // and break off in the next chunk. The size is known, yet the picture is still refused.
        QTest::newRow("picture cut short")
            << fileWith(emblem, "emblem/picture",
                        QString::fromLatin1(base64Png(picture(QImage::Format_RGB32)).first(40).toBase64()))
            << "\"picture\" is not a PNG picture";
        // Only 60000 pixels, but one side is past the limit for a single side.
        QTest::newRow("picture too large")
            << fileWith(emblem, "emblem/picture", QString::fromLatin1(pngClaiming(20000, 3).toBase64()))
            << "\"picture\" is a picture of 20000 x 3 pixels, more than 10000";
        // Both sides are within 10000, so the side limit does not apply. At four bytes per pixel
        // the picture would need 324,000,000 bytes, and that amount is what gets it refused.
        QTest::newRow("picture past the allocation limit")
            << fileWith(emblem, "emblem/picture", QString::fromLatin1(pngClaiming(9000, 9000).toBase64()))
            << "\"picture\" is a picture of 9000 x 9000 pixels, too large to load";
        // The text holds the width and height of the box, the fill rule and then the path
        // commands. This row and the next two each spoil one of these parts.
        QTest::newRow("outlines of an unknown rule")
            << fileWith(emblem, "emblem/outlines", "10 10 wobbly M 1 1 L 2 2 Z")
            << "\"outlines\" cannot be read as outlines";
        QTest::newRow("outlines of no box")
            << fileWith(emblem, "emblem/outlines", "0 0 nonzero M 1 1 L 2 2 Z")
            << "\"outlines\" cannot be read";
        QTest::newRow("outlines left open")
            << fileWith(emblem, "emblem/outlines", "10 10 nonzero M 1 1 L 2 2")
            << "\"outlines\" cannot be read";

        // The loops run up to and including the limit, which gives 201 rows and 51 cells.
        QJsonArray rows, cells;
        for (int i = 0; i <= kDesignFileMostRows; ++i)
            rows.append(QJsonObject());
        for (int i = 0; i <= kDesignFileMostCells; ++i)
            cells.append(QJsonObject());
        QTest::newRow("too many rows")
            << fileWith(stamp, "rows", rows) << "\"rows\" holds 201 entries, more than 200";
        QTest::newRow("too many cells")
            << fileWith(stamp, "rows/1/cells", cells) << "row 2, \"cells\" holds 51 entries, more than 50";
        QTest::newRow("rows not a list") << fileWith(stamp, "rows", "two") << "\"rows\" is not a list";
        QTest::newRow("row not an object")
            << fileWith(stamp, "rows/1", QJsonArray()) << "row 2 is not an object";
        QTest::newRow("unknown alignment")
            << fileWith(stamp, "rows/0/align", "middle")
            << "row 1, \"align\" is not one of \"left\", \"centre\", \"right\", \"justified\"";
        QTest::newRow("alignment by number")
            << fileWith(stamp, "rows/0/cells", QJsonArray{QJsonObject{{"align", 1}}})
            << "row 1, cell 1, \"align\" is not one of";
        // The first cell is empty but valid, so the message has to name the second one.
        QTest::newRow("cell width as text")
            << fileWith(stamp, "rows/1/cells", QJsonArray{QJsonObject(), QJsonObject{{"widthMm", "wide"}}})
            << "row 2, cell 2, \"widthMm\" is not a number";
        QTest::newRow("unknown frame")
            << fileWith(stamp, "frame/kind", "triple") << "the frame, \"kind\" is not one of";
        QTest::newRow("frame pen too thick")
            << fileWith(stamp, "frame/penMm", 1001) << "the frame, \"penMm\" is 1001";
        QTest::newRow("frame not an object")
            << fileWith(stamp, "frame", true) << "\"frame\" is not an object";
        QTest::newRow("unknown spacing")
            << fileWith(stamp, "rowSpacing", "tight") << "\"rowSpacing\" is not one of";
        QTest::newRow("rule as text")
            << fileWith(stamp, "rows/0/ruleBelow", "true") << "row 1, \"ruleBelow\" is not true";
        // The fault past a sound beginning: nothing read before it is handed out.
        QTest::newRow("last row damaged")
            << fileWith(manyRows(), "rows/199/capHeightMm", "3") << "row 200, \"capHeightMm\"";
    }
    void damagedFileRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        // The output starts as a stamp, so an oval file that was partly read into it would change
        // the kind of design as well as its values.
        const ShapeDesign before = stampPresetDesign(StampPresetId::Paid);
        ShapeDesign out = before;
        const Status read = decodeDesignFile(file, &out);
        QVERIFY(!read);
        // The table holds only the telling part of each message, so wording around it can change
        // without breaking the rows.
        QVERIFY2(read.message().contains(message), qPrintable(read.message()));
        QVERIFY(out == before);
    }

    // What a later version may add is passed over, and what a file leaves out takes the
    // default: the whole of a design, a part of a list, a value of an entry.
    void unknownKeysIgnoredAndMissingKeysDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<ShapeDesign>("expected");
        // Ends in a comma and a blank, so each row adds just the shape and the keys it is about.
        const QByteArray head = R"("format": "velmora-design", "version": 1, )";
        QTest::newRow("bare oval") << "{" + head + R"("shape": "oval"})" << ShapeDesign(OvalDesign{});
        QTest::newRow("bare stamp") << "{" + head + R"("shape": "stamp"})" << ShapeDesign(StampDesign{});

        QJsonObject extended = objectOfFile(encodeDesignFile(OvalDesign{}));
        extended.insert("gradient", QJsonObject{{"from", "#000000"}, {"angleDegrees", 30}});
        // Unknown keys of different types go in at the top, in a ring and in an oval, so skipping
        // them is tested at each of these levels.
        extended = changed(extended, {"rings", "0", "kerning"}, true).toObject();
        extended = changed(extended, {"ovals", "2", "dashMm"}, QJsonArray{1, 2}).toObject();
        QTest::newRow("unknown keys at every level") << fileOf(extended) << ShapeDesign(OvalDesign{});

        // Ovals, rings and centre lines have a fixed number in a design. A shorter list changes
        // its first entries and leaves the others at their defaults, so even an empty
        // "centreLines" keeps the default lines.
        OvalDesign firstRing;
        firstRing.rings[0].text = QStringLiteral("ИП ИВАНОВ");
        firstRing.ovals[0].penMm = 1;
        QTest::newRow("lists shorter than the design's")
            << "{" + head +
                   R"("shape": "oval", "rings": [{"text": "ИП ИВАНОВ"}], "ovals": [{"penMm": 1}], )" +
                   R"("centreLines": []})"
            << ShapeDesign(firstRing);

        // Rows and cells work the other way: the list in the file sets how many there are, so one
        // entry leaves one row and the default rows are gone. Values an entry does not give come
        // from StampRow and StampCell.
        StampDesign oneRow;
        oneRow.rows = {StampRow{}};
        oneRow.rows[0].text = QStringLiteral("ОПЛАЧЕНО");
        oneRow.rows[0].cells = {StampCell{}};
        oneRow.frame.gapMm = 2;
        QTest::newRow("entries of one value")
            << "{" + head +
                   R"("shape": "stamp", "rows": [{"text": "ОПЛАЧЕНО", "cells": [{}]}], "frame": {"gapMm": 2}})"
            << ShapeDesign(oneRow);

        StampDesign noRows;
        noRows.rows.clear();
        QTest::newRow("no rows") << "{" + head + R"("shape": "stamp", "rows": []})" << ShapeDesign(noRows);
        QTest::newRow("byte order mark and blanks")
            << "\xEF\xBB\xBF \r\n\t" + encodeDesignFile(StampDesign{}) << ShapeDesign(StampDesign{});
    }
    void unknownKeysIgnoredAndMissingKeysDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(ShapeDesign, expected);
        ShapeDesign out;
        const Status read = decodeDesignFile(file, &out);
        QVERIFY2(read, qPrintable(read.message()));
        QCOMPARE(QString::fromUtf8(encodeDesignFile(out)), QString::fromUtf8(encodeDesignFile(expected)));
        QVERIFY(out == expected);
    }

    // A file of the default oval, saved by this version, loads as the default oval; a fresh
    // save begins with the format and holds the keys the overview lists.
    void defaultOvalFileAsDocumented()
    {
        ShapeDesign read = StampDesign{};
        // A file kept on disk catches a change made to the encoder and the decoder alike, which a
        // round trip would not notice.
        const Status s = decodeDesignFile(
            readAll(QStringLiteral(VELMORA_TEST_DATA "/designs/default-oval.velmora")), &read);
        QVERIFY2(s, qPrintable(s.message()));
        QVERIFY(read == ShapeDesign(OvalDesign{}));

        // Picture and outlines are both given so that all the emblem's keys appear in the file.
        const QByteArray file = encodeDesignFile(withEmblem(picture(QImage::Format_RGB32), outlines()));
        // Checked on the raw bytes, because the order of keys is lost once the file is read into a
        // QJsonObject.
        QVERIFY(file.startsWith(
            "{\n    \"format\": \"velmora-design\",\n    \"version\": 1,\n    \"shape\": \"oval\","));
        const QJsonObject o = objectOfFile(file);
        QCOMPARE(
            keysOf(o),
            QStringLiteral("centreLines colour emblem format heightMm ovals rings shape version widthMm"));
        QCOMPARE(o.value("widthMm").toDouble(), 50.0);
        QCOMPARE(o.value("colour").toString(), QStringLiteral("#000000"));
        QCOMPARE(o.value("ovals").toArray().size(), kOvalCount);
        QCOMPARE(keysOf(o.value("ovals")[0].toObject()), QStringLiteral("insetMm penMm shown"));
        QCOMPARE(
            keysOf(o.value("rings")[0].toObject()),
            QStringLiteral("capHeightMm endDegrees face insetMm spacingMm spread startDegrees text weight"));
        QCOMPARE(o.value("rings")[0]["startDegrees"].toDouble(), -45.0);
        QCOMPARE(keysOf(o.value("centreLines")[0].toObject()),
                 QStringLiteral("capHeightMm face offsetMm shown text weight"));
        QCOMPARE(keysOf(o.value("emblem").toObject()),
                 QStringLiteral("centreXMm centreYMm outlines picture widthMm"));
        // These are the box from outlines(), its winding rule written as "nonzero", and the first
        // move, followed by the curve.
        QVERIFY(o.value("emblem")["outlines"].toString().startsWith(
            QStringLiteral("120.5 80.25 nonzero M 10.125 5 C")));

        StampDesign stamp;
        // One row gets a cell so that its keys can be listed; the first row stays without any,
        // which shows that an empty list of cells is not written.
        stamp.rows[1].cells = {StampCell{}};
        const QJsonObject s2 = objectOfFile(encodeDesignFile(stamp));
        QCOMPARE(keysOf(s2), QStringLiteral("cellPaddingMm colour format frame heightMm marginMm rowSpacing "
                                            "rowSpacingMm rows shape version widthMm"));
        QCOMPARE(keysOf(s2.value("frame").toObject()),
                 QStringLiteral("cornerRadiusMm gapMm innerPenMm kind penMm"));
        QCOMPARE(
            keysOf(s2.value("rows")[1].toObject()),
            QStringLiteral(
                "align capHeightMm cellRules cells face letterSpacingMm linePenMm ruleBelow text weight"));
        QCOMPARE(keysOf(s2.value("rows")[1]["cells"][0].toObject()), QStringLiteral("align text widthMm"));
        QVERIFY(!s2.value("rows")[0].toObject().contains("cells"));
        QCOMPARE(s2.value("colour").toString(), QStringLiteral("#1030C0"));
        QCOMPARE(s2.value("frame")["kind"].toString(), QStringLiteral("single"));
        QCOMPARE(s2.value("rowSpacing").toString(), QStringLiteral("even"));
    }

    // The check goes by how the bytes begin and not by whether they can be read: an opening brace
    // counts only as the first character after a byte order mark and blanks. A brace further in,
    // as in the template row or the list, does not.
    void looksLikeDesignFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("looksLike");
        QTest::newRow("design file") << encodeDesignFile(StampDesign{}) << true;
        QTest::newRow("after a byte order mark and blanks")
            << QByteArray("\xEF\xBB\xBF\n  {\"shape\": 1}") << true;
        // Refused by the reader, but meant as one: its message is the one that helps.
        QTest::newRow("damaged design file") << QByteArray("{\"format\": ") << true;
        QTest::newRow("template") << readAll(samplePath(QStringLiteral("shablon/red_seal.txt"))) << false;
        QTest::newRow("template of a face in braces") << QByteArray("Tahoma {x}\r\n8\r\n") << false;
        QTest::newRow("JSON list") << QByteArray("[{}]") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blanks") << QByteArray(" \r\n") << false;
    }
    void looksLikeDesignFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, looksLike);
        QCOMPARE(velmora::looksLikeDesignFile(bytes), looksLike);
    }
};

// The class uses Q_OBJECT in a source file, so the moc output has to be included below, after the
// full class definition.
VELMORA_TEST_MAIN(TestDesignFileCodec)
#include "test_designfilecodec.moc"
