// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/updateprobe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace velmora {

namespace {

std::optional<int> statusOf(const QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    return status.toInt();
}

} // namespace

UpdateProbe::UpdateProbe(const QString &siteUrl, const QString &programVersion,
                         const UpdateProbeTiming &timing, QObject *parent)
    : QObject(parent), m_siteUrl(siteUrl), m_programVersion(programVersion), m_timing(timing)
{
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true); // the check runs at most once per run, also when it failed
    m_timer1->setInterval(m_timing.firstTickMs);
    connect(m_timer1, &QTimer::timeout, this, &UpdateProbe::timer1Timer);

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    // A coarse timer may fire a little early; the pause is a promise to the site.
    m_pause->setTimerType(Qt::PreciseTimer);
    m_pause->setInterval(m_timing.pauseMs);
    connect(m_pause, &QTimer::timeout, this, &UpdateProbe::probeVersion);

    if (!m_siteUrl.isEmpty())
        m_timer1->start();
}

UpdateProbe::~UpdateProbe()
{
    cancel();
}

QString UpdateProbe::versionUrl(const QString &siteUrl, const QString &programVersion)
{
    return siteUrl + QLatin1String("/new/soft/rovazad_ezovi/") + programVersion + QLatin1String(".txt");
}

void UpdateProbe::cancel()
{
    m_cancelled = true;
    m_timer1->stop();
    m_pause->stop();
    m_probeDone = nullptr;
    dropReply(false);
}

void UpdateProbe::timer1Timer()
{
    if (!m_updateChecked && !m_cancelled)
        checkForUpdate();
}

void UpdateProbe::checkForUpdate()
{
    probeUrl(m_siteUrl, [this](std::optional<int> status) {
        if (status != 200) {
            finish(Outcome::SiteNotReached);
            return;
        }
        m_pause->start();
    });
}

void UpdateProbe::probeVersion()
{
    probeUrl(versionUrl(m_siteUrl, m_programVersion), [this](std::optional<int> status) {
        m_updateChecked = true;
        // Only an answer from the site tells of a newer version; a dropped connection does not.
        if (!status)
            finish(Outcome::VersionUnanswered);
        else
            finish(*status == 200 ? Outcome::UpToDate : Outcome::UpdateFound);
    });
}

void UpdateProbe::finish(Outcome outcome)
{
    if (outcome == Outcome::UpdateFound)
        emit updateFound();
    emit finished(outcome);
}

void UpdateProbe::probeUrl(const QString &url, ProbeDone done)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("InetURL:/1.0"));
    // The answer must come from the site itself: no cache on the way in or out.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_timing.transferTimeoutMs);

    m_probeDone = std::move(done);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    // The status is taken as soon as the head is in: a site that sends its head and then
    // stalls does not hold the check. The head of a redirect is passed over, for the request
    // goes on to the new address (one that is not followed ends with finished, as does a
    // request that got no answer).
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const std::optional<int> status = statusOf(reply);
        if (status && !(*status >= 300 && *status < 400))
            settleProbe(status);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { settleProbe(statusOf(reply)); });
}

void UpdateProbe::settleProbe(std::optional<int> status)
{
    dropReply(true);
    ProbeDone done = std::move(m_probeDone);
    m_probeDone = nullptr;
    if (done)
        done(status);
}

void UpdateProbe::dropReply(bool insideReplySignal)
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    // Deleting a reply ends its transfer, so the body is never fetched to its end. No abort():
    // Qt may still deliver an error of the answer itself (404, 500) and warns if one is set already.
    if (insideReplySignal)
        reply->deleteLater();
    else
        delete reply;
}

} // namespace velmora
