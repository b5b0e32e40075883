// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/integerfield.h"

#include "model/fields.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace velmora {

// Keeps the line edit's text as its only state: value reads a number from it on demand, and stepBy
// writes the next number into it. Each change of the text goes out as textEdited, except one made
// by showText, which blocks the line edit's signals.
IntegerField::IntegerField(QWidget *parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &IntegerField::textEdited);
}

QString IntegerField::text() const
{
    return lineEdit()->text();
}

int IntegerField::value() const
{
    return readIntText(text());
}

void IntegerField::showText(const QString &text)
{
    if (lineEdit()->text() == text)
        return;
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(text);
    update();
}

void IntegerField::stepBy(int steps)
{
    // Summed in 64 bits: a step up from 2147483647 gives 2147483648, which the clamp brings back,
    // where an int would overflow.
    const qint64 next = qint64(value()) + steps;
    const qint64 clamped =
        std::clamp<qint64>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    lineEdit()->setText(QString::number(clamped));
}

QValidator::State IntegerField::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    // Only a sign and digits can be typed; what they spell is read when it is used.
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool digit = c >= u'0' && c <= u'9';
        const bool sign = i == 0 && (c == u'-' || c == u'+');
        if (!digit && !sign)
            return QValidator::Invalid;
    }
    // An empty text and a lone "-" get here too, so fixup has nothing to mend.
    return QValidator::Acceptable;
}

void IntegerField::fixup(QString &input) const
{
    Q_UNUSED(input);
}

} // namespace velmora
