#include "render/letterdrawing.h"

namespace velmora {

DrawTableResult DrawLetterTable(Canvas &canvas, int ring, const LetterTable &table, const LetterStyle &style)
{
    Q_UNUSED(canvas);
    Q_UNUSED(ring);
    Q_UNUSED(table);
    Q_UNUSED(style);
    return {};
}

void DrawRingLetter(Canvas &canvas, const LetterStyle &style, const QString &text, int x, int y, int angle)
{
    canvas.setFontFace(style.ringFont.face);
    canvas.setFontSize(style.ringFont.pointSize);
    canvas.setFontColor(style.stampColor);
    canvas.textOutRotated(x, y, text, angle);
}

void DrawFirstRingLetter(Canvas &canvas, const LetterStyle &style, const QString &text, int x, int y, int angle)
{
    canvas.setFontFace(style.firstRingFont.face);
    canvas.setFontSize(style.firstRingFont.pointSize);
    canvas.setFontColor(style.textOnField ? style.firstRingFont.color : style.stampColor);
    canvas.textOutRotated(x, y, text, angle);
}

} // namespace velmora
