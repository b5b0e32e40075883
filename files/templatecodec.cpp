// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/templatecodec.h"

#include "model/extrakeys.h"
#include "model/numbers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QTextCodec>

#include <cmath>
#include <limits>

namespace velmora {

namespace {

using S = TemplateSlot;
using I = IntField;
using B = Switch;
using T = TextField;

// Each helper fills the one field its slot uses and sets the others to Count, one past the last
// real enumerator. Encoder and decoder switch on the slot first and index only with the field that
// belongs to it, so a Count never becomes an array index. A new kind of slot needs the same care.
constexpr TemplateLine intLine(IntField f)
{
    return {S::Int, f, B::Count, T::Count};
}
constexpr TemplateLine boolLine(Switch s)
{
    return {S::Bool, I::Count, s, T::Count};
}
constexpr TemplateLine textLine(TextField t)
{
    return {S::Text, I::Count, B::Count, t};
}

// The order is all that identifies a value; rings 2 and 3 keep theirs differently from 1 and 4.
// clang-format off
constexpr std::array<TemplateLine, kTemplateValueLines> kLines = {{
    {S::RingFontFace}, {S::RingFontSize}, {S::StampColor},                                 //  0- 2
    intLine(I::SpinEdit4),  intLine(I::SpinEdit5),  boolLine(B::CheckBox1),                //  3- 5 circle 1
    intLine(I::SpinEdit2),  intLine(I::SpinEdit6),  boolLine(B::CheckBox2),                //  6- 8 circle 2
    intLine(I::SpinEdit3),  intLine(I::SpinEdit7),  boolLine(B::CheckBox3),                //  9-11 circle 3
    intLine(I::SpinEdit9),  intLine(I::SpinEdit8),  boolLine(B::CheckBox6),                // 12-14 circle 4
    intLine(I::SpinEdit13), intLine(I::SpinEdit10), boolLine(B::CheckBox7),                // 15-17 circle 5
    intLine(I::SpinEdit21), intLine(I::SpinEdit22), intLine(I::SpinEdit1),  boolLine(B::CheckBox9),  // 18-21
    intLine(I::SpinEdit24), intLine(I::SpinEdit25), intLine(I::SpinEdit23), boolLine(B::CheckBox10), // 22-25
    boolLine(B::CheckBox4), textLine(T::Edit1), intLine(I::SpinEdit11),                    // 26-28 ring 1
    intLine(I::SpinEdit14), intLine(I::SpinEdit15),                                        // 29-30
    intLine(I::SpinEdit26), intLine(I::SpinEdit27), intLine(I::SpinEdit28),                // 31-33
    boolLine(B::CheckBox5), textLine(T::Edit2),                                            // 34-35 ring 2
    intLine(I::SpinEdit29), intLine(I::SpinEdit30), intLine(I::SpinEdit31),                // 36-38
    intLine(I::SpinEdit17), intLine(I::SpinEdit16), intLine(I::SpinEdit12),                // 39-41
    boolLine(B::CheckBox8), textLine(T::Edit3),                                            // 42-43 ring 3
    intLine(I::SpinEdit32), intLine(I::SpinEdit33), intLine(I::SpinEdit34),                // 44-46
    intLine(I::SpinEdit20), intLine(I::SpinEdit19), intLine(I::SpinEdit18),                // 47-49
    intLine(I::SpinEdit38), intLine(I::SpinEdit37), boolLine(B::CheckBox16),               // 50-52 emblem, option
    boolLine(B::CheckBox15), textLine(T::Edit4), intLine(I::SpinEdit43),                   // 53-55 ring 4
    intLine(I::SpinEdit44), intLine(I::SpinEdit45),                                        // 56-57
}};
// clang-format on

struct Section {
    // Sections are found by substring, so a start marker must not occur inside an end marker:
    // "***list1***" is not part of "***list1end***", because the character after the digit
    // differs.
    const char *start;
    const char *end;
};
// The position in this array decides what a section holds: 0 and 1 are the two memos, 2 to 5 the
// letter tables of rings 1 to 4 (index minus 2). Reordering the entries would change the file
// format.
constexpr std::array<Section, 6> kSections = {{
    {"***list1***", "***list1end***"},
    {"***list2***", "***list2end***"},
    {"***list3***", "***list3end***"},
    {"***list4***", "***list4end***"},
    {"***list5***", "***list5end***"},
    {"***list6***", "***list6end***"},
}};

// Our own section follows the six; the original's reader never looks for these.
const QLatin1String kExtraStart("***velmora***");
// Both extra markers are compared with whole lines, unlike the six sections' markers, which count
// wherever they stand in a line.
const QLatin1String kExtraEnd("***velmoraend***");
const QLatin1String kLastSectionEnd("***list6end***");

// Font face names longer than this are cut when read, as the platform's logical font does.
constexpr int kMaxFaceLength = 31;

// Used for writing only. The reader takes a lone CR, a lone LF or the pair as one line break.
const QByteArray kLineEnd("\r\n");

// The codec is looked up once, on first use, and belongs to Qt, so nobody here deletes it. Writing
// and reading both go through it, which keeps the two directions on the same code page.
QTextCodec *codec()
{
    static QTextCodec *const c = QTextCodec::codecForName("Windows-1251");
    return c;
}

// The code is padded to at least four hex digits and not cut when longer: 7 gives U+0007, 0x1F600
// gives U+1F600.
QString describeChar(char32_t c)
{
    const QString code = QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    // Half of a surrogate pair has no glyph to show.
    if (QChar::isSurrogate(c))
        return QCoreApplication::translate("TemplateFile", "U+%1 (half of a surrogate pair)").arg(code);
    return QStringLiteral("\"%1\" (U+%2)").arg(QString::fromUcs4(&c, 1), code);
}

// Names a text as the error messages show it to the user. Count is no real field and gives an
// empty string.
QString fieldDescription(TextField t)
{
    switch (t) {
    case TextField::Edit1:
        return QCoreApplication::translate("TemplateFile", "the ring 1 text (Edit1)");
    case TextField::Edit2:
        return QCoreApplication::translate("TemplateFile", "the ring 2 text (Edit2)");
    case TextField::Edit3:
        return QCoreApplication::translate("TemplateFile", "the ring 3 text (Edit3)");
    case TextField::Edit4:
        return QCoreApplication::translate("TemplateFile", "the ring 4 text (Edit4)");
    case TextField::Memo1:
        return QCoreApplication::translate("TemplateFile", "centre text 1 (Memo1)");
    case TextField::Memo2:
        return QCoreApplication::translate("TemplateFile", "centre text 2 (Memo2)");
    case TextField::Count:
        break;
    }
    return {};
}

// Appends the text in Windows-1251. A character the code page cannot hold would come back as
// "?", and a NUL would cut the file short when read, so both are refused; a line break in a
// one-line value would shift every line after it. The codec keeps a high surrogate at the very
// end waiting for its pair and lets it pass unwritten, so each character is looked at whole.
template <typename FieldName>
Status appendText(QByteArray &out, const QString &text, const FieldName &field, bool singleLine)
{
    // The whole text is tested first, as nearly every text passes. The walk through single
    // characters below serves to find the one to name in the message. `field` is a callable so
    // that the translated name is built only when an error needs it.
    QTextCodec *c = codec();
    const bool plain = c->canEncode(text) && !text.contains(QChar(0)) &&
                       !(!text.isEmpty() && text.back().isHighSurrogate()) &&
                       (!singleLine || (!text.contains(u'\r') && !text.contains(u'\n')));
    if (!plain) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            // A proper pair is reported as one character: D83D followed by DE00 is named U+1F600,
            // not U+D83D. Windows-1251 has nothing outside the basic plane, so a pair is refused
            // just as a lone half is.
            const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const char32_t code = pair ? QChar::surrogateToUcs4(ch, text.at(i + 1)) : ch.unicode();
            if (pair || ch.isSurrogate() || code == 0 || !c->canEncode(ch)) {
                return Status::error(QCoreApplication::translate(
                                         "TemplateFile",
                                         "The template cannot be saved: %1 holds the character %2, which "
                                         "Windows-1251 cannot hold. Nothing was written.")
                                         .arg(field(), describeChar(code)));
            }
            if (singleLine && (ch == u'\r' || ch == u'\n')) {
                return Status::error(QCoreApplication::translate(
                                         "TemplateFile",
                                         "The template cannot be saved: %1 holds a line break, which a "
                                         "template line cannot hold. Nothing was written.")
                                         .arg(field()));
            }
        }
    }
    // The reader looks for markers anywhere in a line and visits the value lines too, so a marker
    // in the middle of an ordinary text is as harmful as one on a line of its own.
    if (const std::optional<QString> marker = templateMarkerIn(text)) {
        return Status::error(
            QCoreApplication::translate("TemplateFile",
                                        "The template cannot be saved: %1 holds \"%2\", which marks a "
                                        "section of the file and would change the design when it is "
                                        "read back. Nothing was written.")
                .arg(field(), *marker));
    }
    out += c->fromUnicode(text);
    return Status::ok();
}

