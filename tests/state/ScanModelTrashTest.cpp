// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "state/ScanModel.h"
#include "support/ImmutableFolder.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Checks the model's move-to-Trash flow against a real Trash in a temporary data home: single
// moves and selection batches, refusals and failures that leave items in place, races where the
// filesystem changes between the last check and the rename, progress reporting, and the opt-in
// impact report. TrashModelFixture builds the model through TrashHome and feeds a metrics endpoint
// and report time limit into its services, while StatusRecorder captures every status text and
// positive progress count as signals arrive. Each test scans a folder, picks or selects items,
// starts trash() or trashSelected(), waits for the cleanup to end, then checks the filesystem, the
// model's lists, its receipt and its status.
const QString kMayNotDelete =
    QStringLiteral("This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. "
                   "Administrator rights do not make system files yours to remove.");
// Expected error when an item lies in the home's app-data folders; one test compares it whole and
// another uses it as a prefix.
const QString kLibraryRestriction =
    QStringLiteral("Application data in your home's app folders should be managed by the app that created it. "
                   "Lumivane can reveal it, but will not remove it directly.");
// Final status after exactly one item moves; batches end with other texts.
const QString kMovedOne = QStringLiteral(
    "Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.");

// A scanned model whose Trash is a real one in a temporary data home.
class TrashModelFixture : public TrashHome {
public:
    TrashModelFixture() : TrashHome(DataFolder::BesideHome) {}

    // `endpoint` and `reportTimeLimit` count on the call that makes the model.
    ScanModel& model(const QUrl& endpoint = {}, std::optional<std::chrono::milliseconds> reportTimeLimit = {})
    {
        // Every call overwrites both values, including the default-argument calls made through
        // fileNamed and fakeDuplicateResults, so the first call, the one that builds the model,
        // must be the one that passes them.
        m_endpoint = endpoint;
        m_reportTimeLimit = reportTimeLimit;
        return TrashHome::model();
    }

    // Linear search over the current file list; returns a null item when no name matches, which
    // tests catch with isNull().
    FileItem fileNamed(const QByteArray& name)
    {
        for (const FileItem& item : model().files()) {
            if (item.name() == name)
                return item;
        }
        return {};
    }

    // Pretends a duplicate verification ran, so a move is seen to discard it. The pretended
    // group is of files outside the scan: no file a test moves is a verified copy, whose move
    // would wait on its keeper (tested with real verifications).
    void fakeDuplicateResults()
    {
        ScanModel& m = model();
        // Two 2,000,000-byte paths that are never written, enough to make duplicateGroups
        // non-empty so the tests can see whether a move clears them.
        ScanModelTestAccess::setDuplicateGroups(m, {{FileItem::make("/nonexistent/a.bin", 2'000'000, std::nullopt),
                                                     FileItem::make("/nonexistent/b.bin", 2'000'000, std::nullopt)}});
    }

protected:
    void addServices(PlatformServices& services) const override
    {
        // The endpoint is always copied in, even when empty; the time limit replaces the services'
        // own value only when a test gave one.
        services.metricsEndpoint = m_endpoint;
        if (m_reportTimeLimit)
            services.impactReportTimeLimit = *m_reportTimeLimit;
    }

private:
    QUrl m_endpoint;
    std::optional<std::chrono::milliseconds> m_reportTimeLimit;
};

