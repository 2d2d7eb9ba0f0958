// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"
#include "platform/TrashInfoFile.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "support/TrashFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Returns the permission, setuid, setgid and sticky bits of the path itself, not of a link's
// target. A failed lstat gives 0, which never equals an expected mode such as 0700.
mode_t modeOf(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A user id that is not ours: what another account on a shared disk owns.
constexpr uid_t kOtherUser = 4242;

// Gives the effective user id as decimal bytes, for the ".Trash-<uid>" and ".Trash/<uid>" folder
// names.
QByteArray ownUid()
{
    return QByteArray::number(qulonglong(::geteuid()));
}

// An entry written into the trash folder `trash` by hand, as another tool may write it: an
// item `name` and its info file with the Path= value `pathField`, as written.
void writeEntry(const QByteArray& trash, const QByteArray& name, const QByteArray& pathField)
{
    // The item is 17 bytes of 'e'. Later checks use that content to tell this item apart from one
    // the move made.
    writeFile(trash + "/files/" + name, 17, std::nullopt, 'e');
    makeFolder(trash + "/info");
    writeRaw(trash + "/info/" + name + ".trashinfo",
             "[Trash Info]\nPath=" + pathField + "\nDeletionDate=2026-05-01T10:00:00\n");
    // Sets the trash folder and both of its subfolders to 0700, so rows differ only in their Path=
    // value. chmod errors are not checked.
    for (const char* part : {"", "/files", "/info"})
        ::chmod((trash + part).constData(), 0700);
}

// The entry `name` of `trash` as a listing that took it to name `original` describes it.
TrashedItem entryAsListed(const QByteArray& trash, const QByteArray& name, const QByteArray& original)
{
    // Zeroed first, so if lstat fails the listed identity fields are all zero instead of garbage.
    struct stat st = {};
    ::lstat((trash + "/files/" + name).constData(), &st);
    TrashedItem item;
    item.trashFolder = trash;
    item.trashedName = name;
    item.originalPath = original;
    // Device, inode, size and modification time are taken from the entry as it stands now, as a
    // listing that had just read it would record them.
    item.device = quint64(st.st_dev);
    item.inode = quint64(st.st_ino);
    item.size = qint64(st.st_size);
    // Nanoseconds since the epoch: for example, 12 seconds and 5 nanoseconds give 12,000,000,005.
    item.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    // Matches the DeletionDate that writeEntry puts in the info file.
    item.deletionDate = "2026-05-01T10:00:00";
    return item;
}

// The Trash's folders, with the moves and listings the put-back cases start from.
class PutBackFixture : public TrashFolders {
public:
    // Moves `path` to the Trash and returns where it went.
    TrashedItem moveToTrash(const QByteArray& path)
    {
        const TrashOutcome outcome = trash.moveToTrash(path);
        // A failed move only warns. An empty TrashedItem is returned so the calling test fails at
        // its own comparisons, with this message in the log.
        if (!outcome.moved || !outcome.trashed)
            qWarning("not moved: %s", qPrintable(outcome.error));
        return outcome.trashed.value_or(TrashedItem());
    }

    // Whether trash-list's listing of `path` is as `expected` (true when trash-cli is
    // missing: nothing to disagree). It shows bytes that are not UTF-8 as U+FFFD.
    bool listed(const QByteArray& path, bool expected) const
    {
        bool installed = false;
        const QByteArray list = trashList(dataHome(), &installed);
        // trash-list prints each path after a space and ends the line with a newline. Passing the
        // path through fromUtf8 and back turns bytes that are not UTF-8 into U+FFFD, as trash-list
        // shows them.
        return !installed || list.contains(" " + QString::fromUtf8(path).toUtf8() + "\n") == expected;
    }
};

} // namespace

// Slots are declared here and defined below. Each _data slot supplies the rows for the slot with
// the same name.
class TrashPutBackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void putsBackItemsWithAnyName_data();
    void putsBackItemsWithAnyName();
    void faultMatrix_data();
    void faultMatrix();
    void raceBetweenCheckAndRename_data();
    void raceBetweenCheckAndRename();
    void secondFileSystemUsesItsOwnTrash();
    void folderOfTenThousandFiles();
    void checkChangesNothing();
    void newestEntryNamingThePathComesFirst();
    void readsInfoFiles_data();
    void readsInfoFiles();
    void takesOnlyPathsInsideTheirTrash_data();
    void takesOnlyPathsInsideTheirTrash();
    void mountTrashMustBeTheUsersOwn_data();
    void mountTrashMustBeTheUsersOwn();
};

