// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumivaneApp.h"
#include "QuickFind.h"
#include "model/ByteCountFormat.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "platform/Workspace.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

namespace {

// Sizes are in decimal megabytes, so 300 * MB plus 2 * MB + 1 is 302,000,001 bytes, which the Safe
// to Delete card shows as "302 MB".
constexpr qint64 MB = 1'000'000;

// A home for the review screens: old installers in Downloads, verified-duplicate material
// (a pair and a triple of real contents), npm and Gradle caches on disk and two projects
// with node_modules; a real Trash in its data folder and a stand-in for the simulator tool.
class ScreenFixture : public TrashHome {
public:
    // Without `simulatorTool` the tool's path names nothing, as on every Linux machine.
    explicit ScreenFixture(bool simulatorTool = true)
    {
        // All file ages are measured from the home's own clock. The installers are 100 and 40 days
        // old, the photo archive 400 days and the project backup 200 days.
        const QDateTime now = home().now();
        // Sparse files take their full length without real content. This is enough for the
        // size-based screens, which list the 300 MB installer first.
        writeSparse(file("Downloads/Old Installer.dmg"), 300 * MB, now.addDays(-100));
        writeSparse(file("Downloads/Driver.pkg"), 2 * MB + 1, now.addDays(-40));
        writeSparse(file("Downloads/Photos 2019.zip"), 5 * MB + 3, now.addDays(-400));
        writeSparse(file("Projects/backup.zip"), 7 * MB + 5, now.addDays(-200));
        // Both movie.mov files have 2 * MB bytes of the same fill byte. They form the pair that
        // duplicate verification confirms.
        writeFile(file("Downloads/movie.mov"), 2 * MB, now.addDays(-3), 'a');
        writeFile(file("Documents/movie.mov"), 2 * MB, now.addDays(-3), 'a');
        // The three clip.mp4 files share one fill byte and a size, 2 * MB + 7, that differs from
        // the movies. They form the triple, whose header later reads "4 MB recoverable" because
        // two copies of 2,000,007 bytes come to 4,000,014.
        writeFile(file("Desktop/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        writeFile(file("Downloads/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        writeFile(file("Pictures/clip.mp4"), 2 * MB + 7, now.addDays(-3), 'b');
        // Each project gets a node_modules folder that becomes its own developer target. These two
        // and the npm and Gradle caches below make the four target rows.
        writeSparse(file("Projects/web/node_modules/react/index.js"), 600'000, now.addDays(-3));
        writeSparse(file("Projects/api/node_modules/pg/lib/index.js"), 90'000, now.addDays(-3));
        // The caches are written with real content. The test at the Developer Junk screen
        // therefore fixes only the first title and compares the rest as a set.
        writeFile(file(".npm/_cacache/index-v5/aa"), 200'000, now.addDays(-3));
        writeFile(file(".gradle/caches/modules-2/files.bin"), 120'000, now.addDays(-3));
        // The script exits with status 0, so the simulator request in
        // developerJunkMeasuresConfirmsAndMoves finishes without an error.
        writeScript(file(".tools/xcrun"), "exit 0\n");

        // The services come from the Trash home with its real Trash; only the simulator tool path
        // is overridden.
        PlatformServices services = this->services();
        // The .tools/none folder is never written, so without the tool the path names nothing.
        services.simulatorTool = QFile::decodeName(file(simulatorTool ? ".tools/xcrun" : ".tools/none/xcrun"));
        m_app = std::make_unique<LumivaneApp>(services);
        // With the file manager service off, a reveal request reaches the launcher below. The
        // reveal step counts those launches.
        m_app->workspace().setUseFileManagerService(false);
        // The lambda captures this. That holds because m_app is declared after launched, so the
        // app is destroyed before the list it appends to.
        m_app->workspace().setLauncher([this](const QString& program, const QStringList& arguments,
                                              Workspace::Finished done) {
            // Each launch is stored as one space-joined string, unlike the list form in
            // RecordingWindow.h. Checks on it are therefore substring checks.
            launched.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
            // Every launch reports success. Only the xdg-mime query gets output, which names a
            // desktop file so folders count as opening in a file manager.
            done(true, program == QLatin1String("xdg-mime") ? "org.example.Files.desktop\n" : QByteArray());
        });
    }

    LumivaneApp& app() { return *m_app; }
    ScanModel& scan() { return m_app->scan(); }
    QQuickWindow* window() { return m_app->window(); }

    // Returns false if the app fails to start, the window is never exposed or the scan of the home
    // fails. Callers wrap it in QVERIFY so any of these stops the test.
    bool startAndScan()
    {
        if (!m_app->start() || !QTest::qWaitForWindowExposed(window()))
            return false;
        return scanAndWait(scan(), home().path());
    }

    void showSection(const QString& section)
    {
        // The window's section property picks the screen shown. Processing events lets the
        // bindings swap screens before the lookups that follow.
        window()->setProperty("section", section);
        QCoreApplication::processEvents();
    }

    // This is public so tests can count and inspect the recorded launches. It fills from
    // construction on, across every step of a test.
    QStringList launched;

private:
    // This member is destroyed before launched, which the launcher lambda relies on.
    std::unique_ptr<LumivaneApp> m_app;
};

// Controls are found by objectName, list delegates included; only the visible ones count.
QList<QQuickItem*> visibleItems(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> found;
    // The search returns QObjects by name, popups included. The cast below drops every one that is
    // not a QQuickItem.
    for (QObject* object : findQuickObjects(window, name)) {
        auto* item = qobject_cast<QQuickItem*>(object);
        // isVisible is the effective visibility, so an item under a hidden parent is dropped too.
        if (item && item->isVisible())
            found.append(item);
    }
    return found;
}

QQuickItem* visibleItem(QQuickWindow* window, const QString& name)
{
    const QList<QQuickItem*> found = visibleItems(window, name);
    // Takes the first match in search order, or null when nothing visible has that name.
    return found.isEmpty() ? nullptr : found.constFirst();
}

// The first visible item named `name` below `scope`.
QQuickItem* childNamed(QQuickItem* scope, const QString& name)
{
    // A null scope gives null. Chained calls such as childNamed(childNamed(...)) then stay safe
    // when an outer lookup fails.
    if (!scope)
        return nullptr;
    // The search is depth-first in child order and checks each child before descending into it.
    // Hidden children are skipped together with their whole subtree, which is why a hidden group
    // reads as absent.
    for (QQuickItem* child : scope->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

QString textOf(QQuickItem* item)
{
    // A missing item yields a marker string, so a failed lookup shows up as a readable QCOMPARE
    // mismatch instead of a crash.
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

QStringList textsOf(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (QQuickItem* item : items)
        texts.append(textOf(item));
    return texts;
}

// A null item counts as disabled, so a check for a disabled control also passes when the control
// is not found.
bool isEnabled(QQuickItem* item)
{
    return item && item->isEnabled();
}

// A real mouse click in the middle of the item.
bool click(QQuickWindow* window, QQuickItem* item)
{
    // Returns false for a missing or hidden item so that QVERIFY(click(...)) fails instead of
    // clicking empty space.
    if (!item || !item->isVisible())
        return false;
    // The item's centre is mapped into scene coordinates, which are the window coordinates
    // QTest::mouseClick expects.
    const QPoint center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // The click is a real mouse event, so a disabled control ignores it.
    // developerJunkDisablesActionsDuringCleanup relies on that.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, center);
    // Lets the click's handlers and the binding updates they trigger run before the next check.
    QCoreApplication::processEvents();
    return true;
}

// The popup named `name`: the open one when several have that name (one per list row).
QObject* popup(QQuickWindow* window, const QString& name)
{
    // List rows each hold a popup with the same name. An opened one is preferred.
    const QList<QObject*> found = findQuickObjects(window, name);
    for (QObject* object : found) {
        if (object->property("opened").toBool())
            return object;
    }
    // With none open it falls back to the first match; value(0) gives null when the list is empty.
    return found.value(0);
}

bool isOpen(QObject* popup)
{
    // A null popup counts as closed, so waiting for a popup to close also ends when the popup is
    // gone.
    return popup && popup->property("opened").toBool();
}

// The item named `name` inside the open popup `popupName`.
QQuickItem* inPopup(QQuickWindow* window, const QString& popupName, const QString& name)
{
    // This picks the open popup when several share the name. Only items inside that popup can
    // match.
    QObject* dialog = popup(window, popupName);
    if (!dialog)
        return nullptr;
    // Each candidate is first tested through its QObject parent chain, which must reach the popup
    // and the item must be visible.
    for (QObject* object : findQuickObjects(window, name)) {
        auto* item = qobject_cast<QQuickItem*>(object);
        for (QObject* parent = item; parent; parent = parent->parent()) {
            if (parent == dialog && item->isVisible())
                return item;
        }
        // Popup contents are parented to the popup's item, not the popup object.
        for (QQuickItem* parent = item; parent; parent = parent->parentItem()) {
            // In the second walk the item's visual ancestors are compared with the popup's
            // content, footer and header items. The first match in either walk is returned.
            if (parent == dialog->property("contentItem").value<QQuickItem*>() ||
                parent == dialog->property("footer").value<QQuickItem*>() ||
                parent == dialog->property("header").value<QQuickItem*>())
                return item;
        }
    }
    return nullptr;
}

} // namespace

class ReviewScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English texts as the programs show them, counted ones included.
    void initTestCase()
    {
        // A fixed English and United States locale keeps number formatting stable, so expected
        // strings such as "302 MB" match.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The English translations supply the counted forms, such as "1 candidate" beside "3
        // candidates".
        installTranslations(TextLanguage::English);
    }

    void safeToDeleteSelectsAllAndMoves();
    void safeToDeleteShowsCopiesVerifiedMeanwhile();
    void cleanupPlanBucketsSelectForReview();
    void quickWinsListsOldInstallers();
    void duplicatesVerifySelectCopiesAndReturnToPrompt();
    void developerJunkMeasuresConfirmsAndMoves();
    void developerJunkDisablesActionsDuringCleanup();
    void developerJunkOffersSimulatorsOnlyWithTheTool();
};

void ReviewScreensTest::safeToDeleteSelectsAllAndMoves()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    fixture.showSection(QStringLiteral("Safe to Delete"));

    // Finding the view by name among visible items also proves the section switch took effect.
    QQuickItem* view = visibleItem(window, QStringLiteral("safeToDeleteView"));
    QVERIFY(view);
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTitle"))), QStringLiteral("Conservative recommendations"));
    // 300 * MB plus 2 * MB + 1 is about 302 MB. Only the two installers count; neither zip archive
    // is marked safe.
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), QStringLiteral("302 MB"));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardCaption"))), QStringLiteral("2 safe items"));
    // List delegates can be created after the section switch, so the row count is retried until it
    // settles.
    QTRY_COMPARE(visibleItems(window, QStringLiteral("fileRow")).size(), 2);
    QCOMPARE(textsOf(visibleItems(window, QStringLiteral("fileName"))),
             QStringList({QStringLiteral("Old Installer.dmg"), QStringLiteral("Driver.pkg")}));
    // A badge's text sits on its first child item, not on the badge itself.
    for (QQuickItem* badge : visibleItems(window, QStringLiteral("badge")))
        QCOMPARE(textOf(badge->childItems().value(0)), QStringLiteral("SAFE"));
    // The empty state stays hidden while recommendations exist, and childNamed finds only visible
    // items.
    QVERIFY(!childNamed(view, QStringLiteral("emptyState")));

    // Sorting changes the rows' order only.
    QQuickItem* sortMenu = childNamed(view, QStringLiteral("sortMenu"));
    QVERIFY(sortMenu);
    QCOMPARE(sortMenu->property("currentText").toString(), QStringLiteral("Largest First"));
    // Invoking activated with index 1 acts like choosing the menu's second entry. The expected
    // rows then put the smaller Driver.pkg first.
    QMetaObject::invokeMethod(sortMenu, "activated", Q_ARG(int, 1));
    QTRY_COMPARE(textsOf(visibleItems(window, QStringLiteral("fileName"))),
                 QStringList({QStringLiteral("Driver.pkg"), QStringLiteral("Old Installer.dmg")}));

    QVERIFY(click(window, childNamed(view, QStringLiteral("selectAllSafeButton"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("selectionCount"))), QStringLiteral("2 selected"));
    // No warning shows while every selected item is marked safe.
    QVERIFY(!visibleItem(window, QStringLiteral("unsafeWarning")));

    // Clean Up opens the batch dialog first; nothing moves before its confirm button is clicked.
    QVERIFY(click(window, visibleItem(window, QStringLiteral("cleanUpButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("batchConfirmDialog"))));
    QVERIFY(click(window, inPopup(window, QStringLiteral("batchConfirmDialog"), QStringLiteral("confirmButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("receiptSheet"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptMoved"))), QStringLiteral("2 items moved to Trash"));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptBytes"))), QStringLiteral("302 MB"));
    // The installer must land in the real Trash's files folder under the fixture's data home.
    QVERIFY(QFile::exists(QFile::decodeName(fixture.trashFiles() + "/Old Installer.dmg")));

    QVERIFY(click(window, visibleItem(window, QStringLiteral("receiptDoneButton"))));
    QTRY_VERIFY(!isOpen(popup(window, QStringLiteral("receiptSheet"))));
    // Both files have gone to the Trash, so the total and count drop to zero and Select All is
    // disabled.
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), QStringLiteral("Zero KB"));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardCaption"))), QStringLiteral("0 safe items"));
    QVERIFY(!isEnabled(childNamed(view, QStringLiteral("selectAllSafeButton"))));
    QCOMPARE(textOf(childNamed(childNamed(view, QStringLiteral("emptyState")), QStringLiteral("emptyTitle"))),
             QStringLiteral("No safe recommendations yet"));
}

void ReviewScreensTest::safeToDeleteShowsCopiesVerifiedMeanwhile()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    fixture.showSection(QStringLiteral("Safe to Delete"));
    // At first only the two installers are listed, because duplicates have not been verified yet.
    QTRY_COMPARE(visibleItems(window, QStringLiteral("fileRow")).size(), 2);

    // Verification started elsewhere ends while this screen is shown.
    fixture.scan().analyzeDuplicates();
    QTRY_VERIFY(fixture.scan().duplicatesAnalyzed());
    // 2 installers + 1 copy from the movie pair + 2 copies from the clip triple = 5 rows. The
    // keepers are never listed.
    QTRY_COMPARE(visibleItems(window, QStringLiteral("fileRow")).size(), 5);
    QCOMPARE(textOf(childNamed(visibleItem(window, QStringLiteral("safeToDeleteView")), QStringLiteral("cardCaption"))),
             QStringLiteral("5 safe items"));
    int copies = 0;
    // Adding a bool adds 1 for each matching reason text.
    for (QQuickItem* reason : visibleItems(window, QStringLiteral("reason")))
        copies += textOf(reason) == QStringLiteral("Verified byte-for-byte duplicate with a recommended keeper.");
    QCOMPARE(copies, 3);
}

void ReviewScreensTest::cleanupPlanBucketsSelectForReview()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    fixture.showSection(QStringLiteral("Cleanup Plan"));

    QQuickItem* view = visibleItem(window, QStringLiteral("cleanupPlanView"));
    QVERIFY(view);
    // 300 + 2 + 5 MB from the two installers and the photo archive. backup.zip is not counted as
    // reviewable space.
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), QStringLiteral("307 MB"));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardCaption"))), QStringLiteral("reviewable space"));
    // The narrow literals hold the middle dot as UTF-8 bytes, so they are compared through
    // fromUtf8.
    const std::pair<const char*, const char*> buckets[] = {
        {"quickWinsBucket", "3 candidates \u00B7 307 MB"},
        {"largeFilesBucket", "1 candidate \u00B7 300 MB"},
        {"oldFilesBucket", "1 candidate \u00B7 5 MB"},
    };
    for (const auto& [name, summary] : buckets) {
        QQuickItem* bucket = childNamed(view, QString::fromLatin1(name));
        // QVERIFY2 puts the bucket's name in the failure message.
        QVERIFY2(bucket, name);
        QCOMPARE(textOf(childNamed(bucket, QStringLiteral("bucketSummary"))), QString::fromUtf8(summary));
        QVERIFY(isEnabled(childNamed(bucket, QStringLiteral("selectForReviewButton"))));
    }
    QVERIFY(!childNamed(view, QStringLiteral("emptyState")));
    QVERIFY(childNamed(view, QStringLiteral("planNote")));

    QQuickItem* large = childNamed(view, QStringLiteral("largeFilesBucket"));
    QVERIFY(click(window, childNamed(large, QStringLiteral("selectForReviewButton"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("selectionCount"))), QStringLiteral("1 selected"));
    QQuickItem* quick = childNamed(view, QStringLiteral("quickWinsBucket"));
    // The selections join: the large-file bucket holds the installer, and the quick wins hold the
    // installer, Driver.pkg and the photo archive. Together that is 3 selected, not 4.
    QVERIFY(click(window, childNamed(quick, QStringLiteral("selectForReviewButton"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("selectionCount"))), QStringLiteral("3 selected"));
    // The archive is a quick win but not marked safe.
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("unsafeWarning"))),
             QStringLiteral("1 selected item is not marked Safe to Delete"));
}

void ReviewScreensTest::quickWinsListsOldInstallers()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    fixture.showSection(QStringLiteral("Quick Wins"));

    QQuickItem* view = visibleItem(window, QStringLiteral("quickWinsView"));
    QVERIFY(view);
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTitle"))), QStringLiteral("Low-risk place to start"));
    // The Projects archive is listed but is not reviewable space.
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), QStringLiteral("307 MB"));
    // Rows are listed by size: 300 MB, 7 MB + 5, 5 MB + 3, then 2 MB + 1.
    QTRY_COMPARE(textsOf(visibleItems(window, QStringLiteral("fileName"))),
                 QStringList({QStringLiteral("Old Installer.dmg"), QStringLiteral("backup.zip"),
                              QStringLiteral("Photos 2019.zip"), QStringLiteral("Driver.pkg")}));
    // Rows show their own badge: only the safe installers are marked.
    QCOMPARE(visibleItems(window, QStringLiteral("badge")).size(), 2);
    QVERIFY(!childNamed(view, QStringLiteral("emptyState")));

