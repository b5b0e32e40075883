#pragma once

// Stand-in for the ring layout along the circle until its branch is merged; removed then.

#include "render/ringlayout.h"

#include <QSize>

namespace velmora {

LetterTable layoutRingAlongCircle(const RingLayoutInput &ring, const FontSpec &font, QSize area);

} // namespace velmora
