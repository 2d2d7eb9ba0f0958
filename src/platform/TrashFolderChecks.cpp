// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrashFolderChecks.h"

#include <cerrno>
#include <unistd.h>

namespace trashfolders {

bool isOwnTrashFolder(const struct stat& st)
{
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    // Another user who may write into it could put an entry there that names our files.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        errno = EPERM;
        return false;
    }
    return true;
}

bool isSharedTrashFolder(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0;
}

} // namespace trashfolders
