#include "model/FolderTree.h"

#include "model/ByteSum.h"
#include "platform/Paths.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

constexpr qsizetype kStopCheckInterval = 4096;

// Orders paths component by component: "a/b" before "a b" and "a-b", so that a folder's
// subfolders follow it before any sibling whose name merely starts with its name.
bool componentLess(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uchar x = a[i] == '/' ? 0 : uchar(a[i]);
        const uchar y = b[i] == '/' ? 0 : uchar(b[i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// The part of a folder path below `root`: "" for the root itself; absent outside it.
std::optional<QByteArrayView> below(QByteArrayView path, QByteArrayView root)
{
    if (path == root)
        return QByteArrayView();
    if (root == "/")
        return path.startsWith('/') ? std::optional(path.sliced(1)) : std::nullopt;
    if (path.size() > root.size() && path.startsWith(root) && path[root.size()] == '/')
        return path.sliced(root.size() + 1);
    return std::nullopt;
}

QList<QByteArrayView> componentsOf(QByteArrayView relative)
{
    QList<QByteArrayView> parts;
    qsizetype from = 0;
    while (from < relative.size()) {
        qsizetype slash = relative.indexOf('/', from);
        if (slash < 0)
            slash = relative.size();
        if (slash > from)
            parts.append(relative.sliced(from, slash - from));
        from = slash + 1;
    }
    return parts;
}

} // namespace

// Builds one tree in stages: the files' own folders (one pass over the files), the folders
// above them (from the sorted folder paths), the totals (children to parents), the final
// order (largest first), and the files' positions in that order.
class FolderTreeBuilder {
public:
    FolderTreeBuilder(const QByteArray& root, const QList<FileList>& sources, std::stop_token stop)
        : m_root(root), m_stop(std::move(stop))
    {
        m_tree = std::make_shared<FolderTree>();
        m_tree->m_rootPath = root;
        m_tree->m_sources = sources;
        qsizetype end = 0;
        for (const FileList& list : sources) {
            end += list.size();
            m_tree->m_sourceEnd.append(end);
        }
    }

    FolderTreePtr build()
    {
        if (!countFilesByFolder() || !makeFolders())
            return nullptr;
        sumTotals();
        orderLargestFirst();
        if (!placeFiles())
            return nullptr;
        return std::move(m_tree);
    }

private:
    // The files of one folder record of the scan.
    struct Bucket {
        QByteArray path;         // the folder's path (shared with its record, or standardized)
        QByteArrayView relative; // below the root, in `path`
        quint32 folder = 0;      // a working folder
        quint32 fileCount = 0;
        qint64 bytes = 0;
    };
    struct Working {
        quint32 parent = FolderTree::kNoFolder;
        QByteArrayView name; // in a bucket's path, or the root
        qint64 bytes = 0;
        quint32 ownFiles = 0;
        quint32 files = 0;
        quint32 subtreeFolders = 1;
        quint32 final = 0; // position in the finished tree
    };

    bool stopped(qsizetype counter) const { return counter % kStopCheckInterval == 0 && m_stop.stop_requested(); }

    // Files of one folder mostly arrive together; the table covers the rest.
    qint32 bucketOf(const FileItem& item)
    {
        const FolderNode* node = item.folder();
        if (node == m_lastNode)
            return m_lastBucket;
        m_lastNode = node;
        const auto known = m_bucketByNode.constFind(node);
        if (known != m_bucketByNode.cend())
            return m_lastBucket = *known;
        m_lastBucket = newBucket(node);
        m_bucketByNode.insert(node, m_lastBucket);
        return m_lastBucket;
    }

    qint32 newBucket(const FolderNode* node)
    {
        if (!node)
            return -1;
        Bucket bucket;
        bucket.path = node->standardized ? node->path : paths::standardize(node->path);
        const std::optional<QByteArrayView> relative = below(bucket.path, m_root);
        if (!relative)
            return -1;
        bucket.relative = *relative;
        m_buckets.append(std::move(bucket));
        return qint32(m_buckets.size() - 1);
    }

    bool countFilesByFolder()
    {
        qsizetype counter = 0;
        for (const FileList& list : std::as_const(m_tree->m_sources)) {
            for (const FileItem& item : list) {
                if (stopped(++counter))
                    return false;
                const qint32 b = bucketOf(item);
                if (b < 0)
                    continue;
                m_buckets[b].fileCount += 1;
                m_buckets[b].bytes = addBytes(m_buckets[b].bytes, item.bytes());
            }
        }
        return true;
    }

    // Walks the folder paths in component order, so each folder is made once, right after
    // its parent: every working folder's parent comes before it.
    bool makeFolders()
    {
        if (m_buckets.isEmpty())
            return true;
        QList<qint32> sorted(m_buckets.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        std::sort(sorted.begin(), sorted.end(),
                  [&](qint32 a, qint32 b) { return componentLess(m_buckets[a].relative, m_buckets[b].relative); });
        m_working.append(Working{FolderTree::kNoFolder, m_root});
        QList<QByteArrayView> open;    // components of the folder last made
        QList<quint32> openFolders{0}; // the working folder at each depth of `open`
        qsizetype counter = 0;
        for (qint32 b : sorted) {
            if (stopped(++counter))
                return false;
            Bucket& bucket = m_buckets[b];
            const QList<QByteArrayView> parts = componentsOf(bucket.relative);
            qsizetype common = 0;
            while (common < parts.size() && common < open.size() && parts[common] == open[common])
                ++common;
            open.resize(common);
            openFolders.resize(common + 1);
            for (qsizetype i = common; i < parts.size(); ++i) {
                m_working.append(Working{openFolders.back(), parts[i]});
                open.append(parts[i]);
                openFolders.append(quint32(m_working.size() - 1));
            }
            bucket.folder = openFolders.back();
            Working& own = m_working[bucket.folder];
            own.ownFiles += bucket.fileCount;
            own.bytes = addBytes(own.bytes, bucket.bytes);
        }
        return true;
    }

    void sumTotals()
    {
        for (qsizetype i = m_working.size() - 1; i >= 0; --i) {
            Working& folder = m_working[i];
            folder.files += folder.ownFiles;
            if (folder.parent == FolderTree::kNoFolder)
                continue;
            Working& parent = m_working[folder.parent];
            parent.bytes = addBytes(parent.bytes, folder.bytes);
            parent.files += folder.files;
            parent.subtreeFolders += folder.subtreeFolders;
        }
    }

    // Numbers the folders in tree order with the largest subfolder first (equal sizes keep
    // the name order they were made in), and lays out where each one's files go.
    void orderLargestFirst()
    {
        const qsizetype count = m_working.size();
        if (count == 0)
            return;
        QList<quint32> childBegin(count + 1, 0);
        for (qsizetype i = 1; i < count; ++i)
            ++childBegin[m_working[i].parent + 1];
        std::partial_sum(childBegin.begin(), childBegin.end(), childBegin.begin());
        QList<quint32> children(count - 1);
        QList<quint32> fill = childBegin;
        for (qsizetype i = 1; i < count; ++i)
            children[fill[m_working[i].parent]++] = quint32(i);
        for (qsizetype i = 0; i < count; ++i)
            std::stable_sort(children.begin() + childBegin[i], children.begin() + childBegin[i + 1],
                             [&](quint32 a, quint32 b) { return m_working[a].bytes > m_working[b].bytes; });

        m_tree->m_folders.resize(count);
        qsizetype nameBytes = 0;
        for (const Working& folder : std::as_const(m_working))
            nameBytes += folder.name.size();
        m_tree->m_names.reserve(nameBytes);
        QList<quint32> stack{0};
        quint32 next = 0;
        quint32 files = 0;
        while (!stack.isEmpty()) {
            const quint32 w = stack.takeLast();
            Working& folder = m_working[w];
            folder.final = next;
            FolderTree::Entry& entry = m_tree->m_folders[next];
            entry.bytes = folder.bytes;
            entry.parent =
                folder.parent == FolderTree::kNoFolder ? FolderTree::kNoFolder : m_working[folder.parent].final;
            entry.subtreeEnd = next + folder.subtreeFolders;
            entry.fileBegin = files;
            entry.ownFileEnd = files + folder.ownFiles;
            entry.subtreeFileEnd = files + folder.files;
            entry.nameOffset = quint32(m_tree->m_names.size());
            entry.nameLength = quint32(folder.name.size());
            m_tree->m_names.append(folder.name);
            files += folder.ownFiles;
            ++next;
            for (quint32 c = childBegin[w + 1]; c > childBegin[w]; --c)
                stack.append(children[c - 1]);
        }
        // From here on a file needs only its bucket's final folder: the working folders go
        // before the files' positions take their place.
        for (Bucket& bucket : m_buckets)
            bucket.folder = m_working[bucket.folder].final;
        m_working = {};
        m_fileTotal = files;
    }

    // Puts each file's position into its folder's range, then each range largest first.
    bool placeFiles()
    {
        if (m_tree->m_folders.isEmpty())
            return true;
        m_tree->m_order.resize(m_fileTotal);
        QList<quint32> cursor(m_tree->m_folders.size());
        for (qsizetype f = 0; f < m_tree->m_folders.size(); ++f)
            cursor[f] = m_tree->m_folders[f].fileBegin;
        m_lastNode = nullptr;
        quint32 position = 0;
        for (const FileList& list : std::as_const(m_tree->m_sources)) {
            for (const FileItem& item : list) {
                if (stopped(position + 1))
                    return false;
                const qint32 b = bucketOf(item);
                if (b >= 0)
                    m_tree->m_order[cursor[m_buckets[b].folder]++] = position;
                ++position;
            }
        }
        QList<std::pair<qint64, quint32>> sizes;
        for (qsizetype f = 0; f < m_tree->m_folders.size(); ++f) {
            const FolderTree::Entry& entry = m_tree->m_folders[f];
            if (entry.ownFileEnd - entry.fileBegin < 2)
                continue;
            if (stopped(f + 1))
                return false;
            sizes.clear();
            for (quint32 i = entry.fileBegin; i < entry.ownFileEnd; ++i)
                sizes.append({m_tree->fileAt(m_tree->m_order[i]).bytes(), m_tree->m_order[i]});
            // Largest first; equal sizes in the order the scan met them.
            std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            for (qsizetype i = 0; i < sizes.size(); ++i)
                m_tree->m_order[entry.fileBegin + i] = sizes[i].second;
        }
        return true;
    }

    QByteArray m_root;
    std::stop_token m_stop;
    std::shared_ptr<FolderTree> m_tree;
    QList<Bucket> m_buckets;
    QList<Working> m_working;
    quint32 m_fileTotal = 0;
    QHash<const FolderNode*, qint32> m_bucketByNode;
    const FolderNode* m_lastNode = nullptr;
    qint32 m_lastBucket = -1;
};

QByteArrayView FolderTree::name(Folder folder) const
{
    const Entry& entry = m_folders[folder];
    return QByteArrayView(m_names).sliced(entry.nameOffset, entry.nameLength);
}

QByteArray FolderTree::path(Folder folder) const
{
    QList<QByteArrayView> names;
    for (Folder f = folder; f != 0 && f != kNoFolder; f = parent(f))
        names.append(name(f));
    QByteArray out = m_rootPath;
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        out = paths::append(out, names[i]);
    return out;
}

qint64 FolderTree::fileCount(Folder folder) const
{
    return m_folders[folder].subtreeFileEnd - m_folders[folder].fileBegin;
}

int FolderTree::depth(Folder folder) const
{
    int depth = 0;
    for (Folder f = parent(folder); f != kNoFolder; f = parent(f))
        ++depth;
    return depth;
}

QList<FolderTree::Folder> FolderTree::subfolders(Folder folder) const
{
    QList<Folder> out;
    const quint32 end = m_folders[folder].subtreeEnd;
    for (quint32 child = folder + 1; child < end; child = m_folders[child].subtreeEnd)
        out.append(child);
    return out;
}

qsizetype FolderTree::ownFileCount(Folder folder) const
{
    return m_folders[folder].ownFileEnd - m_folders[folder].fileBegin;
}

FileItem FolderTree::ownFile(Folder folder, qsizetype index) const
{
    return fileAt(m_order[m_folders[folder].fileBegin + index]);
}

FileList FolderTree::filesBelow(Folder folder) const
{
    FileList out;
    const Entry& entry = m_folders[folder];
    out.reserve(entry.subtreeFileEnd - entry.fileBegin);
    for (quint32 i = entry.fileBegin; i < entry.subtreeFileEnd; ++i)
        out.append(fileAt(m_order[i]));
    return out;
}

FolderTree::Folder FolderTree::find(QByteArrayView path) const
{
    if (m_folders.isEmpty())
        return kNoFolder;
    const std::optional<QByteArrayView> relative = below(path, m_rootPath);
    if (!relative)
        return kNoFolder;
    Folder folder = 0;
    for (QByteArrayView part : componentsOf(*relative)) {
        Folder found = kNoFolder;
        const quint32 end = m_folders[folder].subtreeEnd;
        for (quint32 child = folder + 1; child < end && found == kNoFolder; child = m_folders[child].subtreeEnd) {
            if (name(child) == part)
                found = child;
        }
        if (found == kNoFolder)
            return kNoFolder;
        folder = found;
    }
    return folder;
}

FileItem FolderTree::fileAt(quint32 position) const
{
    const auto source = std::upper_bound(m_sourceEnd.begin(), m_sourceEnd.end(), qsizetype(position));
    const qsizetype index = source - m_sourceEnd.begin();
    const qsizetype start = index == 0 ? 0 : m_sourceEnd[index - 1];
    return m_sources[index][position - start];
}

FolderTreePtr buildFolderTree(const QByteArray& root, const QList<FileList>& sources, std::stop_token stop)
{
    return FolderTreeBuilder(root, sources, std::move(stop)).build();
}