void appendNumber(QByteArray &out, qint64 value)
{
    out += QByteArray::number(value);
    out += kLineEnd;
}

// Qt refuses an image over its allocation limit as if it were no image at all; the emblem
// becomes 4 bytes a pixel when it is recoloured, so the limit is checked so, and said.
Status checkImageSize(QStringView base64, qsizetype line)
{
    // Strict decoding, so that damaged base64 is left to the value's own reader and its message
    // instead of being measured here.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return Status::ok(); // the reader says what is wrong with it
    QBuffer buffer;
    buffer.setData(*decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Asks for the dimensions without decoding the pixels, which is what makes the check possible
    // for a picture too large to load.
    const QSize size = reader.size();
    const qint64 limitMb = QImageReader::allocationLimit();
    // The product is taken in 64 bits so that large dimensions cannot overflow an int. With a
    // limit of 256 MB, 8192 x 8192 x 4 is exactly 268435456 bytes and passes; one more column is
    // refused. A limit of 0 means Qt sets none, and an invalid size is left to the reader.
    if (size.isValid() && limitMb > 0 && qint64(size.width()) * size.height() * 4 > limitMb * 1024 * 1024)
        return Status::error(QCoreApplication::translate("TemplateFile",
                                                         "Line %1 of the template holds an emblem of %2 x %3 "
                                                         "pixels, too large to load: an image may take at "
                                                         "most %4 MB.")
                                 .arg(line + 1)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(limitMb));
    return Status::ok();
}

// "png:iVBOR...": the picture must be what its name says and read as an emblem does.
Status readEmblemSource(const QString &value, qsizetype line, EmblemOriginal *source)
{
    // The value must hold a colon, as both parts are cut at its index. Base64 has no colon in its
    // alphabet, so the first one is the separator.
    const qsizetype colon = value.indexOf(u':');
    EmblemKind named = EmblemKind::Bmp;
    emblemKindNamed(QStringView(value).first(colon), &named);
    EmblemOriginal read;
    Status s = readEmblem(QByteArray::fromBase64(value.sliced(colon + 1).toLatin1()), &read);
    // A picture that reads without error still fails when it is empty or of another kind than the
    // prefix says. Both cases become an ordinary error here, so that the next step can add the
    // line number to it as to any other. `source` is set only after that.
    if (s && (read.image.isNull() || read.kind != named))
        s = Status::error(QCoreApplication::translate("TemplateFile", "it is not a %1 picture")
                              .arg(emblemKindName(named).toUpper()));
    if (!s)
        return Status::error(QCoreApplication::translate("TemplateFile",
                                                         "Line %1 of the template holds an emblem's "
                                                         "original that cannot be read: %2")
                                 .arg(line + 1)
                                 .arg(s.message()));
    *source = std::move(read);
    return Status::ok();
}

} // namespace

