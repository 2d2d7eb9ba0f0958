#pragma once

#include "model/FileItem.h"
#include "platform/ReadableFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>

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
