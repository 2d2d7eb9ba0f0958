// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/CleanupRunner.h"
#include "cleanup/FileRevalidation.h"
#include "platform/FreedesktopTrash.h"
#include "support/TestSupport.h"

#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace testsupport;

// Declared so that ItemCheck can be a data column of eachItemPassesItsOwnCheck.
Q_DECLARE_METATYPE(ItemCheck)

namespace {

// A home with a real Trash in a data folder beside it.
struct RunnerFixture {
    TestHome home;
    // The Trash lives at root/data, so a moved file lands in root/data/Trash/files under its own
    // name, as the checks below expect.
    FreedesktopTrash trash{home.root() + "/data"};
    // Shared by every Cleanup the fixture builds; the runner's checks judge each path against
    // these home paths.
    std::shared_ptr<const HomePaths> homePaths = HomePaths::from(home.path());

    FileItem file(const QByteArray& relative, qint64 size)
    {
        writeFile(home.file(relative), size);
        // The item's size is the size written, so the byte counts in the results are the sums of
        // these sizes.
        return FileItem::make(home.file(relative), size, std::nullopt);
    }
    Cleanup scannedFiles(const FileList& files) const
    {
        // Every item gets the ScannedFile check, which refuses a file under Library/Caches but
        // accepts one under Documents.
        return Cleanup::ofFiles(files, ItemCheck::ScannedFile, homePaths);
    }
};

} // namespace

class CleanupRunnerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachItemIsCheckedThenMovedInOrder()
    {
        RunnerFixture fx;
        // kept is refused by its check, so it stays; it is still reported and counted as failed.
        const FileItem kept = fx.file("Library/Caches/app/cache.db", 10); // refused by the checks
        const FileItem a = fx.file("Documents/a.txt", 100);
        // gone is never written, so the check lets it through but the Trash cannot move it:
        // TrashRefused rather than Refused.
        const FileItem gone = FileItem::make(fx.home.file("Documents/gone.txt"), 7, std::nullopt);
        const FileItem b = fx.file("Documents/b.txt", 200);
        QList<qsizetype> told;
        // The two empty arguments are the progress callback and the stop token; the last callback
        // is told each item's outcome as it is handled.
        const CleanupResult result = runCleanup(fx.scannedFiles({kept, a, gone, b}), &fx.trash, {}, {},
                                                [&](qsizetype index, const ItemOutcome&) { told.append(index); });

        // The item callback sees every index in list order, refused and failed items included.
        QCOMPARE(told, QList<qsizetype>({0, 1, 2, 3}));
        QCOMPARE(result.outcomes.size(), 4);
        QCOMPARE(result.outcomes[0].kind, ItemOutcome::Kind::Refused);
        QCOMPARE(result.outcomes[1].kind, ItemOutcome::Kind::Moved);
        QCOMPARE(result.outcomes[2].kind, ItemOutcome::Kind::TrashRefused);
        QCOMPARE(result.outcomes[3].kind, ItemOutcome::Kind::Moved);
        QCOMPARE(result.movedCount, 2);
        QCOMPARE(result.movedBytes, 300);
        // failedCount counts Refused and TrashRefused alike: kept and gone make 2, while a and b
        // make 100 + 200 = 300 moved bytes.
        QCOMPARE(result.failedCount, 2);
        QVERIFY(existsNoFollow(kept.path()));
        QVERIFY(!existsNoFollow(a.path()) && !existsNoFollow(b.path()));
        QVERIFY(existsNoFollow(fx.home.root() + "/data/Trash/files/a.txt"));

        // What the window and the command line show for one item left in place.
        QVERIFY(!leftInPlaceText(result.outcomes[0], kept.path()).startsWith(QStringLiteral("Could not move")));
        QVERIFY(leftInPlaceText(result.outcomes[2], gone.path())
                    .startsWith(QStringLiteral("Could not move gone.txt to Trash: ")));
        // The receipt copies the result's counts and stamps the time it is given.
        const CleanupReceipt receipt = result.receipt(fx.home.now());
        QCOMPARE(receipt.movedCount, 2);
        QCOMPARE(receipt.movedBytes, 300);
        QCOMPARE(receipt.failedCount, 2);
        QCOMPARE(receipt.completedAt, fx.home.now());
    }

    // Another item took a checked one's place before its rename and could not go back: the
    // receipt counts the checked item as left in place and says where the other one is.
    void theReceiptNamesWhatWentToTheTrashInstead()
    {
        RunnerFixture fx;
        const FileItem a = fx.file("Documents/a.txt", 100);
        writeFile(fx.home.file("Documents/other/inner.txt"), 5);
        const QByteArray other = fx.home.file("Documents/other");
        // Just before the rename the hook swaps a.txt with the folder other, so the folder is what
        // goes into the Trash; once renamed, a new file at a's path keeps the folder from being
        // put back.
        fx.trash.setMoveStepHook([&](FreedesktopTrash::MoveStep step, const QByteArray&) {
            if (step == FreedesktopTrash::MoveStep::BeforeRename)
                QVERIFY(::renameat2(AT_FDCWD, a.path().constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0);
            if (step == FreedesktopTrash::MoveStep::Renamed)
                writeFile(a.path(), 1);
        });
        const CleanupResult result = runCleanup(fx.scannedFiles({a}), &fx.trash);
        // The checked file never moved, so nothing is counted as moved and inTrash stays empty;
        // the folder shows up only in the receipt.
        QCOMPARE(result.movedCount, 0);
        QCOMPARE(result.failedCount, 1);
        QVERIFY(result.inTrash.isEmpty());
        const CleanupReceipt receipt = result.receipt(fx.home.now());
        QCOMPARE(receipt.inTrashInstead.size(), 1);
        const ReceiptItem& instead = receipt.inTrashInstead.front();
        QCOMPARE(instead.trashed.trashedName, QByteArray("a.txt"));
        // The entry is named a.txt but is the swapped-in folder, which isFolder records.
        QVERIFY(instead.trashed.isFolder);
        QCOMPARE(instead.stayedReason, result.outcomes.front().reason);
        // The reason names the folder's full path in the Trash, so it can be found there.
        QVERIFY2(instead.stayedReason.contains(QFile::decodeName(fx.home.root() + "/data/Trash/files/a.txt")),
                 qPrintable(instead.stayedReason));
        QVERIFY(existsNoFollow(fx.home.root() + "/data/Trash/files/a.txt/inner.txt"));
    }

    void aDryRunChecksEverythingAndMovesNothing()
    {
        RunnerFixture fx;
        const FileItem a = fx.file("Documents/a.txt", 100);
        const FileItem gone = FileItem::make(fx.home.file("Documents/gone.txt"), 7, std::nullopt);
        // CheckOnlyTrash wraps the real Trash for a dry run: a counts as moved yet stays, and not
        // even the Trash folder is created.
        CheckOnlyTrash checkOnly(fx.trash);
        const CleanupResult result = runCleanup(fx.scannedFiles({a, gone}), &checkOnly);
        QCOMPARE(result.movedCount, 1);
        QCOMPARE(result.outcomes[1].kind, ItemOutcome::Kind::TrashRefused);
        QVERIFY(existsNoFollow(a.path()));
        QVERIFY(!existsNoFollow(fx.home.root() + "/data/Trash"));
    }

    void withoutATrashNothingMoves()
    {
        RunnerFixture fx;
        const FileItem a = fx.file("Documents/a.txt", 100);
        // With no Trash every item is TrashRefused and stays where it is; the check itself still
        // runs first.
        const CleanupResult result = runCleanup(fx.scannedFiles({a}), nullptr);
        QCOMPARE(result.outcomes[0].kind, ItemOutcome::Kind::TrashRefused);
        QVERIFY(existsNoFollow(a.path()));
    }

    // Each item is judged by the check it carries, right before it moves.
    void eachItemPassesItsOwnCheck_data()
    {
        QTest::addColumn<ItemCheck>("check");
        QTest::addColumn<QByteArray>("path");   // below the home; "Library/Caches/docs" leads to "Documents"
        QTest::addColumn<int>("developerKind"); // for a developer folder
        QTest::addColumn<bool>("moves");
        QTest::newRow("a scanned file") << ItemCheck::ScannedFile << QByteArray("Documents/a.txt") << 0 << true;
        QTest::newRow("a scanned file in app data")
            << ItemCheck::ScannedFile << QByteArray("Library/Caches/c.db") << 0 << false;
        // The kernel's path of the first is Documents/a.txt: only a path judged as given is refused.
        QTest::newRow("a scanned file through a link")
            << ItemCheck::ScannedFile << QByteArray("Library/Caches/docs/a.txt") << 0 << true;
        QTest::newRow("a given path through a link")
            << ItemCheck::GivenPath << QByteArray("Library/Caches/docs/a.txt") << 0 << false;
        QTest::newRow("a scanned folder") << ItemCheck::ScannedFolder << QByteArray("Documents") << 0 << true;
        QTest::newRow("a developer folder where its kind lives")
            << ItemCheck::DeveloperFolder << QByteArray(".npm/_cacache") << int(DeveloperCleanupKind::NpmCache) << true;
        QTest::newRow("a developer folder elsewhere")
            << ItemCheck::DeveloperFolder << QByteArray("Documents") << int(DeveloperCleanupKind::NpmCache) << false;
    }

    void eachItemPassesItsOwnCheck()
    {
        QFETCH(ItemCheck, check);
        QFETCH(QByteArray, path);
        QFETCH(int, developerKind);
        QFETCH(bool, moves);
        RunnerFixture fx;
        fx.file("Documents/a.txt", 100);
        fx.file(".npm/_cacache/index", 10);
        fx.file("Library/Caches/c.db", 10);
        // docs inside Library/Caches links to Documents, so Library/Caches/docs/a.txt is the same
        // file as Documents/a.txt.
        QVERIFY(::symlink(fx.home.file("Documents").constData(), fx.home.file("Library/Caches/docs").constData()) == 0);
        const QByteArray full = fx.home.file(path);
        CleanupItem item;
        switch (check) {
        case ItemCheck::ScannedFolder: item = CleanupItem::scannedFolder(full, 100); break;
        case ItemCheck::DeveloperFolder:
            // A developer item at its path with size 10 and the row's kind; only an NpmCache item
            // at .npm/_cacache passes its check.
            item = CleanupItem::developer({full, QStringLiteral("t"), QStringLiteral("d"), 10,
                                           DeveloperCleanupKind(developerKind)});
            break;
        // ScannedFile and GivenPath items are built directly from a FileItem, with the two
        // trailing members left empty.
        default: item = {check, FileItem::make(full, 100, std::nullopt), {}, {}};
        }
        const CleanupResult result = runCleanup({Cleanup::Direction::ToTrash, {item}, fx.homePaths}, &fx.trash);
        QCOMPARE(result.outcomes.size(), 1);
        QCOMPARE(result.outcomes[0].moved(), moves);
        if (!moves)
            QCOMPARE(result.outcomes[0].kind, ItemOutcome::Kind::Refused);
        // A moved item no longer exists at its path, and one that stays still does.
        QCOMPARE(existsNoFollow(full), !moves);
    }

    // Put Back runs on the same runner: each entry goes back, or stays in the Trash with its
    // reason; the entries a stop kept from being handled stay too, saying so.
    void putBackReturnsWhatItCanAndKeepsTheRest()
    {
        RunnerFixture fx;
        const FileItem a = fx.file("Documents/a.txt", 100);
        const FileItem b = fx.file("Documents/b.txt", 200);
        const FileItem c = fx.file("Documents/c.txt", 300);
        // All three move first; their inTrash entries are what Put Back is given.
        const CleanupResult moved = runCleanup(fx.scannedFiles({a, b, c}), &fx.trash);
        QCOMPARE(moved.inTrash.size(), 3);
        // A new file at b's original place makes b's return fail, so b stays in the Trash with a
        // reason.
        writeFile(b.path(), 5); // b's place is taken meanwhile

        std::stop_source stop;
        // The stop comes in b's callback, index 1, so c is never handled and only two outcomes
        // exist.
        const CleanupResult back = runCleanup(Cleanup::putBack(moved.inTrash), &fx.trash, {}, stop.get_token(),
                                              [&](qsizetype index, const ItemOutcome&) {
                                                  if (index == 1)
                                                      stop.request_stop();
                                              });
        QCOMPARE(back.outcomes.size(), 2);
        QCOMPARE(back.movedCount, 1);
        QCOMPARE(back.movedBytes, 100);
        // Two failures out of two outcomes with one moved: b, which could not go back, plus c,
        // which the stop kept from being handled; 100 bytes is a's size.
        QCOMPARE(back.failedCount, 2);
        QCOMPARE(back.putBack.size(), 1);
        QCOMPARE(back.putBack[0].trashed.originalPath, a.path());
        QVERIFY(existsNoFollow(a.path()));
        QCOMPARE(back.inTrash.size(), 2);
        QCOMPARE(back.inTrash[0].trashed.originalPath, b.path());
        QVERIFY(!back.inTrash[0].stayedReason.isEmpty());
        QCOMPARE(back.inTrash[1].trashed.originalPath, c.path());
        // An item left by the stop gets this fixed reason and stays in the Trash.
        QCOMPARE(back.inTrash[1].stayedReason, QStringLiteral("Put Back was stopped before this item."));
        QVERIFY(!existsNoFollow(c.path()));

        const CleanupReceipt receipt = back.receipt(fx.home.now());
        QCOMPARE(receipt.kind, CleanupReceipt::Kind::PutBack);
        QCOMPARE(receipt.movedCount, 1);
        QCOMPARE(receipt.failedCount, 2);
        QCOMPARE(receipt.inTrash, back.inTrash); // what a second Put Back may still take
    }

    void progressStepsAndTheirEnd_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("stopAfterStep"); // 0: never
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("handled");
        // The first row steps on every item; the second has 100 items and expects 50 steps, one
        // every second item.
        QTest::newRow("each of a few") << 3 << 0 << QList<int>{1, 2, 3} << 3;
        QTest::newRow("fifty steps of a hundred") << 100 << 0 << QList<int>{} << 100;
        // The listener returns false at its second step, so the run ends after 2 of the 5 items.
        QTest::newRow("the listener leaves") << 5 << 2 << QList<int>{1, 2} << 2;
    }

    void progressStepsAndTheirEnd()
    {
        QFETCH(int, items);
        QFETCH(int, stopAfterStep);
        QFETCH(QList<int>, steps);
        QFETCH(int, handled);
        FileList list;
        for (int i = 0; i < items; ++i)
            list.append(FileItem::make("/nowhere/f" + QByteArray::number(i), 1, std::nullopt));
        // No Trash: every item stays, and each is still a step.
        QList<int> seen;
        const CleanupResult result =
            runCleanup(Cleanup::ofFiles(list, ItemCheck::ScannedFile, HomePaths::from("/home/none")), nullptr,
                       [&](int done, int total) {
                           // QCOMPARE returns from its function on failure, which a callback
                           // returning bool cannot do; the immediately called lambda gives it a
                           // function of its own.
                           [&] { QCOMPARE(total, items); }();
                           seen.append(done);
                           // Returning false asks the runner to stop; with stopAfterStep at 0 it
                           // never does.
                           return stopAfterStep == 0 || int(seen.size()) < stopAfterStep;
                       });
        QCOMPARE(int(result.outcomes.size()), handled);
        if (!steps.isEmpty())
            QCOMPARE(seen, steps);
        else
            QCOMPARE(seen.size(), 50); // every second item, the last included
        // The last step reported always equals the items handled, so the final item is reported
        // even when it falls between intervals.
        QCOMPARE(seen.last(), handled);
    }

    void progressInterval_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("interval");
        // The rows fit total divided by 50, at least 1 and at most 25: 1249 gives 24, 1250 gives
        // 25, and 100000 still gives 25.
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("49") << 49 << 1;
        QTest::newRow("50") << 50 << 1;
        QTest::newRow("1249") << 1249 << 24;
        QTest::newRow("1250") << 1250 << 25;
        QTest::newRow("100000") << 100000 << 25;
    }

    void progressInterval()
    {
        QFETCH(int, total);
        QFETCH(int, interval);
        QCOMPARE(cleanupProgressInterval(total), interval);
    }

    void aStopEndsTheRunBeforeTheNextItem()
    {
        std::stop_source stop;
        FileList list;
        for (int i = 0; i < 4; ++i)
            list.append(FileItem::make("/nowhere/f" + QByteArray::number(i), 1, std::nullopt));
        // The stop is requested in the second item's callback, and the runner checks it before
        // taking the third.
        int handled = 0;
        const CleanupResult result =
            runCleanup(Cleanup::ofFiles(list, ItemCheck::ScannedFile, HomePaths::from("/home/none")), nullptr, {},
                       stop.get_token(), [&](qsizetype, const ItemOutcome&) {
                           if (++handled == 2)
                               stop.request_stop();
                       });
        QCOMPARE(handled, 2);
        QCOMPARE(result.outcomes.size(), 2);
        // Both handled items failed for want of a Trash; unlike Put Back, the two items never
        // reached are not counted as failed.
        QCOMPARE(result.failedCount, 2);
    }
};

QTEST_GUILESS_MAIN(CleanupRunnerTest)
#include "CleanupRunnerTest.moc"
