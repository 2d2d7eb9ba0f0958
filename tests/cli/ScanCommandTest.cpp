#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace testsupport;

namespace {
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QList<QByteArray>& arguments, const QByteArray& home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QFile::decodeName(home));
    process.setProcessEnvironment(env);
    QStringList args;
    for (const QByteArray& a : arguments)
        args << QFile::decodeName(a);
    process.start(qEnvironmentVariable("LUMIVANE_CLI"), args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
} // namespace

class ScanCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jsonKeepsEveryNameFaithfully()
    {
        TestHome home;
        const QByteArray root = home.file("Downloads");
        writeFile(root + "/plain name.dmg", 10, QDateTime::currentDateTime().addYears(-2));
        writeFile(root + "/new\nline.txt", 20);
        writeFile(root + "/bad\xff\xfe.bin", 30);
        const CliRun run = runCli({"scan", root, "--json"}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData()); // quiet when piped
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.value("fileCount").toInt(), 3);
        QCOMPARE(json.value("totalBytes").toInteger(), 60);
        QCOMPARE(json.value("complete").toBool(), true);
        QCOMPARE(json.value("folder").toString(), QString::fromUtf8(root));

        const QJsonArray files = json.value("files").toArray();
        QCOMPARE(files.size(), 3);
        // files come largest first
        const QJsonObject bad = files.at(0).toObject();
        QCOMPARE(QByteArray::fromBase64(bad.value("pathBase64").toString().toLatin1()), root + "/bad\xff\xfe.bin");
        QVERIFY(bad.value("path").toString().contains(QChar(0xFFFD)));
        const QJsonObject newline = files.at(1).toObject();
        QCOMPARE(newline.value("path").toString(), QString::fromUtf8(root + "/new\nline.txt"));
        QVERIFY(!newline.contains("pathBase64"));
        QCOMPARE(newline.value("kind").toString(), "Documents");
        QCOMPARE(newline.value("planEligible").toBool(), true);
        const QJsonObject dmg = files.at(2).toObject();
        QVERIFY(dmg.value("safeToDeleteReason").toString().startsWith("Old downloaded disk image."));
        QVERIFY(dmg.value("cleanupRestriction").isNull());
        QVERIFY(dmg.value("modified").toString().endsWith('Z'));

        QCOMPARE(json.value("safeFiles").toArray(), QJsonArray{QString::fromUtf8(root + "/plain name.dmg")});
        QCOMPARE(json.value("largestFiles").toArray().size(), 3);
        for (const char* key : {"oldFiles", "quickWins", "planLargeFiles", "planOldFiles", "planQuickWins"})
            QVERIFY2(json.value(key).isArray(), key);
        QCOMPARE(json.value("categories").toArray().at(0).toObject().value("name").toString(), "Other");
    }

    void humanReport()
    {
        TestHome home;
        writeFile(home.file("d/a.mov"), 1'500'000);
        const CliRun run = runCli({"scan", home.file("d")}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("Files:       1"));
        QVERIFY(run.out.contains("Videos"));
        QVERIFY(run.out.contains("a.mov"));
    }

    void badFolderIsAOneLineError_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("missing") << QByteArray("/nonexistent/folder");
        QTest::newRow("a file") << QByteArray("/etc/hostname");
    }
    void badFolderIsAOneLineError()
    {
        QFETCH(QByteArray, folder);
        TestHome home;
        const CliRun run = runCli({"scan", folder}, home.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.contains(folder));
    }
};

QTEST_GUILESS_MAIN(ScanCommandTest)
#include "ScanCommandTest.moc"