// Every value `status` takes, in order.
class StatusRecorder {
public:
    explicit StatusRecorder(ScanModel& model)
    {
        // The model is the connection context, so both connections end when the model does.
        QObject::connect(&model, &ScanModel::statusChanged, &model, [this, &model] { texts.append(model.status()); });
        QObject::connect(&model, &ScanModel::cleanupCompletedChanged, &model, [this, &model] {
            // Zero is skipped, so the reset to 0 when a cleanup ends leaves only real progress
            // points in completed.
            if (model.cleanupCompleted() > 0)
                completed.append(model.cleanupCompleted());
        });
    }
    QStringList texts;
    QList<int> completed;
};

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows for
// the slot of the same name.
class ScanModelTrashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void singleMove();
    void singleMoveLeftInPlace_data();
    void singleMoveLeftInPlace();
    void restrictedItemIsRefusedAtOnce();
    void itemExchangedForAFolderBeforeTheRename();
    void folderSwappedForALinkAfterTheCheck_data();
    void folderSwappedForALinkAfterTheCheck();
    void movesWaitForOtherWork_data();
    void movesWaitForOtherWork();
    void emptySelection();
    void batchWithFailures();
    void batchWhereNothingMoves();
    void batchProgressPoints_data();
    void batchProgressPoints();
    void impactReportFollowsTheOptIn();
    void silentEndpointDelaysTheEndOnly();
};

void ScanModelTrashTest::initTestCase()
{
    // A fixed English locale and fixed English texts let grouped numbers such as 1,000 and the
    // literal status strings compare exactly.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installTranslations(TextLanguage::English);
}

void ScanModelTrashTest::singleMove()
{
    TrashModelFixture fx;
    writeFile(fx.home().file("Documents/report one.pdf"), 100);
    writeFile(fx.home().file("Documents/keep.txt"), 40);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    ScanModel& model = fx.model();
    const FileItem item = fx.fileNamed("report one.pdf");
    model.toggleSelection(item);
    // keep.txt is also selected, to show that a move drops only the moved item from the selection.
    model.toggleSelection(fx.fileNamed("keep.txt"));
    fx.fakeDuplicateResults();
    // Created after the setup so that only texts from the move are recorded.
    StatusRecorder recorder(model);

    model.trash(item);
    // trash() returns before the move finishes: the cleanup is busy, the total is 1 and nothing
    // has completed yet.
    QVERIFY(model.cleanupBusy());
    QCOMPARE(model.cleanupTotal(), 1);
    QCOMPARE(model.cleanupCompleted(), 0);
    QVERIFY(fx.waitForCleanup());

    QVERIFY(!existsNoFollow(item.path()));
    QVERIFY(existsNoFollow(fx.trashFiles() + "/report one.pdf"));
    // Only keep.txt remains, so the total falls from 140 to 40 bytes.
    QCOMPARE(pathsOf(model.files()), QByteArrayList{fx.home().file("Documents/keep.txt")});
    QCOMPARE(model.totalBytes(), 40);
    QCOMPARE(model.selectedIDs(), QSet<QUuid>{fx.fileNamed("keep.txt").id()});
    // The move discards the faked duplicate results along with their copy IDs.
    QVERIFY(model.duplicateGroups().isEmpty());
    QVERIFY(model.duplicateCopyIDs().isEmpty());
    QVERIFY(!model.duplicatesAnalyzed());
    QVERIFY(model.cleanupReceipt().has_value());
    QCOMPARE(model.cleanupReceipt()->movedCount, 1);
    QCOMPARE(model.cleanupReceipt()->movedBytes, 100);
    QCOMPARE(model.cleanupReceipt()->failedCount, 0);
    // The receipt time comes from the test home's clock.
    QCOMPARE(model.cleanupReceipt()->completedAt, fx.home().now());
    QVERIFY(model.showingCleanupReceipt());
    QVERIFY(!model.error());
    // The total resets to 0 once the cleanup ends.
    QCOMPARE(model.cleanupTotal(), 0);
    QCOMPARE(recorder.texts, (QStringList{QStringLiteral("Moving report one.pdf to Trash…"), kMovedOne}));
    QVERIFY(recorder.completed.isEmpty()); // a single move shows no intermediate progress
}

