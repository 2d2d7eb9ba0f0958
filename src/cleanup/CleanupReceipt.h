#pragma once

#include "platform/Trash.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QUuid>

// One item that is in the Trash because of a cleanup: where it went, the bytes the receipt
// counted for it and, on the receipt of a put back that left it there, why it stayed.
struct ReceiptItem {
    TrashedItem trashed;
    qint64 bytes = 0;
    QString stayedReason = {};
    friend bool operator==(const ReceiptItem&, const ReceiptItem&) = default;
};

// What one finished cleanup moved and what it left in place; or, for a put back, what went
// back (`movedCount`, `movedBytes`) and what stayed in the Trash (`failedCount`). Kept in
// memory only, like the receipt itself.
struct CleanupReceipt {
    enum class Kind { Cleanup, PutBack };

    QUuid id;
    int movedCount = 0;
    qint64 movedBytes = 0; // as recorded by the scan or the measuring, not re-read
    int failedCount = 0;
    QDateTime completedAt;
    // What "Put Back" would take out of the Trash: every item a cleanup moved, or the items a
    // put back left there.
    QList<ReceiptItem> inTrash = {};
    Kind kind = Kind::Cleanup;
    // Items that took the place of a checked one between its check and its move, went to the
    // Trash instead and could not be moved back: where each is, and why (`stayedReason`).
    QList<ReceiptItem> inTrashInstead = {};
    friend bool operator==(const CleanupReceipt&, const CleanupReceipt&) = default;
};

Q_DECLARE_METATYPE(CleanupReceipt)
