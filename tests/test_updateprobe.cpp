// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/siteurl.h"
#include "app/updateprobe.h"
#include "windowtestsupport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

using namespace velmora;
using Outcome = UpdateProbe::Outcome;

namespace {

// Runs UpdateProbe, alone and inside MainWindow, against a small HTTP server in the same process,
// and checks how the site address is chosen. A test tells TestServer how to treat each path and
// then lets the event loop run: the probe's timer fires, it asks for "/", pauses, and asks for
// this path, which carries the version 1.2 handed to it. The server records the requests, and the
// test compares them with the reported outcome. Server and probe share one thread, so waits must
// keep the event loop running; a blocking wait would stop both.
const QByteArray kVersionPath = "/new/soft/rovazad_ezovi/1.2.txt";

// How the test server treats a path; positive values are HTTP status codes.
enum Behaviour : int {
    Hang = -1,        // accepts the request and never answers
    Drop = -2,        // closes the connection without an answer
    Refuse = -3,      // (version file only) the server stops listening once the site has answered
    EndlessBody = -4, // answers 200 and starts a long body it never finishes
    HeadOnly = -5,    // answers 200 with its head and then stalls before the first byte of the body
};

// Header fields stay empty when the request lacks them. The time counts from the construction of
// the server, so only differences between requests mean anything.
struct SeenRequest {
    QByteArray method, path, userAgent, cacheControl, pragma;
    qint64 atMs = 0;
};

// A tiny HTTP server on 127.0.0.1 that answers each path as told and records what it was asked.
class TestServer : public QObject
{
public:
    // Looked up when a request arrives, so a test must fill it before the event loop gets to that
    // request.
    QHash<QByteArray, int> answers;          // unlisted paths answer 404
    QHash<QByteArray, QByteArray> redirects; // path -> Location of a 302
    QList<SeenRequest> seen;
    // Counts connections, including those that never send a request.
    int accepted = 0;
    int closedByClient = 0;

    TestServer()
    {
        m_clock.start();
        connect(&m_server, &QTcpServer::newConnection, this, &TestServer::accept);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide.
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
        // Kept because serverPort() returns 0 once the server is closed, and url() is still needed
        // after stopListening().
        m_port = m_server.serverPort();
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // Ends only the listening: connections already accepted stay open and can still be answered.
    void stopListening() { m_server.close(); }

    // Lists paths in the order they were first asked. A path requested twice appears once, so a
    // repeated request does not upset the comparison.
    QList<QByteArray> distinctPaths() const
    {
        QList<QByteArray> paths;
        for (const SeenRequest &r : seen)
            if (!paths.contains(r.path))
                paths << r.path;
        return paths;
    }

private:
    void accept()
    {
        // One newConnection signal may stand for several waiting connections, hence the loop.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++accepted;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The server notes a socket in m_closedByUs before closing it, so a disconnect
                // that finds no note came from the other side.
                if (!m_closedByUs.contains(socket))
                    ++closedByClient;
            });
        }
    }

    void read(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so the bytes are gathered per socket until the blank
        // line that ends the head.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // Removes the head with its four closing bytes; anything after them waits in the buffer
        // for the next read.
        buffer.remove(0, end + 4);

        SeenRequest request;
        request.atMs = m_clock.elapsed();
        // "GET /home HTTP/1.1" gives the method GET and the path /home. value() yields an empty
        // string for a missing part, where plain indexing would be out of range.
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.path = start.value(1);
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Header names are case-insensitive in HTTP, so they are lowered before the
            // comparison.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "user-agent")
                request.userAgent = value;
            else if (name == "cache-control")
                request.cacheControl = value;
            else if (name == "pragma")
                request.pragma = value;
        }
        // Recorded before it is answered, so a request that is left hanging or dropped is seen
        // too.
        seen << request;
        answer(socket, request.path);
    }

    void answer(QTcpSocket *socket, const QByteArray &path)
    {
        // A redirect wins over an entry in answers for the same path.
        if (redirects.contains(path)) {
            respond(socket, 302, "Location: " + redirects.value(path) + "\r\n", "moved");
            return;
        }
        const int behaviour = answers.value(path, 404);
        switch (behaviour) {
        case Hang:
            // The socket stays open, so the exchange ends only when the client gives up or goes
            // away.
            return;
        case Drop:
            // Must come before abort(), which can emit disconnected at once; the handler would
            // otherwise count this as closed by the client.
            m_closedByUs << socket;
            socket->abort();
            return;
        case EndlessBody:
            // The head promises 10000000 bytes and only the start of the page follows, so a client
            // that reads to the end waits on.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 10000000\r\n\r\n"
                          "<html><body>the start of a page that never ends");
            return;
        case HeadOnly:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 10000\r\n\r\n");
            return;
        default:
            respond(socket, behaviour, {}, "some body the probe has no use for");
        }
        // Listening stops only after the site's answer has been written. That answer says
        // "Connection: close", so the version request needs a new connection and is refused.
        if (path == "/" && answers.value(kVersionPath) == Refuse)
            stopListening();
    }

    // Each extra header must bring its own line end, as the Location header does, because
    // Content-Length follows directly.
    void respond(QTcpSocket *socket, int status, const QByteArray &extraHeaders, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\n" +
                      extraHeaders + "Content-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        m_closedByUs << socket;
        // Unlike abort(), this sends what has been written before it closes.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QTcpSocket *> m_closedByUs;
};

