// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"
#include "model/setassignment.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One seal made without a window, as the options of "velmora render" ask for it.
struct RenderJob {
    std::optional<QString> templateFile;
    QList<SetAssignment> assignments;
    std::optional<ColorRef> colour;
    std::optional<QString> emblem;
    bool mirror = false;
    bool mirrorVertical = false;
    bool alongCircle = false;
    // "Подогнать всё" after the composition, at the diameter of the job.
    bool fit = false;
    std::optional<int> blur;
    std::optional<QString> output;
    // The image of -o: in which format, at true size or as the view shows it, and in what ink.
    OutputFormat outputFormat = OutputFormat::Bmp;
    bool trueSize = false;
    // Production values the options override; the design's (or the command line's seed) hold
    // where no option is given.
    std::optional<double> diameterMm;
    std::optional<int> dpi;
    std::optional<bool> black;
    std::optional<bool> negative;
    std::optional<bool> bilevel;
    std::optional<QString> saveTemplate;
};

// How a job ended: its status, whether the values it was given make no image (a usage error),
// and notices for standard error that are not failures.
struct RenderOutcome {
    Status status;
    bool usageError = false;
    QStringList notices;
};

// What one "velmora render" command line asks for.
struct RenderRequest {
    enum class Kind { Help, Version, Job, Batch, Csv };
    Kind kind = Kind::Job;
    RenderJob job;
    QString batchFile; // the batch file, or the CSV file
    int jobs = 0;      // threads for a batch; 0: one per core
};

class SealDocument;

// The commands that make a seal without a window: "render" writes it, "check" checks it for
// manufacture (it takes the same options but the batch ones, and needs no file to write).
enum class RenderCommand { Render, Check };

// Reads the options that follow the word "render" (or make up one batch line) or "check". A
// failure is a usage error; its message says what is wrong. The help text is the same whatever
// fails.
Status parseRenderOptions(const QStringList &options, RenderRequest *request,
                          RenderCommand command = RenderCommand::Render);
QString renderHelpText(RenderCommand command = RenderCommand::Render);

// What a long option of one job is, by its name without dashes: a switch (--black), one that
// takes a value (--dpi N), or none of the job's options (--batch, --help and unknown names).
enum class JobOption { None, Switch, Value };
JobOption jobOption(const QString &longName, RenderCommand command = RenderCommand::Render);

// What the command line makes where neither a template nor an option says: ink in the seal
// colour, unlike the window's first export.
ProductionChoice commandLineProductionSeed();

// Runs the job on a fresh design, in the order the README gives; the first failing step
// ends it, leaving no half-written file.
RenderOutcome runRenderJob(const RenderJob &job);
// The same on the given fresh design, which keeps the seal for a look afterwards.
RenderOutcome runRenderJob(const RenderJob &job, SealDocument &doc);

} // namespace velmora
