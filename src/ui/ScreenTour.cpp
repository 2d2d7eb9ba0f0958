// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenTour.h"

#include "LumivaneApp.h"
#include "QuickFind.h"
#include "ReceiptSummary.h"
#include "ShellState.h"
#include "TreemapItem.h"
#include "model/ItemRules.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>

// Runs events for the whole `ms` whatever happens, so bindings, animations and deletions finish
// before a grab. Each pass processes for at most 20 ms and then sleeps 5 ms, so the wait can end
// up to about 25 ms past `ms`.
void settleEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without a running event loop, objects let go with deleteLater (an unloaded dialog)
        // would otherwise stay on screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The short sleep keeps the loop from spinning a core while nothing is pending.
        QThread::msleep(5);
    }
}

namespace {
// The 250 ms default is the pause before every grab; section switches use 100 ms.
void settle(int ms = 250)
{
    settleEvents(ms);
}

// Returns true at once if `done` already holds, without processing events, and false only once the
// deadline has passed. Unlike settleEvents, it does not send deferred deletions.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Every list row built over the frames after its list appeared is built.
bool rowsBuilt(QQuickWindow* window)
{
    // Loader's status is read through the generic property as a plain int, hence the constant.
    constexpr int kLoaderLoading = 2; // Loader.Loading
    const QList<QObject*> loaders = findQuickObjects(window, QStringLiteral("lazyRowLoader"));
    // With no loaders this is true, so a screen without lazy rows passes at once.
    return std::none_of(loaders.cbegin(), loaders.cend(),
                        [](QObject* loader) { return loader->property("status").toInt() == kLoaderLoading; });
}

// Receipt entries of sample items (nothing of them is in any Trash): the sheets only show them.
QList<ReceiptItem> sampleTrashedItems(int count, qint64 bytes)
{
    QList<ReceiptItem> items;
    for (int i = 0; i < count; ++i) {
        TrashedItem trashed;
        trashed.originalPath = "/home/sample/Downloads/installer-" + QByteArray::number(i + 1) + ".deb";
        trashed.trashedName = "installer-" + QByteArray::number(i + 1) + ".deb";
        // The bytes are split by integer division: for example, 1'842'000'000 over 12 gives
        // 153'500'000 per entry, and any remainder is dropped.
        items.append({trashed, bytes / count});
    }
    return items;
}

// What a put back of the sample cleanup might come to: all but two items went back.
CleanupReceipt samplePutBackReceipt()
{
    // Two entries of 105'000'000 bytes each; their paths are replaced below to show a file and a
    // folder.
    QList<ReceiptItem> stayed = sampleTrashedItems(2, 210'000'000);
    stayed[0].trashed.originalPath = "/home/sample/Downloads/Quarterly report.pdf";
    // The reasons the Trash gives, in the window's language as the real ones are.
    stayed[0].stayedReason =
        QCoreApplication::translate("FreedesktopTrash", "Something else now has its original name (%1); it stays in "
                                                        "the Trash so that nothing is overwritten.")
            .arg(QStringLiteral("/home/sample/Downloads/Quarterly report.pdf"));
    stayed[1].trashed.originalPath = "/home/sample/Projects/site/node_modules";
    stayed[1].stayedReason = QCoreApplication::translate("FreedesktopTrash", "It is no longer in the Trash.");
    CleanupReceipt receipt{QUuid::createUuid(), 10, 1'632'000'000, 2, QDateTime::currentDateTime()};
    receipt.inTrash = stayed;
    // Without this kind the sheet would show the cleanup texts, because isPutBack() would be
    // false.
    receipt.kind = CleanupReceipt::Kind::PutBack;
    return receipt;
}

// Drives the window through its screens and hands each one to the visitor. A failure is printed
// and recorded, but the tour goes on where it can, so one run reports every missing object or
// failed capture.
class Tour {
public:
    Tour(LumivaneApp& app, ScreenVisitor visit) : m_app(app), m_visit(std::move(visit)) {}

    bool failed() const { return m_failed; }

    void fail(const QString& why)
    {
        QTextStream(stderr) << "screenshots: " << why << '\n';
        m_failed = true;
    }

    // Every lookup is required: a missing name counts as a failure of the tour.
    QObject* find(const QString& name, QQuickWindow* window = nullptr)
    {
        QObject* object = findQuickObject(window ? window : m_app.window(), name);
        if (!object)
            fail(QStringLiteral("no object named ") + name);
        return object;
    }

    // Waits for rows for up to 30 s but ignores the outcome, so a slow list is captured as it
    // stands. A false result from the visitor marks failure without stopping the tour.
    void grab(const QString& name, QQuickWindow* window = nullptr)
    {
        settle();
        QQuickWindow* target = window ? window : m_app.window();
        if (!target)
            return fail(QStringLiteral("no window for ") + name);
        // A busy machine can take longer than the settling time to build a list's rows.
        waitFor([target] { return rowsBuilt(target); }, 30000);
        if (!m_visit(name, target))
            m_failed = true;
    }

    void showSection(const QString& section)
    {
        // Sections are switched through the window's "section" property, using their titles.
        m_app.window()->setProperty("section", section);
        settle(100);
    }

    // Waits until the list named `name` shows its sorted snapshot.
    void waitSorted(const QString& name)
    {
        QObject* list = find(name);
        // Allows up to two minutes for the sort.
        if (list && !waitFor([list] { return !list->property("sorting").toBool(); }, 120000))
            fail(name + QStringLiteral(" did not finish sorting"));
    }

    // The scanned folder's treemap, then its largest subfolder's with the tooltip of the
    // largest rectangle showing.
    void foldersScreens(const ScanModel& scan)
    {
        showSection(QStringLiteral("Folders"));
        grab(QStringLiteral("folders"));
        auto* browser = qobject_cast<FolderBrowser*>(find(QStringLiteral("folderBrowser")));
        auto* treemap = qobject_cast<TreemapItem*>(find(QStringLiteral("treemap")));
        const FolderTreePtr tree = scan.folderTree();
        // Drilling in needs a subfolder of node 0 (the scanned folder), so a tree without one ends
        // these screens.
        if (!browser || !treemap || !tree || tree->isEmpty() || tree->subfolders(0).isEmpty())
            return fail(QStringLiteral("no folder to open on the Folders screen"));
        // The tooltip of the scanned folder's largest rectangle, and its row chosen by the click.
        if (treemap->cellCount() > 0) {
            const QPointF center = treemap->cells().constFirst().rect.center();
            // The click comes before the hover, so the grab shows both the chosen row and the
            // tooltip of the first cell.
            treemap->clickAt(center.x(), center.y());
            treemap->hoverAt(center.x(), center.y());
        }
        grab(QStringLiteral("treemap-hover"));
        // A point outside the item ends the hover, so the tooltip does not carry over into the
        // next screen.
        treemap->hoverAt(-1, -1);
        browser->openFolder(int(tree->subfolders(0).constFirst()));
        settle(100);
        if (treemap->cellCount() > 0) {
            const QPointF center = treemap->cells().constFirst().rect.center();
            treemap->hoverAt(center.x(), center.y());
        }
        grab(QStringLiteral("folders-drilled"));
        treemap->hoverAt(-1, -1);
        // Crumb 0 returns the browser to the scanned folder.
        browser->openCrumb(0);
    }

    void run(const QByteArray& folder)
    {
        grab(QStringLiteral("welcome"));
        // The ring the keyboard's focus draws, on the first screen's main button.
        if (auto* button = qobject_cast<QQuickItem*>(find(QStringLiteral("startWithDownloads")))) {
            button->forceActiveFocus(Qt::TabFocusReason);
            grab(QStringLiteral("welcome-focus"));
        }

        ScanModel& scan = m_app.scan();
        scan.scan(folder);
        // Allows the scan up to 30 minutes.
        if (!waitFor([&scan] { return !scan.scanning(); }, 30 * 60 * 1000))
            return fail(QStringLiteral("the scan did not finish"));

        showSection(QStringLiteral("Overview"));
        grab(QStringLiteral("overview"));

        const QList<CategoryTotal> categories = scan.categories();
        if (QObject* overview = find(QStringLiteral("overviewView")); overview && !categories.isEmpty()) {
            // Setting the first category opens its file list; clearing it afterwards returns the
            // Overview to its summary.
            overview->setProperty("selectedCategory", categories.constFirst().name);
            waitSorted(QStringLiteral("categoryFileList"));
            grab(QStringLiteral("category"));
            overview->setProperty("selectedCategory", QString());
        }
        // The Overview's own screens first: leaving it unloads its view.
        foldersScreens(scan);

        const std::pair<const char*, const char*> lists[] = {
            {"All Files", "all-files"}, {"Large Files", "large-files"}, {"Old Files", "old-files"}};
        // All three sections use the same list name, so each one waits on its own freshly shown
        // list.
        for (const auto& [section, file] : lists) {
            showSection(QString::fromLatin1(section));
            waitSorted(QStringLiteral("sortedFileList"));
            grab(QString::fromLatin1(file));
        }

        // The menu of the largest file.
        showSection(QStringLiteral("All Files"));
        waitSorted(QStringLiteral("sortedFileList"));
        if (QObject* row = find(QStringLiteral("fileRow"))) {
            // QML functions take var arguments, so the menu's point in the row is passed as
            // QVariants.
            QMetaObject::invokeMethod(row, "openMenu", Q_ARG(QVariant, 180), Q_ARG(QVariant, 30));
            grab(QStringLiteral("context-menu"));
            if (QObject* menu = find(QStringLiteral("itemMenu")))
                QMetaObject::invokeMethod(menu, "close");
            settle(100);
        }

        // A selection of safe items and the two largest files (which may not be safe).
        showSection(QStringLiteral("All Files"));
        waitSorted(QStringLiteral("sortedFileList"));
        // Taking min(2, size) keeps first() in range when fewer than two large files exist.
        scan.select(scan.safeFiles() + scan.largestFiles().first(std::min<qsizetype>(2, scan.largestFiles().size())));
        grab(QStringLiteral("selection"));

        // The property only shows the confirmation; nothing is confirmed, so nothing goes to the
        // Trash.
        m_app.window()->setProperty("confirmBatch", true);
        grab(QStringLiteral("batch-confirm"));
        m_app.window()->setProperty("confirmBatch", false);

        if (QObject* row = find(QStringLiteral("fileRow"))) {
            row->setProperty("confirmTrash", true);
            grab(QStringLiteral("row-confirm"));
            row->setProperty("confirmTrash", false);
        }
        // The selection is cleared so later screens show none.
        scan.clearSelection();

        reviewScreens(scan);

        // An empty text is used when the restriction has none.
        scan.presentError(restrictionText(Restriction::Library).value_or(QString()));
        grab(QStringLiteral("error-alert"));
        scan.dismissError();

        if (QObject* sheet = find(QStringLiteral("receiptSheet"))) {
            // 12 sample entries of 153'500'000 bytes each.
            CleanupReceipt sample{QUuid::createUuid(), 12, 1'842'000'000, 1, QDateTime::currentDateTime()};
            sample.inTrash = sampleTrashedItems(12, 1'842'000'000);
            sheet->setProperty("receipt", QVariant::fromValue(ReceiptSummary(sample)));
            QMetaObject::invokeMethod(sheet, "open");
            grab(QStringLiteral("receipt"));
            if (QObject* view = find(QStringLiteral("cleanupReceiptView"))) {
                view->setProperty("confirmPutBack", true);
                grab(QStringLiteral("put-back-confirm"));
                view->setProperty("confirmPutBack", false);
            }
            // Replacing the summary on the open sheet switches it to the put-back texts without
            // reopening it.
            sheet->setProperty("receipt", QVariant::fromValue(ReceiptSummary(samplePutBackReceipt())));
            grab(QStringLiteral("put-back-receipt"));
            QMetaObject::invokeMethod(sheet, "close");
        }

        for (const char* sheetName : {"shortcutsWindow", "aboutWindow"}) {
            if (QObject* sheet = find(QString::fromLatin1(sheetName))) {
                QMetaObject::invokeMethod(sheet, "open");
                // The capture name is chosen from the sheet's object name.
                grab(QString::fromLatin1(sheetName) == QLatin1String("shortcutsWindow") ? QStringLiteral("shortcuts")
                                                                                        : QStringLiteral("about"));
                QMetaObject::invokeMethod(sheet, "close");
                settle(100);
            }
        }

        // The settings window is a window of its own, so it is captured on that window rather than
        // the main one.
        if (QQuickWindow* settings = m_app.openSettings())
            grab(QStringLiteral("settings"), settings);
        else
            fail(QStringLiteral("no settings window"));
    }

    // The recommendation, duplicate and developer screens, and the developer dialogs (shown,
    // never confirmed). Duplicates are verified first, so their copies join Safe to Delete.
    void reviewScreens(ScanModel& scan)
    {
        showSection(QStringLiteral("Cleanup Plan"));
        grab(QStringLiteral("cleanup-plan"));
        showSection(QStringLiteral("Quick Wins"));
        grab(QStringLiteral("quick-wins"));

        showSection(QStringLiteral("Exact Duplicates"));
        // Allows the verification up to 30 minutes.
        scan.analyzeDuplicates();
        if (!waitFor([&scan] { return !scan.duplicateScanning(); }, 30 * 60 * 1000))
            return fail(QStringLiteral("the duplicate verification did not finish"));
        grab(QStringLiteral("duplicates"));
        showSection(QStringLiteral("Safe to Delete"));
        grab(QStringLiteral("safe-to-delete"));

        // Showing the screen starts the measuring.
        showSection(QStringLiteral("Developer Junk"));
        // Allows up to ten minutes for the measurement to be both done and no longer running.
        if (!waitFor([&scan] { return scan.developerAnalyzed() && !scan.developerScanning(); }, 10 * 60 * 1000))
            return fail(QStringLiteral("the developer storage was not measured"));
        grab(QStringLiteral("developer-junk"));
        QObject* view = find(QStringLiteral("developerJunkView"));
        // find() has already recorded the failure; the dialogs below need the view, so they are
        // skipped.
        if (!view)
            return;
        view->setProperty("confirmCleanup", true);
        grab(QStringLiteral("developer-batch-confirm"));
        view->setProperty("confirmCleanup", false);
        if (QObject* row = find(QStringLiteral("developerTargetRow"))) {
            row->setProperty("confirm", true);
            grab(QStringLiteral("developer-row-confirm"));
            row->setProperty("confirm", false);
        }
        // The simulator request is offered only where its tool exists.
        if (scan.hasSimulatorTool()) {
            view->setProperty("confirmSimulators", true);
            grab(QStringLiteral("simulator-confirm"));
            view->setProperty("confirmSimulators", false);
        }
        settle(100);
    }

private:
    LumivaneApp& m_app;
    ScreenVisitor m_visit;
    bool m_failed = false;
};
} // namespace

// Runs the whole tour once and returns true only if no step recorded a failure.
bool tourScreens(LumivaneApp& app, const QByteArray& folder, const ScreenVisitor& visit)
{
    Tour tour(app, visit);
    tour.run(folder);
    return !tour.failed();
}
