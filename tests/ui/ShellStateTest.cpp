// SPDX-License-Identifier: GPL-3.0-or-later
// The texts, counts and enabled states the window shows, read from the C++ adaptors
// against a real model on a temporary home.

#include "ShellState.h"
#include "FileEntry.h"
#include "OverviewState.h"
#include "ReceiptSummary.h"
#include "SettingsState.h"
#include "SidebarSection.h"
#include "SortedFileList.h"
#include "SymbolTable.h"
#include "model/FileSearch.h"
#include "model/FileSortOption.h"
#include "model/Pruning.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "platform/Translations.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

using namespace testsupport;

namespace {
// Decimal megabyte of 1,000,000 bytes, so 3 * MB is the size that rowTexts expects to read as "3
// MB".
constexpr qint64 MB = 1'000'000;

// Walks model.files() and returns the first item whose path equals the given one. qFatal aborts
// the whole test run when no item matches, so a caller never receives a default-built item and no
// return is needed after the loop.
FileItem itemAt(const ScanModel& model, const QByteArray& path)
{
    for (const FileItem& item : model.files()) {
        if (item.path() == path)
            return item;
    }
    qFatal("no item %s", path.constData());
}
} // namespace

// QtTest runs each private slot as one test, in declaration order, after initTestCase. A slot
// ending in _data fills the rows for the slot of the same name without that suffix.
class ShellStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English texts as the programs show them, counted ones included.
    void initTestCase()
    {
        // The US English locale fixes the group separators and number formats that the
        // expectations spell out, such as "1,500", "30,000 selected" and "1.5 GB".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Installed English translations let counted texts resolve to their singular or plural
        // forms ("1 selected", "Move 2 items to Trash?") instead of staying untranslated.
        installTranslations(TextLanguage::English);
    }

    // Each test pairs with its _data slot by name, so renaming only one of the two separates the
    // rows from their test.
    void sidebarTable_data();
    void sidebarTable();
    void sidebarRejectsOtherTitles();
    void everySymbolHasAnIcon();
    void rowTexts_data();
    void rowTexts();
    void receiptTexts_data();
    void receiptTexts();
    void settingPersistsAsABoolean();
    void progressRowFollowsTheWork();
    void selectionBarAndConfirmation();
    void cleanUpWaitsForWhatRuns_data();
    void cleanUpWaitsForWhatRuns();
    void largeSelectionIsSummedInTheBackground();
    void listRevealsFiveHundredRowsAtATime();
    void listSortsAgainOnlyWhenItsKeyChanges();
    void largestFirstShowsTheScansOwnOrder();
    void anEmptyListShowsTheFilesThatArriveLater_data();
    void anEmptyListShowsTheFilesThatArriveLater();
    void searchNarrowsAllFilesAndItsCount();
    void searchOfManyFilesCountsWhatItSortsAndFollowsAppends();
    void largeFilesStartAtOneHundredMegabytes();
    void categoryDrillDown();
    void overviewMetricsAndBars();
    void overviewReadsTheTotalsOfACleanup();
};

// Each row holds a title, an icon symbol and a screen name, plus the index of that section in
// kAllSidebarSections.
void ShellStateTest::sidebarTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("screen");
    const struct {
        const char* title;
        const char* icon;
        const char* screen;
    } rows[] = {
        {"Overview", "chart.pie.fill", "OverviewView"},
        {"Folders", "folder.stack", "FoldersView"},
        {"Safe to Delete", "checkmark.shield.fill", "SafeToDeleteView"},
        {"Cleanup Plan", "checklist", "CleanupPlanView"},
        {"Quick Wins", "bolt.fill", "QuickWinsView"},
        {"All Files", "list.bullet.rectangle", "AllFilesView"},
        {"Large Files", "doc.text.magnifyingglass", "LargeFilesView"},
        {"Old Files", "clock.arrow.circlepath", "OldFilesView"},
        {"Exact Duplicates", "square.on.square", "DuplicatesView"},
        {"Developer Junk", "hammer", "DeveloperJunkView"},
    };
    // The index counts up with each row, so this table must list the sections in the same order as
    // kAllSidebarSections. Inserting a row in the middle would shift every later comparison.
    int index = 0;
    for (const auto& row : rows) {
        // The title also serves as the row name, so a failure report names the section.
        QTest::newRow(row.title) << index++ << QString::fromLatin1(row.title) << QString::fromLatin1(row.icon)
                                 << QString::fromLatin1(row.screen);
    }
}

void ShellStateTest::sidebarTable()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QString, screen);
    // Picks the section at the row's position. Every check below is made against it.
    const SidebarSection section = kAllSidebarSections[size_t(index)];
    // The raw value is the visible title, exactly as spelled in the table.
    QCOMPARE(rawValue(section), title);
    QCOMPARE(sidebarIcon(section), icon);
    QCOMPARE(sidebarScreen(section), screen);
    // The round trip must hold: parsing a section's title gives back that same section.
    QCOMPARE(sidebarSectionFromRawValue(title), section);
}

// Parsing matches titles exactly. A lower-case spelling, a trailing space and an empty string each
// give std::nullopt rather than a closest match.
void ShellStateTest::sidebarRejectsOtherTitles()
{
    QCOMPARE(sidebarSectionFromRawValue(QStringLiteral("overview")), std::nullopt);
    QCOMPARE(sidebarSectionFromRawValue(QStringLiteral("All Files ")), std::nullopt);
    QCOMPARE(sidebarSectionFromRawValue(QString()), std::nullopt);
}

