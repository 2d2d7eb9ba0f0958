// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanupPlan.h"
#include "DeveloperJunkState.h"
#include "DeveloperTargetsModel.h"
#include "DuplicateGroupsModel.h"
#include "DuplicatesState.h"
#include "RecommendationList.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteCountFormat.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using namespace testsupport;

namespace {

// Sizes are in decimal megabytes, so the formatted totals the tests expect follow directly: 300 *
// MB + 2 * MB + 1 = 302,000,001 bytes shows as "302 MB".
constexpr qint64 MB = 1'000'000;

// A home whose scan fills every review queue:
// - Downloads: an old disk image (safe, quick win, large), an old installer package (safe,
//   quick win), a fresh disk image (nothing), an archive older than a year (quick win and
//   old file: two buckets);
// - Projects: an old archive outside the plan folders (a quick win that is not reviewable);
// - two duplicate groups with real contents: a pair (Documents and Downloads) and a triple;
// - a project with node_modules and an npm cache on disk.
class ReviewFixture : public TrashHome {
public:
    // File ages are offsets from the test home's own clock, so each file lands in or out of a
    // bucket by a fixed margin. The duplicate candidates use writeFile with a shared fill
    // character so their bytes match; the other files use writeSparse.
    ReviewFixture()
    {
        const QDateTime now = home().now();
        // 300 MB and 100 days old: the only member of the large-files bucket, with a summary of "1
        // candidate · 300 MB".
        writeSparse(file("Downloads/Old Installer.dmg"), 300 * MB, now.addDays(-100));
        // The extra byte makes this 2,000,001 bytes, one more than each movie copy. That keeps the
        // Smallest sort in sortOrderChangesOrderNotSelection unambiguous.
        writeSparse(file("Downloads/Driver.pkg"), 2 * MB + 1, now.addDays(-40));
        // Only 5 days old, so it stays out of the safe list even though it is a disk image.
        writeSparse(file("Downloads/Fresh.dmg"), 10 * MB + 1, now.addDays(-5));
        // 400 days passes the one-year mark, so this file counts as both a quick win and an old
        // file; the plan must count it once.
        writeSparse(file("Downloads/Photos 2019.zip"), 5 * MB + 3, now.addDays(-400));
        // Projects is not a plan folder: the Quick Wins list shows this file, but the plan's
        // bucket and the list's total leave it out.
        writeSparse(file("Projects/backup.zip"), 7 * MB + 5, now.addDays(-200));
        // The two movies share size, age and fill byte 'a', so verification makes them one pair.
        // Only one of them is a removable copy.
        writeFile(file("Downloads/movie.mov"), 2 * MB, now.addDays(-3), 'a');
        writeFile(file("Documents/movie.mov"), 2 * MB, now.addDays(-3), 'a');
        // The three clips share fill byte 'b' and form the triple; two copies of 2,000,007 bytes
        // give the "4 MB recoverable" header.
        writeFile(file("Desktop/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        writeFile(file("Downloads/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        writeFile(file("Pictures/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        // This node_modules folder becomes a developer target whose size text reads "600 bytes".
        writeSparse(file("Projects/web/node_modules/react/index.js"), 600, now.addDays(-3));
        // The npm cache is the second developer target, making two rows in the targets model.
        writeFile(file(".npm/_cacache/index-v5/aa"), 40'000, now.addDays(-3));
    }

    // Starts duplicate verification and returns waitUntil's result, so a caller's QVERIFY fails if
    // the analysis never reports finished.
    bool verifyDuplicates()
    {
        model().analyzeDuplicates();
        return waitUntil([this] { return model().duplicatesAnalyzed(); });
    }

    // Same pattern for developer storage: starts the measurement and waits for the model's
    // analyzed flag.
    bool measureDeveloperStorage()
    {
        model().analyzeDeveloperStorage();
        return waitUntil([this] { return model().developerAnalyzed(); });
    }
};

// Creates the adaptor as QML would, on `model`.
template <typename State>
std::unique_ptr<State> stateOn(ScanModel& model)
{
    // The model is set before both parser-status calls, so componentComplete already sees it.
    auto state = std::make_unique<State>();
    state->setScanModel(&model);
    state->classBegin();
    state->componentComplete();
    return state;
}

// Unlike stateOn, this sets the source first and then the model, and calls only componentComplete.
std::unique_ptr<RecommendationList> listOn(ScanModel& model, RecommendationList::Source source)
{
    auto list = std::make_unique<RecommendationList>();
    list->setSource(source);
    list->setScanModel(&model);
    list->componentComplete();
    return list;
}

// Keeps list order, so comparisons against it check the ordering as well as membership.
QByteArrayList names(const FileList& items)
{
    QByteArrayList out;
    for (const FileItem& item : items)
        out.append(item.name().toByteArray());
    return out;
}

// Order-free identity set, used to show that sorting or bulk selection covers the same items.
QSet<QUuid> idsOf(const FileList& items)
{
    QSet<QUuid> ids;
    for (const FileItem& item : items)
        ids.insert(item.id());
    return ids;
}

} // namespace

// Each test builds its own home and ScanModel, so no state carries over between test functions.
class ReviewStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English texts as the programs show them, counted ones included.
    void initTestCase()
    {
        // A fixed locale makes number formatting stable, so expected strings such as "5 safe
        // items" and "Zero KB" hold on any machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        installTranslations(TextLanguage::English);
    }

    void emptyScreensBeforeAnyScan();
    void safeListFollowsSafeFilesAndVerifiedCopies();
    void sortOrderChangesOrderNotSelection();
    void bulkSelectionIsDisabledWhileScanning();
    void quickWinsCountOnlyPlanFoldersAsReviewable();
    void planCountsAFileInTwoBucketsOnce();
    void duplicateGroupsShowKeeperFirstWithHeader();
    void copyWithAnotherNameSaysItFreesNoSpace();
    void duplicatePhasesFollowVerificationAndMoves();
    void selectCopiesSkipsKeeperAndRestrictedCopies();
    void developerButtonsFollowMeasuringAndCleanup();
    void developerBatchTextsCountFolders_data();
    void developerBatchTextsCountFolders();
    void developerMeasuresOnceOnAppearance();
};

// Before any scan, every adaptor reports zero totals and no bulk actions. The duplicate and
// developer screens show their start prompts rather than the empty placeholder.
void ReviewStateTest::emptyScreensBeforeAnyScan()
{
    TestHome home;
    ScanModel model(home.services());

    const auto safe = listOn(model, RecommendationList::SafeToDelete);
    QCOMPARE(safe->totalText(), QStringLiteral("Zero KB"));
    QCOMPARE(safe->countText(), QStringLiteral("0 safe items"));
    QVERIFY(!safe->canSelectAll());
    QVERIFY(safe->showsEmptyState());

    const auto quick = listOn(model, RecommendationList::QuickWins);
    QVERIFY(quick->showsEmptyState());
    QCOMPARE(quick->totalText(), QStringLiteral("Zero KB"));

    const auto plan = stateOn<CleanupPlan>(model);
    QVERIFY(plan->showsEmptyState());
    QCOMPARE(plan->totalText(), QStringLiteral("Zero KB"));
    for (CleanupBucketState* bucket : {plan->quickWins(), plan->largeFiles(), plan->oldFiles()}) {
        QCOMPARE(bucket->summaryText(), QStringLiteral("0 candidates \u00B7 Zero KB"));
        QVERIFY(!bucket->canSelect());
    }

    const auto duplicates = stateOn<DuplicatesState>(model);
    QCOMPARE(duplicates->phase(), DuplicatesState::NotVerified);
    QVERIFY(!duplicates->showsEmptyState());

    const auto junk = stateOn<DeveloperJunkState>(model);
    QCOMPARE(junk->analyzeText(), QStringLiteral("Analyze"));
    QCOMPARE(junk->totalText(), QStringLiteral("Zero KB"));
    QVERIFY(!junk->canCleanUp());
    // showsEmptyState stays false until a measurement has finished with nothing found.
    QVERIFY(!junk->showsEmptyState()); // nothing measured yet: no placeholder
}

// The list is created before the scan, so this also checks that it picks up scan results as they
// change.
void ReviewStateTest::safeListFollowsSafeFilesAndVerifiedCopies()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    const auto safe = listOn(model, RecommendationList::SafeToDelete);
    QVERIFY(fixture.scanHome());

    // Fresh.dmg is too young to be safe. The default order is largest first, so the 300 MB
    // installer leads.
    QCOMPARE(names(safe->items()), QByteArrayList({"Old Installer.dmg", "Driver.pkg"}));
    QCOMPARE(safe->totalText(), QStringLiteral("302 MB"));
    QCOMPARE(safe->countText(), QStringLiteral("2 safe items"));
    QCOMPARE(safe->rows()->rowCount(), 2);
    QVERIFY(!safe->showsEmptyState());

    // Verified copies join the list and its total: the Downloads movie and two clips.
    QVERIFY(fixture.verifyDuplicates());
    // 5 = the two safe files plus the Downloads movie copy and the two clip copies; the keeper of
    // each group is not added.
    QCOMPARE(safe->count(), 5);
    // 300,000,000 + 2,000,001 + 2,000,000 + 2 * 2,000,007 = 308,014,015 bytes.
    QCOMPARE(safe->totalBytes(), 300 * MB + 2 * MB + 1 + 2 * MB + 2 * (2 * MB + 7));
    QCOMPARE(safe->countText(), QStringLiteral("5 safe items"));

    // Any move to the Trash drops the verification, and the copies leave the list again.
    const FileItem driver = safe->items().at(names(safe->items()).indexOf("Driver.pkg"));
    model.trash(driver);
    // trash runs asynchronously; the list is only checked once cleanupBusy clears.
    QVERIFY(waitUntil([&] { return !model.cleanupBusy(); }));
    QCOMPARE(names(safe->items()), QByteArrayList({"Old Installer.dmg"}));
    QCOMPARE(safe->totalText(), QStringLiteral("300 MB"));
}

void ReviewStateTest::sortOrderChangesOrderNotSelection()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    QVERIFY(fixture.verifyDuplicates());
    const auto safe = listOn(model, RecommendationList::SafeToDelete);

    // Captured in the default largest-first order, for comparison after re-sorting.
    const FileList largestFirst = safe->items();
    safe->setSortOption(FileSortOption::Smallest);
    QCOMPARE(safe->sortIndex(), int(FileSortOption::Smallest));
    // With Smallest, the 2,000,000-byte movie copy leads: it is below Driver.pkg (2,000,001) and
    // the clips (2,000,007).
    QCOMPARE(safe->items().first().bytes(), 2 * MB);
    QCOMPARE(safe->items().last().name(), QByteArrayView("Old Installer.dmg"));
    QCOMPARE(idsOf(safe->items()), idsOf(largestFirst));
    // The rows model shown to QML follows the new order too, not only items().
    QCOMPARE(safe->rows()->entry(0).name(), QStringLiteral("movie.mov"));

    // selectAll picks the same set whatever the order, and since every item here is safe, no
    // unsafe item is selected.
    safe->selectAll();
    QCOMPARE(model.selectedIDs(), idsOf(largestFirst));
    QCOMPARE(model.selectedUnsafeCount(), 0);
}

void ReviewStateTest::bulkSelectionIsDisabledWhileScanning()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto safe = listOn(model, RecommendationList::SafeToDelete);
    const auto plan = stateOn<CleanupPlan>(model);
    QVERIFY(safe->canSelectAll());
    QVERIFY(plan->largeFiles()->canSelect());

