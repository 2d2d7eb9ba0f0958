// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/ImpactReport.h"
#include "state/ScanModel.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <thread>

using testsupport::TestHome;
using testsupport::TestHttpServer;

namespace {

// Uppercase hex in the 8-4-4-4-12 groups; both ids in a report must match this form.
const QRegularExpression kCanonicalUuid(
    QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));

// Reports from a plain std::thread, as a cleanup's background task does, while this thread
// keeps serving; returns the time the report took.
qint64 reportFromBackground(qint64 bytes, const PlatformServices& services)
{
    QElapsedTimer timer;
    timer.start();
    // Atomic because the worker sets it while this thread polls it.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        reportAnonymousCleanup(bytes, services);
        done = true;
    });
    // Up to 30 seconds, far above the time limits the tests set, so a hung report fails the wait
    // instead of blocking the run.
    testsupport::waitUntil([&] { return done.load(); }, 30000);
    worker.join();
    return timer.elapsed();
}

QString storedId(const TestHome& home)
{
    // An empty string when no id is stored, which never matches kCanonicalUuid.
    return home.preferences()->stringValue(Preferences::kImpactInstallationId).value_or(QString());
}

// The project's version as the build declares it.
QByteArray projectVersion()
{
    // Empty when LUMIVANE_SOURCE_DIR is unset or the file cannot be read; sendsOneCompactReport
    // checks for that before comparing the agent.
    QFile lists(qEnvironmentVariable("LUMIVANE_SOURCE_DIR") + QStringLiteral("/CMakeLists.txt"));
    if (!lists.open(QIODevice::ReadOnly))
        return {};
    // Captures the digits and dots after VERSION in the project call, for example 1.4.0.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("project\\(\\s*Lumivane\\s+VERSION\\s+([0-9.]+)"))
            .match(QString::fromUtf8(lists.readAll()));
    return match.captured(1).toLatin1();
}

// An address of this machine that is not a loopback address, if it has one.
QString nonLoopbackAddress()
{
    // The first IPv4 address that is not loopback, which the plain http row uses as a host other
    // than this machine.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

} // namespace

class ImpactReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsOneCompactReport();
    void installationIdIsCreatedOnceAndKept();
    void silentServerEndsTheReportAtTheTimeLimit();
    void serverStatusIsIgnored_data();
    void serverStatusIsIgnored();
    void endpointsThatAreNotUsed_data();
    void endpointsThatAreNotUsed();
};

void ImpactReportTest::sendsOneCompactReport()
{
    TestHome home;
    TestHttpServer server;
    QVERIFY(server.listen());
    PlatformServices services = home.services();
    services.metricsEndpoint = server.url(QStringLiteral("/api/metrics/cleanup"));

    // 2^62 + 1 is 4611686018427387905; a double's 53-bit mantissa would round it to 2^62, so the
    // body must carry the exact integer.
    const qint64 bytes = (qint64(1) << 62) + 1; // beyond what a double holds exactly
    reportFromBackground(bytes, services);

    QCOMPARE(server.requests().size(), 1);
    const TestHttpServer::Request& request = server.requests().front();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/api/metrics/cleanup"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    // Nothing about the user beyond the body: no language, and the same agent for everyone.
    QVERIFY2(!request.headers.contains("accept-language"), request.headers.value("accept-language").constData());
    QVERIFY(!projectVersion().isEmpty());
    QCOMPARE(request.headers.value("user-agent"), "Lumivane/" + projectVersion());
    // The body is compact JSON, with no spaces or line breaks.
    QVERIFY(!request.body.contains(' ') && !request.body.contains('\n'));
    QVERIFY2(request.body.contains("\"bytesCleaned\":4611686018427387905"), request.body.constData());
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // keys() returns the keys sorted, so this asserts exactly these three and no others.
    QCOMPARE(body.keys(), (QStringList{"bytesCleaned", "eventId", "installationId"}));
    QVERIFY(kCanonicalUuid.match(body.value("eventId").toString()).hasMatch());
    QVERIFY(kCanonicalUuid.match(body.value("installationId").toString()).hasMatch());
    // The id sent is the one now stored in the preferences.
    QCOMPARE(body.value("installationId").toString(), storedId(home));
}

