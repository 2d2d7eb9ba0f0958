// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

// What a Trash on a shared file system must be before anything is moved into it or taken out
// of it: the freedesktop.org Trash specification's checks of $topdir/.Trash and of the user's
// own folders, plus that no one else may write into them. Moves and put backs ask the same
// functions. Pure; any thread.
namespace trashfolders {

// Whether `st` (an lstat, or the fstat of a descriptor opened without following a link) is a
// folder that may hold the current user's items in a per-mount Trash, as $topdir/.Trash-$uid,
// $topdir/.Trash/$uid and their files/ and info/ must be: a real folder, not a symbolic link,
// owned by the user, that neither its group nor other users may write. When not, errno says
// why (ENOTDIR, EPERM).
bool isOwnTrashFolder(const struct stat& st);

// Whether `st` (taken without following a link) is a $topdir/.Trash that may hold per-user
// Trash folders: a real folder with the sticky bit.
bool isSharedTrashFolder(const struct stat& st);

} // namespace trashfolders
