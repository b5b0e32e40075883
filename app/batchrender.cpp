// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchrender.h"

#include "app/renderjob.h"
#include "document/workspace.h"
#include "model/csvtable.h"
#include "model/extrakeys.h"
#include "model/numbers.h"
#include "model/setnames.h"
#include "model/shellwords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace velmora {

namespace {

// One render of a batch: where it comes from (a line of the file, counted from 1) and what
// it runs; a failure may name the column to blame.
struct BatchLine {
    int number = 0;
    std::function<Status(QString *column)> run;
};

// Jobs finish in any order; their reports and the progress line share the stream.
class BatchReport
{
public:
    BatchReport(std::FILE *err, QString file, int total)
        : m_err(err), m_file(std::move(file)), m_total(total), m_terminal(isatty(fileno(err)) == 1)
    {
    }

    void jobDone(int line, const QString &column, const Status &status)
    {
        const std::lock_guard lock(m_mutex);
        ++m_done;
        if (!status) {
            ++m_failed;
            clearProgress();
            const QString message = status.line();
            const QByteArray bytes =
                (m_file + u':' + QString::number(line) + (column.isEmpty() ? QString() : u':' + column) +
                 QStringLiteral(": ") + message.trimmed() + u'\n')
                    .toLocal8Bit();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_err);
        }
        showProgress();
    }

    void finish()
    {
        const std::lock_guard lock(m_mutex);
        if (m_terminal && m_total > 0)
            std::fputc('\n', m_err);
        std::fflush(m_err);
    }

    int failed() const { return m_failed; }

private:
    void clearProgress()
    {
        if (m_terminal)
            std::fputs("\r\033[K", m_err);
    }
    void showProgress()
    {
        if (!m_terminal)
            return;
        std::fprintf(m_err, "\r%d/%d jobs done", m_done, m_total);
        if (m_failed > 0)
            std::fprintf(m_err, ", %d failed", m_failed);
        std::fflush(m_err);
    }

    std::mutex m_mutex;
    std::FILE *m_err;
    QString m_file;
    int m_total;
    bool m_terminal;
    int m_done = 0;
    int m_failed = 0;
};

Status runWords(const QStringList &words)
{
    for (const QString &word : words) {
        if (word == QLatin1String("--batch") || word.startsWith(QLatin1String("--batch=")) ||
            word == QLatin1String("--jobs") || word.startsWith(QLatin1String("--jobs=")))
            return Status::error(
                QCoreApplication::translate("CommandLine", "%1 cannot be given inside a batch line.")
                    .arg(word.section(u'=', 0, 0)));
    }
    RenderRequest request;
    if (Status s = parseRenderOptions(words, &request); !s)
        return s;
    if (request.kind != RenderRequest::Kind::Job)
        return Status::error(QCoreApplication::translate(
            "CommandLine", "--help and --version cannot be given inside a batch line."));
    // The jobs run side by side: their bytes would be mixed on the one stream.
    for (const std::optional<QString> &name : {request.job.output, request.job.saveTemplate}) {
        if (name == QStringView(kStandardOutputName))
            return Status::error(QCoreApplication::translate(
                "CommandLine", "A batch line cannot write to standard output (\"-\")."));
    }
    return runRenderJob(request.job).status;
}

Status runLine(const QString &line)
{
    QStringList words;
    if (Status s = splitShellWords(line, &words); !s)
        return s;
    return runWords(words);
}

void printLine(std::FILE *err, const QString &message)
{
    const QByteArray bytes = (message + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), err);
}

int runJobs(const QString &file, const std::vector<BatchLine> &jobs, int threads, std::FILE *err)
{
    BatchReport report(err, file, int(jobs.size()));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            QString column;
            const Status status = jobs[i].run(&column);
            report.jobDone(jobs[i].number, column, status);
        }
    };
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(threads > 0 ? threads : cores, 1, std::max(1, int(jobs.size())));
    if (count == 1) {
        work();
    } else {
        std::vector<std::thread> workers;
        for (int t = 0; t < count; ++t)
            workers.emplace_back(work);
        for (std::thread &w : workers)
            w.join();
    }
    report.finish();
    return report.failed() > 0 ? 1 : 0;
}

// What a column of the table gives each row, decided once from the header.
struct CsvColumn {
    enum class Kind { Switch, Value, Set, Source };
    Kind kind = Kind::Source;
    bool hasOff = false;       // a switch with a "--no-" form
    bool decimalComma = false; // millimetres in a file separated by ";"
};

CsvColumn csvColumn(const CsvTable &table, const QString &name)
{
    CsvColumn c;
    const ExtraKeyRow *extra = extraKeyNamed(name);
    switch (jobOption(name)) {
    case JobOption::Switch:
        c.kind = CsvColumn::Kind::Switch;
        c.hasOff = jobOption(QStringLiteral("no-") + name) == JobOption::Switch;
        break;
    case JobOption::Value:
        c.kind = CsvColumn::Kind::Value;
        for (const ExtraKeyRow &r : kExtraKeys) {
            if (r.option && name == QLatin1String(r.option))
                extra = &r;
        }
        break;
    case JobOption::None:
        if (const SetNameRow *set = setNameRow(name)) {
            c.kind = CsvColumn::Kind::Set;
            extra = extraKeyNamed(QString::fromLatin1(set->object));
        }
        break;
    }
    c.decimalComma = table.separator == u';' && extra && extra->kind == ValueKind::Millimetres;
    return c;
}