void TrashPutBackTest::putsBackItemsWithAnyName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("plain") << QByteArray("report.pdf") << false;
    // One name carries a byte that is not UTF-8, a newline and percent signs, all of which must
    // survive the trip through Path= unchanged.
    QTest::newRow("newline, percent, not UTF-8") << QByteArray("caf\xe9\n100% %41.txt") << false;
    QTest::newRow("folder") << QByteArray("node_modules") << true;
}

void TrashPutBackTest::putsBackItemsWithAnyName()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, folder);
    PutBackFixture fx;
    const QByteArray item = fx.home() + "/Projects/" + name;
    if (folder) {
        writeFile(item + "/pkg/index.js", 10, std::nullopt, 'j');
        // A hidden file inside the folder, so a put back that skipped hidden entries would be
        // noticed.
        writeFile(item + "/.bin", 3);
    } else {
        writeFile(item, 42, std::nullopt, 'q');
    }
    struct stat before;
    QVERIFY(::lstat(item.constData(), &before) == 0);

    // The item must land in the home Trash under the data home with its own name. An unchanged
    // inode shows it was renamed, not copied.
    const TrashedItem trashed = fx.moveToTrash(item);
    QCOMPARE(trashed.trashFolder, fx.dataHome() + "/Trash");
    QCOMPARE(trashed.trashedName, name);
    QCOMPARE(trashed.originalPath, item);
    QCOMPARE(trashed.inode, quint64(before.st_ino));
    QCOMPARE(trashed.isFolder, folder);
    QVERIFY(!trashed.deletionDate.isEmpty());
    // Checked against an outside lister as well as this code, to show the entry written is
    // readable by other tools.
    QVERIFY(fx.listed(item, true));

    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QVERIFY2(outcome.putBack, qPrintable(outcome.reason));
    QVERIFY(outcome.reason.isEmpty());
    if (folder)
        QCOMPARE(readRaw(item + "/pkg/index.js"), QByteArray(10, 'j'));
    else
        QCOMPARE(readRaw(item), QByteArray(42, 'q'));
    // After the put back, both files/ and info/ must be empty: the info file leaves along with the
    // item.
    QCOMPARE(entryCount(fx.files()), 0);
    QCOMPARE(entryCount(fx.info()), 0);
    QVERIFY(fx.listed(item, false));
    // Once back, the entry is gone: a second put back leaves what is there alone.
    QVERIFY(!fx.trash.putBack(trashed).putBack);
    // The second put back found no entry, and the item that went back is still in place.
    QVERIFY(existsNoFollow(item));
}

void TrashPutBackTest::faultMatrix_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("goesBack");
    // A file now at the original path is never overwritten, so the put back is refused.
    QTest::newRow("original path taken by a new file") << QByteArray("taken") << false;
    QTest::newRow("original folders removed") << QByteArray("folders removed") << true;
    QTest::newRow("original folder is now a link") << QByteArray("folder is a link") << false;
    // Same name and same size of 30 bytes, but another file. Only the identity recorded at the
    // move can tell them apart.
    QTest::newRow("trashed item replaced by another of the same name") << QByteArray("replaced") << false;
    // The info file says where the entry goes back: without one that still names the place
    // the item came from, the item is no longer that entry.
    QTest::newRow("info file missing") << QByteArray("info missing") << false;
    QTest::newRow("info file malformed") << QByteArray("info malformed") << false;
    QTest::newRow("info file names another place") << QByteArray("info elsewhere") << false;
}

