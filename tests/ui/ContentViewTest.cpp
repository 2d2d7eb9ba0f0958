// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a temporary home: welcome, scan, every section of the shell, the
// file lists, selection and a batch move to a real Trash, the receipt, the error alert and
// the settings window. Controls are found by objectName and clicked like a person would.

#include "FileListModel.h"
#include "LumivaneApp.h"
#include "RecordingWindow.h"
#include "SettingsState.h"
#include "ShellState.h"
#include "WindowDriver.h"
#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "platform/Workspace.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

using namespace testsupport;

namespace {
// Sizes here are decimal. For example, 2 * MB shows as "2 MB", and the five files below add up to
// 2 + 1 + 0.3 + 0.5 + 150 = 153.8 MB.
constexpr qint64 MB = 1'000'000;

// Shown both as the help of a restricted row's info button and as the error its press raises. The
// tests compare both with this text.
const QString kLibraryRestriction =
    QStringLiteral("Application data in your home's app folders should be managed by the app "
                   "that created it. Lumivane can reveal it, but will not remove it "
                   "directly.");
} // namespace

class ContentViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void welcomeUntilTheFirstScan();
    void scanShowsTheShellAndOverview();
    void categoryDrillDown();
    void listSections_data();
    void listSections();
    void searchNarrowsAllFiles();
    void batchMoveToTrashShowsTheReceipt();
    void putBackFromTheReceipt();
    void restrictedRowRaisesTheAlert();
    void rowMoveToTrash();
    void movedRowPressedAgainSaysItIsGone();
    void longNamesKeepTheirButtonsAtTheMinimumSize();
    void progressRowAndStop();
    void duplicateVerificationShowsHowFarItRead();
    void statusLineSaysWhatTheDesktopCouldNotDo();
    void settingsWindowTogglesTheOptIn();
    void folderDialogChoosesTheFolderToScan();

private:
    void scanFromTheWelcomeScreen();
    void showSection(const QString& title);
    bool waitSorted(const QString& listName = QStringLiteral("sortedFileList"));
    void typeText(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_app->window(), *c);
    }

    std::unique_ptr<TestHome> m_home;
    QByteArray m_dataHome;
    std::unique_ptr<LumivaneApp> m_app;
    std::unique_ptr<WindowDriver> m_ui;
    // Each command the recording window hands to the desktop, with the program first and then its
    // arguments.
    QList<QStringList> m_launched;
};

void ContentViewTest::initTestCase()
{
    // A fixed English locale and English translations keep the displayed numbers and texts below
    // exact.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installTranslations(TextLanguage::English);
    LumivaneApp::prepareStyle();
}