// Each symbol name must resolve through symbolResource to a non-empty path that QFile::exists
// accepts. An unknown name resolves to an empty string rather than to a fallback icon.
void ShellStateTest::everySymbolHasAnIcon()
{
    // Every symbol the screens name, including those of the sections built on these components.
    const char* symbols[] = {"chart.pie.fill",
                             "checkmark.shield.fill",
                             "checklist",
                             "bolt.fill",
                             "list.bullet.rectangle",
                             "doc.text.magnifyingglass",
                             "clock.arrow.circlepath",
                             "square.on.square",
                             "hammer",
                             "sparkles",
                             "hand.raised.fill",
                             "folder.badge.gearshape",
                             "checkmark.square.fill",
                             "square",
                             "doc.fill",
                             "doc",
                             "eye",
                             "folder",
                             "info.circle",
                             "trash",
                             "magnifyingglass",
                             "clock",
                             "tray",
                             "externaldrive.fill.badge.magnifyingglass",
                             "house",
                             "internaldrive",
                             "hand.raised",
                             "checkmark.shield",
                             "trash.slash",
                             "doc.on.doc",
                             "arrow.up.right",
                             "chart.bar.fill",
                             "chevron.right",
                             "chevron.left",
                             "checkmark.seal",
                             "shippingbox",
                             "arrow.up.right.square",
                             "checkmark.circle",
                             "checkmark.circle.fill",
                             "exclamationmark.circle",
                             "iphone.and.arrow.forward"};
    for (const char* symbol : symbols) {
        const QString resource = symbolResource(QString::fromLatin1(symbol));
        // Passing the symbol as the failure message makes a failing run name the symbol that has
        // no icon.
        QVERIFY2(!resource.isEmpty() && QFile::exists(resource), symbol);
    }
    // An unknown symbol yields an empty string, which callers can test for.
    QVERIFY(symbolResource(QStringLiteral("no.such.symbol")).isEmpty());
}

// Columns: a path relative to the temporary home, the file's age in days, whether the item is a
// verified duplicate copy, and the texts and icon the row should show.
void ShellStateTest::rowTexts_data()
{
    QTest::addColumn<QByteArray>("relative");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("duplicateCopy");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("trashIcon");
    QTest::addColumn<QString>("trashHelp");
    QTest::addColumn<QString>("message");

    // This confirmation text is shared by every row that is not marked Safe to Delete, whatever
    // its other texts.
    const QString notSafe =
        QStringLiteral("Lumivane has not marked this file Safe to Delete. Confirm that you recognize "
                       "it and no longer need it. It remains recoverable until Trash is emptied.");
    const QString dmgReason =
        QStringLiteral("Old downloaded disk image. Removing it does not uninstall the app it contained.");
    const QString library =
        QStringLiteral("Application data in your home's app folders should be managed by the app that "
                       "created it. Lumivane can reveal it, but will not remove it directly.");
    // For a safe item, the message is "Safe to Delete: " followed by the reason, then this suffix.
    const QString revalidate = QStringLiteral(" Lumivane will revalidate the file and move it to Trash.");

    // An ordinary document, even 400 days old, gets no reason and no badge. It can still be moved
    // to Trash after review.
    QTest::newRow("plain document") << QByteArray("Documents/report.pdf") << 400 << false << QString() << QString()
                                    << "trash"
                                    << "Review and move to Trash" << notSafe;
    // A 40-day-old disk image in Downloads is safe: it shows the SAFE badge, and its message joins
    // the prefix, the reason and the revalidation suffix.
    QTest::newRow("old disk image in Downloads")
        << QByteArray("Downloads/App.dmg") << 40 << false << dmgReason << "SAFE"
        << "trash"
        << "Review and move to Trash" << (QStringLiteral("Safe to Delete: ") + dmgReason + revalidate);
    // The same path at 3 days old is not safe. Age alone decides between this row and the previous
    // one, by way of the cutoffs taken at home.now().
    QTest::newRow("new disk image in Downloads")
        << QByteArray("Downloads/App.dmg") << 3 << false << QString() << QString() << "trash"
        << "Review and move to Trash" << notSafe;
    // The duplicate flag alone makes a 10-day-old picture safe. Its reason is
    // FileEntry::duplicateReason(), not a text tied to the path.
    QTest::newRow("verified duplicate copy")
        << QByteArray("Pictures/copy.jpg") << 10 << true << FileEntry::duplicateReason() << "SAFE"
        << "trash"
        << "Review and move to Trash"
        << (QStringLiteral("Safe to Delete: ") + FileEntry::duplicateReason() + revalidate);
    // A file under Library/Caches is restricted. The icon becomes info.circle and the help text
    // becomes the explanation that the app managing the data should remove it. The confirmation
    // still uses the not-safe text.
    QTest::newRow("library data") << QByteArray("Library/Caches/app/cache.db") << 10 << false << QString() << QString()
                                  << "info.circle" << library << notSafe;
}

void ShellStateTest::rowTexts()
{
    QFETCH(QByteArray, relative);
    QFETCH(int, ageDays);
    QFETCH(bool, duplicateCopy);
    QFETCH(QString, reason);
    QFETCH(QString, badge);
    QFETCH(QString, trashIcon);
    QFETCH(QString, trashHelp);
    QFETCH(QString, message);

    // Each row gets a fresh temporary home, so paths and now() never carry over between rows.
    TestHome home;
    const QByteArray path = home.file(relative);
    // The item's modification time is ageDays before home.now(), in milliseconds since the epoch.
    // Its size is fixed at 3 MB.
    const FileItem item = FileItem::make(path, 3 * MB, home.now().addDays(-ageDays).toMSecsSinceEpoch());
    // The cutoffs are taken at the same home.now() as the item's time, so "40 days old" is
    // measured from one instant and does not depend on the wall clock.
    const FileEntry entry(item, *HomePaths::from(home.path()), ScanCutoffs::at(home.now()), duplicateCopy);

    // Name and folder are the last path component and the parent directory, decoded with
    // QFile::decodeName from the raw bytes.
    QCOMPARE(entry.name(), QFile::decodeName(paths::lastComponent(path).toByteArray()));
    QCOMPARE(entry.folder(), QFile::decodeName(paths::parent(path)));
    QCOMPARE(entry.sizeText(), QStringLiteral("3 MB"));
    QCOMPARE(entry.reason(), reason);
    QCOMPARE(entry.automaticBadge(), badge);
    QCOMPARE(entry.trashIcon(), trashIcon);
    QCOMPARE(entry.trashHelp(), trashHelp);
    // restricted() is true exactly when the icon is info.circle, which among these rows is only
    // the Library data row.
    QCOMPARE(entry.restricted(), trashIcon == QLatin1String("info.circle"));
    // The title wraps the display name, for example "Move report.pdf to Trash?".
    QCOMPARE(entry.confirmTitle(), QStringLiteral("Move ") + entry.name() + QStringLiteral(" to Trash?"));
    QCOMPARE(entry.confirmMessage(), message);
}