namespace {

// The text before the first NUL, which ends a template.
QByteArrayView beforeNul(const QByteArray &bytes)
{
    // The result is a view into `bytes`, which has to outlive it. Without a NUL the view covers
    // everything; with one in first place it is empty.
    const qsizetype nul = bytes.indexOf('\0');
    return QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
}

// The two overloads let splitView compare a decoded character and a raw byte in the same way.
char16_t code(QChar c)
{
    return c.unicode();
}
char16_t code(char c)
{
    // Through uchar first, because char may be signed: the byte 0xE0 has to become 0x00E0, not
    // 0xFFE0.
    return char16_t(uchar(c));
}

// Line breaks are the same in the bytes and in their Windows-1251 decoding, so one splitter
// serves both.
template <typename View> QList<View> splitView(View text)
{
    // A line break ends a line and does not start another, so "a\r\n" is one line, while
    // "a\r\n\r\nb" is three: "a", an empty one and "b". An empty text has no lines. The views
    // point into `text`, whose characters must stay alive as long as the list is used.
    QList<View> lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = code(text[i]);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.sliced(start, i - start));
            ++i;
            // Takes the LF of a CR LF pair along with its CR, or every line written by
            // encodeTemplate would be followed by an empty one and the value lines would shift.
            if (c == u'\r' && i < size && code(text[i]) == u'\n')
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // What follows the last break is a line only when it has characters; a file ending in a break
    // gets no extra empty line.
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

// The text a key is written with, or none where the design leaves it unset.
std::optional<QString> extraText(ExtraKey key, const TemplateExtras &x)
{
    const ProductionValues &p = x.production;
    const auto flag = [](bool on) { return QString(on ? u'1' : u'0'); };
    // Three states are kept apart: on is "1", off is "0", and a value the design never set writes
    // no line, so that it is still unset when read back.
    const auto optionalFlag = [&](const std::optional<bool> &on) {
        return on ? std::optional(flag(*on)) : std::nullopt;
    };
    switch (key) {
    case ExtraKey::FirstRingFontFace:
        return x.firstRingFont.face;
    case ExtraKey::FirstRingFontSize:
        return QString::number(x.firstRingFont.pointSize);
    case ExtraKey::FirstRingFontColor:
        return colorText(x.firstRingFont.color);
    // Written only where they differ from what a design without them means, so that every
    // design that does not use them is written as before.
    case ExtraKey::FirstRingFontWeight:
        if (x.firstRingFont.weight == kNormalWeight)
            return std::nullopt;
        return QString::number(x.firstRingFont.weight);
    case ExtraKey::RingFontName2:
    case ExtraKey::RingFontName3:
    case ExtraKey::RingFontName4:
        // The index comes from the distance between enumerators, so the three names must stay
        // consecutive and in ring order: RingFontName2 gives 0, RingFontName4 gives 2. The size,
        // weight and AlongCircle groups here and in setExtra rely on the same layout, AlongCircle1
        // being index 0 of its own array.
        return x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontName2)].face;
    case ExtraKey::RingFontSize2:
    case ExtraKey::RingFontSize3:
    case ExtraKey::RingFontSize4:
        if (const std::optional<int> &v =
                x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontSize2)].pointSize)
            return QString::number(*v);
        return std::nullopt;
    case ExtraKey::RingFontWeight2:
    case ExtraKey::RingFontWeight3:
    case ExtraKey::RingFontWeight4:
        if (const std::optional<int> &v =
                x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontWeight2)].weight)
            return QString::number(*v);
        return std::nullopt;
    case ExtraKey::AlongCircle1:
    case ExtraKey::AlongCircle2:
    case ExtraKey::AlongCircle3:
    case ExtraKey::AlongCircle4:
        return flag(x.alongCircle[std::size_t(key) - std::size_t(ExtraKey::AlongCircle1)]);
    case ExtraKey::Diameter:
        return decimalText(p.diameterMm);
    case ExtraKey::Format:
        return p.format ? std::optional(displayName(*p.format)) : std::nullopt;
    case ExtraKey::Dpi:
        return p.dpi ? std::optional(QString::number(*p.dpi)) : std::nullopt;
    case ExtraKey::Black:
        return optionalFlag(p.black);
    case ExtraKey::Negative:
        return optionalFlag(p.negative);
    case ExtraKey::Bilevel:
        return optionalFlag(p.bilevel);
    case ExtraKey::EmblemThreshold:
        // The default comes from the key table, the same source the reader's side uses for this
        // key. A value equal to it is left out of the file.
        if (x.emblemInk.thresholdPercent == int(extraDefault(key)))
            return std::nullopt;
        return QString::number(x.emblemInk.thresholdPercent);
    case ExtraKey::EmblemSpecks:
        if (x.emblemInk.specksMm2 == extraDefault(key))
            return std::nullopt;
        return decimalText(x.emblemInk.specksMm2);
    case ExtraKey::EmblemThresholdBmp:
        // Only the on state is written; a missing line stands for off.
        return x.emblemInk.thresholdBmp ? std::optional(flag(true)) : std::nullopt;
    case ExtraKey::EmblemSizeMm:
        // Written as a negated comparison so that NaN is left out together with zero and negative
        // sizes.
        if (!(x.emblemInk.sizeMm > 0))
            return std::nullopt;
        return decimalText(x.emblemInk.sizeMm);
    case ExtraKey::EmblemTrace:
        return x.emblemInk.trace ? std::optional(flag(true)) : std::nullopt;
    case ExtraKey::EmblemSmoothness:
        if (x.emblemInk.smoothnessPercent == int(extraDefault(key)))
            return std::nullopt;
        return QString::number(x.emblemInk.smoothnessPercent);
    case ExtraKey::EmblemPaths:
        if (x.emblemPaths.isEmpty())
            return std::nullopt;
        return emblemPathsText(x.emblemPaths);
    // These two are written by appendExtras itself, which encodes their bytes as base64, so there
    // is no text for them here.
    case ExtraKey::Emblem:
    case ExtraKey::EmblemSource:
        break;
    }
    return std::nullopt;
}