// Each test gets a fresh home with five files of distinct sizes and ages. The report is 400 days
// old and the movie is 150 MB, which the sections below rely on.
void ContentViewTest::init()
{
    m_home = std::make_unique<TestHome>();
    const QDateTime now = m_home->now();
    writeFile(m_home->file("Downloads/Old Installer.dmg"), 2 * MB, now.addDays(-60));
    writeFile(m_home->file("Downloads/New.zip"), 1 * MB, now.addDays(-2));
    writeFile(m_home->file("Documents/report.pdf"), 300'000, now.addDays(-400));
    writeFile(m_home->file("Library/Caches/app/cache.db"), 500'000, now.addDays(-5));
    writeSparse(m_home->file("Movies/big.mov"), 150 * MB, now.addDays(-20));
    // The Trash lives in a data folder of its own under the temporary root. Moved files are looked
    // for in m_dataHome + "/Trash/files".
    m_dataHome = m_home->root() + "/data";
    makeFolder(m_dataHome);

    m_app = startRecordingWindow(*m_home, m_dataHome, m_launched);
    QVERIFY(m_app);
    m_ui = std::make_unique<WindowDriver>(m_app->window());
}

// Torn down in reverse order of creation: the driver uses the app's window, and the app uses the
// home's files.
void ContentViewTest::cleanup()
{
    m_ui.reset();
    m_app.reset();
    m_home.reset();
}

// On the welcome screen, "chooseFolder" starts a scan of the home. Waits until a scanned folder
// exists and no scan is running.
void ContentViewTest::scanFromTheWelcomeScreen()
{
    QVERIFY(m_ui->click(QStringLiteral("chooseFolder")));
    QVERIFY(waitUntil([&] { return m_app->scan().scannedURL().has_value() && !m_app->scan().scanning(); }));
}

void ContentViewTest::showSection(const QString& title)
{
    QVERIFY(m_ui->click(QStringLiteral("sidebarRow:") + title));
    QCOMPARE(m_app->window()->property("section").toString(), title);
}

// Passes once the list has finished sorting and the view shows the model's rows in the model's
// order. A view still showing the old order fails the comparison and keeps the wait going.
bool ContentViewTest::waitSorted(const QString& listName)
{
    // Sorted, and the view has laid out a row for each (the lists here fit the window).
    return waitUntil([&] {
        QObject* list = m_ui->object(listName);
        // A missing list, or one still sorting, keeps the wait going.
        if (!list || list->property("sorting").toBool())
            return false;
        auto* rows = list->property("rows").value<FileListModel*>();
        if (!rows)
            return false;
        QStringList names;
        for (int i = 0; i < rows->rowCount(); ++i)
            names.append(rows->entry(i).name());
        return m_ui->rowNames() == names;
    });
}

void ContentViewTest::welcomeUntilTheFirstScan()
{
    QVERIFY(m_ui->shows(QStringLiteral("welcomeView")));
    QVERIFY(!m_ui->shows(QStringLiteral("shellHeader")));
    QVERIFY(!m_ui->shows(QStringLiteral("searchField")));
    QVERIFY(!m_ui->shows(QStringLiteral("statusLine")));
    // The window starts on "Overview" before any scan.
    QCOMPARE(m_app->window()->property("section").toString(), QStringLiteral("Overview"));

    // Choosing a section before any scan moves the highlight only.
    showSection(QStringLiteral("All Files"));
    QVERIFY(m_ui->shows(QStringLiteral("welcomeView")));
    QVERIFY(!m_ui->shows(QStringLiteral("shellHeader")));
    QVERIFY(!m_ui->shows(QStringLiteral("selectionBar")));
    QVERIFY(m_app->scan().files().isEmpty());
}

void ContentViewTest::scanShowsTheShellAndOverview()
{
    scanFromTheWelcomeScreen();
    QVERIFY(!m_ui->shows(QStringLiteral("welcomeView")));
    QVERIFY(m_ui->shows(QStringLiteral("shellHeader")));
    QCOMPARE(m_ui->text(QStringLiteral("sectionTitle")), QStringLiteral("Overview"));
    QCOMPARE(m_ui->text(QStringLiteral("scannedPath")), QFile::decodeName(m_home->path()));
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")),
             QStringLiteral("Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins."));
    QVERIFY(!m_ui->shows(QStringLiteral("progressRow")));
    QVERIFY(m_ui->shows(QStringLiteral("overviewView")));

    // The metrics of the five files: 153.8 MB in all, 5 files, and 150 MB for the largest, the
    // movie.
    QCOMPARE(WindowDriver::textOf(m_ui->object(QStringLiteral("analyzedTile")), "metricValue"),
             QStringLiteral("153.8 MB"));
    QCOMPARE(WindowDriver::textOf(m_ui->object(QStringLiteral("filesTile")), "metricValue"), QStringLiteral("5"));
    QCOMPARE(WindowDriver::textOf(m_ui->object(QStringLiteral("largestTile")), "metricValue"),
             QStringLiteral("150 MB"));
    QCOMPARE(findQuickObjects(m_app->window(), QStringLiteral("categoryRow")).size(), 4);
    // The largest items offer only open and reveal.
    QCOMPARE(m_ui->rowNames(), (QStringList{"big.mov", "Old Installer.dmg", "New.zip", "cache.db", "report.pdf"}));
    QQuickItem* preview = m_ui->row(QStringLiteral("big.mov"));
    QVERIFY(!WindowDriver::child(preview, "selectButton")->isVisible());
    QVERIFY(!WindowDriver::child(preview, "trashButton")->isVisible());
    QVERIFY(WindowDriver::child(preview, "openButton")->isVisible());

    // The search field writes the model at once; a new section keeps the header.
    showSection(QStringLiteral("Quick Wins"));
    QCOMPARE(m_ui->text(QStringLiteral("sectionTitle")), QStringLiteral("Quick Wins"));
    QVERIFY(m_ui->shows(QStringLiteral("quickWinsView")));
}

// Finds the Archives row by its name property. If none matched, archives stays null and the click
// fails.
void ContentViewTest::categoryDrillDown()
{
    scanFromTheWelcomeScreen();
    QQuickItem* archives = nullptr;
    for (QObject* found : findQuickObjects(m_app->window(), QStringLiteral("categoryRow"))) {
        if (found->property("name").toString() == QLatin1String("Archives"))
            archives = qobject_cast<QQuickItem*>(found);
    }
    QVERIFY(m_ui->click(archives));
    QVERIFY(m_ui->shows(QStringLiteral("categoryFilesView")));
    QVERIFY(waitSorted(QStringLiteral("categoryFileList")));
    QCOMPARE(m_ui->text(QStringLiteral("categoryName")), QStringLiteral("Archives"));
    // The installer (2 MB) and the zip (1 MB) give "2 files · 3 MB".
    QCOMPARE(m_ui->text(QStringLiteral("categorySummary")), QStringLiteral("2 files · 3 MB"));
    QCOMPARE(m_ui->rowNames(), (QStringList{"Old Installer.dmg", "New.zip"}));
    QVERIFY(!m_ui->shows(QStringLiteral("snapshotNote")));
    // With nothing selected, the clear button is disabled.
    QVERIFY(!m_ui->item(QStringLiteral("clearButton"))->isEnabled());

    // "Select" → "Safe to Delete" selects the old installer only.
    QVERIFY(m_ui->click(QStringLiteral("selectMenuButton")));
    QVERIFY(waitUntil([&] { return m_ui->shows(QStringLiteral("selectSafe")); }));
    QVERIFY(m_ui->click(QStringLiteral("selectSafe")));
    // Of the two archives, only the 60-day-old installer is marked safe, so one item is selected
    // and no unsafe warning shows.
    QCOMPARE(m_app->scan().selectedIDs().size(), 1);
    QVERIFY(m_ui->shows(QStringLiteral("selectionBar")));
    QCOMPARE(m_ui->text(QStringLiteral("selectionCount")), QStringLiteral("1 selected"));
    QVERIFY(!m_ui->shows(QStringLiteral("unsafeWarning")));
    QVERIFY(m_ui->click(QStringLiteral("clearButton")));
    QVERIFY(m_app->scan().selectedIDs().isEmpty());

    QVERIFY(m_ui->click(QStringLiteral("categoriesButton")));
    QVERIFY(!m_ui->shows(QStringLiteral("categoryFilesView")));
    QVERIFY(m_ui->shows(QStringLiteral("analyzedTile")));
}

void ContentViewTest::listSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("names");
    // Large Files has only the 150 MB movie, and Old Files has only the 400-day-old report. All
    // Files lists the five largest first.
    QTest::newRow("All Files") << "All Files"
                               << "5 results"
                               << QStringList{"big.mov", "Old Installer.dmg", "New.zip", "cache.db", "report.pdf"};
    QTest::newRow("Large Files") << "Large Files"
                                 << "1 result" << QStringList{"big.mov"};
    QTest::newRow("Old Files") << "Old Files"
                               << "1 result" << QStringList{"report.pdf"};
}