void ScanModelTrashTest::singleMoveLeftInPlace_data()
{
    QTest::addColumn<QByteArray>("situation");
    QTest::addColumn<QString>("expectedError"); // a prefix
    QTest::newRow("deleted after the scan")
        << QByteArray("vanished") << QStringLiteral("Could not move big.bin to Trash: The item does not exist.");
    QTest::newRow("scanned through a link into Library") << QByteArray("link into Library") << kLibraryRestriction;
    QTest::newRow("folder is immutable") << QByteArray("immutable") << kMayNotDelete;
    // Only the prefix is fixed, since the reason that follows comes from the system.
    QTest::newRow("no usable Trash") << QByteArray("broken trash")
                                     << QStringLiteral("Could not move big.bin to Trash: ");
}

void ScanModelTrashTest::singleMoveLeftInPlace()
{
    QFETCH(QByteArray, situation);
    QFETCH(QString, expectedError);
    TrashModelFixture fx;
    QByteArray folder = fx.home().file("Documents");
    QByteArray realFolder = folder;
    // The file is reached through a symlink in Documents whose target is under Library, so the
    // scanned path itself names no restricted folder.
    if (situation == "link into Library") {
        realFolder = fx.home().file("Library/Application Support/Editor");
        makeFolder(realFolder);
        makeFolder(fx.home().file("Documents"));
        folder = fx.home().file("Documents/Editor shortcut");
        QVERIFY(::symlink(realFolder.constData(), folder.constData()) == 0);
    }
    writeFile(realFolder + "/big.bin", 500);
    writeFile(realFolder + "/other.bin", 300);
    QVERIFY(fx.scan(folder));
    ScanModel& model = fx.model();
    const FileItem item = fx.fileNamed("big.bin");
    QVERIFY(!item.isNull());
    QVERIFY(!model.cleanupRestriction(item)); // the stored path itself is not restricted
    model.toggleSelection(item);
    fx.fakeDuplicateResults();
    // Snapshot used to show that a refused move leaves the file list unchanged.
    const FileList filesBefore = model.files();

    // Kept in an optional so the attribute can be dropped as soon as the cleanup ends.
    std::optional<ImmutableFolder> immutable;
    if (situation == "vanished") {
        QVERIFY(::unlink(item.path().constData()) == 0);
    } else if (situation == "immutable") {
        immutable.emplace(folder);
        // Setting the attribute needs privileges the test may lack, so the row is skipped rather
        // than failed.
        if (!immutable->active())
            QSKIP("chattr +i is not available here");
    } else if (situation == "broken trash") {
        writeFile(fx.dataHome(), 1); // a file where the data-home folder should be
    }
    StatusRecorder recorder(model);
    // For every row the move is accepted at first and fails later, in the asynchronous step.
    model.trash(item);
    const bool ended = fx.waitForCleanup();
    immutable.reset();
    QVERIFY(ended);

    QVERIFY(model.error().has_value());
    // A prefix match covers the rows whose messages end in system text.
    QVERIFY2(model.error()->startsWith(expectedError), qPrintable(*model.error()));
    QCOMPARE(model.status(), QStringLiteral("Item was not removed."));
    QCOMPARE(recorder.texts,
             (QStringList{QStringLiteral("Moving big.bin to Trash…"), QStringLiteral("Item was not removed.")}));
    // A vanished file cannot exist; for the other rows the file must still be at its scanned path.
    QVERIFY(situation == "vanished" || existsNoFollow(item.path()));
    QCOMPARE(model.files(), filesBefore);
    QCOMPARE(model.selectedIDs(), QSet<QUuid>{item.id()});
    // Unlike a successful move, a failed single move keeps the duplicate results.
    QVERIFY(model.duplicatesAnalyzed());
    // A failure shows an error instead of a receipt.
    QVERIFY(!model.cleanupReceipt());
    QVERIFY(!model.showingCleanupReceipt());
    QVERIFY(!model.cleanupBusy());
}

void ScanModelTrashTest::folderSwappedForALinkAfterTheCheck_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("single move") << false;
    QTest::newRow("selection") << true;
}

