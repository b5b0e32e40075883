// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/productionexport.h"
#include "model/checkfindings.h"
#include "model/scene.h"
#include "model/shapedesign.h"
#include "model/status.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QUndoStack>

#include <vector>

namespace velmora {

// The typical design of the kind, which passes the check: what a new document starts with.
ShapeDesign newShapeDesign(ShapeKind kind);

// One design made in millimetres, an oval seal or a rectangular stamp, as a tab of the window
// and the command line hold it: its values, an undo history of whole designs, and what it
// composes to. Every change goes through setDesign and is one undo step; the scene follows.
class ShapeDocument : public QObject
{
    Q_OBJECT

public:
    // A new design of the kind: the typical one, which passes the check.
    explicit ShapeDocument(ShapeKind kind, QObject *parent = nullptr);

    ShapeKind kind() const { return kindOf(m_design); }
    const ShapeDesign &design() const { return m_design; }

    // The design replaced as one undo step called `step`; nothing happens when it is equal, or
    // of the other kind. Consecutive steps of one `mergeKey` above 0 (typing into one field)
    // are one step.
    void setDesign(const ShapeDesign &design, const QString &step, int mergeKey = 0);
    QUndoStack &undoStack() { return m_undo; }

    // The limits the stamp's rows shrink to and the check and fitting measure against.
    const PreflightLimits &limits() const { return m_limits; }
    void setLimits(const PreflightLimits &limits);

    // What the design composes to: its scene, in units of the scene's mmPerUnit, and what the
    // user should know of it (rows shrunk to fit, rows that do not fit).
    const SceneRef &scene() const { return m_scene; }
    const QStringList &notes() const { return m_notes; }
    QSizeF sizeMm() const;
    // The design as the view shows it, at a unit a pixel.
    QImage viewImage() const;

    // Production artwork at the design's own size, in the options' ink and dpi; their diameter
    // does not count.
    ProductionPlan planTrueSize(OutputFormat format, const ProductionOptions &options) const;
    Status exportTrueSize(const QString &path, OutputFormat format, const ProductionOptions &options) const;
    // The check of the design at its size against the limits.
    std::vector<PreflightFinding> check() const;

    // The view image in the options' ink (black, negative, 1-bit), at a unit a pixel.
    Status exportView(const QString &path, OutputFormat format, const ProductionOptions &options) const;

    // The design file it was last saved to or opened from; empty for a new design.
    const QString &path() const { return m_path; }
    // Whether the design changed since it was new, opened or saved.
    bool isModified() const { return !m_undo.isClean(); }
    // The design file, replaced whole or not at all; its name is taken.
    Status save(const QString &path);
    // The design of a design file, as one undo step. The whole file is read and checked first:
    // a damaged or newer file, or one of the other kind, changes nothing.
    Status load(const QString &path);
    // The design read from `path` (of this document's kind) taken as load takes it, for a
    // caller that picked the document by the kind the file holds.
    void adopt(const ShapeDesign &design, const QString &path);
    // A new design of the kind, as one undo step, with no file.
    void renew();

    // An oval's emblem from a picture file (BMP, PNG, JPEG or SVG) in the seal's colour, as one
    // undo step, at the place and width the design gives its emblem (none: 0.4 of the smaller
    // side, at the centre); a stamp has none.
    Status loadEmblem(const QString &path);

    // The oval's emblem as large as it fits in the free middle of the inner oval, clear of the
    // centre lines (one undo step); refused, changing nothing, where there is no emblem or no
    // room.
    Status fitEmblem();

    // The oval's ring letters sized and placed to fit their bands (one undo step); a stamp
    // fits its rows as it composes, so nothing changes for one.
    Status fit();

signals:
    // After any change of the design, the limits or the scene, undo and redo included.
    void changed();

private:
    friend class ShapeStep;
    void apply(const ShapeDesign &design);
    void compose();
    ProductionOptions atOwnSize(const ProductionOptions &options) const;

    ShapeDesign m_design;
    QString m_path;
    PreflightLimits m_limits;
    SceneRef m_scene;
    QStringList m_notes;
    QUndoStack m_undo;
};

// Reads and checks a whole design file; `design` changes only when it is sound.
Status readDesignFile(const QString &path, ShapeDesign *design);
// Whether the file is meant as a design file (its content says so), not a round seal's
// template; false when it cannot be read.
bool isDesignFile(const QString &path);

} // namespace velmora
