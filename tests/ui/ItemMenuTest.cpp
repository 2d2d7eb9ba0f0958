// SPDX-License-Identifier: GPL-3.0-or-later
// The menu of a file or folder, on the real window: opened by a right click, the Menu key and
// Shift+F10 on a list's current row, and on a treemap cell; its entries act on the item (the
// clipboard holds its exact bytes, a terminal starts in the folder), and Move to Trash is
// disabled for a restricted item with the restriction's reason.

#include "FileEntry.h"
#include "LumivaneApp.h"
#include "RecordingWindow.h"
#include "ShellState.h"
#include "TreemapItem.h"
#include "WindowDriver.h"
#include "model/ItemRules.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QtTest>

#include <filesystem>

using namespace testsupport;

namespace {
// MB is decimal, 10^6 bytes: the fixture's files are 3, 2 and 1 MB, so each has its own place when
// the list is ordered by size.
constexpr qint64 MB = 1'000'000;
}

// Each test slot gets a new home folder, app and window driver from init(), and cleanup() destroys
// them, so no state carries over from one test to the next.
class ItemMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(): it sets the locale and style before any window exists,
    // so every window is built with them.
    void initTestCase();
    void init();
    void cleanup();

    void rightClickOpensTheRowMenuAndCopiesThePath();
    void menuKeyAndShiftF10OpenTheCurrentRowsMenu();
    void restrictedItemsMenuGivesTheReason();
    void folderMenuOpensATerminalInTheFolder();
    void treemapCellHasTheSameMenu();

private:
    void scan();
    void showSection(const QString& section);
    // Checks the row menu's object name first, then the treemap's, and returns the first one with
    // "opened" set. It returns nullptr when neither is open, which lets the tests poll for a menu
    // to close as well as to open.
    QObject* openMenu() const
    {
        // A row's menu, or the treemap's (named for its place).
        for (const QString& name : {QStringLiteral("itemMenu"), QStringLiteral("treemapMenu")}) {
            for (QObject* menu : findQuickObjects(m_app->window(), name)) {
                if (menu->property("opened").toBool())
                    return menu;
            }
        }
        return nullptr;
    }
    // Looks only inside the currently open menu, so an entry of a closed menu is never returned;
    // it returns nullptr when no menu is open.
    QQuickItem* menuEntry(const char* name) const
    {
        QObject* menu = openMenu();
        return menu ? menu->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    // With the default point (80, -1), a negative y means "the item's vertical centre": on a 40 px
    // high row, the click lands at (80, 20) in row coordinates.
    void rightClick(QQuickItem* item, QPointF at = QPointF(80, -1))
    {
        // The point is mapped to scene coordinates because the click is sent to the whole window,
        // not to the item.
        const QPointF point = item->mapToScene(QPointF(at.x(), at.y() < 0 ? item->height() / 2 : at.y()));
        QTest::mouseClick(m_app->window(), Qt::RightButton, Qt::NoModifier, point.toPoint());
    }
    QQuickItem* fileList() const { return m_ui->item(QStringLiteral("fileListView")); }

    // The home owns the files on disk, so cleanup() resets it last, after the app that scanned
    // them.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<LumivaneApp> m_app;
    std::unique_ptr<WindowDriver> m_ui;
    // Filled by the recording window instead of starting real programs; each entry is one launch,
    // as the program followed by its arguments.
    QList<QStringList> m_launched;
};

void ItemMenuTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LumivaneApp::prepareStyle();
}

void ItemMenuTest::init()
{
    // Every file is dated two days back, measured from the home's own clock.
    m_home = std::make_unique<TestHome>();
    const QDateTime old = m_home->now().addDays(-2);
    // A name that is not valid UTF-8: the clipboard's URI must keep its bytes.
    writeFile(m_home->file("Downloads/caf\xe9 menu.zip"), 3 * MB, old);
    writeFile(m_home->file("Downloads/plain.zip"), 2 * MB, old);
    // Application data: restricted.
    writeFile(m_home->file("Library/Caches/cache.bin"), 1 * MB, old);
    // The app keeps its own data under root()/data and scans path(); m_launched is passed by
    // reference, so launches appear in it during the test.
    m_app = startRecordingWindow(*m_home, m_home->root() + "/data", m_launched);
    QVERIFY(m_app);
    // The window must be active, or the key presses sent by later tests do not reach its focus
    // item.
    m_app->window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    m_ui = std::make_unique<WindowDriver>(m_app->window());
}

void ItemMenuTest::cleanup()
{
    // The driver is reset before the app because it refers to the app's window.
    m_ui.reset();
    m_app.reset();
    m_home.reset();
}

void ItemMenuTest::scan()
{
    QVERIFY(scanAndWait(m_app->scan(), m_home->path()));
}

void ItemMenuTest::showSection(const QString& section)
{
    m_app->window()->setProperty("section", section);
    // The screen counts as ready once the sorted list has finished sorting (or has no sorted
    // list), row actions are enabled, and the screen has content: the folder rows on Folders, at
    // least one row on the other screens.
    QVERIFY(waitUntil([&] {
        QObject* sorted = m_ui->object(QStringLiteral("sortedFileList"));
        return (!sorted || !sorted->property("sorting").toBool()) && m_app->shell().rowActionsEnabled() &&
               (section == QLatin1String("Folders") ? m_ui->shows(QStringLiteral("folderRows"))
                                                    : !m_ui->rows().isEmpty());
    }));
}