void ShellStateTest::receiptTexts_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("bytesText");
    QTest::addColumn<QString>("movedText");
    QTest::addColumn<QString>("failedText");
    // With nothing moved, the byte text reads "Zero KB" and the icon is the warning symbol. The
    // failure text is pluralised for two items.
    QTest::newRow("nothing moved, two stayed") << 0 << qint64(0) << 2 << "exclamationmark.circle"
                                               << "Zero KB"
                                               << "0 items moved to Trash"
                                               << "2 items stayed in place because the system did not allow access.";
    // 1,500,000,000 bytes reads "1.5 GB" in decimal units. The moved count is expected as "1234",
    // with no group separator. With no failures, the failure text is empty.
    QTest::newRow("all moved") << 1234 << qint64(1'500'000'000) << 0 << "checkmark.circle.fill"
                               << "1.5 GB"
                               << "1234 items moved to Trash" << QString();
}

void ShellStateTest::receiptTexts()
{
    QFETCH(int, moved);
    QFETCH(qint64, bytes);
    QFETCH(int, failed);
    QFETCH(QString, icon);
    QFETCH(QString, bytesText);
    QFETCH(QString, movedText);
    QFETCH(QString, failedText);
    // The receipt is built from a fresh UUID, the moved count, the bytes, the failure count and a
    // null date. Only the counts and bytes feed the texts checked here.
    const ReceiptSummary summary(CleanupReceipt{QUuid::createUuid(), moved, bytes, failed, QDateTime()});
    QVERIFY(summary.isValid());
    QCOMPARE(summary.icon(), icon);
    QCOMPARE(summary.movedBytesText(), bytesText);
    QCOMPARE(summary.movedCountText(), movedText);
    // hasFailures() is true exactly when at least one item failed to move.
    QCOMPARE(summary.hasFailures(), failed > 0);
    QCOMPARE(summary.failedText(), failedText);
    // A summary built without a receipt reports itself as invalid.
    QVERIFY(!ReceiptSummary(std::nullopt).isValid());
}

