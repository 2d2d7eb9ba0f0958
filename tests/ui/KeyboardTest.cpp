// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven from the keyboard alone: real key events on the real window. The Tab
// order shows a focus ring at every stop, the file lists answer the arrow keys, Space,
// Delete and Enter, dialogs answer Tab, Space, Enter and Escape, and the window's shortcuts
// choose, search, scan again and close Settings.

#include "AccessibleTree.h"
#include "FileListModel.h"
#include "LumivaneApp.h"
#include "RecordingWindow.h"
#include "ShellState.h"
#include "WindowDriver.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QtTest>

using namespace testsupport;

namespace {
constexpr qint64 MB = 1'000'000;
// The files of the fixture, largest first: the order the lists show them in.
const QStringList kNames = {QStringLiteral("alpha.zip"), QStringLiteral("beta.zip"), QStringLiteral("gamma.zip")};

// The ring of `item` (a control draws it inside itself; a list in its highlight) is on screen.
bool showsFocusRing(QQuickItem* item)
{
    if (!item)
        return false;
    const QList<QQuickItem*> rings = item->findChildren<QQuickItem*>(QStringLiteral("focusRing"));
    return std::any_of(rings.cbegin(), rings.cend(), [](QQuickItem* ring) { return ring->isVisible(); });
}

QString nameOf(QQuickItem* item)
{
    if (!item)
        return QStringLiteral("(nothing)");
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tabReachesTheListWithARingAtEveryStop();
    void focusScrollsTheOverviewToEachStop();
    void fileListKeysActOnTheCurrentRow();
    void batchDialogAnswersTabSpaceEnterAndEscape();
    void receiptSheetHoldsTheKeyboard();
    void listRowsTakeTheFocusWithTheirNames();
    void aNewScreenTakesTheFocus();
    void dialogsOrderTheirButtonsAsThePlatformDoes();
    void shortcutsChooseSearchAndScanAgain();
    void settingsCloseWithCtrlWAndEscape();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_app->window(), Qt::Key(key), modifiers);
        settle();
    }
    static void settle() { QTest::qWait(30); }
    QQuickItem* focused() const { return m_app->window()->activeFocusItem(); }
    // The Tab stop that holds the focus: a list's current row holds it for the list.
    QQuickItem* focusedStop() const
    {
        QQuickItem* item = focused();
        while (item && !item->activeFocusOnTab())
            item = item->parentItem();
        return item;
    }
    void scanWithCtrlO();
    void showAllFiles();
    QQuickItem* list() const { return m_ui->item(QStringLiteral("fileListView")); }
    // The file of the list's current row.
    QString currentName() const;
    bool dialogOpen(const QString& name) const
    {
        QObject* dialog = m_ui->object(name);
        return dialog && dialog->property("opened").toBool();
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<LumivaneApp> m_app;
    std::unique_ptr<WindowDriver> m_ui;
    QList<QStringList> m_launched;
};

void KeyboardTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LumivaneApp::prepareStyle();
}

void KeyboardTest::init()
{
    m_home = std::make_unique<TestHome>();
    const QDateTime now = m_home->now();
    writeFile(m_home->file("Downloads/alpha.zip"), 3 * MB, now.addDays(-2));
    writeFile(m_home->file("Downloads/beta.zip"), 2 * MB, now.addDays(-2));
    writeFile(m_home->file("Downloads/gamma.zip"), 1 * MB, now.addDays(-2));
    m_app = startRecordingWindow(*m_home, m_home->root() + "/data", m_launched);
    QVERIFY(m_app);
    m_app->window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    m_ui = std::make_unique<WindowDriver>(m_app->window());
}

void KeyboardTest::cleanup()
{
    m_ui.reset();
    m_app.reset();
    m_home.reset();
}

void KeyboardTest::scanWithCtrlO()
{
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(waitUntil([&] { return m_app->scan().scannedURL().has_value() && !m_app->scan().scanning(); }));
    QCOMPARE(*m_app->scan().scannedURL(), m_home->path());
}

