// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace velmora {

class SealDocument;
struct DesignMeasures;

// The design's sizes in millimetres at its production diameter, as tooltips on the controls
// that set them: each circle's "толщина", each ring's "шрифт" button, each centre text's
// "размер шрифта". They follow every change of the design, gathered into one update.
class MillimetreTips : public QObject
{
    Q_OBJECT

public:
    MillimetreTips(SealDocument &doc, QWidget *form, QObject *parent = nullptr);
    void update();

private:
    SealDocument &m_doc;
    QWidget *m_form;
    QTimer *m_pending;
};

// A control's tooltip made of parts that different owners keep up to date (a ring's font
// button says its font and its capital height in mm): each part is kept in a property of that
// name, and the tooltip is the parts present, one a line, in the order given here.
inline constexpr const char *kTipParts[] = {"fontTip", "millimetreTip"};
void setTipPart(QWidget *control, const char *part, const QString &text);

// The line under the check's summary: the lines and capital heights of what is drawn.
QString measuresSummary(const SealDocument &doc, const DesignMeasures &measures);

} // namespace velmora