void ShellStateTest::settingPersistsAsABoolean()
{
    // The preferences live in an ini file inside a temporary directory. Every SettingsState built
    // on that path reads the same stored value.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("preferences.ini"));
    SettingsState settings(std::make_shared<Preferences>(file));
    // Sharing starts off, and its explanation says so.
    QCOMPARE(settings.shareImpact(), false);
    QCOMPARE(settings.explanation(), QStringLiteral("Off by default. Lumivane does not send cleanup totals."));

    // A single change from false to true must emit shareImpactChanged exactly once.
    QSignalSpy changed(&settings, &SettingsState::shareImpactChanged);
    settings.setShareImpact(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(settings.explanation(),
             QStringLiteral("Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file "
                            "names, paths, contents, or scan results."));
    // A later launch reads the stored value back from the file as a boolean.
    QCOMPARE(SettingsState(std::make_shared<Preferences>(file)).shareImpact(), true);
    // Turning sharing off must reach the file too, so a new reader sees false again.
    settings.setShareImpact(false);
    QCOMPARE(SettingsState(std::make_shared<Preferences>(file)).shareImpact(), false);
}

void ShellStateTest::progressRowFollowsTheWork()
{
    TestHome home;
    // Twelve files of 100 bytes each, so the running count can reach "12 files found".
    for (int i = 0; i < 12; ++i)
        writeFile(home.file("Documents/file" + QByteArray::number(i) + ".txt"), 100);
    ScanModel model(home.services());
    ShellState shell(&model, nullptr);
    QVERIFY(!shell.showsProgress());

    // While the scan runs: the running count and "Stop".
    QStringList seen;
    // Records the progress text only at moments when a scan is running and the row shows both
    // progress and "Stop". Updates made after the scan ends are ignored.
    connect(&model, &ScanModel::filesChanged, this, [&] {
        if (model.scanning() && shell.showsProgress() && shell.showsStop())
            seen.append(shell.progressText());
    });
    QVERIFY(scanAndWait(model, home.path()));
    // The final count must have appeared at least once while the scan ran. Earlier, smaller counts
    // may also be in the list.
    QVERIFY(seen.contains(QStringLiteral("12 files found")));
    // Once the scan has finished, the row is hidden.
    QVERIFY(!shell.showsProgress());

    // Duplicate verification alone.
    ScanModelTestAccess::setDuplicateScanning(model, true);
    QCOMPARE(shell.showsProgress(), true);
    QCOMPARE(shell.progressText(), QStringLiteral("Verifying duplicates"));
    QCOMPARE(shell.progressDeterminate(), false);
    ScanModelTestAccess::setDuplicateScanning(model, false);

    // Developer measuring alone shows no row.
    model.analyzeDeveloperStorage();
    QVERIFY(model.developerScanning());
    QVERIFY(!shell.showsProgress());
    QVERIFY(waitUntil([&] { return !model.developerScanning(); }));

    // A cleanup: no "Stop"; a bar only for more than one item.
    ScanModelTestAccess::beginCleanup(model, 1500, QStringLiteral("Moving…"));
    QCOMPARE(shell.progressText(), QStringLiteral("Cleaning up 0 of 1,500"));
    QVERIFY(shell.progressDeterminate());
    QVERIFY(!shell.showsStop());
    QVERIFY(!shell.rowActionsEnabled());
    // The first cleanup is ended before the next begins, so the two never overlap.
    ScanModelTestAccess::finishCleanupProgress(model);
    // A one-item cleanup still shows its count, but the bar is indeterminate.
    ScanModelTestAccess::beginCleanup(model, 1, QStringLiteral("Moving…"));
    QVERIFY(!shell.progressDeterminate());
    QCOMPARE(shell.progressText(), QStringLiteral("Cleaning up 0 of 1"));
    ScanModelTestAccess::finishCleanupProgress(model);
    // Once the cleanup ends, row actions are enabled again.
    QVERIFY(shell.rowActionsEnabled());
}

void ShellStateTest::selectionBarAndConfirmation()
{
    TestHome home;
    const QDateTime old = home.now().addDays(-60);
    // Two old installers in Downloads, of 2 MB and 1 MB, and a recent 500-byte note. Only the disk
    // image and the note are selected below.
    writeFile(home.file("Downloads/Old.dmg"), 2 * MB, old);
    writeFile(home.file("Downloads/Setup.pkg"), 1 * MB, old);
    writeFile(home.file("Documents/notes.txt"), 500);
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    ShellState shell(&model, nullptr);
    // The spy is created after the scan, so it counts only selection changes made from here on.
    QSignalSpy changed(&shell, &ShellState::selectionChanged);
    QVERIFY(!shell.showsSelectionBar());

    // One safe item: no unsafe warning, singular texts, and the message saying every selected item
    // is marked safe.
    model.toggleSelection(itemAt(model, home.file("Downloads/Old.dmg")));
    QVERIFY(!changed.isEmpty());
    QVERIFY(shell.showsSelectionBar());
    QCOMPARE(shell.selectionCountText(), QStringLiteral("1 selected"));
    QCOMPARE(shell.selectionBytesText(), QStringLiteral("2 MB will move to Trash"));
    QCOMPARE(shell.unsafeWarning(), QString());
    QCOMPARE(shell.batchTitle(), QStringLiteral("Move 1 item to Trash?"));
    QCOMPARE(shell.batchConfirmText(), QStringLiteral("Move 1 Item to Trash"));
    QCOMPARE(shell.batchMessage(), QStringLiteral("Every selected item is marked Safe to Delete. Lumivane will "
                                                  "revalidate them and move them to Trash."));

    // Adding the 500-byte note makes 2,000,500 bytes, which still reads "2 MB". The one unsafe
    // item now produces a warning and the "Some selected items…" message.
    model.toggleSelection(itemAt(model, home.file("Documents/notes.txt")));
    QCOMPARE(shell.selectionCountText(), QStringLiteral("2 selected"));
    QCOMPARE(shell.selectionBytesText(), QStringLiteral("2 MB will move to Trash"));
    QCOMPARE(shell.unsafeWarning(), QStringLiteral("1 selected item is not marked Safe to Delete"));
    QVERIFY(shell.batchMessage().startsWith(QStringLiteral("Some selected items are not marked Safe to Delete.")));
    QCOMPARE(shell.batchTitle(), QStringLiteral("Move 2 items to Trash?"));

    // "Clean This Up" waits for scans and cleanups; "Clear" only for cleanups.
    QVERIFY(shell.canCleanUp() && shell.canClearSelection());
    // The test hook only sets the flag, so scanningChanged is emitted by hand for the shell to
    // notice. A scan blocks "Clean This Up" but not "Clear".
    ScanModelTestAccess::setScanning(model, true);
    Q_EMIT model.scanningChanged();
    QVERIFY(!shell.canCleanUp());
    QVERIFY(shell.canClearSelection());
    ScanModelTestAccess::setScanning(model, false);
    // A running cleanup blocks both buttons.
    ScanModelTestAccess::beginCleanup(model, 2, QStringLiteral("Moving…"));
    QVERIFY(!shell.canCleanUp());
    QVERIFY(!shell.canClearSelection());
    ScanModelTestAccess::finishCleanupProgress(model);

    // Clearing through the shell empties the model's selection, and the bar hides.
    shell.clearSelection();
    QVERIFY(!shell.showsSelectionBar());
}

void ShellStateTest::cleanUpWaitsForWhatRuns_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("reason"); // empty: "Clean This Up" is enabled
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("scan") << "scan"
                          << "Wait until the scan has finished.";
    QTest::newRow("duplicate verification") << "verification"
                                            << "Wait until duplicate verification has finished.";
    QTest::newRow("cleanup") << "cleanup"
                             << "Wait until the running cleanup has finished.";
}