// The words one cell gives: a column named as a job's long option gives that option (a switch
// column holds 1 or 0), a --set name a --set; an empty cell gives nothing.
Status cellWords(const CsvTable &table, const CsvTable::Row &row, qsizetype k, const CsvColumn &c,
                 QStringList *words)
{
    const QString &column = table.columns.at(k);
    QString value;
    if (Status s = expandCsvValue(table, row, row.values.at(k), &value); !s)
        return s;
    if (c.decimalComma)
        value.replace(u',', u'.');
    // An empty cell leaves the control as the design has it: a spreadsheet cannot tell
    // "nothing" from "not given".
    if (c.kind == CsvColumn::Kind::Source || value.isEmpty() ||
        (c.kind == CsvColumn::Kind::Switch && value.trimmed().isEmpty()))
        return Status::ok();
    switch (c.kind) {
    case CsvColumn::Kind::Switch: {
        const std::optional<bool> on = readSwitch(value.trimmed());
        if (!on)
            return Status::error(
                QCoreApplication::translate("CommandLine", "takes 1 or 0, not \"%1\".").arg(value));
        if (*on)
            *words << QStringLiteral("--") + column;
        else if (c.hasOff)
            *words << QStringLiteral("--no-") + column;
        break;
    }
    case CsvColumn::Kind::Value:
        *words << QStringLiteral("--") + column << value;
        break;
    case CsvColumn::Kind::Set:
        *words << QStringLiteral("--set") << column + u'=' + value;
        break;
    case CsvColumn::Kind::Source:
        break;
    }
    return Status::ok();
}

// One row's render. The row's options are read once; only when they fail is each cell read on
// its own, to name the column to blame.
Status runRow(const CsvTable &table, const std::vector<CsvColumn> &columns, const CsvTable::Row &row,
              QString *blamed)
{
    QStringList words;
    for (qsizetype k = 0; k < table.columns.size(); ++k) {
        if (Status s = cellWords(table, row, k, columns[std::size_t(k)], &words); !s) {
            *blamed = table.columns.at(k);
            return s;
        }
    }
    RenderRequest request;
    if (Status s = parseRenderOptions(words, &request); !s) {
        for (qsizetype k = 0; k < table.columns.size(); ++k) {
            QStringList cell;
            (void)cellWords(table, row, k, columns[std::size_t(k)], &cell);
            // The output is named so that a cell alone makes a whole job.
            RenderRequest probe;
            if (cell.isEmpty())
                continue;
            if (Status own = parseRenderOptions(
                    cell + QStringList{QStringLiteral("-o"), QStringLiteral("x.png")}, &probe);
                !own) {
                *blamed = table.columns.at(k);
                return own;
            }
        }
        return s;
    }
    return runWords(words);
}

// Whether any cell of the table takes the column's value with "{column}".
bool isSource(const CsvTable &table, const QString &column)
{
    const QString reference = u'{' + column + u'}';
    for (const CsvTable::Row &row : table.rows) {
        for (const QString &value : row.values) {
            if (value.contains(reference))
                return true;
        }
    }
    return false;
}

} // namespace

int runBatch(const QString &file, int threads, std::FILE *err)
{
    QByteArray bytes;
    if (Status s = workspace::readFile(file, &bytes); !s) {
        printLine(err, s.message());
        return 2;
    }
    std::vector<BatchLine> jobs;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = QString::fromUtf8(lines.at(i));
        if (!isBlankOrCommentLine(text))
            jobs.push_back({int(i + 1), [text = std::move(text)](QString *) { return runLine(text); }});
    }
    return runJobs(file, jobs, threads, err);
}

int runCsvBatch(const QString &file, int threads, std::FILE *err)
{
    QByteArray bytes;
    if (Status s = workspace::readFile(file, &bytes); !s) {
        printLine(err, s.message());
        return 2;
    }
    CsvTable table;
    if (Status s = readCsvTable(bytes, file, &table); !s) {
        printLine(err, s.message());
        return 2;
    }
    const int headerLine = table.headerLine;
    if (table.column(QStringLiteral("output")) < 0) {
        printLine(err,
                  QStringLiteral("%1:%2: %3")
                      .arg(file)
                      .arg(headerLine)
                      .arg(QCoreApplication::translate(
                          "CommandLine", "the table has no column \"output\" naming each seal's file.")));
        return 2;
    }
    std::vector<CsvColumn> columns;
    for (const QString &column : std::as_const(table.columns)) {
        columns.push_back(csvColumn(table, column));
        if (columns.back().kind != CsvColumn::Kind::Source || isSource(table, column))
            continue;
        printLine(err, QStringLiteral("%1:%2:%3: %4")
                           .arg(file)
                           .arg(headerLine)
                           .arg(column, QCoreApplication::translate(
                                            "CommandLine",
                                            "no option or --set name is called so, and no value takes it "
                                            "as {%1}.")
                                            .arg(column)));
        return 2;
    }
    std::vector<BatchLine> jobs;
    for (const CsvTable::Row &row : table.rows) {
        jobs.push_back({row.line, [&table, &columns, &row](QString *column) {
                            return runRow(table, columns, row, column);
                        }});
    }
    return runJobs(file, jobs, threads, err);
}

} // namespace velmora