void ContentViewTest::listSections()
{
    QFETCH(QString, section);
    QFETCH(QString, count);
    QFETCH(QStringList, names);
    scanFromTheWelcomeScreen();
    showSection(section);
    QVERIFY(waitSorted());
    QCOMPARE(m_ui->text(QStringLiteral("sectionTitle")), section);
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), count);
    QCOMPARE(m_ui->rowNames(), names);
    QVERIFY(!m_ui->shows(QStringLiteral("loadMoreButton")));
    QVERIFY(!m_ui->shows(QStringLiteral("emptyState")));

    // Another order sorts again.
    QObject* list = m_ui->object(QStringLiteral("sortedFileList"));
    // Every size differs, so "Smallest First" is exactly the reverse of the default order checked
    // above.
    list->setProperty("sort", QStringLiteral("Smallest First"));
    QVERIFY(waitSorted());
    std::reverse(names.begin(), names.end());
    QCOMPARE(m_ui->rowNames(), names);
}

void ContentViewTest::searchNarrowsAllFiles()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QVERIFY(m_ui->click(QStringLiteral("searchField")));
    // Each typed key reaches the model at once. "downloads" matches the two files in Downloads, so
    // 2 results show.
    typeText("downloads");
    QCOMPARE(m_app->scan().searchText(), QStringLiteral("downloads"));
    QVERIFY(waitUntil([&] { return m_ui->text(QStringLiteral("resultCount")) == QLatin1String("2 results"); }));
    QVERIFY(waitSorted());
    QCOMPARE(m_ui->rowNames(), (QStringList{"Old Installer.dmg", "New.zip"}));

    // Appended to the text already typed, which gives "downloads-nothing". Nothing matches, so the
    // empty state shows.
    typeText("-nothing");
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), QStringLiteral("0 results"));
    QVERIFY(waitSorted());
    QVERIFY(m_ui->shows(QStringLiteral("emptyState")));
    QCOMPARE(WindowDriver::textOf(m_ui->object(QStringLiteral("emptyState")), "emptyTitle"),
             QStringLiteral("No matching files"));
}

