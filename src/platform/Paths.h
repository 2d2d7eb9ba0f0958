// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

#include <optional>

// POSIX path pieces on raw bytes. A path is what the operating system gave; it is never
// decoded, so names that are not valid UTF-8 survive every operation here.
namespace paths {

// "." and ".." resolved lexically, repeated and trailing slashes removed ("/" stays "/").
// Symbolic links are not resolved. A relative path stays relative.
QByteArray standardize(QByteArrayView path);

// Every symbolic link in the path replaced by its target, in the order the kernel follows
// them: a ".." after a link leaves the link's target, not the link's folder. The longest
// existing prefix is resolved and the rest appended, lexically standardized.
QByteArray resolveSymlinks(QByteArrayView path);

// The object an absolute `path` names as the kernel finds it: its folder with every link
// resolved, then its last component, which is not followed (a link names the link itself).
// Absent when the last component is empty ("/"), "." or "..": those name a folder only by
// the way to it.
std::optional<QByteArray> resolvedItem(QByteArrayView path);

// Last component ("" for "/"), its extension (text after the last dot, "" if none or if the
// dot starts the name), the parent folder ("/" for a top-level entry).
QByteArrayView lastComponent(QByteArrayView path);
QByteArrayView extension(QByteArrayView name);
QByteArray parent(QByteArrayView path);

// Components of an absolute path: the first is "/", then each name.
QByteArrayList components(QByteArrayView path);

// `child` joined below `folder` with exactly one separator.
QByteArray append(QByteArrayView folder, QByteArrayView child);

// An absolute form of `path`, relative ones taken from the current folder; standardized.
QByteArray absolute(QByteArrayView path);

// An absolute form of `path` with nothing tidied away: "." and ".." stay for the kernel to
// resolve. A relative path is appended to the current folder; "" stays "".
QByteArray absoluteAsGiven(QByteArrayView path);

// ASCII lower-case; other bytes unchanged.
QByteArray asciiLower(QByteArrayView text);

// True when `a` and `b` are the same bytes, ASCII letters compared in either case.
bool equalsIgnoringAsciiCase(QByteArrayView a, QByteArrayView b);

// True when `path` equals `folder` or lies below it (component-wise).
bool isInside(QByteArrayView path, QByteArrayView folder);

} // namespace paths