// The counterpart of extraText. Each std::get has to name the type readExtraValue produces for
// that key and throws when it differs, so a key whose kind changes in the table needs its case
// changed too. A key that occurs twice in a file keeps the later value.
void setExtra(ExtraKey key, const ExtraValue &value, TemplateExtras &x)
{
    switch (key) {
    case ExtraKey::FirstRingFontFace:
        x.firstRingFont.face = std::get<QString>(value);
        break;
    case ExtraKey::FirstRingFontSize:
        x.firstRingFont.pointSize = std::get<int>(value);
        break;
    case ExtraKey::FirstRingFontColor:
        x.firstRingFont.color = std::get<quint32>(value);
        break;
    case ExtraKey::FirstRingFontWeight:
        x.firstRingFont.weight = std::get<int>(value);
        break;
    case ExtraKey::RingFontName2:
    case ExtraKey::RingFontName3:
    case ExtraKey::RingFontName4:
        x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontName2)].face = std::get<QString>(value);
        break;
    case ExtraKey::RingFontSize2:
    case ExtraKey::RingFontSize3:
    case ExtraKey::RingFontSize4:
        x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontSize2)].pointSize = std::get<int>(value);
        break;
    case ExtraKey::RingFontWeight2:
    case ExtraKey::RingFontWeight3:
    case ExtraKey::RingFontWeight4:
        x.ringFonts[std::size_t(key) - std::size_t(ExtraKey::RingFontWeight2)].weight = std::get<int>(value);
        break;
    case ExtraKey::AlongCircle1:
    case ExtraKey::AlongCircle2:
    case ExtraKey::AlongCircle3:
    case ExtraKey::AlongCircle4:
        x.alongCircle[std::size_t(key) - std::size_t(ExtraKey::AlongCircle1)] = std::get<bool>(value);
        break;
    case ExtraKey::Emblem:
        x.emblem = std::get<QImage>(value);
        break;
    case ExtraKey::EmblemSource:
        break; // decoded where it is read, which can refuse it
    case ExtraKey::EmblemPaths:
        x.emblemPaths = readEmblemPaths(std::get<QString>(value)).value_or(EmblemPaths{});
        break;
    default:
        // The emblem's ink settings are asked first; a key they do not take goes on to the
        // production values. A new key therefore needs no case here as long as one of the two
        // accepts it.
        if (!x.emblemInk.assign(key, value))
            x.production.assign(key, value);
        break;
    }
}