void ContentViewTest::batchMoveToTrashShowsTheReceipt()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    // The installer is marked safe and the report is not. After the second selection, the warning
    // counts one unsafe item, and the bytes are 2 MB + 300,000 = 2.3 MB.
    QVERIFY(m_ui->click(WindowDriver::child(m_ui->row(QStringLiteral("Old Installer.dmg")), "selectButton")));
    QCOMPARE(m_ui->text(QStringLiteral("selectionCount")), QStringLiteral("1 selected"));
    QVERIFY(!m_ui->shows(QStringLiteral("unsafeWarning")));
    QVERIFY(m_ui->click(WindowDriver::child(m_ui->row(QStringLiteral("report.pdf")), "selectButton")));
    QCOMPARE(m_ui->text(QStringLiteral("selectionCount")), QStringLiteral("2 selected"));
    QCOMPARE(m_ui->text(QStringLiteral("selectionBytes")), QStringLiteral("2.3 MB will move to Trash"));
    QVERIFY(m_ui->shows(QStringLiteral("unsafeWarning")));
    QCOMPARE(m_ui->text(QStringLiteral("unsafeWarning")),
             QStringLiteral("1 selected item is not marked Safe to Delete"));

    // Cancelling keeps the selection.
    QObject* dialog = m_ui->object(QStringLiteral("batchConfirmDialog"));
    // The dialog is fetched before opening, so the same object is watched through both the cancel
    // and the confirm rounds.
    QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
    QVERIFY(waitUntil([&] { return dialog->property("opened").toBool(); }));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Move 2 items to Trash?"));
    QVERIFY(dialog->property("message").toString().startsWith(QStringLiteral("Some selected items are not marked")));
    auto* confirm = dialog->findChild<QQuickItem*>(QStringLiteral("confirmButton"));
    QCOMPARE(confirm->property("text").toString(), QStringLiteral("Move 2 Items to Trash"));
    QVERIFY(m_ui->click(dialog->findChild<QQuickItem*>(QStringLiteral("cancelButton"))));
    QVERIFY(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    // Cancelling clears the window's pending confirmation but keeps both items selected.
    QCOMPARE(m_app->window()->property("confirmBatch").toBool(), false);
    QCOMPARE(m_app->scan().selectedIDs().size(), 2);

    // Confirming moves both to the Trash and shows the receipt.
    QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
    QVERIFY(waitUntil([&] { return dialog->property("opened").toBool(); }));
    QVERIFY(m_ui->click(confirm));
    QObject* sheet = m_ui->object(QStringLiteral("receiptSheet"));
    QVERIFY(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QCOMPARE(m_ui->text(QStringLiteral("receiptMoved")), QStringLiteral("2 items moved to Trash"));
    QCOMPARE(m_ui->text(QStringLiteral("receiptBytes")), QStringLiteral("2.3 MB"));
    QVERIFY(!m_ui->shows(QStringLiteral("receiptFailed")));
    QVERIFY(!filesystem::exists(m_home->file("Downloads/Old Installer.dmg")));
    QVERIFY(!filesystem::exists(m_home->file("Documents/report.pdf")));
    // Both files now sit in the Trash's files folder under their own names. Five results drop to
    // three.
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/Old Installer.dmg"));
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/report.pdf"));
    QVERIFY(!m_ui->shows(QStringLiteral("selectionBar")));
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), QStringLiteral("3 results"));

    // "Open Trash" leaves the sheet open; "Done" closes it.
    QVERIFY(m_ui->click(QStringLiteral("openTrashButton")));
    QVERIFY(!m_launched.isEmpty());
    // "Open Trash" hands the Trash folder's file URL to xdg-open, and the receipt sheet stays
    // open.
    QCOMPARE(m_launched.constLast(),
             (QStringList{"xdg-open", QStringLiteral("file://") + QFile::decodeName(m_dataHome) + "/Trash/files"}));
    QVERIFY(sheet->property("opened").toBool());
    QVERIFY(m_ui->click(QStringLiteral("receiptDoneButton")));
    QVERIFY(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    QCOMPARE(m_app->scan().showingCleanupReceipt(), false);
}

void ContentViewTest::putBackFromTheReceipt()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QVERIFY(m_ui->click(WindowDriver::child(m_ui->row(QStringLiteral("Old Installer.dmg")), "selectButton")));
    QVERIFY(m_ui->click(WindowDriver::child(m_ui->row(QStringLiteral("report.pdf")), "selectButton")));
    QObject* batch = m_ui->object(QStringLiteral("batchConfirmDialog"));
    QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
    QVERIFY(waitUntil([&] { return batch->property("opened").toBool(); }));
    QVERIFY(m_ui->click(batch->findChild<QQuickItem*>(QStringLiteral("confirmButton"))));
    QObject* sheet = m_ui->object(QStringLiteral("receiptSheet"));
    QVERIFY(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), QStringLiteral("3 results"));
    // The folder of one is gone meanwhile: it comes back too.
    removeTree(m_home->file("Documents"));

    // The confirmation says how many items and bytes go back; cancelling changes nothing.
    QObject* confirm = m_ui->object(QStringLiteral("putBackConfirm"));
    // A sheet that has just opened may still be laying out its row of buttons on a busy
    // machine: the click is repeated until the confirmation shows.
    const auto openConfirmation = [&] {
        // Clicks only while the confirmation is hidden. Once it shows, no further click toggles
        // it, and the wait ends when it is fully opened.
        return waitUntil([&] {
            if (!confirm->property("visible").toBool())
                m_ui->click(QStringLiteral("putBackButton"));
            return confirm->property("opened").toBool();
        });
    };
    QVERIFY(openConfirmation());
    QCOMPARE(confirm->property("title").toString(), QStringLiteral("Put back 2 items?"));
    QVERIFY2(confirm->property("message").toString().startsWith(QStringLiteral("2 items (2.3 MB) go back")),
             qPrintable(confirm->property("message").toString()));
    QVERIFY(m_ui->click(confirm->findChild<QQuickItem*>(QStringLiteral("cancelButton"))));
    QVERIFY(waitUntil([&] { return !confirm->property("visible").toBool(); }));
    // Cancelling puts nothing back: the report is still in the Trash.
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/report.pdf"));

    QVERIFY(openConfirmation());
    QVERIFY(m_ui->click(confirm->findChild<QQuickItem*>(QStringLiteral("confirmButton"))));
    QVERIFY(waitUntil([&] {
        return sheet->property("opened").toBool() &&
               m_ui->text(QStringLiteral("receiptTitle")) == QStringLiteral("Put Back receipt");
    }));
    // Both come back, the report included although its folder was gone, so none stays in the
    // Trash.
    QCOMPARE(m_ui->text(QStringLiteral("receiptMoved")), QStringLiteral("2 items put back, 0 stayed in the Trash"));
    QCOMPARE(m_ui->text(QStringLiteral("receiptBytes")), QStringLiteral("2.3 MB"));
    QVERIFY(!m_ui->shows(QStringLiteral("putBackButton")));
    // In their folders, out of the Trash, and in the lists again.
    QVERIFY(filesystem::exists(m_home->file("Downloads/Old Installer.dmg")));
    QVERIFY(filesystem::exists(m_home->file("Documents/report.pdf")));
    QVERIFY(!filesystem::exists(m_dataHome + "/Trash/files/report.pdf"));
    // Putting back removes the Trash's info record along with the file.
    QVERIFY(!filesystem::exists(m_dataHome + "/Trash/info/report.pdf.trashinfo"));
    QVERIFY(m_ui->click(QStringLiteral("receiptDoneButton")));
    QVERIFY(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    QVERIFY(waitSorted());
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), QStringLiteral("5 results"));
    QVERIFY(m_ui->row(QStringLiteral("report.pdf")));
    QVERIFY(m_ui->row(QStringLiteral("Old Installer.dmg")));
    // The report is old enough to show again under Old Files after it returns.
    showSection(QStringLiteral("Old Files"));
    QVERIFY(waitSorted());
    QVERIFY(m_ui->row(QStringLiteral("report.pdf")));
}

