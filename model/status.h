// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The outcome of an operation that can fail: empty when it went well, otherwise the message
// the user is shown (and, where it matters, the title of the error box).
class Status
{
public:
    Status() = default;
    static Status ok() { return {}; }
    static Status error(const QString &message, const QString &title = {})
    {
        Status s;
        s.m_failed = true;
        s.m_message = message;
        s.m_title = title;
        return s;
    }

    bool isOk() const { return !m_failed; }
    explicit operator bool() const { return !m_failed; }
    const QString &message() const { return m_message; }
    const QString &title() const { return m_title; }
    // "title: message", or the message alone: what a line of text says of it.
    QString line() const
    {
        return m_title.isEmpty() ? m_message : m_title + QStringLiteral(": ") + m_message;
    }

private:
    bool m_failed = false;
    QString m_message;
    QString m_title;
};

} // namespace velmora