    // A row's own move: confirm, and the receipt follows.
    QQuickItem* row = visibleItems(window, QStringLiteral("fileRow")).value(1);
    QVERIFY(click(window, childNamed(row, QStringLiteral("trashButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("rowConfirmDialog"))));
    QVERIFY(click(window, inPopup(window, QStringLiteral("rowConfirmDialog"), QStringLiteral("confirmButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("receiptSheet"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptMoved"))), QStringLiteral("1 item moved to Trash"));
    QVERIFY(QFile::exists(QFile::decodeName(fixture.trashFiles() + "/backup.zip")));
    // The moved archive leaves the list, taking it from 4 rows to 3.
    QTRY_COMPARE(visibleItems(window, QStringLiteral("fileRow")).size(), 3);
}

void ReviewScreensTest::duplicatesVerifySelectCopiesAndReturnToPrompt()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    fixture.showSection(QStringLiteral("Exact Duplicates"));

    // Before verification the screen shows only its start prompt.
    QVERIFY(visibleItem(window, QStringLiteral("duplicatesPrompt")));
    QVERIFY(!visibleItem(window, QStringLiteral("duplicatesResults")));
    QVERIFY(click(window, visibleItem(window, QStringLiteral("analyzeDuplicatesButton"))));
    // Verification may finish before the click returns, so either state is accepted. The verifying
    // indicator is checked only while it is still running.
    QVERIFY(fixture.scan().duplicateScanning() || fixture.scan().duplicatesAnalyzed());
    if (fixture.scan().duplicateScanning())
        QVERIFY(visibleItem(window, QStringLiteral("duplicatesVerifying")));
    QTRY_VERIFY(visibleItem(window, QStringLiteral("duplicatesResults")));
    QVERIFY(!visibleItem(window, QStringLiteral("duplicatesPrompt")));

    QTRY_COMPARE(visibleItems(window, QStringLiteral("duplicateGroupHeader")).size(), 2);
    // The triple comes first with 2 × 2,000,007 bytes recoverable, shown as 4 MB. The pair follows
    // with one 2 MB copy.
    QCOMPARE(textsOf(visibleItems(window, QStringLiteral("groupHeaderText"))),
             QStringList({QStringLiteral("4 MB recoverable \u00B7 SHA-256 match"),
                          QStringLiteral("2 MB recoverable \u00B7 SHA-256 match")}));
    const QList<QQuickItem*> rows = visibleItems(window, QStringLiteral("fileRow"));
    // The rows are grouped: the first three belong to the triple, led by its Desktop keeper, and
    // the last two belong to the pair, led by its Documents keeper.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(textOf(childNamed(rows[0], QStringLiteral("folderPath"))), QFile::decodeName(fixture.file("Desktop")));
    QCOMPARE(rows[0]->property("shownBadge").toString(), QStringLiteral("KEEP"));
    QCOMPARE(rows[1]->property("shownBadge").toString(), QStringLiteral("SAFE"));
    QCOMPARE(textOf(childNamed(rows[1], QStringLiteral("reason"))),
             QStringLiteral("Verified byte-for-byte duplicate with a recommended keeper."));
    QCOMPARE(textOf(childNamed(rows[3], QStringLiteral("folderPath"))), QFile::decodeName(fixture.file("Documents")));
    QCOMPARE(rows[3]->property("shownBadge").toString(), QStringLiteral("KEEP"));

    // "Select copies" takes every member but the keeper; pressing it again changes nothing.
    QQuickItem* firstGroup = visibleItems(window, QStringLiteral("duplicateGroupHeader")).constFirst();
    // The button selects the group's two non-keeper clips. The second press proves that selecting
    // again adds nothing.
    QVERIFY(click(window, childNamed(firstGroup, QStringLiteral("selectCopiesButton"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("selectionCount"))), QStringLiteral("2 selected"));
    QVERIFY(click(window, childNamed(firstGroup, QStringLiteral("selectCopiesButton"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("selectionCount"))), QStringLiteral("2 selected"));
    QVERIFY(!visibleItem(window, QStringLiteral("unsafeWarning")));

    QVERIFY(click(window, visibleItem(window, QStringLiteral("cleanUpButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("batchConfirmDialog"))));
    QVERIFY(click(window, inPopup(window, QStringLiteral("batchConfirmDialog"), QStringLiteral("confirmButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("receiptSheet"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptMoved"))), QStringLiteral("2 items moved to Trash"));
    // The Desktop keeper stays in place and the Pictures copy is gone from the home.
    QVERIFY(QFile::exists(QFile::decodeName(fixture.file("Desktop/clip.mp4"))));
    QVERIFY(!QFile::exists(QFile::decodeName(fixture.file("Pictures/clip.mp4"))));

    // The move dropped the verification: the start prompt is back.
    QVERIFY(visibleItem(window, QStringLiteral("duplicatesPrompt")));
    QVERIFY(!visibleItem(window, QStringLiteral("duplicatesResults")));
}

void ReviewScreensTest::developerJunkMeasuresConfirmsAndMoves()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    ScanModel& scan = fixture.scan();
    fixture.showSection(QStringLiteral("Developer Junk"));

    // The first visit measures at once; the summary's buttons wait for it.
    QQuickItem* view = visibleItem(window, QStringLiteral("developerJunkView"));
    QVERIFY(view);
    // Opening the screen starts measuring. It may already be done, so the progress indicator and
    // disabled buttons are checked only while it runs.
    QVERIFY(scan.developerScanning() || scan.developerAnalyzed());
    if (scan.developerScanning()) {
        QVERIFY(childNamed(view, QStringLiteral("measuringProgress")));
        QVERIFY(!isEnabled(childNamed(view, QStringLiteral("analyzeButton"))));
        QVERIFY(!isEnabled(childNamed(view, QStringLiteral("developerCleanUpButton"))));
    }
    QTRY_VERIFY(scan.developerAnalyzed());
    // After a finished measurement the analyze button offers a refresh.
    QCOMPARE(textOf(childNamed(view, QStringLiteral("analyzeButton"))), QStringLiteral("Refresh"));
    QTRY_COMPARE(visibleItems(window, QStringLiteral("developerTargetRow")).size(), 4);
    // Largest first; the caches' place depends on the disk's block size, the projects' does not.
    const QStringList titles = textsOf(visibleItems(window, QStringLiteral("targetTitle")));
    QCOMPARE(titles.first(), QStringLiteral("node_modules \u00B7 web"));
    QCOMPARE(QSet<QString>(titles.begin(), titles.end()),
             QSet<QString>({QStringLiteral("node_modules \u00B7 web"), QStringLiteral("npm download cache"),
                            QStringLiteral("Gradle cache"), QStringLiteral("node_modules \u00B7 api")}));
    // The expected total is summed from the model's own targets, so it follows whatever sizes this
    // disk reports.
    qint64 total = 0;
    for (const DeveloperCleanupTarget& target : scan.developerTargets())
        total += target.bytes;
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), formatByteCount(total));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardCaption"))), QStringLiteral("reviewable"));

    // The batch dialog: title, buttons and message; Cancel moves nothing.
    QVERIFY(click(window, childNamed(view, QStringLiteral("developerCleanUpButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("developerCleanupDialog"))));
    QObject* batch = popup(window, QStringLiteral("developerCleanupDialog"));
    QCOMPARE(batch->property("title").toString(),
             QStringLiteral("Clean up ") + formatByteCount(total) + QStringLiteral(" of developer storage?"));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("developerCleanupDialog"), QStringLiteral("confirmButton"))),
             QStringLiteral("Move 4 Folders to Trash"));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("developerCleanupDialog"), QStringLiteral("dialogMessage"))),
             QStringLiteral("Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and "
                            "other developer tools first. You can restore these folders until you empty Trash."));
    QVERIFY(click(window, inPopup(window, QStringLiteral("developerCleanupDialog"), QStringLiteral("cancelButton"))));
    QTRY_VERIFY(!isOpen(batch));
    // Cancel clears the view's confirmation flag, and all four targets remain.
    QCOMPARE(view->property("confirmCleanup").toBool(), false);
    QCOMPARE(scan.developerTargets().size(), 4);

    // Reveal asks the desktop for the folder.
    QQuickItem* apiRow = nullptr;
    // Rows are matched by title because the rows' order depends on measured sizes.
    for (QQuickItem* row : visibleItems(window, QStringLiteral("developerTargetRow"))) {
        if (textOf(childNamed(row, QStringLiteral("targetTitle"))) == QStringLiteral("node_modules \u00B7 api"))
            apiRow = row;
    }
    QVERIFY(apiRow);
    QVERIFY(click(window, childNamed(apiRow, QStringLiteral("revealButton"))));
    // Two launches are expected in total: the xdg-mime query for the folder handler, then the open
    // request. Earlier steps therefore launched nothing.
    QTRY_COMPARE(fixture.launched.size(), 2); // who opens folders, then the folder
    // The last launch string must contain the project folder path as a substring.
    QVERIFY(fixture.launched.constLast().contains(QFile::decodeName(fixture.file("Projects/api"))));

    // A row's own dialog moves that folder only.
    QCOMPARE(textOf(childNamed(apiRow, QStringLiteral("targetPath"))),
             QFile::decodeName(fixture.file("Projects/api/node_modules")));
    QVERIFY(click(window, childNamed(apiRow, QStringLiteral("moveFolderButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("rowConfirmDialog"))));
    QObject* rowDialog = popup(window, QStringLiteral("rowConfirmDialog"));
    QCOMPARE(rowDialog->property("title").toString(), QStringLiteral("Move node_modules \u00B7 api to Trash?"));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("rowConfirmDialog"), QStringLiteral("confirmButton"))),
             QStringLiteral("Move Folder to Trash"));
    QVERIFY(click(window, inPopup(window, QStringLiteral("rowConfirmDialog"), QStringLiteral("confirmButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("receiptSheet"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptMoved"))), QStringLiteral("1 item moved to Trash"));
    // Only the api folder's node_modules moves; the other targets stay listed.
    QVERIFY(!QFile::exists(QFile::decodeName(fixture.file("Projects/api/node_modules"))));
    QVERIFY(click(window, visibleItem(window, QStringLiteral("receiptDoneButton"))));
    QTRY_VERIFY(!isOpen(popup(window, QStringLiteral("receiptSheet"))));
    // The list drops from 4 rows to 3 once the receipt is dismissed.
    QTRY_COMPARE(visibleItems(window, QStringLiteral("developerTargetRow")).size(), 3);

    // The simulator request runs the developer tools after its own confirmation.
    QVERIFY(click(window, childNamed(view, QStringLiteral("removeSimulatorsButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("simulatorDialog"))));
    QObject* simulators = popup(window, QStringLiteral("simulatorDialog"));
    QCOMPARE(simulators->property("title").toString(), QStringLiteral("Remove unavailable simulator devices?"));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("simulatorDialog"), QStringLiteral("confirmButton"))),
             QStringLiteral("Remove Unavailable Devices"));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("simulatorDialog"), QStringLiteral("dialogMessage"))),
             QStringLiteral("Xcode will permanently remove simulator devices it marks unavailable. Active devices and "
                            "runtimes are not targeted."));
    QVERIFY(click(window, inPopup(window, QStringLiteral("simulatorDialog"), QStringLiteral("confirmButton"))));
    // The confirmed request runs the tool script; waiting until the model is no longer busy means
    // the run has ended.
    QTRY_VERIFY(!scan.cleanupBusy());
    QVERIFY(!scan.error().has_value());
    // Removing simulators leaves the folder targets untouched, so three remain.
    QCOMPARE(scan.developerTargets().size(), 3);

    // The batch moves every listed folder.
    QVERIFY(click(window, childNamed(view, QStringLiteral("developerCleanUpButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("developerCleanupDialog"))));
    QCOMPARE(textOf(inPopup(window, QStringLiteral("developerCleanupDialog"), QStringLiteral("confirmButton"))),
             QStringLiteral("Move 3 Folders to Trash"));
    QVERIFY(click(window, inPopup(window, QStringLiteral("developerCleanupDialog"), QStringLiteral("confirmButton"))));
    QTRY_VERIFY(isOpen(popup(window, QStringLiteral("receiptSheet"))));
    QCOMPARE(textOf(visibleItem(window, QStringLiteral("receiptMoved"))), QStringLiteral("3 items moved to Trash"));
    // The batch empties the list, including the Gradle cache folder.
    QVERIFY(!QFile::exists(QFile::decodeName(fixture.file(".gradle/caches"))));
    QVERIFY(click(window, visibleItem(window, QStringLiteral("receiptDoneButton"))));
    QTRY_VERIFY(!isOpen(popup(window, QStringLiteral("receiptSheet"))));

    QTRY_VERIFY(childNamed(view, QStringLiteral("emptyState")));
    QCOMPARE(textOf(childNamed(childNamed(view, QStringLiteral("emptyState")), QStringLiteral("emptyTitle"))),
             QStringLiteral("Developer storage looks clean"));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("cardTotal"))), QStringLiteral("Zero KB"));
    // With nothing left, the batch button is disabled while Refresh stays available.
    QVERIFY(!isEnabled(childNamed(view, QStringLiteral("developerCleanUpButton"))));
    QCOMPARE(textOf(childNamed(view, QStringLiteral("analyzeButton"))), QStringLiteral("Refresh"));
}

void ReviewScreensTest::developerJunkDisablesActionsDuringCleanup()
{
    ScreenFixture fixture;
    QVERIFY(fixture.startAndScan());
    QQuickWindow* window = fixture.window();
    ScanModel& scan = fixture.scan();
    fixture.showSection(QStringLiteral("Developer Junk"));
    QTRY_VERIFY(scan.developerAnalyzed());
    QQuickItem* view = visibleItem(window, QStringLiteral("developerJunkView"));
    QTRY_COMPARE(visibleItems(window, QStringLiteral("developerTargetRow")).size(), 4);

    // The model is put into its cleanup state directly, with no real move, to test the screen's
    // controls in that state.
    ScanModelTestAccess::beginCleanup(scan, 3, QStringLiteral("Moving"));
    QCoreApplication::processEvents();
    for (const char* name : {"analyzeButton", "developerCleanUpButton", "removeSimulatorsButton"})
        QVERIFY2(!isEnabled(childNamed(view, QString::fromLatin1(name))), name);
    // During a cleanup each row's move is blocked, but reveal stays available.
    for (QQuickItem* row : visibleItems(window, QStringLiteral("developerTargetRow"))) {
        QVERIFY(!isEnabled(childNamed(row, QStringLiteral("moveFolderButton"))));
        QVERIFY(isEnabled(childNamed(row, QStringLiteral("revealButton"))));
    }
    // A disabled button ignores the click.
    QVERIFY(click(window, childNamed(view, QStringLiteral("developerCleanUpButton"))));
    QVERIFY(!isOpen(popup(window, QStringLiteral("developerCleanupDialog"))));

    // Ending the progress must enable all three header buttons again.
    ScanModelTestAccess::finishCleanupProgress(scan);
    QCoreApplication::processEvents();
    for (const char* name : {"analyzeButton", "developerCleanUpButton", "removeSimulatorsButton"})
        QVERIFY2(isEnabled(childNamed(view, QString::fromLatin1(name))), name);

    // Leaving and coming back after a finished measuring does not measure again.
    fixture.showSection(QStringLiteral("Overview"));
    fixture.showSection(QStringLiteral("Developer Junk"));
    // A finished measurement is kept, so revisiting the screen starts no new measurement.
    QVERIFY(!scan.developerScanning());
    QTRY_COMPARE(visibleItems(window, QStringLiteral("developerTargetRow")).size(), 4);
}

void ReviewScreensTest::developerJunkOffersSimulatorsOnlyWithTheTool()
{
    // Each pass builds a fresh fixture, destroyed at the end of that pass, first with the tool
    // script and then with a path that names nothing.
    for (const bool tool : {true, false}) {
        ScreenFixture fixture(tool);
        QVERIFY(fixture.startAndScan());
        fixture.showSection(QStringLiteral("Developer Junk"));
        QTRY_VERIFY(fixture.scan().developerAnalyzed());
        QQuickItem* view = visibleItem(fixture.window(), QStringLiteral("developerJunkView"));
        QVERIFY(view);
        // Only visible items are found.
        QCOMPARE(childNamed(view, QStringLiteral("simulatorGroup")) != nullptr, tool);
        QCOMPARE(childNamed(view, QStringLiteral("removeSimulatorsButton")) != nullptr, tool);
        // The folders are listed either way.
        QTRY_COMPARE(visibleItems(fixture.window(), QStringLiteral("developerTargetRow")).size(), 4);
    }
}

int main(int argc, char** argv)
{
    // The temporary runtime folder lives until main returns and serves as this run's
    // XDG_RUNTIME_DIR.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The offscreen platform is used unless the caller already chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    LumivaneApp::prepareStyle();
    ReviewScreensTest test;
    // qExec runs the private slots in declaration order, initTestCase first.
    return QTest::qExec(&test, argc, argv);
}

#include "ReviewScreensTest.moc"
