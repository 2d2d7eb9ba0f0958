// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "platform/BackgroundTask.h"
#include "platform/ThreadInbox.h"
#include "scan/BatchingSink.h"

#include <QByteArray>

#include <functional>
#include <memory>

// What a scan walks beyond its folder: whoever starts a scan fills it from the preferences
// (Preferences::includeHiddenFiles) or the command line.
struct ScanScope {
    bool includeHidden = true; // hidden files and folders are items, and are entered
};

// The walk of a scan of `root` (standardized): WalkOptions::forScan, and never the user's
// Trash folders (found once, before the walk, for the home of `home`): what they hold is
// what the Trash holds, not an item. Reads the mount table and asks for each Trash folder.
WalkOptions scanWalkOptions(QByteArrayView root, const HomePaths& home, const ScanScope& scope);

// The batch stream of a scan: walks `folder` (standardized) on a utility-priority thread and
// posts each batch of at most kFileBatchSize items through `inbox`, then `finished` with the
// folders that could not be read. Cancelling the handle stops the walk; a batch already
// posted may still arrive, so receivers check their token.
TaskHandle fileBatches(const QByteArray& folder, std::shared_ptr<const HomePaths> home, ThreadInboxPtr inbox,
                       std::function<void(FileList)> batch, std::function<void(UnreadableFolders)> finished,
                       const ScanScope& scope = {});
