// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys and its Help menu, on the real window with real key and mouse events:
// Enter presses the focused button, F10 and Alt open the menu bar, Backspace and Alt+Left go
// back, the Keyboard Shortcuts window lists the one table the window binds its keys from, and
// About says the version, licence, privacy statement and home page.

#include "KeyboardShortcuts.h"
#include "LumivaneApp.h"
#include "RecordingWindow.h"
#include "ShellState.h"
#include "WindowDriver.h"
#include "platform/ProductVersion.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QKeySequence>
#include <QLocale>
#include <QtTest>

using namespace testsupport;

namespace {
constexpr qint64 MB = 1'000'000;

// Every object of `window` whose class is `className` (or inherits it), popups' contents included.
QList<QObject*> objectsOfClass(QQuickWindow* window, const char* className)
{
    QList<QObject*> found;
    QList<QObject*> pending{window, window->contentItem()};
    QSet<QObject*> seen;
    while (!pending.isEmpty()) {
        QObject* object = pending.takeLast();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (object->inherits(className))
            found.append(object);
        pending.append(object->children());
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                pending.append(child);
        }
    }
    return found;
}

QStringList portable(const QVariant& sequence)
{
    return {QKeySequence(sequence.toString()).toString(QKeySequence::PortableText)};
}
} // namespace

class HelpAndKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void theWindowBindsTheKeysItsTableLists();
    void shortcutsWindowOpensByKeyAndByMenu();
    void f10AndAltOpenTheMenuBar();
    void backKeysGoUpAndLeaveTheSearchFieldAlone();
    void aboutSaysVersionLicencePrivacyAndHomePage();
    void searchFieldSaysWhereItSearches();
    void oldFilesShowAndSortByTheirDates();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_app->window(), Qt::Key(key), modifiers);
        QTest::qWait(30);
    }
    void scan() { QVERIFY(scanAndWait(m_app->scan(), m_home->path())); }
    QObject* openedMenu() const
    {
        for (QObject* menu : objectsOfClass(m_app->window(), "QQuickMenu")) {
            if (menu->property("opened").toBool())
                return menu;
        }
        return nullptr;
    }
    bool opened(const QString& name) const
    {
        QObject* popup = m_ui->object(name);
        return popup && popup->property("opened").toBool();
    }
    // The menu bar's entry titled `title`.
    QQuickItem* menuBarItem(const QString& title) const
    {
        for (QObject* item : objectsOfClass(m_app->window(), "QQuickMenuBarItem")) {
            if (item->property("text").toString() == title)
                return qobject_cast<QQuickItem*>(item);
        }
        return nullptr;
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<LumivaneApp> m_app;
    std::unique_ptr<WindowDriver> m_ui;
    QList<QStringList> m_launched;
};

void HelpAndKeysTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LumivaneApp::prepareStyle();
}

void HelpAndKeysTest::init()
{
    m_home = std::make_unique<TestHome>();
    const QDateTime now = m_home->now();
    writeFile(m_home->file("Downloads/alpha.zip"), 3 * MB, now.addDays(-2));
    writeFile(m_home->file("Downloads/deeper/beta.zip"), 2 * MB, now.addDays(-2));
    writeFile(m_home->file("Documents/older.odt"), 2 * MB, now.addYears(-3));
    writeFile(m_home->file("Documents/oldest.odt"), 1 * MB, now.addYears(-5));
    m_app = startRecordingWindow(*m_home, m_home->root() + "/data", m_launched);
    QVERIFY(m_app);
    m_app->window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    m_ui = std::make_unique<WindowDriver>(m_app->window());
}

void HelpAndKeysTest::cleanup()
{
    m_ui.reset();
    m_app.reset();
    m_home.reset();
}

// Buttons of three kinds: a bordered one (before and after a scan) and a sidebar row.
void HelpAndKeysTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("scanFirst");
    QTest::addColumn<int>("key");
    QTest::newRow("welcome's button") << "startWithDownloads" << false << int(Qt::Key_Return);
    QTest::newRow("Scan, keypad Enter") << "scanButton" << true << int(Qt::Key_Enter);
    QTest::newRow("sidebar row") << "sidebarRow:Large Files" << true << int(Qt::Key_Return);
}
void HelpAndKeysTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(bool, scanFirst);
    QFETCH(int, key);
    if (scanFirst)
        scan();
    QQuickItem* target = m_ui->item(button);
    QVERIFY(target);
    target->forceActiveFocus(Qt::TabFocusReason);
    QSignalSpy clicked(target, SIGNAL(clicked()));
    press(key);
    QCOMPARE(clicked.count(), 1);
    if (button.startsWith(QLatin1String("sidebarRow")))
        QCOMPARE(m_app->window()->property("section").toString(), QStringLiteral("Large Files"));
    else
        QVERIFY(waitUntil([&] { return m_app->scan().scannedURL().has_value() && !m_app->scan().scanning(); }));
}

