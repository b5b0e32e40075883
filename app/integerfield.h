// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace velmora {

// An integer field without bounds: it shows whatever digits the user types, reads text that
// is not a whole number as 0, and reports every change of its text, including a lone "-" or
// an empty field. The arrows step by 1.
class IntegerField : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit IntegerField(QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *editor() const { return lineEdit(); }
    int value() const;
    // Shows the text without reporting it (the document already holds it).
    void showText(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    void textEdited(const QString &text);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

} // namespace velmora
