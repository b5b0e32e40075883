// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace velmora {

void registerSealFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only the regular face: the fonts-wine "Tahoma Bold" (tahomabd.ttf) has the regular's thin
    // strokes on wider advances, so a bold ring would look normal. Without it the font system
    // thickens the regular face's outlines, alike for the exact painter, the true-size painters
    // and the check's outlines.
    const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (!QFile::exists(file) || QFontDatabase::addApplicationFont(file) < 0)
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

} // namespace velmora
