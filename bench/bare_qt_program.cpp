// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program making a seal's image does, as the baseline of a render process: start
// a QGuiApplication, register the seal font, draw a picture already laid out (circles, frame and
// text runs, read from a file) on a 500-pixel image and write it as the output's suffix says, a
// PNG at zlib's fast level. Its only layout is the reading of the file.
//   bare_qt_program OUT.png|OUT.bmp PICTURE
// PICTURE holds one figure a line, numbers separated by spaces:
//   F                                        the frame
//   C x1 y1 x2 y2 pen                        a circle inscribed in the box
//   T x y degrees points weight<TAB>face<TAB>run   a text run, its cell's top-left at (x, y)
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFile picture(QString::fromLocal8Bit(argv[2]));
    if (!picture.open(QIODevice::ReadOnly))
        return 2;
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QHash<QString, QFont> fonts;
        while (!picture.atEnd()) {
            const QString line = QString::fromUtf8(picture.readLine()).chopped(1);
            const QStringList tab = line.split(u'\t');
            const QStringList f = tab.first().split(u' ');
            if (f.first() == u"F") {
                painter.setPen(QPen(Qt::black, 1));
                painter.drawRect(0, 0, 499, 499);
            } else if (f.first() == u"C" && f.size() == 6) {
                const int x1 = f[1].toInt(), y1 = f[2].toInt(), x2 = f[3].toInt(), y2 = f[4].toInt();
                painter.setPen(QPen(Qt::black, f[5].toInt()));
                painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
            } else if (f.first() == u"T" && f.size() == 6 && tab.size() == 3) {
                const QString key = f[4] + u' ' + f[5] + u' ' + tab[1];
                auto font = fonts.find(key);
                if (font == fonts.end()) {
                    QFont made(tab[1]);
                    made.setPixelSize(int(std::lround(f[4].toInt() * 96.0 / 72.0)));
                    made.setWeight(QFont::Weight(f[5].toInt()));
                    font = fonts.insert(key, made);
                }
                painter.setFont(*font);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.save();
                painter.translate(f[1].toInt(), f[2].toInt());
                if (const double degrees = f[3].toDouble(); degrees != 0.0)
                    painter.rotate(-degrees);
                painter.drawText(0, QFontMetrics(*font, &image).ascent(), tab[2]);
                painter.restore();
            }
        }
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QImageWriter writer(out, out.endsWith(QLatin1String(".bmp")) ? "bmp" : "png");
    writer.setCompression(20); // Qt's scale of 0 to 100: zlib's level 1 or 2
    return writer.write(image) ? 0 : 1;
}
