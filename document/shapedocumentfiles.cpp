// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealoutputs.h"
#include "document/shapedocument.h"

#include "files/designfile.h"
#include "files/filewriting.h"
#include "render/emblem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

QString kindName(ShapeKind kind)
{
    return kind == ShapeKind::Oval ? QCoreApplication::translate("ShapeDocument", "an oval seal")
                                   : QCoreApplication::translate("ShapeDocument", "a rectangular stamp");
}

} // namespace

Status readDesignFile(const QString &path, ShapeDesign *design)
{
    QByteArray bytes;
    if (Status s = readWholeFile(path, &bytes); !s)
        return Status::error(s.message(), QFileInfo(path).fileName());
    if (Status s = decodeDesignFile(bytes, design); !s)
        return Status::error(s.message(), QFileInfo(path).fileName());
    return Status::ok();
}

bool isDesignFile(const QString &path)
{
    // The first bytes tell a JSON object from a template's face name.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return looksLikeDesignFile(file.read(4096));
}

Status ShapeDocument::exportView(const QString &path, OutputFormat format,
                                 const ProductionOptions &options) const
{
    return exportViewImage(path, format, viewImage(), *m_scene, options, colourOf(m_design));
}

Status ShapeDocument::load(const QString &path)
{
    ShapeDesign read = m_design;
    if (Status s = readDesignFile(path, &read); !s)
        return s;
    if (kindOf(read) != kind())
        return Status::error(QCoreApplication::translate("ShapeDocument", "\"%1\" holds %2, not %3.")
                                 .arg(QFileInfo(path).fileName(), kindName(kindOf(read)), kindName(kind())));
    adopt(read, path);
    return Status::ok();
}

void ShapeDocument::adopt(const ShapeDesign &design, const QString &path)
{
    if (kindOf(design) != kind())
        return;
    setDesign(design, QCoreApplication::translate("ShapeDocument", "Открыть"));
    m_path = path;
    m_undo.setClean();
    emit changed();
}

void ShapeDocument::renew()
{
    setDesign(newShapeDesign(kind()), QCoreApplication::translate("ShapeDocument", "Новая"));
    m_path.clear();
    m_undo.setClean();
    emit changed();
}

Status ShapeDocument::save(const QString &path)
{
    if (Status s = writeFileAtomically(path, encodeDesignFile(m_design)); !s)
        return s;
    m_path = path;
    m_undo.setClean();
    emit changed();
    return Status::ok();
}

Status ShapeDocument::loadEmblem(const QString &path)
{
    auto *oval = std::get_if<OvalDesign>(&m_design);
    if (!oval)
        return Status::error(
            QCoreApplication::translate("ShapeDocument", "A rectangular stamp has no emblem."));
    EmblemOriginal original;
    if (Status s = readEmblemFile(path, &original); !s)
        return Status::error(s.message(), QFileInfo(path).fileName());
    // The round seal takes an empty file for no emblem; here it would drop the one there is.
    if (original.image.isNull())
        return Status::error(QCoreApplication::translate("ShapeDocument", "The file holds no picture."),
                             QFileInfo(path).fileName());
    // As the round seal makes a picture ink: dark is ink, and ink takes the seal's colour.
    QImage picture = thresholdEmblem(original.image, EmblemInkRule{});
    recolourEmblem(picture, oval->color);
    OvalDesign changed = *oval;
    changed.emblem.picture = picture;
    changed.emblem.paths = {};
    // Where the design already places an emblem, the new one takes its place and width.
    if (!(changed.emblem.widthMm > 0))
        changed.emblem.widthMm = 0.4 * std::min(changed.widthMm, changed.heightMm);
    setDesign(changed, QCoreApplication::translate("ShapeDocument", "Эмблема"));
    return Status::ok();
}

} // namespace velmora
