#pragma once

#include "cleanup/CleanupRunner.h"
#include "model/ScanCollections.h"

#include <QByteArrayList>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

// What a finished cleanup takes out of the results: files by id, and everything below the
// moved folders.
struct CleanupRemoval {
    QSet<QUuid> ids;
    QByteArrayList pathPrefixes;
};

// A cleanup the state object runs in the background: the items, the check each passes, and
// what the window is told along the way and at the end.
struct CleanupRun {
    FileList items;
    CleanupCheck check;
    // The status of each progress step; empty: no steps (a single item).
    std::function<QString(int handled, int total)> progressText;
    // Derived from the result on the background task.
    std::function<CleanupRemoval(const CleanupResult&)> removal;
    // Publishes the outcome on the main thread; `pruned` (the results without the removal)
    // is absent when nothing moved from a single-item run.
    std::function<void(const CleanupResult&, const CleanupRemoval&, const std::optional<ScanCollections>& pruned)> done;
};
