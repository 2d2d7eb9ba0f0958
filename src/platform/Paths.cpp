// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {

// Works on slash-separated parts: empty parts and "." are dropped, and ".." removes the name
// before it. In an absolute path a ".." at the top is dropped. In a relative one it is kept,
// because there is nothing to remove. For example, "a/../../b" keeps one ".." and gives "../b",
// while "/../x" gives "/x".
QByteArray standardize(QByteArrayView path)
{
    if (path.isEmpty())
        return {};
    const bool absolute = path.front() == '/';
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    // The `<=` also visits the part after the last slash. A trailing slash makes that part empty,
    // so it is skipped.
    while (start <= path.size()) {
        qsizetype end = path.indexOf('/', start);
        if (end < 0)
            end = path.size();
        const QByteArrayView part = path.sliced(start, end - start);
        if (part.isEmpty() || part == ".") {
            // names the folder itself
        } else if (part == "..") {
            // A kept ".." must not cancel another one, or "../.." would collapse to nothing.
            if (!parts.isEmpty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else {
            parts.push_back(part);
        }
        start = end + 1;
    }
    QByteArray out;
    out.reserve(path.size());
    if (absolute)
        out.append('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out.append('/');
        out.append(parts[i]);
    }
    // A relative path whose names all cancel, such as "a/..", becomes "." rather than "".
    if (out.isEmpty())
        out = ".";
    return out;
}

QByteArray resolveSymlinks(QByteArrayView path)
{
    // A relative path is only tidied lexically, because no folder is known to resolve it against.
    if (path.isEmpty() || path.front() != '/')
        return standardize(path);
    // Components still to walk, the next one last.
    QByteArrayList pending = components(path).mid(1);
    // Reversed so that takeLast yields the components in path order, and a link's target can be
    // pushed onto the same stack.
    std::reverse(pending.begin(), pending.end());
    QByteArray resolved = "/";
    // A bounded number of links, like the kernel's, ends loops: later links stay as they are.
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeLast();
        if (part == ".")
            continue;
        if (part == "..") {
            // `resolved` holds no link, so its parent is the folder the kernel goes up to.
            resolved = parent(resolved);
            continue;
        }
        const QByteArray candidate = append(resolved, part);
        struct stat st;
        if (::lstat(candidate.constData(), &st) != 0) {
            // The rest does not exist: keep it as it is.
            QByteArray rest = candidate;
            while (!pending.isEmpty())
                rest = append(rest, pending.takeLast());
            return standardize(rest);
        }
        char buffer[PATH_MAX];
        // Once 40 links have been followed, or readlink fails, the link is kept as a plain name.
        const ssize_t n =
            S_ISLNK(st.st_mode) && links < 40 ? ::readlink(candidate.constData(), buffer, sizeof buffer) : -1;
        if (n <= 0) {
            resolved = candidate;
            continue;
        }
        ++links;
        const QByteArrayView target(buffer, n);
        // An absolute target restarts from the root. A relative one continues from `resolved`, the
        // link's folder. With "/a/l" pointing to "../b", ".." takes "/a" up to "/", and "/b"
        // follows.
        if (target.front() == '/')
            resolved = "/";
        const QByteArrayList targetParts = components(target);
        // Pushed back to front so the target's first name is taken next. The "/" component was
        // already handled by resetting `resolved`.
        for (qsizetype i = targetParts.size() - 1; i >= 0; --i) {
            if (targetParts[i] != "/")
                pending.append(targetParts[i]);
        }
    }
    return resolved;
}

std::optional<QByteArray> resolvedItem(QByteArrayView path)
{
    // Trailing slashes are ignored: "/x/l/" names "l" in the resolved "/x".
    const QByteArrayView name = lastComponent(path);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    return append(resolveSymlinks(parent(path)), name);
}

QByteArrayView lastComponent(QByteArrayView path)
{
    // "///" trims down to "/", which has no last component.
    while (path.size() > 1 && path.back() == '/')
        path.chop(1);
    if (path == "/")
        return {};
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.sliced(slash + 1);
}

QByteArrayView extension(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    // A dot at index 0 (".bashrc") or no dot gives no extension. "a.tar.gz" gives "gz", and "a."
    // gives an empty view.
    if (dot <= 0)
        return {};
    return name.sliced(dot + 1);
}

QByteArray parent(QByteArrayView path)
{
    while (path.size() > 1 && path.back() == '/')
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    // "a" gives ".", "/a" gives "/", and "/a/b/" gives "/a".
    if (slash < 0)
        return ".";
    if (slash == 0)
        return "/";
    return path.first(slash).toByteArray();
}

QByteArrayList components(QByteArrayView path)
{
    QByteArrayList out;
    if (path.isEmpty())
        return out;
    if (path.front() == '/')
        out.append("/");
    // Empty pieces from repeated slashes are dropped, so "/a//b" gives "/", "a", "b". A relative
    // path yields only names.
    for (const QByteArrayView part : QByteArray::fromRawData(path.data(), path.size()).split('/')) {
        if (!part.isEmpty())
            out.append(part.toByteArray());
    }
    return out;
}

QByteArray append(QByteArrayView folder, QByteArrayView child)
{
    QByteArray out;
    out.reserve(folder.size() + child.size() + 1);
    out.append(folder);
    // An empty folder also gets the separator, so append("", "x") is "/x".
    if (out.isEmpty() || out.back() != '/')
        out.append('/');
    while (!child.isEmpty() && child.front() == '/')
        child = child.sliced(1);
    out.append(child);
    return out;
}

QByteArray absolute(QByteArrayView path)
{
    if (!path.isEmpty() && path.front() == '/')
        return standardize(path);
    char buffer[PATH_MAX];
    // When the current folder cannot be read, the path is returned standardized but possibly still
    // relative.
    if (!::getcwd(buffer, sizeof buffer))
        return standardize(path);
    return standardize(append(QByteArrayView(buffer, qsizetype(std::strlen(buffer))), path));
}

QByteArray absoluteAsGiven(QByteArrayView path)
{
    if (path.isEmpty() || path.front() == '/')
        return path.toByteArray();
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer))
        return path.toByteArray();
    return append(QByteArrayView(buffer, qsizetype(std::strlen(buffer))), path);
}

QByteArray asciiLower(QByteArrayView text)
{
    QByteArray out(text.data(), text.size());
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

bool equalsIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    // Bytes outside A–Z compare exactly, so non-ASCII names are never folded.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool isInside(QByteArrayView path, QByteArrayView folder)
{
    if (!path.startsWith(folder))
        return false;
    // The boundary check stops "/a/bc" from counting as inside "/a/b". Nothing is standardized
    // first, so "/a/./b" is not inside "/a/b".
    return path.size() == folder.size() || folder.endsWith('/') || path[folder.size()] == '/';
}

} // namespace paths
