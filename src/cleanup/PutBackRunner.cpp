/*
 * Puts receipt items back from the Trash one at a time, sorting each into put back or stayed, and
 * turns the result into a Put Back receipt. Progress is reported every interval items and at the
 * end. A stop request, or a progress callback that returns false, ends the loop, and each item not
 * reached then stays with a stop reason.
 */
#include "cleanup/PutBackRunner.h"

#include "model/ByteSum.h"
#include "platform/Trash.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the user's language.
struct PutBackRunnerText {
    Q_DECLARE_TR_FUNCTIONS(PutBack)
};

ReceiptItem withReason(ReceiptItem item, const QString& reason)
{
    item.stayedReason = reason;
    return item;
}

} // namespace

CleanupReceipt PutBackResult::receipt(const QDateTime& completedAt) const
{
    // Every call makes a receipt with a new id; the stayed items are listed so a later put back
    // can take them.
    CleanupReceipt receipt{QUuid::createUuid(), int(putBack.size()), putBackBytes, int(stayed.size()), completedAt};
    receipt.inTrash = stayed;
    receipt.kind = CleanupReceipt::Kind::PutBack;
    return receipt;
}

PutBackResult runPutBack(const QList<ReceiptItem>& items, TrashService* trash, const CleanupProgress& progress,
                         std::stop_token stop)
{
    PutBackResult result;
    const int total = int(items.size());
    const int interval = cleanupProgressInterval(total);
    int handled = 0;
    for (; handled < total; ++handled) {
        if (stop.stop_requested())
            break;
        const ReceiptItem& item = items[handled];
        // Without a Trash service every item stays with the same reason.
        const PutBackOutcome outcome = trash ? trash->putBack(item.trashed)
                                             : PutBackOutcome{false, PutBackRunnerText::tr("No Trash is available.")};
        if (outcome.putBack) {
            result.putBack.append(withReason(item, {}));
            result.putBackBytes = addBytes(result.putBackBytes, item.bytes);
        } else {
            result.stayed.append(withReason(item, outcome.reason));
        }
        const int done = handled + 1;
        // Example: with an interval of 10 and 25 items, progress is told at 10, 20 and 25. When it
        // returns false the current item is already handled, so handled is advanced before the
        // break, which skips the loop's own increment.
        if (progress && (done == total || done % interval == 0) && !progress(done, total)) {
            handled = done;
            break;
        }
    }
    // Reached after either break, and after a full run with nothing left.
    for (; handled < total; ++handled)
        result.stayed.append(withReason(items[handled],
                                        PutBackRunnerText::tr("Put Back was stopped before this item.")));
    return result;
}