    // Test access flips the scanning flag directly, so the check needs no real scan in progress.
    ScanModelTestAccess::setScanning(model, true);
    QVERIFY(!safe->canSelectAll());
    QVERIFY(!plan->quickWins()->canSelect());
    QVERIFY(!plan->largeFiles()->canSelect());
    // Both bulk calls must be no-ops while scanning, leaving the selection empty.
    safe->selectAll();
    plan->largeFiles()->selectForReview();
    QVERIFY(model.selectedIDs().isEmpty());
    ScanModelTestAccess::setScanning(model, false);

    // After scanning ends, the same call selects exactly the large-files bucket.
    plan->largeFiles()->selectForReview();
    QCOMPARE(model.selectedIDs(), idsOf(model.planLargeFiles()));
}

void ReviewStateTest::quickWinsCountOnlyPlanFoldersAsReviewable()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto quick = listOn(model, RecommendationList::QuickWins);
    const auto plan = stateOn<CleanupPlan>(model);

    // The Projects archive is listed, but neither counted nor in the plan's bucket.
    QCOMPARE(names(quick->items()),
             QByteArrayList({"Old Installer.dmg", "backup.zip", "Photos 2019.zip", "Driver.pkg"}));
    // backup.zip is listed but left out of the total: 300,000,000 + 5,000,003 + 2,000,001 =
    // 307,000,004, shown as "307 MB".
    QCOMPARE(quick->totalBytes(), 300 * MB + 5 * MB + 3 + 2 * MB + 1);
    QCOMPARE(quick->totalText(), QStringLiteral("307 MB"));
    QCOMPARE(plan->quickWins()->count(), 3);
    QVERIFY(!names(plan->quickWins()->items()).contains("backup.zip"));

