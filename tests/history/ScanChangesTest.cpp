// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ScanChanges.h"
#include "history/ScanSummaries.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QTest>

#include <filesystem>
#include <map>

using namespace testsupport;

namespace {

using Totals = QList<QPair<QByteArray, qint64>>; // folder and bytes, in tree order

// Builds a summary of `root` from (folder, bytes) pairs kept in the given order; when `when` is
// invalid, a fixed UTC time is used instead, so every row built without a time shares the same
// `scannedAt`.
ScanSummary summaryOf(const QByteArray& root, const Totals& folders, const QDateTime& when = {})
{
    ScanSummary summary;
    summary.root = root;
    summary.scannedAt = when.isValid() ? when : QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    for (const auto& [path, bytes] : folders) {
        summary.folders.append({path, bytes, std::nullopt, 1});
        // `totalBytes` is taken only from the entry whose path equals `root`; a list without that
        // entry leaves it at its default.
        if (path == root)
            summary.totalBytes = bytes;
    }
    return summary;
}

using Kind = FolderChange::Kind;

// Every folder with a regular file below it, and the bytes of those files, walked here with
// the standard library rather than the scan's own walk.
std::map<QByteArray, qint64> walkedTotals(const QByteArray& root)
{
    std::map<QByteArray, qint64> totals;
    // `is_regular_file` follows symlinks, so the separate `is_symlink` check is what keeps
    // symlinked files out of the totals.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.toStdString())) {
        if (!entry.is_regular_file() || entry.is_symlink())
            continue;
        const qint64 bytes = qint64(entry.file_size());
        QByteArray folder = QByteArray::fromStdString(entry.path().parent_path().string());
        // Adds the file's bytes to its folder and to each ancestor up to and including `root`. For
        // example, `root/keep/deep/b.bin` of 2000 bytes adds 2000 to `root/keep/deep`, `root/keep`
        // and `root`. The loop ends only when `paths::parent` reaches `root` exactly, so `root`
        // must already be in the form that `paths::parent` produces.
        for (;;) {
            totals[folder] += bytes;
            if (folder == root)
                break;
            folder = paths::parent(folder);
        }
    }
    return totals;
}

// Returns a default summary when the scan fails or yields no tree, so the caller's comparisons
// then fail rather than the test stopping here.
ScanSummary scannedSummary(const QByteArray& root, const QDateTime& when)
{
    TestHome home;
    ScanModel model(home.services());
    if (!scanAndWait(model, root) || !model.folderTree())
        return {};
    return summarizeScan(root, *model.folderTree(), model.files(), model.categories(), when);
}

} // namespace

// These declarations let `QTest::addColumn` and `QFETCH` carry these types as data columns.
Q_DECLARE_METATYPE(ScanSummary)
Q_DECLARE_METATYPE(QList<FolderChange>)

class ScanChangesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foldersThatChangedLargestChangeFirst_data()
    {
        QTest::addColumn<ScanSummary>("earlier");
        QTest::addColumn<ScanSummary>("now");
        QTest::addColumn<QList<FolderChange>>("expected");
        QTest::addColumn<qint64>("totalDelta");

        // Rows come out by size of change: `/r/a` +30, then `/r` +20, then `/r/b` −10.
        QTest::newRow("grown and shrunk") << summaryOf("/r", {{"/r", 100}, {"/r/a", 60}, {"/r/b", 40}})
                                          << summaryOf("/r", {{"/r", 120}, {"/r/a", 90}, {"/r/b", 30}})
                                          << QList<FolderChange>{{"/r/a", 60, 90, Kind::Grew},
                                                                 {"/r", 100, 120, Kind::Grew},
                                                                 {"/r/b", 40, 30, Kind::Shrank}}
                                          << qint64(20);
        // A folder missing on one side counts as 0 there, so `/r/new` gives +70, `/r/old` gives
        // −50 and `/r` gives +20.
        QTest::newRow("new and removed") << summaryOf("/r", {{"/r", 50}, {"/r/old", 50}})
                                         << summaryOf("/r", {{"/r", 70}, {"/r/new", 70}})
                                         << QList<FolderChange>{{"/r/new", 0, 70, Kind::New},
                                                                {"/r/old", 50, 0, Kind::Removed},
                                                                {"/r", 50, 70, Kind::Grew}}
                                         << qint64(20);
        QTest::newRow("nothing changed") << summaryOf("/r", {{"/r", 50}, {"/r/a", 50}})
                                         << summaryOf("/r", {{"/r", 50}, {"/r/a", 50}}) << QList<FolderChange>{}
                                         << qint64(0);
        // Both folders change by 5, so the tie is broken by path and `/r/a` comes before `/r/b`,
        // whatever their order in the input. `/r` is unchanged and is left out.
        QTest::newRow("equal changes by path")
            << summaryOf("/r", {{"/r", 20}, {"/r/b", 10}, {"/r/a", 10}})
            << summaryOf("/r", {{"/r", 20}, {"/r/b", 5}, {"/r/a", 15}})
            << QList<FolderChange>{{"/r/a", 10, 15, Kind::Grew}, {"/r/b", 10, 5, Kind::Shrank}} << qint64(0);
        // An earlier scan of the folder above: only what lies below the current folder counts,
        // not a sibling whose name the current folder's begins with.
        QTest::newRow("scanned from above")
            << summaryOf("/p", {{"/p", 600}, {"/p/r", 100}, {"/p/r/a", 100}, {"/p/x", 400}, {"/p/rr", 100}})
            << summaryOf("/p/r", {{"/p/r", 150}, {"/p/r/a", 150}})
            << QList<FolderChange>{{"/p/r", 100, 150, Kind::Grew}, {"/p/r/a", 100, 150, Kind::Grew}} << qint64(50);
        // `/p/r` has no entry in the earlier scan, so it counts as New from 0, and the total delta
        // is 150 − 0.
        QTest::newRow("folder not in the scan above")
            << summaryOf("/p", {{"/p", 600}, {"/p/x", 600}}) << summaryOf("/p/r", {{"/p/r", 150}})
            << QList<FolderChange>{{"/p/r", 0, 150, Kind::New}} << qint64(150);
    }

    void foldersThatChangedLargestChangeFirst()
    {
        QFETCH(ScanSummary, earlier);
        QFETCH(ScanSummary, now);
        QFETCH(QList<FolderChange>, expected);
        QFETCH(qint64, totalDelta);
        const ScanChanges changes = compareScans(earlier, now);
        QCOMPARE(changes.folders, expected);
        QCOMPARE(changes.totalDelta(), totalDelta);
        // `since` and `sinceRoot` both come from the earlier summary, here `/p` in the "scanned
        // from above" row.
        QCOMPARE(changes.since, earlier.scannedAt);
        QCOMPARE(changes.sinceRoot, earlier.root);
    }

    void newLargeFilesAreThoseNotThereBefore_data()
    {
        QTest::addColumn<bool>("earlierListedEveryFile");
        QTest::addColumn<QByteArrayList>("expected");
        // Absent before and modified before the earlier scan: it was there, below the cut.
        QTest::newRow("earlier list cut short") << false << QByteArrayList{"/r/new-content"};
        QTest::newRow("earlier list complete") << true << QByteArrayList{"/r/new-content", "/r/old-content"};
    }

    // `kept` appears in the earlier list, so it is never reported. `old-content` is missing from
    // that list but was modified before the earlier scan. It counts as new only when the earlier
    // list held every file, that is, when `fileCount` equals the list's length (2 against 2, not 2
    // against 5000).
    void newLargeFilesAreThoseNotThereBefore()
    {
        QFETCH(bool, earlierListedEveryFile);
        QFETCH(QByteArrayList, expected);
        ScanSummary earlier = summaryOf("/r", {{"/r", 100}});
        earlier.largestFiles = {{"/r/kept", 60, 0}, {"/r/gone", 40, 0}};
        earlier.fileCount = earlierListedEveryFile ? 2 : 5000;
        const qint64 before = earlier.scannedAt.addDays(-3).toMSecsSinceEpoch();
        const qint64 after = earlier.scannedAt.addDays(1).toMSecsSinceEpoch();
        ScanSummary now = summaryOf("/r", {{"/r", 300}});
        // The third field is a time in milliseconds since the epoch, set either after or before
        // the earlier scan's `scannedAt`.
        now.largestFiles = {{"/r/new-content", 150, after}, {"/r/kept", 60, after}, {"/r/old-content", 50, before}};
        QByteArrayList found;
        for (const FileSummary& file : compareScans(earlier, now).newLargeFiles)
            found.append(file.path);
        QCOMPARE(found, expected);
    }

    // A real tree, scanned, changed (a folder added, one grown, one removed) and scanned again:
    // the changes are exactly the differences of two walks of the standard library's.
    void changesOfARealTreeAreWhatTwoWalksDiffer()
    {
        QTemporaryDir dir;
        // The path is standardized so that the parent walk in `walkedTotals` ends exactly at
        // `root`.
        const QByteArray root = paths::standardize(QFile::encodeName(dir.path()) + "/tree");
        writeFile(root + "/keep/a.bin", 1000);
        writeFile(root + "/keep/deep/b.bin", 2000);
        writeFile(root + "/grow/c.bin", 3000);
        writeFile(root + "/grow/sub/d.bin", 500);
        writeFile(root + "/gone/e.bin", 4000);
        writeFile(root + "/gone/inner/f.bin", 700);
        writeFile(root + "/top.bin", 10);
        // The walk before the change gives `keep` 3000, `grow` 3500, `gone` 4700 and `root` 11210.
        const std::map<QByteArray, qint64> walkedBefore = walkedTotals(root);
        // Set a minute back so that every file written in this test has a modification time after
        // the first scan's time.
        const QDateTime firstAt = QDateTime::currentDateTimeUtc().addSecs(-60);
        const ScanSummary first = scannedSummary(root, firstAt);
        // Each folder here holds a file, so the walk and the scan should list the same folders.
        QCOMPARE(first.folders.size(), qsizetype(walkedBefore.size()));

        writeFile(root + "/grow/c.bin", 9000);
        writeFile(root + "/grow/sub/new.bin", 1200);
        writeFile(root + "/added/g.bin", 6000);
        writeFile(root + "/added/x/h.bin", 50);
        removeTree(root + "/gone");
        const std::map<QByteArray, qint64> walkedAfter = walkedTotals(root);
        const ScanSummary second = scannedSummary(root, QDateTime::currentDateTimeUtc());

        // Covers the union of the folders in both walks; a side where a folder is missing stays 0.
        // For example, `gone/inner` becomes (700, 0) and `added/x` becomes (0, 50).
        std::map<QByteArray, QPair<qint64, qint64>> expected; // folder: before, now
        for (const auto& [folder, bytes] : walkedBefore)
            expected[folder].first = bytes;
        for (const auto& [folder, bytes] : walkedAfter)
            expected[folder].second = bytes;
        // Drops folders present in both walks with equal bytes, such as `keep` at (3000, 3000),
        // because only changed folders are listed.
        std::erase_if(expected, [&](const auto& entry) {
            return entry.second.first == entry.second.second && walkedBefore.count(entry.first) &&
                   walkedAfter.count(entry.first);
        });

        const ScanChanges changes = compareScans(first, second);
        std::map<QByteArray, QPair<qint64, qint64>> found;
        for (const FolderChange& change : changes.folders)
            found[change.path] = {change.bytesBefore, change.bytesNow};
        QCOMPARE(found, expected);
        // After the change, `root` holds 3000 + 10700 + 6050 + 10 = 19760, so the delta is 19760 −
        // 11210 = 8550.
        QCOMPARE(changes.totalDelta(), walkedAfter.at(root) - walkedBefore.at(root));
        // The tree as it was: keep unchanged; grow, its sub, the new ones and the removed ones listed.
        QVERIFY(!found.count(root + "/keep"));
        QCOMPARE(found.at(root + "/gone/inner"), (QPair<qint64, qint64>(700, 0)));
        QCOMPARE(found.at(root + "/added/x"), (QPair<qint64, qint64>(0, 50)));
        // Checks that the list is ordered by absolute delta, largest first.
        for (qsizetype i = 1; i < changes.folders.size(); ++i)
            QVERIFY(std::abs(changes.folders[i - 1].delta()) >= std::abs(changes.folders[i].delta()));
        // `c.bin` was already in the first scan, so the largest file not there before is `g.bin`
        // at 6000 bytes.
        QCOMPARE(changes.newLargeFiles.value(0).path, root + "/added/g.bin");
    }
};

// Runs the test class under a `QCoreApplication`, with no GUI.
QTEST_GUILESS_MAIN(ScanChangesTest)
#include "ScanChangesTest.moc"
