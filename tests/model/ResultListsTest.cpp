// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ResultLists.h"
#include "model/FileOrder.h"
#include "model/FileSortOption.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(QList<qint64>)

namespace {
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));

// Items named by their place in `sizes`, one folder, all modified `days` ago.
FileList itemsOfSizes(const QList<qint64>& sizes, const QList<int>& days = {})
{
    FileList items;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int age = i < days.size() ? days[i] : 0;
        items.append(FileItem::make("/Users/ann/Downloads/" + QByteArray::number(i) + ".dmg", sizes[i],
                                    kNow.addDays(-age).toMSecsSinceEpoch()));
    }
    return items;
}

QList<int> placesIn(const FileList& items, const FileList& order)
{
    QList<int> places;
    for (const FileItem& item : order)
        places.append(int(items.indexOf(item)));
    return places;
}

RuleContext annsContext()
{
    return {HomePaths::from("/Users/ann"), ScanCutoffs::at(kNow)};
}

// What a finished scan that discovered `items` in their order publishes.
ScanCollections scanned(const FileList& items, const RuleContext& context)
{
    BatchLists lists;
    for (const FileItem& item : items)
        addToBatchLists(item, context, lists);
    const std::optional<OrganizedResults> organized =
        organizeResults({items, lists.safe, lists.old, lists.quick}, context, {});
    ScanCollections out;
    out.files = organized->files;
    out.largestFiles = organized->largestFiles;
    out.safeFiles = organized->safeFiles;
    out.oldFiles = organized->oldFiles;
    out.quickWins = organized->quickWins;
    out.planLargeFiles = lists.planLarge;
    out.planOldFiles = lists.planOld;
    out.planQuickWins = lists.planQuick;
    for (const FileItem& item : items)
        out.totalBytes += item.bytes();
    return out;
}
} // namespace

class ResultListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeOrderIsStable_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("ties keep discovery order") << QList<qint64>{5, 9, 5, 9, 0} << QList<int>{1, 3, 0, 2, 4};
        // A size too wide to share 64 bits with the position takes the wide keys.
        constexpr qint64 huge = std::numeric_limits<qint64>::max();
        QTest::newRow("largest possible size") << QList<qint64>{1, huge, 1, huge} << QList<int>{1, 3, 0, 2};
        QTest::newRow("all empty") << QList<qint64>{0, 0, 0} << QList<int>{0, 1, 2};
        QTest::newRow("sizes over several bytes")
            << QList<qint64>{300, qint64(1) << 40, 0, 256, qint64(1) << 40, 255} << QList<int>{1, 4, 0, 3, 5, 2};
        QTest::newRow("one item") << QList<qint64>{7} << QList<int>{0};
        QTest::newRow("none") << QList<qint64>{} << QList<int>{};
    }
    void sizeOrderIsStable()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QList<int>, order);
        const FileList items = itemsOfSizes(sizes);
        QCOMPARE(placesIn(items, largestFirst(items)), order);
    }

    void largestKeepsTheEarlierOfEqualSizes()
    {
        QList<qint64> sizes(kLargestFilesCap + 50, 10);
        sizes[120] = 11;
        const FileList items = itemsOfSizes(sizes);
        const FileList merged = mergeLargest(items.first(80), items.sliced(80));
        QCOMPARE(merged.size(), kLargestFilesCap);
        QCOMPARE(merged[0], items[120]);
        QCOMPARE(merged[1], items[0]);
        QCOMPARE(merged.last(), items[kLargestFilesCap - 2]);
    }

    // Organizing reorders the lists the walk filled; the result must be what judging every
    // size-sorted file again gives: review lists in size order, old files oldest first with
    // equal dates in size order.
    void organizedListsFollowTheSortedFiles()
    {
        const auto home = HomePaths::from("/Users/ann");
        const RuleContext context{home, ScanCutoffs::at(kNow)};
        const FileList items = itemsOfSizes({3, 8, 8, 1, 8, 5}, {400, 400, 10, 40, 400, 500});
        DiscoveredLists discovered{items, {}, {}, {}};
        BatchLists lists;
        for (const FileItem& item : items)
            addToBatchLists(item, context, lists);
        discovered.safeFiles = lists.safe;
        discovered.oldFiles = lists.old;
        discovered.quickWins = lists.quick;

        const std::optional<OrganizedResults> results = organizeResults(discovered, context, {});
        QVERIFY(results);
        QCOMPARE(placesIn(items, results->files), (QList<int>{1, 2, 4, 5, 0, 3}));
        QCOMPARE(placesIn(items, results->safeFiles), (QList<int>{1, 4, 5, 0, 3}));
        QCOMPARE(placesIn(items, results->quickWins), (QList<int>{1, 4, 5, 0, 3}));
        QCOMPARE(placesIn(items, results->oldFiles), (QList<int>{5, 1, 4, 0}));
        QCOMPARE(results->largestFiles, results->files);
    }

    // The organizing after a scan, the window's sorted lists and Put Back's reinsertion place
    // files alike, ties included: the files put back (the last `returned` of the scan) land
    // where a scan that found them last would have put them, and the window's orders keep
    // the model's lists as they are.
    void scanWindowAndPutBackAgree_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<int>("returned");
        QTest::newRow("equal sizes") << QList<qint64>{4, 4, 4, 4} << QList<int>{400, 10, 400, 40} << 2;
        QTest::newRow("old files of one date, the returned larger")
            << QList<qint64>{3, 5, 8, 8} << QList<int>{400, 400, 400, 400} << 2;
        QTest::newRow("old files of one date, the returned smaller")
            << QList<qint64>{8, 5, 3, 3} << QList<int>{400, 400, 400, 400} << 2;
        QTest::newRow("sizes and dates both tie")
            << QList<qint64>{6, 6, 2, 6, 6} << QList<int>{500, 400, 500, 500, 400} << 3;
        QTest::newRow("everything returned") << QList<qint64>{1, 9, 9} << QList<int>{800, 800, 40} << 3;
        QTest::newRow("nothing returned") << QList<qint64>{7, 7, 1} << QList<int>{800, 800, 40} << 0;
    }
    void scanWindowAndPutBackAgree()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QList<int>, days);
        QFETCH(int, returned);
        const RuleContext context = annsContext();
        const FileList items = itemsOfSizes(sizes, days);
        const ScanCollections scan = scanned(items, context);

        QCOMPARE(placesIn(items, apply(FileSortOption::Largest, items)), placesIn(items, scan.files));
        // The size order is sorted once: the window's Largest First takes the scan's list as it is.
        QVERIFY(apply(FileSortOption::Largest, scan.files).isSharedWith(scan.files));
        QCOMPARE(placesIn(items, apply(FileSortOption::Oldest, scan.oldFiles)), placesIn(items, scan.oldFiles));

        const qsizetype kept = items.size() - returned;
        const ScanCollections grown = withAddedItems(scanned(items.first(kept), context), items.sliced(kept), context);
        QCOMPARE(placesIn(items, grown.files), placesIn(items, scan.files));
        QCOMPARE(placesIn(items, grown.largestFiles), placesIn(items, scan.largestFiles));
        QCOMPARE(placesIn(items, grown.safeFiles), placesIn(items, scan.safeFiles));
        QCOMPARE(placesIn(items, grown.oldFiles), placesIn(items, scan.oldFiles));
        QCOMPARE(placesIn(items, grown.quickWins), placesIn(items, scan.quickWins));
        QCOMPARE(placesIn(items, grown.planOldFiles), placesIn(items, scan.planOldFiles));
        QCOMPARE(grown.totalBytes, scan.totalBytes);
    }
};

QTEST_GUILESS_MAIN(ResultListsTest)
#include "ResultListsTest.moc"