// The selection bar's "Clean This Up" is enabled exactly when the selection may move, and says
// why not; its binding hears of every change.
void ShellStateTest::cleanUpWaitsForWhatRuns()
{
    QFETCH(QString, running);
    QFETCH(QString, reason);
    TestHome home;
    writeFile(home.file("Documents/a.txt"), 500);
    ScanModel model(home.services());
    ShellState shell(&model, nullptr);
    QVERIFY(scanAndWait(model, home.path()));
    // Every scanned file is selected, so "Clean This Up" is enabled before anything starts to run.
    model.select(model.files());
    QVERIFY(shell.canCleanUp());
    // The spy starts after the baseline check, so it sees only the change caused by starting the
    // work.
    QSignalSpy changed(&shell, &ShellState::selectionChanged);

    // An empty running value starts nothing, which leaves the button enabled and the refusal
    // empty.
    if (running == QStringLiteral("scan"))
        ScanModelTestAccess::setScanning(model, true);
    else if (running == QStringLiteral("verification"))
        ScanModelTestAccess::setDuplicateScanning(model, true);
    else if (running == QStringLiteral("cleanup"))
        ScanModelTestAccess::beginCleanup(model, 1, QStringLiteral("Moving…"));

    // The button and the row actions are enabled exactly when there is no refusal text. When
    // disabled, the refusal names what is running.
    QCOMPARE(shell.canCleanUp(), reason.isEmpty());
    QCOMPARE(shell.cleanUpRefusal(), reason);
    QCOMPARE(shell.rowActionsEnabled(), reason.isEmpty());
    // Whenever something blocks cleaning up, the shell must have emitted selectionChanged, so
    // bindings on the button refresh.
    if (!reason.isEmpty())
        QVERIFY(!changed.isEmpty());
}

void ShellStateTest::largeSelectionIsSummedInTheBackground()
{
    TestHome home;
    ScanModel model(home.services());
    ShellState shell(&model, nullptr);
    FileList items;
    const qint64 old = home.now().addDays(-60).toMSecsSinceEpoch();
    // Thirty thousand 1,000-byte items, all 60 days old. Indices 0, 3, …, 29,997 are disk images
    // in Downloads, so 10,000 are safe and 20,000 are not.
    for (int i = 0; i < 30'000; ++i) {
        // Every third one an old disk image in Downloads: safe.
        const QByteArray path = i % 3 == 0 ? home.file("Downloads/d" + QByteArray::number(i) + ".dmg")
                                           : home.file("Documents/f" + QByteArray::number(i) + ".txt");
        items.append(FileItem::make(path, 1000, old));
    }
    QSignalSpy changed(&shell, &ShellState::selectionChanged);
    // The items are selected directly without a scan. The shell has to sum 30,000 entries.
    model.select(items);
    // The count is known as soon as the selection is made. The byte total comes later, so it is
    // awaited.
    QCOMPARE(shell.selectionCountText(), QStringLiteral("30,000 selected")); // at once
    // 30,000 × 1,000 bytes = 30,000,000, which reads "30 MB".
    QVERIFY(waitUntil([&] { return shell.selectionBytesText() == QLatin1String("30 MB will move to Trash"); }));
    // 30,000 selected minus 10,000 safe disk images leaves 20,000 unsafe.
    QCOMPARE(shell.unsafeWarning(), QStringLiteral("20,000 selected items are not marked Safe to Delete"));
    QCOMPARE(shell.batchTitle(), QStringLiteral("Move 30,000 items to Trash?"));

    // A newer selection wins over sums still running for an older one.
    model.select(items.first(100)); // already selected: same ids
    model.clearSelection();
    // Waits for at least four selection notifications, then 200 ms more, so any sum still running
    // for an earlier selection has had time to arrive. The checks confirm that the cleared
    // selection's values won.
    QVERIFY(waitUntil([&] { return changed.count() >= 4; }));
    QTest::qWait(200);
    QCOMPARE(shell.selectionBytesText(), QStringLiteral("Zero KB will move to Trash"));
    QCOMPARE(shell.unsafeWarning(), QString());
}

void ShellStateTest::listRevealsFiveHundredRowsAtATime()
{
    TestHome home;
    // 1,234 files sized 1 to 1,234 bytes, so every size is distinct and the first and last rows
    // are known.
    for (int i = 0; i < 1234; ++i)
        writeFile(home.file("Documents/f" + QByteArray::number(i)), 1 + i);
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));

    SortedFileList list;
    // Outside QML, the list is wired up by hand. It reports sorting as soon as it has a model, and
    // componentComplete starts the work as QML would after setting properties.
    list.setScanModel(&model);
    QVERIFY(list.sorting());
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    QCOMPARE(list.countText(), QStringLiteral("1,234 results"));
    // Only the first 500 sorted rows are revealed at first.
    QCOMPARE(list.rows()->rowCount(), 500);
    QVERIFY(list.hasMore());
    // Each "Load more" reveals the smaller of 500 and what remains: 1,234 − 1,000 = 234 after the
    // second step.
    QCOMPARE(list.loadMoreText(), QStringLiteral("Load 500 more"));
    // The default order is largest first, so the first row is the 1,234-byte file.
    QCOMPARE(list.rows()->entry(0).bytesValue(), 1234.0); // largest first
    list.loadMore();
    QCOMPARE(list.rows()->rowCount(), 1000);
    QCOMPARE(list.loadMoreText(), QStringLiteral("Load 234 more"));
    list.loadMore();
    QCOMPARE(list.rows()->rowCount(), 1234);
    QVERIFY(!list.hasMore());

    // A new order sorts again and shows 500 rows.
    list.setSortText(QStringLiteral("Smallest First"));
    QVERIFY(list.sorting());
    QCOMPARE(list.limit(), 500);
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    QCOMPARE(list.rows()->rowCount(), 500);
    // Smallest first puts the 1-byte file on top.
    QCOMPARE(list.rows()->entry(0).bytesValue(), 1.0);
}

// The scan sorted its files by size, ties in discovery order; the list shows that order as
// the scan left it, ties included. While a scan appends to the files, the list's snapshot is
// a list of its own: sharing the model's would make the next append copy it on the main
// thread.
void ShellStateTest::largestFirstShowsTheScansOwnOrder()
{
    TestHome home;
    // Sizes of 0, 100 and 200 bytes repeat four times each, so the order of ties is tested.
    for (int i = 0; i < 12; ++i)
        writeFile(home.file("Documents/f" + QByteArray::number(i)), 100 * (i % 3));
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    SortedFileList list;
    list.setScanModel(&model);
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // After a finished scan, the list shows the model's own list. isSharedWith confirms that the
    // implicitly shared data was not copied.
    QCOMPARE(list.sortedItems(), model.files());
    QVERIFY(list.sortedItems().isSharedWith(model.files()));

    // While a scan is marked as running, the list sorts again and keeps its own copy: equal to the
    // model's list, but no longer sharing its data.
    ScanModelTestAccess::setScanning(model, true);
    Q_EMIT model.scanningChanged();
    QVERIFY(list.sorting());
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    QCOMPARE(list.sortedItems(), model.files());
    QVERIFY(!list.sortedItems().isSharedWith(model.files()));
    ScanModelTestAccess::setScanning(model, false);
}