void KeyboardTest::showAllFiles()
{
    QVERIFY(m_ui->click(QStringLiteral("sidebarRow:All Files")));
    // The list holds its rows, has laid them out (a current row) and takes row actions (they
    // wait while the model is still busy after the scan). What each row shows is built over the
    // next frames: keys need not wait for that.
    QVERIFY(waitUntil([&] {
        QObject* sorted = m_ui->object(QStringLiteral("sortedFileList"));
        return sorted && !sorted->property("sorting").toBool() && list() && list()->property("count").toInt() == 3 &&
               list()->property("currentItem").value<QQuickItem*>() && !m_ui->shows(QStringLiteral("overviewView")) &&
               m_app->shell().rowActionsEnabled();
    }));
}

QString KeyboardTest::currentName() const
{
    QQuickItem* view = list();
    auto* current = view ? view->property("currentItem").value<QQuickItem*>() : nullptr;
    return current ? current->property("item").value<FileEntry>().name() : QString();
}

void KeyboardTest::tabReachesTheListWithARingAtEveryStop()
{
    scanWithCtrlO();
    showAllFiles();
    m_ui->item(QStringLiteral("sidebarRow:Overview"))->forceActiveFocus(Qt::TabFocusReason);

    QStringList stops;
    for (int i = 0; i < 30 && focusedStop() != list(); ++i) {
        press(Qt::Key_Tab);
        QVERIFY2(focusedStop(), "Tab left the focus nowhere");
        QVERIFY2(showsFocusRing(focusedStop()),
                 qPrintable(nameOf(focusedStop()) + QStringLiteral(" shows no focus ring")));
        stops << nameOf(focusedStop());
    }
    QCOMPARE(focusedStop(), list());
    // The sidebar, then the header, then the list's own controls, then the list.
    const qsizetype search = stops.indexOf(QStringLiteral("searchField"));
    QVERIFY(stops.indexOf(QStringLiteral("sidebarRow:All Files")) < search);
    QVERIFY(search < stops.indexOf(QStringLiteral("scanButton")));
    QVERIFY(stops.indexOf(QStringLiteral("scanButton")) < stops.indexOf(QStringLiteral("sortMenu")));
    // The rows' own buttons are no stops of their own: the list's keys reach them.
    QVERIFY2(!stops.contains(QStringLiteral("trashButton")), qPrintable(stops.join(QLatin1Char(' '))));

    // Shift+Tab goes back the same way.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nameOf(focusedStop()), stops.at(stops.size() - 2));
}

// The scrolling area around `item`, if any.
QQuickItem* scrollingArea(QQuickItem* item)
{
    for (QQuickItem* area = item ? item->parentItem() : nullptr; area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable"))
            return area;
    }
    return nullptr;
}

void KeyboardTest::focusScrollsTheOverviewToEachStop()
{
    // More categories and largest items than the Overview shows at once in the smallest window.
    const char* const files[] = {"Pictures/a.jpg",  "Pictures/b.png",  "Videos/c.mp4",    "Music/d.mp3",
                                 "Documents/e.pdf", "Documents/f.odt", "Apps/g.AppImage", "Projects/h.bin",
                                 "Projects/i.bin",  "Projects/j.bin"};
    qint64 bytes = 4 * MB;
    for (const char* file : files)
        writeFile(m_home->file(file), bytes += MB);
    m_app->window()->resize(m_app->window()->minimumSize());
    scanWithCtrlO();
    QVERIFY(waitUntil([&] { return m_ui->shows(QStringLiteral("overviewView")) && !m_ui->rows().isEmpty(); }));

    // Forward through every stop and back again: each stop inside the Overview is whole in sight.
    QSet<QQuickItem*> areasScrolled;
    QStringList hidden;
    const auto checkStop = [&] {
        QQuickItem* stop = focusedStop();
        QQuickItem* area = scrollingArea(stop);
        if (!area || !m_ui->item(QStringLiteral("overviewView"))->isAncestorOf(area))
            return;
        const QRectF box = stop->mapRectToItem(area, QRectF(0, 0, stop->width(), stop->height()));
        if (box.top() < -0.5 || box.bottom() > area->height() + 0.5)
            hidden << nameOf(stop) +
                          QStringLiteral(" at %1..%2 of %3").arg(box.top()).arg(box.bottom()).arg(area->height());
        if (area->property("contentY").toDouble() > 0)
            areasScrolled.insert(area);
    };
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab);
        checkStop();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
    QVERIFY2(!areasScrolled.isEmpty(), "no stop lay below the Overview's first screen: the test shows nothing");
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        checkStop();
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
}

