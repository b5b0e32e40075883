// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"
#include "model/productionoptions.h"

#include <QDialog>
#include <QList>
#include <QRectF>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {

class Dialogs;
class FindingsList;
class SealDocument;
class ShapeTab;

// "Экспорт для производства": the view as production artwork at true size. The user picks the
// format, the seal's diameter, the dpi of a raster and the ink, and sees what the file will
// measure and how thin its finest line and how small its smallest capitals come out.
class ProductionExportDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts with the design's production values.
    ProductionExportDialog(SealDocument &document, Dialogs &dialogs, QWidget *parent = nullptr);
    // An oval seal's or a rectangular stamp's artwork, at its own size: no diameter to choose.
    ProductionExportDialog(ShapeTab &shape, Dialogs &dialogs, QWidget *parent = nullptr);

    ProductionChoice choice() const;
    void setChoice(const ProductionChoice &choice);

    // "Сохранить…": checks the seal at the chosen diameter, asks whether to go on when the
    // check finds errors, asks for the name, writes, reports a failure as every save does.
    void exportArtwork();

signals:
    // Design-pixel rectangles of the chosen finding of the check; empty when none is chosen.
    void placesChosen(const QList<QRectF> &places, bool round);

private:
    void build();
    void showPlan();

    SealDocument *m_doc = nullptr;
    ShapeTab *m_shape = nullptr;
    Dialogs &m_dialogs;
    QComboBox *m_format = nullptr;
    QDoubleSpinBox *m_diameter = nullptr;
    QComboBox *m_dpi = nullptr;
    QRadioButton *m_black = nullptr;
    QRadioButton *m_sealColour = nullptr;
    QCheckBox *m_negative = nullptr;
    QCheckBox *m_bilevel = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_thinnestLine = nullptr;
    QLabel *m_capHeight = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_emblemResolution = nullptr;
    QLabel *m_preflightSummary = nullptr;
    FindingsList *m_findings = nullptr;
    QPushButton *m_export = nullptr;
};

} // namespace velmora