// Each fault is made after the move and before the put back; an item either goes back whole
// (and its info file goes) or stays in the Trash as it was, and nothing is overwritten.
void TrashPutBackTest::faultMatrix()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, goesBack);
    PutBackFixture fx;
    const QByteArray folder = fx.home() + "/Documents/old";
    const QByteArray item = folder + "/letter.txt";
    writeFile(item, 30, std::nullopt, 'o');
    writeFile(fx.home() + "/elsewhere/keep.txt", 5, std::nullopt, 'k');
    const TrashedItem trashed = fx.moveToTrash(item);
    const QByteArray inTrash = fx.files() + "/letter.txt";
    const QByteArray infoFile = fx.info() + "/letter.txt.trashinfo";

    if (fault == "taken") {
        writeFile(item, 7, std::nullopt, 'n');
    } else if (fault == "folders removed") {
        removeTree(fx.home() + "/Documents");
    } else if (fault == "folder is a link") {
        // The folder is moved aside and a link to elsewhere/ put in its place. A put back that
        // followed the link would drop letter.txt into elsewhere/, making two entries there.
        QVERIFY(swapFolderForLink(folder, fx.home() + "/elsewhere"));
    } else if (fault == "replaced") {
        QVERIFY(::unlink(inTrash.constData()) == 0);
        writeFile(inTrash, 30, std::nullopt, 'r');
    } else if (fault == "info missing") {
        // Without the info file the entry names no place to return to.
        QVERIFY(::unlink(infoFile.constData()) == 0);
    } else if (fault == "info malformed") {
        writeRaw(infoFile, "not an info file\n");
    } else if (fault == "info elsewhere") {
        // A well-formed info file that names a different folder from the one the item was moved
        // from.
        writeRaw(infoFile, "[Trash Info]\nPath=" + fx.home() + "/Music/letter.txt\nDeletionDate=2026-05-01T10:00:00\n");
    }
    // Each of the three info faults already removes the entry from an outside listing before any
    // put back is tried.
    const bool listedBefore = fault != "info missing" && fault != "info malformed" && fault != "info elsewhere";
    // Saved so a refused put back can be shown to leave the info file byte for byte as it was.
    const QByteArray infoBefore = readRaw(infoFile);

    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QCOMPARE(outcome.putBack, goesBack);
    // A reason is given exactly when the item does not go back.
    QCOMPARE(outcome.reason.isEmpty(), goesBack);
    if (goesBack) {
        QCOMPARE(readRaw(item), QByteArray(30, 'o'));
        QVERIFY(!existsNoFollow(inTrash));
        QVERIFY(!existsNoFollow(infoFile));
    } else {
        QVERIFY(existsNoFollow(inTrash));
        // The info file is still there in every refused case except the one whose fault deleted
        // it.
        QCOMPARE(existsNoFollow(infoFile), fault != "info missing");
        QCOMPARE(readRaw(infoFile), infoBefore);
    }
    if (fault.startsWith("info"))
        QVERIFY(!existsNoFollow(item));
    if (fault == "taken")
        QCOMPARE(readRaw(item), QByteArray(7, 'n'));
    if (fault == "folders removed") {
        QCOMPARE(modeOf(fx.home() + "/Documents"), mode_t(0700));
        QCOMPARE(modeOf(folder), mode_t(0700));
    }
    if (fault == "folder is a link") {
        // Only keep.txt is in elsewhere/, so nothing went through the link.
        QCOMPARE(entryCount(fx.home() + "/elsewhere"), 1);
        QCOMPARE(readRaw(inTrash), QByteArray(30, 'o'));
    }
    if (fault == "replaced") {
        QCOMPARE(readRaw(inTrash), QByteArray(30, 'r'));
        QVERIFY(!existsNoFollow(item));
    }
    // After the put back, an outside listing shows the entry only if it stayed and was listed
    // before.
    QVERIFY(fx.listed(item, !goesBack && listedBefore));
}

void TrashPutBackTest::raceBetweenCheckAndRename_data()
{
    QTest::addColumn<QByteArray>("race");
    QTest::addColumn<bool>("goesBack");
    QTest::newRow("a new file takes the original path") << QByteArray("taken") << false;
    // The put back succeeds, but into the folder that passed the checks (now moved aside), never
    // through the new link.
    QTest::newRow("the original folder is swapped for a link") << QByteArray("link") << true;
    QTest::newRow("the trashed item is swapped for another") << QByteArray("swapped") << false;
    QTest::newRow("its info file is rewritten to name another place") << QByteArray("info") << false;
    // The checked Trash is moved aside and a link to another trash holding a same-named entry is
    // put in its place.
    QTest::newRow("the Trash folder is swapped for a link to another") << QByteArray("trash") << true;
}