// What the Keyboard Shortcuts window lists is what works: each key the table says the window
// binds is bound by a Shortcut item or a menu entry's action with exactly those keys, and no
// Shortcut or action binds a key the table does not list.
void HelpAndKeysTest::theWindowBindsTheKeysItsTableLists()
{
    scan();
    QList<QStringList> bound;
    for (QObject* shortcut : objectsOfClass(m_app->window(), "QQuickShortcut")) {
        QStringList keys;
        for (const QVariant& sequence : shortcut->property("sequences").toList())
            keys += portable(sequence);
        if (keys.isEmpty())
            keys = portable(shortcut->property("sequence"));
        bound.append(keys);
    }
    for (QObject* action : objectsOfClass(m_app->window(), "QQuickAction")) {
        if (!action->property("shortcut").toString().isEmpty())
            bound.append(portable(action->property("shortcut")));
    }
    QList<QStringList> listed;
    for (const KeyboardShortcut& shortcut : keyboardShortcuts()) {
        if (shortcut.binding == KeyboardShortcut::Binding::Window) {
            QVERIFY2(bound.contains(shortcut.sequences), shortcut.id);
        }
        listed.append(shortcut.sequences);
    }
    for (const QStringList& keys : std::as_const(bound)) {
        const bool inTable = std::any_of(listed.cbegin(), listed.cend(), [&](const QStringList& row) {
            return std::all_of(keys.cbegin(), keys.cend(), [&](const QString& key) { return row.contains(key); });
        });
        QVERIFY2(inTable, qPrintable(keys.join(QLatin1Char(' ')) + QStringLiteral(" is not in the table")));
    }
    // Every menu entry that has keys shows them.
    KeyboardShortcuts shortcuts;
    int withKeys = 0;
    for (QObject* entry : objectsOfClass(m_app->window(), "QQuickMenuItem")) {
        const QString id = entry->property("shortcutId").toString();
        if (id.isEmpty())
            continue;
        ++withKeys;
        QCOMPARE(WindowDriver::textOf(entry, "menuEntryKeys"), shortcuts.keysText(id));
    }
    QVERIFY(withKeys >= 5);
}

void HelpAndKeysTest::shortcutsWindowOpensByKeyAndByMenu()
{
    // The key the desktop's keyboard map makes of Ctrl+Shift+/ (the offscreen platform has none).
    press(Qt::Key_Question, Qt::ControlModifier);
    QVERIFY(waitUntil([&] { return opened(QStringLiteral("shortcutsWindow")); }));
    // One row per key of the table, with the keys as the desktop writes them.
    QObject* table = m_ui->object(QStringLiteral("shortcutsTable"));
    QVERIFY(table);
    QStringList shown;
    for (QQuickItem* label : qobject_cast<QQuickItem*>(table)->childItems()) {
        if (label->inherits("QQuickText"))
            shown << label->property("text").toString();
    }
    KeyboardShortcuts shortcuts;
    for (const KeyboardShortcut& shortcut : keyboardShortcuts()) {
        QVERIFY2(shown.contains(shortcuts.keysText(QString::fromLatin1(shortcut.id))), shortcut.id);
        QVERIFY2(shown.contains(QCoreApplication::translate("KeyboardShortcuts", shortcut.description)), shortcut.id);
    }
    QVERIFY(shown.contains(QStringLiteral("Backspace or Alt+Left")));
    // Its button holds the focus; Escape closes it.
    QCOMPARE(m_app->window()->activeFocusItem(), m_ui->item(QStringLiteral("shortcutsCloseButton")));
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !opened(QStringLiteral("shortcutsWindow")); }));

    // By mouse: Help, then Keyboard Shortcuts, whose entry shows its keys; Close closes it.
    QVERIFY(m_ui->click(menuBarItem(QStringLiteral("Help"))));
    QVERIFY(waitUntil([&] { return openedMenu() != nullptr; }));
    QQuickItem* entry = m_ui->item(QStringLiteral("shortcutsAction"));
    QCOMPARE(WindowDriver::textOf(entry, "menuEntryKeys"), QKeySequence(QStringLiteral("Ctrl+?")).toString());
    QSignalSpy triggered(entry, SIGNAL(triggered()));
    // Clicked sooner, the entry's press would be the second of a double click.
    QTest::qWait(400);
    QVERIFY(m_ui->click(entry));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(waitUntil([&] { return opened(QStringLiteral("shortcutsWindow")); }));
    QVERIFY(m_ui->click(QStringLiteral("shortcutsCloseButton")));
    QVERIFY(waitUntil([&] { return !opened(QStringLiteral("shortcutsWindow")); }));
}

