// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ScanModel.h"
#include "model/Pruning.h"
#include "platform/FreedesktopTrash.h"
#include "support/ClosedFolders.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <limits>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {
// This is the status after a completed scan. When folders were unreadable, a count is appended to
// it.
const QString kComplete =
    QStringLiteral("Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.");
// cancelWork sets this status. It does so even when nothing is running.
const QString kStopped = QStringLiteral("Stopped. You can start a smaller folder scan.");

// The chooser returns a fixed answer and records the message it was shown. A nullopt answer leaves
// the model without a scan.
class StubChooser final : public FolderChooser {
public:
    explicit StubChooser(std::optional<QByteArray> answer) : m_answer(std::move(answer)) {}
    std::optional<QByteArray> chooseFolder(const QString& message) override
    {
        lastMessage = message;
        return m_answer;
    }
    QString lastMessage;

private:
    std::optional<QByteArray> m_answer;
};

// The files go a thousand to a folder, d0, d1 and so on, with i % 7 bytes each. For example, i =
// 5001 goes to d5/f5001.txt with 5001 % 7 = 3 bytes.
void writeManyFiles(const QByteArray& folder, int count)
{
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/d" + QByteArray::number(i / 1000) + "/f" + QByteArray::number(i) + ".txt", i % 7);
}

