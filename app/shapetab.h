// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/shapedocument.h"
#include "model/productionoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velmora {

class Dialogs;
class SealView;

// A tab of a design made in millimetres: the page of controls in the tab, and its stage, the
// view and the controls that do not fit the page, laid over the form beside the tabs while the
// tab is current. It holds its own document; each edit of a control is one undo step of it,
// typing into one field merging into one.
class ShapeTab : public QWidget
{
    Q_OBJECT

public:
    // The stage is made a child of `form`, hidden until the tab is shown.
    ShapeTab(ShapeKind kind, Dialogs &dialogs, QWidget *form, QWidget *parent = nullptr);
    ~ShapeTab() override;

    ShapeDocument &document() { return m_doc; }
    QWidget *stage() const { return m_stage; }
    SealView *view() const { return m_view; }
    // What the caption and the close question call the design before it has a file.
    virtual QString untitledName() const = 0;
    // The production choice of the export dialog and of printing, seeded from what the user
    // chose last.
    ProductionChoice &productionChoice() { return m_production; }
    // The design's file name, or what it is called before it has one.
    QString shownName() const;
    // The menu's file actions on this design; false when cancelled or failed (and said).
    bool save();
    bool saveAs();
    // Offers unsaved changes for saving; false when the user cancels or the save fails.
    bool offerToSave();
    // The tab's new design, once the changes are offered for saving.
    void startNew();

    // Typing in another field, or in the same one again after leaving it, is a new step.
    void breakMerging() { ++m_session; }

    // The page's buttons of what the window's menu does to the current design.
    struct ActionButtons {
        QPushButton *check = nullptr;
        QPushButton *productionExport = nullptr;
        QPushButton *print = nullptr;
        QPushButton *save = nullptr;
        QPushButton *open = nullptr;
    };
    const ActionButtons &actionButtons() const { return m_buttons; }

protected:
    // Shows every value of the design in its control without echoing it back.
    void showDesign();
    void chooseColour();
    // The buttons of the window's actions at the bottom of the page, named with `prefix`.
    void addActionButtons(QVBoxLayout *layout, const QString &prefix);
    QPushButton *button(QWidget *parent, const QString &name, const QString &caption);
    static QLabel *label(QWidget *parent, const QString &text) { return new QLabel(text, parent); }

