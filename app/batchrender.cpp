// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchrender.h"

#include "app/renderjob.h"
#include "document/workspace.h"
#include "model/shellwords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace velmora {

namespace {

struct BatchLine {
    int number = 0; // counted from 1
    QString text;
};

// Jobs finish in any order; their reports and the progress line share the stream.
class BatchReport
{
public:
    BatchReport(std::FILE *err, QString file, int total)
        : m_err(err), m_file(std::move(file)), m_total(total), m_terminal(isatty(fileno(err)) == 1)
    {
    }

    void jobDone(int line, const Status &status)
    {
        const std::lock_guard lock(m_mutex);
        ++m_done;
        if (!status) {
            ++m_failed;
            clearProgress();
            const QString message = status.line();
            const QByteArray bytes =
                (m_file + u':' + QString::number(line) + QStringLiteral(": ") + message.trimmed() + u'\n')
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

Status runLine(const QString &line)
{
    QStringList words;
    if (Status s = splitShellWords(line, &words); !s)
        return s;
    for (const QString &word : std::as_const(words)) {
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

} // namespace

int runBatch(const QString &file, int threads, std::FILE *err)
{
    QByteArray bytes;
    if (Status s = workspace::readFile(file, &bytes); !s) {
        const QByteArray message = (s.message() + u'\n').toLocal8Bit();
        std::fwrite(message.constData(), 1, size_t(message.size()), err);
        return 2;
    }
    std::vector<BatchLine> jobs;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromUtf8(lines.at(i));
        if (!isBlankOrCommentLine(text))
            jobs.push_back({int(i + 1), text});
    }

    BatchReport report(err, file, int(jobs.size()));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            report.jobDone(jobs[i].number, runLine(jobs[i].text));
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

} // namespace velmora
