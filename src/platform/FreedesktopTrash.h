#pragma once

#include "platform/Trash.h"

#include <QByteArray>

// The freedesktop.org Trash specification (version 1.0), on raw byte paths.
//
// An item on the file system of the home trash goes to `dataHome`/Trash; an item on another
// mount goes to $topdir/.Trash/$uid (when $topdir/.Trash is a real folder with the sticky
// bit) or else to $topdir/.Trash-$uid. The `.trashinfo` file is written first (O_EXCL) and
// the item is then renamed into `files/` under the same name; if the rename fails the info
// file is removed again and the item stays where it was. Items are never copied between
// file systems: with no usable trash on the item's own file system the move fails.
//
// Stateless apart from the data-home folder; safe to call from any thread.
class FreedesktopTrash final : public TrashService {
public:
    // `dataHome`: the user's $XDG_DATA_HOME (the home trash is its "Trash" folder, created
    // with mode 0700 when missing).
    explicit FreedesktopTrash(QByteArray dataHome);

    TrashOutcome moveToTrash(const QByteArray& path) override;
    QByteArray homeTrashFiles() const override;

    // The home trash ("<dataHome>/Trash").
    QByteArray homeTrash() const;

    // $XDG_DATA_HOME when it is set to an absolute path, else `home`/.local/share.
    static QByteArray dataHomeFor(const QByteArray& home);

private:
    QByteArray m_dataHome;
};
