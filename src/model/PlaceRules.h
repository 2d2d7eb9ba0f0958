// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ItemRules.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The home's Trash folder as the environment names it, and with its links resolved: what
// placeFailure() asks of the machine beyond the item itself. A batch of moves looks it up once.
struct HomeTrash {
    QByteArray path;
    QByteArray resolved;
    static HomeTrash of(const HomePaths& home);
};

// Why the item at `resolvedPath` (absolute, no symbolic link in its folders) is a place that
// is never moved whole, whatever the rules say of what it holds: "/" and the folders directly
// inside it, the home folder itself, anything inside a Trash (the home's, $topdir/.Trash/$uid
// or $topdir/.Trash-$uid: moving it again would orphan the info file that restores it), and a
// mount point. Absent for any other place. Asks the disk whether it is a mount point; any thread.
std::optional<QString> placeFailure(const QByteArray& resolvedPath, const HomePaths& home, const HomeTrash& trash);

// The text for a top-level folder of the computer (or "/").
QString topLevelFolderText();
