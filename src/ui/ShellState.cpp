// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellState.h"

#include "PathClipboard.h"

#include "SidebarSection.h"
#include "SymbolTable.h"
#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/BackgroundTask.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "platform/ProductVersion.h"
#include "platform/Workspace.h"
#include "state/ScanModel.h"

#include <QFile>
#include <QQmlEngine>

namespace {
// Name of the dynamic property on the QQmlEngine that holds its shell: attach() writes it and
// forEngine() reads it back, so each window engine finds its own shell.
const char kEngineProperty[] = "lumivaneShell";

// Selections up to this size are summed on the spot; larger ones in the background.
constexpr qsizetype kSumSelectionOnTheSpot = 20000;

// Totals of one selection: bytes of every item, and how many items isMarkedSafe rejects.
struct SelectionSums {
    qint64 bytes = 0;
    int unsafe = 0; // not marked safe
};

// Pure; any thread.
SelectionSums sumSelection(const QHash<QUuid, FileItem>& selected, const HomePaths& home, const ScanCutoffs& cutoffs,
                           const QSet<QUuid>& duplicateCopies)
{
    // An empty selection gives zero bytes and zero unsafe items.
    SelectionSums sums;
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        sums.bytes = addBytes(sums.bytes, it.value().bytes());
        if (!isMarkedSafe(it.value(), home, cutoffs, duplicateCopies))
            ++sums.unsafe;
    }
    return sums;
}
} // namespace

// Forwards ScanModel's signals to the three notify signals the QML properties use: progressChanged
// for the progress row and row actions, selectionChanged for the selection bar, receiptChanged for
// the receipt sheet.
ShellState::ShellState(ScanModel* scan, Workspace* workspace, QObject* parent)
    : QObject(parent), m_scan(scan), m_workspace(workspace), m_overview(new OverviewState(scan, this))
{
    // Each of these changes what showsProgress, progressDeterminate, progressFraction,
    // progressText or showsStop return.
    for (auto changed :
         {&ScanModel::scanningChanged, &ScanModel::duplicateScanningChanged, &ScanModel::duplicateProgressChanged,
          &ScanModel::cleanupBusyChanged, &ScanModel::cleanupCompletedChanged, &ScanModel::cleanupTotalChanged})
        connect(scan, changed, this, &ShellState::progressChanged);
    // The running count of a scan.
    connect(scan, &ScanModel::filesChanged, this, [this] {
        // progressText counts files only while scanning, so file changes at other times leave the
        // progress row alone.
        if (m_scan->scanning())
            Q_EMIT progressChanged();
    });
    // The sums are refreshed when the selection changes.
    connect(scan, &ScanModel::selectedIDsChanged, this, &ShellState::refreshSelection);
    // Duplicate groups feed duplicateCopyIDs, which isMarkedSafe reads, so the unsafe count can
    // change while the selection itself stays the same.
    connect(scan, &ScanModel::duplicateGroupsChanged, this, &ShellState::refreshSelection);
    // Whether the selection may move now: the cleanup rule reads these.
    for (auto changed :
         {&ScanModel::cleanupBusyChanged, &ScanModel::scanningChanged, &ScanModel::duplicateScanningChanged})
        connect(scan, changed, this, &ShellState::selectionChanged);
    // canPutBack reads the receipt but notifies on progressChanged, so a new receipt must emit
    // that signal too.
    connect(scan, &ScanModel::cleanupReceiptChanged, this, &ShellState::receiptChanged);
    connect(scan, &ScanModel::cleanupReceiptChanged, this, &ShellState::progressChanged);
    // With no workspace nothing reports unhandled requests, and open, reveal, openTrash and
    // openHomePage do nothing.
    if (m_workspace)
        connect(m_workspace, &Workspace::unhandled, this, &ShellState::reportUnhandled);
    // Sums a selection that already existed before this shell was made.
    refreshSelection();
}

// Returns the shell that attach() registered, or null if none was. C++ ownership keeps the QML
// engine from deleting an object it did not create.
ShellState* ShellState::create(QQmlEngine* engine, QJSEngine*)
{
    ShellState* shell = forEngine(engine);
    if (shell)
        QJSEngine::setObjectOwnership(shell, QJSEngine::CppOwnership);
    return shell;
}

void ShellState::attach(QQmlEngine* engine)
{
    engine->setProperty(kEngineProperty, QVariant::fromValue<QObject*>(this));
}

