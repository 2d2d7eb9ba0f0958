// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryRecords.h"

#include <QList>
#include <QString>

class TrashService;

// Where an item of a recorded cleanup is now.
struct Whereabouts {
    enum class Place : quint8 {
        InTrash, // its entry is still in its Trash, named as it was, with the identity it arrived with
        PutBack, // back in its place: put back from this history, or found there as the object it was
        Emptied, // neither (emptied from the Trash, or taken somewhere else)
    };
    Place place = Place::Emptied;
    std::optional<QDateTime> putBackAt = std::nullopt; // when PutBack: when it came back, if known

    bool inTrash() const { return place == Place::InTrash; }
    friend bool operator==(const Whereabouts&, const Whereabouts&) = default;
};

// For each cleanup of `records`, in order, the whereabouts of each of its items. The Trashes
// are read once for all of them, through `trash` and its checks (only entries of the user's
// own, in Trash folders a move would use, count). An item gone from the Trash whose place
// holds the very object that was moved (device, inode and type) was put back, by whatever
// tool: when, the object's inode change time says (the rename back set it).
QList<QList<Whereabouts>> whereaboutsOf(const QList<CleanupRecord>& records, const TrashService& trash);

// How many of `whereabouts` are in the Trash.
int countInTrash(const QList<Whereabouts>& whereabouts);

// "Emptied from the Trash", or "Put back on DATE" in the user's date format, for an item no
// longer in the Trash.
QString goneFromTrashText(const Whereabouts& whereabouts);
