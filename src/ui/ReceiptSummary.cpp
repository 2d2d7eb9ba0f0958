#include "ReceiptSummary.h"

#include "model/ByteCountFormat.h"

QString ReceiptSummary::icon() const
{
    return movedAny() ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle");
}

QString ReceiptSummary::movedBytesText() const
{
    return formatByteCount(m_receipt ? m_receipt->movedBytes : 0);
}

QString ReceiptSummary::movedCountText() const
{
    return QString::number(m_receipt ? m_receipt->movedCount : 0) + QStringLiteral(" item(s) moved to Trash");
}

QString ReceiptSummary::failedText() const
{
    if (!hasFailures())
        return {};
    return QString::number(m_receipt->failedCount) +
           QStringLiteral(" item(s) stayed in place because macOS did not allow access.");
}
