// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryRecords.h"
#include "history/HistoryStore.h"
#include "history/ScanChanges.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class ScanModel;
struct PlatformServices;
struct ReceiptItem;

// The command line's use of the history store. A command waits for the store here, where
// nothing else is waiting for it, and tells its one message about a store set aside on
// standard error.
namespace cli {

// The user's history store.
std::unique_ptr<HistoryStore> openHistory(const PlatformServices& services);

// Whether "Keep a history on this computer" is on.
bool keepsHistory(const PlatformServices& services);

// Waits for what was asked of `store`, then tells its message, if it has one.
void finishWithHistory(HistoryStore& store);

// Records the receipt of a cleanup that ended: the items it moved and how many it left in place.
void recordCleanup(const PlatformServices& services, const QList<ReceiptItem>& moved, int leftInPlace,
                   CleanupItemKind kind);

// Records the summary of the model's completed scan; with `compare`, first finds what changed
// since the newest earlier summary of its folder or of one above it (absent without one).
std::optional<ScanChanges> recordScan(const ScanModel& model, bool compare);

// The changes for a report: `{since, sinceFolder, totalDelta, bytesBefore, bytesNow, folders,
// newLargeFiles}`, null when there was no earlier scan.
QJsonValue changesJson(const std::optional<ScanChanges>& changes);
void printChanges(const std::optional<ScanChanges>& changes);

// `restore --cleanup ID`: puts back what the recorded cleanup moved, with the checks of
// every put back. Returns the exit status.
int restoreRecordedCleanup(qint64 id, bool dryRun);

} // namespace cli
