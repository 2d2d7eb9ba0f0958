// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ScanModel.h"

#include "platform/FileSystem.h"
#include "platform/SystemError.h"

#include <QFile>

namespace {
// Marked for translation only; tr() translates it where the status is set.
constexpr const char* kStoppedStatus = QT_TRANSLATE_NOOP("ScanModel", "Stopped. You can start a smaller folder scan.");

// Passes `from`'s signal on as `to`'s, as it goes out.
template <typename From, typename To>
void passOn(From* from, void (From::*signal)(), To* to, void (To::*relay)())
{
    // A direct signal-to-signal connection: ScanModel re-emits each state object's signal as it
    // goes out, so its receivers also see only fully updated state.
    QObject::connect(from, signal, to, relay);
}
} // namespace

// Every state object shares m_context. The session, verification, storage and cleanups also take
// the siblings constructed before them in this list.
ScanModel::ScanModel(PlatformServices services, QObject* parent)
    : QObject(parent), m_context(std::move(services), this), m_folders(m_context), m_session(m_context, m_folders),
      m_duplicates(m_context), m_developer(m_context), m_cleanups(m_context, m_session, m_duplicates, m_developer)
{
    passOnSignals();
}

ScanModel::~ScanModel()
{
    // Nothing posted runs from now on: the state objects' tasks may outlive them.
    m_context.inbox->close();
}

// Each of ScanModel's change signals is fed from exactly one state object's signal; a new
// published field needs its line here to reach ScanModel's observers.
void ScanModel::passOnSignals()
{
    ResultsSnapshot* results = &m_context.results;
    passOn(results, &ResultsSnapshot::filesChanged, this, &ScanModel::filesChanged);
    passOn(results, &ResultsSnapshot::largestFilesChanged, this, &ScanModel::largestFilesChanged);
    passOn(results, &ResultsSnapshot::totalBytesChanged, this, &ScanModel::totalBytesChanged);
    passOn(results, &ResultsSnapshot::safeFilesChanged, this, &ScanModel::safeFilesChanged);
    passOn(results, &ResultsSnapshot::oldFilesChanged, this, &ScanModel::oldFilesChanged);
    passOn(results, &ResultsSnapshot::quickWinsChanged, this, &ScanModel::quickWinsChanged);
    passOn(results, &ResultsSnapshot::planLargeFilesChanged, this, &ScanModel::planLargeFilesChanged);
    passOn(results, &ResultsSnapshot::planOldFilesChanged, this, &ScanModel::planOldFilesChanged);
    passOn(results, &ResultsSnapshot::planQuickWinsChanged, this, &ScanModel::planQuickWinsChanged);
    passOn(results, &ResultsSnapshot::folderTreeChanged, this, &ScanModel::folderTreeChanged);
    passOn(&m_context.messages, &StatusLine::statusChanged, this, &ScanModel::statusChanged);
    passOn(&m_context.messages, &StatusLine::errorChanged, this, &ScanModel::errorChanged);
    passOn(&m_session, &ScanSession::scanningChanged, this, &ScanModel::scanningChanged);
    passOn(&m_session, &ScanSession::scannedURLChanged, this, &ScanModel::scannedURLChanged);
    passOn(&m_session, &ScanSession::searchTextChanged, this, &ScanModel::searchTextChanged);
    passOn(&m_duplicates, &DuplicateVerification::groupsChanged, this, &ScanModel::duplicateGroupsChanged);
    passOn(&m_duplicates, &DuplicateVerification::verifyingChanged, this, &ScanModel::duplicateScanningChanged);
    passOn(&m_duplicates, &DuplicateVerification::analyzedChanged, this, &ScanModel::duplicatesAnalyzedChanged);
    passOn(&m_duplicates, &DuplicateVerification::progressChanged, this, &ScanModel::duplicateProgressChanged);
    passOn(&m_developer, &DeveloperStorage::targetsChanged, this, &ScanModel::developerTargetsChanged);
    passOn(&m_developer, &DeveloperStorage::measuringChanged, this, &ScanModel::developerScanningChanged);
    passOn(&m_developer, &DeveloperStorage::analyzedChanged, this, &ScanModel::developerAnalyzedChanged);
    passOn(&m_cleanups, &Cleanups::busyChanged, this, &ScanModel::cleanupBusyChanged);
    passOn(&m_cleanups, &Cleanups::completedChanged, this, &ScanModel::cleanupCompletedChanged);
    passOn(&m_cleanups, &Cleanups::totalChanged, this, &ScanModel::cleanupTotalChanged);
    passOn(&m_cleanups, &Cleanups::selectedIDsChanged, this, &ScanModel::selectedIDsChanged);
    passOn(&m_cleanups, &Cleanups::receiptChanged, this, &ScanModel::cleanupReceiptChanged);
    passOn(&m_cleanups, &Cleanups::showingReceiptChanged, this, &ScanModel::showingCleanupReceiptChanged);
}