    // The controls, each bound to one value of the design of type D: `get` reads it, `set`
    // writes it into a copy that becomes the step named `step`.
    QDoubleSpinBox *mmBox(QWidget *parent, const char *name, double lowest, double highest,
                          double step = 0.1);
    template <typename D, typename Get, typename Set>
    void bindNumber(QDoubleSpinBox *box, const QString &step, Get get, Set set)
    {
        const int key = nextKey();
        m_showers.push_back([this, box, get] {
            const double value = get(std::get<D>(m_doc.design()));
            if (box->value() != box->valueFromText(box->textFromValue(value))) {
                const QSignalBlocker quiet(box);
                box->setValue(value);
            }
        });
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, key, step, set](double value) {
            D d = std::get<D>(m_doc.design());
            set(d, value);
            m_doc.setDesign(d, step, mergeKey(key));
        });
    }
    template <typename D, typename Get, typename Set>
    void bindSwitch(QCheckBox *box, const QString &step, Get get, Set set)
    {
        m_showers.push_back([this, box, get] {
            const QSignalBlocker quiet(box);
            box->setChecked(get(std::get<D>(m_doc.design())));
        });
        connect(box, &QCheckBox::toggled, this, [this, step, set](bool on) {
            D d = std::get<D>(m_doc.design());
            set(d, on);
            m_doc.setDesign(d, step);
        });
    }
    template <typename D, typename Get, typename Set>
    void bindText(QLineEdit *edit, const QString &step, Get get, Set set)
    {
        const int key = nextKey();
        m_showers.push_back([this, edit, get] {
            const QString text = get(std::get<D>(m_doc.design()));
            if (edit->text() != text) {
                const QSignalBlocker quiet(edit);
                edit->setText(text);
            }
        });
        connect(edit, &QLineEdit::textEdited, this, [this, key, step, set](const QString &text) {
            D d = std::get<D>(m_doc.design());
            set(d, text);
            m_doc.setDesign(d, step, mergeKey(key));
        });
    }
    // A choice among the combo's items, each holding its value as its data.
    template <typename D, typename Get, typename Set>
    void bindChoice(QComboBox *box, const QString &step, Get get, Set set)
    {
        m_showers.push_back([this, box, get] {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(box->findData(get(std::get<D>(m_doc.design()))));
        });
        connect(box, &QComboBox::activated, this, [this, box, step, set](int index) {
            D d = std::get<D>(m_doc.design());
            set(d, box->itemData(index));
            m_doc.setDesign(d, step);
        });
    }
    // The outer size: a choice of the presets (or "свой") and the width and height in mm, named
    // `prefix` + "Preset", "Width" and "Height". Presets have a widthMm and a heightMm.
    // The texts of the size row, translated where lupdate reads them.
    enum class SizeText { Caption, Free, SizeStep, WidthStep, HeightStep };
    static QString sizeText(SizeText text);
    template <typename D, typename Preset, std::size_t N>
    void addSizeRow(QVBoxLayout *layout, const QString &prefix, const Preset (&presets)[N])
    {
        layout->addWidget(label(this, sizeText(SizeText::Caption)));
        auto *preset = new QComboBox(this);
        preset->setObjectName(prefix + QStringLiteral("Preset"));
        for (int i = 0; i < int(N); ++i)
            preset->addItem(QStringLiteral("%1 × %2").arg(presets[i].widthMm).arg(presets[i].heightMm), i);
        preset->addItem(sizeText(SizeText::Free), -1);
        bindChoice<D>(
            preset, sizeText(SizeText::SizeStep),
            [&presets](const D &d) {
                for (int i = 0; i < int(N); ++i) {
                    if (presets[i].widthMm == d.widthMm && presets[i].heightMm == d.heightMm)
                        return i;
                }
                return -1;
            },
            [&presets](D &d, const QVariant &v) {
                if (const int i = v.toInt(); i >= 0) {
                    d.widthMm = presets[i].widthMm;
                    d.heightMm = presets[i].heightMm;
                }
            });
        layout->addWidget(preset);
        auto *size = new QHBoxLayout;
        QDoubleSpinBox *width = mmBox(this, qPrintable(prefix + QStringLiteral("Width")), 5, 300, 0.5);
        QDoubleSpinBox *height = mmBox(this, qPrintable(prefix + QStringLiteral("Height")), 5, 300, 0.5);
        bindNumber<D>(
            width, sizeText(SizeText::WidthStep), [](const D &d) { return d.widthMm; },
            [](D &d, double v) { d.widthMm = v; });
        bindNumber<D>(
            height, sizeText(SizeText::HeightStep), [](const D &d) { return d.heightMm; },
            [](D &d, double v) { d.heightMm = v; });
        size->addWidget(width);
        size->addWidget(label(this, QStringLiteral("×")));
        size->addWidget(height);
        layout->addLayout(size);
    }
    // Something else to show when the design changes, after the bound controls.
    void onShow(std::function<void()> show) { m_showers.push_back(std::move(show)); }

    int nextKey() { return ++m_keys; }
    // A merge key above 0, the same for one field until merging is broken.
    int mergeKey(int key) const { return (m_session % 100000) * 1000 + key; }

    QWidget *m_stage = nullptr;
    SealView *m_view = nullptr;
    QLabel *m_notes = nullptr;
    Dialogs &m_dialogs;
    ActionButtons m_buttons;

private:
    ShapeDocument m_doc;
    ProductionChoice m_production;
    std::vector<std::function<void()>> m_showers;
    int m_keys = 0;
    int m_session = 1;
};

} // namespace velmora