void ShellStateTest::listSortsAgainOnlyWhenItsKeyChanges()
{
    TestHome home;
    writeFile(home.file("Documents/a.txt"), 300);
    writeFile(home.file("Documents/b.txt"), 200);
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    SortedFileList list;
    list.setScanModel(&model);
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // The key joins the sort order, a flag and the search text with "|". A change in any part
    // makes the list sort again.
    QCOMPARE(list.sortKey(), QStringLiteral("Largest First|false|"));
    QSignalSpy sorted(&list, &SortedFileList::sorted);

    // A change of the items alone: the count follows, the snapshot stays.
    ScanModelTestAccess::applyCollections(model,
                                          pruning(model.collectionsSnapshot(), {model.files().first().id()}, {}));
    QCOMPARE(list.itemCount(), 1);
    QCOMPARE(list.sortedCount(), 2);
    QVERIFY(!list.sorting());

    // The search text is part of the key.
    model.setSearchText(QStringLiteral("b.t"));
    QVERIFY(list.sorting());
    QVERIFY(sorted.wait());
    QCOMPARE(list.sortKey(), QStringLiteral("Largest First|false|b.t"));
    // Only b.txt matches "b.t", so the new snapshot holds one file.
    QCOMPARE(list.sortedCount(), 1);
}

// A list shown before any file was found (All Files as a scan starts) lists the files that
// arrive after it, instead of "No matching files" beside a growing count.
void ShellStateTest::anEmptyListShowsTheFilesThatArriveLater_data()
{
    // The source enum is carried as an int and cast back to SortedFileList::Source in the test.
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("search");
    QTest::newRow("all files") << int(SortedFileList::AllFiles) << QString();
    QTest::newRow("all files, searched") << int(SortedFileList::AllFiles) << QStringLiteral("report");
    QTest::newRow("a category") << int(SortedFileList::CategoryFiles) << QString();
}

void ShellStateTest::anEmptyListShowsTheFilesThatArriveLater()
{
    QFETCH(int, source);
    QFETCH(QString, search);
    TestHome home;
    ScanModel model(home.services());
    // The search is set before the list exists, so the list's first, empty sort already carries
    // it.
    model.setSearchText(search);
    SortedFileList list;
    list.setSource(SortedFileList::Source(source));
    // The category is set on every row but only matters for the category source.
    list.setCategory(QStringLiteral("Documents"));
    list.setScanModel(&model);
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // With no files yet, the list first shows its empty state.
    QVERIFY(list.showsEmptyState());

    // Three files under /h/Documents are appended through the model's collections directly,
    // without a scan.
    ScanCollections collections = model.collectionsSnapshot();
    for (const char* name : {"report-1.pdf", "report-2.pdf", "notes.txt"})
        collections.files.append(FileItem::make(QByteArray("/h/Documents/") + name, 1000, std::nullopt));
    ScanModelTestAccess::applyCollections(model, collections);
    // "report" matches the two report PDFs but not notes.txt, so a searched list expects 2 and the
    // others expect 3.
    const int expected = search.isEmpty() ? 3 : 2;
    // Waits for a finished sort that holds the new files, rather than keeping the empty snapshot
    // taken before they arrived.
    QVERIFY(waitUntil([&] { return !list.sorting() && list.sortedCount() == expected; }));
    QVERIFY(!list.showsEmptyState());
    QCOMPARE(list.itemCount(), expected);
    QCOMPARE(list.rows()->rowCount(), expected);
}

void ShellStateTest::searchNarrowsAllFilesAndItsCount()
{
    TestHome home;
    for (int i = 0; i < 30; ++i)
        writeFile(home.file("Documents/report-" + QByteArray::number(i) + ".txt"), 10);
    for (int i = 0; i < 20; ++i)
        writeFile(home.file("Pictures/photo-" + QByteArray::number(i) + ".jpg"), 10);
    // Reports/summary.txt has no "report" in its name, so it shows that the folder is searched as
    // well.
    writeFile(home.file("Reports/summary.txt"), 10); // matches by its folder
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    SortedFileList list;
    list.setScanModel(&model);
    list.componentComplete();
    // The unfiltered count is available right after componentComplete, without waiting for the
    // sort.
    QCOMPARE(list.itemCount(), 51);

    // The uppercase "REPORT" still finds the 30 lower-case reports and the summary in Reports: 31
    // in all.
    model.setSearchText(QStringLiteral("REPORT"));
    QVERIFY(waitUntil([&] { return list.itemCount() == 31 && !list.sorting(); }));
    QCOMPARE(list.sortedCount(), 31);
    QCOMPARE(list.countText(), QStringLiteral("31 results"));

    // A new scan with the same search counts batch by batch from zero.
    QVERIFY(scanAndWait(model, home.path()));
    QVERIFY(waitUntil([&] { return list.itemCount() == 31 && !list.sorting(); }));
    model.setSearchText(QString());
    // Clearing the search brings back the full count of 51 at once.
    QCOMPARE(list.itemCount(), 51);
}