void ScanModelTrashTest::folderSwappedForALinkAfterTheCheck()
{
    QFETCH(bool, batch);
    TrashModelFixture fx;
    const QByteArray folder = fx.home().file("Downloads/dir");
    const QByteArray protectedFile = fx.home().file("Library/App/important.db");
    // The fill bytes 'i' and 'p' and the sizes 100 and 200 tell the two important.db files apart.
    writeFile(folder + "/important.db", 100, std::nullopt, 'i');
    writeFile(protectedFile, 200, std::nullopt, 'p');
    QVERIFY(fx.scan(fx.home().file("Downloads")));
    ScanModel& model = fx.model();
    const FileItem item = fx.fileNamed("important.db");
    QVERIFY(!item.isNull());
    int swaps = 0;
    // Between the revalidation and the move: the folder becomes a link to one that holds a
    // protected file of the same name.
    fx.trash().setBeforeMoveHook([&](const QByteArray&) {
        // Counts the swaps that succeed; the test expects exactly one.
        swaps += swapFolderForLink(folder, "../Library/App") ? 1 : 0;
    });

    // Both entry points must survive the same swap.
    if (batch) {
        model.select({item});
        model.trashSelected();
    } else {
        model.trash(item);
    }
    QVERIFY(fx.waitForCleanup());

    QCOMPARE(swaps, 1);
    // The protected file is untouched: it is still present with its 200 bytes.
    QVERIFY(existsNoFollow(protectedFile));
    QCOMPARE(QFileInfo(QFile::decodeName(protectedFile)).size(), 200);
    // The real folder now sits at dir.moved with the scanned file still inside, and nothing
    // reached the Trash.
    QVERIFY(existsNoFollow(folder + ".moved/important.db"));
    QVERIFY(!existsNoFollow(fx.trashFiles() + "/important.db"));
    QVERIFY(model.files().contains(item));
    // A batch records the item as a failure in its receipt; a single move reports it through the
    // error and the status instead.
    if (batch) {
        QVERIFY(model.cleanupReceipt());
        QCOMPARE(model.cleanupReceipt()->movedCount, 0);
        QCOMPARE(model.cleanupReceipt()->failedCount, 1);
    } else {
        QVERIFY(model.error());
        QCOMPARE(model.status(), QStringLiteral("Item was not removed."));
        QVERIFY(!model.cleanupReceipt());
    }
}

void ScanModelTrashTest::itemExchangedForAFolderBeforeTheRename()
{
    // The checked file and ~/.config exchange names between the last check and the rename: the
    // folder that reached the Trash goes back, and the selection's receipt moved nothing.
    TrashModelFixture fx;
    const QByteArray file = fx.home().file("Downloads/old.iso");
    const QByteArray config = fx.home().file(".config");
    writeFile(file, 100, std::nullopt, 'i');
    writeFile(fx.home().file("Downloads/keep.iso"), 100);
    writeFile(config + "/app/settings.ini", 200, std::nullopt, 's');
    QVERIFY(fx.scan(fx.home().file("Downloads")));
    ScanModel& model = fx.model();
    const FileItem item = fx.fileNamed("old.iso");
    QVERIFY(!item.isNull());
    int exchanges = 0;
    // Runs inside the move, after the last check and just before the rename.
    fx.trash().setMoveStepHook([&](FreedesktopTrash::MoveStep step, const QByteArray&) {
        if (step == FreedesktopTrash::MoveStep::BeforeRename)
            exchanges +=
                ::renameat2(AT_FDCWD, file.constData(), AT_FDCWD, config.constData(), RENAME_EXCHANGE) == 0 ? 1 : 0;
    });

    model.select({item});
    model.trashSelected();
    QVERIFY(fx.waitForCleanup());

    QCOMPARE(exchanges, 1);
    // The config folder's content is readable at the file's path again, so the folder that reached
    // the Trash was brought back.
    QCOMPARE(readRaw(file + "/app/settings.ini"), QByteArray(200, 's'));
    // Nothing stays in the Trash.
    QVERIFY(entriesOf(fx.trashFiles()).isEmpty());
    QVERIFY(model.files().contains(item));
    QVERIFY(model.cleanupReceipt());
    QCOMPARE(model.cleanupReceipt()->movedCount, 0);
    QCOMPARE(model.cleanupReceipt()->failedCount, 1);
    // No item is listed as in the Trash, either under its own name or under another one.
    QVERIFY(model.cleanupReceipt()->inTrash.isEmpty());
    QVERIFY(model.cleanupReceipt()->inTrashInstead.isEmpty());
}

