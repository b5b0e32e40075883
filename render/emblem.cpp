#include "render/emblem.h"

namespace velmora {

void recolourEmblem(QImage &emblem, ColorRef stampColor)
{
    Q_UNUSED(emblem);
    Q_UNUSED(stampColor);
}

void drawEmblem(QImage &target, const QImage &emblem, int x, int y)
{
    Q_UNUSED(target);
    Q_UNUSED(emblem);
    Q_UNUSED(x);
    Q_UNUSED(y);
}

} // namespace velmora
