// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extrakeys.h"

#include "model/emblempaths.h"
#include "model/numbers.h"
#include "model/outputformat.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Font faces longer than this are cut, as the platform's logical font does.
constexpr int kMaxFaceLength = 31;

// The 'f' format keeps exponents out of messages: a million reads 1000000, not 1e+06. The shortest
// precision writes 40 and 41.5 without trailing zeros.
QString number(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// The match is exact, case included. The pointer leads into kExtraKeys itself, so the caller does
// not own it, and it is null for an unknown name.
const ExtraKeyRow *extraKeyNamed(QStringView name)
{
    for (const ExtraKeyRow &row : kExtraKeys) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// readExtraValue hands this text out when it refuses a value, so the wording has to agree with the
// checks there: "above" for a bound that is itself refused, "from" for one that is accepted.
QString expectedValue(const ExtraKeyRow &row)
{
    switch (row.kind) {
    case ValueKind::Switch:
        return QCoreApplication::translate("TemplateFile", "0 or 1");
    case ValueKind::WholeNumber:
        // A row that spans the whole int range sets no limit of its own, so its bounds are not
        // worth showing.
        if (row.lowest <= kIntLowest && row.highest >= kIntHighest)
            return QCoreApplication::translate("TemplateFile", "a whole number");
        return QCoreApplication::translate("TemplateFile", "a whole number from %1 to %2")
            .arg(number(row.lowest), number(row.highest));
    case ValueKind::Millimetres:
        return QCoreApplication::translate(
                   "TemplateFile", "a number of millimetres above %1 and at most %2, such as 40 or 41.5")
            .arg(number(row.lowest), number(row.highest));
    case ValueKind::Colour:
        return QCoreApplication::translate("TemplateFile", "a colour written #RRGGBB");
    case ValueKind::FontFace:
        return QCoreApplication::translate("TemplateFile", "a font name on one line");
    // The names come from kOutputFormats, so a format added there appears in the message by
    // itself.
    case ValueKind::Format: {
        QStringList names;
        for (const OutputFormat f : kOutputFormats)
            names << displayName(f);
        return QCoreApplication::translate("TemplateFile", "one of %1").arg(names.join(QLatin1String(", ")));
    }
    case ValueKind::Image:
        return QCoreApplication::translate("TemplateFile", "a PNG image in base64");
    case ValueKind::Area:
        return QCoreApplication::translate("TemplateFile",
                                           "a number of square millimetres from %1 to %2, such as 0.1")
            .arg(number(row.lowest), number(row.highest));
    case ValueKind::Picture:
        return QCoreApplication::translate("TemplateFile",
                                           "bmp:, png:, jpeg: or svg: and the picture's bytes in base64");
    case ValueKind::Paths:
        return QCoreApplication::translate("TemplateFile", "a box's width and height, a fill rule and "
                                                           "outlines of M, L, C and Z");
    }
    return {};
}

// Each kind is read by its own rule and either gives a value or goes through fail(). Some kinds
// are only checked here and stay text.
std::optional<ExtraValue> readExtraValue(const ExtraKeyRow &row, QStringView text, QString *expected)
{
    // The message is built only on failure and only if the caller asked for it; on success
    // *expected is left untouched.
    const auto fail = [&]() -> std::optional<ExtraValue> {
        if (expected)
            *expected = expectedValue(row);
        return std::nullopt;
    };
    switch (row.kind) {
    case ValueKind::Switch:
        // The condition asks whether the text could be read, not whether the switch is on, so a
        // switch that is off is still a value and not a failure.
        if (const std::optional<bool> on = readSwitch(text))
            return ExtraValue(*on);
        return fail();
    case ValueKind::WholeNumber: {
        const std::optional<int> v = strToInt(text.toString());
        // Both bounds are allowed values.
        if (!v || *v < row.lowest || *v > row.highest)
            return fail();
        return ExtraValue(*v);
    }
    case ValueKind::Millimetres: {
        const std::optional<double> v = readDecimal(text);
        // The lower bound itself is refused: with a lowest of 0, 0 fails and 0.01 passes. An area,
        // below, may equal its lowest.
        if (!v || !(*v > row.lowest) || *v > row.highest)
            return fail();
        return ExtraValue(*v);
    }
    case ValueKind::Area: {
        const std::optional<double> v = readDecimal(text);
        if (!v || *v < row.lowest || *v > row.highest)
            return fail();
        return ExtraValue(*v);
    }
    case ValueKind::Picture: {
        const qsizetype colon = text.indexOf(u':');
        // Without a colon the type stays empty and matches none of the four, so bare base64 is
        // refused.
        const QStringView type = colon < 0 ? QStringView() : text.first(colon);
        if (type != u"bmp" && type != u"png" && type != u"jpeg" && type != u"svg")
            return fail();
        // The decoded bytes are only a test and are dropped; whether they hold a picture of the
        // named type is not looked at here. A character outside Latin-1 becomes "?", which is not
        // base64, so it fails as well.
        if (!QByteArray::fromBase64Encoding(text.sliced(colon + 1).toLatin1(),
                                            QByteArray::AbortOnBase64DecodingErrors))
            return fail();
        return ExtraValue(text.toString());
    }
    case ValueKind::Colour:
        if (const std::optional<ColorRef> c = readColorText(text))
            return ExtraValue(quint32(*c));
        return fail();
    case ValueKind::FontFace:
        if (text.isEmpty() || text.contains(u'\r') || text.contains(u'\n'))
            return fail();
        // A long name is shortened, not refused: of 40 characters the first 31 are kept.
        return ExtraValue(text.left(kMaxFaceLength).toString());
    case ValueKind::Format:
        if (const std::optional<OutputFormat> f = formatNamed(text))
            return ExtraValue(int(*f));
        return fail();
    case ValueKind::Paths:
        // The outlines are parsed only to check them. The text is kept as given, so its spacing
        // and digits are not rewritten.
        if (!readEmblemPaths(text))
            return fail();
        return ExtraValue(text.toString());
    case ValueKind::Image: {
        // Empty text is a valid value, a null image, and must be caught before the decoding below,
        // where an image that does not load is a failure.
        if (text.isEmpty())
            return ExtraValue(QImage());
        const auto decoded =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        QImage image;
        // The decoding is tested first because *decoded may be used only if it succeeded.
        if (!decoded || !image.loadFromData(*decoded, "PNG"))
            return fail();
        return ExtraValue(image);
    }
    }
    // Each case above returns, so only a kind without a case gets here.
    return fail();
}

} // namespace velmora