ShellState* ShellState::forEngine(QQmlEngine* engine)
{
    // Null for a null engine, one with no shell attached, or a property holding another type.
    return engine ? qobject_cast<ShellState*>(engine->property(kEngineProperty).value<QObject*>()) : nullptr;
}

ScanModel* ShellState::environmentModel(QObject* qmlObject)
{
    // An object not created by a QML engine has no engine, giving null.
    ShellState* shell = forEngine(qmlEngine(qmlObject));
    return shell ? shell->scan() : nullptr;
}

// Raw keys in kAllSidebarSections order, untranslated; sectionTitle turns a key into its shown
// title.
QStringList ShellState::sections() const
{
    QStringList titles;
    for (SidebarSection section : kAllSidebarSections)
        titles.append(rawValue(section));
    return titles;
}

bool ShellState::showsProgress() const
{
    return m_scan->scanning() || m_scan->duplicateScanning() || m_scan->cleanupBusy();
}

// A cleanup of one item stays indeterminate while one of 5 is determinate. A scan is never
// determinate; duplicate hashing is determinate only after the scan has ended and while it has
// files to hash.
bool ShellState::progressDeterminate() const
{
    if (m_scan->cleanupBusy())
        return m_scan->cleanupTotal() > 1;
    return !m_scan->scanning() && m_scan->duplicateScanning() && m_scan->duplicateFilesToHash() > 0;
}

double ShellState::progressFraction() const
{
    // The determinate cases guarantee cleanupTotal > 1 or duplicateFilesToHash > 0, so neither
    // division below is by zero; for example 3 of 12 files hashed gives 0.25.
    if (!progressDeterminate())
        return 0;
    if (m_scan->cleanupBusy())
        return double(m_scan->cleanupCompleted()) / m_scan->cleanupTotal();
    return double(m_scan->duplicateFilesHashed()) / m_scan->duplicateFilesToHash();
}

QString ShellState::progressText() const
{
    // Cleanup wins over scanning, and scanning over hashing: "Cleaning up 3 of 12", with %Ln
    // choosing the plural by the total and %1 showing the completed count grouped.
    if (m_scan->cleanupBusy())
        return tr("Cleaning up %1 of %Ln", nullptr, int(m_scan->cleanupTotal()))
            .arg(groupedNumber(m_scan->cleanupCompleted()));
    if (m_scan->scanning())
        return tr("%Ln files found", nullptr, int(m_scan->files().size()));
    if (m_scan->duplicateFilesToHash() > 0)
        return tr("Verifying duplicates: %1 of %Ln files hashed, %2 read", nullptr, int(m_scan->duplicateFilesToHash()))
            .arg(groupedNumber(m_scan->duplicateFilesHashed()), formatByteCount(m_scan->duplicateBytesRead()));
    return tr("Verifying duplicates");
}

bool ShellState::showsStop() const
{
    // The Stop button is hidden while a cleanup runs, so cancelWork is not offered then.
    return !m_scan->cleanupBusy();
}

// Runs on each selection or duplicate-group change. Up to 20,000 items are summed right away;
// 20,001 or more are summed on a background task, whose result applies only if no newer refresh
// has started.
void ShellState::refreshSelection()
{
    // Summed once per change of the selection, not on every read; a selection of a whole
    // big category is summed off the main thread, and the bar shows the new sums when ready.
    m_selectedCount = m_scan->selectedIDs().size();
    // Every refresh bumps the serial, so an older background sum that arrives later is dropped.
    const quint64 serial = ++m_selectionSerial;
    const QHash<QUuid, FileItem> selected = m_scan->selectedItemIndex();
    const std::shared_ptr<const HomePaths> home = m_scan->homePaths();
    // The cutoffs are fixed at the time of the refresh, so a background sum judges age against the
    // same moment.
    const ScanCutoffs cutoffs = ScanCutoffs::at(m_scan->services().clock->now());
    const QSet<QUuid> copies = m_scan->duplicateCopyIDs();
    if (selected.size() <= kSumSelectionOnTheSpot) {
        const SelectionSums sums = sumSelection(selected, *home, cutoffs, copies);
        m_selectedBytes = sums.bytes;
        m_unsafeCount = sums.unsafe;
        Q_EMIT selectionChanged();
        return;
    }
    // The count updates right away, but the bytes and unsafe count keep the previous selection's
    // values until the background sum is posted.
    Q_EMIT selectionChanged();
    QPointer<ShellState> self(this);
    startBackgroundTask(TaskPriority::UserInitiated,
                        [inbox = m_scan->inbox(), self, serial, selected, home, cutoffs, copies](std::stop_token) {
                            const SelectionSums sums = sumSelection(selected, *home, cutoffs, copies);
                            inbox->post([self, serial, sums] {
                                // Dropped when the shell has been destroyed or a newer selection
                                // replaced this one.
                                if (!self || serial != self->m_selectionSerial)
                                    return;
                                self->m_selectedBytes = sums.bytes;
                                self->m_unsafeCount = sums.unsafe;
                                Q_EMIT self->selectionChanged();
                            });
                        });
}