// Whatever is written here must read back as the same value, and no line may hold a section
// marker: the six sections' scans visit these lines too.
Status appendExtras(QByteArray &out, const TemplateExtras &x)
{
    const auto refuse = [](const QString &what) {
        return Status::error(QCoreApplication::translate(
                                 "TemplateFile", "The template cannot be saved: %1. Nothing was written.")
                                 .arg(what));
    };
    // Writes one key=value line. The key passes the same checks as the value, since keys kept from
    // a file this program did not fully understand come through here as well. On an error a
    // half-written line may remain in `out`, which the caller then discards.
    const auto add = [&](const QString &key, const QString &value) -> Status {
        const auto field = [&] {
            return key == QLatin1String(extraKey(ExtraKey::FirstRingFontFace).name)
                       ? QCoreApplication::translate("TemplateFile", "the first-ring font name")
                       : key;
        };
        if (Status s = appendText(out, key, field, true); !s)
            return s;
        out += '=';
        if (Status s = appendText(out, value, field, true); !s)
            return s;
        out += kLineEnd;
        return Status::ok();
    };

    out += QByteArray(kExtraStart.data(), kExtraStart.size()) + kLineEnd;
    // The order of the key table is the order of the lines in the file. The reader goes by name,
    // so it does not depend on it.
    for (const ExtraKeyRow &row : kExtraKeys) {
        const QString name = QLatin1String(row.name);
        if (row.key == ExtraKey::Emblem) {
            if (x.emblem.isNull())
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!x.emblem.save(&buffer, "PNG"))
                return refuse(QCoreApplication::translate("TemplateFile",
                                                          "the emblem could not be stored as a PNG image"));
            // Added without appendText: base64 uses letters, digits, '+', '/' and '=', so it can
            // hold neither a line break nor the asterisks of a marker.
            out += name.toLatin1() + '=' + png.toBase64() + kLineEnd;
            continue;
        }
        if (row.key == ExtraKey::EmblemSource) {
            if (x.emblemSource.bytes.isEmpty())
                continue;
            // The original's bytes go out exactly as they were read, not encoded anew, behind the
            // name of their kind, which readEmblemSource checks against the picture.
            out += name.toLatin1() + '=' + emblemKindName(x.emblemSource.kind).toLatin1() + ':' +
                   x.emblemSource.bytes.toBase64() + kLineEnd;
            continue;
        }
        const std::optional<QString> text = extraText(row.key, x);
        if (!text)
            continue;
        // Runs the text through the reader's own parser before writing it. A value outside what
        // the key allows is thus reported now, while the design is still open, and not when the
        // saved file fails to load.
        if (!readExtraValue(row, *text)) {
            return refuse(QCoreApplication::translate("TemplateFile", "%1 '%2' is not %3")
                              .arg(name, quotedPiece(*text), expectedValue(row)));
        }
        if (Status s = add(name, *text); !s)
            return s;
    }
    // Keys this program does not know were kept by readExtras and go back in the order they came,
    // after the known ones, so that saving does not lose them.
    for (const auto &[key, value] : x.otherKeys) {
        if (Status s = add(key, value); !s)
            return s;
    }
    out += QByteArray(kExtraEnd.data(), kExtraEnd.size()) + kLineEnd;
    return Status::ok();
}

// Where the extra section starts: after the sixth section's end, as a whole line. A value in
// it that holds that end marker (a hand edit) leaves the section where it is, so that the value
// is refused rather than the section lost.
std::optional<qsizetype> extraSectionStart(const QList<QStringView> &lines)
{
    // The last line with the sixth end marker is normally the real one, but a value inside the
    // extra section may hold that text too. The loops below tell the two cases apart.
    qsizetype last = lines.size() - 1;
    while (last >= 0 && !lines.at(last).contains(kLastSectionEnd))
        --last;
    if (last < 0)
        return std::nullopt;
    for (qsizetype i = last - 1; i > 0 && lines.at(i) != kExtraEnd; --i) {
        if (lines.at(i) != kExtraStart)
            continue;
        bool ended = false;
        for (qsizetype j = last + 1; j < lines.size() && !ended; ++j)
            ended = lines.at(j) == kExtraEnd;
        bool sixthBefore = false;
        for (qsizetype j = i - 1; j >= 0 && !sixthBefore; --j)
            sixthBefore = lines.at(j).contains(kLastSectionEnd);
        if (ended && sixthBefore)
            return i;
        break;
    }
    // The ordinary case: the first start line after the sixth section. Lines in between are passed
    // over.
    for (qsizetype i = last + 1; i < lines.size(); ++i) {
        if (lines.at(i) == kExtraStart)
            return i;
    }
    return std::nullopt;
}