// What changes after every check passed and before the rename: the rename never overwrites,
// never follows a link swapped in, and never takes an entry that was not checked.
void TrashPutBackTest::raceBetweenCheckAndRename()
{
    QFETCH(QByteArray, race);
    QFETCH(bool, goesBack);
    PutBackFixture fx;
    const QByteArray folder = fx.home() + "/Downloads/dir";
    const QByteArray item = folder + "/setup.deb";
    const QByteArray protectedFolder = fx.home() + "/Library";
    writeFile(item, 20, std::nullopt, 'i');
    writeFile(protectedFolder + "/important.db", 9, std::nullopt, 'p');
    const TrashedItem trashed = fx.moveToTrash(item);
    const QByteArray inTrash = fx.files() + "/setup.deb";
    // The hook runs after every check has passed and just before the rename. Each race changes the
    // files at that point.
    fx.trash.setBeforePutBackHook([&](const TrashedItem& hooked) {
        QCOMPARE(hooked.originalPath, item);
        if (race == "taken") {
            writeFile(item, 3, std::nullopt, 'n');
        } else if (race == "link") {
            QVERIFY(swapFolderForLink(folder, protectedFolder));
        } else if (race == "trash") {
            // A full, valid-looking entry with the same name and Path= in another trash. A rename
            // that followed the swapped-in link would bring back that stranger instead.
            writeEntry(fx.root() + "/other trash", "setup.deb", item);
            QVERIFY(swapFolderForLink(fx.dataHome() + "/Trash", fx.root() + "/other trash"));
        } else if (race == "info") {
            writeRaw(fx.info() + "/setup.deb.trashinfo",
                     "[Trash Info]\nPath=" + fx.home() + "/Music/setup.deb\nDeletionDate=2026-05-01T10:00:00\n");
        } else {
            // The checked item is moved out of the Trash and a 20-byte stranger put in its place.
            // Same size, different content, so only its identity differs.
            QVERIFY(::rename(inTrash.constData(), (fx.root() + "/taken-away").constData()) == 0);
            writeFile(inTrash, 20, std::nullopt, 's');
        }
    });

    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QCOMPARE(outcome.putBack, goesBack);
    if (race == "taken") {
        // The newcomer keeps the path, and the item stays in the Trash with its info file.
        QCOMPARE(readRaw(item), QByteArray(3, 'n'));
        QCOMPARE(readRaw(inTrash), QByteArray(20, 'i'));
        QVERIFY(existsNoFollow(fx.info() + "/setup.deb.trashinfo"));
    } else if (race == "link") {
        // Into the folder that was checked (moved aside), never through the link.
        QCOMPARE(readRaw(folder + ".moved/setup.deb"), QByteArray(20, 'i'));
        // Library still holds only important.db: nothing came through the link.
        QCOMPARE(entryCount(protectedFolder), 1);
        // The item did go back, so its info file was removed.
        QVERIFY(!existsNoFollow(fx.info() + "/setup.deb.trashinfo"));
    } else if (race == "trash") {
        // Out of the Trash that was checked (moved aside), and only its info file goes.
        QCOMPARE(readRaw(item), QByteArray(20, 'i'));
        QVERIFY(!existsNoFollow(fx.dataHome() + "/Trash.moved/info/setup.deb.trashinfo"));
        // The other trash's entry keeps its 17 'e' bytes and its info file, untouched by the put
        // back.
        QCOMPARE(readRaw(fx.root() + "/other trash/files/setup.deb"), QByteArray(17, 'e'));
        QVERIFY(existsNoFollow(fx.root() + "/other trash/info/setup.deb.trashinfo"));
    } else if (race == "info") {
        // The entry now belongs elsewhere: the item goes back into the Trash, the info file stays.
        QCOMPARE(readRaw(inTrash), QByteArray(20, 'i'));
        QVERIFY(!existsNoFollow(item));
        // The rewritten info file is left as the race wrote it.
        QVERIFY(readRaw(fx.info() + "/setup.deb.trashinfo").contains("/Music/setup.deb"));
    } else {
        // The stranger goes back into the Trash under its name; the original path stays free.
        QCOMPARE(readRaw(inTrash), QByteArray(20, 's'));
        QVERIFY(!existsNoFollow(item));
        QVERIFY(existsNoFollow(fx.info() + "/setup.deb.trashinfo"));
    }
}

