#include "ReceiptSummary.h"

#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/Paths.h"

#include <QFile>

namespace {
// Reasons shown on the receipt of a put back; the rest are counted.
constexpr qsizetype kShownReasons = 3;
} // namespace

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
    if (isPutBack())
        return groupedNumber(m_receipt->movedCount) + QStringLiteral(" item(s) put back, ") +
               groupedNumber(m_receipt->failedCount) + QStringLiteral(" stayed in the Trash");
    return QString::number(m_receipt ? m_receipt->movedCount : 0) + QStringLiteral(" item(s) moved to Trash");
}

QString ReceiptSummary::failedText() const
{
    if (!hasFailures())
        return {};
    if (isPutBack()) {
        QStringList lines;
        for (const ReceiptItem& item : m_receipt->inTrash.first(std::min(kShownReasons, m_receipt->inTrash.size())))
            lines.append(QFile::decodeName(paths::lastComponent(item.trashed.originalPath).toByteArray()) +
                         QStringLiteral(": ") + item.stayedReason);
        if (m_receipt->inTrash.size() > kShownReasons)
            lines.append(QStringLiteral("…and ") + groupedNumber(m_receipt->inTrash.size() - kShownReasons) +
                         QStringLiteral(" more."));
        return lines.join(QLatin1Char('\n'));
    }
    return QString::number(m_receipt->failedCount) +
           QStringLiteral(" item(s) stayed in place because the system did not allow access.");
}

QString ReceiptSummary::title() const
{
    return isPutBack() ? QStringLiteral("Put Back receipt") : QStringLiteral("Cleanup receipt");
}

QString ReceiptSummary::footnote() const
{
    if (!isPutBack())
        return QStringLiteral("Nothing was permanently deleted. Storage becomes available after you review and empty "
                              "Trash.");
    if (hasFailures())
        return QStringLiteral("Items that went back are in their folders and in the results again. The others are "
                              "still in the Trash.");
    return QStringLiteral("Every item is back in its folder and in the results again.");
}

QString ReceiptSummary::putBackTitle() const
{
    const qsizetype count = m_receipt ? m_receipt->inTrash.size() : 0;
    return QStringLiteral("Put back ") + groupedNumber(count) + QStringLiteral(" item(s)?");
}

QString ReceiptSummary::putBackMessage() const
{
    if (!canPutBack())
        return {};
    qint64 bytes = 0;
    for (const ReceiptItem& item : m_receipt->inTrash)
        bytes = addBytes(bytes, item.bytes);
    return groupedNumber(m_receipt->inTrash.size()) + QStringLiteral(" item(s) (") + formatByteCount(bytes) +
           QStringLiteral(") go back from the Trash to the folders they came from. An item whose place is taken "
                          "now stays in the Trash; nothing is overwritten.");
}
