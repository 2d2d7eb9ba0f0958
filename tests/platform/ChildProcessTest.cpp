// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChildProcess.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <thread>

namespace {
// Writes an executable shell script into `dir` and returns its path.
QByteArray writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    // The name is converted with the file-name encoding, because runChildProcess takes the path as
    // bytes.
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    testsupport::writeScript(path, body);
    return path;
}
} // namespace

// Runs small shell scripts through runChildProcess and checks argument passing, the merged output,
// exit status, large output, empty input, lingering descendants, launch failures and runs on
// several threads.
class ChildProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void argumentsReachTheProgramUnchangedWithoutAShell()
    {
        QTemporaryDir dir;
        // The script prints each argument in brackets. A split word, an expanded $HOME, a split at
        // the semicolon or a glob match would all show up in the output.
        const QByteArray script = writeScript(dir, QStringLiteral("args"), "for a in \"$@\"; do echo \"[$a]\"; done\n");
        const ChildProcessResult run = runChildProcess(script, {"simctl", "two words", "$HOME", "a;b", "*"});
        QVERIFY(run.succeeded());
        QCOMPARE(run.output, QByteArray("[simctl]\n[two words]\n[$HOME]\n[a;b]\n[*]\n"));
    }

    void outputAndErrorShareOnePipe()
    {
        QTemporaryDir dir;
        // Stdout and stderr must appear in the order they were written, which holds when both
        // streams go into one pipe.
        const QByteArray script = writeScript(dir, QStringLiteral("both"), "echo out; echo err >&2; echo out2\n");
        const ChildProcessResult run = runChildProcess(script, {});
        QVERIFY(run.succeeded());
        QCOMPARE(run.output, QByteArray("out\nerr\nout2\n"));
    }

    void exitStatusIsReported_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("exitedNormally");
        QTest::addColumn<int>("status");
        QTest::newRow("zero") << QByteArray("exit 0\n") << true << 0;
        QTest::newRow("non-zero") << QByteArray("exit 3\n") << true << 3;
        // The shell kills itself, so exitedNormally is false and exitStatus carries the signal
        // number, 9 for SIGKILL.
        QTest::newRow("killed by a signal") << QByteArray("kill -KILL $$\n") << false << 9;
    }

    void exitStatusIsReported()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, exitedNormally);
        QFETCH(int, status);
        QTemporaryDir dir;
        const ChildProcessResult run = runChildProcess(writeScript(dir, QStringLiteral("s"), body), {});
        QVERIFY(!run.launchError);
        QCOMPARE(run.exitedNormally, exitedNormally);
        QCOMPARE(run.exitStatus, status);
        // succeeded() holds only for a normal exit with status zero; the non-zero and killed rows
        // fail it for different reasons.
        QCOMPARE(run.succeeded(), exitedNormally && status == 0);
    }

    void moreOutputThanAPipeHoldsNeverBlocks()
    {
        QTemporaryDir dir;
        // 4 MiB on both streams before exiting with a failure.
        const QByteArray script = writeScript(dir, QStringLiteral("loud"),
                                              "head -c 2097152 /dev/zero; head -c 2097152 /dev/zero >&2; exit 1\n");
        // Each stream writes far more than a pipe buffer holds, so the call can only return if the
        // output is drained while the child is still running.
        const ChildProcessResult run = runChildProcess(script, {});
        QVERIFY(!run.launchError);
        QCOMPARE(run.exitStatus, 1);
        // Both streams count toward the output: 2097152 bytes each, 4194304 in all, with nothing
        // lost.
        QCOMPARE(run.output.size(), qsizetype(4 * 1024 * 1024));
    }

    void standardInputIsEmpty()
    {
        QTemporaryDir dir;
        // cat reads until end of input. It returns at once only if standard input is empty, so the
        // output is just "done".
        const QByteArray script = writeScript(dir, QStringLiteral("reader"), "cat; echo done\n");
        const ChildProcessResult run = runChildProcess(script, {});
        QVERIFY(run.succeeded());
        QCOMPARE(run.output, QByteArray("done\n"));
    }

    void aDescendantHoldingThePipeDoesNotKeepUsWaiting()
    {
        QTemporaryDir dir;
        // The backgrounded sleep inherits the output pipe and keeps it open for 5 seconds after
        // the script has exited.
        const QByteArray script = writeScript(dir, QStringLiteral("daemon"), "sleep 5 & echo started; exit 0\n");
        QElapsedTimer timer;
        timer.start();
        const ChildProcessResult run = runChildProcess(script, {});
        QVERIFY(run.succeeded());
        QCOMPARE(run.output, QByteArray("started\n"));
        QVERIFY2(timer.elapsed() < 10000, "waited for the descendant");
    }

    void launchFailuresAreDescribed_data()
    {
        QTest::addColumn<QByteArray>("executable");
        // Three different ways the exec can fail: a missing path, a file without execute
        // permission, and a folder.
        QTest::newRow("missing") << QByteArray("/nonexistent/lumivane-tool");
        QTest::newRow("not executable") << QByteArray("/etc/passwd");
        QTest::newRow("a folder") << QByteArray("/tmp");
    }

    void launchFailuresAreDescribed()
    {
        QFETCH(QByteArray, executable);
        const ChildProcessResult run = runChildProcess(executable, {"x"});
        QVERIFY(run.launchError.has_value());
        // The launch error text includes the executable path exactly as it was passed.
        QVERIFY(run.launchError->contains(QString::fromUtf8(executable)));
        QVERIFY(!run.succeeded());
    }

    void runsFromSeveralThreadsAtOnce()
    {
        QTemporaryDir dir;
        const QByteArray script = writeScript(dir, QStringLiteral("echo"), "echo \"$1\"\n");
        std::vector<std::future<ChildProcessResult>> runs;
        // Eight runs start together, each on its own thread. Each passes its index and must get
        // back only its own line, so output from concurrent runs must not mix.
        for (int i = 0; i < 8; ++i)
            runs.push_back(std::async(std::launch::async,
                                      [&script, i] { return runChildProcess(script, {QByteArray::number(i)}); }));
        for (int i = 0; i < 8; ++i) {
            // get() waits for each run in turn, so results are checked in the order the runs were
            // started.
            const ChildProcessResult run = runs[size_t(i)].get();
            QVERIFY(run.succeeded());
            QCOMPARE(run.output, QByteArray::number(i) + '\n');
        }
    }
};

// No GUI is needed; this creates a QCoreApplication for the test.
QTEST_GUILESS_MAIN(ChildProcessTest)
#include "ChildProcessTest.moc"
