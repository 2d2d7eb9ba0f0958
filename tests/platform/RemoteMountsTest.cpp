// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RemoteMounts.h"
#include "platform/FileWalker.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace testsupport;

namespace {
class NameSink final : public WalkSink {
public:
    void file(WalkFolder&, QByteArrayView name, const FileMeta&) override { names.append(name.toByteArray()); }
    QByteArrayList sorted() const
    {
        QByteArrayList out = names;
        std::sort(out.begin(), out.end());
        return out;
    }
    QByteArrayList names;
};

QByteArrayList walkedNames(const QByteArray& root, bool localStorageOnly)
{
    WalkOptions options;
    options.localStorageOnly = localStorageOnly;
    NameSink sink;
    walkTree(root, options, {}, sink);
    return sink.sorted();
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

class RemoteMountsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mountTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("remote");
        for (const char* type : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse", "fuse.sshfs", "fuse.gvfsd-fuse",
                                 "fuse.rclone", "ceph", "afs"})
            QTest::newRow(type) << QByteArray(type) << true;
        // fuseblk is a local disk (NTFS, exFAT) through FUSE.
        for (const char* type : {"fuseblk", "fusectl", "fuse.", "ext4", "btrfs", "xfs", "vfat", "tmpfs", "overlay",
                                 "nfsd", "squashfs", ""})
            QTest::newRow(type) << QByteArray(type) << false;
    }
    void mountTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, remote);
        QCOMPARE(isRemoteOrUserSpaceType(type), remote);
    }

    void networkMagicNumbers()
    {
        QVERIFY(isNetworkMagic(0x6969));      // nfs
        QVERIFY(isNetworkMagic(0xff534d42));  // cifs
        QVERIFY(isNetworkMagic(0xfe534d42));  // smb2
        QVERIFY(!isNetworkMagic(0x65735546)); // fuse: fuseblk shares it, the mount table decides
        QVERIFY(!isNetworkMagic(0xef53));     // ext4
        QVERIFY(!isNetworkMagic(0x01021994)); // tmpfs
    }

    // Only a whole-computer scan stays on local storage; a folder the user chose is walked as
    // chosen, wherever it is mounted.
    void onlyAWholeComputerScanStaysLocal()
    {
        QVERIFY(WalkOptions::forScan("/").localStorageOnly);
        QVERIFY(!WalkOptions::forScan("/mnt/nas").localStorageOnly);
        QVERIFY(!WalkOptions::forScan("/home/ann").localStorageOnly);
        QVERIFY(!WalkOptions::forScan("/").skipHidden);
        QVERIFY(WalkOptions::forScan("/", false).skipHidden);
        QVERIFY(WalkOptions::forScan("/home/ann").skipBundles);
    }

    // A real user-space mount (bindfs, a FUSE file system like sshfs and gvfs) below the
    // root: a walk on local storage does not enter it, a plain walk does; its root is walked
    // whatever it is on, and a local tmpfs below the root is entered either way, down to the
    // folders inside it.
    void userSpaceMountBelowTheRoot()
    {
        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (bindfs.isEmpty())
            QSKIP("bindfs is not installed: no FUSE mount to walk");
        QTemporaryDir dir;
        const QByteArray base = QFile::encodeName(dir.path());
        writeFile(base + "/remote/far.txt", 10);
        writeFile(base + "/root/near.txt", 10);
        makeFolder(base + "/root/share");
        makeFolder(base + "/root/ram");
        if (!run(bindfs, {QFile::decodeName(base + "/remote"), QFile::decodeName(base + "/root/share")}))
            QSKIP("no FUSE mount is possible here");
        auto unmountShare =
            qScopeGuard([&] { run(QStringLiteral("umount"), {QFile::decodeName(base + "/root/share")}); });
        const bool tmpfs =
            run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"),
                                          QFile::decodeName(base + "/root/ram")});
        auto unmountRam = qScopeGuard([&] {
            if (tmpfs)
                run(QStringLiteral("umount"), {QFile::decodeName(base + "/root/ram")});
        });
        if (tmpfs)
            writeFile(base + "/root/ram/inner/quick.txt", 10);
        const QByteArray ram = tmpfs ? QByteArray("quick.txt") : QByteArray();

        QByteArrayList local{"near.txt"};
        QByteArrayList everything{"far.txt", "near.txt"};
        if (tmpfs) {
            local.append(ram);
            everything.append(ram);
        }
        std::sort(local.begin(), local.end());
        std::sort(everything.begin(), everything.end());
        QCOMPARE(walkedNames(base + "/root", true), local);
        QCOMPARE(walkedNames(base + "/root", false), everything);
        // Chosen on the mount itself: walked as chosen.
        QCOMPARE(walkedNames(base + "/root/share", true), QByteArrayList{"far.txt"});
    }
};

QTEST_GUILESS_MAIN(RemoteMountsTest)
#include "RemoteMountsTest.moc"
