#include "state/ScanModel.h"

#include "duplicates/DuplicateFinder.h"
#include "duplicates/DuplicateSearch.h"
#include "duplicates/KeeperOrder.h"

void ScanModel::analyzeDuplicates()
{
    analyzeDuplicatesWithProgress({});
}

void ScanModel::analyzeDuplicatesWithProgress(std::function<void(const DuplicateProgress&)> progress,
                                              std::shared_ptr<DuplicateSearch> search)
{
    if (m_duplicateScanning || m_scanning || m_cleanupBusy)
        return;
    const QUuid token = m_generation;
    publish(m_duplicateScanning, true, &ScanModel::duplicateScanningChanged);
    publish(m_duplicatesAnalyzed, false, &ScanModel::duplicatesAnalyzedChanged);
    // The copy ids change first: observers of the groups read them.
    m_duplicateCopyIDs.clear();
    publish(m_duplicateGroups, QList<FileList>(), &ScanModel::duplicateGroupsChanged);

    m_duplicateTask = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, token, files = m_files,
                                                                  progress = std::move(progress),
                                                                  search = std::move(search)](std::stop_token stop) {
        QList<FileList> groups = search ? search->finish(files, stop, progress) : findDuplicates(files, stop, progress);
        if (stop.stop_requested())
            return;
        inbox->post([this, stop, token, groups = std::move(groups)] {
            // A Stop or a new scan since has reset the flags already; this result is stale.
            if (stop.stop_requested() || m_generation != token)
                return;
            PublishBatch batch(*this);
            QSet<QUuid> copies;
            for (const FileItem& copy : duplicateCopies(groups))
                copies.insert(copy.id());
            m_duplicateCopyIDs = std::move(copies);
            publish(m_duplicateGroups, groups, &ScanModel::duplicateGroupsChanged);
            publish(m_duplicateScanning, false, &ScanModel::duplicateScanningChanged);
            publish(m_duplicatesAnalyzed, true, &ScanModel::duplicatesAnalyzedChanged);
        });
    });
}
