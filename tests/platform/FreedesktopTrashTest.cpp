// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "support/ImmutableFolder.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "support/TrashFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::entriesOf;
using testsupport::existsNoFollow;
using testsupport::ImmutableFolder;
using testsupport::makeFolder;
using testsupport::readRaw;
using testsupport::removeTree;
using testsupport::swapFolderForLink;
using testsupport::TmpfsMount;
using testsupport::writeFile;
using MoveStep = FreedesktopTrash::MoveStep;

namespace {

// What one .trashinfo file says, read the way a restoring tool reads it.
struct TrashInfo {
    // Stays false unless the first line is exactly the header, every other non-empty line is Path=
    // or DeletionDate=, there is exactly one Path= line and the date is non-empty.
    bool valid = false;
    QByteArray path; // Path= decoded
    QByteArray deletionDate;
};

// Any unexpected line yields a default TrashInfo with valid false, so a caller can compare its
// fields without a separate error check; an empty path or date then simply fails the comparison.
TrashInfo readTrashInfo(const QByteArray& file)
{
    const QList<QByteArray> lines = readRaw(file).split('\n');
    TrashInfo info;
    // The header must be the very first line: a blank line or anything else before it makes the
    // whole file invalid.
    if (lines.isEmpty() || lines.front() != "[Trash Info]")
        return {};
    int pathLines = 0;
    // The header line was already checked, so the loop starts after it.
    for (const QByteArray& line : lines.sliced(1)) {
        if (line.startsWith("Path=")) {
            // Path= values are percent-encoded, so "a%20b" reads back as "a b"; 5 is the length of
            // "Path=".
            info.path = QByteArray::fromPercentEncoding(line.sliced(5));
            // Counting lines rather than keeping a flag lets a second Path= line make the file
            // invalid, even though the last one is what info.path holds.
            ++pathLines;
        } else if (line.startsWith("DeletionDate=")) {
            // 13 is the length of "DeletionDate="; the value is kept as text for the caller to
            // parse.
            info.deletionDate = line.sliced(13);
        } else if (!line.isEmpty()) {
            // Empty lines, among them the one that the final newline leaves after the split, are
            // allowed anywhere.
            return {};
        }
    }
    info.valid = pathLines == 1 && !info.deletionDate.isEmpty();
    return info;
}

// The Trash's folders, and what its info files say.
class TrashFixture : public testsupport::TrashFolders {
public:
    // Takes the name as it stands in files/, which may differ from the item's original name once
    // it has been made unique or shortened.
    TrashInfo infoFor(const QByteArray& trashedName) const
    {
        return readTrashInfo(info() + '/' + trashedName + ".trashinfo");
    }
};

// Runs a program with the trash's data home; returns its standard output.
QByteArray runWithDataHome(const QString& program, const QStringList& arguments, const QByteArray& dataHome,
                           const QByteArray& workingFolder = {}, const QByteArray& input = {})
{
    // The child gets this process's environment with only XDG_DATA_HOME replaced, so the tool
    // reads the fixture's trash and not the user's.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), QFile::decodeName(dataHome));
    process.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(QFile::decodeName(workingFolder));
    process.start(program, arguments);
    // A program that does not start within five seconds yields empty output, which every later
    // contains-check then treats as a failure.
    if (!process.waitForStarted(5000))
        return {};
    // Closing the write channel after the input gives the program end of file on its standard
    // input; with empty input it sees end of file at once.
    process.write(input);
    process.closeWriteChannel();
    // The wait's result is not checked: whatever the program printed within thirty seconds is
    // returned.
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// Exchanges two names in one step, as an attacker's RENAME_EXCHANGE loop does.
bool exchange(const QByteArray& a, const QByteArray& b)
{
    // RENAME_EXCHANGE swaps both entries in one step and needs both names to exist; if either is
    // missing, the call fails and this returns false.
    return ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0;
}

// What a file system object is, for telling whether the one at a name is still the same.
struct Identity {
    // The zero defaults are what identityOf returns for a name it cannot lstat, so two missing
    // names compare equal.
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const Identity&, const Identity&) = default;
};

// Uses lstat, so a symbolic link is identified as itself and not as its target.
Identity identityOf(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

} // namespace

// Each slot is one test; a slot ending in _data supplies the rows that QTest runs through the slot
// of the same name without the suffix.
class FreedesktopTrashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesItemsWithAnyName_data();
    void movesItemsWithAnyName();
    void createsHomeTrashPrivate();
    void sameNameGetsUniqueNames();
    void overlongNameIsShortened();
    void missingItemFails();
    void symbolicLinkMovesTheLinkItself();
    void protectedFolderLeavesItemInPlace();
    void otherFileSystemUsesItsOwnTrash_data();
    void otherFileSystemUsesItsOwnTrash();
    void readOnlyFileSystemFailsWithoutCopying();
    void trashCliListsAndRestores();
    void mountTableAnswers_data();
    void mountTableAnswers();
    void topFolderComesFromTheMountTable();
    void folderHoldingAMountStays();
    void linkInTheFoldersIsNeverFollowed_data();
    void linkInTheFoldersIsNeverFollowed();
    void checkMovesNothing_data();
    void foldersOpenWithoutLinks_data();
    void foldersOpenWithoutLinks();
    void checkMovesNothing();
    void dataHomeFromEnvironment();
    void itemExchangedBeforeTheRenameGoesBack_data();
    void itemExchangedBeforeTheRenameGoesBack();
    void withoutAMountTableFoldersStay();
    void interruptedMoveLeavesNoPartialInfoFile_data();
    void interruptedMoveLeavesNoPartialInfoFile();
    void fuseMountMovesFilesByLinkAndKeepsFolders();
};

