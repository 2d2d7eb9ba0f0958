#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QUuid>

// What one finished cleanup moved and what it left in place.
struct CleanupReceipt {
    QUuid id;
    int movedCount = 0;
    qint64 movedBytes = 0; // as recorded by the scan or the measuring, not re-read
    int failedCount = 0;
    QDateTime completedAt;
    friend bool operator==(const CleanupReceipt&, const CleanupReceipt&) = default;
};

Q_DECLARE_METATYPE(CleanupReceipt)
