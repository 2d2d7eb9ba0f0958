// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Trees deeper than a path can name: built and removed through folder descriptors, one
// level at a time, so neither PATH_MAX nor the stack limits how deep they go.
namespace testsupport {

// Creates `levels` nested folders named `name` below the folder open as `parentFd` and
// returns a descriptor of the deepest one (the caller closes it), or -1 on failure.
// `fileEvery` > 0 puts a one-byte file "f" into every level whose number (from 1) is a
// multiple of it.
int makeFolderChain(int parentFd, QByteArrayView name, int levels, int fileEvery = 0);

// Writes `size` bytes of `fill` to a new file `name` in the folder open as `folderFd`.
bool writeFileAt(int folderFd, QByteArrayView name, qint64 size, char fill = 'x');

// Removes the folder at `path` and everything below it, however deep, through one
// descriptor at a time that climbs back up by "..".
bool removeDeepTree(const QByteArray& path);

} // namespace testsupport