    // The name order puts "backup.zip" before "Driver.pkg", so the comparison ignores case.
    quick->setSortIndex(int(FileSortOption::Name));
    QCOMPARE(names(quick->items()),
             QByteArrayList({"backup.zip", "Driver.pkg", "Old Installer.dmg", "Photos 2019.zip"}));
    // An index outside FileSortOption leaves the previous option in place.
    quick->setSortIndex(42); // not an order: ignored
    QCOMPARE(quick->sortOption(), FileSortOption::Name);
}

void ReviewStateTest::planCountsAFileInTwoBucketsOnce()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto plan = stateOn<CleanupPlan>(model);

    // Quick wins: the installer, Driver.pkg and Photos 2019.zip, totalling 307,000,004 bytes.
    QCOMPARE(plan->quickWins()->summaryText(), QStringLiteral("3 candidates \u00B7 307 MB"));
    QCOMPARE(plan->largeFiles()->summaryText(), QStringLiteral("1 candidate \u00B7 300 MB"));
    // Photos 2019.zip alone: 5,000,003 bytes, shown as "5 MB".
    QCOMPARE(plan->oldFiles()->summaryText(), QStringLiteral("1 candidate \u00B7 5 MB"));
    // Old Installer.dmg is a quick win and large; Photos 2019.zip a quick win and old.
    QCOMPARE(plan->totalBytes(), 300 * MB + 2 * MB + 1 + 5 * MB + 3);
    // With candidates in any bucket the plan is not empty.
    QVERIFY(!plan->showsEmptyState());

    // Selections from two buckets combine. Photos 2019.zip is in both, so the result is three
    // items, not four.
    plan->quickWins()->selectForReview();
    plan->oldFiles()->selectForReview();
    QCOMPARE(model.selectedIDs().size(), 3);
}

