#include "render/ringlayout.h"

namespace velmora {

LetterTable LayoutRing(Canvas &canvas, const RingLayoutInput &ring, const FontSpec &ringFont)
{
    Q_UNUSED(ring);
    Q_UNUSED(ringFont);
    canvas.setPen(0, 1);
    canvas.frameBorder();
    return {};
}

} // namespace velmora