// Reads the section into a local value and hands it over only when the end line was reached, so an
// error leaves `extras` as it was. A template without the section is valid and leaves it untouched
// too. Messages count lines from 1, hence the i + 1.
Status readExtras(const QList<QStringView> &lines, TemplateExtras *extras)
{
    const std::optional<qsizetype> start = extraSectionStart(lines);
    if (!start)
        return Status::ok();
    TemplateExtras read;
    qsizetype i = *start + 1;
    for (; i < lines.size() && lines.at(i) != kExtraEnd; ++i) {
        const QStringView line = lines.at(i);
        if (line.isEmpty())
            continue;
        // Split at the first '=', so the value may hold more of them: "a=b=c" is the key "a" with
        // the value "b=c". The padding at the end of base64 survives for the same reason.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            return Status::error(
                QCoreApplication::translate("TemplateFile",
                                            "Line %1 of the template holds '%2' where a key=value line "
                                            "of the %3 section is expected.")
                    .arg(i + 1)
                    .arg(quotedPiece(line), kExtraStart));
        }
        const QStringView key = line.first(eq);
        const QStringView value = line.sliced(eq + 1);
        if (const std::optional<QString> marker = templateMarkerIn(line)) {
            return Status::error(
                QCoreApplication::translate("TemplateFile",
                                            "Line %1 of the template gives %2 a value that holds \"%3\", "
                                            "which marks a section of the file.")
                    .arg(i + 1)
                    .arg(quotedPiece(key), *marker));
        }
        // An unknown key is not an error. Its text is copied out of the view, since the list of
        // lines does not outlive the decoding.
        const ExtraKeyRow *row = extraKeyNamed(key);
        if (!row) {
            read.otherKeys.append({key.toString(), value.toString()});
            continue;
        }
        if (row->kind == ValueKind::Image) {
            // Has to come before readExtraValue, which decodes the picture and could only say that
            // it is no image.
            if (Status s = checkImageSize(value, i); !s)
                return s;
        }
        QString expected;
        const std::optional<ExtraValue> v = readExtraValue(*row, value, &expected);
        if (!v) {
            return Status::error(
                QCoreApplication::translate(
                    "TemplateFile", "Line %1 of the template gives %2 the value '%3', which is not %4.")
                    .arg(i + 1)
                    .arg(key, quotedPiece(value), expected));
        }
        // Handled here and not in setExtra, because decoding the original can fail and the message
        // needs the line's position.
        if (row->key == ExtraKey::EmblemSource) {
            if (Status s = readEmblemSource(std::get<QString>(*v), i, &read.emblemSource); !s)
                return s;
            continue;
        }
        setExtra(row->key, *v, read);
    }
    // The loop above stops either at the end line or past the last line; only the second case
    // arrives here.
    if (i >= lines.size()) {
        return Status::error(
            QCoreApplication::translate("TemplateFile",
                                        "The %1 section that begins on line %2 of the template has no "
                                        "end line %3: the file is cut short.")
                .arg(kExtraStart)
                .arg(*start + 1)
                .arg(kExtraEnd));
    }
    *extras = std::move(read);
    return Status::ok();
}

} // namespace

// Gives the raw bytes of each line, undecoded and without line breaks. Each line is copied, so the
// result does not depend on `bytes` afterwards. It splits by the same rule as decodeTemplate, so
// the indexes of the two agree.
QList<QByteArray> splitTemplateLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (QByteArrayView line : splitView(beforeNul(bytes)))
        lines.append(line.toByteArray());
    return lines;
}

// Returns the marker that stands first in the text, wherever it begins, or none. Three asterisks
// that do not continue as a known marker are allowed.
std::optional<QString> templateMarkerIn(QStringView text)
{
    static const QStringList markers = [] {
        QStringList all;
        for (const Section &section : kSections)
            all << QLatin1String(section.start) << QLatin1String(section.end);
        return all << kExtraStart << kExtraEnd;
    }();
    // Moves on by one character, not three, because a marker may overlap earlier asterisks: in
    // "****list1***" the try at 0 fails and the one at 1 matches.
    for (qsizetype at = text.indexOf(u"***"); at >= 0; at = text.indexOf(u"***", at + 1)) {
        const QStringView rest = text.sliced(at);
        for (const QString &marker : markers)
            if (rest.startsWith(marker))
                return marker;
    }
    return std::nullopt;
}