void ContentViewTest::restrictedRowRaisesTheAlert()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QQuickItem* cache = m_ui->row(QStringLiteral("cache.db"));
    // The cache under Library offers no selection, and its trash button is replaced by an info
    // button that carries the restriction as help.
    QVERIFY(!WindowDriver::child(cache, "selectButton")->isVisible());
    QQuickItem* info = WindowDriver::child(cache, "trashButton");
    QCOMPARE(info->property("symbol").toString(), QStringLiteral("info.circle"));
    QCOMPARE(info->property("help").toString(), kLibraryRestriction);
    QVERIFY(m_ui->click(info));

    QObject* alert = m_ui->object(QStringLiteral("errorAlert"));
    QVERIFY(waitUntil([&] { return alert->property("opened").toBool(); }));
    QCOMPARE(alert->property("title").toString(), QStringLiteral("Lumivane"));
    QCOMPARE(alert->property("message").toString(), kLibraryRestriction);
    QCOMPARE(m_app->scan().error(), kLibraryRestriction);
    // Pressing it raises the error alert only; no row confirmation is made.
    QVERIFY(!m_ui->object(QStringLiteral("rowConfirmDialog")));

    auto* ok = alert->findChild<QQuickItem*>(QStringLiteral("confirmButton"));
    QCOMPARE(ok->property("text").toString(), QStringLiteral("OK"));
    QVERIFY(m_ui->click(ok));
    QVERIFY(waitUntil([&] { return !alert->property("visible").toBool(); }));
    // Acknowledging with OK clears the model's error, and the cache file stays where it was.
    QVERIFY(!m_app->scan().error().has_value());
    QVERIFY(filesystem::exists(m_home->file("Library/Caches/app/cache.db")));
}

void ContentViewTest::rowMoveToTrash()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QQuickItem* row = m_ui->row(QStringLiteral("New.zip"));
    QCOMPARE(WindowDriver::child(row, "trashButton")->property("help").toString(),
             QStringLiteral("Review and move to Trash"));
    QVERIFY(m_ui->click(WindowDriver::child(row, "trashButton")));
    QObject* dialog = nullptr;
    QVERIFY(waitUntil([&] {
        dialog = m_ui->object(QStringLiteral("rowConfirmDialog"));
        return dialog && dialog->property("opened").toBool();
    }));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Move New.zip to Trash?"));
    QCOMPARE(dialog->property("message").toString(),
             QStringLiteral("Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no "
                            "longer need it. It remains recoverable until Trash is emptied."));
    QVERIFY(m_ui->click(dialog->findChild<QQuickItem*>(QStringLiteral("confirmButton"))));
    QVERIFY(waitUntil([&] { return !filesystem::exists(m_home->file("Downloads/New.zip")); }));
    QVERIFY(waitUntil([&] { return !m_app->scan().cleanupBusy(); }));
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/New.zip"));
    // After confirming, the row leaves its confirming state once the move ends.
    QVERIFY(!row->property("confirmTrash").toBool());
    // The count drops at once; the row stays until the list sorts again.
    QCOMPARE(m_ui->text(QStringLiteral("resultCount")), QStringLiteral("4 results"));
    QVERIFY(m_ui->rowNames().contains(QStringLiteral("New.zip")));
}

