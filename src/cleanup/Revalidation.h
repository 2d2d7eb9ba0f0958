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

// Why `item` has to stay where it is, asked of the disk right now: the restriction rule
// applied to its path with every symbolic link resolved (a link into ~/Library is refused
// although the stored path lies elsewhere), then whether the current user may delete the
// stored path. Absent: the item may be moved. Any thread.
std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home);

// Revalidates `item` and, when that passes, moves its stored path to the Trash. Every
// cleanup of files goes through here, the command line's included. Any thread.
MoveOutcome revalidateAndMove(const FileItem& item, const HomePaths& home, TrashService* trash);
