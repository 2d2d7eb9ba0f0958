#pragma once

#include "history/HistoryRecords.h"

#include <QList>
#include <QString>

class TrashService;

// Where an item of a recorded cleanup is now.
enum class Whereabouts : quint8 {
    InTrash, // its entry is still in its Trash, named as it was, with the identity it arrived with
    PutBack, // gone from the Trash after this history put it back
    Emptied, // gone from the Trash otherwise (emptied, or taken out by another tool)
};

// For each cleanup of `records`, in order, the whereabouts of each of its items. The Trashes
// are read once for all of them, through `trash` and its checks (only entries of the user's
// own, in Trash folders a move would use, count).
QList<QList<Whereabouts>> whereaboutsOf(const QList<CleanupRecord>& records, const TrashService& trash);

// How many of `whereabouts` are InTrash.
int countInTrash(const QList<Whereabouts>& whereabouts);

// "Emptied from the Trash", or "Put back on DATE" in the user's date format, for an item no
// longer in the Trash.
QString goneFromTrashText(const CleanupRecordItem& item, Whereabouts whereabouts);