void TrashPutBackTest::secondFileSystemUsesItsOwnTrash()
{
    PutBackFixture fx;
    const QByteArray disk = fx.root() + "/second disk";
    TmpfsMount mount(disk);
    if (!mount.mounted())
        QSKIP("mounting a tmpfs needs root");
    // A name with a space and a percent sign, stored in the relative Path= of the per-mount trash.
    const QByteArray item = disk + "/films/holiday 50%.mkv";
    writeFile(item, 64, std::nullopt, 'f');
    const TrashedItem trashed = fx.moveToTrash(item);
    // The move used the mount's own .Trash-<uid> rather than the home Trash on another file
    // system.
    const QByteArray ownTrash = disk + "/.Trash-" + QByteArray::number(::geteuid());
    QCOMPARE(trashed.trashFolder, ownTrash);
    QVERIFY(fx.listed(item, true));
    // The command line finds it from the path alone, through the relative Path= of that Trash.
    const QList<TrashedItem> found = fx.trash.trashedAt({item}).front();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.front().trashFolder, ownTrash);
    QCOMPARE(found.front().inode, trashed.inode);

    // Removing films/ means the put back must make the folder again on the mount.
    removeTree(disk + "/films");
    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QVERIFY2(outcome.putBack, qPrintable(outcome.reason));
    QCOMPARE(readRaw(item), QByteArray(64, 'f'));
    QCOMPARE(entryCount(ownTrash + "/files"), 0);
    QCOMPARE(entryCount(ownTrash + "/info"), 0);
    // The home Trash was never created, so nothing passed through it.
    QVERIFY(!existsNoFollow(fx.dataHome() + "/Trash"));
    QVERIFY(fx.listed(item, false));
}

