// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FreedesktopTrash.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// A temporary home and, beside it, a data folder whose Trash `trash` uses: the home's files
// move to a Trash that a scan of the home never sees. Everything is removed at the end,
// whatever the names.
class TrashFolders {
public:
    TrashFolders();
    ~TrashFolders();
    TrashFolders(const TrashFolders&) = delete;
    TrashFolders& operator=(const TrashFolders&) = delete;

    QByteArray root() const;
    QByteArray home() const { return root() + "/home"; }
    QByteArray dataHome() const { return root() + "/data"; }
    QByteArray files() const { return dataHome() + "/Trash/files"; }
    QByteArray info() const { return dataHome() + "/Trash/info"; }

private:
    QTemporaryDir m_dir;

public:
    FreedesktopTrash trash;
};

} // namespace testsupport
