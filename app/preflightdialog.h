// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"

#include <QDialog>
#include <QList>
#include <QListWidget>
#include <QRectF>

#include <array>
#include <vector>

class QDoubleSpinBox;
class QLabel;

namespace velmora {

// The findings of a check, one a line with its severity's icon; choosing one names its places
// on the seal.
class FindingsList : public QListWidget
{
    Q_OBJECT

public:
    explicit FindingsList(QWidget *parent = nullptr);

    void setFindings(const std::vector<PreflightFinding> &findings);
    const std::vector<PreflightFinding> &findings() const { return m_findings; }

signals:
    // Design-pixel rectangles of the chosen finding; empty when nothing is chosen.
    void placesChosen(const QList<QRectF> &places, bool round);

private:
    std::vector<PreflightFinding> m_findings;
};

// What to change in the window to mend a finding of this kind.
QString preflightHint(PreflightFinding::Kind kind);

// One line that sums a check up: the diameter it was made at and how many errors and warnings.
QString preflightSummary(const std::vector<PreflightFinding> &findings, double diameterMm);

// "Проверка": the findings of the check of the seal at its production diameter, and the limits
// it holds the seal to. It stays open beside the window while the design is mended, and the
// window fills it again whenever the seal changes.
class PreflightDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreflightDialog(QWidget *parent = nullptr);

    void showFindings(const std::vector<PreflightFinding> &findings, double diameterMm);
    PreflightLimits limits() const;
    FindingsList *list() const { return m_list; }

signals:
    void placesChosen(const QList<QRectF> &places, bool round);
    // The user changed a limit; it is already remembered.
    void limitsChanged();

private:
    void setLimits(const PreflightLimits &limits);

    QLabel *m_summary = nullptr;
    QLabel *m_hint = nullptr;
    FindingsList *m_list = nullptr;
    std::array<QDoubleSpinBox *, 5> m_limitBoxes{};
    bool m_settingLimits = false;
};

} // namespace velmora
