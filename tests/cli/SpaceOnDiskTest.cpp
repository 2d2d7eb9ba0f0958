// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"

#include "platform/Paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <ftw.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace testsupport;

namespace {

bool runs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file system of `type` in a loop image, mounted for one test (root only).
class LoopMount {
public:
    LoopMount(const QString& type, const QByteArray& image, const QByteArray& at) : m_at(at)
    {
        const int fd = ::open(image.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::ftruncate(fd, 400LL << 20) != 0)
            return;
        ::close(fd);
        makeFolder(at);
        const QString mkfs = QStringLiteral("mkfs.") + type;
        QStringList options{QStringLiteral("-q")};
        if (type == QLatin1String("ext4"))
            options << QStringLiteral("-F");
        else if (type == QLatin1String("btrfs"))
            options << QStringLiteral("-f");
        else if (type == QLatin1String("xfs"))
            options << QStringLiteral("-f") << QStringLiteral("-m") << QStringLiteral("reflink=1");
        m_mounted = runs(mkfs, options << QString::fromUtf8(image)) &&
                    runs(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"),
                                                   QString::fromUtf8(image), QString::fromUtf8(at)});
    }
    ~LoopMount()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// What du counts below `folder` and outside `left out`: st_blocks × 512 of each regular
// file, once per device and inode.
qint64 spaceOnDiskBelow(const QByteArray& folder, const QByteArray& leftOut = {})
{
    static qint64 total;
    static QSet<QPair<quint64, quint64>>* seen;
    static const QByteArray* skipped;
    QSet<QPair<quint64, quint64>> files;
    total = 0;
    seen = &files;
    skipped = &leftOut;
    ::nftw(
        folder.constData(),
        [](const char* path, const struct stat* st, int type, struct FTW*) -> int {
            if (!skipped->isEmpty() && QByteArrayView(path) == *skipped)
                return FTW_SKIP_SUBTREE;
            if (type == FTW_F && S_ISREG(st->st_mode) && !seen->contains({st->st_dev, st->st_ino})) {
                seen->insert({st->st_dev, st->st_ino});
                total += qint64(st->st_blocks) * 512;
            }
            return FTW_CONTINUE;
        },
        16, FTW_PHYS | FTW_ACTIONRETVAL);
    return total;
}

// A file of `bytes` real data.
void writeData(const QByteArray& path, qint64 bytes, char fill = 'x')
{
    writeFile(path, bytes, std::nullopt, fill);
}

// A sparse image of `length` bytes with `written` bytes of data in its middle.
void writeSparse(const QByteArray& path, qint64 length, qint64 written)
{
    makeFolder(paths::parent(path));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QVERIFY(::ftruncate(fd, length) == 0);
    const QByteArray data(written, 'd');
    QCOMPARE(::pwrite(fd, data.constData(), size_t(data.size()), length / 2), ssize_t(written));
    ::close(fd);
}

struct FreeSpace {
    qint64 bytes = 0;
    qint64 block = 0;
};

FreeSpace freeSpaceOf(const QByteArray& mount)
{
    const int fd = ::open(mount.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::syncfs(fd);
    ::close(fd);
    struct statvfs vfs;
    if (::statvfs(mount.constData(), &vfs) != 0)
        return {};
    return {qint64(vfs.f_bfree) * qint64(vfs.f_frsize), qint64(vfs.f_bsize)};
}

} // namespace

class SpaceOnDiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("loop mounts need root");
    }

    void cleanupTestCase() {}

    // A home on a real file system: sparse images, hard links, hidden caches, a non-empty
    // Trash, and where the file system shares extents a reflinked pair and a snapshot. The
    // scan's space on disk is du's, the Trash's is its own, and what a cleanup said it frees
    // is what emptying the Trash of it releases.
    void whatTheDiskReallyHolds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("ext4") << QStringLiteral("ext4");
        QTest::newRow("btrfs") << QStringLiteral("btrfs");
        QTest::newRow("xfs") << QStringLiteral("xfs");
    }
    void whatTheDiskReallyHolds()
    {
        QFETCH(QString, type);
        QTemporaryDir dir;
        const QByteArray mnt = QFile::encodeName(dir.filePath(QStringLiteral("mnt")));
        const LoopMount mount(type, QFile::encodeName(dir.filePath(QStringLiteral("fs.img"))), mnt);
        if (!mount.mounted())
            QSKIP(qPrintable(QStringLiteral("no %1 file system could be made and mounted here").arg(type)));
        const bool sharesExtents = type != QLatin1String("ext4");

        TestHome home; // preferences and the like; the scanned home is on the mount
        const QByteArray user = mnt + "/home";
        const QByteArray trash = user + "/.local/share/Trash";
        const bool snapshots = type == QLatin1String("btrfs");
        if (snapshots) {
            // A file the snapshot keeps: the home is a subvolume, snapshotted (outside the home)
            // once the file is written and before anything else is.
            QVERIFY(runs(QStringLiteral("btrfs"),
                         {QStringLiteral("subvolume"), QStringLiteral("create"), QString::fromUtf8(user)}));
            writeData(user + "/Projects/build.bin", 2'000'000, 'p');
            QVERIFY(runs(QStringLiteral("btrfs"), {QStringLiteral("subvolume"), QStringLiteral("snapshot"),
                                                   QString::fromUtf8(user), QString::fromUtf8(mnt + "/home-1")}));
        }
        writeData(user + "/Documents/report.bin", 300000);
        writeSparse(user + "/vm/disk.img", 2'000'000'000, 1 << 20);
        writeData(user + "/Music/album.bin", 200000);
        QVERIFY(::link((user + "/Music/album.bin").constData(), (user + "/Music/album-again.bin").constData()) == 0);
        writeData(user + "/Pictures/kept.bin", 150000);
        QVERIFY(::link((user + "/Pictures/kept.bin").constData(), (user + "/Documents/kept-link.bin").constData()) ==
                0);
        writeData(user + "/.cache/pip/wheel.bin", 100000);
        writeData(user + "/.npm/_cacache/x", 50000);
        writeData(trash + "/files/old.bin", 400000);
        writeData(trash + "/info/old.bin.trashinfo", 60);
        if (sharesExtents) {
            writeData(user + "/Videos/movie.bin", 3'000'000, 'm');
            QVERIFY(runs(QStringLiteral("cp"),
                         {QStringLiteral("--reflink=always"), QString::fromUtf8(user + "/Videos/movie.bin"),
                          QString::fromUtf8(user + "/Videos/movie-copy.bin")}));
        }
        freeSpaceOf(mnt); // everything written is on disk before anything is measured

        CliRunner cli;
        cli.setVariable(QStringLiteral("HOME"), user);
        cli.setVariable(QStringLiteral("XDG_CONFIG_HOME"), home.file(".config"));
        // The history each scan writes stays off the measured file system.
        cli.setVariable(QStringLiteral("XDG_STATE_HOME"), home.file(".state"));
        cli.removeVariable(QStringLiteral("XDG_DATA_HOME"));
        // A file system may still settle what it allocated (trim what it reserved beyond a
        // file's end) after the writes: the scan is compared with du's count around it, once
        // that count holds still.
        CliRun scan;
        qint64 counted = -1;
        qint64 inTrash = -1;
        for (int attempt = 0; attempt < 10; ++attempt) {
            freeSpaceOf(mnt);
            counted = spaceOnDiskBelow(user, trash);
            inTrash = spaceOnDiskBelow(trash);
            scan = cli.run({"scan", user, "--json"});
            if (spaceOnDiskBelow(user, trash) == counted && spaceOnDiskBelow(trash) == inTrash)
                break;
            QThread::msleep(500);
        }
        QCOMPARE(scan.exitCode, 0);
        const QJsonObject report = QJsonDocument::fromJson(scan.out).object();
        QCOMPARE(report.value("hiddenIncluded").toBool(), true);
        QCOMPARE(report.value("allocatedBytes").toInteger(), counted);
        QCOMPARE(report.value("trashBytes").toInteger(), inTrash);
        for (const QJsonValue& file : report.value("files").toArray())
            QVERIFY2(!file.toObject().value("path").toString().startsWith(QString::fromUtf8(trash)),
                     "the Trash is never scanned as items");

        if (sharesExtents) {
            // The reflinked pair is a verified duplicate group whose copy already shares all of
            // its storage with the keeper.
            const CliRun duplicates = cli.run({"scan", user + "/Videos", "--json", "--duplicates"});
            QCOMPARE(duplicates.exitCode, 0);
            const QJsonArray groups =
                QJsonDocument::fromJson(duplicates.out).object().value("duplicateGroups").toArray();
            QCOMPARE(groups.size(), 1);
            QCOMPARE(groups[0].toObject().value("reclaimableBytes").toInteger(), 3'000'000);
            QCOMPARE(groups[0].toObject().value("freesBytes").toInteger(), 0);
        }

        // One name of a file whose other name stays frees nothing; the sparse image frees the
        // megabyte it holds; a reflinked copy and a file kept by a snapshot free no more than
        // what they do not share.
        QByteArrayList moved{user + "/Documents/report.bin", user + "/vm/disk.img", user + "/Music/album.bin",
                             user + "/Music/album-again.bin", user + "/Documents/kept-link.bin"};
        if (sharesExtents)
            moved.append(user + "/Videos/movie-copy.bin");
        if (snapshots)
            moved.append(user + "/Projects/build.bin");
        const FreeSpace before = freeSpaceOf(mnt);
        const CliRun run = cli.run(QByteArrayList{"trash", "--json"} + moved);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject receipt = QJsonDocument::fromJson(run.out).object();
        const QJsonArray items = receipt.value("items").toArray();
        QCOMPARE(items.size(), moved.size());
        qint64 sum = 0;
        for (const QJsonValue& value : items) {
            const QJsonObject item = value.toObject();
            QVERIFY(item.value("moved").toBool());
            sum += item.value("freesBytes").toInteger();
            const QString path = item.value("path").toString();
            if (path.endsWith(QLatin1String("kept-link.bin")) || path.endsWith(QLatin1String("build.bin")) ||
                path.endsWith(QLatin1String("movie-copy.bin")))
                QCOMPARE(item.value("freesBytes").toInteger(), 0);
            // The Trash is emptied of what this cleanup moved, by the test itself.
            QVERIFY(::unlink(item.value("trashedPath").toString().toUtf8().constData()) == 0);
            QVERIFY(::unlink(item.value("infoFile").toString().toUtf8().constData()) == 0);
        }
        QCOMPARE(receipt.value("freesBytes").toInteger(), sum);
        QVERIFY(sum < 300000 + 2 * (1 << 20) + 200000 + 3'000'000); // the sparse length never counts
        // Some file systems release what was unlinked in the background (XFS frees inodes
        // after the unlink returns): the release is read until it has settled.
        const qint64 tolerance = before.block * moved.size();
        // XFS releases more than the files' blocks (inode clusters and the like) once their
        // last inode goes: there the receipt must not promise more than emptying releases.
        const bool releasesMetadataToo = type == QLatin1String("xfs");
        const auto asSaid = [&](qint64 released) {
            return releasesMetadataToo ? released >= sum - tolerance : qAbs(released - sum) <= tolerance;
        };
        qint64 released = freeSpaceOf(mnt).bytes - before.bytes;
        for (int i = 0; i < 200 && !asSaid(released); ++i) {
            QThread::msleep(100);
            released = freeSpaceOf(mnt).bytes - before.bytes;
        }
        QVERIFY2(asSaid(released),
                 qPrintable(QStringLiteral("%1: released %2, receipt said %3").arg(type).arg(released).arg(sum)));
    }

    // The user's Trash folders of another mount met by the scan are not scanned, by what they
    // are rather than by their names: a look-alike is scanned, and another user's Trash there
    // is neither the user's nor counted.
    void perMountTrashFoldersAreTheTrashs()
    {
        TestHome home;
        const QByteArray stick = home.file("stick");
        const TmpfsMount mount(stick, false, "size=8m");
        if (!mount.mounted())
            QSKIP("no tmpfs could be mounted here");
        const QByteArray uid = QByteArray::number(::geteuid());
        writeData(stick + "/.Trash-" + uid + "/files/old.bin", 40000);
        writeData(stick + "/.Trash-" + uid + "/info/old.bin.trashinfo", 50);
        writeData(stick + "/.Trash-notes/list.txt", 3000);
        writeData(stick + "/.Trash-99999/files/theirs.bin", 20000);
        writeData(stick + "/photo.jpg", 5000);
        const CliRun scan = CliRunner::inHome(home).run({"scan", home.path(), "--json"});
        QCOMPARE(scan.exitCode, 0);
        const QJsonObject report = QJsonDocument::fromJson(scan.out).object();
        QStringList names;
        for (const QJsonValue& file : report.value("files").toArray())
            names.append(file.toObject().value("path").toString().section('/', -1));
        QVERIFY(names.contains("photo.jpg"));
        QVERIFY(names.contains("list.txt"));
        QVERIFY(names.contains("theirs.bin"));
        QVERIFY(!names.contains("old.bin"));
        QVERIFY(!names.contains("old.bin.trashinfo"));
        QCOMPARE(report.value("trashBytes").toInteger(), spaceOnDiskBelow(stick + "/.Trash-" + uid));
    }
};

QTEST_GUILESS_MAIN(SpaceOnDiskTest)
#include "SpaceOnDiskTest.moc"