// More files than are counted on the spot: the sort's filtering gives the count, and files
// appended later (more of them than are counted on the spot, then a few) add to it while
// the snapshot shown keeps its filtered order.
void ShellStateTest::searchOfManyFilesCountsWhatItSortsAndFollowsAppends()
{
    // Makes count items from index from onward. Every index divisible by 3 is a "Report-" text
    // file and the others are photos. Each size is the index modulo 1,000, with no date.
    const auto files = [](int from, int count) {
        FileList out;
        for (int i = from; i < from + count; ++i) {
            const QByteArray name =
                i % 3 == 0 ? "Report-" + QByteArray::number(i) + ".txt" : "photo-" + QByteArray::number(i) + ".jpg";
            out.append(FileItem::make("/h/Documents/" + name, i % 1000, std::nullopt));
        }
        return out;
    };
    TestHome home;
    ScanModel model(home.services());
    // Appends by copying the model's collections, adding the new items and applying the result,
    // the way a scan batch would arrive.
    const auto append = [&](const FileList& more) {
        ScanCollections collections = model.collectionsSnapshot();
        collections.files.append(more);
        ScanModelTestAccess::applyCollections(model, collections);
    };
    // Indices 0 to 29,999 give 10,000 reports.
    append(files(0, 30000));
    SortedFileList list;
    list.setScanModel(&model);
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));

    model.setSearchText(QStringLiteral("report"));
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // The expected snapshot is built with the same filterFiles and Largest sort applied to the
    // same files.
    const FileList expected = apply(FileSortOption::Largest, filterFiles(model.files(), QStringLiteral("report")));
    QCOMPARE(list.sortedItems(), expected);
    QCOMPARE(list.itemCount(), 10000);

    // The appends run over indices 30,000 to 53,999, adding 8,000 reports, then 54,000 to 54,029,
    // adding 10 more. The count follows each append.
    for (const auto& [from, count] : {std::pair{30000, 24000}, std::pair{54000, 30}}) {
        append(files(from, count));
        const int matching = int(filterFiles(model.files(), QStringLiteral("report")).size());
        QVERIFY(waitUntil([&] { return list.itemCount() == matching; }));
        // Appends update the count only. The shown snapshot keeps the order filtered before the
        // appends.
        QCOMPARE(list.sortedItems(), expected);
    }
    // 10,000 + 8,000 + 10 = 18,010 matching files.
    QCOMPARE(list.itemCount(), 18010);
}

void ShellStateTest::largeFilesStartAtOneHundredMegabytes()
{
    TestHome home;
    // Sparse files give exact sizes without writing their data: one byte below, exactly at and far
    // above 100,000,000.
    writeSparse(home.file("Movies/under.mov"), 99'999'999);
    writeSparse(home.file("Movies/exact.mov"), 100'000'000);
    writeSparse(home.file("Movies/over.mov"), 250'000'000);
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));
    SortedFileList list;
    list.setSource(SortedFileList::LargeFiles);
    list.setScanModel(&model);
    list.componentComplete();
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // The threshold is inclusive: the exact 100,000,000-byte file counts and the one below it does
    // not.
    QCOMPARE(list.itemCount(), 2);
    // Largest first, so the 250 MB file comes before the one at exactly 100 MB.
    QCOMPARE(pathsOf(list.sortedItems()),
             (QByteArrayList{home.file("Movies/over.mov"), home.file("Movies/exact.mov")}));
}

void ShellStateTest::categoryDrillDown()
{
    TestHome home;
    const QDateTime old = home.now().addDays(-60);
    // Archives are the 3,000-byte old disk image, the 2,000-byte zip in Downloads and the
    // 1,000-byte cached zip. The PDF falls outside the category.
    writeFile(home.file("Downloads/Old.dmg"), 3000, old);
    writeFile(home.file("Downloads/New.zip"), 2000);
    writeFile(home.file("Library/Caches/x.zip"), 1000);
    writeFile(home.file("Documents/a.pdf"), 10);
    ScanModel model(home.services());
    QVERIFY(scanAndWait(model, home.path()));

    SortedFileList list;
    list.setSource(SortedFileList::CategoryFiles);
    list.setCategory(QStringLiteral("Archives"));
    list.setScanModel(&model);
    list.componentComplete();
    // Before the sort ends, the text already counts the category's 3 files.
    QCOMPARE(list.sortingText(), QStringLiteral("Sorting 3 files…"));
    // A category list's key starts with the category name, followed by the order and the flag.
    QCOMPARE(list.sortKey(), QStringLiteral("Archives|Largest First|false"));
    QVERIFY(waitUntil([&] { return !list.sorting(); }));
    // 3,000 + 2,000 + 1,000 = 6,000 bytes reads "6 KB".
    QCOMPARE(list.categorySummary(), QStringLiteral("3 files · 6 KB"));
    QVERIFY(list.canSelect());

    // Only the old disk image is safe, so one item is selected.
    list.selectSafe();
    QCOMPARE(model.selectedIDs().size(), 1);
    // Select all takes the two archives in Downloads and leaves out the restricted one under
    // Library.
    list.selectAll(); // the restricted cache is skipped
    QCOMPARE(model.selectedIDs().size(), 2);
    list.clearSelection();
    QVERIFY(model.selectedIDs().isEmpty());

    // A category with no files.
    SortedFileList empty;
    empty.setSource(SortedFileList::CategoryFiles);
    empty.setCategory(QStringLiteral("Photos"));
    empty.setScanModel(&model);
    empty.componentComplete();
    QVERIFY(waitUntil([&] { return !empty.sorting(); }));
    QVERIFY(empty.showsEmptyState());
    QVERIFY(!empty.canSelect());
    // The empty title uses the category name in lower case.
    QCOMPARE(empty.categoryEmptyTitle(), QStringLiteral("No photos found"));
    QCOMPARE(empty.categorySummary(), QStringLiteral("0 files · Zero KB"));
    // Selecting the safe files of an empty list selects nothing.
    empty.selectSafe(); // selects an empty list
    QVERIFY(model.selectedIDs().isEmpty());
}

