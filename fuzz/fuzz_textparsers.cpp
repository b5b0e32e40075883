// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the parsers a batch file reaches: the shell words of a line, the
// render and check options they make, and a --set assignment, and to the CSV reader and the
// limits file reader. None may crash; the words must come back the same when quoted again, an
// accepted render must name something to write under a name a file can have, every limit
// accepted is one the check can hold, and an accepted table has a cell for every column.
#include "app/renderjob.h"
#include "model/csvtable.h"
#include "model/limitsets.h"
#include "model/setassignment.h"
#include "model/shellwords.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace velmora;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

QString quoted(const QStringList &words)
{
    QStringList out;
    for (QString word : words)
        out << u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    return out.join(u' ');
}

bool fileName(const std::optional<QString> &name)
{
    return !name || !name->contains(QChar(0));
}

void checkRequest(const QStringList &words, RenderCommand command)
{
    RenderRequest request;
    if (!parseRenderOptions(words, &request, command))
        return;
    if (request.kind == RenderRequest::Kind::Batch || request.kind == RenderRequest::Kind::Csv) {
        require(request.jobs >= 0 && !request.json);
        return;
    }
    if (request.kind != RenderRequest::Kind::Job)
        return;
    const RenderJob &job = request.job;
    for (const LimitOverride &limit : job.limits.overrides)
        require(limit.key && isLimitMm(limit.mm));
    require(!job.limits.set || !job.limits.set->isEmpty());
    require(command == RenderCommand::Render || (job.check && job.writeDespiteFindings));
    if (command == RenderCommand::Render)
        require(job.output || job.saveTemplate);
    require(fileName(job.templateFile) && fileName(job.emblem) && fileName(job.output) &&
            fileName(job.saveTemplate));
    const QString out = QStringLiteral("-");
    require(!(job.output == out && job.saveTemplate == out));
    require(command == RenderCommand::Render || (job.output != out && job.saveTemplate != out));
}

void checkAssignment(const QString &text)
{
    SetAssignment a;
    if (!readSetAssignment(text, &a))
        return;
    if (const auto *face = std::get_if<SetFontFace>(&a))
        require(!face->face.isEmpty() && face->face.size() <= 31);
}

void checkLimitsFile(const QByteArray &bytes)
{
    PreflightLimits limits;
    if (!readLimitsFile(bytes, QStringLiteral("f.ini"), &limits))
        return;
    for (const LimitKey &k : kLimitKeys)
        require(isLimitMm(limits.*k.value));
}

void checkCsv(const QByteArray &bytes)
{
    CsvTable table;
    if (!readCsvTable(bytes, QStringLiteral("f.csv"), &table))
        return;
    require(!table.columns.isEmpty());
    for (const CsvTable::Row &row : table.rows) {
        require(row.values.size() == table.columns.size() && row.line >= 2);
        QString expanded;
        for (const QString &value : row.values)
            (void)expandCsvValue(table, row, value, &expanded);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkAssignment(line);
    checkCsv(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    checkLimitsFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    QStringList words;
    const bool split = bool(splitShellWords(line, &words));
    if (isBlankOrCommentLine(line))
        require(split && words.isEmpty());
    if (!split)
        return 0;
    QStringList again;
    require(bool(splitShellWords(quoted(words), &again)) && again == words);
    for (const QString &word : std::as_const(words))
        checkAssignment(word);
    checkRequest(words, RenderCommand::Render);
    checkRequest(words, RenderCommand::Check);
    return 0;
}
