// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {
// Arguments become strings through the local file-name decoding, which QProcess needs.
QStringList decoded(const QByteArrayList& arguments)
{
    QStringList out;
    for (const QByteArray& a : arguments)
        out << QFile::decodeName(a);
    return out;
}

// Runs the CLI with the environment CliRunner sets up for this home.
CliRun runCli(const QByteArrayList& arguments, const TestHome& home)
{
    return CliRunner::inHome(home).run(arguments);
}

// Runs the command on a pseudo-terminal (through script(1)) and types `answer`.
std::optional<CliRun> runOnTerminal(const QByteArrayList& arguments, const TestHome& home, const QByteArray& answer)
{
    // Returns no result when script(1) is not on PATH; the caller then skips.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        return std::nullopt;
    // LUMIVANE_CLI holds the path of the program under test.
    QStringList command{qEnvironmentVariable("LUMIVANE_CLI")};
    // Each argument is wrapped in single quotes for the shell command that script runs.
    for (const QString& argument : decoded(arguments))
        command << QStringLiteral("'") + argument + QStringLiteral("'");
    QProcess process;
    process.setProcessEnvironment(CliRunner::inHome(home).environment());
    // -q keeps script quiet, -e passes on the child's exit status, -c gives the command, and
    // /dev/null discards the typescript.
    process.start(script, {QStringLiteral("-qec"), command.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
    // The answer is written to standard input at once; script passes it on to the terminal where
    // the prompt reads.
    process.write(answer);
    process.waitForFinished(60000);
    // The wait's result is not checked, so after a 60-second timeout whatever status and output
    // exist are returned.
    return CliRun{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// One fixed cache in the home (30000 bytes) and two project node_modules folders (6000 and 500
// bytes). One project's path is not UTF-8.
void writeDeveloperFolders(const TestHome& home)
{
    writeFile(home.file(".gradle/caches/modules-2/lib.jar"), 30000);
    writeFile(home.file("code/web/node_modules/react/index.js"), 6000);
    writeFile(home.file("code/caf\xe9/node_modules/x/index.js"), 500); // not UTF-8
}
} // namespace

class DeveloperCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without --trash the report lists what it found and holds no receipt.
    void listsTargetsAsJson()
    {
        TestHome home;
        writeDeveloperFolders(home);
        const CliRun run = runCli({"developer", home.file("code"), "--json"}, home);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonArray targets = json.value("developerTargets").toArray();
        QCOMPARE(targets.size(), 3);
        const QJsonObject gradle = targets.at(0).toObject();
        // The target is the caches folder inside .gradle, not .gradle itself.
        QCOMPARE(gradle.value("path").toString(), QString::fromUtf8(home.file(".gradle/caches")));
        QCOMPARE(gradle.value("title").toString(), "Gradle cache");
        QCOMPARE(gradle.value("kind").toString(), "gradleCache");
        // Only a lower bound is checked here, while the project entry below must match exactly.
        QVERIFY(gradle.value("bytes").toInteger() >= 30000);
        QCOMPARE(gradle.value("detail").toString(),
                 "Downloaded dependencies and build cache. Gradle recreates it when needed.");
        const QJsonObject web = targets.at(1).toObject();
        QCOMPARE(web.value("path").toString(), QString::fromUtf8(home.file("code/web/node_modules")));
        QCOMPARE(web.value("title").toString(), QStringLiteral("node_modules · web"));
        QCOMPARE(web.value("bytes").toInteger(), 6000);
        QCOMPARE(web.value("kind").toString(), "nodeModules");
        const QJsonObject cafe = targets.at(2).toObject();
        // A path that is not UTF-8 comes as pathBase64 and must decode to the exact bytes.
        QCOMPARE(QByteArray::fromBase64(cafe.value("pathBase64").toString().toLatin1()),
                 home.file("code/caf\xe9/node_modules"));
        QVERIFY(!json.contains("receipt"));
    }

    // The kinds must come in exactly this order. The pip target is .cache/pip, not the http-v2
    // folder below it.
    void reportsTheLinuxPackageCachesByKind()
    {
        TestHome home;
        writeFile(home.file(".cache/pip/http-v2/a"), 40000);
        writeFile(home.file(".cargo/registry/cache/serde.crate"), 30000);
        writeFile(home.file(".m2/repository/org/x/x.jar"), 20000);
        const CliRun run = runCli({"developer", "--json"}, home);
        QCOMPARE(run.exitCode, 0);
        const QJsonArray targets = QJsonDocument::fromJson(run.out).object().value("developerTargets").toArray();
        QStringList kinds;
        for (const QJsonValue& target : targets)
            kinds << target.toObject().value("kind").toString();
        QCOMPARE(kinds, (QStringList{"pipCache", "cargoRegistry", "mavenRepository"}));
        QCOMPARE(targets.at(0).toObject().value("path").toString(), QString::fromUtf8(home.file(".cache/pip")));
    }

    // Without a folder argument, only the fixed home folders are looked at, so node_modules under
    // code stays out.
    void withoutAFolderOnlyTheFixedFoldersCount()
    {
        TestHome home;
        writeDeveloperFolders(home);
        const CliRun run = runCli({"developer"}, home);
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(run.out);
        QVERIFY2(text.contains(QStringLiteral("Gradle cache")), run.out.constData());
        QVERIFY(text.contains(QString::fromUtf8(home.file(".gradle/caches"))));
        QVERIFY(!text.contains(QStringLiteral("node_modules")));
    }

    void nothingFound()
    {
        TestHome home;
        const CliRun run = runCli({"developer"}, home);
        QCOMPARE(run.exitCode, 0);
        // An empty home still exits with 0, with one fixed line.
        QCOMPARE(run.out, QByteArray("No supported developer cleanup folders were found.\n"));
    }

    // --yes skips the question. All three listed targets must move, and the bytes moved must equal
    // the sum of the listed bytes.
    void trashWithYesMovesEveryListedFolder()
    {
        TestHome home;
        writeDeveloperFolders(home);
        const CliRun run = runCli({"developer", home.file("code"), "--trash", "--yes", "--json"}, home);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value("developerTargets").toArray().size(), 3);
        const QJsonObject receipt = json.value("receipt").toObject();
        QCOMPARE(receipt.value("movedCount").toInt(), 3);
        QCOMPARE(receipt.value("failedCount").toInt(), 0);
        qint64 listed = 0;
        for (const QJsonValue& target : json.value("developerTargets").toArray())
            listed += target.toObject().value("bytes").toInteger();
        QCOMPARE(receipt.value("movedBytes").toInteger(), listed);
        QVERIFY(!existsNoFollow(home.file(".gradle/caches")));
        QVERIFY(!existsNoFollow(home.file("code/web/node_modules")));
        // Only node_modules moves; the project folder stays.
        QVERIFY(existsNoFollow(home.file("code/web")));
        const QByteArray trash = home.file(".local/share/Trash");
        // The trashed folder keeps its last name, caches, and gets an info file of the same name.
        QVERIFY(existsNoFollow(trash + "/files/caches/modules-2/lib.jar"));
        QVERIFY(existsNoFollow(trash + "/info/caches.trashinfo"));
    }

    // ~/g leads into the Library (the stand-in for a system folder such as /usr/lib/node_modules/npm).
    void projectLinkedIntoAProtectedPlaceIsNoTarget()
    {
        TestHome home;
        writeDeveloperFolders(home);
        writeFile(home.file("Library/npm/node_modules/semver/index.js"), 8000);
        QVERIFY(::symlink(home.file("Library/npm").constData(), home.file("g").constData()) == 0);
        // ~/g leads into Library. Neither listing nor trashing may offer its node_modules, and the
        // file must stay. The second run's exit status is not checked.
        CliRun run = runCli({"developer", home.file("g"), "--json"}, home);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(!run.out.contains("node_modules"), run.out.constData());
        run = runCli({"developer", home.file("g"), "--trash", "--yes", "--json"}, home);
        QVERIFY(existsNoFollow(home.file("Library/npm/node_modules/semver/index.js")));
        QVERIFY2(!run.out.contains("node_modules"), run.out.constData());
    }

    // ~/.cache leads into the Trash's files/, where an earlier cleanup put a cache: moving it
    // again would orphan its info file, and putting the new entry back would leave it in files/.
    void cacheLinkedIntoTheTrashStays()
    {
        TestHome home;
        const QByteArray trash = home.file(".local/share/Trash");
        writeFile(trash + "/files/cache/pip/http/wheel.bin", 30000);
        makeFolder(trash + "/info");
        writeRaw(trash + "/info/cache.trashinfo",
                 "[Trash Info]\nPath=" + home.file(".cache") + "\nDeletionDate=2026-12-01T10:00:00\n");
        // The relative target resolves from the home, where the link is.
        QVERIFY(::symlink(".local/share/Trash/files/cache", home.file(".cache").constData()) == 0);
        const CliRun run = runCli({"developer", "--trash", "--yes", "--json"}, home);
        // Both 0 and 1 are accepted. What counts is that files/ and info/ each hold only their one
        // earlier entry.
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, run.err.constData());
        QVERIFY(existsNoFollow(trash + "/files/cache/pip/http/wheel.bin"));
        QCOMPARE(entriesOf(trash + "/files"), QByteArrayList{"cache"});
        QCOMPARE(entriesOf(trash + "/info"), QByteArrayList{"cache.trashinfo"});
    }

    void trashWithoutATerminalOrYesIsRefused()
    {
        TestHome home;
        writeDeveloperFolders(home);
        // QProcess gives the child no terminal, so without --yes there is nobody to ask.
        const CliRun run = runCli({"developer", home.file("code"), "--trash"}, home);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("--yes"), run.err.constData());
        QVERIFY(existsNoFollow(home.file(".gradle/caches")));
        QVERIFY(existsNoFollow(home.file("code/web/node_modules")));
    }

    void trashAsksOnTheTerminal_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("moves");
        QTest::newRow("yes") << QByteArray("y\n") << true;
        QTest::newRow("no") << QByteArray("n\n") << false;
        // An empty answer takes the default, N.
        QTest::newRow("just enter") << QByteArray("\n") << false;
    }

    void trashAsksOnTheTerminal()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, moves);
        TestHome home;
        writeFile(home.file("code/web/node_modules/react/index.js"), 6000);
        const std::optional<CliRun> run = runOnTerminal({"developer", home.file("code"), "--trash"}, home, answer);
        if (!run)
            QSKIP("script(1) is not installed");
        // Declining is not an error, so the status is 0 in every row.
        QCOMPARE(run->exitCode, 0);
        // The 6000 bytes written show as 6 KB.
        QVERIFY2(run->out.contains("Move 1 developer folder (6 KB) to the Trash? [y/N]"), run->out.constData());
        QCOMPARE(existsNoFollow(home.file("code/web/node_modules")), !moves);
        if (moves)
            QVERIFY(run->out.contains("Moved 1 folder (6 KB) to Trash, 0 left in place."));
        else
            QVERIFY(run->out.contains("Nothing was moved."));
    }

    void badArguments_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("unknown option") << QByteArrayList{"developer", "--all"};
        // Both the extra folder and the missing one below exit with 2 and print nothing on
        // standard output.
        QTest::newRow("two folders") << QByteArrayList{"developer", "/tmp", "/var"};
        QTest::newRow("missing folder") << QByteArrayList{"developer", "/nonexistent/folder"};
    }

    void badArguments()
    {
        QFETCH(QByteArrayList, arguments);
        TestHome home;
        const CliRun run = runCli(arguments, home);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DeveloperCommandTest)
#include "DeveloperCommandTest.moc"