void ReviewStateTest::copyWithAnotherNameSaysItFreesNoSpace()
{
    ReviewFixture fixture;
    // A hard link outside the home gives the Downloads movie a second name. Removing that copy
    // would free nothing, so the pair's header falls to Zero KB.
    QCOMPARE(::link(fixture.file("Downloads/movie.mov").constData(), fixture.file("../movie.mov").constData()), 0);
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto duplicates = stateOn<DuplicatesState>(model);
    QVERIFY(fixture.verifyDuplicates());

    DuplicateGroupsModel* groups = duplicates->groups();
    // Group 1 is the pair, because the triple frees more and sorts first.
    QCOMPARE(groups->headerText(1), QStringLiteral("Zero KB recoverable \u00B7 SHA-256 match"));
    bool seen = false;
    for (int r = 0; r < groups->rowCount(); ++r) {
        const auto entry = groups->data(groups->index(r), DuplicateGroupsModel::ItemRole).value<FileEntry>();
        if (entry.item().path() != fixture.file("Downloads/movie.mov"))
            continue;
        seen = true;
        // The loop finds the linked copy's row and checks that it explains why it frees nothing.
        QCOMPARE(entry.reason(), QStringLiteral("Frees no space: this file has another name"));
        // Without the duplicate reason, this copy gets no automatic "SAFE" badge.
        QCOMPARE(entry.automaticBadge(), QString());
    }
    QVERIFY(seen);
}

