// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

class QPrinter;

namespace velmora {

class SealDocument;

// "Печать…": the view at true size in the production ink, centred on the printer's page; a
// 40 mm seal measures 40 mm on paper.
Status printSeal(const SealDocument &document, QPrinter &printer);

} // namespace velmora
