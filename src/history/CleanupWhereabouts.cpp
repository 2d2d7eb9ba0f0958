// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/CleanupWhereabouts.h"

#include "platform/FileSystem.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace {

// The entry the cleanup made: the same name in the same Trash, holding the same object as it
// was when it arrived (an inode number alone can be reused by a file put there since).
bool sameEntry(const TrashedItem& found, const TrashedItem& recorded)
{
    // Every field must agree. A different size or modification time means the name now holds
    // another object.
    return found.trashFolder == recorded.trashFolder && found.trashedName == recorded.trashedName &&
           found.device == recorded.device && found.inode == recorded.inode && found.isFolder == recorded.isFolder &&
           found.size == recorded.size && found.modifiedNs == recorded.modifiedNs;
}

// Where an item that is no longer in its Trash is.
Whereabouts goneFromTrash(const CleanupRecordItem& item)
{
    // A put-back recorded in this history wins without looking at the file system.
    if (item.putBackAt)
        return {Whereabouts::Place::PutBack, item.putBackAt};
    const TrashedItem& moved = item.trashed;
    const std::optional<filesystem::ObjectIdentity> there = filesystem::objectIdentity(moved.originalPath);
    // Only device, inode and type are compared here, and the inode change time stands for when the
    // object came back.
    if (there && there->device == moved.device && there->inode == moved.inode && there->isFolder == moved.isFolder)
        return {Whereabouts::Place::PutBack, QDateTime::fromMSecsSinceEpoch(there->changedMs, Qt::UTC)};
    // The default is Emptied, with no time.
    return {};
}

} // namespace

QList<QList<Whereabouts>> whereaboutsOf(const QList<CleanupRecord>& records, const TrashService& trash)
{
    // Each distinct original path is gathered once, in first-seen order, so the Trashes are asked
    // once for all records. indexOf maps a path to its place in originals and thus in entries.
    QByteArrayList originals;
    QHash<QByteArray, qsizetype> indexOf;
    for (const CleanupRecord& record : records) {
        for (const CleanupRecordItem& item : record.items) {
            if (!indexOf.contains(item.trashed.originalPath)) {
                indexOf.insert(item.trashed.originalPath, originals.size());
                originals.append(item.trashed.originalPath);
            }
        }
    }
    const QList<QList<TrashedItem>> entries = trash.trashedAt(originals);
    QList<QList<Whereabouts>> out;
    out.reserve(records.size());
    for (const CleanupRecord& record : records) {
        QList<Whereabouts> items;
        items.reserve(record.items.size());
        for (const CleanupRecordItem& item : record.items) {
            // QList::value gives an empty list when entries is shorter than originals, so such an
            // item is not found in the Trash.
            const QList<TrashedItem> found = entries.value(indexOf.value(item.trashed.originalPath));
            const bool inTrash = std::any_of(found.begin(), found.end(),
                                             [&](const TrashedItem& entry) { return sameEntry(entry, item.trashed); });
            items.append(inTrash ? Whereabouts{Whereabouts::Place::InTrash} : goneFromTrash(item));
        }
        out.append(std::move(items));
    }
    return out;
}

int countInTrash(const QList<Whereabouts>& whereabouts)
{
    return int(std::count_if(whereabouts.begin(), whereabouts.end(), [](const Whereabouts& w) { return w.inTrash(); }));
}

QString goneFromTrashText(const Whereabouts& whereabouts)
{
    // Only a PutBack with a known time shows a date, in the current locale's short format. Every
    // other case reads as emptied.
    if (whereabouts.place == Whereabouts::Place::PutBack && whereabouts.putBackAt)
        return QCoreApplication::translate("History", "Put back on %1")
            .arg(QLocale().toString(whereabouts.putBackAt->toLocalTime().date(), QLocale::ShortFormat));
    return QCoreApplication::translate("History", "Emptied from the Trash");
}
