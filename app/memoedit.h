// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace velmora {

// A centre-text memo. Qt 6.4's text control pastes from the clipboard without asking whether it
// holds anything, and an empty clipboard hands it no data at all, which crashes the program; the
// memo takes nothing from missing or empty data.
class MemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace velmora