void ScanModelTrashTest::restrictedItemIsRefusedAtOnce()
{
    TrashModelFixture fx;
    writeFile(fx.home().file("Library/Caches/app/cache.db"), 10);
    QVERIFY(fx.scan(fx.home().file("Library/Caches")));
    ScanModel& model = fx.model();
    // Captured before the call, to show that a refused item never starts a cleanup status.
    const QString statusBefore = model.status();
    model.trash(model.files().front());
    // The refusal is synchronous: the error is set by the time trash() returns, with no wait.
    QCOMPARE(model.error(), std::optional<QString>(kLibraryRestriction));
    QVERIFY(!model.cleanupBusy());
    QCOMPARE(model.status(), statusBefore);
    QVERIFY(existsNoFollow(fx.home().file("Library/Caches/app/cache.db")));
}

void ScanModelTrashTest::movesWaitForOtherWork_data()
{
    QTest::addColumn<QByteArray>("running");
    QTest::newRow("cleanup") << QByteArray("cleanup");
    QTest::newRow("scan") << QByteArray("scan");
    QTest::newRow("duplicate verification") << QByteArray("duplicates");
}

void ScanModelTrashTest::movesWaitForOtherWork()
{
    QFETCH(QByteArray, running);
    TrashModelFixture fx;
    writeFile(fx.home().file("Documents/a.txt"), 10);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    ScanModel& model = fx.model();
    const FileItem item = model.files().front();
    model.toggleSelection(item);
    // Each row marks one kind of other work as running through test access, without actually
    // running it.
    if (running == "cleanup")
        ScanModelTestAccess::beginCleanup(model, 3, QStringLiteral("Busy…"));
    else if (running == "scan")
        ScanModelTestAccess::setScanning(model, true);
    else
        ScanModelTestAccess::setDuplicateScanning(model, true);
    const QString statusBefore = model.status();
    StatusRecorder recorder(model);

    // Both entry points are tried while the other work is marked as running.
    model.trash(item);
    model.trashSelected();
    // Gives any queued work 100 ms to run before checking that nothing happened.
    QTest::qWait(100);
    // No status text was emitted at all, not even a preparing message.
    QVERIFY(recorder.texts.isEmpty());
    QCOMPARE(model.status(), statusBefore);
    QVERIFY(!model.error());
    QVERIFY(existsNoFollow(item.path()));
}

void ScanModelTrashTest::emptySelection()
{
    TrashModelFixture fx;
    writeFile(fx.home().file("Documents/a.txt"), 10);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    ScanModel& model = fx.model();
    // Spies on busy changes to show the empty selection is rejected before any cleanup begins.
    QSignalSpy busy(&model, &ScanModel::cleanupBusyChanged);
    model.trashSelected();
    QCOMPARE(model.error(), std::optional<QString>(QStringLiteral("Select at least one removable item first.")));
    QVERIFY(!model.cleanupBusy());
    QCOMPARE(busy.count(), 0);
}

