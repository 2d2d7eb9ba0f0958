#include "state/ScanModel.h"

void ScanModel::beginCleanup(int total, const QString& message)
{
    PublishBatch batch(*this);
    publish(m_cleanupBusy, true, &ScanModel::cleanupBusyChanged);
    publish(m_cleanupCompleted, 0, &ScanModel::cleanupCompletedChanged);
    publish(m_cleanupTotal, std::max(total, 1), &ScanModel::cleanupTotalChanged);
    setStatus(message);
}

void ScanModel::finishCleanupProgress()
{
    PublishBatch batch(*this);
    publish(m_cleanupBusy, false, &ScanModel::cleanupBusyChanged);
    publish(m_cleanupCompleted, 0, &ScanModel::cleanupCompletedChanged);
    publish(m_cleanupTotal, 0, &ScanModel::cleanupTotalChanged);
}

void ScanModel::discardDuplicateResults()
{
    PublishBatch batch(*this);
    m_duplicateCopyIDs.clear(); // observers of the groups read it
    publish(m_duplicateGroups, QList<FileList>(), &ScanModel::duplicateGroupsChanged);
    publish(m_duplicatesAnalyzed, false, &ScanModel::duplicatesAnalyzedChanged);
}

void ScanModel::showReceipt(int movedCount, qint64 movedBytes, int failedCount)
{
    PublishBatch batch(*this);
    publish(m_cleanupReceipt,
            CleanupReceipt{QUuid::createUuid(), movedCount, movedBytes, failedCount, m_services.clock->now()},
            &ScanModel::cleanupReceiptChanged);
    publish(m_showingCleanupReceipt, true, &ScanModel::showingCleanupReceiptChanged);
}
