// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileSystem.h"
#include "platform/Trash.h"

#include <QByteArray>

#include <functional>
#include <optional>

// The freedesktop.org Trash specification (version 1.0), on raw byte paths.
//
// An item on the file system of the home trash goes to `dataHome`/Trash; an item on another
// mount goes to $topdir/.Trash/$uid (when $topdir/.Trash is a real folder with the sticky
// bit) or else to $topdir/.Trash-$uid, where $topdir is the item's mount point in the mount
// table. The `.trashinfo` file is written first (O_EXCL) and the item is then renamed into
// `files/` under the same name; if the rename fails the info file is removed again and the
// item stays where it was. Items are never copied between file systems: with no usable trash
// on the item's own file system the move fails.
//
// The info file's content is complete before its name appears: it is written under a
// temporary name in info/ (".lumivane-….tmp", which no Trash tool reads) and gets its
// `.trashinfo` name by a rename that fails on a taken name (linkat() where the file system
// has no atomic no-replace rename). An interruption therefore
// leaves at worst that temporary file, or a complete info file whose item is still at its
// place; never an empty or partial info file, and never an item lost.
//
// The path given is the one the caller checked, and it must name the item as the kernel
// resolves it: no symbolic link in its folders (the item itself may be a link; the link is
// moved). Its folder is opened without following any link, the item is checked and renamed
// through that descriptor, and Path= names that same folder: a folder swapped for a link
// after the caller's checks makes the move fail instead of reaching the link's target.
// A folder that holds a mount point is never moved (emptying the Trash would delete the
// other file system's files), and without a readable mount table no folder is moved at all.
// After the rename, what arrived in files/ must be what was checked (device, inode, type): an
// item exchanged for another in between is renamed back to its name and reported; when it
// cannot go back, the outcome says so and where it is in the Trash.
//
// Putting back goes the other way through descriptors too: the trash folder is opened with the
// checks the move makes of it (a per-mount one must be a real folder of the user's that no one
// else may write, in a real sticky .Trash for the shared form, and only the user's own entries
// count there), the entry in files/ is checked against the identity recorded when it arrived,
// its info file is read again and must still name the place it goes back to (a relative Path=
// only in a per-mount trash, and never one that climbs above its top folder), the original
// folder is opened one component at a time without following links (missing folders are
// created, mode 0700), and the entry is renamed into it without replacing anything; only after
// that rename succeeded is the info file that was read removed. An interruption between the
// two leaves an info file without its item, which restoring tools skip; the item itself is
// never in two places and never lost.
//
// Stateless apart from the data-home folder and the test seams; safe to call from any thread
// once the seams are set.
class FreedesktopTrash final : public TrashService {
public:
    // `dataHome`: the user's $XDG_DATA_HOME (the home trash is its "Trash" folder, created
    // with mode 0700 when missing).
    explicit FreedesktopTrash(QByteArray dataHome);

    TrashOutcome moveToTrash(const QByteArray& path) override;
    TrashOutcome checkMoveToTrash(const QByteArray& path) override;
    QByteArray homeTrashFiles() const override;
    PutBackOutcome putBack(const TrashedItem& item) override;
    PutBackOutcome checkPutBack(const TrashedItem& item) override;
    QList<QList<TrashedItem>> trashedAt(const QByteArrayList& originals) const override;

    // The home trash ("<dataHome>/Trash").
    QByteArray homeTrash() const;

    // $XDG_DATA_HOME when it is set to an absolute path, else `home`/.local/share.
    static QByteArray dataHomeFor(const QByteArray& home);

    // The steps of a move after the item was checked, for tests that act or stop between them.
    enum class MoveStep {
        InfoWritten,  // the info file's content is complete under a temporary name in info/
        BeforeRename, // the info file has its `.trashinfo` name; next the item is renamed into files/
        Renamed,      // the item's name is in files/; what arrived is not compared yet
    };

    // Test seams. `hook` runs in each move after the caller's checks and before the item's
    // folder is opened (a test swaps a folder for a link there); the step hook runs at each
    // step above. `source` replaces the system's mount table (absent: it cannot be read).
    void setBeforeMoveHook(std::function<void(const QByteArray& item)> hook) { m_beforeMove = std::move(hook); }
    void setMoveStepHook(std::function<void(MoveStep step, const QByteArray& item)> hook)
    {
        m_moveStep = std::move(hook);
    }
    void setMountTableSource(std::function<std::optional<filesystem::MountTable>()> source)
    {
        m_mountTable = std::move(source);
    }
    // Runs in each put back after every check and right before the rename out of the Trash.
    void setBeforePutBackHook(std::function<void(const TrashedItem& item)> hook) { m_beforePutBack = std::move(hook); }

private:
    TrashOutcome move(const QByteArray& path, bool dryRun);
    PutBackOutcome restore(const TrashedItem& item, bool dryRun);
    // The mount table, or absent when it cannot be read.
    std::optional<filesystem::MountTable> currentMountTable() const;

    QByteArray m_dataHome;
    std::function<void(const QByteArray&)> m_beforeMove;
    std::function<void(MoveStep, const QByteArray&)> m_moveStep;
    std::function<std::optional<filesystem::MountTable>()> m_mountTable;
    std::function<void(const TrashedItem&)> m_beforePutBack;
};
