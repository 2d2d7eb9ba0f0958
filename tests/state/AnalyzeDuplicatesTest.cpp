// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/DuplicateFinder.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include <unistd.h>

using namespace testsupport;

namespace {

// Two verified groups in a home: the copies sit in Downloads, the keepers in Documents and
// on the Desktop; one more file of a shared size matches nothing.
struct DuplicateHome {
    // Every path in the tests is built through home.file, and each model is constructed from
    // home.services(), so a scan sees only this tree.
    TestHome home;
    DuplicateHome()
    {
        // The two film files have the same size and the same fill byte, so their contents are
        // equal and they form one group; other.mov shares the size but has a different fill byte,
        // so it stays out of every group.
        writeFile(home.file("Documents/film.mov"), 2'000'000, std::nullopt, 'f');
        writeFile(home.file("Downloads/film.mov"), 2'000'000, std::nullopt, 'f');
        writeFile(home.file("Downloads/other.mov"), 2'000'000, std::nullopt, 'o');
        // The song pair forms the second group; small.txt has the same fill byte but a size no
        // other file has, so it has no candidate partner at all.
        writeFile(home.file("Desktop/song.mp3"), 1'500'000, std::nullopt, 's');
        writeFile(home.file("Downloads/song.mp3"), 1'500'000, std::nullopt, 's');
        writeFile(home.file("Downloads/small.txt"), 1'000, std::nullopt, 's');
    }
};

// Searches the scanned files one by one for an exact path match; when no file has that path it
// returns a null QUuid, so an expected-ID set built from a wrong path fails the comparison instead
// of crashing.
QUuid idOf(const ScanModel& model, const QByteArray& path)
{
    for (const FileItem& item : model.files()) {
        if (item.path() == path)
            return item.id();
    }
    return {};
}

} // namespace

class AnalyzeDuplicatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the order in which verification publishes its signals, both as it starts and as it
    // finishes.
    void verificationPublishesCopiesWithGroupsThenFlags()
    {
        DuplicateHome fixture;
        ScanModel model(fixture.home.services());
        QVERIFY(scanAndWait(model, fixture.home.path()));

        // Each handler reads the model at the moment its signal fires, so the list records what a
        // listener would see at each step, not just the final state.
        QStringList events;
        connect(&model, &ScanModel::duplicateGroupsChanged, this, [&] {
            events << QStringLiteral("groups %1 copies %2")
                          .arg(model.duplicateGroups().size())
                          .arg(model.duplicateCopyIDs().size());
        });
        connect(&model, &ScanModel::duplicateScanningChanged, this,
                [&] { events << QStringLiteral("scanning %1").arg(model.duplicateScanning()); });
        connect(&model, &ScanModel::duplicatesAnalyzedChanged, this,
                [&] { events << QStringLiteral("analyzed %1").arg(model.duplicatesAnalyzed()); });

        // Starting is synchronous: before analyzeDuplicates returns, scanning is 1, analyzed is 0
        // and the groups and copies are emptied, in that order.
        model.analyzeDuplicates();
        QCOMPARE(events, (QStringList{"scanning 1", "analyzed 0", "groups 0 copies 0"}));
        QVERIFY(model.duplicateTask().isValid());
        // Only the finishing updates matter from here on, so the start events are dropped before
        // waiting.
        events.clear();
        QVERIFY(waitUntil([&] { return !model.duplicateScanning(); }));
        // The copies are known by the time the groups are announced, so the selection's
        // unsafe count is right in the same update.
        QCOMPARE(events, (QStringList{"groups 2 copies 2", "scanning 0", "analyzed 1"}));

        // The test relies on the film group coming before the song group.
        const QList<FileList>& groups = model.duplicateGroups();
        QCOMPARE(pathsOf(groups.at(0)).size(), 2);
        QVERIFY(pathsOf(groups.at(0)).contains(fixture.home.file("Documents/film.mov")));
        QVERIFY(pathsOf(groups.at(1)).contains(fixture.home.file("Desktop/song.mp3")));
        // Copies are every member but the keeper; Documents and Desktop beat Downloads.
        QCOMPARE(model.duplicateCopyIDs(), (QSet<QUuid>{idOf(model, fixture.home.file("Downloads/film.mov")),
                                                        idOf(model, fixture.home.file("Downloads/song.mp3"))}));
        // Verification sets no status text of its own, so the status still carries the scan's
        // completion message.
        QVERIFY(model.status().startsWith(QStringLiteral("Scan complete."))); // no status of its own
    }

