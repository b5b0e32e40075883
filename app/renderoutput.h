#pragma once

#include "files/outputformat.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <variant>

namespace velmora {

class SealDocument;

// The image "velmora render -o" writes: where, in which format, at true size or as the view
// shows it, and in what ink.
struct OutputRequest {
    QString path;
    OutputFormat format = OutputFormat::Bmp;
    bool trueSize = false;
    std::optional<double> diameterMm;
    std::optional<int> dpi;
    bool black = false;
    bool negative = false;
    bool bilevel = false;
};

// The options that shape it: -o, --diameter, --dpi, --black, --negative, --bilevel.
struct OutputOptions {
    QCommandLineOption output{QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Save the seal image to FILE; the extension chooses the format "
                                             "(.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other "
                                             "name is a BMP."),
                              QStringLiteral("FILE")};
    QCommandLineOption diameter{
        QStringLiteral("diameter"),
        QStringLiteral("True size: the seal's outer diameter in millimetres (default 40)."),
        QStringLiteral("MM")};
    QCommandLineOption dpi{
        QStringLiteral("dpi"),
        QStringLiteral("Write a raster FILE at true size with N dots per inch; without it a "
                       "raster FILE is the 500-pixel view image. SVG and PDF are always true "
                       "size."),
        QStringLiteral("N")};
    QCommandLineOption black{QStringLiteral("black"),
                             QStringLiteral("Pure black ink instead of the seal colour.")};
    QCommandLineOption negative{QStringLiteral("negative"), QStringLiteral("Paper and ink swapped.")};
    QCommandLineOption bilevel{QStringLiteral("bilevel"),
                               QStringLiteral("1-bit image: every pixel ink or paper (not with JPEG).")};

    QList<QCommandLineOption> all() const { return {output, diameter, dpi, black, negative, bilevel}; }

    // The request, or the message of a usage error.
    std::variant<OutputRequest, QString> read(const QCommandLineParser &parser) const;
};

// How writing it went: the exit status (0 done, 1 the write failed, 2 the values make no
// image, nothing written), its message, and a note for standard error whatever the status.
struct OutputResult {
    int exitCode = 0;
    QString message;
    QString note;
};

// Writes the image with the document's production options, the request's in place of them.
// `blurred`: a blur was asked for, which true-size output leaves out.
OutputResult writeOutput(SealDocument &doc, const OutputRequest &request, bool blurred);

} // namespace velmora