void ShellStateTest::overviewMetricsAndBars()
{
    TestHome home;
    ScanModel model(home.services());
    OverviewState before(&model);
    // Before any scan, the metrics read as zero and both lists are empty.
    QCOMPARE(before.analyzedText(), QStringLiteral("Zero KB"));
    QCOMPARE(before.filesText(), QStringLiteral("0"));
    QCOMPARE(before.largestText(), QStringLiteral("Zero KB"));
    QCOMPARE(before.categories()->rowCount(), 0);
    QCOMPARE(before.largestFiles()->rowCount(), 0);

    // Seven pictures of 1,000 to 7,000 bytes total 28,000 bytes ("28 KB"). The empty text file
    // brings the file count to 8 without adding bytes.
    for (int i = 0; i < 7; ++i)
        writeFile(home.file("Pictures/p" + QByteArray::number(i) + ".jpg"), 1000 * (i + 1));
    writeFile(home.file("Documents/empty.txt"), 0);
    QVERIFY(scanAndWait(model, home.path()));
    OverviewState overview(&model);
    QCOMPARE(overview.analyzedText(), QStringLiteral("28 KB"));
    QCOMPARE(overview.filesText(), QStringLiteral("8"));
    QCOMPARE(overview.largestText(), QStringLiteral("7 KB"));
    // The largest-files list stops at 5 rows although 8 files exist.
    QCOMPARE(overview.largestFiles()->rowCount(), 5);
    const CategoryListModel* categories = overview.categories();
    // Two categories appear: photos, holding every byte, and the category of the empty file,
    // holding none.
    QCOMPARE(categories->rowCount(), 2);
    QCOMPARE(categories->totals()[0].name, QStringLiteral("Photos"));
    // A fraction is the category's bytes divided by the total: 28,000 / 28,000 = 1.0.
    QCOMPARE(categories->fraction(0), 1.0); // all bytes: a full bar
    QCOMPARE(categories->fraction(1), 0.0); // 0 bytes: the view's minimum width
    // With no bytes at all the divisor is 1.
    CategoryListModel zero;
    // Each total holds a name, bytes and a colour. The second argument is the overall total, here
    // 0.
    zero.setTotals({{QStringLiteral("Other"), 0, QStringLiteral("gray")}}, 0);
    // With a total of 0, the fraction is 0 / 1 = 0.0 rather than a division by zero.
    QCOMPARE(zero.fraction(0), 0.0);
}

void ShellStateTest::overviewReadsTheTotalsOfACleanup()
{
    TestHome home;
    // Three 1,000-byte photos and a 500-byte PDF, so photos lead the categories until they are
    // moved.
    for (int i = 0; i < 3; ++i)
        writeFile(home.file("Pictures/p" + QByteArray::number(i) + ".jpg"), 1000);
    writeFile(home.file("Documents/a.pdf"), 500);
    makeFolder(home.root() + "/data");
    PlatformServices services = home.services();
    // The trash is replaced by a FreedesktopTrash rooted inside the temporary home, so moved files
    // stay in the test's directory.
    services.trash = std::make_shared<FreedesktopTrash>(home.root() + "/data");
    ScanModel model(services);
    QVERIFY(scanAndWait(model, home.path()));
    OverviewState overview(&model);
    QCOMPARE(overview.categories()->totals()[0].name, QStringLiteral("Photos"));

    // Whoever reacts to a change signal reads the totals of the same moment as the lists.
    QList<qint64> photoBytesAtSignal;
    // Each of the three signals records the photos' byte total as read at that moment. value()
    // gives 0 once the category is gone.
    for (auto changed : {&ScanModel::filesChanged, &ScanModel::totalBytesChanged, &ScanModel::largestFilesChanged})
        connect(&model, changed, this,
                [&] { photoBytesAtSignal.append(model.categoryBytes().value(Category::Photos)); });
    // Selects every photo through the category index. trashSelected finishes in the background, so
    // the receipt is awaited.
    model.select(model.categoryIndex().value(Category::Photos));
    model.trashSelected();
    QVERIFY(waitUntil([&] { return model.cleanupReceipt().has_value(); }));
    QCOMPARE(model.cleanupReceipt()->movedCount, 3);
    QVERIFY(!photoBytesAtSignal.isEmpty());
    // Every recorded value must be 0: the totals were updated before any of the signals fired,
    // never after.
    QCOMPARE(photoBytesAtSignal, QList<qint64>(photoBytesAtSignal.size(), 0));
    // Only the 500-byte PDF remains. Documents becomes the sole category, with a full bar.
    QCOMPARE(overview.analyzedText(), QStringLiteral("500 bytes"));
    QCOMPARE(overview.categories()->rowCount(), 1);
    QCOMPARE(overview.categories()->totals()[0].name, QStringLiteral("Documents"));
    QCOMPARE(overview.categories()->totals()[0].bytes, 500);
    QCOMPARE(overview.categories()->fraction(0), 1.0);

    // A new scan starts from nothing: the totals are cleared before anyone is told.
    photoBytesAtSignal.clear();
    QList<int> categoryCountAtSignal;
    connect(&model, &ScanModel::filesChanged, this,
            [&] { categoryCountAtSignal.append(int(model.categoryBytes().size())); });
    // Scanning only Pictures fires filesChanged. The first notification must already see an empty
    // set of category totals.
    model.scan(home.file("Pictures"));
    QVERIFY(!categoryCountAtSignal.isEmpty());
    QCOMPARE(categoryCountAtSignal.first(), 0);
    // Waiting for the scan to end keeps it from running past the end of the test.
    QVERIFY(waitUntil([&] { return !model.scanning(); }));
}

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(ShellStateTest)
#include "ShellStateTest.moc"
