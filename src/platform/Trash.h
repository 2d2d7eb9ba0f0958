#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Moving a file or folder, whole, into the current user's Trash. Safe to call from any
// thread. The item is either moved (and restorable by the desktop's Trash) or left exactly
// where it was, with a localized reason.
struct TrashOutcome {
    bool moved = false;
    QString error; // localized description when not moved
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
};

// A Trash that checks each move and makes none: a dry run takes the path of a real cleanup.
class CheckOnlyTrash final : public TrashService {
public:
    explicit CheckOnlyTrash(TrashService& trash) : m_trash(trash) {}
    TrashOutcome moveToTrash(const QByteArray& path) override { return m_trash.checkMoveToTrash(path); }
    TrashOutcome checkMoveToTrash(const QByteArray& path) override { return m_trash.checkMoveToTrash(path); }
    QByteArray homeTrashFiles() const override { return m_trash.homeTrashFiles(); }

private:
    TrashService& m_trash;
};
