// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// A spreadsheet saved as CSV: a header row naming the columns, then one record per row.
struct CsvTable {
    QChar separator = u',';
    QStringList columns;
    int headerLine = 1;
    struct Row {
        int line = 0; // the file line the record starts on, counted from 1
        QStringList values;
    };
    std::vector<Row> rows;

    // The column of that name, or -1.
    int column(const QString &name) const { return int(columns.indexOf(name)); }
};

// Reads a CSV file as spreadsheets write it (RFC 4180 quoting: a quoted field may hold the
// separator, doubled quotes and line breaks). The separator is "," or ";", whichever the
// header row holds outside quotes (";" on a tie, as a Russian spreadsheet writes it). The
// text is UTF-8, with or without a byte order mark, or Windows-1251 when it is not valid
// UTF-8. Line ends may be LF or CR LF; blank lines are skipped. A row with more fields than
// the header, a header with an empty or repeated name, a quote inside an unquoted field, or a
// quote left open fails with a message naming the line; `fileName` starts it.
Status readCsvTable(const QByteArray &bytes, const QString &fileName, CsvTable *table);

// The text as Windows-1251 reads it (Cyrillic single-byte).
QString fromWindows1251(const QByteArray &bytes);

// A cell's value with every "{name}" replaced by that column's value in the same row; "{{" and
// "}}" stand for a brace. A name no column has, or a brace left open, fails with a message
// that names it. Values taken in are not expanded again.
Status expandCsvValue(const CsvTable &table, const CsvTable::Row &row, const QString &value,
                      QString *expanded);

} // namespace velmora
