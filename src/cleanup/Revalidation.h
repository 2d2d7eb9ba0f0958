#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"

#include <QString>

#include <optional>

class TrashService;

// What became of one item that a cleanup was asked to move.
struct MoveOutcome {
    bool moved = false;
    QString reason; // why it was left in place (empty when moved)
};

// What revalidation found, asked of the disk right now.
struct Revalidation {
    // The item as the kernel resolves its path: its folder with every symbolic link resolved,
    // then its name (a link names the link itself). This is the path every rule judged and
    // the one that moves. Empty when the path names no item of its own ("/", "." or "..").
    QByteArray path;
    std::optional<QString> failure; // why the item has to stay where it is
};

// The rules applied to `item` as the kernel finds it: the restriction rule on the resolved
// path and on where a link at its end leads (a link into ~/Library is refused although the
// stored path lies elsewhere); never "/", its direct children, the home folder itself, a
// mount point or anything inside a Trash; then whether the current user may delete it.
// Any thread.
Revalidation revalidate(const FileItem& item, const HomePaths& home);

// revalidate()'s failure alone. Absent: the item may be moved. Any thread.
std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home);

// Revalidates `item` and, when that passes, moves the path revalidation judged to the Trash.
// Every cleanup of files goes through here, the command line's included. Any thread.
MoveOutcome revalidateAndMove(const FileItem& item, const HomePaths& home, TrashService* trash);
