// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/FileWalker.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <stop_token>
#include <unordered_set>

// Sums the space on disk (st_blocks × 512) of the regular files a walk meets, each file once
// however many of its names the walk meets, as du does. Only a file with other names is
// remembered (its device and inode), so a file with one name costs an addition. The walk's
// thread rule holds: one call at a time.
class SpaceOnDiskSink final : public WalkSink {
public:
    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override;
    qint64 total() const { return m_total; }

private:
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity& identity) const
        {
            return std::hash<quint64>()(identity.inode ^ (identity.device << 32));
        }
    };
    qint64 m_total = 0;
    std::unordered_set<Identity, IdentityHash> m_linked;
};

// The space on disk of the regular files below each of `folders` (standardized), each file
// counted once across them all; walked with `options`. Stops early with the sum so far when
// `stop` is requested. Blocks while it walks: call it from a background task.
qint64 spaceOnDisk(const QByteArrayList& folders, const WalkOptions& options, std::stop_token stop = {});

// One of the current user's Trash folders, the one that holds files/ and info/.
struct UserTrashFolder {
    QByteArray path;
    FolderIdentity identity;
};

// The current user's Trash folders that exist as real folders (never through a symbolic
// link): the home trash `dataHome`/Trash and, on each mount of `table` that is on this
// computer's own storage, $topdir/.Trash-$uid and $topdir/.Trash/$uid. A folder reached
// twice (a bind mount) is listed once. Network, user-space and automounted file systems are
// not asked: a question there can hang or mount. Any thread.
QList<UserTrashFolder> userTrashFolders(const QByteArray& dataHome, const filesystem::MountTable& table);

// The space on disk of everything in `trashFolders`, each file once: what emptying them
// releases. Hidden names and bundles included. Blocks while it walks.
qint64 trashSpaceOnDisk(const QList<UserTrashFolder>& trashFolders, std::stop_token stop = {});