void ItemMenuTest::rightClickOpensTheRowMenuAndCopiesThePath()
{
    scan();
    showSection(QStringLiteral("All Files"));
    // QFile::decodeName turns the raw local bytes into the QString that the row is found by.
    QQuickItem* row = m_ui->row(QFile::decodeName("caf\xe9 menu.zip"));
    QVERIFY(row);
    rightClick(row);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    // A plain file's menu must show these four entries as visible, enabled and labelled; the
    // failure message names the entry that failed.
    for (const char* entry : {"menuOpen", "menuReveal", "menuCopyPath", "menuTrash"}) {
        QQuickItem* item = menuEntry(entry);
        QVERIFY2(item && item->isVisible() && item->isEnabled(), entry);
        QVERIFY2(!item->property("text").toString().isEmpty(), entry);
    }
    // A terminal opens in folders only.
    QVERIFY(!menuEntry("menuTerminal")->isVisible());

    // The clipboard is cleared first, so data left over from an earlier copy cannot pass the
    // checks.
    QGuiApplication::clipboard()->clear();
    QVERIFY(m_ui->click(menuEntry("menuCopyPath")));
    // The test waits for the menu to close before it reads the clipboard.
    QVERIFY(waitUntil([&] { return openMenu() == nullptr; }));
    const QByteArray path = m_home->file("Downloads/caf\xe9 menu.zip");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // The text form is the decoded path, while the URI form keeps the raw bytes: every byte except
    // '/' is percent-encoded, so 0xE9 becomes %E9 and the space becomes %20, and the line ends in
    // CRLF as text/uri-list lines do.
    QCOMPARE(copied->text(), QFile::decodeName(path));
    QCOMPARE(copied->data(QStringLiteral("text/uri-list")), "file://" + path.toPercentEncoding("/") + "\r\n");
    QVERIFY(copied->data(QStringLiteral("text/uri-list")).contains("caf%E9%20menu.zip"));

    // Open, by mouse, reaches the desktop with the file's URL.
    rightClick(row);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    QVERIFY(m_ui->click(menuEntry("menuOpen")));
    // Launches are recorded, not run, so the test waits for the record to appear rather than for a
    // process.
    QVERIFY(waitUntil([&] { return !m_launched.isEmpty(); }));
    // The URL handed to xdg-open is encoded like the clipboard's URI, but without the CRLF.
    QCOMPARE(m_launched.constLast(),
             (QStringList{QStringLiteral("xdg-open"), QString::fromLatin1("file://" + path.toPercentEncoding("/"))}));
}

void ItemMenuTest::menuKeyAndShiftF10OpenTheCurrentRowsMenu()
{
    scan();
    showSection(QStringLiteral("All Files"));
    // The list needs a current row before the Menu key can act on it; QTRY_VERIFY polls until it
    // has one.
    fileList()->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fileList()->property("currentItem").value<QQuickItem*>());

    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(m_app->window(), key, modifiers);
        // If no menu opens, the failure message names the key combination that was tried.
        QVERIFY2(waitUntil([&] { return openMenu() != nullptr; }),
                 qPrintable(QKeySequence(key | modifiers).toString()));
        // The largest file sorts first, so it is the current row after focusing, and the menu's
        // entry must be that row's item.
        QCOMPARE(openMenu()->property("entry").value<FileEntry>().name(), QFile::decodeName("caf\xe9 menu.zip"));
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return openMenu() == nullptr; }));
    }

    // Down to "Move to Trash" and Enter: the row's own confirmation opens; nothing moves yet.
    QTest::keyClick(m_app->window(), Qt::Key_Menu);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    // The count of four is tied to the menu's entry order; an entry added above Move to Trash
    // would make Enter act on a different entry.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_app->window(), Qt::Key_Down);
    QTest::keyClick(m_app->window(), Qt::Key_Return);
    QVERIFY(waitUntil([&] {
        QObject* dialog = m_ui->object(QStringLiteral("rowConfirmDialog"));
        return dialog && dialog->property("opened").toBool();
    }));
    // The confirmation opened but was not accepted, so the file must still be on disk.
    QVERIFY(std::filesystem::exists(m_home->file("Downloads/caf\xe9 menu.zip").toStdString()));
    QTest::keyClick(m_app->window(), Qt::Key_Escape);
}

