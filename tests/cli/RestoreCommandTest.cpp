// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/JsonPaths.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace testsupport;

namespace {

// lumivane-cli with a temporary home whose data folder (and so its Trash) sits inside it.
class RestoreFixture {
public:
    QByteArray dataHome() const { return m_home.file(".local/share"); }
    const TestHome& home() const { return m_home; }
    // Each call builds a fresh runner in the same home with XDG_DATA_HOME set to dataHome(), so
    // the home Trash is dataHome()/Trash. Successive runs share only what they left on disk.
    CliRun run(const QByteArrayList& arguments) const
    {
        CliRunner runner = CliRunner::inHome(m_home);
        runner.setVariable(QStringLiteral("XDG_DATA_HOME"), dataHome());
        return runner.run(arguments);
    }

private:
    // The fixture owns the temporary home, so every path it hands out lives only as long as the
    // fixture.
    TestHome m_home;
};

} // namespace

class RestoreCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Trashing one existing file and one missing file exits with 1, because one item stays. The
    // items come back in argument order: the moved one names where it went, and the other gives a
    // reason and no Trash folder.
    void trashJsonTellsWhereEachItemWent()
    {
        RestoreFixture fx;
        // The byte \xe9 on its own is not valid UTF-8, so exactPaths must read the exact bytes
        // back from the report rather than from the plain string.
        const QByteArray file = fx.home().file("Downloads/caf\xe9 100%.zip");
        writeFile(file, 25);
        const CliRun run = fx.run({"trash", "--json", file, fx.home().file("Downloads/missing.txt")});
        QCOMPARE(run.exitCode, 1);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value("movedCount").toInt(), 1);
        QCOMPARE(json.value("leftInPlaceCount").toInt(), 1);
        const QJsonArray items = json.value("items").toArray();
        QCOMPARE(items.size(), 2);
        const QJsonObject moved = items[0].toObject();
        QVERIFY(moved.value("moved").toBool());
        QCOMPARE(exactPaths(moved, "path"), QByteArrayList{file});
        QCOMPARE(exactPaths(moved, "trashFolder"), QByteArrayList{fx.dataHome() + "/Trash"});
        QCOMPARE(exactPaths(moved, "trashedName"), QByteArrayList{"caf\xe9 100%.zip"});
        // value(0) yields an empty array if no path came back, so the size check below fails
        // cleanly instead of indexing past the end.
        const QByteArray trashed = exactPaths(moved, "trashedPath").value(0);
        QCOMPARE(readRaw(trashed).size(), 25);
        QVERIFY(existsNoFollow(exactPaths(moved, "infoFile").value(0)));
        const QJsonObject left = items[1].toObject();
        QVERIFY(!left.value("moved").toBool());
        QVERIFY(!left.value("reason").toString().isEmpty());
        QVERIFY(!left.contains("trashFolder"));
    }

    void restoresTheNewestEntryOfEachPath()
    {
        RestoreFixture fx;
        const QByteArray file = fx.home().file("Documents/two\nlines.txt");
        writeFile(file, 10, std::nullopt, 'a');
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        // The second trash waits more than a second because deletion dates only resolve to the
        // second. Without the wait, the two entries of the same path could not be told apart by
        // date.
        QTest::qSleep(1100); // deletion dates are in seconds
        writeFile(file, 20, std::nullopt, 'b');
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        // With Documents gone, any restore has to bring the parent folder back itself.
        removeTree(fx.home().file("Documents"));

        // A dry run exits 0 but writes nothing: the missing Documents folder is still missing
        // afterwards.
        CliRun run = fx.run({"restore", "--dry-run", file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!existsNoFollow(fx.home().file("Documents")));
        // Named twice, the path takes its newest entry, then the older one, which would land on
        // the newer and stays.
        run = fx.run({"restore", file, file});
        QCOMPARE(run.exitCode, 1);
        // Twenty 'b' bytes come from the second write, so the entry put back is the newer of the
        // two.
        QCOMPARE(readRaw(file), QByteArray(20, 'b'));
        // The human report shows the newline in the name as a backslash and n, so the expected
        // lines use that escaped form.
        const QByteArray shown = fx.home().file("Documents/two\\nlines.txt");
        QVERIFY2(run.out.startsWith("Put back: " + shown + "\nStayed in the Trash: " + shown + " — Something else"),
                 run.out.constData());
        QVERIFY(run.out.endsWith("\n1 item put back, 1 stayed in the Trash.\n"));
        // The older one would land on the newer: it stays, and what is there is untouched.
        run = fx.run({"restore", file, fx.home().file("never-trashed.txt")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("Stayed in the Trash: "), run.out.constData());
        QVERIFY(run.out.contains("Not in the Trash: " + fx.home().file("never-trashed.txt")));
        // Neither path is put back here. The older entry would land on the existing file, and the
        // other path was never trashed, so the summary counts 0, 1 and 1, and the exit code is 1.
        QVERIFY(run.out.endsWith("0 items put back, 1 stayed in the Trash, 1 not found in the Trash.\n"));
        QCOMPARE(readRaw(file), QByteArray(20, 'b'));
        bool installed = false;
        const QByteArray listed = trashList(fx.dataHome(), &installed);
        // The check only applies when trashList reports it could list the Trash. In that case, the
        // older entry must still be there exactly once.
        QVERIFY(!installed || listed.count(fx.home().file("Documents/two")) == 1);
    }

    // A tmpfs mounted inside the home stands for a second file system. Trashing there uses a
    // per-user .Trash-UID folder at the top of the mount, and restore has to find it there.
    void restoresFromTheTrashOfASecondFileSystem()
    {
        RestoreFixture fx;
        const QByteArray disk = fx.home().root() + "/disk";
        TmpfsMount mount(disk);
        if (!mount.mounted())
            QSKIP("mounting a tmpfs needs root");
        const QByteArray file = disk + "/music/song.ogg";
        writeFile(file, 33);
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        // The trashed file sits in .Trash- followed by our effective uid, under files/, on the
        // mounted disk rather than in the home Trash.
        QVERIFY(existsNoFollow(disk + "/.Trash-" + QByteArray::number(::geteuid()) + "/files/song.ogg"));
        const CliRun run = fx.run({"restore", file});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QCOMPARE(readRaw(file).size(), 33);
        bool installed = false;
        QVERIFY(!trashList(fx.dataHome(), &installed).contains(file));
    }

    // Another account on a shared sticky disk makes a .Trash-UID of ours first, with a newer
    // entry naming our file: restore takes our own entry from the shared .Trash, and never
    // the stranger's.
    void anotherUsersTrashOnASharedDiskIsNotRead()
    {
        RestoreFixture fx;
        const QByteArray disk = fx.home().root() + "/shared disk";
        TmpfsMount mount(disk); // mode 1777, as /tmp
        if (!mount.mounted())
            QSKIP("mounting a tmpfs and running as another user need root");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        // A shared .Trash with the sticky mode 01777 makes trash use .Trash/UID inside it rather
        // than .Trash-UID, as the existsNoFollow check below confirms.
        makeFolder(disk + "/.Trash");
        QVERIFY(::chmod((disk + "/.Trash").constData(), 01777) == 0);
        const QByteArray file = disk + "/reports/report.txt";
        writeFile(file, 12, std::nullopt, 'v');
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        const QByteArray ownTrash = disk + "/.Trash/" + QByteArray::number(::geteuid());
        QVERIFY(existsNoFollow(ownTrash + "/files/report.txt"));

        // The folder .Trash-UID has the name of our own fallback Trash, but uid 4242 creates it.
        const QByteArray strangers = disk + "/.Trash-" + QByteArray::number(::geteuid());
        QProcess attacker;
        attacker.setWorkingDirectory(QFile::decodeName(disk));
        // setpriv runs sh as uid and gid 4242 with no extra groups, and umask 0 leaves what it
        // makes writable by all. It plants a file holding "planted" and a trashinfo with a
        // relative Path to our file and a DeletionDate far ahead of ours.
        attacker.start(setpriv, {QStringLiteral("--reuid=4242"), QStringLiteral("--regid=4242"),
                                 QStringLiteral("--clear-groups"), QStringLiteral("sh"), QStringLiteral("-c"),
                                 QStringLiteral("umask 0; T=.Trash-%1; mkdir -p $T/files $T/info && "
                                                "printf planted > $T/files/report.txt && printf '[Trash Info]\\n"
                                                "Path=reports/report.txt\\nDeletionDate=2099-01-01T00:00:00\\n' "
                                                "> $T/info/report.txt.trashinfo")
                                     .arg(::geteuid())});
        QVERIFY(attacker.waitForFinished(10000));
        QCOMPARE(attacker.exitCode(), 0);
        struct stat planted;
        QVERIFY(::lstat((strangers + "/files/report.txt").constData(), &planted) == 0);
        // The planted file must really belong to uid 4242, or the test would not cover an entry
        // owned by another account.
        QCOMPARE(planted.st_uid, uid_t(4242));

        const CliRun run = fx.run({"restore", file});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QCOMPARE(readRaw(file), QByteArray(12, 'v'));
        struct stat back;
        QVERIFY(::lstat(file.constData(), &back) == 0);
        // The file put back has our own "v" bytes and our uid, so it came from .Trash/UID and not
        // from the planted folder.
        QCOMPARE(back.st_uid, ::geteuid());
        // The other account's entry is left as it was: its file and its trashinfo are both still
        // there.
        QCOMPARE(readRaw(strangers + "/files/report.txt"), QByteArray("planted"));
        QVERIFY(existsNoFollow(strangers + "/info/report.txt.trashinfo"));
    }

    // Each row is a usage error: no path, only the dry-run flag, an unknown option, or an empty
    // path.
    void badArgumentsExitWithTwo_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("no path") << QByteArrayList{"restore"};
        QTest::newRow("only --dry-run") << QByteArrayList{"restore", "--dry-run"};
        QTest::newRow("unknown option") << QByteArrayList{"restore", "--all", "/tmp/x"};
        QTest::newRow("empty path") << QByteArrayList{"restore", ""};
    }

    void badArgumentsExitWithTwo()
    {
        QFETCH(QByteArrayList, arguments);
        RestoreFixture fx;
        const CliRun run = fx.run(arguments);
        // Exit code 2 marks bad arguments, apart from 1, which the tests above get when some item
        // stays in the Trash.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("lumivane-cli restore: "), run.err.constData()); // names what is wrong
    }
};

QTEST_GUILESS_MAIN(RestoreCommandTest)
#include "RestoreCommandTest.moc"