void ScanModelTrashTest::batchWithFailures()
{
    TrashModelFixture fx;
    writeFile(fx.home().file("Downloads/one.zip"), 1000);
    writeFile(fx.home().file("Downloads/two.zip"), 2000);
    writeFile(fx.home().file("Downloads/three.zip"), 4000);
    writeFile(fx.home().file("Downloads/unselected.zip"), 8000);
    QVERIFY(fx.scan(fx.home().file("Downloads")));
    ScanModel& model = fx.model();
    const FileItem two = fx.fileNamed("two.zip");
    // Selects 1000, 2000 and 4000 bytes; the 8000 bytes of unselected.zip stay out.
    model.select({fx.fileNamed("one.zip"), two, fx.fileNamed("three.zip")});
    fx.fakeDuplicateResults();
    QVERIFY(::unlink(two.path().constData()) == 0); // gone since the scan: cannot be moved
    StatusRecorder recorder(model);

    model.trashSelected();
    QVERIFY(model.cleanupBusy());
    // The total counts all three selected items, including the one that will fail.
    QCOMPARE(model.cleanupTotal(), 3);
    QVERIFY(fx.waitForCleanup());

    QVERIFY(model.cleanupReceipt().has_value());
    QCOMPARE(model.cleanupReceipt()->movedCount, 2);
    QCOMPARE(model.cleanupReceipt()->failedCount, 1);
    // Only one.zip and three.zip moved: 1000 + 4000 = 5000 bytes.
    QCOMPARE(model.cleanupReceipt()->movedBytes, 5000);
    QVERIFY(model.showingCleanupReceipt());
    QVERIFY(!model.error());
    // Only the failed item stays selected, in both the ID set and the index.
    QCOMPARE(model.selectedIDs(), QSet<QUuid>{two.id()});
    QCOMPARE(model.selectedItemIndex().keys(), QList<QUuid>{two.id()});
    QVERIFY(model.files().contains(two));
    QCOMPARE(model.files().size(), 2);
    // The remaining files are two.zip and unselected.zip: 2000 + 8000 = 10000 bytes.
    QCOMPARE(model.totalBytes(), 10000);
    QVERIFY(model.largestFiles().contains(two));
    // Duplicate results are discarded once anything moves.
    QVERIFY(!model.duplicatesAnalyzed());
    QVERIFY(model.duplicateGroups().isEmpty());
    QVERIFY(existsNoFollow(fx.trashFiles() + "/one.zip"));
    QVERIFY(existsNoFollow(fx.trashFiles() + "/three.zip"));
    QVERIFY(existsNoFollow(fx.home().file("Downloads/unselected.zip")));
    // The texts in order are the preparing message, one text per item reached, the refresh, and a
    // summary that gives the failure count.
    QCOMPARE(recorder.texts,
             (QStringList{QStringLiteral("Preparing to move 3 selected items to Trash…"),
                          QStringLiteral("Moving selected items to Trash… 1 of 3"),
                          QStringLiteral("Moving selected items to Trash… 2 of 3"),
                          QStringLiteral("Moving selected items to Trash… 3 of 3"),
                          QStringLiteral("Refreshing results in the background…"),
                          QStringLiteral("Cleanup finished. 1 item was left in place because the system did not "
                                         "allow access.")}));
    // Three items give a progress point after every item.
    QCOMPARE(recorder.completed, (QList<int>{1, 2, 3}));
    QCOMPARE(model.cleanupCompleted(), 0);
    QCOMPARE(model.cleanupTotal(), 0);
}

void ScanModelTrashTest::batchWhereNothingMoves()
{
    TrashModelFixture fx;
    TestHttpServer server;
    QVERIFY(server.listen());
    // The model is built here with the endpoint, before opting in and before scanning.
    fx.model(server.url(QStringLiteral("/api/metrics/cleanup")));
    fx.optIn();
    writeFile(fx.home().file("Documents/a.txt"), 10);
    writeFile(fx.home().file("Documents/b.txt"), 20);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    ScanModel& model = fx.model();
    model.select(model.files());
    fx.fakeDuplicateResults();
    // Every selected file is deleted behind the model's back, so each move fails.
    for (const FileItem& item : model.files())
        QVERIFY(::unlink(item.path().constData()) == 0);

    model.trashSelected();
    QVERIFY(fx.waitForCleanup());
    QCOMPARE(model.cleanupReceipt()->movedCount, 0);
    QCOMPARE(model.cleanupReceipt()->failedCount, 2);
    QVERIFY(model.showingCleanupReceipt());
    QCOMPARE(model.status(),
             QStringLiteral("Cleanup finished. 2 items were left in place because the system did not allow access."));
    QCOMPARE(model.selectedIDs().size(), 2);
    // Even with no item moved, the batch still discards the duplicate results.
    QVERIFY(!model.duplicatesAnalyzed());
    QCOMPARE(server.connections(), 0); // nothing moved: nothing to report
}