// Every screen's Open, Show in Folder and Open Trash ask the one workspace; when nothing on the
// desktop could do it, the status line says so instead of nothing happening.
void ShellState::reportUnhandled(Workspace::Request request, const QByteArray& path, Workspace::Failure failure)
{
    // Only the last path component is named, decoded from the file system encoding:
    // "/home/a/report.pdf" gives "report.pdf".
    const QString name = QFile::decodeName(paths::lastComponent(path).toByteArray());
    // A missing file manager gets its own message for every request; any other failure falls
    // through to the message for the request.
    if (failure == Workspace::Failure::NoFileManager) {
        m_scan->showStatus(request == Workspace::Request::OpenTrash
                               ? tr("No file manager is installed to open the Trash.")
                               : tr("No file manager is installed to show “%1”.").arg(name));
        return;
    }
    switch (request) {
    case Workspace::Request::Reveal: m_scan->showStatus(tr("No file manager could show “%1”.").arg(name)); break;
    case Workspace::Request::Open: m_scan->showStatus(tr("No application could open “%1”.").arg(name)); break;
    case Workspace::Request::OpenTrash: m_scan->showStatus(tr("No file manager could open the Trash.")); break;
    case Workspace::Request::OpenTerminal: m_scan->showStatus(tr("No terminal could open in “%1”.").arg(name)); break;
    }
}

QString ShellState::selectionCountText() const
{
    return tr("%Ln selected", nullptr, int(m_selectedCount));
}

QString ShellState::selectionBytesText() const
{
    return tr("%1 will move to Trash").arg(formatByteCount(m_selectedBytes));
}

QString ShellState::unsafeWarning() const
{
    // Empty when every item is marked safe, so the warning can be hidden.
    if (m_unsafeCount == 0)
        return {};
    return tr("%Ln selected item(s) are not marked Safe to Delete", nullptr, m_unsafeCount);
}

bool ShellState::canClearSelection() const
{
    return !m_scan->cleanupBusy();
}

bool ShellState::canCleanUp() const
{
    // Enabled exactly when ScanModel refuses no Files cleanup of the current count; cleanUpRefusal
    // asks the same rule for the text.
    return !m_scan->cleanupRefusal(CleanupKind::Files, m_selectedCount);
}

QString ShellState::cleanUpRefusal() const
{
    const std::optional<CleanupRefusal> refusal = m_scan->cleanupRefusal(CleanupKind::Files, m_selectedCount);
    return refusal ? refusal->text : QString();
}

QString ShellState::batchTitle() const
{
    return tr("Move %Ln items to Trash?", nullptr, int(m_selectedCount));
}

QString ShellState::batchMessage() const
{
    if (m_unsafeCount != 0)
        return tr("Some selected items are not marked Safe to Delete. Confirm you recognize them before "
                  "continuing. Lumivane will leave protected locations untouched, and moved items remain "
                  "recoverable until Trash is emptied.");
    return tr("Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.");
}

QString ShellState::batchConfirmText() const
{
    return tr("Move %Ln Items to Trash", nullptr, int(m_selectedCount));
}

bool ShellState::rowActionsEnabled() const
{
    // Asks the rule as if one file were cleaned, independent of the selection, so single-row
    // actions follow busy and scanning state only.
    return !m_scan->cleanupRefusal(CleanupKind::Files, 1);
}

bool ShellState::canPutBack() const
{
    const std::optional<CleanupReceipt>& receipt = m_scan->cleanupReceipt();
    // Counts the items still in Trash by the receipt, or 0 when there is no receipt.
    return !m_scan->cleanupRefusal(CleanupKind::PutBack, receipt ? receipt->inTrash.size() : 0);
}

ReceiptSummary ShellState::receipt() const
{
    return ReceiptSummary(m_scan->cleanupReceipt());
}

QString ShellState::sectionIcon(const QString& section) const
{
    const std::optional<SidebarSection> value = sidebarSectionFromRawValue(section);
    return value ? sidebarIcon(*value) : QString();
}