// Empty files, a thousand to a folder: quick to make by the tens of thousands.
void writeEmptyFiles(const QByteArray& folder, int count)
{
    // Each folder is created once, when i reaches a multiple of 1000. open with O_CREAT and no
    // write then leaves an empty file. If QVERIFY fails here, it returns from this helper, not
    // from the calling test.
    for (int i = 0; i < count; ++i) {
        const QByteArray dir = folder + "/d" + QByteArray::number(i / 1000);
        if (i % 1000 == 0)
            makeFolder(dir);
        const int fd = ::open((dir + "/f" + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
}

// Turning the paths into a set makes comparisons ignore order, for lists whose order the test does
// not check.
QSet<QByteArray> pathSet(const FileList& items)
{
    const QByteArrayList list = pathsOf(items);
    return QSet<QByteArray>(list.begin(), list.end());
}
} // namespace

class ScanModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An English (US) locale makes counts in status texts read "5,000", as the expected strings
    // require.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A model that has never scanned has no status, no scanned folder, no error, no receipt, no
    // files and no scan task.
    void freshModelIsEmpty()
    {
        TestHome home;
        ScanModel model(home.services());
        QVERIFY(model.status().isEmpty());
        QVERIFY(!model.scannedURL());
        QVERIFY(!model.error());
        QVERIFY(!model.cleanupReceipt());
        QVERIFY(model.files().isEmpty());
        QVERIFY(!model.scanTask().isValid());
    }

    // Even with nothing running, cancelWork replaces the generation UUID and sets the stopped
    // status. Each kind of scan then reports that it is not running.
    void stopWhileIdleRenewsGeneration()
    {
        TestHome home;
        ScanModel model(home.services());
        const QUuid before = model.generation();
        model.cancelWork();
        QVERIFY(model.generation() != before);
        QCOMPARE(model.status(), kStopped);
        QVERIFY(!model.scanning() && !model.duplicateScanning() && !model.developerScanning());
    }

    // An empty folder still completes normally. The status is kComplete, the totals and categories
    // are empty, and scannedURL records the folder.
    void emptyFolderCompletes()
    {
        TestHome home;
        ScanModel model(home.services());
        const QByteArray folder = home.file("empty");
        makeFolder(folder);
        QSignalSpy filesChanged(&model, &ScanModel::filesChanged);
        QVERIFY(scanAndWait(model, folder));
        QCOMPARE(model.status(), kComplete);
        QVERIFY(model.files().isEmpty());
        QCOMPARE(model.totalBytes(), 0);
        QVERIFY(model.categories().isEmpty());
        QCOMPARE(model.scannedURL(), std::optional<QByteArray>(folder));
    }

    // 5001 files arrive in two batches: a full one of 5000 and then the remaining 1. Each batch
    // updates the count in the status. Sorting follows as its own phase.
    void batchesOfFiveThousand()
    {
        TestHome home;
        ScanModel model(home.services());
        const QByteArray folder = home.file("many");
        writeManyFiles(folder, 5001);
        QStringList statuses;
        QList<qsizetype> sizes;
        connect(&model, &ScanModel::statusChanged, this, [&] { statuses << model.status(); });
        connect(&model, &ScanModel::filesChanged, this, [&] { sizes << model.files().size(); });
        QVERIFY(scanAndWait(model, folder));
        // The stop that every scan begins with is never heard: a terminal would flash it.
        QCOMPARE(statuses,
                 (QStringList{
                     QStringLiteral("Scanning file metadata in the background…"),
                     QStringLiteral("Scanning… 5,000 files found. Results are ready to review as they appear."),
                     QStringLiteral("Scanning… 5,001 files found. Results are ready to review as they appear."),
                     QStringLiteral("Organizing results by size in the background…"),
                     kComplete,
                 }));
        // reset, two batches, then the sorted list
        QCOMPARE(sizes, (QList<qsizetype>{0, 5000, 5001, 5001}));
        // The files end up ordered from largest to smallest. Equal sizes may appear in any order.
        for (qsizetype i = 1; i < model.files().size(); ++i)
            QVERIFY(model.files()[i - 1].bytes() >= model.files()[i].bytes());
    }

    // Regular files only, hidden ones included unless the scope leaves them out; never what a
    // bundle, a link or a fifo holds, nor what the user's Trash holds.
    void walkKeepsRegularFiles_data()
    {
        // The same tree is scanned twice, once with hidden entries in scope and once without.
        QTest::addColumn<bool>("includeHidden");
        QTest::newRow("hidden included") << true;
        QTest::newRow("hidden left out") << false;
    }
    // Files under a .app folder, links, the fifo and files outside the root are left out. So is
    // the Trash under dataHomeFor(root), which the filter below keeps in view so that any path
    // from it would fail the compare.
    void walkKeepsRegularFiles()
    {
        QFETCH(bool, includeHidden);
        TestHome home;
        ScanModel model(home.services());
        const QByteArray root = home.path();
        const QByteArray tree = home.file("tree");
        writeFile(tree + "/plain.txt", 3);
        writeFile(tree + "/with space.pdf", 4);
        writeFile(tree + "/new\nline.txt", 5);
        writeFile(tree + "/caf\xe9-latin1.png", 6);
        writeFile(tree + "/\xd0\xba\xd0\xbe\xd1\x82.jpg", 7);
        writeFile(tree + "/.DS_Store", 8);
        writeFile(tree + "/.hidden/inside.txt", 9);
        writeFile(tree + "/Tool.app/Contents/MacOS/tool", 10);
        writeFile(tree + "/sub/empty", 0);
        writeFile(root + "/../outside-target.bin", 100);
        const QByteArray trash = FreedesktopTrash::dataHomeFor(root) + "/Trash";
        writeFile(trash + "/files/old.bin", 1000);
        writeFile(trash + "/info/old.bin.trashinfo", 50);
        ::symlink((root + "/../outside-target.bin").constData(), (tree + "/link-out").constData());
        ::symlink((tree + "/plain.txt").constData(), (tree + "/link-in").constData());
        ::symlink((tree + "/missing").constData(), (tree + "/broken").constData());
        ::mkfifo((tree + "/fifo").constData(), 0644);
        // The first field of ScanScope here decides whether hidden entries are walked.
        model.scan(root, ScanScope{includeHidden});
        QTRY_VERIFY_WITH_TIMEOUT(!model.scanning(), 60000);
        QSet<QByteArray> expected{tree + "/plain.txt",
                                  tree + "/with space.pdf",
                                  tree + "/new\nline.txt",
                                  tree + "/caf\xe9-latin1.png",
                                  tree + "/\xd0\xba\xd0\xbe\xd1\x82.jpg",
                                  tree + "/sub/empty"};
        // .DS_Store and .hidden/inside.txt count only when hidden entries are in scope.
        // Tool.app/Contents is never expected.
        if (includeHidden)
            expected.unite({tree + "/.DS_Store", tree + "/.hidden/inside.txt"});
        QSet<QByteArray> found;
        for (const QByteArray& path : pathSet(model.files())) {
            if (path.startsWith(tree) || path.startsWith(trash))
                found.insert(path);
        }
        QCOMPARE(found, expected);
    }

    // The walk goes on past a folder it cannot read, and the status after the scan says how
    // many there were.
    void unreadableFoldersArePassedOverAndCounted()
    {
        // Closing a folder needs a user to whom it is closed. Without the reader wrapper the test
        // is skipped.
        if (!ClosedFolders::readerWrapper())
            QSKIP("running as root without setpriv: no user to whom a folder is closed");
        TestHome home;
        ScanModel model(home.services());
        const QByteArray root = home.file("tree");
        writeFile(root + "/ok.txt", 1);
        writeFile(root + "/locked/secret.txt", 1);
        writeFile(root + "/also locked/secret.txt", 1);
        ClosedFolders closed(home.root());
        closed.close(root + "/locked");
        closed.close(root + "/also locked");
        {
            // The scan runs inside the Reader's scope, so the two closed folders cannot be read
            // during the walk.
            const ClosedFolders::Reader reader;
            QVERIFY(scanAndWait(model, root));
        }
        QCOMPARE(pathsOf(model.files()), QByteArrayList{root + "/ok.txt"});
        // The count of unreadable folders is appended to kComplete: two folders give " 2 folders
        // could not be read."
        QCOMPARE(model.status(), kComplete + " 2 folders could not be read.");
        QCOMPARE(model.unreadableFolders().count, 2);
        QCOMPARE(QSet<QByteArray>(model.unreadableFolders().paths.begin(), model.unreadableFolders().paths.end()),
                 (QSet<QByteArray>{root + "/locked", root + "/also locked"}));

        // A scan that reads everything says nothing of them.
        QVERIFY(scanAndWait(model, root));
        QCOMPARE(model.status(), kComplete);
        QCOMPARE(model.unreadableFolders().count, 0);
    }

    // Mounting proc and sysfs needs root. If proc cannot be mounted the test is skipped. sysfs is
    // optional, and it is only unmounted if it was mounted.
    void pseudoFileSystemsAreNotEntered()
    {
        TestHome home;
        const QByteArray root = home.file("mounts");
        writeFile(root + "/real.txt", 1);
        makeFolder(root + "/proc");
        makeFolder(root + "/sys");
        if (::mount("proc", (root + "/proc").constData(), "proc", 0, nullptr) != 0)
            QSKIP("cannot mount proc here (needs root)");
        const bool sysMounted = ::mount("sysfs", (root + "/sys").constData(), "sysfs", 0, nullptr) == 0;
        ScanModel model(home.services());
        // The mounts are removed before QVERIFY, so a failed check does not leave proc mounted
        // under the test home.
        const bool completed = scanAndWait(model, root);
        ::umount((root + "/proc").constData());
        if (sysMounted)
            ::umount((root + "/sys").constData());
        QVERIFY(completed);
        QCOMPARE(pathsOf(model.files()), QByteArrayList{root + "/real.txt"});
    }

    void resultListsFollowTheirRules()
    {
        TestHome home; // now: 2026-06-15 12:00
        ScanModel model(home.services());
        const QDateTime now = home.now();
        const QDateTime yearCutoff = now.addYears(-1);
        // 100,000,000 bytes qualifies for planLargeFiles and 99,999,999 does not. The same size
        // under Library/Caches is kept out of the plan.
        writeSparse(home.file("Documents/big.mov"), 100'000'000);
        writeSparse(home.file("Documents/almost.mov"), 99'999'999);
        writeSparse(home.file("Library/Caches/big.bin"), 100'000'000);
        // A file exactly one year old is not counted as old. One second older is.
        writeFile(home.file("Documents/at-cutoff.txt"), 10, yearCutoff);
        writeFile(home.file("Documents/before-cutoff.txt"), 11, yearCutoff.addSecs(-1));
        writeFile(home.file("Downloads/Tool.dmg"), 20, now.addYears(-2));
        writeFile(home.file("Projects/old.zip"), 30, now.addDays(-40));
        writeFile(home.file("Projects/old.tar"), 40, now.addDays(-400));
        writeFile(home.file("Projects/fresh.zip"), 50, now.addDays(-3));
        QVERIFY(scanAndWait(model, home.path()));

        // Only big.mov qualifies for the plan. almost.mov is too small, and the cache file is
        // excluded.
        QCOMPARE(pathsOf(model.planLargeFiles()), QByteArrayList{home.file("Documents/big.mov")});
        QCOMPARE(pathsOf(model.safeFiles()), QByteArrayList{home.file("Downloads/Tool.dmg")});
        // old.zip (40 days) and Tool.dmg (2 years) are among the quick wins. fresh.zip (3 days)
        // and old.tar are not. Only Tool.dmg reaches the plan.
        QCOMPARE(pathsOf(model.quickWins()),
                 (QByteArrayList{home.file("Projects/old.zip"), home.file("Downloads/Tool.dmg")}));
        QCOMPARE(pathsOf(model.planQuickWins()), QByteArrayList{home.file("Downloads/Tool.dmg")});
        // oldest first
        QCOMPARE(pathsOf(model.oldFiles()),
                 (QByteArrayList{home.file("Downloads/Tool.dmg"), home.file("Projects/old.tar"),
                                 home.file("Documents/before-cutoff.txt")}));
        // planOldFiles holds the same files as oldFiles except old.tar. It is compared as a set,
        // so its order is not checked.
        QCOMPARE(pathSet(model.planOldFiles()),
                 (QSet<QByteArray>{home.file("Downloads/Tool.dmg"), home.file("Documents/before-cutoff.txt")}));
        // All nine files stay in the full results, and largestFiles holds all nine because there
        // are fewer than its cap.
        QCOMPARE(model.files().size(), 9);
        QCOMPARE(model.largestFiles().size(), 9);
        QCOMPARE(model.largestFiles().first().bytes(), 100'000'000);
    }

    // 250 files of 0 to 249 bytes. The list of largest files is capped at 100, so it holds 249
    // down to 150.
    void largestFilesAreCapped()
    {
        TestHome home;
        ScanModel model(home.services());
        for (int i = 0; i < 250; ++i)
            writeFile(home.file("f/" + QByteArray::number(i)), i);
        QVERIFY(scanAndWait(model, home.file("f")));
        QCOMPARE(model.largestFiles().size(), 100);
        QCOMPARE(model.largestFiles().first().bytes(), 249);
        QCOMPARE(model.largestFiles().last().bytes(), 150);
    }

    // Categories are ordered by bytes. Documents sums the pdf and the txt, 1 + 3 = 4. x.bin falls
    // into Other with 2.
    void categoriesAndSearch()
    {
        TestHome home;
        ScanModel model(home.services());
        writeFile(home.file("m/a.jpg"), 10);
        writeFile(home.file("m/b.mov"), 30);
        writeFile(home.file("m/Q3-report.pdf"), 1);
        writeFile(home.file("m/Reports/x.bin"), 2);
        writeFile(home.file("m/other.txt"), 3);
        QVERIFY(scanAndWait(model, home.file("m")));
        const QList<CategoryTotal> categories = model.categories();
        QCOMPARE(categories, (QList<CategoryTotal>{{"Videos", 30, "purple"},
                                                   {"Photos", 10, "pink"},
                                                   {"Documents", 4, "blue"},
                                                   {"Other", 2, "gray"}}));

        QCOMPARE(model.filteredFiles(), model.files());
        // The search is case-insensitive and matches folder names too. "REPORT" finds
        // Q3-report.pdf and also Reports/x.bin.
        model.setSearchText("REPORT");
        QCOMPARE(pathSet(model.filteredFiles()),
                 (QSet<QByteArray>{home.file("m/Q3-report.pdf"), home.file("m/Reports/x.bin")}));
    }

    // A snapshot is applied over an emptied model. Stored lists and totals come back equal, and
    // the category index is rebuilt to match categoryIndexOf(files).
    void snapshotRoundTrips()
    {
        TestHome home;
        ScanModel model(home.services());
        writeFile(home.file("Downloads/a.dmg"), 5, home.now().addYears(-2));
        writeFile(home.file("Documents/b.txt"), 6);
        QVERIFY(scanAndWait(model, home.path()));
        const ScanCollections before = model.collectionsSnapshot();
        ScanModelTestAccess::applyCollections(model, ScanCollections{});
        QVERIFY(model.files().isEmpty());
        ScanModelTestAccess::applyCollections(model, before);
        QCOMPARE(model.files(), before.files);
        QCOMPARE(model.safeFiles(), before.safeFiles);
        QCOMPARE(model.planOldFiles(), before.planOldFiles);
        QCOMPARE(model.totalBytes(), 11);
        QCOMPARE(model.categoryBytes(), before.categoryBytes);
        QCOMPARE(model.categoryIndex(), categoryIndexOf(before.files));
    }

    void stopDuringWalkKeepsWhatWasPublished()
    {
        TestHome home;
        ScanModel model(home.services());
        writeManyFiles(home.file("big"), 30000);
        qsizetype atStop = -1;
        bool stopScheduled = false;
        // The user's Stop arrives between events, after the first batch was shown.
        connect(&model, &ScanModel::filesChanged, this, [&] {
            if (!stopScheduled && !model.files().isEmpty()) {
                stopScheduled = true;
                // singleShot(0) delays the stop to a later event, as a click would arrive. atStop
                // records the count at that moment.
                QTimer::singleShot(0, this, [&] {
                    atStop = model.files().size();
                    model.cancelWork();
                });
            }
        });
        model.scan(home.file("big"));
        // The wait lets any batches still queued be delivered. None may add to the files kept at
        // the stop.
        QVERIFY(waitUntil([&] { return model.scanTask().isFinished(); }));
        QTest::qWait(200);
        QCOMPARE(model.files().size(), atStop);
        QCOMPARE(model.status(), kStopped);
        QVERIFY(!model.scanning());
    }

    // Stopping once the status turns to "Organizing" keeps the 12000 files in the order they were
    // discovered, with the category index unchanged. No sorted list replaces them.
    void stopDuringOrganizingKeepsDiscoveryOrder()
    {
        TestHome home;
        ScanModel model(home.services());
        writeManyFiles(home.file("big"), 12000);
        FileList discovered;
        CategoryIndex indexAtStop;
        connect(&model, &ScanModel::statusChanged, this, [&] {
            if (model.status().startsWith(QStringLiteral("Organizing"))) {
                discovered = model.files();
                indexAtStop = model.categoryIndex();
                model.cancelWork();
            }
        });
        model.scan(home.file("big"));
        QVERIFY(waitUntil([&] { return model.scanTask().isFinished(); }));
        QTest::qWait(100);
        QCOMPARE(discovered.size(), 12000);
        QCOMPARE(model.files(), discovered);
        QCOMPARE(model.categoryIndex(), indexAtStop);
        QCOMPARE(model.status(), kStopped);
    }

    // The second scan starts while the first is still walking 20000 files. After a wait for any of
    // its late results, only the second folder's file remains.
    void secondScanSupersedesTheFirst()
    {
        TestHome home;
        ScanModel model(home.services());
        writeManyFiles(home.file("first"), 20000);
        writeFile(home.file("second/only.txt"), 1);
        model.scan(home.file("first"));
        QVERIFY(scanAndWait(model, home.file("second")));
        QTest::qWait(300);
        QCOMPARE(pathsOf(model.files()), QByteArrayList{home.file("second/only.txt")});
        QCOMPARE(model.status(), kComplete);
    }

    void lateBatchOfASupersededScanLeavesTheNewWalkAlone()
    {
        // The second folder is big enough to be still walking when the first scan's batches,
        // posted while the main thread was busy, arrive after the second scan started.
        TestHome home;
        // Empty files keep the setup fast. 30000 files make the second walk long enough that the
        // first scan's late batches arrive during it.
        writeEmptyFiles(home.file("first"), 8000);
        writeEmptyFiles(home.file("second"), 30000);
        ScanModel model(home.services());
        for (int round = 0; round < 3; ++round) {
            model.scan(home.file("first"));
            // Blocking the main thread for 300 ms lets the first scan's batches pile up as posted
            // events before the second scan starts.
            QThread::msleep(300);
            QVERIFY(scanAndWait(model, home.file("second")));
            QTest::qWait(50);
            // Exactly 30000 files means that no batch from the first scan mixed into the second
            // scan's results.
            QCOMPARE(model.files().size(), 30000);
            QCOMPARE(model.status(), kComplete);
        }
    }

    void byteTotalsSaturateInsteadOfWrapping()
    {
        // Two sparse files of 6 EiB each on a tmpfs: their sum does not fit in 64 bits.
        TestHome home;
        const QByteArray mount = home.file("Huge");
        makeFolder(mount);
        if (::mount("tmpfs", mount.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        // 6 · 2^60 twice is 12 · 2^60, which is more than the qint64 maximum of about 8 · 2^60.
        // Every sum that holds both files must therefore stop at the maximum.
        const qint64 sixEiB = qint64(6) << 60;
        writeSparse(mount + "/a.mov", sixEiB);
        writeSparse(mount + "/b.mov", sixEiB);
        writeFile(mount + "/small.txt", 10);
        makeFolder(home.root() + "/data");
        // A trash on home.root()/data replaces the default one for this model, so the move from
        // the tmpfs has a Trash to go to.
        PlatformServices services = home.services();
        services.trash = std::make_shared<FreedesktopTrash>(home.root() + "/data");
        ScanModel model(services);
        const bool completed = scanAndWait(model, mount);
        const FileList files = model.files();
        const qint64 total = model.totalBytes();
        const QList<CategoryTotal> categories = model.categories();
        const ScanCollections snapshot = model.collectionsSnapshot();
        model.select(files);
        const qint64 selected = model.selectedBytes();
        model.trashSelected();
        const bool moved = waitUntil([&] { return model.cleanupReceipt().has_value(); });
        ::umount(mount.constData());
        QVERIFY(completed);
        QCOMPARE(files.size(), 3);
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        QCOMPARE(total, kMax);
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories[0].name, QStringLiteral("Videos"));
        QCOMPARE(categories[0].bytes, kMax);
        QCOMPARE(categories[1].bytes, 10);
        QCOMPARE(selected, kMax);
        QVERIFY(moved);
        QCOMPARE(model.cleanupReceipt()->movedCount, 3);
        QCOMPARE(model.cleanupReceipt()->movedBytes, kMax);
        QCOMPARE(model.totalBytes(), 0);
        // Removing a file from a saturated total leaves the sum of what is left, not less.
        ScanCollections pruned = pruning(snapshot, {}, {mount + "/small.txt"});
        QCOMPARE(pruned.files.size(), 2);
        QCOMPARE(pruned.totalBytes, kMax);
        QCOMPARE(pruned.categoryBytes.value(Category::Videos), kMax);
        pruned = pruning(snapshot, {}, {mount + "/a.mov"});
        QCOMPARE(pruned.totalBytes, sixEiB + 10);
        QCOMPARE(pruned.categoryBytes.value(Category::Videos), sixEiB);
    }

    void scanDuringCleanupIsIgnored()
    {
        TestHome home;
        ScanModel model(home.services());
        makeFolder(home.file("x"));
        // A cleanup in progress, with the status "Moving…", makes scan return at once. The status,
        // generation, scanning flag and scannedURL stay as they were.
        ScanModelTestAccess::beginCleanup(model, 1, "Moving…");
        const QUuid generation = model.generation();
        model.scan(home.file("x"));
        QCOMPARE(model.status(), QStringLiteral("Moving…"));
        QCOMPARE(model.generation(), generation);
        QVERIFY(!model.scanning());
        QVERIFY(!model.scannedURL());
    }

    void chooseFolder()
    {
        TestHome home;
        makeFolder(home.file("chosen"));
        // The cancelling chooser is shown the prompt. Its nullopt answer emits no status change
        // and sets no scanned folder.
        auto cancelling = std::make_shared<StubChooser>(std::nullopt);
        PlatformServices services = home.services();
        services.folderChooser = cancelling;
        ScanModel model(services);
        QSignalSpy status(&model, &ScanModel::statusChanged);
        model.chooseFolder();
        QCOMPARE(cancelling->lastMessage,
                 QStringLiteral("Choose a folder for Lumivane to analyze. Your file data stays on this computer."));
        QCOMPARE(status.count(), 0);
        QVERIFY(!model.scannedURL());

        // A chooser that answers with a folder starts a scan of it. The wait lets that scan finish
        // before the model is destroyed.
        services.folderChooser = std::make_shared<StubChooser>(home.file("chosen"));
        ScanModel confirming(services);
        confirming.chooseFolder();
        QCOMPARE(confirming.scannedURL(), std::optional<QByteArray>(home.file("chosen")));
        QVERIFY(waitUntil([&] { return !confirming.scanning(); }));
    }
};

QTEST_GUILESS_MAIN(ScanModelTest)
#include "ScanModelTest.moc"
