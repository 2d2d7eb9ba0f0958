// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileCalls.h"
#include "platform/Descriptor.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The inode of the path itself, not of a link's target, or 0 if lstat fails. Comparing it before
// and after shows the same object moved.
ino_t inodeOf(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// The rename that never replaces, on a file system that has RENAME_NOREPLACE and on a real
// FUSE mount that refuses it.
class FileCallsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // On a plain file system, files and folders move directly. Under FUSE the fallback runs: it
    // moves files and links, returns EEXIST if the target appears meanwhile, and leaves folders in
    // place with ENOTSUP.
    void renameNeverReplaces_data()
    {
        QTest::addColumn<bool>("fuse");
        QTest::addColumn<QByteArray>("kind");     // what moves: file, link or folder
        QTest::addColumn<bool>("takenMeanwhile"); // the new name appears once the rename is under way
        QTest::addColumn<int>("error");
        QTest::newRow("file") << false << QByteArray("file") << false << 0;
        QTest::newRow("folder") << false << QByteArray("folder") << false << 0;
        QTest::newRow("FUSE: file") << true << QByteArray("file") << false << 0;
        QTest::newRow("FUSE: symbolic link") << true << QByteArray("link") << false << 0;
        QTest::newRow("FUSE: name taken meanwhile") << true << QByteArray("file") << true << EEXIST;
        QTest::newRow("FUSE: folder stays") << true << QByteArray("folder") << false << ENOTSUP;
    }

    void renameNeverReplaces()
    {
        QFETCH(bool, fuse);
        QFETCH(QByteArray, kind);
        QFETCH(bool, takenMeanwhile);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        std::optional<BindfsMount> mount;
        QByteArray base = root + "/plain";
        // The FUSE rows need a bindfs mount over source. Without one the row is skipped rather
        // than failed.
        if (fuse) {
            mount.emplace(root + "/source", root + "/fuse");
            if (!mount->mounted())
                QSKIP(mount->why());
            base = root + "/fuse";
        }
        const QByteArray from = base + "/from";
        const QByteArray to = base + "/to";
        if (kind == "file")
            writeFile(from + "/item", 10, std::nullopt, 'i');
        else if (kind == "folder")
            writeFile(from + "/item/inner.txt", 10, std::nullopt, 'i');
        else {
            makeFolder(from);
            QVERIFY(::symlink("nowhere", (from + "/item").constData()) == 0);
        }
        makeFolder(to);
        const ino_t inode = inodeOf(from + "/item");
        // O_PATH descriptors are enough to serve as the bases that the names in the rename are
        // resolved against.
        const Descriptor fromFd(::open(from.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const Descriptor toFd(::open(to.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        bool fellBack = false;

        // The callback records that the fallback was taken. When the row asks for it, the callback
        // also creates the target while the rename is under way.
        const int result = filecalls::renameNoReplace(fromFd.get(), "item", toFd.get(), "item", [&] {
            fellBack = true;
            if (takenMeanwhile)
                writeFile(to + "/item", 5, std::nullopt, 'n');
        });
        QCOMPARE(result, error);
        // The fallback must run on the FUSE rows and never on the plain file system.
        QCOMPARE(fellBack, fuse);
        if (error == 0) {
            QVERIFY(!existsNoFollow(from + "/item"));
            QCOMPARE(inodeOf(to + "/item"), inode); // the same object, by its new name
        } else {
            // On failure the source still holds its object, and a target written meanwhile keeps
            // its own 5 bytes rather than being replaced.
            QCOMPARE(inodeOf(from + "/item"), inode);
            if (takenMeanwhile)
                QCOMPARE(readRaw(to + "/item"), QByteArray(5, 'n'));
            else
                QVERIFY(!existsNoFollow(to + "/item"));
        }
    }
};

// A QCoreApplication is enough here, since the test needs no GUI.
QTEST_GUILESS_MAIN(FileCallsTest)
#include "FileCallsTest.moc"