void ImpactReportTest::installationIdIsCreatedOnceAndKept()
{
    TestHome home;
    TestHttpServer server;
    QVERIFY(server.listen());
    PlatformServices services = home.services();
    services.metricsEndpoint = server.url(QStringLiteral("/api/metrics/cleanup"));

    // No id is stored before the first report, so that report must create one.
    QVERIFY(!home.preferences()->stringValue(Preferences::kImpactInstallationId));
    reportFromBackground(0, services);
    const QString first = storedId(home);
    QVERIFY(kCanonicalUuid.match(first).hasMatch());
    reportFromBackground(0, services);
    QCOMPARE(storedId(home), first);

    QCOMPARE(server.requests().size(), 2);
    const QJsonObject a = QJsonDocument::fromJson(server.requests()[0].body).object();
    const QJsonObject b = QJsonDocument::fromJson(server.requests()[1].body).object();
    QCOMPARE(a.value("installationId").toString(), first);
    QCOMPARE(b.value("installationId").toString(), first);
    // Each report gets a fresh eventId while the installationId stays the same.
    QVERIFY(a.value("eventId").toString() != b.value("eventId").toString());
    QCOMPARE(a.value("bytesCleaned").toInteger(), qint64(0));

    // An id stored earlier (by an older run) is used as it is.
    home.preferences()->setString(Preferences::kImpactInstallationId, QStringLiteral("EXISTING-ID"));
    // The stored id is not of the canonical form, yet it is sent unchanged instead of being
    // replaced.
    reportFromBackground(5, services);
    QCOMPARE(QJsonDocument::fromJson(server.requests()[2].body).object().value("installationId").toString(),
             QStringLiteral("EXISTING-ID"));
}

void ImpactReportTest::silentServerEndsTheReportAtTheTimeLimit()
{
    TestHome home;
    TestHttpServer server;
    QVERIFY(server.listen());
    // The server takes the request but never answers, so only the 600 ms limit ends the report;
    // the 500 to 4000 ms window leaves room for timer slack.
    server.setAnswering(false);
    PlatformServices services = home.services();
    services.metricsEndpoint = server.url(QStringLiteral("/api/metrics/cleanup"));
    services.impactReportTimeLimit = std::chrono::milliseconds(600);
    const qint64 elapsed = reportFromBackground(10, services);
    QVERIFY2(elapsed >= 500 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    // The request still arrived, and only once: nothing is sent again after the timeout.
    QCOMPARE(server.requests().size(), 1);
}

void ImpactReportTest::serverStatusIsIgnored_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("created") << 201;
    QTest::newRow("not found") << 404;
    QTest::newRow("server error") << 500;
}

void ImpactReportTest::serverStatusIsIgnored()
{
    QFETCH(int, status);
    TestHome home;
    TestHttpServer server;
    QVERIFY(server.listen());
    server.setStatus(status);
    PlatformServices services = home.services();
    services.metricsEndpoint = server.url(QStringLiteral("/api/metrics/cleanup"));
    // Whatever the status, the report ends well within 5 seconds with a single request and no
    // retry.
    QVERIFY(reportFromBackground(10, services) < 5000);
    QCOMPARE(server.requests().size(), 1);
}

void ImpactReportTest::endpointsThatAreNotUsed_data()
{
    QTest::addColumn<QString>("endpoint"); // %1: the server's port, %2: a non-loopback address
    QTest::addColumn<bool>("sent");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("not a URL") << QStringLiteral("::not a url::") << false;
    // Plain http is refused for another host and used for loopback, whether named by address or as
    // localhost.
    QTest::newRow("plain http to another host") << QStringLiteral("http://%2:%1/api/metrics/cleanup") << false;
    QTest::newRow("plain http to 127.0.0.1") << QStringLiteral("http://127.0.0.1:%1/api/metrics/cleanup") << true;
    QTest::newRow("plain http to localhost") << QStringLiteral("http://localhost:%1/api/metrics/cleanup") << true;
}

void ImpactReportTest::endpointsThatAreNotUsed()
{
    QFETCH(QString, endpoint);
    QFETCH(bool, sent);
    const QString outside = nonLoopbackAddress();
    // The row needs an address other than loopback; without one it cannot be built.
    if (endpoint.contains(QStringLiteral("%2")) && outside.isEmpty())
        QSKIP("this machine has no non-loopback address");
    TestHome home;
    TestHttpServer server;
    // Listening on every address lets the non-loopback row reach the server if the report were to
    // connect.
    QVERIFY(server.listen(QHostAddress::Any));
    PlatformServices services = home.services();
    // StrictMode makes the not-a-URL text an invalid URL rather than one repaired in tolerant
    // mode.
    if (!endpoint.isEmpty())
        services.metricsEndpoint = QUrl(QString(endpoint)
                                            .replace(QStringLiteral("%1"), QString::number(server.port()))
                                            .replace(QStringLiteral("%2"), outside),
                                        QUrl::StrictMode);

    reportFromBackground(42, services);
    // A connection counts even without a request, so a row not sent must not even connect.
    QCOMPARE(server.connections() > 0, sent);
    QCOMPARE(server.requests().size(), sent ? 1 : 0);
    // The id is kept before the endpoint is looked at.
    QVERIFY(kCanonicalUuid.match(storedId(home)).hasMatch());
}

QTEST_GUILESS_MAIN(ImpactReportTest)
#include "ImpactReportTest.moc"
