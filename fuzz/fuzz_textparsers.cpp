// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the parsers a batch file reaches: the shell words of a line, the
// render options they make, and a --set assignment, and to the CSV reader. None may crash; the
// words must come back the same when quoted again, an accepted render must name something to
// write under a name a file can have, and an accepted table has a cell for every column.
#include "app/renderjob.h"
#include "model/csvtable.h"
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
    if (request.kind == RenderRequest::Kind::Batch) {
        require(command == RenderCommand::Render && request.jobs >= 0);
        return;
    }
    if (request.kind != RenderRequest::Kind::Job)
        return;
    const RenderJob &job = request.job;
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
