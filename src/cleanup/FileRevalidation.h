// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "model/PlaceRules.h"
#include "model/Revalidation.h"
#include "platform/ReadableFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>

// The rules applied to `item` as the kernel finds it: first the places never moved whole
// ("/", its direct children, the home folder itself, a mount point, anything inside a Trash),
// each named as such; then the restriction rule on the resolved path and on where a link at
// its end leads (a link into ~/Library is refused although the stored path lies elsewhere);
// then whether the current user may delete it, with the cause where it is not whose the item
// is (a read-only file system, a folder that may not be searched, a path too long). An item
// that does not exist passes everything but the restriction rule: the move says it is gone.
// Any thread.
Revalidation revalidate(const FileItem& item, const HomePaths& home);

// revalidate() with the home Trash looked up before. Any thread.
Revalidation revalidate(const FileItem& item, const HomePaths& home, const HomeTrash& trash);

// revalidate()'s failure alone. Absent: the item may be moved. Any thread.
std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home);

// The keeper a verified duplicate copy was found equal to, as it was when verified.
struct VerifiedKeeper {
    QByteArray path;
    ReadableFile::Identity identity;
};

// Each verified copy's keeper, by the copy's id.
using VerifiedKeepers = QHash<QUuid, VerifiedKeeper>;

// Why `item` stays in place although its own checks pass: it is a verified duplicate copy
// whose keeper is gone or is no longer the file that was verified (written to, replaced), so
// the copy may hold the only remaining bytes. Absent for an item that is no verified copy,
// and for a copy whose keeper is as verified. Any thread.
std::optional<QString> keeperFailure(const FileItem& item, const VerifiedKeepers& keepers);
