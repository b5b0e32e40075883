// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fields.h"

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QWidget;

namespace velmora {

class IntegerField;
class LetterList;

// The controls of the window that carry settings or actions, by what they hold.
struct WindowControls {
    std::array<IntegerField *, kIntFieldCount> ints{};
    std::array<QCheckBox *, kSwitchCount> switches{};
    std::array<QLineEdit *, kRingCount> ringTexts{};
    std::array<QPlainTextEdit *, 2> memos{};
    std::array<LetterList *, kRingCount> lists{};
    std::array<QStringListModel *, kRingCount> listModels{};
    std::array<QPushButton *, kRingCount> clearButtons{};
    std::array<QPushButton *, 3> applyButtons{};
    std::array<QLabel *, kRingCount> layoutHints{}; // beside "очистить": letters laid out from old inputs
    std::array<QPushButton *, kCentreTextCount> centreTextButtons{}; // "по центру"
    QPushButton *centreEmblemButton = nullptr;                       // "по центру"
    QSpinBox *emblemThreshold = nullptr;                             // percent of luminance
    QDoubleSpinBox *emblemSpecks = nullptr;                          // mm^2 at true size
    QCheckBox *emblemThresholdBmp = nullptr;                         // the threshold for a BMP too
    QPushButton *fitEmblemButton = nullptr;                          // "вписать" of the emblem
    QDoubleSpinBox *emblemSizeMm = nullptr;                          // width at true size, 0: pixels
    QCheckBox *emblemTrace = nullptr;                                // "Векторизовать"
    QSpinBox *emblemSmoothness = nullptr;                            // the tracer's corner rounding
    std::array<QPushButton *, kRingCount> fitRingButtons{};          // "вписать"
    std::array<QPushButton *, kCentreTextCount> fitCentreButtons{};  // "вписать"
    QPushButton *fitAll = nullptr;                                   // "Подогнать всё"
    QCheckBox *composeAtOnce = nullptr;                              // "сразу"
    QPushButton *button3 = nullptr;                                  // "создать печать"
    QPushButton *button7 = nullptr;                                  // "шрифт"
    QPushButton *button8 = nullptr;                                  // "Цвет"
    QPushButton *button14 = nullptr;                             // "Сохранить печать в BMP"
    QPushButton *button15 = nullptr;                             // "Сохранить шаблон"
    QPushButton *button16 = nullptr;                             // "Загрузить шаблон"
    QPushButton *button18 = nullptr;                             // "Размыть"
    QPushButton *button21 = nullptr;                             // "загрузить герб"
    QPushButton *button35 = nullptr;                             // ring 1 "шрифт"
    std::array<QPushButton *, kRingCount - 1> ringFontButtons{}; // rings 2 to 4 "шрифт"
    QPushButton *productionExport = nullptr; // "Экспорт для производства…"
    QPushButton *print = nullptr;            // "Печать…"
    QPushButton *preflight = nullptr;        // "Проверка"
};

// The three panels of the window, each filled with its groups.
QWidget *buildLeftPanel(QWidget *parent, WindowControls &controls);
QWidget *buildCentreTextPanel(QWidget *parent, WindowControls &controls);
QWidget *buildRingPanel(QWidget *parent, WindowControls &controls);

} // namespace velmora
