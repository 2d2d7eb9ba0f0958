// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Files that only the current user may read: what Lumivane remembers between runs. Paths are
// raw bytes. Any thread.
namespace privatefiles {

// Makes `folder` (absolute) exist as a real folder of mode 0700: missing folders on the way
// are created with mode 0700, and the last one is narrowed to 0700 when it is wider. False
// when it cannot be made so (a file or a symbolic link in its place, no permission).
bool ensureFolder(QByteArrayView folder);

// Makes `file` (absolute, in a folder that exists) exist as a regular file of mode 0600,
// created empty when missing and narrowed to 0600 when wider. A symbolic link in its place is
// refused, not followed. False when it cannot be made so.
bool ensureFile(QByteArrayView file);

// The permission bits of `path` itself (a link is not followed), or -1 when it cannot be read.
int modeOf(QByteArrayView path);

// Renames `from` to `to` in the same file system, never replacing anything at `to`. True
// when it was renamed; false (nothing changed) when `from` is missing or `to` is taken.
bool renameAside(QByteArrayView from, QByteArrayView to);

// Removes the file `path`; true when nothing is there afterwards.
bool removeFile(QByteArrayView path);

} // namespace privatefiles
