// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csvtable.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

QString tr(const char *text)
{
    // These are free functions with no class to supply a translation context, so it is named here.
    // Changing it would detach the messages from their existing translations.
    return QCoreApplication::translate("CsvTable", text);
}

// Bytes 0x80 to 0xFF of Windows-1251; 0x98 is unassigned and reads as U+FFFD.
constexpr std::array<char16_t, 128> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

QString decoded(const QByteArray &bytes)
{
    // The mark is cut off before decoding, since otherwise it could end up in the first column's
    // name. The view shares the bytes, so they must outlive it.
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() hands back a lazy result, and storing it in a QString is what runs the conversion.
    // hasError() therefore has to be asked afterwards.
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    // One invalid sequence anywhere sends the whole file through the single-byte table, which has
    // an entry for each high byte, so this second attempt cannot fail.
    return fromWindows1251(view.toByteArray());
}

// The separator the header row holds most of outside quotes.
QChar separatorOf(const QString &text)
{
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was. For the header
        // a;"b,c,d";e this counts two semicolons and no commas.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    // A header with a single column holds neither separator and ends as a tie at zero, so it gets
    // the semicolon.
    return commas > semicolons ? QChar(u',') : QChar(u';');
}

} // namespace

QString fromWindows1251(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, byte 0xFF would be -1 and pass the test below as ASCII. Unsigned,
        // it is 255 and picks entry 127, the last of the table.
        const auto u = static_cast<unsigned char>(b);
        text.append(u < 0x80 ? QChar(u) : QChar(kWindows1251High[u - 0x80]));
    }
    return text;
}

Status readCsvTable(const QByteArray &bytes, const QString &fileName, CsvTable *table)
{
    // Works in two passes: a character scanner splits the text into records, then the first record
    // becomes the header and the rest are checked against it. All is built in a local result, so a
    // failure leaves the caller's table untouched.
    const QString text = decoded(bytes);
    CsvTable result;
    result.separator = separatorOf(text);
    const QChar sep = result.separator;

    const auto failAt = [&](int line, const QString &message) {
        return Status::error(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message));
    };

    std::vector<CsvTable::Row> records;
    CsvTable::Row record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the field began with a quote, now closed
    bool recordOpen = false; // something of this record has been read
    int line = 1;
    record.line = 1;
    const auto endField = [&] {
        record.values.append(field);
        field.clear();
        wasQuoted = false;
    };
    // A blank line reaches this with no record open and adds nothing. The reset also gives the
    // moved-from record a known state again.
    const auto endRecord = [&] {
        if (recordOpen) {
            endField();
            records.push_back(std::move(record));
        }
        record = {};
        recordOpen = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // Inside quotes, two quotes stand for one, and the second is skipped: "a""b" reads
                // as a"b. A quote with no other after it closes the field.
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // A CR LF inside a quoted field counts as one line, since LF alone is counted, but
                // both characters stay in the value.
                if (c == u'\n')
                    ++line;
                field.append(c);
            }
            continue;
        }
        // The CR is dropped and the LF after it ends the record on the next turn, so the pair
        // counts as one line. A CR on its own ends the record below.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            continue;
        if (c == u'\n' || c == u'\r') {
            endRecord();
            ++line;
            record.line = line;
            continue;
        }
        // A separator opens a record as well, so the line ;; gives three empty fields and is not
        // taken for a blank line.
        if (!recordOpen) {
            recordOpen = true;
            record.line = line;
        }
        if (c == sep) {
            endField();
        } else if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return failAt(line, tr("a quote inside a field that does not begin with one"));
            quoted = true;
        } else {
            if (wasQuoted)
                return failAt(line, tr("text after a quoted field's closing quote"));
            field.append(c);
        }
    }
    // The missing quote has swallowed the rest of the file by now, so the line where the record
    // began is named instead of the last one.
    if (quoted)
        return failAt(record.line, tr("a quoted field is not closed"));
    // Takes in a last record that has no line end. After a final line end no record is open and
    // this adds nothing.
    endRecord();

    if (records.empty())
        return failAt(1, tr("the file has no header row naming the columns"));
    result.columns = records.front().values;
    result.headerLine = records.front().line;
    for (qsizetype k = 0; k < result.columns.size(); ++k) {
        result.columns[k] = result.columns[k].trimmed();
        if (result.columns[k].isEmpty())
            return failAt(records.front().line, tr("column %1 of the header has no name").arg(k + 1));
        // indexOf gives the first match, so a result below k means an earlier column has the name.
        // Those are already trimmed, which makes "A" and " A" clash; case still tells names apart.
        if (result.columns.indexOf(result.columns[k]) < k)
            return failAt(records.front().line,
                          tr("the header names column «%1» twice").arg(result.columns[k]));
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        // A reference, so that the row can be moved into the result below. The test for an empty
        // row comes before the field count, so surplus separators on such a row are no error.
        CsvTable::Row &row = records[r];
        // A spreadsheet writes an empty row as separators alone.
        if (std::all_of(row.values.cbegin(), row.values.cend(), [](const QString &v) { return v.isEmpty(); }))
            continue;
        if (row.values.size() > result.columns.size())
            return failAt(row.line, tr("%1 fields where the header names %2 columns")
                                        .arg(row.values.size())
                                        .arg(result.columns.size()));
        // A spreadsheet leaves the empty cells at the end of a row out.
        while (row.values.size() < result.columns.size())
            row.values.append(QString());
        result.rows.push_back(std::move(row));
    }
    *table = std::move(result);
    return Status::ok();
}

Status expandCsvValue(const CsvTable &table, const CsvTable::Row &row, const QString &value,
                      QString *expanded)
{
    // One pass from left to right: with Ann in column name, "{name} {{x}}" becomes "Ann {x}". The
    // caller's string is set at the end, so an error leaves it as it was.
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // Doubled braces must be tried first, or "{{" would be read as the start of a name.
        if ((c == u'{' || c == u'}') && i + 1 < value.size() && value.at(i + 1) == c) {
            out.append(c);
            ++i;
            continue;
        }
        if (c == u'}')
            return Status::error(tr("a «}» with no «{» before it; write «}}» for a brace"));
        if (c != u'{') {
            out.append(c);
            continue;
        }
        const qsizetype close = value.indexOf(u'}', i + 1);
        if (close < 0)
            return Status::error(tr("a «{» with no «}» after it; write «{{» for a brace"));
        // The name runs to the first closing brace and is looked up exactly as written. Header
        // names are trimmed, so "{ name }" finds no column.
        const QString name = value.mid(i + 1, close - i - 1);
        const int k = table.column(name);
        if (k < 0)
            return Status::error(tr("no column is named «%1»").arg(name));
        // value() gives an empty string when the row is shorter than the header, where at() would
        // be out of range.
        out.append(row.values.value(k));
        // Moves on to the closing brace, and the loop's own step then passes it.
        i = close;
    }
    *expanded = std::move(out);
    return Status::ok();
}

} // namespace velmora