// A line's index in the table is its index in the file, counted from 0. The reference is to
// constant data and stays valid for the whole run.
const std::array<TemplateLine, kTemplateValueLines> &templateLineTable()
{
    return kLines;
}

// Collects what the settings hold into the form encodeTemplate writes. The emblem picture, its
// original, its ink settings and its paths are not filled in here and keep their defaults in the
// result.
TemplateData templateFromSettings(const StampSettings &settings,
                                  const std::array<LetterTable, kRingCount> &tables)
{
    TemplateData data;
    data.ringFontFace = settings.ringFont.face;
    data.ringFontSize = settings.ringFont.pointSize;
    data.stampColor = settings.stampColor;
    for (std::size_t i = 0; i < kIntFieldCount; ++i)
        data.ints[i] = settings.value(IntField(i));
    data.switches = settings.switches;
    data.texts = settings.texts;
    data.tables = tables;
    data.extras.firstRingFont = settings.firstRingFont;
    for (std::size_t i = 0; i < settings.ownRingFonts.size(); ++i) {
        // A ring without a font of its own keeps the default entry. Of an own font, the face, size
        // and weight are carried over.
        if (const std::optional<FontSpec> &own = settings.ownRingFonts[i])
            data.extras.ringFonts[i] = {own->face, own->pointSize, own->weight};
    }
    for (int ring = 0; ring < kRingCount; ++ring)
        data.extras.alongCircle[std::size_t(ring)] = settings.isChecked(ringControls(ring).alongCircle);
    data.extras.production = settings.production;
    data.extras.otherKeys = settings.otherKeys;
    return data;
}

// Writes the value lines in table order, then the six sections, then the extra section. Everything
// goes into a local buffer and `bytes` is set at the very end, so a text that cannot be stored
// leaves the caller's bytes unchanged, as the messages promise.
Status encodeTemplate(const TemplateData &data, QByteArray *bytes)
{
    QByteArray out;
    for (const TemplateLine &line : kLines) {
        switch (line.slot) {
        case S::RingFontFace:
            if (Status s = appendText(
                    out, data.ringFontFace,
                    [] { return QCoreApplication::translate("TemplateFile", "the ring font name"); }, true);
                !s)
                return s;
            out += kLineEnd;
            break;
        case S::RingFontSize:
            appendNumber(out, data.ringFontSize);
            break;
        case S::StampColor:
            // A colour is a signed 32-bit value in the file, as the platform's colour type is.
            appendNumber(out, qint32(data.stampColor));
            break;
        case S::Int:
            appendNumber(out, data.ints[std::size_t(line.intField)]);
            break;
        case S::Bool:
            out += data.switches[std::size_t(line.switchField)] ? "-1" : "0";
            out += kLineEnd;
            break;
        case S::Text:
            if (Status s = appendText(
                    out, data.texts[std::size_t(line.textField)],
                    [&] { return fieldDescription(line.textField); }, true);
                !s)
                return s;
            out += kLineEnd;
            break;
        }
    }
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        out += kLineEnd;
        out += kSections[k].start;
        out += kLineEnd;
        if (k < 2) {
            // A memo's text as it stands, and a final line break when it has none: the reader
            // drops the line before the end marker, which would otherwise be the memo's last.
            const TextField memo = k == 0 ? TextField::Memo1 : TextField::Memo2;
            const QString &text = data.texts[std::size_t(memo)];
            if (Status s = appendText(
                    out, text, [&] { return fieldDescription(memo); }, false);
                !s)
                return s;
            if (!text.isEmpty() && !text.endsWith(u'\r') && !text.endsWith(u'\n'))
                out += kLineEnd;
        } else {
            const int ring = int(k) - 2;
            const LetterTable &table = data.tables[std::size_t(ring)];
            // Tables can be long: convert the whole section at once, and only when that fails
            // look for the row to name.
            QString text;
            bool plain = true;
            for (const QString &row : table) {
                // Line breaks have to be looked for row by row: once the rows are joined, a break
                // inside a row looks like the one between two rows. The joined text ends in a
                // break, so the high surrogate at the very end that appendText guards against
                // cannot occur in it.
                plain = plain && !row.contains(u'\r') && !row.contains(u'\n') && !row.contains(QChar(0));
                text += row;
                text += QLatin1String("\r\n");
            }
            if (plain && codec()->canEncode(text) && !templateMarkerIn(text)) {
                out += codec()->fromUnicode(text);
            } else {
                // Reached when some row failed the quick test. appendText stops at the first bad
                // row and names it; rows are added exactly as the quick way would add them.
                for (qsizetype row = 0; row < table.size(); ++row) {
                    const auto field = [&] {
                        return QCoreApplication::translate("TemplateFile",
                                                           "row %1 of the ring %2 letter table (ListBox%2)")
                            .arg(row + 1) // counted from 1, as the user counts the list's rows
                            .arg(ring + 1);
                    };
                    if (Status s = appendText(out, table.at(row), field, true); !s)
                        return s;
                    out += kLineEnd;
                }
            }
        }
        // Makes the empty line that the reader drops before an end marker. Rows "a" and "b" become
        // the lines a, b, an empty one and the marker, and come back as two rows. An empty table
        // has just the empty line and comes back empty.
        out += kLineEnd;
        out += kSections[k].end;
        out += kLineEnd;
    }
    // A design whose extras are all at their defaults gets no extra section at all.
    if (!(data.extras == TemplateExtras{})) {
        if (Status s = appendExtras(out, data.extras); !s)
            return s;
    }
    *bytes = out;
    return Status::ok();
}

