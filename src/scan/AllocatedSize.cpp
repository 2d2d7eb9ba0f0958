// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/AllocatedSize.h"

#include "platform/Paths.h"
#include "platform/SpaceOnDisk.h"

qint64 allocatedSize(const QByteArray& folder, std::stop_token stop)
{
    WalkOptions options;
    // Hidden files are counted; the other walk options keep their defaults.
    options.skipHidden = false;
    return spaceOnDisk({paths::standardize(folder)}, options, stop);
}
