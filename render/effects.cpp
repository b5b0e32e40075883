#include "render/effects.h"

namespace velmora {

void MirrorBitmap(QImage &image, bool leftRight)
{
    if (image.isNull())
        return;
    image = image.mirrored(leftRight, !leftRight);
}

Status BlurImage(QImage &image, int strength)
{
    Q_UNUSED(image);
    Q_UNUSED(strength);
    return Status::ok();
}

} // namespace velmora
