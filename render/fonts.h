// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Makes the Tahoma of Debian's fonts-wine known to Qt, its regular face, which the font system
// thickens where a bold is asked for; where it is missing, "Tahoma" quietly resolves to the
// system sans.
void registerSealFonts();

} // namespace velmora
