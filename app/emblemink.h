// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace velmora {

class SealDocument;
struct WindowControls;

// The emblem's threshold, speck size and BMP switch follow the document and set it: each change
// is one undo step and redraws the emblem at once.
void bindEmblemInk(SealDocument &doc, const WindowControls &controls, QObject *context);

} // namespace velmora
