// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "model/stampsettings.h"
#include "render/scenegeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>

#include <memory>

class QPainter;
class QPaintDevice;

namespace velmora {

inline constexpr int kStampSize = 500;

// Font sizes are points on a 96-dpi surface.
int pointsToPixels(int points);
QFont makeFont(const QString &face, int points, int weight = kNormalWeight);

// What the seal is drawn on, with the state a GDI canvas keeps between calls (the font's face,
// size and colour, the escapement and the pen). The composition draws through it; a Canvas
// paints the pixels at once, a SceneRecorder writes the drawing items down.
class SealSurface
{
public:
    // Text is measured on `measuringDevice`, or on a 96-dpi image when there is none.
    explicit SealSurface(const QPaintDevice *measuringDevice = nullptr) : m_fonts(measuringDevice) {}
    virtual ~SealSurface() = default;

    void setFontFace(const QString &face) { m_fontFace = face; }
    void setFontSize(int points) { m_fontSize = points; }
    void setFontColor(ColorRef color) { m_fontColor = color; }
    void setFontWeight(int weight) { m_fontWeight = weight; }
    const QString &fontFace() const { return m_fontFace; }
    int fontSize() const { return m_fontSize; }
    int fontWeight() const { return m_fontWeight; }
    ColorRef fontColor() const { return m_fontColor; }
    QFont font() const { return cachedFont(); }
    // The turn of text drawn by textOut, in tenths of a degree counter-clockwise.
    void setEscapement(int tenths) { m_escapement = tenths; }
    int escapement() const { return m_escapement; }

    // A width of 0 draws one pixel; a negative width leaves the pen as it was.
    void setPen(ColorRef color, int width);
    ColorRef penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }

    // What the next figures and runs belong to; only a recorder keeps it.
    void setOrigin(const ItemOrigin &origin) { m_origin = origin; }
    const ItemOrigin &origin() const { return m_origin; }

    // The size of the design area in design pixels.
    virtual QSize areaSize() const = 0;

    // The outline of the ellipse inscribed in (x1, y1)-(x2, y2), right and bottom edges
    // excluded, the pen centred on the outline.
    virtual void ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2) = 0;
    // A one-pixel outline along the border of the design area, in the pen colour.
    virtual void frameBorder() = 0;

    // Width and height of the unrotated text in the current font.
    QSize textExtent(const QString &text) const;
    // The same for one letter, without shaping a whole run.
    QSize textExtent(QChar letter) const;
    // One run of text with the top-left of its cell at (x, y), turned by the escapement; CR
    // and LF are drawn as nothing.
    void textOut(int x, int y, const QString &text) { drawRun(x, y, text, (m_escapement % 3600) / 10.0); }
    // The cell turned counter-clockwise by angle degrees about its top-left corner, whatever
    // the escapement.
    void textOutRotated(int x, int y, const QString &text, int angle) { drawRun(x, y, text, angle % 360); }
    // A run turned by any angle, as a scene's text item holds it.
    void drawText(int x, int y, const QString &text, double degrees) { drawRun(x, y, text, degrees); }

protected:
    virtual void drawRun(int x, int y, const QString &text, double degrees) = 0;

    const QFont &cachedFont() const { return m_fonts.font(m_fontFace, m_fontSize, m_fontWeight); }
    const QFontMetrics &cachedMetrics() const
    {
        return m_fonts.metrics(m_fontFace, m_fontSize, m_fontWeight);
    }

private:
    mutable DesignFonts m_fonts;
    QString m_fontFace = QStringLiteral("Tahoma");
    int m_fontSize = 8;
    int m_fontWeight = kNormalWeight;
    int m_escapement = 0;
    ColorRef m_fontColor = 0;
    ColorRef m_penColor = 0;
    int m_penWidth = 1;
    ItemOrigin m_origin;
};

// The exact painter's surface: a QImage. Figures are drawn without antialiasing; text with
// greyscale antialiasing; the fractional ink of designs made in millimetres antialiased. Anything that cannot
// touch the image is not drawn at all, so any integer coordinate or size is safe and quick.
class Canvas : public SealSurface
{
public:
    explicit Canvas(QImage &image);
    ~Canvas() override;
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // Text is drawn through one painter kept open between runs (opening one per letter costs
    // more than the letter). Finish it before the image is copied or handed on; the
    // accessors, the figures and the destructor do.
    void finishText() const;
    QImage &image()
    {
        finishText();
        return m_image;
    }
    const QImage &image() const
    {
        finishText();
        return m_image;
    }

    QSize areaSize() const override { return m_image.size(); }
    void ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2) override;
    void frameBorder() override;
    // A region in image coordinates, antialiased: the ink of the figures and runs of designs
    // made in millimetres, whose coordinates are fractional.
    void fillInk(const QPainterPath &ink, ColorRef color);
    // A placed run drawn from the font's glyph cache, as a screen draws text: its outlines
    // filled cost some ten times as much on an image of the view's size. Runs whose letters
    // are too large for the cache, or turned past what it holds, are filled as outlines.
    void drawPlacedRun(const PlacedTextItem &run);

protected:
    void drawRun(int x, int y, const QString &text, double degrees) override;

private:
    QPainter &textPainter();

    mutable std::unique_ptr<QPainter> m_painter;
    QString m_painterFace;
    int m_painterSize = 0;
    int m_painterWeight = 0;
    QImage &m_image;
};

// A surface that draws nothing and writes every figure and run down as an item of a scene,
// with the state the surface had at that moment.
class SceneRecorder : public SealSurface
{
public:
    SceneRecorder(Scene &scene) : m_scene(scene) {}

    QSize areaSize() const override { return m_scene.size; }
    void ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2) override;
    void frameBorder() override;

protected:
    void drawRun(int x, int y, const QString &text, double degrees) override;

private:
    Scene &m_scene;
};

} // namespace velmora
