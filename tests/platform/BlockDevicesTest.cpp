// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BlockDevices.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// A sysfs of the shape the kernel gives: dev/block/MAJOR:MINOR links into devices/, whole
// disks with a queue/ folder, partitions as folders of their disk marked by a `partition`
// file, and no queue/ of their own.
class FakeSysfs {
public:
    FakeSysfs()
    {
        disk("devices/pci0/block/sda", "1\n");
        partition("devices/pci0/block/sda/sda1");
        link("8:0", "devices/pci0/block/sda");
        link("8:1", "devices/pci0/block/sda/sda1");
        disk("devices/pci0/block/nvme0n1", "0\n");
        partition("devices/pci0/block/nvme0n1/nvme0n1p2");
        link("259:0", "devices/pci0/block/nvme0n1");
        link("259:2", "devices/pci0/block/nvme0n1/nvme0n1p2");
        // Device mapper keeps a queue of its own, with the flag of the disks below it.
        disk("devices/virtual/block/dm-0", "1\n");
        link("253:0", "devices/virtual/block/dm-0");
        // No queue and no partition mark: nothing to say.
        makeFolder(root() + "/devices/virtual/block/odd0");
        link("240:0", "devices/virtual/block/odd0");
        // A partition whose disk has no queue either.
        makeFolder(root() + "/devices/virtual/block/odd1");
        partition("devices/virtual/block/odd1/odd1p1");
        link("240:1", "devices/virtual/block/odd1/odd1p1");
        // A flag that cannot be read, and one that is empty.
        disk("devices/virtual/block/empty0", "");
        link("240:2", "devices/virtual/block/empty0");
        link("240:3", "devices/virtual/block/gone");
    }

    QByteArray root() const { return QFile::encodeName(m_dir.path()); }

private:
    void disk(const char* folder, const QByteArray& rotational)
    {
        makeFolder(root() + '/' + folder + "/queue");
        writeRaw(root() + '/' + folder + "/queue/rotational", rotational);
    }
    void partition(const char* folder)
    {
        makeFolder(root() + '/' + folder);
        writeRaw(root() + '/' + folder + "/partition", "1\n");
    }
    void link(const char* number, const char* target)
    {
        makeFolder(root() + "/dev/block");
        if (::symlink((QByteArray("../../") + target).constData(), (root() + "/dev/block/" + number).constData()) != 0)
            qFatal("cannot link %s", number);
    }

    QTemporaryDir m_dir;
};

} // namespace

class BlockDevicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spinningDisksBySysfs_data()
    {
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<bool>("rotational");
        QTest::newRow("a spinning disk") << 8u << 0u << true;
        QTest::newRow("its partition, answered by the disk") << 8u << 1u << true;
        QTest::newRow("a solid-state disk") << 259u << 0u << false;
        QTest::newRow("its partition") << 259u << 2u << false;
        QTest::newRow("device mapper over a spinning disk") << 253u << 0u << true;
        QTest::newRow("no queue, not a partition") << 240u << 0u << false;
        QTest::newRow("a partition of a disk with no queue") << 240u << 1u << false;
        QTest::newRow("an empty flag") << 240u << 2u << false;
        QTest::newRow("a link to nothing") << 240u << 3u << false;
        QTest::newRow("no entry at all") << 8u << 16u << false;
        QTest::newRow("an anonymous device (tmpfs, btrfs)") << 0u << 42u << false;
    }
    void spinningDisksBySysfs()
    {
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(bool, rotational);
        const FakeSysfs sysfs;
        QCOMPARE(isRotationalDevice(quint64(::makedev(major, minor)), sysfs.root()), rotational);
    }

    void deviceOfAPath()
    {
        QTemporaryDir dir;
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(dir.path()).constData(), &st), 0);
        QCOMPARE(deviceOf(QFile::encodeName(dir.path())), std::optional<quint64>(st.st_dev));
        QCOMPARE(deviceOf(QFile::encodeName(dir.filePath(QStringLiteral("missing")))), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(BlockDevicesTest)
#include "BlockDevicesTest.moc"