// A failed check returns from this function only: the test is marked as failed, but the caller
// goes on. With no recorded requests it passes.
void verifyRequestsWellFormed(const TestServer &server)
{
    for (const SeenRequest &r : server.seen) {
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.userAgent, QByteArray("InetURL:/1.0"));
        QVERIFY2(r.cacheControl.contains("no-cache"), r.cacheControl.constData());
        QVERIFY2(r.pragma.contains("no-cache"), r.pragma.constData());
    }
}

} // namespace

class TestUpdateProbe : public QObject
{
    Q_OBJECT

private slots:
    void siteUrlSetting_data()
    {
        // The flags keep "not given" apart from "given but empty". An absent option lets the
        // environment decide, while an empty one switches the check off even when the environment
        // names a site.
        QTest::addColumn<bool>("hasOption");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("hasEnvironment");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        const QString fallback = QString::fromLatin1(kDefaultSiteUrl);
        QTest::newRow("default") << false << "" << false << "" << fallback;
        QTest::newRow("environment") << false << "" << true << "http://a.test"
                                     << "http://a.test";
        QTest::newRow("option beats environment") << true << "http://b.test" << true << "http://a.test"
                                                  << "http://b.test";
        QTest::newRow("empty environment switches off") << false << "" << true << ""
                                                        << "";
        QTest::newRow("empty option switches off") << true << "" << true << "http://a.test"
                                                   << "";
        QTest::newRow("blank option switches off") << true << "  " << false << ""
                                                   << "";
        QTest::newRow("trailing separators dropped") << true << "http://b.test//" << false << ""
                                                     << "http://b.test";
    }
    void siteUrlSetting()
    {
        QFETCH(bool, hasOption);
        QFETCH(QString, option);
        QFETCH(bool, hasEnvironment);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        // std::nullopt stands for a setting that was not given.
        QCOMPARE(resolveSiteUrl(hasOption ? std::optional(option) : std::nullopt,
                                hasEnvironment ? std::optional(environment) : std::nullopt),
                 expected);
    }

    void defaultSiteIsBareHttpHost()
    {
        const QUrl url(QString::fromLatin1(kDefaultSiteUrl));
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY(!url.host().isEmpty());
        // Even a lone trailing slash would fail here, since it makes the path "/".
        QVERIFY(url.path().isEmpty());
    }