void KeyboardTest::fileListKeysActOnTheCurrentRow()
{
    scanWithCtrlO();
    showAllFiles();
    const QStringList& names = kNames;
    list()->forceActiveFocus(Qt::TabFocusReason);
    QCOMPARE(currentName(), names.at(0));

    press(Qt::Key_Down);
    QCOMPARE(currentName(), names.at(1));
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(currentName(), names.at(1));
    const QByteArray current = m_home->file("Downloads/" + names.at(1).toUtf8());

    // Space selects and unselects; a reader hears the select box's state.
    const QString selectName = QStringLiteral("Select %1 for cleanup").arg(names.at(1));
    press(Qt::Key_Space);
    QCOMPARE(m_app->scan().selectedIDs().size(), 1);
    QVERIFY(m_ui->shows(QStringLiteral("selectionBar")));
    QList<QAccessibleInterface*> boxes = accessible::elements(m_app->window(), QAccessible::CheckBox, selectName);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.constFirst()->state().checked);
    press(Qt::Key_Space);
    QVERIFY(m_app->scan().selectedIDs().isEmpty());
    boxes = accessible::elements(m_app->window(), QAccessible::CheckBox, selectName);
    QVERIFY(!boxes.isEmpty() && !boxes.constFirst()->state().checked);
    QCOMPARE(accessible::elements(m_app->window(), QAccessible::Button,
                                  QStringLiteral("Move %1 to Trash").arg(names.at(1)))
                 .size(),
             1);

    // Enter opens the file.
    press(Qt::Key_Return);
    QVERIFY(!m_launched.isEmpty());
    QCOMPARE(m_launched.constLast().constFirst(), QStringLiteral("xdg-open"));
    QVERIFY(m_launched.constLast().constLast().endsWith(QLatin1Char('/') + names.at(1)));

    // Delete asks first; Escape keeps the file and gives the list its keys back.
    press(Qt::Key_Delete);
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    QVERIFY(existsNoFollow(current));
    QVERIFY(waitUntil([&] { return focusedStop() == list(); }));
    QCOMPARE(currentName(), names.at(1));

    // Delete, then Enter in the dialog on its safe button: the file stays. Tab to the move
    // first, and Enter moves the file to the Trash.
    press(Qt::Key_Delete);
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Return);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    QVERIFY(existsNoFollow(current));
    QVERIFY(waitUntil([&] { return focusedStop() == list(); }));
    press(Qt::Key_Delete);
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QVERIFY(waitUntil([&] { return !existsNoFollow(current); }));
    QVERIFY(waitUntil([&] { return m_ui->text(QStringLiteral("resultCount")) == QStringLiteral("2 results"); }));
    // The receipt takes the keys until Escape closes it; then the list has them again.
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("receiptDoneButton"); }));
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return focusedStop() == list(); }));
}