void HelpAndKeysTest::f10AndAltOpenTheMenuBar()
{
    for (const bool alt : {false, true}) {
        if (alt) {
            // The Alt key alone, as a keyboard sends it: pressed (with its own modifier) and let go.
            QTest::sendKeyEvent(QTest::Press, m_app->window(), Qt::Key_Alt, QString(), Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, m_app->window(), Qt::Key_Alt, QString(), Qt::NoModifier);
        } else {
            press(Qt::Key_F10);
        }
        QVERIFY2(waitUntil([&] { return openedMenu() != nullptr; }, 3000), alt ? "Alt" : "F10");
        QCOMPARE(openedMenu()->objectName(), QStringLiteral("lumivaneMenu"));
        press(Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return openedMenu() == nullptr; }));
    }
    // Alt as the modifier of another key opens nothing.
    QTest::sendKeyEvent(QTest::Press, m_app->window(), Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, m_app->window(), Qt::Key_Left, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, m_app->window(), Qt::Key_Alt, QString(), Qt::NoModifier);
    QTest::qWait(100);
    QVERIFY(openedMenu() == nullptr);
}

void HelpAndKeysTest::backKeysGoUpAndLeaveTheSearchFieldAlone()
{
    scan();
    m_app->window()->setProperty("section", QStringLiteral("Folders"));
    QObject* browser = nullptr;
    QVERIFY(waitUntil([&] { return (browser = m_ui->object(QStringLiteral("folderBrowser"))) != nullptr; }));
    const auto depth = [&] { return browser->property("crumbs").toStringList().size(); };
    const FolderTreePtr tree = m_app->scan().folderTree();
    // Downloads/deeper, two levels below the scanned folder.
    const auto openDeeper = [&] {
        for (const FolderTree::Folder folder : tree->subfolders(0)) {
            if (tree->path(folder).endsWith("/Downloads") && !tree->subfolders(folder).isEmpty())
                QMetaObject::invokeMethod(browser, "openFolder",
                                          Q_ARG(int, int(tree->subfolders(folder).constFirst())));
        }
    };
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Backspace, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::AltModifier}}) {
        openDeeper();
        QVERIFY(depth() >= 2);
        const qsizetype before = depth();
        m_ui->item(QStringLiteral("folderRows"))->forceActiveFocus(Qt::TabFocusReason);
        press(key, modifiers);
        QCOMPARE(depth(), before - 1);
    }

    // The Overview's category drill-down goes back to the overview.
    m_app->window()->setProperty("section", QStringLiteral("Overview"));
    QObject* overview = nullptr;
    QVERIFY(waitUntil([&] { return (overview = m_ui->object(QStringLiteral("overviewView"))) != nullptr; }));
    overview->setProperty("selectedCategory", m_app->scan().categories().constFirst().name);
    QVERIFY(waitUntil([&] { return m_ui->object(QStringLiteral("categoryFileList")) != nullptr; }));
    m_ui->item(QStringLiteral("sidebarRow:Overview"))->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Backspace);
    QCOMPARE(overview->property("selectedCategory").toString(), QString());

    // In the search field Backspace edits the text (a search, which shows All Files), and
    // leaves the folder where it is.
    m_app->window()->setProperty("section", QStringLiteral("Folders"));
    QVERIFY(waitUntil([&] { return (browser = m_ui->object(QStringLiteral("folderBrowser"))) != nullptr; }));
    m_app->scan().setSearchText(QStringLiteral("alp"));
    openDeeper();
    QCOMPARE(depth(), 3);
    press(Qt::Key_F, Qt::ControlModifier);
    press(Qt::Key_End);
    QCOMPARE(depth(), 3);
    press(Qt::Key_Backspace);
    QCOMPARE(m_app->scan().searchText(), QStringLiteral("al"));
    QCOMPARE(m_app->window()->property("section").toString(), QStringLiteral("All Files"));
}