void ScanModel::showStatus(const QString& text)
{
    Publisher::Change change(m_context.publisher);
    m_context.messages.setStatus(change, text);
}

void ScanModel::setError(std::optional<QString> text)
{
    Publisher::Change change(m_context.publisher);
    m_context.messages.setError(change, std::move(text));
}

QString ScanModel::scannedFolderText() const
{
    // Empty text when no folder has been scanned.
    return scannedURL() ? QFile::decodeName(*scannedURL()) : QString();
}

std::optional<QString> ScanModel::cleanupRestriction(const FileItem& item) const
{
    return ::cleanupRestriction(item, *m_context.home);
}

std::optional<QString> ScanModel::safeToDeleteReason(const FileItem& item) const
{
    // The cutoffs are taken from the clock on each call, so the same file's reason can change as
    // time passes.
    return ::safeToDeleteReason(item, *m_context.home, ScanCutoffs::at(m_context.services.clock->now()));
}

bool ScanModel::isPlanEligible(const FileItem& item) const
{
    return ::isPlanEligible(item, *m_context.home);
}

// A new generation first: any result or progress that a task of the old one has already posted
// drops itself on arrival, even if its cancel comes too late.
void ScanModel::cancelWork()
{
    // Cleanups are not stopped: a started cleanup runs to its end.
    m_context.generation = QUuid::createUuid();
    m_folders.stop();
    // Rebuilds the folder totals of the files found so far, only when a scan was running and
    // builds are on.
    m_folders.scanStopped(files());
    // When called from scan(), this Change nests inside scan()'s, so the stop status is never
    // announced on its own.
    Publisher::Change change(m_context.publisher);
    m_session.stop(change);
    m_duplicates.stop(change);
    m_developer.stop(change);
    m_context.messages.setStatus(change, tr(kStoppedStatus));
}

void ScanModel::chooseFolder()
{
    if (!m_context.services.folderChooser)
        return;
    const std::optional<QByteArray> folder = m_context.services.folderChooser->chooseFolder(
        tr("Choose a folder for Lumivane to analyze. Your file data stays on this computer."));
    // A cancelled dialog or an empty choice starts nothing.
    if (folder && !folder->isEmpty())
        scan(*folder);
}

void ScanModel::scan(const QByteArray& folder, const ScanScope& scope)
{
    // Returns without a message while a cleanup runs.
    if (m_cleanups.busy())
        return;
    // What cannot be listed is not scanned: the reason, as the command line gives it, instead
    // of a complete scan of nothing.
    if (const int error = filesystem::folderOpenError(folder)) {
        setError(tr("Cannot open folder “%1”: %2.").arg(QFile::decodeName(folder), systemErrorText(error)));
        return;
    }
    // One change: the stop text of cancelWork() is replaced before anyone hears of it, so a
    // new scan never shows "Stopped" first.
    Publisher::Change change(m_context.publisher);
    // cancelWork() runs before start(), so the old session's work is stopped and its generation
    // invalidated before the new scan is set up.
    cancelWork();
    m_session.start(change, folder, scope);
    // The selection, the duplicate groups and the developer measurements belong to the old results
    // and are dropped in the same Change.
    m_cleanups.clearSelection(change);
    m_duplicates.discard(change);
    m_developer.reset(change);
}

void ScanModel::analyzeDuplicatesWithProgress(std::function<void(const DuplicateProgress&)> progress,
                                              std::shared_ptr<DuplicateSearch> search)
{
    // Refused during a scan: a fed search is finished with the complete file list only after the
    // scan is over.
    if (scanning() || cleanupBusy())
        return;
    m_duplicates.analyze(std::move(progress), std::move(search));
}

void ScanModel::analyzeDeveloperStorage()
{
    // Unlike duplicates, measuring is allowed while a scan runs; only a busy cleanup blocks it.
    if (cleanupBusy())
        return;
    m_developer.analyze();
}
