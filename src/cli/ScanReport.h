// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <optional>

class ScanModel;

struct ScanRunOutcome {
    bool complete = true;             // false when the scan was stopped
    bool interrupted = false;         // Ctrl+C stopped the scan or the duplicate verification
    bool duplicatesRequested = false; // duplicate verification was asked for after the scan
    std::optional<int> folderDepth;   // the folder totals were asked for, this many levels deep
    bool hiddenIncluded = true;       // hidden files and folders were scanned
    qint64 trashBytes = 0;            // space on disk of the user's Trash folders
};

// The overview of a finished (or stopped) scan, for people and for scripts.
void printScanReport(const ScanModel& model, const ScanRunOutcome& outcome);
// The JSON report, written as it goes; `changes` is the member "changes" when given.
void printScanReportJson(const ScanModel& model, const ScanRunOutcome& outcome,
                         const std::optional<QJsonValue>& changes = std::nullopt);