void TrashPutBackTest::folderOfTenThousandFiles()
{
    PutBackFixture fx;
    const QByteArray folder = fx.home() + "/build/cache";
    makeFolder(folder);
    for (int i = 0; i < 10000; ++i) {
        // 10,000 empty files made with plain open calls, to keep setup quick.
        const int fd =
            ::open((folder + "/f" + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const TrashedItem trashed = fx.moveToTrash(folder);
    QVERIFY(!existsNoFollow(folder));
    QElapsedTimer timer;
    timer.start();
    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QVERIFY2(outcome.putBack, qPrintable(outcome.reason));
    // The time bound holds only if the folder goes back with a single rename and is not copied
    // file by file.
    QVERIFY(timer.elapsed() < 2000); // one rename, whatever the folder holds
    QCOMPARE(entryCount(folder), 10000);
    QCOMPARE(entryCount(fx.files()), 0);
    QVERIFY(fx.listed(folder, false));
}

void TrashPutBackTest::checkChangesNothing()
{
    PutBackFixture fx;
    const QByteArray item = fx.home() + "/a/b/c.txt";
    writeFile(item, 4);
    const TrashedItem trashed = fx.moveToTrash(item);
    // The parents a/b are gone, yet the check still passes, since a put back would make them
    // again.
    removeTree(fx.home() + "/a");
    PutBackOutcome check = fx.trash.checkPutBack(trashed);
    QVERIFY2(check.putBack, qPrintable(check.reason));
    // The check itself makes no folder and moves nothing.
    QVERIFY(!existsNoFollow(fx.home() + "/a"));
    QVERIFY(existsNoFollow(fx.files() + "/c.txt"));
    // Once the path is taken the check refuses and gives a reason, while the entry stays whole in
    // the Trash.
    writeFile(item, 1);
    check = fx.trash.checkPutBack(trashed);
    QVERIFY(!check.putBack);
    QVERIFY(!check.reason.isEmpty());
    QVERIFY(existsNoFollow(fx.files() + "/c.txt"));
    QVERIFY(existsNoFollow(fx.info() + "/c.txt.trashinfo"));
}

void TrashPutBackTest::newestEntryNamingThePathComesFirst()
{
    PutBackFixture fx;
    const QByteArray item = fx.home() + "/notes.txt";
    // Three versions of one path, trashed one after another; dates set to an order of our own.
    const QByteArrayList dates{"2026-01-05T10:00:00", "2026-03-01T09:00:00", "2026-02-11T08:00:00"};
    // Each pass trashes a file of 10, 11 or 12 bytes at the same path; the size later shows which
    // pass an entry came from.
    for (int i = 0; i < 3; ++i) {
        writeFile(item, 10 + i);
        const TrashedItem trashed = fx.moveToTrash(item);
        // Each info file is rewritten with the percent-encoded path (slashes kept) and that pass's
        // date from the list, so the entries' order is set by the test.
        writeRaw(fx.info() + '/' + trashed.trashedName + ".trashinfo",
                 "[Trash Info]\nPath=" + item.toPercentEncoding("/") + "\nDeletionDate=" + dates[i] + "\n");
    }
    // Newer, but no item of its own; and one that cannot be read.
    writeRaw(fx.info() + "/orphan.txt.trashinfo",
             "[Trash Info]\nPath=" + item + "\nDeletionDate=2026-12-01T00:00:00\n");
    writeRaw(fx.files() + "/bad.txt", "x");
    // Without a [Trash Info] group this info file does not parse (see the "no group" row), so
    // bad.txt is not listed.
    writeRaw(fx.info() + "/bad.txt.trashinfo", "Path=" + item + "\n");
    writeFile(fx.home() + "/other.txt", 1);
    // A trashed entry for another path, which must not be counted for item.
    fx.moveToTrash(fx.home() + "/other.txt");

    const QList<TrashedItem> found = fx.trash.trashedAt({item}).front();
    // Three valid entries: the orphan, the unparsable entry and other.txt are all left out.
    QCOMPARE(found.size(), 3);
    // Ordered by DeletionDate, newest first: pass 1, then pass 2, then pass 0. The size 11
    // confirms the first is pass 1.
    QCOMPARE(found[0].deletionDate, dates[1]);
    QCOMPARE(found[0].size, 11);
    QCOMPARE(found[1].deletionDate, dates[2]);
    QCOMPARE(found[2].deletionDate, dates[0]);
    QVERIFY(fx.trash.putBack(found[0]).putBack);
    QCOMPARE(readRaw(item).size(), 11);
    // After the first is put back, two entries remain for the path.
    QCOMPARE(fx.trash.trashedAt({item}).front().size(), 2);
}

void TrashPutBackTest::readsInfoFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("absolute") << QByteArray(
                                     "[Trash Info]\nPath=/home/ann/a%20b.txt\nDeletionDate=2026-01-01T00:00:00\n")
                              << true << QByteArray("/home/ann/a b.txt");
    // Percent escapes turn into raw bytes, a newline and 0xE9 here; the relative path is kept as
    // written.
    QTest::newRow("relative, encoded newline and byte")
        << QByteArray("[Trash Info]\nPath=docs/x%0Ay%E9\n") << true << QByteArray("docs/x\ny\xe9");
    QTest::newRow("comment and blank line first")
        << QByteArray("# note\n\n[Trash Info]\nPath=/a\n") << true << QByteArray("/a");
    // Only the first [Trash Info] group is read; a Path= in a later group is ignored.
    QTest::newRow("a later group is not read")
        << QByteArray("[Trash Info]\nPath=/a\n[Other]\nPath=/b\n") << true << QByteArray("/a");
    // Rows 842 to 847 are all refused: Path= before any group, the wrong group first, a repeated
    // Path=, an empty Path=, an encoded zero byte, and an empty file.
    QTest::newRow("no group") << QByteArray("Path=/a\n") << false << QByteArray();
    QTest::newRow("other group first") << QByteArray("[Other]\nPath=/a\n") << false << QByteArray();
    QTest::newRow("two paths") << QByteArray("[Trash Info]\nPath=/a\nPath=/b\n") << false << QByteArray();
    QTest::newRow("empty path") << QByteArray("[Trash Info]\nPath=\n") << false << QByteArray();
    QTest::newRow("encoded zero byte") << QByteArray("[Trash Info]\nPath=/a%00b\n") << false << QByteArray();
    QTest::newRow("empty file") << QByteArray() << false << QByteArray();
}

void TrashPutBackTest::readsInfoFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, path);
    const std::optional<TrashInfoFields> fields = parseTrashInfo(text);
    QCOMPARE(fields.has_value(), valid);
    // The path is compared only for texts that parse.
    if (fields)
        QCOMPARE(fields->path, path);
}