void ReviewStateTest::duplicateGroupsShowKeeperFirstWithHeader()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto duplicates = stateOn<DuplicatesState>(model);
    QVERIFY(fixture.verifyDuplicates());

    DuplicateGroupsModel* groups = duplicates->groups();
    QCOMPARE(groups->groupCount(), 2);
    // The triple frees two copies, so it comes first.
    QCOMPARE(groups->headerText(0), QStringLiteral("4 MB recoverable \u00B7 SHA-256 match"));
    // Header sizes come from the non-keeper copies only: 2 * 2,000,007 = 4,000,014 for the triple,
    // 2,000,000 for the pair.
    QCOMPARE(groups->headerText(1), QStringLiteral("2 MB recoverable \u00B7 SHA-256 match"));
    // An index past the last group yields an empty header rather than failing.
    QCOMPARE(groups->headerText(2), QString());
    // Rows are the groups flattened in order: 3 triple rows, then 2 pair rows.
    QCOMPARE(groups->rowCount(), 5);

    const auto row = [&](int r, int role) { return groups->data(groups->index(r), role); };
    // GroupRole carries the group index as a string, which lets the view tell where a new group
    // starts.
    QCOMPARE(row(0, DuplicateGroupsModel::GroupRole).toString(), QStringLiteral("0"));
    // The Desktop clip is the triple's keeper and the first row of its group.
    QCOMPARE(row(0, DuplicateGroupsModel::ItemRole).value<FileEntry>().folder(),
             QFile::decodeName(fixture.file("Desktop")));
    QCOMPARE(row(0, DuplicateGroupsModel::BadgeRole).toString(), QStringLiteral("KEEP"));
    QCOMPARE(row(1, DuplicateGroupsModel::BadgeRole).toString(), QString());
    // Each copy carries the duplicate reason and so the automatic "SAFE" badge.
    QCOMPARE(row(1, DuplicateGroupsModel::ItemRole).value<FileEntry>().automaticBadge(), QStringLiteral("SAFE"));
    // Row 3 is the first row of the second group, the pair, kept in Documents.
    QCOMPARE(row(3, DuplicateGroupsModel::GroupRole).toString(), QStringLiteral("1"));
    QCOMPARE(row(3, DuplicateGroupsModel::ItemRole).value<FileEntry>().folder(),
             QFile::decodeName(fixture.file("Documents")));
    QCOMPARE(row(3, DuplicateGroupsModel::BadgeRole).toString(), QStringLiteral("KEEP"));
    // A keeper shows "KEEP" from BadgeRole but has no automatic badge, since it is not a duplicate
    // copy.
    QCOMPARE(row(3, DuplicateGroupsModel::ItemRole).value<FileEntry>().automaticBadge(), QString());

    // With no groups and no items, the helpers return zero bytes and a Zero KB header rather than
    // failing.
    QCOMPARE(reclaimableBytes({}, {}), 0);
    QCOMPARE(duplicateGroupHeader({}, {}), QStringLiteral("Zero KB recoverable \u00B7 SHA-256 match"));
}

void ReviewStateTest::duplicatePhasesFollowVerificationAndMoves()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto duplicates = stateOn<DuplicatesState>(model);
    // The spy records every phase change from here on, including the Verifying and Verified
    // transitions.
    QSignalSpy phases(duplicates.get(), &DuplicatesState::phaseChanged);

    // Ignored during a scan: the prompt stays.
    ScanModelTestAccess::setScanning(model, true);
    // Analysis requested during a scan is dropped, so the phase stays NotVerified.
    duplicates->analyze();
    QCOMPARE(duplicates->phase(), DuplicatesState::NotVerified);
    ScanModelTestAccess::setScanning(model, false);

    duplicates->analyze();
    // The phase becomes Verifying at once, before the asynchronous verification completes.
    QCOMPARE(duplicates->phase(), DuplicatesState::Verifying);
    QVERIFY(waitUntil([&] { return duplicates->phase() == DuplicatesState::Verified; }));
    QVERIFY(!duplicates->showsEmptyState());
    // At least Verifying and Verified were emitted; the exact count is not fixed.
    QVERIFY(phases.count() >= 2);

    // Any move to the Trash returns the screen to the start prompt.
    model.trash(keeperOrder(duplicates->groups()->group(1)).at(1));
    // Once the move finishes, verification is discarded and the grouped rows are cleared.
    QVERIFY(waitUntil([&] { return !model.cleanupBusy(); }));
    QCOMPARE(duplicates->phase(), DuplicatesState::NotVerified);
    QCOMPARE(duplicates->groups()->rowCount(), 0);

    // A verification that finds nothing shows the empty state, not the prompt.
    TestHome plain;
    // A single file cannot have a copy, so verification completes with no groups.
    writeSparse(plain.file("a.bin"), 3 * MB);
    ScanModel other(plain.services());
    // The second model has its own home, so nothing from the fixture affects it.
    QVERIFY(scanAndWait(other, plain.path()));
    const auto none = stateOn<DuplicatesState>(other);
    none->analyze();
    QVERIFY(waitUntil([&] { return none->phase() == DuplicatesState::Verified; }));
    QVERIFY(none->showsEmptyState());
}

