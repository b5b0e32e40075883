// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchrender.h"

#include "app/renderjob.h"
#include "document/workspace.h"
#include "model/checkfindings.h"
#include "model/csvtable.h"
#include "model/extrakeys.h"
#include "model/numbers.h"
#include "model/setnames.h"
#include "model/shapesetnames.h"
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
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

namespace {

// One render of a batch: where it comes from (a line of the file, counted from 1) and what
// it runs; a failure may name the column to blame.
struct BatchLine {
    int number = 0;
    // The closures hold references to the batch and, for a table, to its rows and columns, so
    // those must outlive the run; runJobs returns only after its workers have ended. The column
    // stays empty when no single cell is to blame.
    std::function<RenderOutcome(QString *column)> run;
};

// Jobs finish in any order; their reports and the progress line share the stream.
class BatchReport
{
public:
    BatchReport(const BatchRun &batch, QString file, int total)
        : m_batch(batch), m_file(std::move(file)), m_total(total), m_terminal(isatty(fileno(batch.err)) == 1)
    {
    }

    // Called by the workers at the same time. One lock spans the whole call, so erasing the
    // progress line, writing the messages and drawing it again cannot be split by another job's
    // report.
    void jobDone(int line, const QString &column, const RenderOutcome &outcome)
    {
        const std::lock_guard lock(m_mutex);
        ++m_done;
        const QString where = m_file + u':' + QString::number(line);
        clearProgress();
        if (!outcome.status) {
            ++m_failed;
            write(m_batch.err, where + (column.isEmpty() ? QString() : u':' + column) + QStringLiteral(": ") +
                                   outcome.status.line().trimmed() + u'\n');
        } else if (outcome.checked) {
            // For a check the findings are the result and go to out; for a render they are remarks
            // beside its real product and go to err.
            const bool checking = m_batch.command == RenderCommand::Check;
            write(checking ? m_batch.out : m_batch.err,
                  findingLines(outcome.findings, where + QStringLiteral(": ")));
            const int errors = countErrors(outcome.findings);
            m_errors += errors;
            m_warnings += int(outcome.findings.size()) - errors;
            // A refused seal counts as flagged and not as failed, which makes the exit status 3
            // instead of 1. The else keeps one line from being flagged twice.
            if (outcome.refused) {
                ++m_flagged;
                write(m_batch.err,
                      where + QStringLiteral(": ") +
                          QCoreApplication::translate("CommandLine", "not written: the check found errors.") +
                          u'\n');
            } else if (checking && failsCheck(outcome.findings, m_batch.wide.strict)) {
                ++m_flagged;
            }
        }
        showProgress();
    }

    // The exit status: a line that failed to run is worse than a seal that fails the check.
    int finish()
    {
        const std::lock_guard lock(m_mutex);
        if (m_terminal && m_total > 0)
            std::fputc('\n', m_batch.err);
        // Failed jobs gave no findings to count, so they are taken off: 10 done with 2 failed are
        // reported as 8 checked.
        if (m_batch.command == RenderCommand::Check)
            write(m_batch.out,
                  QCoreApplication::translate("CommandLine", "%1 seal(s) checked, %2 failing; %3 error(s), "
                                                             "%4 warning(s)\n")
                      .arg(m_done - m_failed)
                      .arg(m_flagged)
                      .arg(m_errors)
                      .arg(m_warnings));
        std::fflush(m_batch.out);
        std::fflush(m_batch.err);
        // One failed job and three flagged seals give 1, three flagged seals alone give 3.
        return m_failed > 0 ? 1 : m_flagged > 0 ? 3 : 0;
    }

private:
    static void write(std::FILE *stream, const QString &text)
    {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    }
    void clearProgress()
    {
        if (m_terminal)
            std::fputs("\r\033[K", m_batch.err);
    }
    void showProgress()
    {
        if (!m_terminal)
            return;
        std::fprintf(m_batch.err, "\r%d/%d jobs done", m_done, m_total);
        if (m_failed > 0)
            std::fprintf(m_batch.err, ", %d failed", m_failed);
        if (m_flagged > 0)
            std::fprintf(m_batch.err, ", %d failing the check", m_flagged);
        std::fflush(m_batch.err);
    }