void KeyboardTest::batchDialogAnswersTabSpaceEnterAndEscape()
{
    scanWithCtrlO();
    showAllFiles();
    const QByteArray first = m_home->file("Downloads/" + kNames.at(0).toUtf8());
    // Space as soon as the list takes the focus: its first row may still be in the making.
    list()->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(m_app->scan().selectedIDs().size(), 1);

    const auto openBatch = [&] {
        QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
        QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("batchConfirmDialog")); }));
    };

    // The dialog holds the keys from the start, on its safe button: the window's shortcuts
    // wait, Tab rings one button after the other and never leaves it.
    openBatch();
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    QVERIFY(showsFocusRing(focused()));
    QVERIFY(!list()->hasActiveFocus());
    press(Qt::Key_F5);
    QVERIFY(!m_app->scan().scanning());
    press(Qt::Key_Tab);
    QCOMPARE(nameOf(focused()), QStringLiteral("confirmButton"));
    QVERIFY(showsFocusRing(focused()));
    press(Qt::Key_Tab);
    QCOMPARE(nameOf(focused()), QStringLiteral("cancelButton"));
    QVERIFY(showsFocusRing(focused()));

    // Enter and Space press the ringed button, here "Cancel": nothing moves.
    press(Qt::Key_Return);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("batchConfirmDialog")); }));
    openBatch();
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Space);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("batchConfirmDialog")); }));

    // Escape cancels.
    openBatch();
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("batchConfirmDialog")); }));
    QVERIFY(existsNoFollow(first));
    QCOMPARE(m_app->scan().selectedIDs().size(), 1);

    // Enter moves only once the move is the ringed button.
    openBatch();
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QVERIFY(waitUntil([&] { return !existsNoFollow(first); }));
}

// The receipt sheet takes the keyboard as the dialogs do: the focus moves into it, Tab cycles
// among its buttons, Space and Enter act there (and on the confirmation it opens, which hands
// the focus back when it closes), Escape closes it; nothing under it takes a key.
void KeyboardTest::receiptSheetHoldsTheKeyboard()
{
    scanWithCtrlO();
    showAllFiles();
    list()->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QCOMPARE(m_app->scan().selectedIDs().size(), 2);
    QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QObject* sheet = m_ui->object(QStringLiteral("receiptSheet"));
    QVERIFY(waitUntil([&] { return sheet->property("opened").toBool(); }));

    QQuickItem* receipt = m_ui->item(QStringLiteral("cleanupReceiptView"));
    const auto inSheet = [&] { return focused() && receipt->isAncestorOf(focused()); };
    QVERIFY(waitUntil(inSheet));
    QCOMPARE(nameOf(focused()), QStringLiteral("receiptDoneButton"));
    QVERIFY(showsFocusRing(focused()));

    QSet<QString> stops;
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        QVERIFY2(inSheet(), qPrintable(nameOf(focused()) + QStringLiteral(" took the focus from the sheet")));
        QVERIFY(showsFocusRing(focused()));
        stops.insert(nameOf(focused()));
    }
    QCOMPARE(stops, (QSet<QString>{QStringLiteral("putBackButton"), QStringLiteral("openTrashButton"),
                                   QStringLiteral("receiptDoneButton")}));
    press(Qt::Key_F5);
    QVERIFY(!m_app->scan().scanning());
    press(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(inSheet());

    // Space on "Put Back" asks first; Escape there returns to the sheet, still open.
    for (int i = 0; i < 3 && nameOf(focused()) != QStringLiteral("putBackButton"); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(nameOf(focused()), QStringLiteral("putBackButton"));
    press(Qt::Key_Space);
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("putBackConfirm")); }));
    QVERIFY(waitUntil([&] { return nameOf(focused()) == QStringLiteral("cancelButton"); }));
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("putBackConfirm")); }));
    QVERIFY(sheet->property("opened").toBool());
    QVERIFY(waitUntil(inSheet));

    // Escape closes the sheet; no other dialog opened on the way.
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    QVERIFY(!m_app->scan().showingCleanupReceipt());
    QVERIFY(!dialogOpen(QStringLiteral("batchConfirmDialog")));
    QCOMPARE(m_app->scan().files().size(), 1);
}

