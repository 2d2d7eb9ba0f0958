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
    // The folder that holds the home trash's items, for "Open Trash"; empty when there is none.
    virtual QByteArray homeTrashFiles() const { return {}; }
};
