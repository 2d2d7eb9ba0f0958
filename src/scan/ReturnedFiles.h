// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "scan/FileBatches.h"

#include <QByteArrayList>

#include <memory>
#include <stop_token>

// The files a scan of `root` within `scope` would record for items that came back at
// `paths` (absolute): a regular file itself, a folder by every file the walk finds below it.
// Nothing for an item outside `root`, or one the scan does not enter (a bundle on the way
// below `root`, or a hidden name when the scope leaves them out). Fresh records with new ids, with the folder facts of
// `home`. Blocks while it walks; stops early when `stop` is requested. Any thread.
FileList filesOfReturnedItems(const QByteArrayList& paths, const QByteArray& root,
                              std::shared_ptr<const HomePaths> home, std::stop_token stop = {},
                              const ScanScope& scope = {});