// The platform's order of an action and "Cancel", as a DialogButtonBox of its own lays them
// out: "cancel first" or "action first".
QString platformButtonOrder(QQmlEngine& engine, QQuickWindow* window)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls\n"
                      "DialogButtonBox {\n"
                      "    width: 400; standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel\n"
                      "    function order() { return standardButton(DialogButtonBox.Ok).x < "
                      "standardButton(DialogButtonBox.Cancel).x ? 'action first' : 'cancel first' }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> created(component.create());
    auto* box = qobject_cast<QQuickItem*>(created.get());
    if (!box)
        return component.errorString();
    box->setParentItem(window->contentItem());
    box->polish();
    QTest::qWait(50);
    QVariant order;
    QMetaObject::invokeMethod(box, "order", Q_RETURN_ARG(QVariant, order));
    return order.toString();
}

// Every confirmation lays out its action and "Cancel" in the same order: the platform's.
void KeyboardTest::dialogsOrderTheirButtonsAsThePlatformDoes()
{
    scanWithCtrlO();
    showAllFiles();
    const QString expected = platformButtonOrder(m_app->engine(), m_app->window());
    QVERIFY2(expected.endsWith(QStringLiteral(" first")), qPrintable(expected));
    const auto orderOf = [&](const QString& dialog) {
        QObject* shown = m_ui->object(dialog);
        auto* confirm = shown ? shown->findChild<QQuickItem*>(QStringLiteral("confirmButton")) : nullptr;
        auto* cancel = shown ? shown->findChild<QQuickItem*>(QStringLiteral("cancelButton")) : nullptr;
        if (!confirm || !cancel)
            return QStringLiteral("no buttons");
        return confirm->mapToScene(QPointF()).x() < cancel->mapToScene(QPointF()).x() ? QStringLiteral("action first")
                                                                                      : QStringLiteral("cancel first");
    };

    list()->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Delete);
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("rowConfirmDialog")); }));
    QCOMPARE(orderOf(QStringLiteral("rowConfirmDialog")), expected);
    press(Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !dialogOpen(QStringLiteral("rowConfirmDialog")); }));

    press(Qt::Key_Space);
    QVERIFY(m_ui->click(QStringLiteral("cleanUpButton")));
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("batchConfirmDialog")); }));
    QCOMPARE(orderOf(QStringLiteral("batchConfirmDialog")), expected);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QObject* sheet = m_ui->object(QStringLiteral("receiptSheet"));
    QVERIFY(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QVERIFY(m_ui->click(QStringLiteral("putBackButton")));
    QVERIFY(waitUntil([&] { return dialogOpen(QStringLiteral("putBackConfirm")); }));
    QCOMPARE(orderOf(QStringLiteral("putBackConfirm")), expected);
}

// What a screen reader is told: the focus is on the current row itself, which says what it
// is, and it moves with the arrow keys.
void KeyboardTest::listRowsTakeTheFocusWithTheirNames()
{
    scanWithCtrlO();
    showAllFiles();
    list()->forceActiveFocus(Qt::TabFocusReason);
    const auto focusedElement = [&]() -> QString {
        QAccessibleInterface* element = focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
        if (!element || element->role() != QAccessible::ListItem || !element->state().focused)
            return QStringLiteral("not a focused row: ") + nameOf(focused());
        return element->text(QAccessible::Name);
    };
    QVERIFY(waitUntil([&] { return focusedElement() == QStringLiteral("alpha.zip, 3 MB, in Downloads"); }));
    press(Qt::Key_Down);
    QVERIFY(waitUntil([&] { return focusedElement() == QStringLiteral("beta.zip, 2 MB, in Downloads"); }));
    QVERIFY(showsFocusRing(list()));
    press(Qt::Key_Up);
    QVERIFY(waitUntil([&] { return focusedElement() == QStringLiteral("alpha.zip, 3 MB, in Downloads"); }));

    // The rows of the Folders screen too.
    m_app->window()->setProperty("section", QStringLiteral("Folders"));
    QQuickItem* folders = nullptr;
    QVERIFY(waitUntil([&] {
        folders = m_ui->item(QStringLiteral("folderRows"));
        return folders && folders->isVisible() && folders->property("count").toInt() > 0;
    }));
    folders->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY2(waitUntil([&] { return focusedElement().startsWith(QStringLiteral("Downloads, 6 MB, ")); }),
             qPrintable(focusedElement()));
}