void ReviewStateTest::selectCopiesSkipsKeeperAndRestrictedCopies()
{
    TestHome home;
    const QDateTime now = home.now();
    // Three identical files form one group; keeperOrder puts the Documents copy first.
    writeFile(home.file("Documents/song.flac"), 3 * MB, now, 'c');
    writeFile(home.file("Downloads/song.flac"), 3 * MB, now, 'c');
    writeFile(home.file("Library/Caches/player/song.flac"), 3 * MB, now, 'c');
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    const auto duplicates = stateOn<DuplicatesState>(model);
    duplicates->analyze();
    QVERIFY(waitUntil([&] { return duplicates->phase() == DuplicatesState::Verified; }));
    QCOMPARE(duplicates->groups()->groupCount(), 1);

    // Selects every copy of group 0 except the keeper and copies in restricted places.
    duplicates->selectCopies(0);
    const FileList ordered = keeperOrder(duplicates->groups()->group(0));
    QCOMPARE(ordered.first().path(), home.file("Documents/song.flac"));
    // The Library copy is restricted and stays unselected; the keeper is never selected.
    QCOMPARE(pathsOf(model.selectedItemIndex().values()), QByteArrayList({home.file("Downloads/song.flac")}));
    // Repeating the call leaves the selection at one item; it does not toggle or add.
    duplicates->selectCopies(0);
    QCOMPARE(model.selectedIDs().size(), 1);
    // An index with no group is ignored without setting a model error.
    duplicates->selectCopies(7); // no such group
    QCOMPARE(model.selectedIDs().size(), 1);
    QVERIFY(!model.error().has_value());
}

void ReviewStateTest::developerButtonsFollowMeasuringAndCleanup()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    const auto junk = stateOn<DeveloperJunkState>(model);

    // The measuring state is checked right after the call, before the background work finishes.
    model.analyzeDeveloperStorage();
    QVERIFY(junk->measuring());
    QVERIFY(!junk->canAnalyze());
    QVERIFY(!junk->canCleanUp());
    QVERIFY(!junk->showsEmptyState());
    QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));

    // After one measurement the button offers "Refresh" instead of "Analyze".
    QCOMPARE(junk->analyzeText(), QStringLiteral("Refresh"));
    QVERIFY(junk->canAnalyze() && junk->canCleanUp() && junk->canRemoveSimulators() && junk->canMoveFolders());
    DeveloperTargetsModel* targets = junk->targets();
    QCOMPARE(targets->rowCount(), 2);
    qint64 total = 0;
    // The adaptor's total must equal the sum of the model's targets.
    for (const DeveloperCleanupTarget& target : model.developerTargets())
        total += target.bytes;
    QCOMPARE(junk->totalBytes(), total);

    // Row 1 is the node_modules target and row 0 the npm cache.
    const QModelIndex modules = targets->index(1);
    QCOMPARE(targets->data(modules, DeveloperTargetsModel::TitleRole).toString(),
             QStringLiteral("node_modules \u00B7 web"));
    QCOMPARE(targets->data(modules, DeveloperTargetsModel::PathRole).toString(),
             QFile::decodeName(fixture.file("Projects/web/node_modules")));
    QCOMPARE(targets->data(modules, DeveloperTargetsModel::SizeTextRole).toString(), QStringLiteral("600 bytes"));
    QCOMPARE(targets->data(modules, DeveloperTargetsModel::ConfirmTitleRole).toString(),
             QStringLiteral("Move node_modules \u00B7 web to Trash?"));
    QCOMPARE(targets->data(modules, DeveloperTargetsModel::ConfirmMessageRole).toString(),
             QStringLiteral("Project dependencies. Confirm the project has a package lockfile and reinstall after "
                            "cleanup. The complete folder will be recoverable until you empty Trash."));

    // While any cleanup runs, every action but reveal is off.
    ScanModelTestAccess::beginCleanup(model, 2, QStringLiteral("Moving"));
    // During cleanup progress, analyzing, cleaning up, removing simulators and moving folders are
    // all disabled.
    QVERIFY(!junk->canAnalyze());
    QVERIFY(!junk->canCleanUp());
    QVERIFY(!junk->canRemoveSimulators());
    QVERIFY(!junk->canMoveFolders());
    // Finishing the progress re-enables cleanup without a real move taking place.
    ScanModelTestAccess::finishCleanupProgress(model);
    QVERIFY(junk->canCleanUp());

    // The row's own target moves; the list and the total follow the model.
    junk->trashTarget(targets->data(modules, DeveloperTargetsModel::TargetRole));
    // The wait covers both the asynchronous move and the row removal that follows it.
    QVERIFY(waitUntil([&] { return !model.cleanupBusy() && targets->rowCount() == 1; }));
    // One target remains, so the total is exactly its size.
    QCOMPARE(junk->totalBytes(), model.developerTargets().first().bytes);
    // A null variant names no target, so no cleanup starts.
    junk->trashTarget(QVariant()); // nothing to move
    QVERIFY(!model.cleanupBusy());

    // trashAll clears both remaining rows.
    junk->trashAll();
    QVERIFY(waitUntil([&] { return !model.cleanupBusy() && targets->rowCount() == 0; }));
    // Measured and with nothing left, the screen shows its empty placeholder and stays in the
    // Refresh state.
    QVERIFY(junk->showsEmptyState());
    QCOMPARE(junk->totalText(), QStringLiteral("Zero KB"));
    QVERIFY(!junk->canCleanUp());
    QCOMPARE(junk->analyzeText(), QStringLiteral("Refresh"));
}

