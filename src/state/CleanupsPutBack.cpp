// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Cleanups.h"

#include "model/ByteCountFormat.h"

#include <QCoreApplication>

#include <algorithm>

bool Cleanups::canPutBack() const
{
    return receipt() && !receipt()->inTrash.isEmpty();
}

void Cleanups::putBack()
{
    // Offered only when the receipt holds items in the Trash: a refusal says nothing.
    if (refusal(CleanupKind::PutBack, receipt() ? receipt()->inTrash.size() : 0))
        return;
    const QList<ReceiptItem> items = receipt()->inTrash;
    const int total = int(items.size());
    {
        Publisher::Change change(m_context.publisher);
        m_showingReceipt.set(change, false);
        begin(change, CleanupKind::PutBack, total,
              QCoreApplication::translate("ScanModel", "Preparing to put back %Ln item(s)…", nullptr, total));
    }
    run(Cleanup::putBack(items), Origin::PutBack);
}

void Cleanups::finishPutBack(Publisher::Change& change, const CleanupResult& result,
                             const std::optional<ScanCollections>& results)
{
    // What went back appears in the results again, measured anew, without a new scan.
    if (results) {
        m_context.results.replace(change, *results);
        m_duplicates.discard(change);
    }
    const bool folderBack = std::any_of(result.putBack.begin(), result.putBack.end(),
                                        [](const ReceiptItem& item) { return item.trashed.isFolder; });
    // A developer folder that came back is measured again with the others.
    if (folderBack && m_developer.analyzed())
        m_developer.reset(change);
    m_receipt.set(change, result.receipt(m_context.services.clock->now()));
    m_showingReceipt.set(change, true);
    m_context.messages.setStatus(change, QCoreApplication::translate("ScanModel",
                                                                     "%Ln item(s) put back, %1 stayed in the Trash.",
                                                                     nullptr, int(result.putBack.size()))
                                             .arg(groupedNumber(result.failedCount)));
}