void ItemMenuTest::restrictedItemsMenuGivesTheReason()
{
    scan();
    showSection(QStringLiteral("All Files"));
    QQuickItem* row = m_ui->row(QStringLiteral("cache.bin"));
    QVERIFY(row);
    // The fixture put cache.bin under Library/Caches, and its entry must already be marked
    // restricted before the menu is checked.
    QVERIFY(row->property("item").value<FileEntry>().restricted());
    rightClick(row);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    QQuickItem* trash = menuEntry("menuTrash");
    QVERIFY(trash && trash->isVisible());
    QVERIFY(!trash->isEnabled());
    // The reason is read from the same FileEntry, so the checks below compare against the model's
    // own text.
    const QString reason = row->property("item").value<FileEntry>().restriction();
    QVERIFY(!reason.isEmpty());
    // Readers hear it too.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(trash);
    QVERIFY(readable);
    QCOMPARE(readable->text(QAccessible::Description), reason);

    // The pointer resting on the disabled entry shows the reason.
    const QPointF over = trash->mapToScene(QPointF(trash->width() / 2, trash->height() / 2));
    QTest::mouseMove(m_app->window(), over.toPoint());
    QObject* tip = trash->findChild<QObject*>(QStringLiteral("trashReasonTip"));
    QVERIFY(tip);
    // The wait allows up to 3000 ms for the tip to open.
    QVERIFY(waitUntil([&] { return tip->property("opened").toBool(); }, 3000));
    QCOMPARE(tip->property("text").toString(), reason);
    QTest::keyClick(m_app->window(), Qt::Key_Escape);
}

void ItemMenuTest::folderMenuOpensATerminalInTheFolder()
{
    QStringList terminal;
    // The lookup reports that only x-terminal-emulator exists; the terminal entry is checked with
    // this lookup in place.
    m_app->workspace().setTerminalLookup([](const QString& program) { return program == "x-terminal-emulator"; },
                                         QString());
    // Records the launch instead of starting a process: the expected list {program, folder} below
    // shows that no arguments are passed besides the folder.
    m_app->workspace().setDetachedLauncher([&](const QString& program, const QStringList& arguments,
                                               const QString& folder) {
        terminal = QStringList{program} + arguments + QStringList{folder};
        return true;
    });
    scan();
    showSection(QStringLiteral("Folders"));
    QQuickItem* folderRow = nullptr;
    // Only a visible row named Downloads is taken; if several match, the last one wins.
    QVERIFY(waitUntil([&] {
        for (QObject* found : findQuickObjects(m_app->window(), QStringLiteral("folderRow"))) {
            auto* item = qobject_cast<QQuickItem*>(found);
            if (item && item->isVisible() && item->property("name").toString() == QLatin1String("Downloads"))
                folderRow = item;
        }
        return folderRow != nullptr;
    }));
    rightClick(folderRow);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    QVERIFY(menuEntry("menuTerminal")->isVisible());
    QVERIFY(m_ui->click(menuEntry("menuTerminal")));
    QCOMPARE(terminal,
             (QStringList{QStringLiteral("x-terminal-emulator"), QFile::decodeName(m_home->file("Downloads"))}));
    // The right click opened no folder: the Folders screen still shows the scanned one.
    QCOMPARE(m_ui->object(QStringLiteral("folderBrowser"))->property("crumbs").toStringList().size(), 1);

    // The keyboard reaches the same menu from the folder list.
    QQuickItem* rows = m_ui->item(QStringLiteral("folderRows"));
    // Shift+F10 must reach the same menu once the folder list holds the focus.
    rows->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_app->window(), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    QTest::keyClick(m_app->window(), Qt::Key_Escape);
}

void ItemMenuTest::treemapCellHasTheSameMenu()
{
    scan();
    showSection(QStringLiteral("Folders"));
    // qobject_cast yields null if the "treemap" item is not a TreemapItem.
    auto* treemap = qobject_cast<TreemapItem*>(m_ui->item(QStringLiteral("treemap")));
    QVERIFY(treemap);
    // Cells are laid out after the screen appears; rectOfFolder is only asked once some exist.
    QVERIFY(waitUntil([&] { return treemap->cellCount() > 0; }));
    // The Downloads folder's cell.
    const FolderTreePtr tree = m_app->scan().folderTree();
    QRectF cell;
    for (const FolderTree::Folder folder : tree->subfolders(0)) {
        if (tree->path(folder).endsWith("/Downloads"))
            cell = treemap->rectOfFolder(int(folder));
    }
    // A default QRectF is invalid, so this fails when no Downloads folder was found.
    QVERIFY(cell.isValid());
    // On the folder's own label strip: inside it, the cells are its files'.
    const QPointF point = treemap->mapToScene(QPointF(cell.center().x(), cell.top() + 4));
    QTest::mouseClick(m_app->window(), Qt::RightButton, Qt::NoModifier, point.toPoint());
    QVERIFY(waitUntil([&] { return openMenu() != nullptr; }));
    // The treemap's menu must open here, not a row's menu.
    QCOMPARE(openMenu()->objectName(), QStringLiteral("treemapMenu"));
    QVERIFY(menuEntry("menuCopyPath") && menuEntry("menuTerminal")->isVisible());
    QGuiApplication::clipboard()->clear();
    QVERIFY(m_ui->click(menuEntry("menuCopyPath")));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Downloads is plain ASCII, so the UTF-8 of the copied text must equal the path's bytes
    // exactly.
    QCOMPARE(copied->text().toUtf8(), m_home->file("Downloads"));
}

QTEST_MAIN(ItemMenuTest)
#include "ItemMenuTest.moc"