QString ShellState::sectionTitle(const QString& section) const
{
    const std::optional<SidebarSection> value = sidebarSectionFromRawValue(section);
    // An unknown key is shown as itself, while sectionIcon and sectionScreen give empty values for
    // it.
    return value ? sidebarTitle(*value) : section;
}

QUrl ShellState::sectionScreen(const QString& section) const
{
    const std::optional<SidebarSection> value = sidebarSectionFromRawValue(section);
    // For example, a section whose screen is "Folders" loads qrc:/Lumivane/Folders.qml.
    return value ? QUrl(QStringLiteral("qrc:/Lumivane/") + sidebarScreen(*value) + QStringLiteral(".qml")) : QUrl();
}

QString ShellState::bytes(double byteCount) const
{
    // QML numbers are cut toward zero: 1536.9 bytes is formatted as 1536.
    return formatByteCount(qint64(byteCount));
}

QString ShellState::count(double value) const
{
    return groupedNumber(qint64(value));
}

QUrl ShellState::symbol(const QString& name, const QColor& color) const
{
    return symbolUrl(name, color);
}

QUrl ShellState::gradientSymbol(const QString& name) const
{
    return symbolGradientUrl(name);
}

void ShellState::chooseFolder()
{
    m_scan->chooseFolder();
}

void ShellState::scanAgain()
{
    // Before the first scan there is no scanned folder and nothing happens.
    if (const std::optional<QByteArray> folder = m_scan->scannedURL())
        m_scan->scan(*folder);
}

void ShellState::scanDownloads()
{
    // The user's download folder by whatever name it has; one switched off (set to the home)
    // leaves the classic name.
    const QByteArray home = paths::standardize(m_scan->services().home);
    const QByteArray download = m_scan->services().userFolders().download;
    // A download folder set to the home itself falls back to "<home>/Downloads".
    m_scan->scan(download == home ? paths::append(home, "Downloads") : download);
}

void ShellState::scanHome()
{
    m_scan->scan(m_scan->services().home);
}

void ShellState::scanRoot()
{
    m_scan->scan("/");
}

void ShellState::cancelWork()
{
    m_scan->cancelWork();
}

void ShellState::clearSelection()
{
    m_scan->clearSelection();
}

void ShellState::trashSelected()
{
    m_scan->cleanups().trashSelected();
}

void ShellState::dismissError()
{
    m_scan->dismissError();
}

void ShellState::putBack()
{
    m_scan->cleanups().putBack();
}

void ShellState::dismissReceipt()
{
    m_scan->setShowingCleanupReceipt(false);
}

QByteArray ShellState::homeTrashFiles() const
{
    const PlatformServices& services = m_scan->services();
    // The trash service's folder is used when it names one; otherwise the freedesktop data home of
    // the home directory plus "/Trash/files".
    if (services.trash) {
        const QByteArray files = services.trash->homeTrashFiles();
        if (!files.isEmpty())
            return files;
    }
    return FreedesktopTrash::dataHomeFor(services.home) + "/Trash/files";
}

void ShellState::openTrash()
{
    if (m_workspace)
        m_workspace->openTrash(homeTrashFiles());
}

void ShellState::openSettings()
{
    Q_EMIT settingsRequested();
}

void ShellState::toggleSelection(const FileEntry& entry)
{
    // Invalid entries are ignored by every row action.
    if (entry.isValid())
        m_scan->toggleSelection(entry.item());
}

bool ShellState::requestTrash(const FileEntry& entry)
{
    if (!entry.isValid())
        return false;
    // A restricted item opens the error alert instead of the confirmation.
    if (entry.restricted()) {
        m_scan->presentError(entry.restriction());
        return false;
    }
    return true;
}

void ShellState::trash(const FileEntry& entry)
{
    if (entry.isValid())
        m_scan->cleanups().trash(entry.item());
}

void ShellState::open(const FileEntry& entry)
{
    if (entry.isValid() && m_workspace)
        m_workspace->open(entry.item().path());
}

void ShellState::reveal(const FileEntry& entry)
{
    if (entry.isValid() && m_workspace)
        m_workspace->reveal(entry.item().path());
}

void ShellState::openHomePage()
{
    if (m_workspace)
        m_workspace->openAddress(productHomePage());
}

void ShellState::copyPath(const FileEntry& entry)
{
    if (entry.isValid())
        copyPathToClipboard(entry.item().path());
}
