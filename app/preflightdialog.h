// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"

#include <QDialog>
#include <QList>
#include <QListWidget>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class Dialogs;

// The findings of a check, one a line with its severity's icon and, where the program can mend
// it, an "Исправить" button; choosing one names its places on the seal.
class FindingsList : public QListWidget
{
    Q_OBJECT

public:
    explicit FindingsList(QWidget *parent = nullptr);

    // Lines whose finding has a remedy get an "Исправить" button.
    void setFixable(bool on) { m_fixable = on; }
    // `ofShape`: the findings of an oval seal or a stamp, whose hints name their tabs' fields.
    void setFindings(const std::vector<PreflightFinding> &findings, bool ofShape = false);
    const std::vector<PreflightFinding> &findings() const { return m_findings; }
    QString hint(const PreflightFinding &finding) const;

    // The "Исправить" button of a line; none where the finding has no remedy.
    QPushButton *fixButton(int row) const;

signals:
    // Design-pixel rectangles of the chosen finding; empty when nothing is chosen.
    void placesChosen(const QList<QRectF> &places, bool round);
    void fixRequested(const velmora::FindingRemedy &remedy);

private:
    void addFixButton(QListWidgetItem *item, const FindingRemedy &remedy);

    std::vector<PreflightFinding> m_findings;
    bool m_fixable = false;
    bool m_ofShape = false;
};

// What to change in the window to mend the finding: the controls that do it, by their captions.
QString preflightHint(const PreflightFinding &finding);
// The same for a finding of an oval seal or a rectangular stamp, by the captions of their tabs.
QString shapeHint(const PreflightFinding &finding);

// One line that sums a check up: the diameter it was made at and how many errors and warnings.
QString preflightSummary(const std::vector<PreflightFinding> &findings, double diameterMm);
// The same of a design made in millimetres, at its own size.
QString preflightSummary(const std::vector<PreflightFinding> &findings, QSizeF sizeMm);

// "Проверка": the findings of the check of the seal at its production diameter, and the limits
// it holds the seal to. It stays open beside the window while the design is mended, and the
// window fills it again whenever the seal changes.
class PreflightDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreflightDialog(Dialogs &dialogs, QWidget *parent = nullptr);
    ~PreflightDialog() override;

    // The findings at the diameter, and the design's sizes in millimetres below the summary.
    void showFindings(const std::vector<PreflightFinding> &findings, double diameterMm,
                      const QString &measures = {});
    // The findings of an oval seal or a rectangular stamp at its own size: no diameter to type.
    void showShapeFindings(const std::vector<PreflightFinding> &findings, QSizeF sizeMm);
    PreflightLimits limits() const;
    FindingsList *list() const { return m_list; }

signals:
    void placesChosen(const QList<QRectF> &places, bool round);
    // The user changed a limit; it is already remembered.
    void limitsChanged();
    // "Исправить" of one line, or "Исправить всё" with the remedies of every line.
    void fixRequested(const std::vector<velmora::FindingRemedy> &remedies);
    // The diameter typed into the panel, as typed: the window reads it and says what is wrong.
    void diameterEntered(const QString &text);

private:
    void setLimits(const PreflightLimits &limits);
    // The sets in the list, the one the limits come from chosen ("свои" when none).
    void showSets();
    void chooseSet(const QString &name);
    void saveSet();

    Dialogs &m_dialogs;
    QComboBox *m_sets = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_measures = nullptr;
    QLineEdit *m_diameter = nullptr;
    QLabel *m_diameterLabel = nullptr;
    QString m_shownDiameter;
    QPushButton *m_fixAll = nullptr;
    QLabel *m_hint = nullptr;
    FindingsList *m_list = nullptr;
    std::vector<QDoubleSpinBox *> m_limitBoxes;
    bool m_settingLimits = false;
};

} // namespace velmora
