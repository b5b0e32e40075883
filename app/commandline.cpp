#include "app/commandline.h"

#include "app/batchrender.h"
#include "app/mainwindow.h"
#include "app/renderjob.h"
#include "model/buildinfo.h"

namespace velmora {

namespace {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

} // namespace

int runRender(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    RenderRequest request;
    if (Status s = parseRenderOptions(arguments.mid(2), &request); !s) {
        print(err, s.message());
        return 2;
    }
    switch (request.kind) {
    case RenderRequest::Kind::Help:
        print(out, renderHelpText());
        return 0;
    case RenderRequest::Kind::Version:
        print(out, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
        return 0;
    case RenderRequest::Kind::Batch:
        return runBatch(request.batchFile, request.jobs, err);
    case RenderRequest::Kind::Job:
        break;
    }
    const RenderOutcome outcome = runRenderJob(request.job);
    for (const QString &notice : outcome.notices)
        print(err, notice);
    if (const Status &s = outcome.status; !s) {
        print(err, s.title().isEmpty() ? s.message() : s.title() + QStringLiteral(": ") + s.message());
        return outcome.usageError ? 2 : 1;
    }
    return 0;
}

} // namespace velmora
