// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "developer/DeveloperCleanupTarget.h"
#include "model/FileItem.h"
#include "model/Revalidation.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <stop_token>

// The most `node_modules` folders one measuring lists.
inline constexpr qsizetype kMaxNodeModulesTargets = 30;

// The regeneratable developer folders of the user whose home folder is `home` (as the
// platform gives it, not standardized):
//   - the fixed cache folders that exist and take space, measured on disk: Xcode's
//     DerivedData, npm, Gradle and Homebrew (in ~/Library/Caches and ~/.cache), then pip,
//     Yarn, the pnpm store, the Cargo registry, the Go build cache and the Maven repository;
//   - the outermost folders named exactly `node_modules` inside the home that hold scanned
//     files, sized by the `bytes` of those files (no disk access), the 30 largest only.
// Largest first; a fixed folder precedes a `node_modules` folder of the same size.
//
// Blocks while the fixed folders are enumerated: call it from a background task. Returns
// an empty list when `stop` is requested during the measuring.
QList<DeveloperCleanupTarget> findDeveloperTargets(const FileList& files, const QByteArray& home,
                                                   std::stop_token stop = {});

// The safety rule every developer folder passes before it may be moved (and before it is
// listed): the standardized path is exactly one of the fixed cache folders (any kind),
// or the target is of kind `nodeModules`, lies below the home folder and its last component
// is exactly "node_modules". Anything below a fixed folder is refused. A symbolic link never
// carries it elsewhere: the folder itself is no link, and its path as the kernel resolves it
// falls under no restriction, or is that fixed folder itself, or (for node_modules) falls
// under no restriction that its own path does not (~/g/node_modules with
// ~/g -> /usr/lib/node_modules/npm is a system location; ~/.cache/pip with ~/.cache ->
// ~/.config/app is application data). Reads links only; any thread.
bool allowedDeveloperTarget(const DeveloperCleanupTarget& target, const QByteArray& home);

// The checks a developer folder passes right before it moves: the safety rule above, its
// path as the kernel resolves it, that it still exists, the places never moved whole that
// files are checked for (inside a Trash, a mount point, the home, a top-level folder) on
// that resolved path, and that the user may delete it. The path it gives is the one the
// Trash moves, through the folder it opens without following links. Any thread.
Revalidation revalidateDeveloperFolder(const DeveloperCleanupTarget& target, const QByteArray& home);

// The targets whose id is not in `ids`, in their order. Pure.
QList<DeveloperCleanupTarget> withoutTargets(const QList<DeveloperCleanupTarget>& targets, const QSet<QByteArray>& ids);
