#include "cleanup/CleanupRunner.h"
#include "cleanup/FileRevalidation.h"
#include "platform/FreedesktopTrash.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace testsupport;

namespace {

// A home with a real Trash in a data folder beside it.
struct RunnerFixture {
    TestHome home;
    FreedesktopTrash trash{home.root() + "/data"};
    std::shared_ptr<const HomePaths> homePaths = HomePaths::from(home.path());

    FileItem file(const QByteArray& relative, qint64 size)
    {
        writeFile(home.file(relative), size);
        return FileItem::make(home.file(relative), size, std::nullopt);
    }
    Cleanup scannedFiles(const FileList& files) const
    {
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
        const FileItem kept = fx.file("Library/Caches/app/cache.db", 10); // refused by the checks
        const FileItem a = fx.file("Documents/a.txt", 100);
        const FileItem gone = FileItem::make(fx.home.file("Documents/gone.txt"), 7, std::nullopt);
        const FileItem b = fx.file("Documents/b.txt", 200);
        QList<qsizetype> told;
        const CleanupResult result = runCleanup(fx.scannedFiles({kept, a, gone, b}), &fx.trash, {}, {},
                                                [&](qsizetype index, const ItemOutcome&) { told.append(index); });

        QCOMPARE(told, QList<qsizetype>({0, 1, 2, 3}));
        QCOMPARE(result.outcomes.size(), 4);
        QCOMPARE(result.outcomes[0].kind, ItemOutcome::Kind::Refused);
        QCOMPARE(result.outcomes[1].kind, ItemOutcome::Kind::Moved);
        QCOMPARE(result.outcomes[2].kind, ItemOutcome::Kind::TrashRefused);
        QCOMPARE(result.outcomes[3].kind, ItemOutcome::Kind::Moved);
        QCOMPARE(result.movedCount, 2);
        QCOMPARE(result.movedBytes, 300);
        QCOMPARE(result.failedCount, 2);
        QVERIFY(existsNoFollow(kept.path()));
        QVERIFY(!existsNoFollow(a.path()) && !existsNoFollow(b.path()));
        QVERIFY(existsNoFollow(fx.home.root() + "/data/Trash/files/a.txt"));

        // What the window and the command line show for one item left in place.
        QVERIFY(!leftInPlaceText(result.outcomes[0], kept.path()).startsWith(QStringLiteral("Could not move")));
        QVERIFY(leftInPlaceText(result.outcomes[2], gone.path())
                    .startsWith(QStringLiteral("Could not move gone.txt to Trash: ")));
        const CleanupReceipt receipt = result.receipt(fx.home.now());
        QCOMPARE(receipt.movedCount, 2);
        QCOMPARE(receipt.movedBytes, 300);
        QCOMPARE(receipt.failedCount, 2);
        QCOMPARE(receipt.completedAt, fx.home.now());
    }

    void aDryRunChecksEverythingAndMovesNothing()
    {
        RunnerFixture fx;
        const FileItem a = fx.file("Documents/a.txt", 100);
        const FileItem gone = FileItem::make(fx.home.file("Documents/gone.txt"), 7, std::nullopt);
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
        const CleanupResult result = runCleanup(fx.scannedFiles({a}), nullptr);
        QCOMPARE(result.outcomes[0].kind, ItemOutcome::Kind::TrashRefused);
        QVERIFY(existsNoFollow(a.path()));
    }

    void progressStepsAndTheirEnd_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("stopAfterStep"); // 0: never
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("handled");
        QTest::newRow("each of a few") << 3 << 0 << QList<int>{1, 2, 3} << 3;
        QTest::newRow("fifty steps of a hundred") << 100 << 0 << QList<int>{} << 100;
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
                           [&] { QCOMPARE(total, items); }();
                           seen.append(done);
                           return stopAfterStep == 0 || int(seen.size()) < stopAfterStep;
                       });
        QCOMPARE(int(result.outcomes.size()), handled);
        if (!steps.isEmpty())
            QCOMPARE(seen, steps);
        else
            QCOMPARE(seen.size(), 50); // every second item, the last included
        QCOMPARE(seen.last(), handled);
    }

    void progressInterval_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("interval");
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
        int handled = 0;
        const CleanupResult result =
            runCleanup(Cleanup::ofFiles(list, ItemCheck::ScannedFile, HomePaths::from("/home/none")), nullptr, {},
                       stop.get_token(), [&](qsizetype, const ItemOutcome&) {
                           if (++handled == 2)
                               stop.request_stop();
                       });
        QCOMPARE(handled, 2);
        QCOMPARE(result.outcomes.size(), 2);
        QCOMPARE(result.failedCount, 2);
    }
};

QTEST_GUILESS_MAIN(CleanupRunnerTest)
#include "CleanupRunnerTest.moc"