// Choosing another screen, by key or by pointer, puts the focus on its first control, not on
// a control of the screen that is gone, and Tab goes on from there.
void KeyboardTest::aNewScreenTakesTheFocus()
{
    scanWithCtrlO();
    QQuickItem* sidebarRow = m_ui->item(QStringLiteral("sidebarRow:All Files"));
    sidebarRow->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QQuickItem* screen = nullptr;
    QVERIFY(waitUntil([&] {
        screen = m_ui->item(QStringLiteral("allFilesView"));
        return screen && focused() && screen->isAncestorOf(focused());
    }));
    QVERIFY(showsFocusRing(focusedStop()));
    press(Qt::Key_Tab);
    QVERIFY2(screen->isAncestorOf(focused()), qPrintable(nameOf(focusedStop())));

    QVERIFY(m_ui->click(QStringLiteral("sidebarRow:Old Files")));
    QVERIFY(waitUntil([&] {
        screen = m_ui->item(QStringLiteral("sectionScreen"));
        return m_ui->shows(QStringLiteral("oldFilesView")) && focused() &&
               m_ui->item(QStringLiteral("oldFilesView"))->isAncestorOf(focused());
    }));
}

void KeyboardTest::shortcutsChooseSearchAndScanAgain()
{
    // Ctrl+F does nothing before there is anything to search.
    press(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!m_ui->shows(QStringLiteral("searchField")));
    scanWithCtrlO();

    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(nameOf(focused()), QStringLiteral("searchField"));
    QVERIFY(showsFocusRing(focused()));
    for (const char key : {'g', 'a', 'm'})
        QTest::keyClick(m_app->window(), key);
    QCOMPARE(m_app->scan().searchText(), QStringLiteral("gam"));
    press(Qt::Key_Escape);
    QCOMPARE(m_app->scan().searchText(), QString());
    QCOMPARE(m_ui->text(QStringLiteral("searchField")), QString());

    // F5 scans the same folder again and finds what is new in it.
    writeFile(m_home->file("Downloads/delta.zip"), 1 * MB);
    QCOMPARE(m_app->scan().files().size(), 3);
    press(Qt::Key_F5);
    QVERIFY(waitUntil([&] { return !m_app->scan().scanning() && m_app->scan().files().size() == 4; }));
    QCOMPARE(*m_app->scan().scannedURL(), m_home->path());
}

void KeyboardTest::settingsCloseWithCtrlWAndEscape()
{
    const auto openSettings = [&]() -> QQuickWindow* {
        press(Qt::Key_Comma, Qt::ControlModifier);
        QQuickWindow* settings = m_app->settingsWindow();
        if (!waitUntil([&] { return m_app->settingsWindow() && m_app->settingsWindow()->isVisible(); }))
            return nullptr;
        settings = m_app->settingsWindow();
        settings->requestActivate();
        return QTest::qWaitForWindowActive(settings) ? settings : nullptr;
    };
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_W), QKeyCombination(Qt::Key_Escape)}) {
        QQuickWindow* settings = openSettings();
        QVERIFY(settings);
        QTest::keyClick(settings, key.key(), key.keyboardModifiers());
        QVERIFY(waitUntil([&] { return !settings->isVisible(); }));
        m_app->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_app->window()));
    }
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
