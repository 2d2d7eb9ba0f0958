#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace testsupport;

namespace {

// root (1,100,010 bytes): a (1.1 MB) > a/b (1 MB) > a/b/c (600 KB) > a/b/c/d (500 KB); z (10 bytes);
// hidden and empty folders, which the scan skips or never records.
QByteArray writeTree(const TestHome& home)
{
    const QByteArray root = home.file("Tree");
    writeFile(root + "/a/one", 100000);
    writeFile(root + "/a/b/two", 400000);
    writeFile(root + "/a/b/c/three", 100000);
    writeFile(root + "/a/b/c/d/four", 500000);
    writeFile(root + "/z\xff/five", 10);
    writeFile(root + "/.hidden/six", 9999);
    makeFolder(root + "/empty");
    return root;
}

} // namespace

class FoldersCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsAnIndentedTreeOfTheLargestFolders()
    {
        TestHome home;
        const QByteArray root = writeTree(home);
        const CliRun run = CliRunner::inHome(home).run({"scan", root, "--folders", "--depth", "2"});
        QCOMPARE(run.exitCode, 0);
        const QByteArray report = run.out.sliced(run.out.indexOf("Folders:\n"));
        QCOMPARE(report, "Folders:\n"
                         "      1.1 MB  " +
                             root +
                             "\n"
                             "      1.1 MB    a\n"
                             "        1 MB      b\n"
                             "    10 bytes    z\xef\xbf\xbd\n");
    }

    void jsonListsFoldersDownToTheDepth_data()
    {
        QTest::addColumn<QByteArrayList>("depthArguments");
        QTest::addColumn<QStringList>("expected"); // "depth relative-path bytes fileCount"
        QTest::newRow("default depth 3") << QByteArrayList{}
                                         << QStringList{"0 . 1100010 5", "1 a 1100000 4", "2 a/b 1000000 3",
                                                        "3 a/b/c 600000 2", "1 z\xef\xbf\xbd 10 1"};
        QTest::newRow("depth 0: the folder alone") << QByteArrayList{"--depth", "0"} << QStringList{"0 . 1100010 5"};
    }
    void jsonListsFoldersDownToTheDepth()
    {
        QFETCH(QByteArrayList, depthArguments);
        QFETCH(QStringList, expected);
        TestHome home;
        const QByteArray root = writeTree(home);
        const CliRun run =
            CliRunner::inHome(home).run(QByteArrayList{"scan", root, "--json", "--folders"} + depthArguments);
        QCOMPARE(run.exitCode, 0);
        const QJsonArray folders = QJsonDocument::fromJson(run.out).object().value("folders").toArray();
        QStringList seen;
        for (const QJsonValue& value : folders) {
            const QJsonObject folder = value.toObject();
            const QString path = folder.value("path").toString();
            const QString relative = path == QString::fromUtf8(root) ? "." : path.mid(root.size() + 1);
            seen.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(folder.value("depth").toInt())
                            .arg(relative)
                            .arg(folder.value("bytes").toInteger())
                            .arg(folder.value("fileCount").toInteger()));
            if (relative.startsWith('z'))
                QCOMPARE(QByteArray::fromBase64(folder.value("pathBase64").toString().toLatin1()), root + "/z\xff");
        }
        QCOMPARE(seen, expected);
    }

    void withoutFoldersTheReportHasNone()
    {
        TestHome home;
        const CliRun run = CliRunner::inHome(home).run({"scan", writeTree(home), "--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QJsonDocument::fromJson(run.out).object().contains("folders"));
    }

    void badDepthIsAUsageError_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("negative") << QByteArrayList{"--folders", "--depth", "-1"};
        QTest::newRow("not a number") << QByteArrayList{"--folders", "--depth", "deep"};
        QTest::newRow("missing") << QByteArrayList{"--folders", "--depth"};
        QTest::newRow("depth without folders") << QByteArrayList{"--depth", "2"};
    }
    void badDepthIsAUsageError()
    {
        QFETCH(QByteArrayList, arguments);
        TestHome home;
        const CliRun run = CliRunner::inHome(home).run(QByteArrayList{"scan", writeTree(home)} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FoldersCommandTest)
#include "FoldersCommandTest.moc"
