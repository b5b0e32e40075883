// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace velmora {

// The delays of the check. Only tests change them, so that they need not wait half a minute.
struct UpdateProbeTiming {
    int firstTickMs = 30000;       // Timer1: from creation to the check
    int pauseMs = 1000;            // between the answer of the site and the request for the version file
    int transferTimeoutMs = 30000; // a request that makes no progress this long counts as unanswered
};

// The once-per-run question to the maker's site whether a newer version exists. Everything
// runs on the event loop, so the window stays responsive while the requests and the pause last.
// Timer1 starts on construction unless the site address is empty (the check is switched off).
class UpdateProbe : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        SiteNotReached, // no answer from the site, or one other than 200; the version file was not asked for
        UpToDate,       // the version file answered 200
        UpdateFound,    // the version file answered with another status
        VersionUnanswered, // the version file got no answer at all (refused, reset, timed out)
    };
    Q_ENUM(Outcome)

    UpdateProbe(const QString &siteUrl, const QString &programVersion, const UpdateProbeTiming &timing = {},
                QObject *parent = nullptr);
    ~UpdateProbe() override;

    static QString versionUrl(const QString &siteUrl, const QString &programVersion);

    const QString &siteUrl() const { return m_siteUrl; }
    // True once the site answered 200 and the version file was asked for.
    bool updateChecked() const { return m_updateChecked; }
    // Stops a waiting Timer1, a pause or a pending request; nothing is reported afterwards.
    void cancel();

signals:
    void finished(velmora::UpdateProbe::Outcome outcome);
    void updateFound();

private:
    using ProbeDone = std::function<void(std::optional<int> status)>;

    void timer1Timer();
    void checkForUpdate();
    void probeVersion();
    void finish(Outcome outcome);
    // GETs the address and hands on its HTTP status code, or nothing when no answer came.
    // The body is never read: the request is dropped as soon as the head is in.
    void probeUrl(const QString &url, ProbeDone done);
    void settleProbe(std::optional<int> status);
    void dropReply(bool insideReplySignal);

    QString m_siteUrl;
    QString m_programVersion;
    UpdateProbeTiming m_timing;
    QTimer *m_timer1 = nullptr;
    QTimer *m_pause = nullptr;
    QNetworkAccessManager *m_network = nullptr; // made on the first request only
    QPointer<QNetworkReply> m_reply;
    ProbeDone m_probeDone;
    bool m_updateChecked = false;
    bool m_cancelled = false;
};

} // namespace velmora
