#pragma once

#include "cleanup/CleanupReceipt.h"
#include "cleanup/CleanupRunner.h"

#include <QByteArrayList>
#include <QList>

#include <stop_token>

class TrashService;

// What a put back came to: the items that went back and those that stayed in the Trash
// (each with its reason; items not reached before a stop stay too, with theirs).
struct PutBackResult {
    QList<ReceiptItem> putBack;
    QList<ReceiptItem> stayed;
    qint64 putBackBytes = 0; // saturating sum of the put back items' receipt bytes

    // The receipt of the put back: what went back, and what stayed (which a second put back
    // may still take).
    CleanupReceipt receipt(const QDateTime& completedAt) const;
};

// Puts each item back through `trash` (see TrashService::putBack), one after another in order;
// `stop` is tested before each item, so an item is always either back or still in the Trash.
// `progress` is told as runCleanup tells it. Blocks: call it from a background task.
PutBackResult runPutBack(const QList<ReceiptItem>& items, TrashService* trash, const CleanupProgress& progress = {},
                         std::stop_token stop = {});
