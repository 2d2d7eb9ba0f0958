// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Every process below `pid` (its children, theirs, …).
QByteArrayList childrenOf(const QByteArray& pid)
{
    QByteArrayList out;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(QString::fromLatin1(pid)));
    if (!children.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& child : children.readAll().simplified().split(' ')) {
        if (!child.isEmpty())
            out += QByteArrayList{child} + childrenOf(child);
    }
    return out;
}

// True when the process sits in openat2 or renameat2 (x86-64 and arm64 numbers).
bool inDelayedCall(const QByteArray& pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(QString::fromLatin1(pid)));
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    const QByteArray number = syscall.readAll().split(' ').front();
#if defined(__x86_64__)
    return number == "437" || number == "316";
#else
    return number == "437" || number == "276";
#endif
}

// lumivane-cli with a temporary home, data home and settings folder.
class CliFixture {
public:
    ~CliFixture() { removeTree(QFile::encodeName(m_dir.path())); } // the Trash holds a non-UTF-8 name
    QByteArray dataHome() const { return QFile::encodeName(m_dir.path()) + "/data"; }
    QByteArray trashFiles() const { return dataHome() + "/Trash/files"; }
    const TestHome& home() const { return m_home; }

    // `home`: $HOME as given (the temporary home unless set); `folder`: the working folder.
    CliRunner runner(const QByteArray& home = {}, const QByteArray& folder = {}) const
    {
        CliRunner runner;
        runner.setVariable(QStringLiteral("HOME"), home.isEmpty() ? m_home.path() : home);
        runner.setWorkingFolder(folder);
        runner.setVariable(QStringLiteral("XDG_DATA_HOME"), dataHome());
        runner.setVariable(QStringLiteral("XDG_CONFIG_HOME"), QFile::encodeName(m_dir.path()) + "/config");
        return runner;
    }
    CliRun run(const QByteArrayList& arguments, const QByteArray& home = {}, const QByteArray& folder = {}) const
    {
        return runner(home, folder).run(arguments);
    }

private:
    TestHome m_home;
    QTemporaryDir m_dir;
};

} // namespace

class TrashCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesFilesAndFolders()
    {
        CliFixture fx;
        const QByteArray file = fx.home().file("Downloads/old \xff installer.dmg");
        const QByteArray folder = fx.home().file("Projects/old build");
        writeFile(file, 2000);
        writeFile(folder + "/out/a.o", 3000);
        const CliRun run = fx.run({"trash", file, folder});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QVERIFY(!existsNoFollow(file));
        QVERIFY(!existsNoFollow(folder));
        QVERIFY(existsNoFollow(fx.trashFiles() + "/old \xff installer.dmg"));
        QVERIFY(existsNoFollow(fx.trashFiles() + "/old build/out/a.o"));
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 4);                                                 // and what emptying the Trash frees
        QCOMPARE(lines[0], "Moved to Trash: " + QString::fromUtf8(file).toUtf8()); // shown with U+FFFD
        QCOMPARE(lines[1], "Moved to Trash: " + folder);
        QVERIFY2(lines[2].startsWith("Moved 2 items (") && lines[2].endsWith(") to Trash, 0 left in place."),
                 lines[2].constData());
    }

    void leavesRefusedItemsInPlace()
    {
        CliFixture fx;
        const QByteArray fine = fx.home().file("Documents/fine.txt");
        const QByteArray library = fx.home().file("Library/Preferences/app.plist");
        const QByteArray viaLink = fx.home().file("Documents/prefs/app.plist");
        const QByteArray missing = fx.home().file("Documents/missing.txt");
        writeFile(fine, 10);
        writeFile(library, 10);
        QVERIFY(::symlink(fx.home().file("Library/Preferences").constData(),
                          fx.home().file("Documents/prefs").constData()) == 0);
        const CliRun run =
            fx.run({"trash", fine, library, viaLink, missing, fx.home().file("Library"), fx.home().path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!existsNoFollow(fine));
        QVERIFY(existsNoFollow(library));
        QVERIFY(existsNoFollow(fx.home().file("Documents/prefs")));
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 8); // and what emptying the Trash frees
        QCOMPARE(lines[0], "Moved to Trash: " + fine);
        const QByteArray libraryText =
            "Application data in your home's app folders should be managed by the app that created it.";
        QVERIFY(lines[1].startsWith("Left in place: " + library + " — " + libraryText));
        QVERIFY(lines[2].startsWith("Left in place: " + viaLink + " — " + libraryText));
        QCOMPARE(lines[3],
                 "Left in place: " + missing + " — Could not move missing.txt to Trash: The item does not exist.");
        QVERIFY(lines[4].startsWith("Left in place: " + fx.home().file("Library") + " — " + libraryText));
        QCOMPARE(lines[5], "Left in place: " + fx.home().path() +
                               " — Your home folder is never moved whole. Choose the items inside it instead.");
        QCOMPARE(lines[6], "Moved 1 item (10 bytes) to Trash, 5 left in place.");
    }

    void dryRunMovesNothing()
    {
        CliFixture fx;
        const QByteArray fine = fx.home().file("Documents/fine.txt");
        const QByteArray restricted = fx.home().file("Library/x.txt");
        writeFile(fine, 10);
        writeFile(restricted, 10);
        CliRun run = fx.run({"trash", "--dry-run", fine});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Would move to Trash: " + fine +
                              "\nDry run: 1 item (10 bytes) would move to Trash, 0 would be left in place.\n"
                              "Emptying the Trash would then free 4 KB on disk.\n");
        run = fx.run({"trash", "--dry-run", fine, restricted});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(fine));
        QVERIFY(existsNoFollow(restricted));
        QVERIFY(!existsNoFollow(fx.dataHome()));
    }

    // A dry run moves nothing, so no item is "moved": `wouldMove` tells what the real run would do.
    void dryRunJsonSaysWhatWouldMove()
    {
        CliFixture fx;
        const QByteArray fine = fx.home().file("Documents/fine.txt");
        const QByteArray restricted = fx.home().file("Library/x.txt");
        writeFile(fine, 10);
        writeFile(restricted, 10);
        const CliRun run = fx.run({"trash", "--dry-run", "--json", fine, restricted});
        QCOMPARE(run.exitCode, 1);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QVERIFY(json.value("dryRun").toBool());
        QCOMPARE(json.value("movedCount").toInt(-1), 0);
        QCOMPARE(json.value("movedBytes").toInt(-1), 0);
        QCOMPARE(json.value("wouldMoveCount").toInt(-1), 1);
        QCOMPARE(json.value("wouldMoveBytes").toInt(-1), 10);
        QCOMPARE(json.value("leftInPlaceCount").toInt(-1), 1);
        const QJsonArray items = json.value("items").toArray();
        QCOMPARE(items.size(), 2);
        for (const QJsonValue& item : items)
            QCOMPARE(item.toObject().value("moved"), QJsonValue(false));
        QCOMPARE(items[0].toObject().value("wouldMove"), QJsonValue(true));
        QCOMPARE(items[1].toObject().value("wouldMove"), QJsonValue(false));
        QVERIFY(!items[1].toObject().value("reason").toString().isEmpty());
        QVERIFY(existsNoFollow(fine));
        QVERIFY(!existsNoFollow(fx.dataHome()));

        // A real run has no `wouldMove`: `moved` says it all.
        const QJsonObject real = QJsonDocument::fromJson(fx.run({"trash", "--json", fine}).out).object();
        QCOMPARE(real.value("movedCount").toInt(-1), 1);
        QVERIFY(!real.contains("wouldMoveCount"));
        QCOMPARE(real.value("items").toArray().at(0).toObject().value("moved"), QJsonValue(true));
        QVERIFY(!real.value("items").toArray().at(0).toObject().contains("wouldMove"));
    }

    void dryRunChecksTheTrashOfTheItemsFileSystem()
    {
        // A mount whose .Trash-$uid is a symbolic link and that has no .Trash: the move
        // cannot happen, and the dry run says so too.
        CliFixture fx;
        const QByteArray mountPoint = fx.home().root() + "/disk";
        makeFolder(mountPoint);
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("mounting a tmpfs needs root");
        const QByteArray uid = QByteArray::number(::geteuid());
        makeFolder(mountPoint + "/elsewhere");
        QVERIFY(::symlink("elsewhere", (mountPoint + "/.Trash-" + uid).constData()) == 0);
        const QByteArray file = mountPoint + "/a.txt";
        writeFile(file, 10);

        const CliRun dry = fx.run({"trash", "--dry-run", file});
        const CliRun real = fx.run({"trash", file});
        ::umount2(mountPoint.constData(), MNT_DETACH);
        QCOMPARE(dry.exitCode, 1);
        QVERIFY2(dry.out.startsWith("Left in place: " + file + " — "), dry.out.constData());
        QVERIFY(dry.out.endsWith("Dry run: 0 items (Zero KB) would move to Trash, 1 would be left in place.\n"
                                 "Emptying the Trash would then free Zero KB on disk.\n"));
        QCOMPARE(real.exitCode, 1);
        QVERIFY2(real.out.startsWith("Left in place: " + file + " — "), real.out.constData());
    }

    void folderSwappedForALinkWhileTheMoveWaits()
    {
        // The fault as it was seen: the system call that opens the item's folder is held up,
        // and meanwhile the folder becomes a link to one holding a protected file.
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        CliFixture fx;
        const QByteArray folder = fx.home().file("Downloads/dir");
        const QByteArray protectedFile = fx.home().file("Library/App/important.db");
        writeFile(folder + "/important.db", 10, std::nullopt, 'i');
        writeFile(protectedFile, 20, std::nullopt, 'p');

        QProcess process;
        QVERIFY(fx.runner().start(process, {"trash", folder + "/important.db"},
                                  {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                                   QStringLiteral("/dev/null"), QStringLiteral("-e"),
                                   QStringLiteral("trace=openat2,renameat2"), QStringLiteral("-e"),
                                   QStringLiteral("inject=openat2,renameat2:delay_enter=1500000:when=1")}));
        // Wait until the command sits in the delayed call, then swap the folder.
        bool waiting = false;
        QElapsedTimer timer;
        timer.start();
        while (!waiting && timer.elapsed() < 30000 && process.state() == QProcess::Running) {
            for (const QByteArray& pid : childrenOf(QByteArray::number(process.processId())))
                waiting = waiting || inDelayedCall(pid);
            if (!waiting)
                QThread::msleep(5);
        }
        if (!waiting && process.state() != QProcess::Running) {
            const QByteArray err = process.readAllStandardError();
            if (err.contains("ptrace"))
                QSKIP("strace cannot trace here");
        }
        QVERIFY(waiting);
        QVERIFY(swapFolderForLink(folder, "../Library/App"));
        QVERIFY(process.waitForFinished(60000));

        const QByteArray out = process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(out.contains("Left in place: "), out.constData());
        QVERIFY(existsNoFollow(protectedFile));
        QVERIFY(existsNoFollow(folder + ".moved/important.db"));
        QVERIFY(!existsNoFollow(fx.trashFiles() + "/important.db"));
    }

    void itemExchangedWhileTheMoveWaits()
    {
        // The rename into the Trash is held up, and meanwhile the checked file and ~/.config
        // exchange names: what arrives in the Trash is not what was checked, and goes back.
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        CliFixture fx;
        const QByteArray file = fx.home().file("Downloads/old.iso");
        const QByteArray config = fx.home().file(".config");
        writeFile(file, 10, std::nullopt, 'i');
        writeFile(config + "/app/settings.ini", 20, std::nullopt, 's');

        QProcess process;
        QVERIFY(fx.runner().start(process, {"trash", "--json", file},
                                  {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                                   QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=renameat2"),
                                   QStringLiteral("-e"),
                                   QStringLiteral("inject=renameat2:delay_enter=1500000:when=1")}));
        bool waiting = false;
        QElapsedTimer timer;
        timer.start();
        while (!waiting && timer.elapsed() < 30000 && process.state() == QProcess::Running) {
            for (const QByteArray& pid : childrenOf(QByteArray::number(process.processId())))
                waiting = waiting || inDelayedCall(pid);
            if (!waiting)
                QThread::msleep(5);
        }
        if (!waiting && process.readAllStandardError().contains("ptrace"))
            QSKIP("strace cannot trace here");
        QVERIFY(waiting);
        QVERIFY(::renameat2(AT_FDCWD, file.constData(), AT_FDCWD, config.constData(), RENAME_EXCHANGE) == 0);
        QVERIFY(process.waitForFinished(60000));

        const QByteArray out = process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(out.contains("\"moved\": false") && out.contains("took its place"), out.constData());
        QCOMPARE(readRaw(file + "/app/settings.ini"), QByteArray(20, 's')); // ~/.config went back
        QCOMPARE(readRaw(config), QByteArray(10, 'i'));
        QVERIFY(entriesOf(fx.trashFiles()).isEmpty());
        QVERIFY(entriesOf(fx.dataHome() + "/Trash/info").isEmpty());
    }

    void withoutAMountTableFoldersStay_data()
    {
        QTest::addColumn<QString>("hideTable"); // run in a mount namespace of its own before the command
        QTest::newRow("no /proc") << QStringLiteral("umount -l /proc");
        QTest::newRow("empty mount table") << QStringLiteral("mount --bind /dev/null /proc/$$/mountinfo");
    }

    void withoutAMountTableFoldersStay()
    {
        QFETCH(QString, hideTable);
        // The sanitizers read /proc/self/maps to start.
        if (hideTable.contains(QStringLiteral("umount")) && qEnvironmentVariableIsSet("ASAN_OPTIONS"))
            QSKIP("a sanitized program cannot start without /proc");
        CliFixture fx;
        const QByteArray holder = fx.home().file("Downloads/holder");
        const QByteArray file = fx.home().file("Downloads/notes.txt");
        writeFile(holder + "/a.txt", 10);
        writeFile(file, 10);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QVERIFY(fx.runner().start(process, {"trash", holder, file},
                                  {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"),
                                   QStringLiteral("-c"), hideTable + QStringLiteral(" && exec \"$@\""),
                                   QStringLiteral("sh")}));
        QVERIFY(process.waitForFinished(60000));
        const QByteArray out = process.readAll();
        if (out.contains("unshare failed") || out.contains("mount:"))
            QSKIP("no mount namespace of its own here");
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(out.contains("Left in place: " + holder + " — ") &&
                     out.contains("mounted file systems cannot be read"),
                 out.constData());
        QVERIFY(existsNoFollow(holder + "/a.txt"));
        QVERIFY(!existsNoFollow(file));
        QCOMPARE(entriesOf(fx.trashFiles()), QByteArrayList{"notes.txt"});
    }

    // Each refusal names its cause. The permission cases run as an unprivileged user, since
    // root may search and change any folder.
    void refusalsNameTheCause_data()
    {
        QTest::addColumn<QByteArray>("path"); // %home and %open stand for the home and a 0755 folder
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing, at the top") << QByteArray("/lumivane-nothing-here") << false
                                             << QByteArray("Could not move lumivane-nothing-here to Trash: "
                                                           "The item does not exist.");
        QTest::newRow("the home") << QByteArray("%home") << false
                                  << QByteArray("Your home folder is never moved whole. Choose the items inside it "
                                                "instead.");
        QTest::newRow("a folder the user may not search")
            << QByteArray("%open/locked/a.txt") << true
            << QByteArray("Your account may not open a folder on its path, so it cannot be checked or moved.");
        QTest::newRow("a folder the user may not change")
            << QByteArray("%open/a.txt") << true
            << QByteArray("This item cannot be removed by Lumivane. Show it in its folder or manage it in the "
                          "owning app. Administrator rights do not make system files yours to remove.");
    }

    void refusalsNameTheCause()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, asNobody);
        QFETCH(QByteArray, reason);
        CliFixture fx;
        QTemporaryDir dir;
        const QByteArray open = QFile::encodeName(dir.path());
        QCOMPARE(::chmod(open.constData(), 0755), 0);
        writeFile(open + "/a.txt", 10);
        writeFile(open + "/locked/a.txt", 10);
        QCOMPARE(::chmod((open + "/locked").constData(), 0700), 0);
        path.replace("%home", fx.home().path()).replace("%open", open);
        QStringList wrapper;
        if (asNobody && ::geteuid() == 0) {
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                QSKIP("running as root without setpriv: no user to whom the folder is closed");
            wrapper = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                  QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
        } else if (asNobody) {
            QSKIP("needs root to act as another user");
        }
        QProcess process;
        QVERIFY(fx.runner().start(process, {"trash", "--dry-run", path}, wrapper));
        QVERIFY(process.waitForFinished(30000));
        const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(lines.front(), "Left in place: " + path + " — " + reason);
        QVERIFY(existsNoFollow(open + "/a.txt"));
    }

    void usageErrors()
    {
        CliFixture fx;
        QCOMPARE(fx.run({"trash"}).exitCode, 2);
        QCOMPARE(fx.run({"trash", "--dry-run"}).exitCode, 2);
        QCOMPARE(fx.run({"trash", "--force", "x"}).exitCode, 2);
    }

    // An unset variable in a script must not name the working folder.
    void emptyPathIsAUsageError()
    {
        CliFixture fx;
        const QByteArray project = fx.home().file("Documents/project");
        writeFile(project + "/a.txt", 10);
        for (const QByteArrayList& arguments : {QByteArrayList{"trash", ""}, QByteArrayList{"trash", "--dry-run", ""},
                                                QByteArrayList{"trash", project + "/a.txt", ""}}) {
            const CliRun run = fx.run(arguments, {}, project);
            QCOMPARE(run.exitCode, 2);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err, "lumivane-cli: an empty PATH names no item; nothing was moved\n");
            QVERIFY(existsNoFollow(project + "/a.txt"));
        }
        QVERIFY(!existsNoFollow(fx.dataHome()));
    }

    void pathsEndingInDotsAreRefused()
    {
        CliFixture fx;
        const QByteArray project = fx.home().file("Documents/project");
        writeFile(project + "/a.txt", 10);
        const QByteArray reason = "Name the item itself: a path that ends in \".\" or \"..\" is never moved.";
        for (const bool dryRun : {true, false}) {
            QByteArrayList arguments{"trash", ".", "..", "../.", project + "/sub/.."};
            if (dryRun)
                arguments.insert(1, "--dry-run");
            const CliRun run = fx.run(arguments, {}, project);
            QCOMPARE(run.exitCode, 1);
            const QList<QByteArray> lines = run.out.trimmed().split('\n');
            QCOMPARE(lines.size(), 6); // the summary, and what emptying the Trash frees
            for (int i = 0; i < 4; ++i)
                QVERIFY2(lines[i].startsWith("Left in place: ") && lines[i].endsWith(" — " + reason),
                         lines[i].constData());
            QVERIFY(existsNoFollow(project + "/a.txt"));
        }
        QVERIFY(!existsNoFollow(fx.trashFiles()));
    }

    // What moves is the file the kernel finds at the path: ".." leaves a link's target.
    void dotDotAfterALinkMovesWhatTheKernelFinds()
    {
        CliFixture fx;
        writeFile(fx.home().file("Documents/report.txt"), 10);
        writeFile(fx.home().file("elsewhere/report.txt"), 20);
        makeFolder(fx.home().file("elsewhere/sub"));
        QVERIFY(::symlink("../elsewhere/sub", fx.home().file("Documents/link").constData()) == 0);
        writeFile(fx.home().file("Library/App/important.db"), 10);
        writeFile(fx.home().file("Downloads/important.db"), 10);
        QVERIFY(::symlink("../Library/App", fx.home().file("Downloads/liblink").constData()) == 0);

        const CliRun run = fx.run({"trash", fx.home().file("Documents/link/../report.txt"),
                                   fx.home().file("Downloads/liblink/../important.db")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(fx.home().file("Documents/report.txt")));
        QVERIFY(!existsNoFollow(fx.home().file("elsewhere/report.txt")));
        QCOMPARE(QFileInfo(QFile::decodeName(fx.trashFiles() + "/report.txt")).size(), 20);
        QVERIFY(existsNoFollow(fx.home().file("Downloads/important.db")));
        QVERIFY(existsNoFollow(fx.home().file("Library/App/important.db")));
        QVERIFY2(run.out.contains("Left in place: " + fx.home().file("Downloads/liblink/../important.db") +
                                  " — Application data in your home's app folders"),
                 run.out.constData());
    }

    // Never measured, never moved: only a dry run, so nothing real is at risk.
    void topLevelFoldersAndTheHomeAreRefused()
    {
        CliFixture fx;
        QByteArrayList arguments{"trash", "--dry-run", fx.home().path(), "/"};
        for (const char* top : {"/srv", "/mnt", "/media", "/root", "/home", "/lost+found"}) {
            if (existsNoFollow(top))
                arguments.append(top);
        }
        const CliRun run = fx.run(arguments);
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), arguments.size()); // the summary, and what emptying the Trash would free
        for (qsizetype i = 0; i + 2 < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith("Left in place: " + arguments[i + 2] + " — "), lines[i].constData());
        QVERIFY2(lines[lines.size() - 2].startsWith("Dry run: 0 items"), lines[lines.size() - 2].constData());
    }

    // A home reached through a link: its Library is still the Library, by either name.
    void homeThroughALinkKeepsItsLibrary()
    {
        CliFixture fx;
        const QByteArray homeLink = fx.home().root() + "/homelink";
        QVERIFY(::symlink(fx.home().path().constData(), homeLink.constData()) == 0);
        writeFile(fx.home().file("Library/App/important.db"), 10);
        makeFolder(fx.home().file("Downloads"));
        QVERIFY(::symlink("../Library/App", fx.home().file("Downloads/liblink").constData()) == 0);
        const CliRun run =
            fx.run({"trash", homeLink + "/Downloads/liblink/important.db", homeLink + "/Library/App"}, homeLink);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(fx.home().file("Library/App/important.db")));
        QVERIFY2(run.out.endsWith("Moved 0 items (Zero KB) to Trash, 2 left in place.\n"
                                  "Emptying the Trash frees Zero KB on disk.\n"),
                 run.out.constData());
    }

    void itemsInATrashAreRefused()
    {
        CliFixture fx;
        const QByteArray file = fx.home().file("Documents/old.txt");
        writeFile(file, 10);
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        const QByteArray trashed = fx.trashFiles() + "/old.txt";
        QVERIFY(existsNoFollow(trashed));
        const QByteArray mountTrash = fx.home().file("stick/.Trash-0/files/a.txt");
        const QByteArray sharedTrash = fx.home().file("stick/.Trash/1000/files/b.txt");
        writeFile(mountTrash, 10);
        writeFile(sharedTrash, 10);
        const CliRun run = fx.run({"trash", trashed, mountTrash, sharedTrash});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(trashed));
        QVERIFY(existsNoFollow(fx.dataHome() + "/Trash/info/old.txt.trashinfo"));
        QVERIFY(existsNoFollow(mountTrash));
        QVERIFY(existsNoFollow(sharedTrash));
        QVERIFY2(run.out.count("Already in a Trash.") == 3, run.out.constData());
    }
};

QTEST_GUILESS_MAIN(TrashCommandTest)
#include "TrashCommandTest.moc"