void TrashPutBackTest::takesOnlyPathsInsideTheirTrash_data()
{
    // ROOT stands for the test's folder: it holds home/, data/ (the home trash's data home)
    // and disk/, a second file system with its own trash.
    QTest::addColumn<bool>("perMount");
    QTest::addColumn<QByteArray>("pathField");
    // Where a reader that accepted this Path= would put the item, given with the ROOT placeholder.
    QTest::addColumn<QByteArray>("original"); // where a reading that took it would put it
    QTest::addColumn<bool>("taken");
    QTest::newRow("home trash, absolute")
        << false << QByteArray("ROOT/home/letter.txt") << QByteArray("ROOT/home/letter.txt") << true;
    // Relative paths belong to per-mount trashes only.
    QTest::newRow("home trash, relative")
        << false << QByteArray("home/letter.txt") << QByteArray("ROOT/data/home/letter.txt") << false;
    // A relative Path= in the home Trash, and one that also climbs out, so it is refused twice
    // over.
    QTest::newRow("home trash, relative climbing out")
        << false << QByteArray("../home/letter.txt") << QByteArray("ROOT/home/letter.txt") << false;
    QTest::newRow("mount trash, relative")
        << true << QByteArray("music/song.ogg") << QByteArray("ROOT/disk/music/song.ogg") << true;
    // A ".." that stays within the mount resolves to song.ogg at the mount's top and is accepted.
    QTest::newRow("mount trash, a step back that stays inside")
        << true << QByteArray("music/../song.ogg") << QByteArray("ROOT/disk/song.ogg") << true;
    QTest::newRow("mount trash, climbing out")
        << true << QByteArray("../home/letter.txt") << QByteArray("ROOT/home/letter.txt") << false;
    // A ".." below a folder still climbs one level past the mount's top, so it is refused.
    QTest::newRow("mount trash, climbing out below a folder")
        << true << QByteArray("music/../../home/letter.txt") << QByteArray("ROOT/home/letter.txt") << false;
    // Climbing out and coming back to the same place is still refused: the path leaves the mount
    // on the way.
    QTest::newRow("mount trash, climbing out and back in")
        << true << QByteArray("../disk/music/song.ogg") << QByteArray("ROOT/disk/music/song.ogg") << false;
    // "." names the mount's top folder itself, which is never an item of its own trash.
    QTest::newRow("mount trash, its top folder itself") << true << QByteArray(".") << QByteArray("ROOT/disk") << false;
}

// A Path= outside what its trash may name is never an entry of that place: the listing does
// not offer it and a put back of it, as a reader that took it would make one, leaves it.
void TrashPutBackTest::takesOnlyPathsInsideTheirTrash()
{
    QFETCH(bool, perMount);
    QFETCH(QByteArray, pathField);
    QFETCH(QByteArray, original);
    QFETCH(bool, taken);
    PutBackFixture fx;
    // The mount exists only for per-mount rows, and the optional unmounts it when the test ends.
    std::optional<TmpfsMount> mount;
    if (perMount) {
        mount.emplace(fx.root() + "/disk");
        if (!mount->mounted())
            QSKIP("mounting a tmpfs needs root");
        makeFolder(fx.root() + "/disk/music");
    }
    // ROOT is replaced in both values by this fixture's root folder.
    original.replace("ROOT", fx.root());
    pathField.replace("ROOT", fx.root());
    const QByteArray trash = perMount ? fx.root() + "/disk/.Trash-" + ownUid() : fx.dataHome() + "/Trash";
    writeEntry(trash, "entry.txt", pathField);

    const QList<TrashedItem> found = fx.trash.trashedAt({original}).front();
    QCOMPARE(found.size(), taken ? 1 : 0);
    // The put back is given an entry described as if a listing had accepted it. It must still
    // refuse any entry that the listing leaves out.
    const PutBackOutcome outcome = fx.trash.putBack(entryAsListed(trash, "entry.txt", original));
    QCOMPARE(outcome.putBack, taken);
    // When the entry is refused, readRaw of the original path is compared with an empty array:
    // nothing was written there.
    QCOMPARE(readRaw(original), taken ? QByteArray(17, 'e') : QByteArray());
    QCOMPARE(existsNoFollow(trash + "/files/entry.txt"), !taken);
    // A refused entry keeps both its item and its info file.
    QCOMPARE(existsNoFollow(trash + "/info/entry.txt.trashinfo"), !taken);
}

void TrashPutBackTest::mountTrashMustBeTheUsersOwn_data()
{
    QTest::addColumn<bool>("shared"); // in $topdir/.Trash/$uid, else in $topdir/.Trash-$uid
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("taken");
    QTest::newRow("own trash as it was made") << false << QByteArray() << true;
    // The trash folder is swapped for a link to its real contents, so only the link itself is at
    // fault.
    QTest::newRow("own trash is a link to a folder of ours") << false << QByteArray("trash is a link") << false;
    // The user id 4242 stands for another account; changing ownership to it needs root.
    QTest::newRow("own trash belongs to another user") << false << QByteArray("trash owner") << false;
    // Group write or other write on the user's own trash disqualifies it.
    QTest::newRow("own trash is writable by its group") << false << QByteArray("trash 0770") << false;
    QTest::newRow("own trash is writable by others") << false << QByteArray("trash 0707") << false;
    QTest::newRow("its info folder is writable by others") << false << QByteArray("info 0777") << false;
    QTest::newRow("its files folder is a link") << false << QByteArray("files is a link") << false;
    QTest::newRow("the info file belongs to another user") << false << QByteArray("info file owner") << false;
    // Each file inside a valid trash, the item and its info file, must belong to the user as well.
    QTest::newRow("the item belongs to another user") << false << QByteArray("item owner") << false;
    QTest::newRow("shared trash as it was made") << true << QByteArray() << true;
    // A shared .Trash must have its sticky bit; plain 0777 is refused.
    QTest::newRow("shared .Trash without its sticky bit") << true << QByteArray("shared 0777") << false;
    QTest::newRow("shared .Trash is a link") << true << QByteArray("shared is a link") << false;
    QTest::newRow("the user's folder in .Trash belongs to another user") << true << QByteArray("trash owner") << false;
}

