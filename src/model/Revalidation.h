// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the checks right before a move found, asked of the disk right now.
struct Revalidation {
    // The item as the kernel resolves its path: its folder with every symbolic link resolved,
    // then its name (a link names the link itself). This is the path every rule judged and
    // the one that moves. Empty when the path names no item of its own ("/", "." or "..").
    QByteArray path;
    std::optional<QString> failure; // why the item has to stay where it is
};
