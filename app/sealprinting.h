// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/productionoptions.h"
#include "model/status.h"

class QPrinter;

namespace velmora {

class SealDocument;
class ShapeDocument;

// "Печать…": the view at true size in the production ink, centred on the printer's page; a
// 40 mm seal measures 40 mm on paper.
Status printSeal(const SealDocument &document, QPrinter &printer);
// An oval seal or a rectangular stamp at its own size, in the ink of the options.
Status printShape(const ShapeDocument &document, const ProductionOptions &options, QPrinter &printer);

} // namespace velmora