    void check_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<Outcome>("outcome");
        // site 200, version 200
        QTest::newRow("up to date") << 200 << 200 << 5000 << Outcome::UpToDate;
        // Once the site has answered 200, an answer of 404 or 500 for the version file means an
        // update, and 200 means none. Silence or a broken connection means neither and gives
        // VersionUnanswered.
        QTest::newRow("version file missing") << 200 << 404 << 5000 << Outcome::UpdateFound;
        QTest::newRow("version file server error") << 200 << 500 << 5000 << Outcome::UpdateFound;
        // The site's page is never read to its end: a body that never ends must not hold the check.
        QTest::newRow("site body never ends") << int(EndlessBody) << 404 << 60000 << Outcome::UpdateFound;
        // The head alone decides: a site that sends it and stalls holds nothing for the timeout.
        QTest::newRow("site sends its head and stalls")
            << int(HeadOnly) << 404 << 60000 << Outcome::UpdateFound;
        // The timeout of 60000 ms is far beyond the 10 seconds check() waits, so a probe that
        // waited for the body would fail the row.
        QTest::newRow("version file sends its head and stalls")
            << 200 << int(HeadOnly) << 60000 << Outcome::UpToDate;
        QTest::newRow("site missing") << 404 << 404 << 5000 << Outcome::SiteNotReached;
        QTest::newRow("site server error") << 500 << 404 << 5000 << Outcome::SiteNotReached;
        QTest::newRow("site answers 204, not 200") << 204 << 404 << 5000 << Outcome::SiteNotReached;
        // The short timeout is what ends this row, as the server itself never will.
        QTest::newRow("site never answers") << int(Hang) << 404 << 300 << Outcome::SiteNotReached;
        QTest::newRow("site drops connection") << int(Drop) << 404 << 5000 << Outcome::SiteNotReached;
        QTest::newRow("site refuses") << int(Refuse) << 404 << 5000 << Outcome::SiteNotReached;
        QTest::newRow("version never answers") << 200 << int(Hang) << 300 << Outcome::VersionUnanswered;
        QTest::newRow("version drops connection") << 200 << int(Drop) << 5000 << Outcome::VersionUnanswered;
        QTest::newRow("version refused") << 200 << int(Refuse) << 5000 << Outcome::VersionUnanswered;
    }
    void check()
    {
        QFETCH(int, site);
        QFETCH(int, version);
        QFETCH(int, timeoutMs);
        QFETCH(Outcome, outcome);

        TestServer server;
        server.answers.insert("/", site);
        server.answers.insert(kVersionPath, version);
        // Closed before the probe exists, so that even the first request is refused.
        if (site == Refuse)
            server.stopListening();
        UpdateProbe probe(server.url(), QStringLiteral("1.2"), {50, 1000, timeoutMs});
        // The spies miss nothing although the probe already exists: its timer cannot fire until
        // the event loop runs in the wait below.
        QSignalSpy finished(&probe, &UpdateProbe::finished);
        QSignalSpy found(&probe, &UpdateProbe::updateFound);
        auto *timer1 = probe.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1 && timer1->isActive() && timer1->isSingleShot());

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);
        QCOMPARE(found.count(), outcome == Outcome::UpdateFound ? 1 : 0);
        // Counts as asked even when the version request was refused or stayed unanswered; only a
        // site that was not reached prevents it.
        const bool versionAsked = outcome != Outcome::SiteNotReached;
        QCOMPARE(probe.updateChecked(), versionAsked);
        QVERIFY(!timer1->isActive());

        verifyRequestsWellFormed(server);
        QList<QByteArray> paths;
        // A refused connection never reaches the server, so its path must not be expected in the
        // record.
        if (site != Refuse)
            paths << "/";
        if (versionAsked && version != Refuse)
            paths << kVersionPath;
        QCOMPARE(server.distinctPaths(), paths);
        if (paths.size() == 2) {
            // The comparison of paths above has just shown that the version path was seen, so the
            // search cannot come back empty-handed.
            const auto second = std::find_if(server.seen.cbegin(), server.seen.cend(),
                                             [](const SeenRequest &r) { return r.path == kVersionPath; });
            // 1000 ms is the pause given to the probe between the two requests.
            QVERIFY2(second->atMs - server.seen.first().atMs >= 1000,
                     qPrintable(QString::number(second->atMs - server.seen.first().atMs)));
        }
        if (site == EndlessBody || site == HeadOnly)
            QTRY_COMPARE(server.closedByClient, 1); // dropped, not read on
        // Leaves time for a second finished signal, which would break the count below.
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1); // once per run
    }

    void followsRedirectOfSite()
    {
        TestServer server;
        server.redirects.insert("/", "/home");
        server.answers.insert("/home", 200);
        server.answers.insert(kVersionPath, 404);
        UpdateProbe probe(server.url(), QStringLiteral("1.2"), {0, 1000, 5000});
        QSignalSpy finished(&probe, &UpdateProbe::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::UpdateFound);
        // The version file is asked for from the root of the site, not below the /home the
        // redirect led to.
        QCOMPARE(server.distinctPaths(), (QList<QByteArray>{"/", "/home", kVersionPath}));
        verifyRequestsWellFormed(server);
    }

    void emptySiteSwitchesCheckOff()
    {
        // With a delay of 0, a timer that had been started would fire within the wait below.
        UpdateProbe probe(QString(), QStringLiteral("1.2"), {0, 0, 100});
        QSignalSpy finished(&probe, &UpdateProbe::finished);
        QVERIFY(!probe.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);
    }

    void windowShowsNotice()
    {
        TestServer server;
        server.answers.insert("/", 200);
        server.answers.insert(kVersionPath, 404);
        SealDocument document;
        test::ScriptedDialogs dialogs;
        // The 100 ms delay cannot run out during the checks that follow, because the event loop
        // does not run before the wait for the notice.
        MainWindow window(document, dialogs, server.url(), nullptr, {100, 1000, 5000});
        window.show();
        auto *notice = window.findChild<QLabel *>(QStringLiteral("Label32"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label30"))->text(), server.url());
        QVERIFY(window.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        QCOMPARE(notice->text(), QStringLiteral("Обнаружено обновление"));
        // Asks for the label's own foreground role, so the colour tested is the one its text is
        // drawn with.
        QCOMPARE(notice->palette().color(notice->foregroundRole()), QColor(Qt::red));
    }

    void windowClosedBeforeTimerSendsNothing()
    {
        TestServer server;
        server.answers.insert("/", 200);
        SealDocument document;
        test::ScriptedDialogs dialogs;
        MainWindow window(document, dialogs, server.url(), nullptr, {200, 0, 5000});
        window.show();
        window.close();
        // Three times the 200 ms delay, so a timer that was still running would have fired by now.
        QTest::qWait(600);
        // Tests connections and not requests, so one opened without sending anything would show as
        // well.
        QCOMPARE(server.accepted, 0);
        QVERIFY(!window.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    }

    void windowEndedDuringCheck_data()
    {
        QTest::addColumn<bool>("duringPause");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("closed while the site is asked") << false << false;
        QTest::newRow("destroyed while the site is asked") << false << true;
        QTest::newRow("closed during the pause") << true << false;
        QTest::newRow("destroyed during the pause") << true << true;
    }
    void windowEndedDuringCheck()
    {
        QFETCH(bool, duringPause);
        QFETCH(bool, destroy);
        TestServer server;
        // Hang keeps the first request open, so the window ends while it is pending. With 200 the
        // probe goes on into its pause.
        server.answers.insert("/", duringPause ? 200 : int(Hang));
        server.answers.insert(kVersionPath, 404);
        SealDocument document;
        test::ScriptedDialogs dialogs;
        // Held by pointer so that it can be destroyed midway; the document and the dialogs are
        // declared earlier and outlive it. The 20 second timeout is longer than the waits below,
        // so a request dropped in time was not dropped by the timeout.
        auto window = std::make_unique<MainWindow>(document, dialogs, server.url(), nullptr,
                                                   UpdateProbeTiming{0, 400, 20000});
        window->show();
        QPointer<QLabel> notice = window->findChild<QLabel *>(QStringLiteral("Label32"));
        QSignalSpy finished(window->updateProbe(), &UpdateProbe::finished);
        QTRY_COMPARE_WITH_TIMEOUT(server.seen.size(), 1, 5000);
        if (destroy)
            window.reset();
        else
            window->close();
        if (!duringPause)
            QTRY_COMPARE(server.closedByClient, 1); // the pending request was dropped
        // Longer than the 400 ms pause, so a version request that was still planned would have
        // arrived.
        QTest::qWait(700);
        QCOMPARE(server.seen.size(), 1);
        // The notice belongs to the window and is gone once that is destroyed, so it is looked at
        // only after a plain close.
        if (!destroy) {
            QCOMPARE(finished.count(), 0);
            QVERIFY(!notice->isVisible());
        }
    }
};

VELMORA_WINDOW_TEST_MAIN(TestUpdateProbe)
#include "test_updateprobe.moc"
