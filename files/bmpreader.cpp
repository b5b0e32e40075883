#include "files/bmpreader.h"

namespace velmora {

Status readBmp(const QByteArray &bytes, QImage *image)
{
    *image = QImage();
    if (bytes.isEmpty())
        return Status::ok();
    QImage decoded = QImage::fromData(bytes, "BMP");
    if (decoded.isNull())
        return Status::error(QStringLiteral("Bitmap image is not valid"));
    *image = decoded.convertToFormat(QImage::Format_RGB32);
    return Status::ok();
}

} // namespace velmora
