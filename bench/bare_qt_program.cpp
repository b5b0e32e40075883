// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least a seal program can do, as the baseline of a render process: start a QGuiApplication,
// draw one run of text on a 500-pixel image and write it as a PNG at zlib's fast level.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.drawText(100, 100, QStringLiteral("Филиал № ") + QString::fromLocal8Bit(argv[2]));
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    writer.setCompression(20);
    return writer.write(image) ? 0 : 1;
}
