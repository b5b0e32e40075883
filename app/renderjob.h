// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/limitsets.h"
#include "model/outputformat.h"
#include "model/setassignment.h"
#include "model/shapesetnames.h"
#include "model/stamppresets.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// One seal made without a window, as the options of "velmora render" ask for it.
struct RenderJob {
    std::optional<QString> templateFile;
    // The design a job starts from without -t: none is the round seal; --preset starts a stamp
    // from a ready-made one. A design file of -t brings its own shape.
    std::optional<ShapeKind> shape;
    bool roundAsked = false; // "--shape round" given
    std::optional<StampPresetId> preset;
    QList<SetAssignment> assignments;
    QStringList roundSetNames; // the names of `assignments`, as given
    QList<ShapeSetting> shapeSettings;
    // The options given that not every shape takes, as "--name", refused once the shape is known.
    QStringList shapeBoundOptions;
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
    // The emblem's width in mm and its tracing, set after the emblem is placed.
    std::optional<double> emblemSizeMm;
    std::optional<bool> emblemTrace;
    std::optional<QString> saveTemplate;
    // The check's limits (also those --fit aims at); none given: the default set, whoever runs it.
    LimitChoice limits;
    // Check the seal before writing it: with errors (with `strict`, with warnings too) it is not
    // written. "velmora check" checks and writes whatever it finds.
    bool check = false;
    bool strict = false;
    bool writeDespiteFindings = false;
};

// How a job ended: its status, whether the values it was given make no image (a usage error),
// and notices for standard error that are not failures.
struct RenderOutcome {
    Status status;
    bool usageError = false;
    QStringList notices;
    // The check's findings and the limits it used (when the job checks); `refused` when the
    // findings kept the files from being written.
    bool checked = false;
    bool refused = false;
    std::vector<PreflightFinding> findings;
    PreflightLimits limits;
    QString limitsName;
    double diameterMm = 0;
    // Of an oval seal or a stamp: "oval" or "stamp", and its size; empty for the round seal.
    QString shape;
    QSizeF sizeMm;
};

// What one "velmora render" command line asks for.
struct RenderRequest {
    enum class Kind { Help, Version, Job, Batch, Csv };
    Kind kind = Kind::Job;
    RenderJob job;     // of a batch: the limits, --check and --strict of every line
    QString batchFile; // the batch file, or the CSV file
    int jobs = 0;      // threads for a batch; 0: one per core
    bool json = false; // "check --json"
};

class SealDocument;

// The commands that make a seal without a window: "render" writes it, "check" checks it for
// manufacture (it takes the same options but the batch ones, and needs no file to write).
enum class RenderCommand { Render, Check };

// Reads the options that follow the word "render" or "check" (or make up one line of a batch). A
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

// The limits a choice names: a built-in set, "user" (the window's), a set of the user's or an
// INI file, in that order, then the single limits; none given: the default set.
Status resolveLimits(const LimitChoice &choice, PreflightLimits *limits, QString *name);

// Whether the job's options go with a design of the shape (none: the round seal): --set names
// of its kind only, and no option that only the round seal takes (--diameter among them). The
// error names the option.
Status checkShapeOptions(const RenderJob &job, std::optional<ShapeKind> shape);

// Runs the job on a fresh design, in the order the README gives; the first failing step
// ends it, leaving no half-written file. An oval seal or a stamp (by --shape, --preset or a
// design file of -t) runs on a design of its own kind.
RenderOutcome runRenderJob(const RenderJob &job);
// A round seal's job on the given fresh design, which keeps the seal for a look afterwards.
RenderOutcome runRenderJob(const RenderJob &job, SealDocument &doc);
// An oval seal's or a stamp's job: from the design file of -t, or else the default design of
// the job's shape (its preset's for a stamp).
RenderOutcome runShapeJob(const RenderJob &job);

} // namespace velmora