    // Guards the counters below and the order of writes to both streams. write, clearProgress and
    // showProgress do not lock it themselves, as their callers already hold it and it is not
    // recursive.
    std::mutex m_mutex;
    const BatchRun &m_batch;
    QString m_file;
    int m_total;
    bool m_terminal;
    int m_done = 0;
    int m_failed = 0;
    int m_flagged = 0;
    int m_errors = 0;
    int m_warnings = 0;
};

RenderOutcome failedWith(const Status &status)
{
    RenderOutcome outcome;
    outcome.status = status;
    return outcome;
}

// The last stage of both kinds of batch: words a single job must not hold are refused, the rest is
// parsed, the command's own options are merged in and the job runs. Each refusal comes back as a
// failed outcome, so the other jobs go on.
RenderOutcome runWords(const QStringList &words, const BatchRun &batch)
{
    for (const QString &word : words) {
        // Both spellings are caught, "--csv" and "--csv=list.csv", while a longer word such as
        // "--csvfile" passes on to the parser.
        for (const QLatin1String batchOnly : {QLatin1String("--batch"), QLatin1String("--csv"),
                                              QLatin1String("--jobs"), QLatin1String("--json")}) {
            if (word == batchOnly || word.startsWith(batchOnly + u'='))
                return failedWith(Status::error(
                    QCoreApplication::translate("CommandLine", "%1 cannot be given inside a batch line.")
                        .arg(batchOnly)));
        }
    }
    RenderRequest request;
    if (Status s = parseRenderOptions(words, &request, batch.command); !s)
        return failedWith(s);
    if (request.kind != RenderRequest::Kind::Job)
        return failedWith(Status::error(QCoreApplication::translate(
            "CommandLine", "--help and --version cannot be given inside a batch line.")));
    // The jobs run side by side: their bytes would be mixed on the one stream.
    for (const std::optional<QString> &name : {request.job.output, request.job.saveTemplate}) {
        if (name == QStringView(kStandardOutputName))
            return failedWith(Status::error(QCoreApplication::translate(
                "CommandLine", "A batch line cannot write to standard output (\"-\").")));
    }
    RenderJob &job = request.job;
    // The merge must come before the job runs. The line's limits are laid over the command's, so
    // the line wins where both give one; check and strict are joined with "or", so a line can add
    // them but not take them away.
    job.limits = job.limits.over(batch.wide.limits);
    job.check = job.check || batch.wide.check;
    job.strict = job.strict || batch.wide.strict;
    return runRenderJob(job);
}

RenderOutcome runLine(const QString &line, const BatchRun &batch)
{
    QStringList words;
    if (Status s = splitShellWords(line, &words); !s)
        return failedWith(s);
    return runWords(words, batch);
}

void printLine(std::FILE *err, const QString &message)
{
    const QByteArray bytes = (message + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), err);
}

// Each seal allocates and frees images of a megabyte or more. glibc gives such blocks their own
// mapping and trims the heap after them, so every seal paid for fresh pages again: more than half
// of a batch's CPU time went to page faults, taken under the one lock of the process's memory
// map. Kept in the heap instead, a batch of view images written to a pipe costs less than half.
void keepLargeBlocksForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

int runJobs(const QString &file, const std::vector<BatchLine> &jobs, const BatchRun &batch)
{
    keepLargeBlocksForReuse();
    const int threads = batch.threads;
    BatchReport report(batch, file, int(jobs.size()));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            QString column;
            const RenderOutcome outcome = jobs[i].run(&column);
            report.jobDone(jobs[i].number, column, outcome);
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
    return report.finish();
}

// What a column of the table gives each row, decided once from the header.
struct CsvColumn {
    enum class Kind { Switch, Value, Set, Source };
    Kind kind = Kind::Source;
    bool hasOff = false;       // a switch with a "--no-" form
    bool decimalComma = false; // millimetres in a file separated by ";"
};

