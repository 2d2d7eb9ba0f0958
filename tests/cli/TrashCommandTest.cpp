#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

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
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "Moved to Trash: " + QString::fromUtf8(file).toUtf8()); // shown with U+FFFD
        QCOMPARE(lines[1], "Moved to Trash: " + folder);
        QVERIFY2(lines[2].startsWith("Moved 2 item(s) (") && lines[2].endsWith(" on disk) to Trash, 0 left in place."),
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
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], "Moved to Trash: " + fine);
        const QByteArray libraryText =
            "Application data in your home's app folders should be managed by the app that created it.";
        QVERIFY(lines[1].startsWith("Left in place: " + library + " — " + libraryText));
        QVERIFY(lines[2].startsWith("Left in place: " + viaLink + " — " + libraryText));
        QCOMPARE(lines[3],
                 "Left in place: " + missing + " — Could not move missing.txt to Trash: The item does not exist.");
        QVERIFY(lines[4].startsWith("Left in place: " + fx.home().file("Library") + " — " + libraryText));
        QVERIFY(lines[5].startsWith("Left in place: " + fx.home().path() + " — " + libraryText));
        QVERIFY2(lines[6].startsWith("Moved 1 item(s) (10 bytes, ") &&
                     lines[6].endsWith(" on disk) to Trash, 5 left in place."),
                 lines[6].constData());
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
        QCOMPARE(run.out,
                 "Would move to Trash: " + fine +
                     "\nDry run: 1 item(s) (10 bytes, 4 KB on disk) would move to Trash, 0 would be left in place.\n");
        run = fx.run({"trash", "--dry-run", fine, restricted});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(fine));
        QVERIFY(existsNoFollow(restricted));
        QVERIFY(!existsNoFollow(fx.dataHome()));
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
        QVERIFY(dry.out.endsWith(
            "Dry run: 0 item(s) (Zero KB, Zero KB on disk) would move to Trash, 1 would be left in place.\n"));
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
            QCOMPARE(lines.size(), 5);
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
        QCOMPARE(lines.size(), arguments.size() - 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith("Left in place: " + arguments[i + 2] + " — "), lines[i].constData());
        QVERIFY2(lines.back().startsWith("Dry run: 0 item(s)"), lines.back().constData());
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
        QVERIFY2(run.out.endsWith("Moved 0 item(s) (Zero KB, Zero KB on disk) to Trash, 2 left in place.\n"),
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
