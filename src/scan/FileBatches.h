#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "platform/BackgroundTask.h"
#include "platform/ThreadInbox.h"
#include "scan/BatchingSink.h"

#include <QByteArray>

#include <functional>
#include <memory>

// The batch stream of a scan: walks `folder` (standardized) on a utility-priority thread and
// posts each batch of at most kFileBatchSize items through `inbox`, then `finished` with the
// folders that could not be read. Cancelling the handle stops the walk; a batch already
// posted may still arrive, so receivers check their token.
TaskHandle fileBatches(const QByteArray& folder, std::shared_ptr<const HomePaths> home, ThreadInboxPtr inbox,
                       std::function<void(FileList)> batch, std::function<void(UnreadableFolders)> finished);
