// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/FileBatches.h"

#include "platform/FileWalker.h"
#include "platform/FreedesktopTrash.h"
#include "platform/SpaceOnDisk.h"
#include "scan/BatchingSink.h"

WalkOptions scanWalkOptions(QByteArrayView root, const HomePaths& home, const ScanScope& scope)
{
    WalkOptions options = WalkOptions::forScan(root, scope.includeHidden);
    // The Trash folders are found once per call, from the home's data folder and the mount table,
    // and skipped by identity.
    for (const UserTrashFolder& trash :
         userTrashFolders(FreedesktopTrash::dataHomeFor(home.home), filesystem::mountTable()))
        options.skippedFolders.push_back(trash.identity);
    return options;
}

TaskHandle fileBatches(const QByteArray& folder, std::shared_ptr<const HomePaths> home, ThreadInboxPtr inbox,
                       std::function<void(FileList)> batch, std::function<void(UnreadableFolders)> finished,
                       const ScanScope& scope)
{
    // The lambda copies the folder, home, inbox, callbacks and scope, so none of the caller's
    // arguments need outlive the task.
    return startBackgroundTask(TaskPriority::Utility, [=](std::stop_token stop) {
        BatchingSink sink(home, [&](FileList items) {
            // Delivery runs on the walking thread and only posts; `batch` runs wherever the inbox
            // runs its posts.
            inbox->post([batch, items = std::move(items)]() mutable { batch(std::move(items)); });
        });
        walkTree(folder, scanWalkOptions(folder, *home, scope), stop, sink);
        // Hands on the last partial batch, also when the walk was stopped.
        sink.flush();
        // `finished` is posted after the last batch, also after a stopped walk.
        inbox->post([finished, unreadable = sink.unreadableFolders()]() mutable { finished(std::move(unreadable)); });
    });
}
