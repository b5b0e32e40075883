// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/batchrender.h"
#include "app/renderjob.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/buildinfo.h"

namespace velmora {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

namespace {

// "render" and "check" read the same options and run the same job; a check then looks at the
// seal instead of leaving at once.
int runCommand(const QStringList &arguments, RenderCommand command, std::FILE *out, std::FILE *err)
{
    RenderRequest request;
    if (Status s = parseRenderOptions(arguments.mid(2), &request, command); !s) {
        print(err, s.message());
        return 2;
    }
    switch (request.kind) {
    case RenderRequest::Kind::Help:
        print(out, renderHelpText(command));
        return 0;
    case RenderRequest::Kind::Version:
        print(out, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
        return 0;
    case RenderRequest::Kind::Batch:
        return runBatch(request.batchFile, request.jobs, err);
    case RenderRequest::Kind::Csv:
        return runCsvBatch(request.batchFile, request.jobs, err);
    case RenderRequest::Kind::Job:
        break;
    }
    SealDocument doc;
    const RenderOutcome outcome = runRenderJob(request.job, doc);
    for (const QString &notice : outcome.notices)
        print(err, notice);
    if (const Status &s = outcome.status; !s) {
        print(err, s.line());
        return outcome.usageError ? 2 : 1;
    }
    if (command == RenderCommand::Render)
        return 0;
    // The seal as the view shows it, at the diameter asked for or the design's own.
    const double diameter = request.job.diameterMm.value_or(doc.productionOptions().diameterMm);
    const std::vector<PreflightFinding> findings = checkSeal(doc, diameter, AppSettings().preflightLimits());
    print(out, preflightReport(findings));
    return countErrors(findings) > 0 ? 3 : 0;
}

} // namespace

int runRender(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    return runCommand(arguments, RenderCommand::Render, out, err);
}

int runCheck(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    return runCommand(arguments, RenderCommand::Check, out, err);
}

} // namespace velmora