// Moves New.zip to the Trash, then presses the same row's trash button again while the row is
// still shown.
void ContentViewTest::movedRowPressedAgainSaysItIsGone()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QQuickItem* row = m_ui->row(QStringLiteral("New.zip"));
    // Opens the row's confirmation and confirms it. Waits until the cleanup is no longer busy and
    // the dialog is gone, so a second call starts from a closed dialog.
    const auto confirmRowMove = [&] {
        QVERIFY(m_ui->click(WindowDriver::child(row, "trashButton")));
        QObject* dialog = nullptr;
        QVERIFY(waitUntil([&] {
            dialog = m_ui->object(QStringLiteral("rowConfirmDialog"));
            return dialog && dialog->property("opened").toBool();
        }));
        QVERIFY(m_ui->click(dialog->findChild<QQuickItem*>(QStringLiteral("confirmButton"))));
        QVERIFY(waitUntil([&] {
            return !m_app->scan().cleanupBusy() && !m_ui->object(QStringLiteral("rowConfirmDialog"));
        }));
    };
    confirmRowMove();
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/New.zip"));
    QVERIFY(m_ui->click(QStringLiteral("receiptDoneButton")));
    QVERIFY(waitUntil([&] { return !m_app->scan().showingCleanupReceipt(); }));

    // The row stays until the list sorts again, its buttons live; the file is gone now.
    QCOMPARE(m_ui->row(QStringLiteral("New.zip")), row);
    // The second move finds no file at the old path. An error alert names the file, and the copy
    // moved the first time stays in the Trash.
    confirmRowMove();
    QObject* alert = m_ui->object(QStringLiteral("errorAlert"));
    QVERIFY(waitUntil([&] { return alert->property("opened").toBool(); }));
    const QString gone = QStringLiteral("Could not move New.zip to Trash: The item does not exist.");
    QCOMPARE(alert->property("message").toString(), gone);
    QCOMPARE(m_app->scan().status(), QStringLiteral("Item was not removed."));
    QVERIFY(filesystem::exists(m_dataHome + "/Trash/files/New.zip"));
}

// Whether `inner` lies within `outer` on screen (a pixel of rounding allowed).
static bool liesWithin(QQuickItem* inner, QQuickItem* outer)
{
    // A null or hidden item never counts as inside.
    if (!inner || !outer || !inner->isVisible())
        return false;
    // Both rectangles are mapped into scene coordinates, so items in different parents compare on
    // the same axes. The outer one is grown by 1 pixel on each side to allow for rounding, and an
    // inner one of zero width fails.
    const QRectF a = inner->mapRectToScene(QRectF(0, 0, inner->width(), inner->height()));
    const QRectF b = outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height()));
    return a.width() > 0 && b.adjusted(-1, -1, 1, 1).contains(a);
}

void ContentViewTest::longNamesKeepTheirButtonsAtTheMinimumSize()
{
    // 146 letters plus ".pdf" makes the 150 characters checked next.
    const QString longName = QString(146, QLatin1Char('n')) + QStringLiteral(".pdf");
    QCOMPARE(longName.size(), 150);
    writeFile(m_home->file("Documents/" + longName.toUtf8()), 4000);
    QQuickWindow* window = m_app->window();
    // Shrinks the window to its minimum, 960 wide. The height may exceed the minimum 650 by up to
    // 40 for the menu bar.
    window->resize(window->minimumWidth(), window->minimumHeight());
    QVERIFY(waitUntil([&] { return window->width() == 960; }));
    QCOMPARE(window->minimumWidth(), 960);
    QVERIFY(window->height() <= 650 + 40); // the minimum height and the menu bar
    QQuickItem* content = window->contentItem();

    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QQuickItem* row = m_ui->row(longName);
    QVERIFY(row);
    QVERIFY(liesWithin(row, content));
    // Each button and the size of the long row must stay inside both the row and the window's
    // content, not pushed past its right edge.
    for (const char* part : {"selectButton", "sizeText", "openButton", "revealButton", "trashButton"}) {
        QVERIFY2(liesWithin(WindowDriver::child(row, part), row), part);
        QVERIFY2(liesWithin(WindowDriver::child(row, part), content), part);
    }
    QQuickItem* name = WindowDriver::child(row, "fileName");
    QVERIFY(liesWithin(name, row));
    // Only the long name is elided. Every other row's name fits whole.
    QVERIFY(name->property("truncated").toBool()); // elided, in the middle
    // Names that fit keep every letter.
    for (QQuickItem* other : m_ui->rows()) {
        if (other != row)
            QVERIFY(!WindowDriver::child(other, "fileName")->property("truncated").toBool());
    }
    // The trash button still opens the confirmation at this size. Cancelling closes it without
    // moving the file.
    QObject* dialog = nullptr;
    QVERIFY(m_ui->click(WindowDriver::child(row, "trashButton")));
    QVERIFY(waitUntil([&] {
        dialog = m_ui->object(QStringLiteral("rowConfirmDialog"));
        return dialog && dialog->property("opened").toBool();
    }));
    QVERIFY(m_ui->click(dialog->findChild<QQuickItem*>(QStringLiteral("cancelButton"))));
    QVERIFY(waitUntil([&] { return !m_ui->object(QStringLiteral("rowConfirmDialog")); }));

    // The header cards keep their buttons inside: their titles wrap instead.
    showSection(QStringLiteral("Safe to Delete"));
    QVERIFY(liesWithin(m_ui->item(QStringLiteral("selectAllSafeButton")), m_ui->item(QStringLiteral("safeHeader"))));
    QVERIFY(liesWithin(m_ui->item(QStringLiteral("safeHeader")), content));
    showSection(QStringLiteral("Developer Junk"));
    QVERIFY(liesWithin(m_ui->item(QStringLiteral("developerCleanUpButton")),
                       m_ui->item(QStringLiteral("developerSummary"))));
    QVERIFY(liesWithin(m_ui->item(QStringLiteral("developerSummary")), content));
}

