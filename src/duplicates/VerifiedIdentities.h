// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "platform/ReadableFile.h"

#include <QHash>

// Each member of the verified groups with its file as the verification found it: the
// identity read when it was last read, and checked again once it had been read.
using VerifiedIdentities = QHash<FileItem, ReadableFile::Identity>;

// Whether moving `member` alone frees no space: its file has another name, which a group
// (one name of each file) does not hold and which keeps the file. False for a member the
// identities do not know. Pure.
inline bool freesNoSpace(const FileItem& member, const VerifiedIdentities& identities)
{
    const auto found = identities.constFind(member);
    return found != identities.cend() && found->links > 1;
}
