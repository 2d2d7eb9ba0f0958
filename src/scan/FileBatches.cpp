#include "scan/FileBatches.h"

#include "platform/FileWalker.h"
#include "scan/BatchingSink.h"

TaskHandle fileBatches(const QByteArray& folder, std::shared_ptr<const HomePaths> home, ThreadInboxPtr inbox,
                       std::function<void(FileList)> batch, std::function<void(UnreadableFolders)> finished)
{
    return startBackgroundTask(TaskPriority::Utility, [=](std::stop_token stop) {
        BatchingSink sink(home, [&](FileList items) {
            inbox->post([batch, items = std::move(items)]() mutable { batch(std::move(items)); });
        });
        walkTree(folder, WalkOptions::forScan(folder), stop, sink);
        sink.flush();
        inbox->post([finished, unreadable = sink.unreadableFolders()]() mutable { finished(std::move(unreadable)); });
    });
}