    // Starting again after a verification changes four published fields: whoever hears of any
    // of them reads all four new, never a verification that runs beside the old groups.
    void aNewVerificationIsAnnouncedWhole()
    {
        DuplicateHome fixture;
        ScanModel model(fixture.home.services());
        QVERIFY(scanAndWait(model, fixture.home.path()));
        model.analyzeDuplicates();
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));
        QCOMPARE(model.duplicateGroups().size(), 2);

        QStringList seen;
        const auto record = [&] {
            seen << QStringLiteral("verifying %1 analyzed %2 groups %3 copies %4")
                        .arg(model.duplicateScanning())
                        .arg(model.duplicatesAnalyzed())
                        .arg(model.duplicateGroups().size())
                        .arg(model.duplicateCopyIDs().size());
        };
        // All four change signals share one recorder, so a listener on any of them is checked; on
        // a restart each fires exactly once, giving four entries.
        for (auto changed : {&ScanModel::duplicateScanningChanged, &ScanModel::duplicatesAnalyzedChanged,
                             &ScanModel::duplicateGroupsChanged, &ScanModel::duplicateProgressChanged})
            connect(&model, changed, this, record);
        model.analyzeDuplicates();
        QCOMPARE(seen.size(), 4);
        // Every entry shows the fully reset state, so all four fields must be updated before the
        // first of the signals is emitted.
        QCOMPARE(seen, QStringList(4, QStringLiteral("verifying 1 analyzed 0 groups 0 copies 0")));
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));
    }

    // A second name of the keeper's file is offered nowhere: not as a verified copy, not in
    // the safe list, not among the copies a group selects.
    void secondNameOfTheKeeperIsNoCopy()
    {
        TestHome home;
        writeFile(home.file("Documents/film.mov"), 2'000'000, std::nullopt, 'f');
        writeFile(home.file("Downloads/film.mov"), 2'000'000, std::nullopt, 'f');
        makeFolder(home.file("Pictures"));
        // ::link makes a hard link: Pictures/film.mov is another name for the keeper's own file,
        // with matching bytes, not an independent copy.
        QCOMPARE(::link(home.file("Documents/film.mov").constData(), home.file("Pictures/film.mov").constData()), 0);
        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, home.path()));
        model.analyzeDuplicates();
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));

        QCOMPARE(model.duplicateGroups().size(), 1);
        const QUuid copy = idOf(model, home.file("Downloads/film.mov"));
        // Only Downloads/film.mov is a copy; the hard link is left out even though its contents
        // match the group.
        QCOMPARE(model.duplicateCopyIDs(), QSet<QUuid>{copy});
        QCOMPARE(pathsOf(model.safeCleanupItems()), QByteArrayList{home.file("Downloads/film.mov")});
        // front() is reached only after the group count was checked as 1; selecting the group's
        // copies must pick the same single ID.
        model.selectDuplicateCopies(model.duplicateGroups().front());
        QCOMPARE(model.selectedIDs(), QSet<QUuid>{copy});
    }

    // A copy whose file has another name, outside the group, frees nothing when it moves: it
    // is no verified copy, not in the safe list, not selected with the group's copies, and its
    // bytes are not reclaimable.
    void copyWithAnotherNameIsNotOffered()
    {
        TestHome home;
        writeFile(home.file("Documents/film.mov"), 2'000'000, std::nullopt, 'f');
        writeFile(home.file("Downloads/film.mov"), 2'000'000, std::nullopt, 'f');
        writeFile(home.file("Downloads/film copy.mov"), 2'000'000, std::nullopt, 'f');
        // The extra name is placed in the home's parent, outside the scanned tree, so the scan
        // never lists it and the group still has exactly three members.
        QCOMPARE(::link(home.file("Downloads/film.mov").constData(), home.file("../film link.mov").constData()), 0);
        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, home.path()));
        model.analyzeDuplicates();
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));

        QCOMPARE(model.duplicateGroups().size(), 1);
        const FileList& group = model.duplicateGroups().front();
        QCOMPARE(group.size(), 3);
        const QUuid offered = idOf(model, home.file("Downloads/film copy.mov"));
        const QUuid shared = idOf(model, home.file("Downloads/film.mov"));
        // Downloads/film.mov shares its file with the outside link, so moving it would free
        // nothing; only "film copy.mov" is offered.
        QCOMPARE(model.duplicateCopyIDs(), QSet<QUuid>{offered});
        QCOMPARE(pathsOf(model.safeCleanupItems()), QByteArrayList{home.file("Downloads/film copy.mov")});
        // Of three 2,000,000-byte members, the keeper and the shared-name file free nothing, which
        // leaves 2,000,000 bytes from the one offered copy.
        QCOMPARE(reclaimableBytes(group, model.duplicateIdentities()), 2'000'000);
        QVERIFY(!model.selectedIDs().contains(shared));
        model.selectDuplicateCopies(group);
        QCOMPARE(model.selectedIDs(), QSet<QUuid>{offered});
    }

    // Before a copy moves, its keeper must still be the file it was verified against: a copy
    // whose keeper was written to, replaced or removed may hold the only bytes left.
    void copyStaysWhenItsKeeperChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("moves");
        // An empty change string leaves the keeper exactly as it was when verified.
        QTest::newRow("keeper as verified") << QString() << true;
        QTest::newRow("keeper rewritten, same size") << "rewrite" << false;
        QTest::newRow("keeper replaced") << "replace" << false;
        QTest::newRow("keeper removed") << "remove" << false;
    }
    void copyStaysWhenItsKeeperChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, moves);
        // This fixture provides the model, a Trash whose files folder is trashFiles(), and
        // waitForCleanup.
        TrashHome fx(TrashHome::DataFolder::BesideHome);
        const QByteArray keeper = fx.file("Documents/film.mov");
        const QByteArray copy = fx.file("Downloads/film.mov");
        // The keeper is backdated ten days while the copy keeps the current time.
        writeFile(keeper, 2'000'000, QDateTime::currentDateTime().addDays(-10), 'f');
        writeFile(copy, 2'000'000, std::nullopt, 'f');
        ScanModel& model = fx.model();
        QVERIFY(fx.scanHome());
        model.analyzeDuplicates();
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));
        model.selectDuplicateCopies(model.duplicateGroups().value(0));
        // The selection holds only the Downloads file, so exactly one move is attempted.
        QCOMPARE(model.selectedIDs(), QSet<QUuid>{idOf(model, copy)});

        // Rewrite: same size but a different fill byte, so only a look at the contents reveals the
        // change.
        if (change == "rewrite")
            writeFile(keeper, 2'000'000, std::nullopt, 'g');
        // Replace: equal bytes in a new file are renamed over the keeper's path; the copy is still
        // expected to stay, so the check must notice that the path now names a different file.
        if (change == "replace") {
            writeFile(fx.file("Documents/new.mov"), 2'000'000, std::nullopt, 'f');
            QCOMPARE(::rename(fx.file("Documents/new.mov").constData(), keeper.constData()), 0);
        }
        if (change == "remove")
            QCOMPARE(::unlink(keeper.constData()), 0);
        // The move runs after the change, so whatever check precedes it sees the altered keeper.
        model.trashSelected();
        QVERIFY(fx.waitForCleanup());

        // Exactly one of the two places holds the file: the copy's own path when it stayed, the
        // Trash's files folder when it moved.
        QCOMPARE(existsNoFollow(copy), !moves);
        QCOMPARE(existsNoFollow(fx.trashFiles() + "/film.mov"), moves);
        const CleanupReceipt& receipt = *model.cleanupReceipt();
        // A refused copy is counted as a failure in the receipt, not dropped silently.
        QCOMPARE(receipt.movedCount, moves ? 1 : 0);
        QCOMPARE(receipt.failedCount, moves ? 0 : 1);
    }

    void refusedWhileBusy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("scanning") << QStringLiteral("scanning");
        QTest::newRow("verifying") << QStringLiteral("verifying");
        QTest::newRow("cleaning up") << QStringLiteral("cleaning up");
    }
    void refusedWhileBusy()
    {
        QFETCH(QString, busy);
        DuplicateHome fixture;
        ScanModel model(fixture.home.services());
        QVERIFY(scanAndWait(model, fixture.home.path()));
        if (busy == "scanning")
            model.scan(fixture.home.path());
        else if (busy == "verifying")
            model.analyzeDuplicates();
        else
            ScanModelTestAccess::beginCleanup(model, 1, QStringLiteral("Moving…"));
        // In the verifying row this snapshot is true and the task is the running one; in the other
        // rows it is false.
        const bool wasVerifying = model.duplicateScanning();
        const TaskHandle taskBefore = model.duplicateTask();

        QSignalSpy scanningSpy(&model, &ScanModel::duplicateScanningChanged);
        QSignalSpy groupsSpy(&model, &ScanModel::duplicateGroupsChanged);
        model.analyzeDuplicates();
        QCOMPARE(scanningSpy.count(), 0);
        QCOMPARE(groupsSpy.count(), 0);
        QCOMPARE(model.duplicateScanning(), wasVerifying);
        // An unchanged stop token means no new task replaced the earlier one.
        QCOMPARE(model.duplicateTask().stopToken() == taskBefore.stopToken(), true);
        // The fake cleanup has to be ended explicitly; cancelWork then stops whatever scan or
        // verification the row began.
        if (busy == "cleaning up")
            ScanModelTestAccess::finishCleanupProgress(model);
        model.cancelWork();
    }

    void verifyingAgainStartsFromEmpty()
    {
        DuplicateHome fixture;
        ScanModel model(fixture.home.services());
        QVERIFY(scanAndWait(model, fixture.home.path()));
        model.analyzeDuplicates();
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));
        QCOMPARE(model.duplicateGroups().size(), 2);

        // A restart clears everything at once: before any background work finishes, the groups and
        // copies are empty and scanning is true.
        model.analyzeDuplicates();
        QVERIFY(model.duplicateScanning());
        QVERIFY(!model.duplicatesAnalyzed());
        QVERIFY(model.duplicateGroups().isEmpty());
        QVERIFY(model.duplicateCopyIDs().isEmpty());
        QVERIFY(waitUntil([&] { return model.duplicatesAnalyzed(); }));
        QCOMPARE(model.duplicateGroups().size(), 2);
        QCOMPARE(model.duplicateCopyIDs().size(), 2);
    }

    // The work is done and its result is queued when the user stops or scans again: the
    // result must not appear.
    void resultArrivingAfterStopOrNewScanIsDropped_data()
    {
        QTest::addColumn<bool>("newScan");
        QTest::newRow("stop") << false;
        QTest::newRow("new scan") << true;
    }
    void resultArrivingAfterStopOrNewScanIsDropped()
    {
        QFETCH(bool, newScan);
        DuplicateHome fixture;
        ScanModel model(fixture.home.services());
        QVERIFY(scanAndWait(model, fixture.home.path()));
        model.analyzeDuplicates();
        // Waiting without running the event loop leaves the finished task's result queued.
        QVERIFY(model.duplicateTask().wait(30000));
        // Either a new scan of Downloads alone or a stop must make the queued result stale.
        if (newScan)
            QVERIFY(scanAndWait(model, fixture.home.file("Downloads")));
        else
            model.cancelWork();
        // Scanning is already off before the queued completion is delivered.
        QVERIFY(!model.duplicateScanning());
        // This delivers the stale result; the checks that follow confirm it was ignored.
        QCoreApplication::processEvents();
        QVERIFY(!model.duplicatesAnalyzed());
        QVERIFY(model.duplicateGroups().isEmpty());
        QVERIFY(model.duplicateCopyIDs().isEmpty());
        QVERIFY(!model.duplicateScanning());
    }

    // Stop while two equal 4 GiB files are read: the reading ends within a few chunks, far
    // short of the 8 GiB a verification to the end reads.
    void stopEndsALongVerificationPromptly()
    {
        TestHome home;
        // Sparse files of 4 << 30 = 4,294,967,296 bytes each give the verification a great deal to
        // read without taking that much disk space.
        writeSparse(home.file("big/one.img"), qint64(4) << 30);
        writeSparse(home.file("big/two.img"), qint64(4) << 30);
        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, home.file("big")));
        // The counter is atomic and held by shared_ptr so the callback can update it wherever the
        // task runs while the test reads it.
        auto bytesRead = std::make_shared<std::atomic<qint64>>(0);
        model.analyzeDuplicatesWithProgress([bytesRead](const DuplicateProgress& progress) {
            bytesRead->store(progress.bytesRead);
        });
        // Waiting until more than two fingerprint chunks have been read proves the reading is
        // under way before the stop.
        QVERIFY(waitUntil([&] { return bytesRead->load() > 2 * kFingerprintChunkBytes; }));
        // cancelWork marks the task cancelled at once; wait then gives the worker time to notice
        // the stop and return.
        model.cancelWork();
        QVERIFY(!model.duplicateScanning());
        QVERIFY(model.duplicateTask().isCancelled());
        QVERIFY(model.duplicateTask().wait(30000));
        // The limit is 1 << 30 bytes, an eighth of the 8 GiB a full comparison of both files would
        // read.
        QVERIFY2(bytesRead->load() < (qint64(1) << 30),
                 qPrintable(QStringLiteral("%1 bytes read").arg(bytesRead->load())));
        QCoreApplication::processEvents();
        QVERIFY(!model.duplicatesAnalyzed());
        QVERIFY(model.duplicateGroups().isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AnalyzeDuplicatesTest)
#include "AnalyzeDuplicatesTest.moc"