void ReviewStateTest::developerBatchTextsCountFolders_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<QString>("confirmText");
    // Three folders exercise the plural form, one folder the singular.
    QTest::newRow("three") << 3 << QStringLiteral("Move 3 Folders to Trash");
    QTest::newRow("one is singular") << 1 << QStringLiteral("Move 1 Folder to Trash");
}

// Folder i holds (i + 1) * 500,000 bytes, so the folders differ in size.
void ReviewStateTest::developerBatchTextsCountFolders()
{
    QFETCH(int, folders);
    QFETCH(QString, confirmText);
    TestHome home;
    for (int i = 0; i < folders; ++i)
        writeSparse(home.file("p" + QByteArray::number(i) + "/node_modules/x.js"), 500'000 * (i + 1));
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    const auto junk = stateOn<DeveloperJunkState>(model);
    model.analyzeDeveloperStorage();
    QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));

    QCOMPARE(junk->batchConfirmText(), confirmText);
    // Sum of 500,000 * (1 + … + n) = 500,000 * n(n + 1)/2; for three folders that is 3,000,000
    // bytes.
    const qint64 total = 500'000LL * folders * (folders + 1) / 2;
    // The title uses the same formatter as the app, so this checks the wording and not the
    // rounding.
    QCOMPARE(junk->batchTitle(),
             QStringLiteral("Clean up ") + formatByteCount(total) + QStringLiteral(" of developer storage?"));
}

void ReviewStateTest::developerMeasuresOnceOnAppearance()
{
    ReviewFixture fixture;
    ScanModel& model = fixture.model();
    QVERIFY(fixture.scanHome());
    // Counts transitions of the model's developer-scanning flag; one start gives exactly one
    // change until it finishes.
    QSignalSpy measuring(&model, &ScanModel::developerScanningChanged);

    const auto first = stateOn<DeveloperJunkState>(model);
    // The first appearance on an unmeasured model starts measuring.
    first->appeared();
    QVERIFY(model.developerScanning());
    first->appeared(); // already measuring: no second start
    QCOMPARE(measuring.count(), 1);
    QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));

    // Revisiting after a finished measuring does not measure again.
    const auto revisit = stateOn<DeveloperJunkState>(model);
    // Once measured, appearing again starts nothing.
    revisit->appeared();
    QVERIFY(!model.developerScanning());

    // A stop during measuring leaves it unmeasured, so the next visit measures again.
    revisit->analyze();
    // An explicit analyze starts measuring even though a result exists.
    QVERIFY(model.developerScanning());
    // Cancelling mid-measurement leaves the model unmeasured, so the button reverts to "Analyze"
    // and no placeholder shows.
    model.cancelWork();
    QVERIFY(!model.developerAnalyzed());
    QCOMPARE(revisit->analyzeText(), QStringLiteral("Analyze"));
    QVERIFY(!revisit->showsEmptyState());
    const auto again = stateOn<DeveloperJunkState>(model);
    // A new appearance sees the unmeasured model and starts measuring again.
    again->appeared();
    QVERIFY(model.developerScanning());
    QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application or windows.
QTEST_GUILESS_MAIN(ReviewStateTest)
#include "ReviewStateTest.moc"