void ScanModelTrashTest::batchProgressPoints_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("interval");
    QTest::newRow("40 items: every item") << 40 << 1;
    QTest::newRow("100 items: every 2nd") << 100 << 2;
    // Points fall at 24, 48 and so on up to 1248, which is 52 multiples of 24, plus the final
    // 1249: 53 in all.
    QTest::newRow("1,249 items: every 24th and the last") << 1249 << 24;
    QTest::newRow("2,000 items: every 25th") << 2000 << 25;
}

void ScanModelTrashTest::batchProgressPoints()
{
    QFETCH(int, count);
    QFETCH(int, interval);
    TrashModelFixture fx;
    for (int i = 0; i < count; ++i)
        writeFile(fx.home().file("Documents/f" + QByteArray::number(i) + ".txt"), 1);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    ScanModel& model = fx.model();
    model.select(model.files());
    StatusRecorder recorder(model);
    model.trashSelected();
    // A longer timeout, since up to 2,000 moves run here.
    QVERIFY(fx.waitForCleanup(120000));

    QList<int> expected;
    // A point falls at every multiple of the interval and at the last item. For 100 items with
    // interval 2 that gives 2, 4, …, 100: 50 points.
    for (int k = 1; k <= count; ++k) {
        if (k % interval == 0 || k == count)
            expected.append(k);
    }
    QCOMPARE(recorder.completed, expected);
    const QString total = QLocale().toString(count);
    // Besides the progress texts there are three more: the preparing message, the refresh message
    // and the final status.
    QCOMPARE(recorder.texts.size(), expected.size() + 3);
    QCOMPARE(recorder.texts.front(),
             QStringLiteral("Preparing to move %1 selected items to Trash…").arg(count)); // no grouping here
    for (qsizetype j = 0; j < expected.size(); ++j) {
        // Progress texts group their numbers by locale, unlike the preparing message.
        QCOMPARE(
            recorder.texts[j + 1],
            QStringLiteral("Moving selected items to Trash… %1 of %2").arg(QLocale().toString(expected[j]), total));
    }
    // 1,000 is a multiple of 25, so the 2,000-item row must show grouped thousands on both sides.
    if (count == 2000)
        QVERIFY(recorder.texts.contains(QStringLiteral("Moving selected items to Trash… 1,000 of 2,000")));
    QCOMPARE(model.status(), QStringLiteral("Cleanup complete. Items are recoverable from Trash."));
    QCOMPARE(model.cleanupReceipt()->movedCount, count);
    // Every item moved, so no files and no selection remain.
    QVERIFY(model.files().isEmpty());
    QVERIFY(model.selectedIDs().isEmpty());
}

