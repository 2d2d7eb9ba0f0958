// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// Where one item went in a Trash, and what it was right after it arrived there: enough to
// find it again and to tell that the entry is still the item that was moved.
struct TrashedItem {
    QByteArray trashFolder;  // the trash folder that holds files/ and info/
    QByteArray trashedName;  // its name in files/ (its info file is this name + ".trashinfo")
    QByteArray originalPath; // absolute: where it was, and where it goes back
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // ns since the epoch
    bool isFolder = false;
    QByteArray deletionDate; // as the info file gives it ("2026-12-15T16:05:00"), local time
    friend bool operator==(const TrashedItem&, const TrashedItem&) = default;
};

// Moving a file or folder, whole, into the current user's Trash. Safe to call from any
// thread. The item is either moved (and restorable by the desktop's Trash) or left exactly
// where it was, with a localized reason.
struct TrashOutcome {
    bool moved = false;
    QString error; // localized description when not moved
    // Where it went; absent in a check that moves nothing. Present although not `moved` only
    // when another item took its place after the check, went to the Trash instead and could
    // not be moved back: `error` says so, and this is where that item is.
    std::optional<TrashedItem> trashed = std::nullopt;
};

// Putting one trashed item back where it was. The item either goes back (its info file is
// removed after it did) or stays in the Trash exactly as it was, with a localized reason.
struct PutBackOutcome {
    bool putBack = false;
    QString reason; // why it stayed; empty when it went back
};

class TrashService {
public:
    virtual ~TrashService() = default;
    virtual TrashOutcome moveToTrash(const QByteArray& path) = 0;
    // Runs every check that moveToTrash(`path`) runs, a usable Trash for the item's file
    // system included, and moves and creates nothing: `moved` says whether the move would be
    // made, `error` why not.
    virtual TrashOutcome checkMoveToTrash(const QByteArray& path) = 0;
    // The folder that holds the home trash's items, for "Open Trash"; empty when there is none.
    virtual QByteArray homeTrashFiles() const { return {}; }

    // Puts `item` back at its original path when it is still in its Trash as it was moved
    // there, its info file still names that path, and that path is free; never overwrites,
    // never copies.
    virtual PutBackOutcome putBack(const TrashedItem& item) { return checkPutBack(item); }
    // Every check of putBack(`item`); moves and creates nothing.
    virtual PutBackOutcome checkPutBack(const TrashedItem&)
    {
        return {false, QCoreApplication::translate("Trash", "Items cannot be put back from this Trash.")};
    }
    // For each of `originals`, in order: the entries of the Trashes that may hold it (the home
    // trash and that of its file system) whose info file names it, newest first. Each Trash is
    // read once, however many of the paths it may hold.
    virtual QList<QList<TrashedItem>> trashedAt(const QByteArrayList& originals) const
    {
        return QList<QList<TrashedItem>>(originals.size());
    }
};

// A Trash that checks each move and makes none: a dry run takes the path of a real cleanup.
class CheckOnlyTrash final : public TrashService {
public:
    explicit CheckOnlyTrash(TrashService& trash) : m_trash(trash) {}
    TrashOutcome moveToTrash(const QByteArray& path) override { return m_trash.checkMoveToTrash(path); }
    TrashOutcome checkMoveToTrash(const QByteArray& path) override { return m_trash.checkMoveToTrash(path); }
    QByteArray homeTrashFiles() const override { return m_trash.homeTrashFiles(); }
    PutBackOutcome putBack(const TrashedItem& item) override { return m_trash.checkPutBack(item); }
    PutBackOutcome checkPutBack(const TrashedItem& item) override { return m_trash.checkPutBack(item); }
    QList<QList<TrashedItem>> trashedAt(const QByteArrayList& originals) const override
    {
        return m_trash.trashedAt(originals);
    }

private:
    TrashService& m_trash;
};