// Drives the model's progress state directly through the test access, without a real cleanup or
// scan, and checks what the progress row and selection bar show for each state.
void ContentViewTest::progressRowAndStop()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    QVERIFY(m_ui->click(WindowDriver::child(m_ui->row(QStringLiteral("report.pdf")), "selectButton")));
    ScanModel& scan = m_app->scan();

    // A cleanup of three: a bar, the counts, no "Stop"; the selection bar waits.
    ScanModelTestAccess::beginCleanup(scan, 3, QStringLiteral("Moving…"));
    QVERIFY(m_ui->shows(QStringLiteral("progressRow")));
    QCOMPARE(m_ui->text(QStringLiteral("progressText")), QStringLiteral("Cleaning up 0 of 3"));
    QVERIFY(m_ui->shows(QStringLiteral("progressBar")));
    QVERIFY(!m_ui->shows(QStringLiteral("progressSpinner")));
    QVERIFY(!m_ui->shows(QStringLiteral("stopButton")));
    QVERIFY(!m_ui->item(QStringLiteral("cleanUpButton"))->isEnabled());
    QVERIFY(!m_ui->item(QStringLiteral("clearSelectionButton"))->isEnabled());
    QVERIFY(!WindowDriver::child(m_ui->row(QStringLiteral("New.zip")), "trashButton")->isEnabled());
    QVERIFY(WindowDriver::child(m_ui->row(QStringLiteral("New.zip")), "openButton")->isEnabled());
    ScanModelTestAccess::finishCleanupProgress(scan);
    QVERIFY(!m_ui->shows(QStringLiteral("progressRow")));

    // Duplicate verification: the selection bar's move waits too, and says why.
    QVERIFY(m_ui->item(QStringLiteral("cleanUpButton"))->isEnabled());
    QVERIFY(!m_ui->shows(QStringLiteral("cleanUpRefusal")));
    // While duplicates are being verified, moving the selection is refused with a reason, but
    // clearing it stays possible.
    ScanModelTestAccess::setDuplicateScanning(scan, true);
    QVERIFY(!m_ui->item(QStringLiteral("cleanUpButton"))->isEnabled());
    QCOMPARE(m_ui->text(QStringLiteral("cleanUpRefusal")),
             QStringLiteral("Wait until duplicate verification has finished."));
    QVERIFY(m_ui->item(QStringLiteral("clearSelectionButton"))->isEnabled());
    ScanModelTestAccess::setDuplicateScanning(scan, false);
    QVERIFY(m_ui->item(QStringLiteral("cleanUpButton"))->isEnabled());

    // A scan: a spinner, the running count and "Stop", which stops it.
    ScanModelTestAccess::setScanning(scan, true);
    // Emitted here so the view bound to scanning() reads the new value.
    Q_EMIT scan.scanningChanged();
    QVERIFY(m_ui->shows(QStringLiteral("progressSpinner")));
    // The running count is the five files of the scan.
    QCOMPARE(m_ui->text(QStringLiteral("progressText")), QStringLiteral("5 files found"));
    QVERIFY(!m_ui->item(QStringLiteral("cleanUpButton"))->isEnabled());
    QVERIFY(m_ui->item(QStringLiteral("clearSelectionButton"))->isEnabled());
    QVERIFY(m_ui->click(QStringLiteral("stopButton")));
    QVERIFY(!scan.scanning());
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")), QStringLiteral("Stopped. You can start a smaller folder scan."));
    QVERIFY(!m_ui->shows(QStringLiteral("progressRow")));
}

void ContentViewTest::duplicateVerificationShowsHowFarItRead()
{
    // Two files of equal size and identical content, so duplicate verification has exactly 2 files
    // to hash.
    writeFile(m_home->file("Documents/copy one.iso"), 3 * MB, std::nullopt, 'd');
    writeFile(m_home->file("Downloads/copy two.iso"), 3 * MB, std::nullopt, 'd');
    scanFromTheWelcomeScreen();
    ScanModel& scan = m_app->scan();
    // What the progress row shows each time the verification's progress arrives.
    QStringList shown;
    // Records the progress text each time progress arrives while the bar is shown. Every recorded
    // line must then read between 0 and 2 of 2 files hashed.
    connect(&scan, &ScanModel::duplicateProgressChanged, this, [&] {
        if (m_ui->shows(QStringLiteral("progressBar")))
            shown << m_ui->text(QStringLiteral("progressText"));
    });
    scan.analyzeDuplicates();
    QTRY_VERIFY(scan.duplicatesAnalyzed());
    QVERIFY(!shown.isEmpty());
    const QRegularExpression line(QStringLiteral("^Verifying duplicates: [0-2] of 2 files hashed, .+ read$"));
    for (const QString& text : shown)
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
    QCOMPARE(scan.duplicateFilesToHash(), 2);
    QVERIFY(!m_ui->shows(QStringLiteral("progressRow")));
}

