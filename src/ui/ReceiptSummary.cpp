// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The icon depends only on movedAny(), so a cleanup or put back that moved nothing shows the
    // exclamation mark.
    return movedAny() ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle");
}

QString ReceiptSummary::movedBytesText() const
{
    // With no receipt this formats zero bytes rather than failing.
    return formatByteCount(m_receipt ? m_receipt->movedBytes : 0);
}

QString ReceiptSummary::movedCountText() const
{
    // isPutBack() holds only with a receipt, so the dereferences below need no further test; here
    // movedCount is the items that went back and failedCount those that stayed.
    if (isPutBack())
        return tr("%Ln item(s) put back, %1 stayed in the Trash", nullptr, m_receipt->movedCount)
            .arg(groupedNumber(m_receipt->failedCount));
    return tr("%n item(s) moved to Trash", nullptr, m_receipt ? m_receipt->movedCount : 0);
}

QString ReceiptSummary::failedText() const
{
    // hasFailures() holds only with a receipt, so both branches below can dereference it.
    if (!hasFailures())
        return {};
    if (isPutBack()) {
        QStringList lines;
        // Lists at most kShownReasons entries as "name: reason", the name being the last component
        // of the original path decoded with QFile::decodeName. With 5 entries there are 3 such
        // lines, then "…and 2 more.".
        for (const ReceiptItem& item : m_receipt->inTrash.first(std::min(kShownReasons, m_receipt->inTrash.size())))
            lines.append(tr("%1: %2").arg(
                QFile::decodeName(paths::lastComponent(item.trashed.originalPath).toByteArray()), item.stayedReason));
        if (m_receipt->inTrash.size() > kShownReasons)
            lines.append(tr("…and %Ln more.", nullptr, int(m_receipt->inTrash.size() - kShownReasons)));
        return lines.join(QLatin1Char('\n'));
    }
    // A cleanup's failures are counted, not named one by one.
    return tr("%n item(s) stayed in place because the system did not allow access.", nullptr, m_receipt->failedCount);
}

QString ReceiptSummary::title() const
{
    return isPutBack() ? tr("Put Back receipt") : tr("Cleanup receipt");
}

QString ReceiptSummary::footnote() const
{
    if (!isPutBack())
        return tr("Nothing was permanently deleted. Storage becomes available after you review and empty Trash.");
    if (hasFailures())
        return tr("Items that went back are in their folders and in the results again. The others are still in "
                  "the Trash.");
    return tr("Every item is back in its folder and in the results again.");
}

QString ReceiptSummary::putBackTitle() const
{
    // With no receipt the question asks about zero items.
    const qsizetype count = m_receipt ? m_receipt->inTrash.size() : 0;
    return tr("Put back %Ln item(s)?", nullptr, int(count));
}

QString ReceiptSummary::putBackMessage() const
{
    if (!canPutBack())
        return {};
    // Sums the sizes of the entries still in the Trash, which are the ones a put back would move.
    qint64 bytes = 0;
    for (const ReceiptItem& item : m_receipt->inTrash)
        bytes = addBytes(bytes, item.bytes);
    return tr("%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is "
              "taken now stays in the Trash; nothing is overwritten.",
              nullptr, int(m_receipt->inTrash.size()))
        .arg(formatByteCount(bytes));
}
