#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Questions about single file-system objects. Safe to call from any thread.
namespace filesystem {

// True when anything exists at `path`, symbolic links followed.
bool exists(QByteArrayView path);

// True when the current user may delete the object at `path` (the link itself for a
// symbolic link): it exists, its folder is writable and searchable on a writable mount,
// the sticky-bit rule of that folder allows it, and it is not immutable or append-only.
bool mayDelete(QByteArrayView path);

// True when `path` is a folder whose entries can be listed.
bool isReadableFolder(QByteArrayView path);

// What lstat says of the object at `path` itself (a symbolic link is not followed).
struct ObjectFacts {
    qint64 bytes = 0; // logical size
    qint64 modifiedMs = 0;
    bool isFolder = false;
};
std::optional<ObjectFacts> objectFacts(QByteArrayView path);

// The current user's home folder as the environment gives it ($HOME), not standardized.
QByteArray homeFolder();

} // namespace filesystem
