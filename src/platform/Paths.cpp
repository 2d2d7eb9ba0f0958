#include "platform/Paths.h"

#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {

QByteArray standardize(QByteArrayView path)
{
    if (path.isEmpty())
        return {};
    const bool absolute = path.front() == '/';
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    while (start <= path.size()) {
        qsizetype end = path.indexOf('/', start);
        if (end < 0)
            end = path.size();
        const QByteArrayView part = path.sliced(start, end - start);
        if (part.isEmpty() || part == ".") {
            // skip
        } else if (part == "..") {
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
    if (out.isEmpty())
        out = ".";
    return out;
}

QByteArray resolveSymlinks(QByteArrayView path)
{
    QByteArray pending = standardize(path);
    if (pending.isEmpty() || pending.front() != '/')
        return pending;
    // Restart from the root whenever a link is replaced; a bounded number of links, like the
    // kernel's, ends loops.
    for (int hops = 0; hops <= 40; ++hops) {
        const QByteArrayList parts = components(pending);
        QByteArray resolved = "/";
        bool replaced = false;
        for (qsizetype i = 1; i < parts.size() && !replaced; ++i) {
            const QByteArray candidate = append(resolved, parts[i]);
            struct stat st;
            if (::lstat(candidate.constData(), &st) != 0) {
                // The rest does not exist: keep it as it is.
                QByteArray rest = candidate;
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    rest = append(rest, parts[j]);
                return rest;
            }
            char buffer[PATH_MAX];
            const ssize_t n = S_ISLNK(st.st_mode) ? ::readlink(candidate.constData(), buffer, sizeof buffer) : -1;
            if (n <= 0) {
                resolved = candidate;
                continue;
            }
            const QByteArrayView target(buffer, n);
            QByteArray next = target.front() == '/' ? target.toByteArray() : append(resolved, target);
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                next = append(next, parts[j]);
            pending = standardize(next);
            replaced = true;
        }
        if (!replaced)
            return resolved;
    }
    return pending;
}

QByteArrayView lastComponent(QByteArrayView path)
{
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
    if (dot <= 0)
        return {};
    return name.sliced(dot + 1);
}

QByteArray parent(QByteArrayView path)
{
    while (path.size() > 1 && path.back() == '/')
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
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
    for (const QByteArrayView part : QByteArray::fromRawData(path.data(), path.size()).split('/')) {
        if (!part.isEmpty())
            out.append(part.toByteArray());
    }
    return out;
}

QByteArray join(const QByteArrayList& parts)
{
    QByteArray out;
    for (const QByteArray& part : parts) {
        if (part == "/") {
            out = "/";
            continue;
        }
        out = out.isEmpty() ? part : append(out, part);
    }
    return out;
}

QByteArray append(QByteArrayView folder, QByteArrayView child)
{
    QByteArray out;
    out.reserve(folder.size() + child.size() + 1);
    out.append(folder);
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
    if (!::getcwd(buffer, sizeof buffer))
        return standardize(path);
    return standardize(append(QByteArrayView(buffer, qsizetype(std::strlen(buffer))), path));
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

bool isInside(QByteArrayView path, QByteArrayView folder)
{
    if (!path.startsWith(folder))
        return false;
    return path.size() == folder.size() || folder.endsWith('/') || path[folder.size()] == '/';
}

} // namespace paths