CsvColumn csvColumn(const CsvTable &table, const QString &name, RenderCommand command)
{
    CsvColumn c;
    const ExtraKeyRow *extra = extraKeyNamed(name);
    switch (jobOption(name, command)) {
    case JobOption::Switch:
        c.kind = CsvColumn::Kind::Switch;
        c.hasOff = jobOption(QStringLiteral("no-") + name, command) == JobOption::Switch;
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
        } else if (isShapeSetName(name)) {
            c.kind = CsvColumn::Kind::Set;
        }
        break;
    }
    // An oval's or a stamp's lengths and angles too; their name is checked with the row.
    ShapeSetting shapeSetting;
    const bool shapeNumber = isShapeSetName(name) &&
                             readShapeSetting(name + QStringLiteral("=1"), &shapeSetting) &&
                             std::holds_alternative<double>(shapeSetting.value);
    c.decimalComma = table.separator == u';' && ((extra && extra->kind == ValueKind::Millimetres) ||
                                                 name == QLatin1String("limit") || shapeNumber);
    return c;
}

// The words one cell gives: a column named as a job's long option gives that option (a switch
// column holds 1 or 0), a --set name a --set; an empty cell gives nothing.
Status cellWords(const CsvTable &table, const CsvTable::Row &row, qsizetype k, const CsvColumn &c,
                 QStringList *words)
{
    const QString &column = table.columns.at(k);
    QString value;
    // Expansion comes first, so a cell is judged empty, and its commas are converted, by what its
    // references yield: "0,35" from another column becomes "0.35".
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
RenderOutcome runRow(const CsvTable &table, const std::vector<CsvColumn> &columns, const CsvTable::Row &row,
                     const BatchRun &batch, QString *blamed)
{
    QStringList words;
    for (qsizetype k = 0; k < table.columns.size(); ++k) {
        if (Status s = cellWords(table, row, k, columns[std::size_t(k)], &words); !s) {
            *blamed = table.columns.at(k);
            return failedWith(s);
        }
    }
    // This parse only finds mistakes; runWords parses the same words again for the job it runs.
    RenderRequest request;
    if (Status s = parseRenderOptions(words, &request, batch.command); !s) {
        for (qsizetype k = 0; k < table.columns.size(); ++k) {
            QStringList cell;
            (void)cellWords(table, row, k, columns[std::size_t(k)], &cell);
            // The output is named so that a cell alone makes a whole job.
            RenderRequest probe;
            if (cell.isEmpty())
                continue;
            if (Status own = parseRenderOptions(
                    cell + QStringList{QStringLiteral("-o"), QStringLiteral("x.png")}, &probe, batch.command);
                !own) {
                *blamed = table.columns.at(k);
                return failedWith(own);
            }
        }
        // Every cell is accepted alone, so the trouble lies in their combination and no column is
        // named.
        return failedWith(s);
    }
    return runWords(words, batch);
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

int runBatch(const QString &file, const BatchRun &batch)
{
    std::FILE *err = batch.err;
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
            jobs.push_back(
                {int(i + 1), [text = std::move(text), &batch](QString *) { return runLine(text, batch); }});
    }
    return runJobs(file, jobs, batch);
}

int runCsvBatch(const QString &file, const BatchRun &batch)
{
    std::FILE *err = batch.err;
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
    // A check writes only what it is asked to; a render without a file would make nothing.
    if (batch.command == RenderCommand::Render && table.column(QStringLiteral("output")) < 0) {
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
        columns.push_back(csvColumn(table, column, batch.command));
        if (columns.back().kind != CsvColumn::Kind::Source || isSource(table, column))
            continue;
        // Column and message are filled in by one arg call, so a percent mark in the column's name
        // is not taken for a place to fill.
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
        // Each closure refers to its row inside the table, so the table must not change from here
        // on; table and columns live until runJobs has returned.
        jobs.push_back({row.line, [&table, &columns, &row, &batch](QString *column) {
                            return runRow(table, columns, row, batch, column);
                        }});
    }
    return runJobs(file, jobs, batch);
}

} // namespace velmora
