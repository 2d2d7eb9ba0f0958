// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// True once the process holds a descriptor on something below `prefix` that `wanted`
// accepts: the moment its walk or its reading is under way (and its Ctrl+C handler set).
bool waitForOpenDescriptor(const QProcess& process, const QString& prefix,
                           const std::function<bool(const QFileInfo&)>& wanted, int timeoutMs = 20000)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs && process.state() == QProcess::Running) {
        for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = fd.symLinkTarget();
            if (target.startsWith(prefix) && wanted(QFileInfo(target)))
                return true;
        }
        QThread::msleep(2);
    }
    return false;
}

} // namespace

class ExitStatusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ctrl+C while the work runs: the partial report is still printed, and the status says
    // the run was interrupted. /usr is a tree big enough that its walk is still going when
    // the interrupt is seen; the duplicate rows read a pair of 1 GB files.
    void ctrlCExits130_data()
    {
        QTest::addColumn<QByteArrayList>("arguments"); // "%dup" stands for the folder of the pair
        QTest::addColumn<QString>("watched");          // descriptor below this: the moment to interrupt
        QTest::addColumn<bool>("watchFiles");          // a file rather than a folder
        QTest::addColumn<QByteArray>("partialReport"); // printed on standard output all the same
        QTest::newRow("scan, walking") << QByteArrayList{"scan", "/usr"} << QStringLiteral("/usr/") << false
                                       << QByteArray("The scan was stopped; these are the results found so far.");
        QTest::newRow("scan --json, walking") << QByteArrayList{"scan", "/usr", "--json"} << QStringLiteral("/usr/")
                                              << false << QByteArray("\"complete\": false");
        QTest::newRow("developer, walking")
            << QByteArrayList{"developer", "/usr"} << QStringLiteral("/usr/") << false << QByteArray();
        QTest::newRow("scan --duplicates, verifying")
            << QByteArrayList{"scan", "%dup", "--duplicates"} << QStringLiteral("%dup") << true
            << QByteArray("Exact duplicates: the verification was stopped.");
        QTest::newRow("scan --duplicates --json, verifying")
            << QByteArrayList{"scan", "%dup", "--duplicates", "--json"} << QStringLiteral("%dup") << true
            << QByteArray("\"duplicatesAnalyzed\": false");
    }

    void ctrlCExits130()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, watched);
        QFETCH(bool, watchFiles);
        QFETCH(QByteArray, partialReport);
        TestHome home;
        const QByteArray pair = home.file("pair");
        writeSparse(pair + "/a.bin", qint64(1) << 30);
        writeSparse(pair + "/b.bin", qint64(1) << 30);
        for (QByteArray& argument : arguments)
            argument.replace("%dup", pair);
        watched.replace(QStringLiteral("%dup"), QFile::decodeName(pair));

        QProcess process;
        QVERIFY(CliRunner::inHome(home).start(process, arguments));
        QVERIFY2(waitForOpenDescriptor(process, watched,
                                       [watchFiles](const QFileInfo& info) {
                                           return watchFiles ? info.isFile() : info.isDir();
                                       }),
                 "the command never got to work");
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(30000));
        const QByteArray out = process.readAllStandardOutput();
        if (!watchFiles && !out.contains(partialReport))
            QSKIP("the walk ended before the interrupt was seen");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.contains(partialReport), out.left(2000).constData());
        QCOMPARE(process.exitCode(), 130);
    }

    // A report that cannot be written is a failure, whatever the command: one line on
    // standard error and status 1 (a moved item stays moved).
    void reportThatCannotBeWrittenIsAnError_data()
    {
        QTest::addColumn<QByteArrayList>("arguments"); // "%home" stands for the home folder
        QTest::newRow("scan") << QByteArrayList{"scan", "%home"};
        QTest::newRow("scan --json") << QByteArrayList{"scan", "%home", "--json"};
        QTest::newRow("scan --duplicates --json") << QByteArrayList{"scan", "%home", "--duplicates", "--json"};
        QTest::newRow("developer") << QByteArrayList{"developer", "%home"};
        QTest::newRow("developer --json") << QByteArrayList{"developer", "%home", "--json"};
        QTest::newRow("trash") << QByteArrayList{"trash", "%home/Downloads/old.zip"};
        QTest::newRow("trash --dry-run") << QByteArrayList{"trash", "--dry-run", "%home/Downloads/old.zip"};
    }

    void reportThatCannotBeWrittenIsAnError()
    {
        QFETCH(QByteArrayList, arguments);
        TestHome home;
        writeFile(home.file(".gradle/caches/modules-2/lib.jar"), 30000);
        writeFile(home.file("Downloads/old.zip"), 2000);
        for (QByteArray& argument : arguments)
            argument.replace("%home", home.path());

        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        QVERIFY(CliRunner::inHome(home).start(process, arguments));
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("lumivane-cli: cannot write the report"), err.constData());
    }
};

QTEST_GUILESS_MAIN(ExitStatusTest)
#include "ExitStatusTest.moc"
