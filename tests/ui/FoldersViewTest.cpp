// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderBrowser.h"
#include "LumivaneApp.h"
#include "QuickFind.h"
#include "TreemapItem.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

using namespace testsupport;

namespace {

// Projects (600 KB: app 500 KB with src 300 KB, web 100 KB), Music (50 KB) and a loose file,
// with a real Trash beside the home.
class FoldersFixture : public TrashHome {
public:
    // Sizes add up as follows: app = 300,000 + 200,000 = 500 KB, Projects = 600 KB with web, Music
    // 50 KB, and the loose file 1 KB, for 651,000 bytes under Work. The app is created only after
    // the files exist; scanning waits for startAndScan.
    FoldersFixture() : TrashHome(DataFolder::BesideHome)
    {
        writeFile(file("Work/Projects/app/src/main.cpp"), 300'000);
        writeFile(file("Work/Projects/app/notes.txt"), 200'000);
        writeFile(file("Work/Projects/web/index.html"), 100'000);
        writeFile(file("Work/Music/song.mp3"), 50'000);
        writeFile(file("Work/todo.txt"), 1'000);
        m_app = std::make_unique<LumivaneApp>(services());
    }

    ScanModel& scan() { return m_app->scan(); }
    QQuickWindow* window() { return m_app->window(); }
    QByteArray work() const { return file("Work"); }

    // Returns false if the app does not start or its window is never exposed. The Folders section
    // is chosen before the scan, so the folder browser and treemap are the views that get built.
    bool startAndScan()
    {
        if (!m_app->start() || !QTest::qWaitForWindowExposed(window()))
            return false;
        window()->setProperty("section", QStringLiteral("Folders"));
        return scanAndWait(scan(), work());
    }

    // Both lookups go by object name each time and return null while the view is not loaded yet,
    // so callers wait with QTRY before using them.
    FolderBrowser* browser() { return qobject_cast<FolderBrowser*>(findQuickObject(window(), "folderBrowser")); }
    TreemapItem* treemap() { return qobject_cast<TreemapItem*>(findQuickObject(window(), "treemap")); }

    // Gives an empty string while the browser is missing, so a QTRY_COMPARE keeps retrying instead
    // of failing on a null pointer.
    QString openPath() { return browser() ? browser()->pathText() : QString(); }

    // The visible row of the open folder's child `name`.
    QQuickItem* row(const QString& name)
    {
        // Folder rows and file rows are looked up separately and searched together; only visible
        // items count, and null is returned when no row has that name.
        for (QObject* found : findQuickObjects(window(), QStringLiteral("folderRow")) +
                                  findQuickObjects(window(), QStringLiteral("folderFileRow"))) {
            auto* item = qobject_cast<QQuickItem*>(found);
            if (item && item->isVisible() && item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }

    QStringList rowNames()
    {
        QList<QQuickItem*> shown;
        for (QObject* found : findQuickObjects(window(), QStringLiteral("folderRow")) +
                                  findQuickObjects(window(), QStringLiteral("folderFileRow"))) {
            auto* item = qobject_cast<QQuickItem*>(found);
            if (item && item->isVisible())
                shown.append(item);
        }
        // Object lookup order need not match the screen, so rows are sorted by their top edge in
        // scene coordinates to read them top to bottom.
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList names;
        for (QQuickItem* item : shown)
            names.append(item->property("name").toString());
        return names;
    }

    // A negative x in `at` means "the middle of the item". Events are processed after the click so
    // the caller sees its effects.
    void click(QQuickItem* item, QPointF at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(item && item->isVisible());
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window(), button, Qt::NoModifier, item->mapToScene(at).toPoint());
        QCoreApplication::processEvents();
    }

private:
    // Owns the app for the fixture's lifetime; the window and scan reached through scan() and
    // window() belong to it.
    std::unique_ptr<LumivaneApp> m_app;
};

} // namespace

class FoldersViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Items too small for a cell of their own are one hatched area that says how many they are,
    // not empty boxes; the legend names the colours.
    void smallItemsAreOneHatchedArea()
    {
        FoldersFixture fixture;
        // Each a few square pixels of the map; together a patch of about 3,000.
        for (int i = 0; i < 300; ++i)
            writeFile(fixture.file("Work/crumb" + QByteArray::number(i) + ".txt"), 40);
        // The 300 small files are written before startAndScan so the scan includes them.
        QVERIFY(fixture.startAndScan());
        TreemapItem* map = fixture.treemap();
        // The treemap lays out after the scan finishes, so the test waits until it has cells.
        QTRY_VERIFY(map && map->cellCount() > 0);
        const QList<TreemapCell> cells = map->cells();
        const auto rest = std::find_if(cells.cbegin(), cells.cend(),
                                       [](const TreemapCell& cell) { return cell.kind == TreemapCell::Kind::Rest; });
        QVERIFY(rest != cells.cend());
        const QRectF area = rest->rect;
        QVERIFY2(area.width() >= 8 && area.height() >= 8, "the small items take too little room to look at");
        // Hatched: more than one colour inside the area, away from its edges.
        const QImage picture = fixture.window()->grabWindow();
        // The area is inset by 2 px on each side to keep off its border, then mapped from treemap
        // to scene coordinates to match the grabbed window's pixels.
        const QRect inner = map->mapRectToScene(area.adjusted(2, 2, -2, -2)).toAlignedRect();
        QSet<QRgb> colours;
        for (int y = inner.top(); y < inner.bottom(); ++y) {
            for (int x = inner.left(); x < inner.right(); ++x)
                colours.insert(picture.pixel(x, y));
        }
        // A flat fill would give a single colour; two or more inside the inset area are taken as
        // the hatching.
        QVERIFY2(colours.size() >= 2, "the small items are one flat box");
        map->hoverAt(area.center().x(), area.center().y());
        QVERIFY2(map->hoverText().contains(QStringLiteral("too small to show")), qPrintable(map->hoverText()));

        QQuickItem* legend = qobject_cast<QQuickItem*>(findQuickObject(fixture.window(), "treemapLegend"));
        QVERIFY(legend && legend->isVisible());
        // A category of the scan and the small items.
        QVERIFY(legend->childItems().size() >= 2);
    }

    // A folder opens from a row, from the treemap and from the breadcrumb.
    void opensFoldersThreeWays()
    {
        FoldersFixture fixture;
        QVERIFY(fixture.startAndScan());
        QTRY_COMPARE(fixture.openPath(), QString::fromUtf8(fixture.work()));
        // The expected order follows size from largest to smallest: 600 KB, 50 KB, then 1 KB.
        QTRY_COMPARE(fixture.rowNames(), (QStringList{"Projects", "Music", "todo.txt"}));
        // main.cpp, notes.txt and index.html make three files.
        QCOMPARE(fixture.row("Projects")->property("countText").toString(), "3 files");
        QCOMPARE(fixture.row("Projects")->property("sizeText").toString(), "600 KB");

        fixture.click(fixture.row("Projects"));
        QTRY_COMPARE(fixture.openPath(), QString::fromUtf8(fixture.work() + "/Projects"));
        QTRY_COMPARE(fixture.rowNames(), (QStringList{"app", "web"}));

        TreemapItem* map = fixture.treemap();
        QVERIFY(map);
        QTRY_VERIFY(map->cellCount() > 0);
        // Takes the tree index of app so the treemap can report its rectangle.
        const int app = fixture.browser()->tree()->find(fixture.work() + "/Projects/app");
        const QRectF cell = map->rectOfFolder(app);
        QVERIFY(!cell.isEmpty());
        // Hover on its label strip names the folder with its size; a click anywhere in it,
        // nested rectangles included, chooses its row, and a double click opens it.
        const QPointF header = cell.topLeft() + QPointF(4, 4);
        const QPointF center = cell.center();
        map->hoverAt(header.x(), header.y());
        QVERIFY(map->hovering());
        QVERIFY2(map->hoverText().contains("500 KB"), qPrintable(map->hoverText()));
        // Waiting longer than the double-click interval keeps this click from pairing with the
        // earlier row click into a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        fixture.click(map, center);
        QQuickItem* rows = qobject_cast<QQuickItem*>(findQuickObject(fixture.window(), "folderRows"));
        QTRY_COMPARE(rows->property("currentIndex").toInt(), fixture.browser()->rows()->rowNamed("app"));
        QVERIFY(rows->hasActiveFocus());
        // A single click only selects the row; the open folder stays Projects.
        QCOMPARE(fixture.openPath(), QString::fromUtf8(fixture.work() + "/Projects"));
        const QPointF point = map->mapToScene(center);
        QTest::mouseDClick(map->window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
        QTRY_COMPARE(fixture.openPath(), QString::fromUtf8(fixture.work() + "/Projects/app"));
        // src (300 KB) comes before notes.txt (200 KB).
        QTRY_COMPARE(fixture.rowNames(), (QStringList{"src", "notes.txt"}));
        QCOMPARE(fixture.browser()->crumbs().size(), 3); // the scanned folder, Projects, app
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50); // a click, not a third one

        // Crumb 0 is the scanned folder, so crumb 1 is Projects.
        fixture.click(qobject_cast<QQuickItem*>(findQuickObject(fixture.window(), "crumb:1")));
        QTRY_COMPARE(fixture.openPath(), QString::fromUtf8(fixture.work() + "/Projects"));
    }

    // The treemap's menu moves a folder whole after the confirmation, and the totals drop by
    // what moved; the open folder stays open.
    void aMoveFromTheMenuLowersTheTotals()
    {
        FoldersFixture fixture;
        QVERIFY(fixture.startAndScan());
        FolderBrowser* browser = fixture.browser();
        QTRY_VERIFY(browser && browser->hasFolder());
        // Opens Projects by its tree index, so the treemap shows app and web.
        browser->openFolder(int(browser->tree()->find(fixture.work() + "/Projects")));
        TreemapItem* map = fixture.treemap();
        QTRY_VERIFY(map->cellCount() > 0);
        // The point sits 4 px inside web's top-left corner, on its label strip, so the right click
        // targets web itself.
        const QPointF web =
            map->rectOfFolder(int(browser->tree()->find(fixture.work() + "/Projects/web"))).topLeft() + QPointF(4, 4);
        fixture.click(map, web, Qt::RightButton);
        QTRY_VERIFY(findQuickObject(fixture.window(), "treemapMenu")->property("visible").toBool());
        // Emits the menu entry's triggered signal directly instead of clicking it.
        QMetaObject::invokeMethod(findQuickObject(fixture.window(), "menuTrash"), "triggered");
        QVERIFY2(!fixture.scan().error(), qPrintable(fixture.scan().error().value_or(QString())));
        QObject* dialog = nullptr;
        // The assignment inside the check keeps the latest lookup in dialog while QTRY retries it.
        QTRY_VERIFY((dialog = findQuickObject(fixture.window(), "folderConfirmDialog")));
        QVERIFY(dialog->property("title").toString().contains("web"));
        QMetaObject::invokeMethod(dialog, "confirmed");
        // The move runs in the background; the checks below only hold once cleanup is no longer
        // busy.
        QVERIFY(waitUntil([&] { return !fixture.scan().cleanupBusy(); }));
        QVERIFY(!existsNoFollow(fixture.work() + "/Projects/web"));
        // With web gone, Projects holds only app: 300,000 + 200,000 bytes in main.cpp and
        // notes.txt.
        QTRY_COMPARE(browser->summaryText(), "500 KB in 2 files");
        QCOMPARE(fixture.openPath(), QString::fromUtf8(fixture.work() + "/Projects"));
        QTRY_COMPARE(fixture.rowNames(), QStringList{"app"});
        const FolderTreePtr tree = fixture.scan().folderTree();
        // Folder 0 is the scanned Work folder: 651,000 − 100,000 moved = 551,000 bytes.
        QCOMPARE(tree->bytes(0), 551'000);
    }
};

int main(int argc, char** argv)
{
    // The temporary runtime directory is set before QGuiApplication is created and is removed when
    // main returns.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The offscreen platform is used unless the caller already chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The style is prepared once, before any test's fixture creates the app and its window.
    LumivaneApp::prepareStyle();
    FoldersViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FoldersViewTest.moc"