void ScanModelTrashTest::impactReportFollowsTheOptIn()
{
    TrashModelFixture fx;
    TestHttpServer server;
    QVERIFY(server.listen());
    // The model is built with the endpoint before any opt-in, so the first move runs unreported.
    ScanModel& model = fx.model(server.url(QStringLiteral("/api/metrics/cleanup")));
    // The 0-byte file shows that a single move still reports; a, b and c hold 300, 400 and 500
    // bytes.
    writeFile(fx.home().file("Documents/empty.txt"), 0);
    writeFile(fx.home().file("Documents/a.txt"), 300);
    writeFile(fx.home().file("Documents/b.txt"), 400);
    writeFile(fx.home().file("Documents/c.txt"), 500);
    QVERIFY(fx.scan(fx.home().file("Documents")));

    // Not opted in: no request, and no installation id either.
    model.trash(fx.fileNamed("c.txt"));
    QVERIFY(fx.waitForCleanup());
    QCOMPARE(model.cleanupReceipt()->movedCount, 1);
    QCOMPARE(server.connections(), 0);
    // No installation id is stored until reporting is opted into.
    QVERIFY(!fx.home().preferences()->stringValue(Preferences::kImpactInstallationId));

    fx.optIn();
    model.trash(fx.fileNamed("empty.txt")); // a single move reports even 0 bytes
    QVERIFY(fx.waitForCleanup());
    model.select({fx.fileNamed("a.txt"), fx.fileNamed("b.txt")});
    model.trashSelected();
    QVERIFY(fx.waitForCleanup());

    // Two requests: the single move of empty.txt and the batch of a and b; the move of c before
    // the opt-in sent none.
    QCOMPARE(server.requests().size(), 2);
    const QJsonObject single = QJsonDocument::fromJson(server.requests()[0].body).object();
    const QJsonObject batch = QJsonDocument::fromJson(server.requests()[1].body).object();
    // A default of -1 makes a missing field fail instead of passing as 0.
    QCOMPARE(single.value("bytesCleaned").toInteger(-1), qint64(0));
    // a.txt plus b.txt: 300 + 400 = 700 bytes.
    QCOMPARE(batch.value("bytesCleaned").toInteger(), qint64(700));
    QCOMPARE(server.requests()[1].target, QByteArray("/api/metrics/cleanup"));
    // Both reports carry the same installation id, and it matches the one stored in preferences.
    QCOMPARE(single.value("installationId"), batch.value("installationId"));
    QCOMPARE(batch.value("installationId").toString(),
             fx.home().preferences()->stringValue(Preferences::kImpactInstallationId).value_or(QString()));
}

void ScanModelTrashTest::silentEndpointDelaysTheEndOnly()
{
    TrashModelFixture fx;
    TestHttpServer server;
    QVERIFY(server.listen());
    // The server takes the request but never answers, so only the time limit ends the wait.
    server.setAnswering(false);
    // The report time limit given to the model; the elapsed time is checked against it.
    constexpr int kLimitMs = 1500;
    ScanModel& model =
        fx.model(server.url(QStringLiteral("/api/metrics/cleanup")), std::chrono::milliseconds(kLimitMs));
    fx.optIn();
    writeFile(fx.home().file("Documents/a.txt"), 300);
    QVERIFY(fx.scan(fx.home().file("Documents")));
    model.select(model.files());

    QElapsedTimer timer;
    timer.start();
    model.trashSelected();
    // The report is sent before the results are refreshed, and the cleanup waits for it.
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }, 5000));
    // The move is done, but the cleanup stays busy and keeps its last progress text while the
    // report is pending.
    QVERIFY(model.cleanupBusy());
    QCOMPARE(model.status(), QStringLiteral("Moving selected items to Trash… 1 of 1"));
    QVERIFY(fx.waitForCleanup(20000));
    const qint64 elapsed = timer.elapsed();
    // The lower bound allows 100 ms of slack below the limit, and the upper bound leaves room for
    // the move, the refresh and the polling.
    QVERIFY2(elapsed >= kLimitMs - 100 && elapsed < kLimitMs + 4500, qPrintable(QString::number(elapsed)));
    // An unanswered report is not an error: the cleanup ends with the normal success status.
    QVERIFY(!model.error());
    QCOMPARE(model.status(), QStringLiteral("Cleanup complete. Items are recoverable from Trash."));
    QCOMPARE(model.cleanupReceipt()->movedCount, 1);
}

// Runs the tests without a GUI application; the moc include supplies the code for Q_OBJECT.
QTEST_GUILESS_MAIN(ScanModelTrashTest)
#include "ScanModelTrashTest.moc"
