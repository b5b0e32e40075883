// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memoedit.h"

#include <QMimeData>

namespace velmora {

namespace {

// A null pointer and an object without formats count alike as nothing to paste.
bool holdsSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

bool MemoEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MemoEdit::insertFromMimeData(const QMimeData *source)
{
    // The check is repeated because this override can be reached without canInsertFromMimeData()
    // having been asked.
    if (holdsSomething(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace velmora