// The rows are names that a .trashinfo must encode and decode byte for byte: spaces, literal
// percent signs, a newline, bytes that are not valid UTF-8, multibyte characters, a leading dot,
// and one folder.
void FreedesktopTrashTest::movesItemsWithAnyName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("plain") << QByteArray("report.pdf") << false;
    QTest::newRow("spaces") << QByteArray("my old report.pdf") << false;
    QTest::newRow("percent") << QByteArray("100% done %20.txt") << false;
    QTest::newRow("newline") << QByteArray("two\nlines.txt") << false;
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9 \xff.txt") << false;
    QTest::newRow("non-Latin") << QByteArray("\xe5\x86\x99\xe7\x9c\x9f.jpg") << false;
    QTest::newRow("hidden") << QByteArray(".config-backup") << false;
    QTest::newRow("folder") << QByteArray("project folder") << true;
}

// Moves one item out of Documents and checks that files/ holds it unchanged and that info/ records
// its original path and a deletion time within the window around the call.
void FreedesktopTrashTest::movesItemsWithAnyName()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, folder);
    // Each test builds a fresh fixture whose home, data home and trash are kept apart from the
    // user's.
    TrashFixture fx;
    const QByteArray item = fx.home() + "/Documents/" + name;
    if (folder) {
        // The folder row nests a file one level down, so the check below shows that the whole tree
        // moved, not just the top entry.
        writeFile(item + "/inner/a.txt", 10);
        writeFile(item + "/b.bin", 20);
    } else {
        // Filling the file with a known byte lets the content be compared after the move.
        writeFile(item, 123, std::nullopt, 'q');
    }

    // The file holds whole seconds from the kernel's coarse clock, which can trail this
    // clock by a tick: a second boundary crossed in between must not fail the check.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 1);
    const TrashOutcome outcome = fx.trash.moveToTrash(item);
    QVERIFY2(outcome.moved, qPrintable(outcome.error));
    // A successful move leaves the error text empty, not merely unread.
    QVERIFY(outcome.error.isEmpty());
    QVERIFY(!existsNoFollow(item));

    // No name clashed, so the trashed entry keeps the item's name exactly, and info/ holds that
    // name plus ".trashinfo".
    QCOMPARE(entriesOf(fx.files()), QByteArrayList{name});
    QCOMPARE(entriesOf(fx.info()), QByteArrayList{name + ".trashinfo"});
    if (folder) {
        QCOMPARE(entriesOf(fx.files() + '/' + name), (QByteArrayList{"b.bin", "inner"}));
        QCOMPARE(entriesOf(fx.files() + '/' + name + "/inner"), QByteArrayList{"a.txt"});
    } else {
        QCOMPARE(readRaw(fx.files() + '/' + name), QByteArray(123, 'q'));
    }
    const TrashInfo info = fx.infoFor(name);
    QVERIFY(info.valid);
    // The decoded Path= must give back the absolute original path, with its newline or invalid
    // UTF-8 bytes intact.
    QCOMPARE(info.path, item);
    const QDateTime deleted = QDateTime::fromString(QString::fromLatin1(info.deletionDate), Qt::ISODate);
    // The date must be exactly YYYY-MM-DDThh:mm:ss, with no fraction and no zone.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                .match(QString::fromLatin1(info.deletionDate))
                .hasMatch());
    // The upper bound allows one second beyond now, the other side of the tick noted above.
    QVERIFY(deleted >= before && deleted <= QDateTime::currentDateTime().addSecs(1));
}

