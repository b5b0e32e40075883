/*
 * Turns the image options of a command line into a request, then has a document write the image
 * they describe. read() either returns a complete request or stops at the first bad value with a
 * message, so writeOutput() can rely on a finite, positive diameter and a positive dpi when they
 * are present. writeOutput() first puts the request's values into the document, then follows one
 * of two paths: the view image, or true size, which is planned before it is exported.
 */
#include "app/renderoutput.h"

#include "document/sealdocument.h"

#include <cmath>

namespace velmora {

std::variant<OutputRequest, QString> OutputOptions::read(const QCommandLineParser &parser) const
{
    OutputRequest r;
    r.path = parser.value(output);
    r.format = formatForName(r.path);
    if (parser.isSet(diameter)) {
        bool ok = false;
        const double mm = parser.value(diameter).toDouble(&ok);
        if (!ok || !std::isfinite(mm) || mm <= 0)
            return QStringLiteral("The diameter must be a number of millimetres above 0, not \"%1\".")
                .arg(parser.value(diameter));
        r.diameterMm = mm;
    }
    if (parser.isSet(dpi)) {
        bool ok = false;
        const int n = parser.value(dpi).toInt(&ok);
        if (!ok || n <= 0)
            return QStringLiteral("The dpi must be a whole number above 0, not \"%1\".")
                .arg(parser.value(dpi));
        r.dpi = n;
    }
    r.black = parser.isSet(black);
    r.negative = parser.isSet(negative);
    r.bilevel = parser.isSet(bilevel);
    if (r.bilevel && parser.isSet(output) && r.format == OutputFormat::Jpeg)
        return QStringLiteral("--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image.");
    // A vector format is at true size whatever the options, a raster one only with --dpi:
    // --diameter 30 alone leaves a PNG as the view image.
    r.trueSize = isVector(r.format) || r.dpi.has_value();
    return r;
}

OutputResult writeOutput(SealDocument &doc, const OutputRequest &request, bool blurred)
{
    // Joins title and message as "title: message", or gives the message alone when there is no
    // title.
    const auto failed = [](const Status &s, int code) {
        return OutputResult{
            code, s.title().isEmpty() ? s.message() : s.title() + QStringLiteral(": ") + s.message(), {}};
    };
    ProductionOptions options = doc.productionOptions();
    if (request.diameterMm)
        options.diameterMm = *request.diameterMm;
    if (request.dpi)
        options.dpi = *request.dpi;
    // The ink is what the flags say: without --black the seal keeps its colour.
    options.black = request.black;
    options.negative = request.negative;
    options.bilevel = request.bilevel;
    doc.setProductionOptions(options);
    if (!request.trueSize) {
        const Status s = doc.exportViewInInk(request.path, request.format);
        return s ? OutputResult{} : failed(s, 1);
    }
    const ProductionPlan plan = doc.planTrueSize(request.format);
    // Exit code 2 is returned before the export is tried, so values that make no image write
    // nothing; a failed write gives 1.
    if (!plan.status)
        return failed(plan.status, 2);
    OutputResult result;
    if (blurred)
        result.note = QStringLiteral("Note: the blur is left out of true-size output.");
    if (const Status s = doc.exportTrueSize(request.path, request.format); !s) {
        // failed() builds a fresh result with an empty note, so the note is carried across by
        // hand.
        const QString note = result.note;
        result = failed(s, 1);
        result.note = note;
    }
    return result;
}

} // namespace velmora
