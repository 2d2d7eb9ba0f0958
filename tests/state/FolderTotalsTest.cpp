// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/FileBatches.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

namespace {

qint64 bytesAt(const ScanModel& model, const QByteArray& path)
{
    const FolderTreePtr& tree = model.folderTree();
    const FolderTree::Folder folder = tree ? tree->find(path) : FolderTree::kNoFolder;
    return folder == FolderTree::kNoFolder ? -1 : tree->bytes(folder);
}

qint64 filesAt(const ScanModel& model, const QByteArray& path)
{
    const FolderTreePtr& tree = model.folderTree();
    const FolderTree::Folder folder = tree ? tree->find(path) : FolderTree::kNoFolder;
    return folder == FolderTree::kNoFolder ? -1 : tree->fileCount(folder);
}

} // namespace

class FolderTotalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The totals of a real scan: hidden entries count as the scan records them, and a folder
    // with nothing scanned below it has no record.
    void aScanSumsEveryFolder()
    {
        TestHome home;
        const QByteArray root = home.file("Work");
        writeFile(root + "/a/one.bin", 100);
        writeFile(root + "/a/b/two.bin", 20);
        writeFile(root + "/a/b/.hidden", 7000);
        writeFile(root + "/.cache/skipped.bin", 9000);
        writeFile(root + "/caf\xe9/three.bin", 3);
        makeFolder(root + "/empty/inner");
        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, root));
        QVERIFY(model.folderTree());
        QCOMPARE(bytesAt(model, root), 16123);
        QCOMPARE(filesAt(model, root), 5);
        QCOMPARE(bytesAt(model, root + "/a"), 7120);
        QCOMPARE(bytesAt(model, root + "/a/b"), 7020);
        QCOMPARE(bytesAt(model, root + "/caf\xe9"), 3);
        QCOMPARE(bytesAt(model, root + "/empty"), -1);
        QCOMPARE(bytesAt(model, root + "/.cache"), 9000);
        QCOMPARE(model.folderTree()->ownFile(model.folderTree()->find(root + "/a/b"), 0).name(), ".hidden");
    }

    // While a scan runs and a screen watches, totals follow the batches that arrived; the
    // complete ones replace them with the results.
    void totalsFollowTheBatchesOfARunningScan()
    {
        TestHome home;
        const QByteArray root = home.file("Many");
        for (int i = 0; i < int(kFileBatchSize) + 2000; ++i)
            writeFile(root + "/d" + QByteArray::number(i % 3) + "/f" + QByteArray::number(i), 1);
        ScanModel model(home.services());
        model.watchFolderTotals(true);
        QList<qint64> whileScanning;
        bool waited = false;
        connect(&model, &ScanModel::filesChanged, this, [&] {
            // Holds the first batch until its totals are built, so they arrive before the scan ends.
            if (!waited && model.scanning() && model.folderTask().isValid()) {
                waited = model.folderTask().wait(20000);
            }
        });
        connect(&model, &ScanModel::folderTreeChanged, this, [&] {
            if (model.scanning() && model.folderTree())
                whileScanning.append(model.folderTree()->fileCount(0));
        });
        QVERIFY(scanAndWait(model, root));
        QVERIFY(waited);
        QCOMPARE(whileScanning, QList<qint64>{kFileBatchSize});
        QCOMPARE(filesAt(model, root), kFileBatchSize + 2000);
    }

    // A stopped scan keeps what it found, and the totals of exactly that.
    void aStoppedScanKeepsTheTotalsOfWhatItFound()
    {
        TestHome home;
        const QByteArray root = home.file("Many");
        for (int i = 0; i < int(kFileBatchSize) + 100; ++i)
            writeFile(root + "/d/f" + QByteArray::number(i), 2);
        ScanModel model(home.services());
        connect(&model, &ScanModel::filesChanged, this, [&] {
            if (model.scanning() && !model.files().isEmpty())
                model.cancelWork();
        });
        model.scan(root);
        QVERIFY(waitUntil([&] { return !model.scanning() && model.folderTree(); }));
        QVERIFY(waitUntil([&] { return model.folderTask().isFinished(); }));
        QCoreApplication::processEvents();
        QCOMPARE(filesAt(model, root), model.files().size());
        QCOMPARE(bytesAt(model, root), 2 * model.files().size());
    }

    // After files move, the totals drop by what moved; a folder whose every file moved is gone.
    void totalsDropByWhatMoved()
    {
        TrashHome fixture(TrashHome::DataFolder::BesideHome);
        const QByteArray root = fixture.file("Docs");
        writeFile(root + "/keep/k.txt", 10);
        writeFile(root + "/gone/x.txt", 200);
        writeFile(root + "/gone/y.txt", 300);
        QVERIFY(fixture.scan(root));
        ScanModel& model = fixture.model();
        QCOMPARE(bytesAt(model, root), 510);
        FileList gone;
        for (const FileItem& item : model.files()) {
            if (item.folderPath().endsWith("/gone"))
                gone.append(item);
        }
        model.select(gone);
        model.trashSelected();
        QVERIFY(fixture.waitForCleanup());
        QCOMPARE(bytesAt(model, root), 10);
        QCOMPARE(filesAt(model, root), 1);
        QCOMPARE(bytesAt(model, root + "/gone"), -1);
    }

    // A folder moves whole through the Trash and leaves the results with everything below it.
    void aFolderMovesWhole()
    {
        TrashHome fixture(TrashHome::DataFolder::BesideHome);
        const QByteArray root = fixture.file("Docs");
        writeFile(root + "/keep/k.txt", 10);
        writeFile(root + "/old/x.txt", 200);
        writeFile(root + "/old/inner/y.txt", 300);
        QVERIFY(fixture.scan(root));
        ScanModel& model = fixture.model();
        model.trashFolder(root + "/old");
        QVERIFY(fixture.waitForCleanup());
        QVERIFY(!model.error());
        QVERIFY(!existsNoFollow(root + "/old"));
        QVERIFY(existsNoFollow(fixture.trashFiles() + "/old/inner/y.txt"));
        QCOMPARE(bytesAt(model, root), 10);
        QCOMPARE(model.files().size(), 1);
        QCOMPARE(model.cleanupReceipt()->movedBytes, 500);
    }

    // Refused before anything moves: a restricted file below (a file row could not move it
    // either), or the home itself (checked right before the move).
    void aFolderIsRefused_data()
    {
        QTest::addColumn<QByteArray>("scanned");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("holds a project's dependencies")
            << QByteArray("Code") << QByteArray("Code/app")
            << QStringLiteral("Project dependency. Review the complete node_modules folder in your file manager; "
                              "deleting individual binaries can break your project.");
        // Named for what it is, before the rules of what it holds.
        QTest::newRow("the home folder")
            << QByteArray("") << QByteArray("")
            << QStringLiteral("Your home folder is never moved whole. Choose the items inside it instead.");
    }
    void aFolderIsRefused()
    {
        QFETCH(QByteArray, scanned);
        QFETCH(QByteArray, folder);
        QFETCH(QString, reason);
        TrashHome fixture(TrashHome::DataFolder::BesideHome);
        if (!folder.isEmpty())
            writeFile(fixture.file("Code/app/node_modules/left/index.js"), 10);
        writeFile(fixture.file("Code/app/main.js"), 10);
        const QByteArray root = scanned.isEmpty() ? fixture.home().path() : fixture.file(scanned);
        const QByteArray target = folder.isEmpty() ? fixture.home().path() : fixture.file(folder);
        QVERIFY(fixture.scan(root));
        ScanModel& model = fixture.model();
        model.trashFolder(target);
        QVERIFY(fixture.waitForCleanup());
        QCOMPARE(model.error().value_or(QString()), reason);
        QVERIFY(existsNoFollow(fixture.file("Code/app/main.js")));
        QCOMPARE(filesAt(model, target), folder.isEmpty() ? 1 : 2);
    }
};

QTEST_GUILESS_MAIN(FolderTotalsTest)
#include "FolderTotalsTest.moc"