// A per-mount trash counts only as the move made it: a real folder of the user's that no one
// else may write (in a real sticky .Trash for the shared form), holding entries of the user's.
void TrashPutBackTest::mountTrashMustBeTheUsersOwn()
{
    QFETCH(bool, shared);
    QFETCH(QByteArray, fault);
    QFETCH(bool, taken);
    PutBackFixture fx;
    const QByteArray disk = fx.root() + "/disk";
    TmpfsMount mount(disk);
    if (!mount.mounted())
        QSKIP("mounting a tmpfs and giving files to another user need root");
    const QByteArray sharedTrash = disk + "/.Trash";
    if (shared) {
        makeFolder(sharedTrash);
        // 01777 is world-writable with the sticky bit, the form a shared .Trash takes here.
        QVERIFY(::chmod(sharedTrash.constData(), 01777) == 0);
    }
    const QByteArray item = disk + "/music/song.ogg";
    writeFile(item, 40, std::nullopt, 's');
    const TrashedItem trashed = fx.moveToTrash(item);
    // The shared form puts the user's trash at .Trash/<uid>, the other form at .Trash-<uid>, both
    // at the top of the mount.
    const QByteArray trash = shared ? sharedTrash + '/' + ownUid() : disk + "/.Trash-" + ownUid();
    QCOMPARE(trashed.trashFolder, trash);

    // Renames the path to "<path>.real" and links the old name to it. The contents are the same,
    // so the link is the only fault.
    const auto swapForLink = [](const QByteArray& path) {
        return ::rename(path.constData(), (path + ".real").constData()) == 0 &&
               ::symlink((path + ".real").constData(), path.constData()) == 0;
    };
    if (fault == "trash is a link")
        QVERIFY(swapForLink(trash));
    else if (fault == "trash owner")
        QVERIFY(::chown(trash.constData(), kOtherUser, kOtherUser) == 0);
    else if (fault == "trash 0770")
        QVERIFY(::chmod(trash.constData(), 0770) == 0);
    else if (fault == "trash 0707")
        QVERIFY(::chmod(trash.constData(), 0707) == 0);
    else if (fault == "info 0777")
        QVERIFY(::chmod((trash + "/info").constData(), 0777) == 0);
    else if (fault == "files is a link")
        QVERIFY(swapForLink(trash + "/files"));
    else if (fault == "info file owner")
        QVERIFY(::chown((trash + "/info/song.ogg.trashinfo").constData(), kOtherUser, kOtherUser) == 0);
    else if (fault == "item owner")
        QVERIFY(::chown((trash + "/files/song.ogg").constData(), kOtherUser, kOtherUser) == 0);
    else if (fault == "shared 0777")
        QVERIFY(::chmod(sharedTrash.constData(), 0777) == 0);
    else if (fault == "shared is a link")
        QVERIFY(swapForLink(sharedTrash));

    const QList<TrashedItem> found = fx.trash.trashedAt({item}).front();
    // The listing and the put back must agree: each one takes the entry only when the trash is as
    // the move made it.
    QCOMPARE(found.size(), taken ? 1 : 0);
    const PutBackOutcome outcome = fx.trash.putBack(trashed);
    QCOMPARE(outcome.putBack, taken);
    QCOMPARE(outcome.reason.isEmpty(), taken);
    // On refusal the item is not at the original path: it stays in the trash.
    QCOMPARE(existsNoFollow(item), taken);
}

QTEST_GUILESS_MAIN(TrashPutBackTest)
#include "TrashPutBackTest.moc"
