// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Small wrappers of system calls that the Trash's operations share. Any thread.
namespace filecalls {

// Renames `from` in the folder open as `fromFolder` to `to` in `toFolder` without ever
// replacing an existing entry: 0, or the errno of the failure (EEXIST when `to` is taken).
//
// Where the file system refuses the atomic no-replace rename (FUSE file systems such as
// bindfs, the NFS client), nothing is ever checked and then renamed: a file or a symbolic
// link gets the new name by linkat(), which fails on a taken name, and loses the old one by
// unlinkat() only while that name still holds the same object. A folder has no such way
// (a plain rename would replace an empty folder of that name): ENOTSUP, as for a file system
// without hard links. `onFallback` runs once the atomic rename was refused, before anything
// else is done (a test creates `to` there).
int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to,
                    const std::function<void()>& onFallback = {});

} // namespace filecalls