// The data home does not exist beforehand, so the move must create every level; each of the four
// folders must end with mode 0700 and no set-id or sticky bit, which masking with 07777 shows.
void FreedesktopTrashTest::createsHomeTrashPrivate()
{
    TrashFixture fx;
    writeFile(fx.home() + "/a.txt", 1);
    QVERIFY(!existsNoFollow(fx.dataHome()));
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/a.txt").moved);
    for (const QByteArray& folder : {fx.dataHome(), fx.dataHome() + "/Trash", fx.files(), fx.info()}) {
        struct stat st;
        QVERIFY(::stat(folder.constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
    // homeTrashFiles reports the same files/ folder that the fixture computes.
    QCOMPARE(fx.trash.homeTrashFiles(), fx.files());
}

void FreedesktopTrashTest::sameNameGetsUniqueNames()
{
    TrashFixture fx;
    // Three items named report.pdf and two named README, each in a different folder, so every move
    // after the first of each name clashes.
    const QByteArrayList items{fx.home() + "/a/report.pdf", fx.home() + "/b/report.pdf", fx.home() + "/c/report.pdf",
                               fx.home() + "/a/README", fx.home() + "/b/README"};
    for (const QByteArray& item : items)
        writeFile(item, 5);
    // A leftover entry in files/ without its info file is never overwritten.
    writeFile(fx.files() + "/report.3.pdf", 1, std::nullopt, 'z');
    // Moved in order: the first keeps its name and the second gets "report.2.pdf"; "report.3.pdf"
    // is taken by the leftover, so the third gets "report.4.pdf". The number goes before the last
    // extension, or at the end of a name without one, as with "README.2".
    for (const QByteArray& item : items)
        QVERIFY(fx.trash.moveToTrash(item).moved);

    QCOMPARE(entriesOf(fx.files()),
             (QByteArrayList{"README", "README.2", "report.2.pdf", "report.3.pdf", "report.4.pdf", "report.pdf"}));
    // The leftover keeps its single 'z' byte, so the third item was never written over it.
    QCOMPARE(readRaw(fx.files() + "/report.3.pdf"), QByteArray("z"));
    QCOMPARE(fx.infoFor("report.pdf").path, items[0]);
    QCOMPARE(fx.infoFor("report.2.pdf").path, items[1]);
    QCOMPARE(fx.infoFor("report.4.pdf").path, items[2]);
    QCOMPARE(fx.infoFor("README.2").path, items[4]);
    // The skipped name got no info file, so the leftover stays an orphan and nothing describes it.
    QVERIFY(!existsNoFollow(fx.info() + "/report.3.pdf.trashinfo"));
}

// At 255 bytes the name itself fits, but its info file name, which adds ".trashinfo" (10 bytes),
// would not; the trashed name must shrink so that name plus 10 is at most 255.
void FreedesktopTrashTest::overlongNameIsShortened()
{
    TrashFixture fx;
    // 255 bytes, the longest name a folder entry holds, made of two-byte UTF-8 characters.
    QByteArray name;
    // 125 two-byte characters make 250 bytes, and "X.pdf" brings the total to 255.
    while (name.size() < 250)
        name += "\xc3\xa9";
    name += "X.pdf";
    QCOMPARE(name.size(), 255);
    const QByteArray first = fx.home() + "/one/" + name;
    const QByteArray second = fx.home() + "/two/" + name;
    writeFile(first, 3);
    writeFile(second, 4);
    QVERIFY(fx.trash.moveToTrash(first).moved);
    QVERIFY(fx.trash.moveToTrash(second).moved);

    const QByteArrayList trashed = entriesOf(fx.files());
    QCOMPARE(trashed.size(), 2);
    // Every shortened name keeps its extension and still decodes as UTF-8, which fails when a
    // two-byte character has been cut in half.
    for (const QByteArray& entry : trashed) {
        QVERIFY(entry.size() + 10 <= 255);
        QVERIFY(entry.endsWith(".pdf"));
        QVERIFY(QString::fromUtf8(entry).toUtf8() == entry); // no character cut in two
        const TrashInfo info = fx.infoFor(entry);
        QVERIFY(info.valid);
        QVERIFY(info.path == first || info.path == second);
    }
    // The two entries point to different originals, so the second move got a name of its own
    // instead of overwriting the first.
    QVERIFY(fx.infoFor(trashed[0]).path != fx.infoFor(trashed[1]).path);
}

// Three kinds of missing: the file, a folder on its path, and "/", which has no parent to move it
// out of.
void FreedesktopTrashTest::missingItemFails()
{
    TrashFixture fx;
    const TrashOutcome outcome = fx.trash.moveToTrash(fx.home() + "/gone.txt");
    QVERIFY(!outcome.moved);
    QVERIFY(!outcome.error.isEmpty());
    // A failed move leaves no info file behind.
    QVERIFY(entriesOf(fx.info()).isEmpty());
    QVERIFY(!fx.trash.moveToTrash(fx.home() + "/missing-folder/gone.txt").moved);
    QVERIFY(!fx.trash.moveToTrash("/").moved);
}

void FreedesktopTrashTest::symbolicLinkMovesTheLinkItself()
{
    TrashFixture fx;
    writeFile(fx.home() + "/target.txt", 7);
    // Relative link targets: "link.txt" points to a real file, while "broken" points to nothing
    // and must still move.
    QVERIFY(::symlink("target.txt", (fx.home() + "/link.txt").constData()) == 0);
    QVERIFY(::symlink("nowhere", (fx.home() + "/broken").constData()) == 0);

    QVERIFY(fx.trash.moveToTrash(fx.home() + "/link.txt").moved);
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/broken").moved);
    // Moving the link leaves its target where it was.
    QVERIFY(existsNoFollow(fx.home() + "/target.txt"));
    struct stat st;
    QVERIFY(::lstat((fx.files() + "/link.txt").constData(), &st) == 0 && S_ISLNK(st.st_mode));
    QVERIFY(::lstat((fx.files() + "/broken").constData(), &st) == 0 && S_ISLNK(st.st_mode));
    // Path= records the link's own path, not anything that it points to.
    QCOMPARE(fx.infoFor("broken").path, fx.home() + "/broken");
}

void FreedesktopTrashTest::protectedFolderLeavesItemInPlace()
{
    TrashFixture fx;
    const QByteArray folder = fx.home() + "/locked";
    writeFile(folder + "/keep.txt", 9);
    // Prepare the trash so that only the move itself is refused.
    writeFile(fx.home() + "/warmup.txt", 1);
    // The warmup move creates the trash folders beforehand, so the later refusal can only come
    // from the rename out of the immutable folder.
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/warmup.txt").moved);
    ImmutableFolder immutable(folder);
    if (!immutable.active())
        QSKIP("chattr +i is not available here");
    const TrashOutcome outcome = fx.trash.moveToTrash(folder + "/keep.txt");
    // The flag is lifted before the checks run, so they read the folder as an ordinary one.
    immutable.clear();

    QVERIFY(!outcome.moved);
    QVERIFY(!outcome.error.isEmpty());
    QVERIFY(existsNoFollow(folder + "/keep.txt"));
    // Only the warmup is in the trash: the refused move wrote no info file, or removed the one it
    // wrote.
    QCOMPARE(entriesOf(fx.info()), QByteArrayList{"warmup.txt.trashinfo"});
    QCOMPARE(entriesOf(fx.files()), QByteArrayList{"warmup.txt"});
}

// The shared $topdir/.Trash/uid is used only when .Trash is a real folder with the sticky bit; a
// missing .Trash, one without the bit or a link all lead to $topdir/.Trash-uid.
void FreedesktopTrashTest::otherFileSystemUsesItsOwnTrash_data()
{
    QTest::addColumn<QByteArray>("sharedTrash");  // how $topdir/.Trash is prepared
    QTest::addColumn<QByteArray>("expectedRoot"); // relative to the mount
    const QByteArray uid = QByteArray::number(::geteuid());
    QTest::newRow("no .Trash") << QByteArray("none") << ".Trash-" + uid;
    QTest::newRow(".Trash with sticky bit") << QByteArray("sticky") << ".Trash/" + uid;
    QTest::newRow(".Trash without sticky bit") << QByteArray("plain") << ".Trash-" + uid;
    QTest::newRow(".Trash is a symbolic link") << QByteArray("link") << ".Trash-" + uid;
}

void FreedesktopTrashTest::otherFileSystemUsesItsOwnTrash()
{
    QFETCH(QByteArray, sharedTrash);
    QFETCH(QByteArray, expectedRoot);
    TrashFixture fx;
    const QByteArray mountPoint = fx.root() + "/other disk";
    // A real tmpfs gives a separate file system, with its own device, that a rename cannot cross.
    TmpfsMount mount(mountPoint);
    if (!mount.mounted())
        QSKIP("mounting a tmpfs needs root");
    if (sharedTrash == "sticky" || sharedTrash == "plain") {
        // The mode is set with chmod after mkdir because the umask can strip bits from the mode
        // given to mkdir.
        QVERIFY(::mkdir((mountPoint + "/.Trash").constData(), 0777) == 0);
        QVERIFY(::chmod((mountPoint + "/.Trash").constData(), sharedTrash == "sticky" ? 01777 : 0777) == 0);
    } else if (sharedTrash == "link") {
        makeFolder(mountPoint + "/elsewhere");
        QVERIFY(::chmod((mountPoint + "/elsewhere").constData(), 01777) == 0);
        // The link points at a folder that does have the sticky bit, so only its being a link can
        // cause the rejection.
        QVERIFY(::symlink("elsewhere", (mountPoint + "/.Trash").constData()) == 0);
    }
    // A space and a percent sign in the name test the Path= encoding on this trash as well.
    writeFile(mountPoint + "/photos/big %.jpg", 50);

    // Path= is relative to the mount's top.
    const TrashOutcome outcome = fx.trash.moveToTrash(mountPoint + "/photos/big %.jpg");
    QVERIFY2(outcome.moved, qPrintable(outcome.error));
    QVERIFY(!existsNoFollow(mountPoint + "/photos/big %.jpg"));
    // The expected trash is at the mount's top, either the per-user folder inside .Trash or
    // .Trash-uid, depending on the row.
    const QByteArray root = mountPoint + '/' + expectedRoot;
    QCOMPARE(entriesOf(root + "/files"), QByteArrayList{"big %.jpg"});
    const TrashInfo info = readTrashInfo(root + "/info/big %.jpg.trashinfo");
    QVERIFY(info.valid);
    QCOMPARE(info.path, QByteArray("photos/big %.jpg"));
    struct stat st;
    QVERIFY(::lstat(root.constData(), &st) == 0);
    // Whichever per-user trash folder was created, it ends with mode 0700.
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    QVERIFY(!existsNoFollow(fx.dataHome() + "/Trash")); // nothing went to the home trash
}

void FreedesktopTrashTest::readOnlyFileSystemFailsWithoutCopying()
{
    TrashFixture fx;
    const QByteArray mountPoint = fx.root() + "/ro";
    TmpfsMount mount(mountPoint);
    if (!mount.mounted())
        QSKIP("mounting a tmpfs needs root");
    writeFile(mountPoint + "/a.txt", 5);
    // The file is written before the remount, so it exists but can no longer be renamed.
    QVERIFY(mount.remountReadOnly());
    const TrashOutcome outcome = fx.trash.moveToTrash(mountPoint + "/a.txt");
    QVERIFY(!outcome.moved);
    // The error must say that nothing was copied, since falling back to a copy is the other way
    // across file systems.
    QVERIFY(outcome.error.contains(QStringLiteral("never copied")));
    QVERIFY(existsNoFollow(mountPoint + "/a.txt"));
    QVERIFY(entriesOf(fx.files()).isEmpty());
}

void FreedesktopTrashTest::trashCliListsAndRestores()
{
    // The trash-list and trash-restore programs from trash-cli read the trash independently, so
    // they check that what the move writes can be listed and restored.
    const QString list = QStandardPaths::findExecutable(QStringLiteral("trash-list"));
    const QString restore = QStandardPaths::findExecutable(QStringLiteral("trash-restore"));
    if (list.isEmpty() || restore.isEmpty())
        QSKIP("trash-cli is not installed");
    TrashFixture fx;
    const QByteArray folder = fx.home() + "/Downloads";
    const QByteArray spaced = folder + "/old installer 50%.dmg";
    // A name that holds literal "%20" sequences checks that the percent signs are themselves
    // escaped, so a reader does not decode them into spaces.
    const QByteArray percentLike = folder + "/name%20with%20escapes.txt";
    writeFile(spaced, 11, std::nullopt, 's');
    writeFile(percentLike, 12);
    QVERIFY(fx.trash.moveToTrash(spaced).moved);
    QVERIFY(fx.trash.moveToTrash(percentLike).moved);

    // Each listed line ends with a space and the decoded original path.
    const QByteArray listed = runWithDataHome(list, {}, fx.dataHome());
    QVERIFY2(listed.contains(" " + spaced + "\n"), listed.constData());
    QVERIFY2(listed.contains(" " + percentLike + "\n"), listed.constData());

    // trash-restore offers what was trashed from the current folder and reads the choice.
    const QByteArray offered = runWithDataHome(restore, {}, fx.dataHome(), folder, "");
    const QList<QByteArray> lines = offered.split('\n');
    QByteArray choice;
    // The choice is the first field of the line naming the spaced file; if several lines matched,
    // the last one would win.
    for (const QByteArray& line : lines) {
        if (line.endsWith(spaced))
            choice = line.trimmed().split(' ').front();
    }
    QVERIFY2(!choice.isEmpty(), offered.constData());
    // The second run answers with that number, which restores the file.
    runWithDataHome(restore, {}, fx.dataHome(), folder, choice + "\n");
    QCOMPARE(readRaw(spaced), QByteArray(11, 's'));
    QVERIFY(!existsNoFollow(fx.files() + "/old installer 50%.dmg"));
    // A restore removes both the entry in files/ and its info file.
    QVERIFY(!existsNoFollow(fx.info() + "/old installer 50%.dmg.trashinfo"));
}

// An absolute XDG_DATA_HOME is used as given; a relative one is ignored like an unset one, and
// both fall back to home + "/.local/share".
void FreedesktopTrashTest::dataHomeFromEnvironment()
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/somewhere/data");
    QCOMPARE(FreedesktopTrash::dataHomeFor("/home/ann"), QByteArray("/somewhere/data"));
    qputenv("XDG_DATA_HOME", "relative/data"); // not absolute: ignored, as the base-directory rules say
    QCOMPARE(FreedesktopTrash::dataHomeFor("/home/ann"), QByteArray("/home/ann/.local/share"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(FreedesktopTrash::dataHomeFor("/home/ann"), QByteArray("/home/ann/.local/share"));
    // If the variable was unset before the test, it stays unset, because qunsetenv already ran.
    if (!saved.isNull())
        qputenv("XDG_DATA_HOME", saved);
}

namespace {
// A mount table in the kernel's format, one mount point per line with its device.
const QByteArray kMountTable = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                               "30 22 0:40 / /data rw shared:2 - btrfs /dev/sdb rw,subvol=/\n"
                               "31 22 0:41 / /mnt/disk rw - vfat /dev/sdc1 rw\n"
                               "32 22 0:42 / /mnt/my\\040disk rw - ext4 /dev/sdd1 rw\n"
                               "33 31 0:43 / /mnt/disk/inner rw - tmpfs tmpfs rw\n"
                               "34 22 0:44 / /mnt/disk rw - ext4 /dev/sde1 rw\n";
} // namespace

void FreedesktopTrashTest::mountTableAnswers_data()
{
    // The rows use kMountTable, in which /mnt/disk has two lines, the later one mounted over the
    // earlier vfat, and "\040" is the table's octal escape for a space.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("mountPoint");
    QTest::addColumn<QByteArrayList>("below");
    QTest::newRow("root file system") << QByteArray("/home/ann/a.txt") << QByteArray("/") << QByteArrayList{};
    // A subvolume has a device of its own but no line in the table: its mount holds it.
    QTest::newRow("subvolume inside a mount")
        << QByteArray("/data/sub/x.bin") << QByteArray("/data") << QByteArrayList{};
    QTest::newRow("the mount point itself") << QByteArray("/data") << QByteArray("/data") << QByteArrayList{};
    // A mount point contains a path only at a component boundary: "/mnt/diskette" is not inside
    // "/mnt/disk".
    QTest::newRow("a longer name is not below") << QByteArray("/mnt/diskette/a") << QByteArray("/") << QByteArrayList{};
    QTest::newRow("escaped space") << QByteArray("/mnt/my disk/a") << QByteArray("/mnt/my disk") << QByteArrayList{};
    QTest::newRow("nested mount") << QByteArray("/mnt/disk/inner/a") << QByteArray("/mnt/disk/inner")
                                  << QByteArrayList{};
    // Two lines name /mnt/disk; either way the answer is that mount point.
    QTest::newRow("mounted over") << QByteArray("/mnt/disk/b") << QByteArray("/mnt/disk") << QByteArrayList{};
    // mountPointsBelow counts only mount points strictly inside the path: "/mnt/disk" is not
    // listed under itself.
    QTest::newRow("mount point holding a mount")
        << QByteArray("/mnt/disk") << QByteArray("/mnt/disk") << QByteArrayList{"/mnt/disk/inner"};
    // The table lists /mnt/disk twice, yet it appears once here, in the order of first appearance:
    // /mnt/disk, then /mnt/my disk, then /mnt/disk/inner.
    QTest::newRow("folder holding mounts")
        << QByteArray("/mnt") << QByteArray("/") << QByteArrayList{"/mnt/disk", "/mnt/my disk", "/mnt/disk/inner"};
}

void FreedesktopTrashTest::mountTableAnswers()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, mountPoint);
    QFETCH(QByteArrayList, below);
    // Parsing keeps all six lines, unescapes the mount point and takes the type from the field
    // after the " - " separator.
    const filesystem::MountTable table = filesystem::parseMountTable(kMountTable);
    QCOMPARE(table.size(), 6);
    QCOMPARE(table[3].mountPoint, QByteArray("/mnt/my disk"));
    QCOMPARE(table[1].type, QByteArray("btrfs"));
    QCOMPARE(filesystem::mountPointOf(path, table), mountPoint);
    QCOMPARE(filesystem::mountPointsBelow(path, table), below);
}

void FreedesktopTrashTest::topFolderComesFromTheMountTable()
{
    // A file system whose device differs from its folder's while the mount table names only
    // the folder above, as a btrfs subvolume that is not mounted on its own: its Trash is
    // the mount point's, never one at the device change that no restoring tool reads.
    TrashFixture fx;
    const QByteArray outer = fx.root() + "/volume";
    const QByteArray inner = outer + "/subvolume";
    TmpfsMount mount(inner);
    if (!mount.mounted())
        QSKIP("mounting a tmpfs needs root");
    // Copies the real table without the inner tmpfs line, then adds a made-up btrfs entry for the
    // outer folder, so the only listed mount that holds the file is the outer folder.
    filesystem::MountTable table;
    for (const filesystem::Mount& m : filesystem::mountTable()) {
        if (m.mountPoint != inner)
            table.append(m);
    }
    table.append(filesystem::Mount{outer, makedev(0, 9999), "btrfs"});
    // The lambda holds its own copy of the table, so it stays valid after this scope ends.
    fx.trash.setMountTableSource([table] { return table; });
    writeFile(inner + "/a.txt", 5);

    const TrashOutcome outcome = fx.trash.moveToTrash(inner + "/a.txt");
    const QByteArray uid = QByteArray::number(::geteuid());
    // The move must not create a .Trash-uid where the device changes.
    QVERIFY(!existsNoFollow(inner + "/.Trash-" + uid));
    // The rename into the mount point's Trash crosses devices: the file stays.
    QVERIFY(!outcome.moved);
    QVERIFY(existsNoFollow(inner + "/a.txt"));
}

void FreedesktopTrashTest::folderHoldingAMountStays()
{
    TrashFixture fx;
    // The project folder holds a mount two levels down; both the dry run and the real move must
    // refuse it with an error that mentions the mount.
    const QByteArray project = fx.home() + "/project";
    writeFile(project + "/src/main.c", 10);
    TmpfsMount mount(project + "/cache/mounted");
    if (!mount.mounted())
        QSKIP("mounting a tmpfs needs root");
    writeFile(project + "/cache/mounted/other.bin", 20);
    writeFile(fx.home() + "/plain/a.txt", 1);

    // The dry run goes second, so it still finds the project in place after the real move refused.
    for (const bool check : {false, true}) {
        const TrashOutcome outcome = check ? fx.trash.checkMoveToTrash(project) : fx.trash.moveToTrash(project);
        QVERIFY(!outcome.moved);
        QVERIFY2(outcome.error.contains(QStringLiteral("mount")), qPrintable(outcome.error));
    }
    QVERIFY(existsNoFollow(project + "/cache/mounted/other.bin"));
    QVERIFY(existsNoFollow(project + "/src/main.c"));
    QVERIFY(entriesOf(fx.files()).isEmpty());
    QVERIFY(entriesOf(fx.info()).isEmpty());
    // A folder beside it, or the mounted folder's own files, still move.
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/plain").moved);
    // src holds no mount, so it moves even though its parent does.
    QVERIFY(fx.trash.moveToTrash(project + "/src").moved);
}

void FreedesktopTrashTest::linkInTheFoldersIsNeverFollowed_data()
{
    // Whether the link is in the given path from the start, or replaces a real folder only after
    // the move's checks have passed.
    QTest::addColumn<bool>("swapAfterTheCheck");
    QTest::newRow("link in the path given") << false;
    QTest::newRow("folder swapped for a link after the check") << true;
}

void FreedesktopTrashTest::linkInTheFoldersIsNeverFollowed()
{
    QFETCH(bool, swapAfterTheCheck);
    TrashFixture fx;
    const QByteArray folder = fx.home() + "/Downloads/dir";
    const QByteArray protectedFile = fx.home() + "/Library/important.db";
    writeFile(folder + "/important.db", 10, std::nullopt, 'i');
    writeFile(protectedFile, 20, std::nullopt, 'p');
    if (swapAfterTheCheck)
        fx.trash.setBeforeMoveHook([&](const QByteArray&) { QVERIFY(swapFolderForLink(folder, "../Library")); });
    else
        QVERIFY(::symlink("../Library", (fx.home() + "/Downloads/link").constData()) == 0);

    const QByteArray given = swapAfterTheCheck ? folder + "/important.db" : fx.home() + "/Downloads/link/important.db";
    const TrashOutcome outcome = fx.trash.moveToTrash(given);
    QVERIFY(!outcome.moved);
    QVERIFY(!outcome.error.isEmpty());
    // The protected file keeps all 20 'p' bytes whichever way the link appeared.
    QCOMPARE(readRaw(protectedFile), QByteArray(20, 'p'));
    if (swapAfterTheCheck)
        QCOMPARE(readRaw(folder + ".moved/important.db"), QByteArray(10, 'i'));
    QVERIFY(entriesOf(fx.files()).isEmpty());
    QVERIFY(entriesOf(fx.info()).isEmpty());
}

void FreedesktopTrashTest::checkMovesNothing_data()
{
    // Each row reports whether the dry run should say that the move would succeed; the real move
    // then runs to check that it agrees.
    QTest::addColumn<QByteArray>("situation");
    QTest::addColumn<bool>("wouldMove");
    QTest::newRow("home trash not created yet") << QByteArray("home") << true;
    QTest::newRow("mount without a trash yet") << QByteArray("mount") << true;
    QTest::newRow("mount whose .Trash-uid is a link") << QByteArray("mount, trash is a link") << false;
    QTest::newRow("mount whose .Trash-uid others may write") << QByteArray("mount, trash is writable") << false;
    QTest::newRow("missing item") << QByteArray("missing") << false;
}

void FreedesktopTrashTest::checkMovesNothing()
{
    QFETCH(QByteArray, situation);
    QFETCH(bool, wouldMove);
    TrashFixture fx;
    const QByteArray mountPoint = fx.root() + "/disk";
    const QByteArray uid = QByteArray::number(::geteuid());
    // The mount object is made on every row, but only rows beginning with "mount" need it mounted,
    // and only they skip without root.
    TmpfsMount mount(mountPoint);
    QByteArray item = fx.home() + "/a.txt";
    if (situation.startsWith("mount")) {
        if (!mount.mounted())
            QSKIP("mounting a tmpfs needs root");
        item = mountPoint + "/a.txt";
        if (situation.endsWith("link")) {
            makeFolder(mountPoint + "/elsewhere");
            // A per-user trash that is a link must be refused, not followed.
            QVERIFY(::symlink("elsewhere", (mountPoint + "/.Trash-" + uid).constData()) == 0);
        } else if (situation.endsWith("writable")) {
            makeFolder(mountPoint + "/.Trash-" + uid);
            // A per-user trash that others can write to must be refused.
            QVERIFY(::chmod((mountPoint + "/.Trash-" + uid).constData(), 0777) == 0);
        }
    }
    if (situation != "missing")
        writeFile(item, 5);
    // A snapshot of the mount's top, so the check can be shown to create nothing there.
    const QByteArrayList mountBefore = entriesOf(mountPoint);

    const TrashOutcome check = fx.trash.checkMoveToTrash(item);
    // check.moved means "would move", and the error is empty exactly when it would.
    QCOMPARE(check.moved, wouldMove);
    QCOMPARE(check.error.isEmpty(), wouldMove);
    QCOMPARE(existsNoFollow(item), situation != "missing");
    // The dry run never creates the data home, even on the row where the real move would create
    // it.
    QVERIFY(!existsNoFollow(fx.dataHome()));
    QCOMPARE(entriesOf(mountPoint), mountBefore);
    // The move itself agrees.
    const TrashOutcome moved = fx.trash.moveToTrash(item);
    QCOMPARE(moved.moved, wouldMove);
}

void FreedesktopTrashTest::foldersOpenWithoutLinks_data()
{
    // Both openers must give the same answer: only a path made of real folders all the way down
    // opens, and the descriptor must be that folder.
    QTest::addColumn<QByteArray>("folder"); // below the fixture's root
    QTest::addColumn<bool>("opens");
    QTest::newRow("real folders") << QByteArray("a/b") << true;
    QTest::newRow("link in the middle") << QByteArray("link/b") << false;
    QTest::newRow("link at the end") << QByteArray("a/linkb") << false;
    QTest::newRow("missing") << QByteArray("a/none") << false;
    QTest::newRow("a file") << QByteArray("a/b/f.txt") << false;
}

void FreedesktopTrashTest::foldersOpenWithoutLinks()
{
    QFETCH(QByteArray, folder);
    QFETCH(bool, opens);
    TrashFixture fx;
    writeFile(fx.root() + "/a/b/f.txt", 1);
    // "link" points to "a", and "a/linkb" points to "b", so one row has a link in the middle and
    // another at the end.
    QVERIFY(::symlink("a", (fx.root() + "/link").constData()) == 0);
    QVERIFY(::symlink("b", (fx.root() + "/a/linkb").constData()) == 0);
    struct stat expected;
    QVERIFY(::stat((fx.root() + "/a/b").constData(), &expected) == 0);
    // openat2 and the way without it agree.
    for (const bool byComponents : {false, true}) {
        const QByteArray path = fx.root() + '/' + folder;
        const int fd =
            byComponents ? filesystem::openFolderByComponents(path) : filesystem::openFolderWithoutLinks(path);
        QCOMPARE(fd >= 0, opens);
        if (fd >= 0) {
            struct stat st;
            QVERIFY(::fstat(fd, &st) == 0);
            // Matching the inode shows the descriptor really is a/b, not some other folder.
            QCOMPARE(st.st_ino, expected.st_ino);
            ::close(fd);
        }
    }
}

void FreedesktopTrashTest::itemExchangedBeforeTheRenameGoesBack_data()
{
    // In the first two rows the item and another name are exchanged just before the rename; in the
    // third the item's name is filled again before the wrong object can be returned.
    QTest::addColumn<bool>("checkedFolder");  // the checked item is a folder, the other a file
    QTest::addColumn<bool>("nameTakenAgain"); // its name is taken again before it can go back
    QTest::newRow("file exchanged for a folder") << false << false;
    QTest::newRow("folder exchanged for a file") << true << false;
    QTest::newRow("cannot go back") << false << true;
}

// The hook swaps the item with another entry between the checks and the rename, so the rename
// takes the wrong object; the move must notice its identity changed and undo only what it did.
void FreedesktopTrashTest::itemExchangedBeforeTheRenameGoesBack()
{
    QFETCH(bool, checkedFolder);
    QFETCH(bool, nameTakenAgain);
    TrashFixture fx;
    const QByteArray item = fx.home() + "/Downloads/old";
    const QByteArray other = fx.home() + "/.config";
    const QByteArray file = checkedFolder ? other : item;
    const QByteArray folder = checkedFolder ? item : other;
    writeFile(file, 10, std::nullopt, 'f');
    writeFile(folder + "/settings.ini", 20, std::nullopt, 's');
    writeFile(fx.home() + "/warmup.txt", 1);
    // The warmup creates the trash beforehand, so the only entries that the failed move could add
    // are the ones checked later.
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/warmup.txt").moved);
    // Identities are taken before the hook runs: checked is what the move examined, swapped is
    // what the exchange puts at the item's name.
    const Identity checked = identityOf(item);
    const Identity swapped = identityOf(other);
    fx.trash.setMoveStepHook([&](MoveStep step, const QByteArray&) {
        if (step == MoveStep::BeforeRename)
            QVERIFY(exchange(item, other));
        // Once the rename is done, a new file at the item's name means the wrongly trashed object
        // cannot return there.
        if (step == MoveStep::Renamed && nameTakenAgain)
            writeFile(item, 3, std::nullopt, 'n');
    });

    const TrashOutcome outcome = fx.trash.moveToTrash(item);
    QVERIFY(!outcome.moved);
    QVERIFY2(outcome.error.contains(QStringLiteral("took its place")), qPrintable(outcome.error));
    QCOMPARE(identityOf(other), checked); // the exchange stands: nothing undid it
    if (!nameTakenAgain) {
        QCOMPARE(identityOf(item), swapped); // what was renamed into the Trash went back
        // Once the object has gone back, the outcome names no trashed item and the trash holds
        // only the warmup.
        QVERIFY(!outcome.trashed);
        QCOMPARE(entriesOf(fx.files()), QByteArrayList{"warmup.txt"});
        QCOMPARE(entriesOf(fx.info()), QByteArrayList{"warmup.txt.trashinfo"});
        return;
    }
    // It stays in the Trash, restorable, and the outcome names where.
    QVERIFY(outcome.trashed);
    // The object sits in files/ under the item's name, "old", because nothing clashed.
    QCOMPARE(outcome.trashed->trashedName, QByteArray("old"));
    QVERIFY2(outcome.error.contains(QFile::decodeName(fx.files() + "/old")), qPrintable(outcome.error));
    QCOMPARE(identityOf(fx.files() + "/old"), swapped);
    // Its info file still records the item's path, so a restoring tool offers it under the right
    // name.
    QCOMPARE(fx.infoFor("old").path, item);
    // The file that took the name keeps its three 'n' bytes; putting the object back never
    // overwrote it.
    QCOMPARE(readRaw(item), QByteArray(3, 'n'));
}

void FreedesktopTrashTest::withoutAMountTableFoldersStay()
{
    TrashFixture fx;
    writeFile(fx.home() + "/project/a.txt", 10);
    writeFile(fx.home() + "/notes.txt", 10);
    // An empty optional stands for a mount table that cannot be read; without it, whether a folder
    // holds a mount is unknown, so folders are refused while single files still move.
    fx.trash.setMountTableSource([] { return std::optional<filesystem::MountTable>(); });
    for (const bool check : {true, false}) {
        const TrashOutcome folder =
            check ? fx.trash.checkMoveToTrash(fx.home() + "/project") : fx.trash.moveToTrash(fx.home() + "/project");
        QVERIFY(!folder.moved);
        QVERIFY2(folder.error.contains(QStringLiteral("mounted file systems cannot be read")),
                 qPrintable(folder.error));
    }
    QVERIFY(existsNoFollow(fx.home() + "/project/a.txt"));
    QVERIFY(fx.trash.moveToTrash(fx.home() + "/notes.txt").moved);
}

void FreedesktopTrashTest::interruptedMoveLeavesNoPartialInfoFile_data()
{
    // The step at which the moving process is killed, whether the item should then be in the
    // trash, and the info file names expected in info/.
    QTest::addColumn<MoveStep>("killedAt");
    QTest::addColumn<bool>("itemInTrash");
    QTest::addColumn<QByteArrayList>("infoFiles"); // the .trashinfo names left in info/
    QTest::newRow("info content written") << MoveStep::InfoWritten << false << QByteArrayList{};
    QTest::newRow("info file named") << MoveStep::BeforeRename << false << QByteArrayList{"report.pdf.trashinfo"};
    QTest::newRow("item renamed") << MoveStep::Renamed << true << QByteArrayList{"report.pdf.trashinfo"};
}

// The hook raises SIGKILL at one step, so nothing after it runs and no cleanup takes place, just
// as if the process had been killed from outside.
void FreedesktopTrashTest::interruptedMoveLeavesNoPartialInfoFile()
{
    QFETCH(MoveStep, killedAt);
    QFETCH(bool, itemInTrash);
    QFETCH(QByteArrayList, infoFiles);
    TrashFixture fx;
    const QByteArray item = fx.home() + "/Documents/report.pdf";
    writeFile(item, 100, std::nullopt, 'r');
    fx.trash.setMoveStepHook([killedAt](MoveStep step, const QByteArray&) {
        if (step == killedAt)
            ::raise(SIGKILL);
    });

    // A real process, killed at that step as a user or the system would.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The child uses its own copy of the fixture; _exit skips exit handlers, so the child does
        // not tear down state that the parent still uses.
        fx.trash.moveToTrash(item);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Death by SIGKILL proves that the chosen step was reached.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    QCOMPARE(existsNoFollow(item), !itemInTrash);
    QCOMPARE(existsNoFollow(fx.files() + "/report.pdf"), itemInTrash);
    QByteArrayList named;
    for (const QByteArray& entry : entriesOf(fx.info())) {
        // Anything in info/ without the .trashinfo suffix must be the move's temporary file, whose
        // prefix and ".tmp" suffix set it apart from real info files.
        if (!entry.endsWith(".trashinfo")) {
            QVERIFY2(entry.startsWith(".lumivane-") && entry.endsWith(".tmp"), entry.constData());
            continue;
        }
        named.append(entry);
        // Complete whenever its name is there: a Trash tool never reads an empty one.
        const TrashInfo info = fx.infoFor(entry.chopped(10));
        QVERIFY2(info.valid, entry.constData());
        QCOMPARE(info.path, item);
    }
    // Killed once its content was written but before the file was named, no .trashinfo exists;
    // from the naming onwards, exactly one complete file does.
    QCOMPARE(named, infoFiles);
    // What is left never stops the next move of the item.
    if (!itemInTrash) {
        // The hook is cleared first, so the retry runs to the end in this process.
        fx.trash.setMoveStepHook({});
        QVERIFY(fx.trash.moveToTrash(item).moved);
    }
}

void FreedesktopTrashTest::fuseMountMovesFilesByLinkAndKeepsFolders()
{
    // A FUSE file system refuses RENAME_NOREPLACE: files move by a second name, folders stay.
    TrashFixture fx;
    const QByteArray mountPoint = fx.root() + "/fuse";
    // A bindfs mount over a backing folder gives a FUSE file system; the skip message says why one
    // cannot be made.
    testsupport::BindfsMount mount(fx.root() + "/backing", mountPoint);
    if (!mount.mounted())
        QSKIP(mount.why());
    const QByteArray file = mountPoint + "/report.pdf";
    const QByteArray folder = mountPoint + "/project";
    writeFile(file, 10, std::nullopt, 'r');
    writeFile(folder + "/a.txt", 10);
    // The file's identity is kept so the trashed entry can be shown to be the same inode, linked
    // under a second name rather than copied.
    const Identity fileIdentity = identityOf(file);

    const TrashOutcome moved = fx.trash.moveToTrash(file);
    QVERIFY2(moved.moved, qPrintable(moved.error));
    QVERIFY(!existsNoFollow(file));
    const QByteArray trash = mountPoint + "/.Trash-" + QByteArray::number(::geteuid());
    QCOMPARE(identityOf(trash + "/files/report.pdf"), fileIdentity);
    // Path= on this trash is relative to the mount's top.
    QCOMPARE(readTrashInfo(trash + "/info/report.pdf.trashinfo").path, QByteArray("report.pdf"));

    // A folder cannot take a second name, so it stays, and the error mentions that it could not
    // replace.
    const TrashOutcome stayed = fx.trash.moveToTrash(folder);
    QVERIFY(!stayed.moved);
    QVERIFY2(stayed.error.contains(QStringLiteral("could not replace")), qPrintable(stayed.error));
    QVERIFY(existsNoFollow(folder + "/a.txt"));
    // The refused folder left no info file beside the file's.
    QCOMPARE(entriesOf(trash + "/info"), QByteArrayList{"report.pdf.trashinfo"});

    // Put back goes the same way; a file that appears at its name meanwhile is never replaced.
    fx.trash.setBeforePutBackHook([&](const TrashedItem&) { writeFile(file, 3, std::nullopt, 'n'); });
    // The hook creates a file at the original name just before putting back, so the put-back must
    // refuse and keep that file's three 'n' bytes.
    QVERIFY(!fx.trash.putBack(*moved.trashed).putBack);
    QCOMPARE(readRaw(file), QByteArray(3, 'n'));
    // With the blocker removed and the hook cleared, the put-back succeeds and brings back the
    // same inode with its original content.
    QVERIFY(::unlink(file.constData()) == 0);
    fx.trash.setBeforePutBackHook({});
    const PutBackOutcome back = fx.trash.putBack(*moved.trashed);
    QVERIFY2(back.putBack, qPrintable(back.reason));
    QCOMPARE(identityOf(file), fileIdentity);
    QCOMPARE(readRaw(file), QByteArray(10, 'r'));
}

QTEST_GUILESS_MAIN(FreedesktopTrashTest)
#include "FreedesktopTrashTest.moc"