void HelpAndKeysTest::aboutSaysVersionLicencePrivacyAndHomePage()
{
    QVERIFY(m_ui->click(menuBarItem(QStringLiteral("Help"))));
    QVERIFY(waitUntil([&] { return openedMenu() != nullptr; }));
    QVERIFY(m_ui->click(QStringLiteral("aboutAction")));
    QVERIFY(waitUntil([&] { return opened(QStringLiteral("aboutWindow")); }));
    QVERIFY(m_ui->text(QStringLiteral("aboutVersion")).contains(productVersion()));
    QVERIFY(m_ui->text(QStringLiteral("aboutLicence")).contains(QStringLiteral("GNU General Public License")));
    QVERIFY(m_ui->text(QStringLiteral("aboutPrivacy")).contains(QStringLiteral("never leave your computer")));
    QCOMPARE(m_ui->text(QStringLiteral("aboutHomePage")), productHomePage());
    QVERIFY(productHomePage().startsWith(QLatin1String("https://")));

    // The home page opens in the browser, by mouse; Enter on the focused Close closes.
    QVERIFY(m_ui->click(QStringLiteral("homePageButton")));
    QVERIFY(waitUntil([&] { return !m_launched.isEmpty(); }));
    QCOMPARE(m_launched.constLast(), (QStringList{QStringLiteral("xdg-open"), productHomePage()}));
    m_ui->item(QStringLiteral("aboutCloseButton"))->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QVERIFY(waitUntil([&] { return !opened(QStringLiteral("aboutWindow")); }));
}

void HelpAndKeysTest::searchFieldSaysWhereItSearches()
{
    scan();
    QQuickItem* field = m_ui->item(QStringLiteral("searchField"));
    m_app->window()->setProperty("section", QStringLiteral("Large Files"));
    QTRY_COMPARE(field->property("placeholderText").toString(), QStringLiteral("Search All Files"));
    // Typing on another screen searches All Files, and the typing goes on there.
    QVERIFY(m_ui->click(field));
    for (const char key : {'b', 'e', 't'})
        QTest::keyClick(m_app->window(), key);
    QTRY_COMPARE(m_app->window()->property("section").toString(), QStringLiteral("All Files"));
    QTest::keyClick(m_app->window(), 'a');
    QCOMPARE(m_app->scan().searchText(), QStringLiteral("beta"));
    QVERIFY(field->hasActiveFocus());
    QTRY_COMPARE(m_ui->rowNames(), QStringList{QStringLiteral("beta.zip")});
    QCOMPARE(field->property("placeholderText").toString(), QStringLiteral("Search files and folders"));
}

void HelpAndKeysTest::oldFilesShowAndSortByTheirDates()
{
    scan();
    m_app->window()->setProperty("section", QStringLiteral("Old Files"));
    QTRY_COMPARE(m_ui->rowNames(), (QStringList{QStringLiteral("older.odt"), QStringLiteral("oldest.odt")}));
    for (QQuickItem* row : m_ui->rows()) {
        const QDateTime modified = row->property("item").value<FileEntry>().item().modified().value();
        QCOMPARE(WindowDriver::textOf(row, "modifiedText"),
                 QLocale().toString(modified.toLocalTime().date(), QLocale::ShortFormat));
    }
    // "Oldest" from the sort menu, by keyboard.
    QQuickItem* sortMenu = m_ui->item(QStringLiteral("sortMenu"));
    const int oldest = int(sortMenu->property("model").toStringList().indexOf(QStringLiteral("Oldest")));
    QVERIFY(oldest >= 0);
    sortMenu->forceActiveFocus(Qt::TabFocusReason);
    while (sortMenu->property("currentIndex").toInt() < oldest)
        press(Qt::Key_Down);
    QTRY_COMPARE(m_ui->rowNames(), (QStringList{QStringLiteral("oldest.odt"), QStringLiteral("older.odt")}));
}

QTEST_MAIN(HelpAndKeysTest)
#include "HelpAndKeysTest.moc"