// Works in three steps on one list of lines: the fixed value lines by position, the extra section,
// then the six marked sections. The first error ends it, and `data` is replaced only when every
// step succeeded.
Status decodeTemplate(const QByteArray &bytes, TemplateData *data)
{
    // Decoded once as a whole: a template may hold a hundred thousand table rows.
    const QByteArrayView raw = beforeNul(bytes);
    // The codec takes its length as an int, so a longer text is refused before the cast below
    // could cut it.
    if (raw.size() > std::numeric_limits<int>::max())
        return Status::error(
            QCoreApplication::translate("TemplateFile", "The file is too large to be a template."));
    const QString all = codec()->toUnicode(raw.data(), int(raw.size()));
    // The lines are views into `all`, which must stay alive and unchanged until the end of the
    // function. Whatever is kept is copied with toString.
    const QList<QStringView> lines = splitView(QStringView(all));
    const qsizetype count = lines.size();
    TemplateData read;

    for (int i = 0; i < kTemplateValueLines; ++i) {
        // A file that is too short fails at the first index it lacks: with 10 lines, indexes 0 to
        // 9 are read and 10 is reported.
        if (i >= count)
            return Status::error(listIndexMessage(i));
        const TemplateLine &line = kLines[std::size_t(i)];
        const QString text = lines.at(i).toString();
        switch (line.slot) {
        case S::RingFontFace:
            read.ringFontFace = text.left(kMaxFaceLength);
            break;
        case S::Text:
            read.texts[std::size_t(line.textField)] = text;
            break;
        case S::Bool: {
            const std::optional<bool> on = strToBool(text);
            if (!on)
                return Status::error(notABooleanMessage(text));
            read.switches[std::size_t(line.switchField)] = *on;
            break;
        }
        case S::RingFontSize:
        case S::StampColor:
        case S::Int: {
            const std::optional<int> value = strToInt(text);
            if (!value)
                return Status::error(notAnIntegerMessage(text));
            // The colour goes back from signed to unsigned by its bits: -16777216 becomes
            // 0xFF000000, the reverse of the cast in encodeTemplate.
            if (line.slot == S::RingFontSize)
                read.ringFontSize = *value;
            else if (line.slot == S::StampColor)
                read.stampColor = ColorRef(quint32(*value));
            else
                read.ints[std::size_t(line.intField)] = *value;
            break;
        }
        }
    }

    // Before the six scans: a section marker in one of its values would otherwise throw them.
    if (Status s = readExtras(lines, &read.extras); !s)
        return s;

    // One flag serves all six scans and is never reset between them, so a section left open
    // carries on into the next scan; every scan visits the value lines too.
    bool on = false;
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        const QLatin1String start(kSections[k].start);
        const QLatin1String end(kSections[k].end);
        QStringList taken;
        // Each section goes through the whole file again, so the order of the sections does not
        // matter to a well-formed one. When a section occurs twice, the lines of both are joined
        // in `taken`.
        for (qsizetype i = 0; i < count; ++i) {
            const QStringView line = lines.at(i);
            // Kept in a variable because the start line switches the flag on but is not content
            // itself. A line with both markers counts as an end.
            const bool hasStart = line.contains(start);
            if (line.contains(end))
                on = false;
            else if (hasStart)
                on = true;
            // From here on a line belongs to the section, and its successor has to be looked at to
            // decide whether it is kept. That is why a section still open on the last line is an
            // error: with 70 lines the index reported is 70.
            if (!on || hasStart)
                continue;
            // The line before an end marker is dropped: in a file this program wrote, that is
            // the empty line the content's own final line break produced.
            if (i + 1 >= count)
                return Status::error(listIndexMessage(count));
            if (!lines.at(i + 1).contains(end))
                taken.append(line.toString());
        }
        if (k < 2) {
            // Every line gets CR LF back, whatever break it had in the file. A memo "a" saved
            // without a final break therefore returns as "a\r\n", and an empty one stays empty.
            QString memo;
            for (const QString &l : std::as_const(taken))
                memo += l + QStringLiteral("\r\n");
            read.texts[k == 0 ? std::size_t(TextField::Memo1) : std::size_t(TextField::Memo2)] = memo;
        } else {
            read.tables[k - 2] = taken;
        }
    }

    *data = std::move(read);
    return Status::ok();
}

} // namespace velmora
