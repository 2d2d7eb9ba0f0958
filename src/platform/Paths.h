#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

// POSIX path pieces on raw bytes. A path is what the operating system gave; it is never
// decoded, so names that are not valid UTF-8 survive every operation here.
namespace paths {

// "." and ".." resolved lexically, repeated and trailing slashes removed ("/" stays "/").
// Symbolic links are not resolved. A relative path stays relative.
QByteArray standardize(QByteArrayView path);

// Every symbolic link in the path replaced by its target, lexically standardized; the
// longest existing prefix is resolved and the rest appended unchanged.
QByteArray resolveSymlinks(QByteArrayView path);

// Last component ("" for "/"), its extension (text after the last dot, "" if none or if the
// dot starts the name), the parent folder ("/" for a top-level entry).
QByteArrayView lastComponent(QByteArrayView path);
QByteArrayView extension(QByteArrayView name);
QByteArray parent(QByteArrayView path);

// Components of an absolute path: the first is "/", then each name.
QByteArrayList components(QByteArrayView path);
QByteArray join(const QByteArrayList& components);

// `child` joined below `folder` with exactly one separator.
QByteArray append(QByteArrayView folder, QByteArrayView child);

// An absolute form of `path`, relative ones taken from the current folder; standardized.
QByteArray absolute(QByteArrayView path);

// ASCII lower-case; other bytes unchanged.
QByteArray asciiLower(QByteArrayView text);

// True when `path` equals `folder` or lies below it (component-wise).
bool isInside(QByteArrayView path, QByteArrayView folder);

} // namespace paths