void ContentViewTest::statusLineSaysWhatTheDesktopCouldNotDo()
{
    scanFromTheWelcomeScreen();
    showSection(QStringLiteral("All Files"));
    QVERIFY(waitSorted());
    // A launcher where only xdg-mime succeeds, answering with a desktop entry. Opening, revealing
    // and opening the Trash all fail, and each failure is reported in the status line.
    m_app->workspace().setLauncher([](const QString& program, const QStringList&, Workspace::Finished done) {
        done(program == QLatin1String("xdg-mime"), "org.example.Files.desktop\n");
    });
    QQuickItem* row = m_ui->row(QStringLiteral("report.pdf"));
    QVERIFY(m_ui->click(WindowDriver::child(row, "openButton")));
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")), QStringLiteral("No application could open “report.pdf”."));
    QVERIFY(m_ui->click(WindowDriver::child(row, "revealButton")));
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")), QStringLiteral("No file manager could show “report.pdf”."));
    m_app->shell().openTrash();
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")), QStringLiteral("No file manager could open the Trash."));

    // Folders open in Lumivane itself: nothing is handed over, and the status says why.
    QStringList launched;
    // xdg-mime now names Lumivane's own desktop entry. Folders would open in Lumivane itself, so
    // revealing and opening the Trash hand nothing over and only the two xdg-mime queries are
    // launched.
    m_app->workspace().setLauncher([&](const QString& program, const QStringList&, Workspace::Finished done) {
        launched << program;
        done(true, Workspace::ownDesktopEntry().toUtf8() + '\n');
    });
    QVERIFY(m_ui->click(WindowDriver::child(row, "revealButton")));
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")),
             QStringLiteral("No file manager is installed to show “report.pdf”."));
    m_app->shell().openTrash();
    QCOMPARE(m_ui->text(QStringLiteral("statusLine")),
             QStringLiteral("No file manager is installed to open the Trash."));
    QCOMPARE(launched, (QStringList{"xdg-mime", "xdg-mime"}));
}

void ContentViewTest::settingsWindowTogglesTheOptIn()
{
    m_app->window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    QTest::keyClick(m_app->window(), Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(waitUntil([&] { return m_app->settingsWindow() && m_app->settingsWindow()->isVisible(); }));
    QQuickWindow* settings = m_app->settingsWindow();
    QCOMPARE(settings->size(), QSize(470, 300));
    QCOMPARE(settings->transientParent(), m_app->window());
    QVERIFY((settings->geometry().center() - m_app->window()->geometry().center()).manhattanLength() <= 2);
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    WindowDriver window(settings);
    QCOMPARE(window.text(QStringLiteral("shareImpactExplanation")),
             QStringLiteral("Off by default. Lumivane does not send cleanup totals."));
    QVERIFY(window.click(QStringLiteral("shareImpactToggle")));
    QVERIFY(m_home->preferences()->boolValue(Preferences::kShareAnonymousImpact));
    QVERIFY(window.text(QStringLiteral("shareImpactExplanation")).startsWith(QStringLiteral("Lumivane sends only")));
    QVERIFY(window.click(QStringLiteral("shareImpactToggle")));
    QVERIFY(!m_home->preferences()->boolValue(Preferences::kShareAnonymousImpact));
}

void ContentViewTest::folderDialogChoosesTheFolderToScan()
{
    // The application's own chooser where no portal answers: the Qt Quick folder dialog in a
    // nested event loop, opened in the home folder.
    PlatformServices services = m_home->services();
    // The app is rebuilt from the home's services with a Trash in m_dataHome, not through
    // startRecordingWindow. The driver is dropped first because it points at the old window.
    services.trash = std::make_shared<FreedesktopTrash>(m_dataHome);
    m_ui.reset();
    m_app = std::make_unique<LumivaneApp>(std::move(services));
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitForWindowExposed(m_app->window()));
    WindowDriver ui(m_app->window());

    // Dismissed: nothing is scanned. The click returns only once the dialog has closed.
    bool shown = false;
    // The click runs the dialog in a nested event loop, so this timer fires while the dialog is
    // up. It checks that the dialog is visible at the home folder, then rejects it.
    QTimer::singleShot(300, this, [&] {
        QObject* dialog = ui.object(QStringLiteral("folderDialog"));
        shown = dialog && dialog->property("visible").toBool() &&
                dialog->property("currentFolder").toUrl() == QUrl::fromLocalFile(QFile::decodeName(m_home->path()));
        if (dialog)
            QMetaObject::invokeMethod(dialog, "reject");
    });
    QVERIFY(ui.click(QStringLiteral("chooseFolder")));
    QVERIFY(shown);
    QVERIFY(!m_app->scan().scannedURL().has_value());

    // Accepted: the chosen folder is scanned.
    const QByteArray documents = m_home->file("Documents");
    // Sets both the shown folder and the chosen one to Documents before accepting. Documents holds
    // only report.pdf, so the scan finds one file.
    QTimer::singleShot(300, this, [&] {
        QObject* dialog = ui.object(QStringLiteral("folderDialog"));
        if (!dialog)
            return;
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFile::decodeName(documents)));
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(QFile::decodeName(documents)));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(ui.click(QStringLiteral("chooseFolder")));
    QVERIFY(waitUntil([&] { return m_app->scan().scannedURL().has_value() && !m_app->scan().scanning(); }));
    QCOMPARE(*m_app->scan().scannedURL(), documents);
    QCOMPARE(m_app->scan().files().size(), 1);
}

QTEST_MAIN(ContentViewTest)
#include "ContentViewTest.moc"
