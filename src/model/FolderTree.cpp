// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FolderTree.h"

#include "model/ByteSum.h"
#include "platform/Paths.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr qsizetype kStopCheckInterval = 4096;

// Orders paths component by component: "a/b" before "a b" and "a-b", so that a folder's
// subfolders follow it before any sibling whose name merely starts with its name.
bool componentLess(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    // Only the first byte that differs decides: the long prefix sorted paths share (the
    // scanned folder's path at least) is skipped eight bytes at a time.
    qsizetype same = 0;
    for (; same + 8 <= n; same += 8) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a.data() + same, sizeof x);
        std::memcpy(&y, b.data() + same, sizeof y);
        if (x != y)
            break;
    }
    for (qsizetype i = same; i < n; ++i) {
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

// Builds one tree in stages, in as little memory as the result itself needs beside it: the
// files' own folders (one pass over the files, into a table indexed by the scan's folder
// numbers), the tree's folders in name order straight into the result (from the sorted folder
// paths), the totals (children to parents), the tree order with the largest subfolder first
// (a permutation applied in place), and the files' positions in that order (a second pass).
class FolderTreeBuilder {
public:
    FolderTreeBuilder(const QByteArray& root, const QList<FileList>& sources, std::stop_token stop,
                      FolderMeasure measure)
        : m_root(root), m_stop(std::move(stop))
    {
        m_tree = std::make_shared<FolderTree>();
        m_tree->m_rootPath = root;
        m_tree->m_measure = measure;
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
    static constexpr quint32 kOutside = FolderTree::kNoFolder; // a folder not below the root

    // The files of one folder record of the scan. Until the folders are made, `folder` is
    // free, and holds the index of the record's standardized path.
    struct Record {
        const FolderNode* node = nullptr;
        qint64 bytes = 0;
        qint64 allocated = 0;
        quint32 fileCount = 0;
        quint32 folder = kOutside; // the tree folder its files go to
    };

    bool stopped(qsizetype counter) const { return counter % kStopCheckInterval == 0 && m_stop.stop_requested(); }

    template <typename Visit>
    bool forEachFile(Visit visit) const
    {
        qsizetype counter = 0;
        for (const FileList& list : std::as_const(m_tree->m_sources)) {
            for (const FileItem& item : list) {
                if (stopped(++counter))
                    return false;
                visit(item);
            }
        }
        return true;
    }

    // The scan numbers its folders densely, so a table indexed by number finds a file's
    // record without hashing. A folder from elsewhere (an item made on its own, another scan)
    // may carry a number already taken: it is looked up by address instead.
    qint32 recordOf(const FolderNode* node)
    {
        if (!node)
            return -1;
        if (node->number < m_numbered) {
            Record& record = m_records[node->number];
            if (record.node == node)
                return qint32(node->number);
            if (!record.node) {
                record.node = node;
                return qint32(node->number);
            }
        }
        const auto known = m_otherRecords.constFind(node);
        if (known != m_otherRecords.cend())
            return *known;
        m_records.append(Record{node});
        m_otherRecords.insert(node, qint32(m_records.size() - 1));
        return qint32(m_records.size() - 1);
    }

    // The numbered part of the table is as large as the largest number met, and never
    // larger than the files: a list holding a few files of a big scan gets a small table.
    void sizeTable()
    {
        quint32 largest = 0;
        qsizetype files = 0;
        forEachFile([&](const FileItem& item) {
            ++files;
            if (const FolderNode* node = item.folder())
                largest = std::max(largest, node->number);
        });
        m_numbered = quint32(std::min<qsizetype>(files, qsizetype(largest) + 1));
        m_records.resize(m_numbered);
    }

    QByteArrayView pathOf(const Record& record) const { return m_standardPaths[record.folder]; }

    // A file's space on disk counts at its first name met: only files with other names are
    // remembered, so a file with one name costs no lookup.
    bool countsOnDisk(const FileItem& item)
    {
        const std::optional<LinkedFile> linked = item.linkedFile();
        if (!linked)
            return true;
        if (m_linkedSeen.contains(*linked))
            return false;
        m_linkedSeen.insert(*linked);
        return true;
    }

    qint64 measureOf(const FolderTree::Entry& entry) const
    {
        return m_tree->m_measure == FolderMeasure::SpaceOnDisk ? entry.allocated : entry.bytes;
    }
    qint64 measureOf(const FileItem& item) const
    {
        return m_tree->m_measure == FolderMeasure::SpaceOnDisk ? item.allocatedBytes() : item.bytes();
    }

    bool countFilesByFolder()
    {
        sizeTable();
        if (!forEachFile([this](const FileItem& item) {
                const qint32 r = recordOf(item.folder());
                if (r < 0)
                    return;
                m_records[r].fileCount += 1;
                m_records[r].bytes = addBytes(m_records[r].bytes, item.bytes());
                if (countsOnDisk(item))
                    m_records[r].allocated = addBytes(m_records[r].allocated, item.allocatedBytes());
            }))
            return false;
        m_linkedSeen = {};
        for (Record& record : m_records) {
            if (record.node && record.fileCount > 0) {
                record.folder = quint32(m_standardPaths.size());
                const QByteArray path = record.node->path();
                m_standardPaths.append(record.node->standardized ? path : paths::standardize(path));
            }
        }
        return true;
    }

    // Walks the folder paths in component order, so each folder is made once, right after
    // its parent, and calls `made(parent, name)` for it and `owner(record, folder)` for each
    // record with its folder. Returns false when stopped.
    template <typename Made, typename Owner>
    bool walkFolders(const QList<qint32>& sorted, Made made, Owner owner)
    {
        QList<QByteArrayView> open;    // components of the folder last made
        QList<quint32> openFolders{0}; // the folder at each depth of `open`
        quint32 next = 1;
        qsizetype counter = 0;
        for (qint32 r : sorted) {
            if (stopped(++counter))
                return false;
            const QList<QByteArrayView> parts = componentsOf(*below(pathOf(m_records[r]), m_root));
            qsizetype common = 0;
            while (common < parts.size() && common < open.size() && parts[common] == open[common])
                ++common;
            open.resize(common);
            openFolders.resize(common + 1);
            for (qsizetype i = common; i < parts.size(); ++i) {
                made(openFolders.back(), parts[i]);
                open.append(parts[i]);
                openFolders.append(next++);
            }
            owner(r, openFolders.back());
        }
        return true;
    }

    // The tree's folders in name order (a folder, then its subfolders' subtrees), each with
    // its parent, name and own bytes; its own file count waits in fileBegin. Counted first,
    // so the result is allocated once at its size.
    bool makeFolders()
    {
        QList<qint32> sorted;
        for (qsizetype r = 0; r < m_records.size(); ++r) {
            Record& record = m_records[r];
            if (record.fileCount == 0)
                continue;
            if (!below(pathOf(record), m_root)) {
                record.folder = kOutside;
                continue;
            }
            sorted.append(qint32(r));
        }
        if (sorted.isEmpty())
            return true;
        // Every path sorted starts with the root, so whole paths sort as the parts below it.
        std::sort(sorted.begin(), sorted.end(),
                  [&](qint32 a, qint32 b) { return componentLess(pathOf(m_records[a]), pathOf(m_records[b])); });

        qsizetype folders = 1;
        qsizetype nameBytes = m_root.size();
        if (!walkFolders(
                sorted,
                [&](quint32, QByteArrayView name) {
                    ++folders;
                    nameBytes += name.size();
                },
                [](qint32, quint32) {}))
            return false;

        QList<FolderTree::Entry>& entries = m_tree->m_folders;
        QByteArray& names = m_tree->m_names;
        entries.reserve(folders);
        names.reserve(nameBytes);
        const auto add = [&](quint32 parent, QByteArrayView name) {
            FolderTree::Entry entry;
            entry.parent = parent;
            entry.nameOffset = quint32(names.size());
            entry.nameLength = quint32(name.size());
            names.append(name);
            entries.append(entry);
        };
        add(FolderTree::kNoFolder, m_root);
        return walkFolders(sorted, add, [&](qint32 r, quint32 folder) {
            Record& record = m_records[r];
            record.folder = folder;
            FolderTree::Entry& entry = entries[folder];
            entry.fileBegin += record.fileCount;
            entry.bytes = addBytes(entry.bytes, record.bytes);
            entry.allocated = addBytes(entry.allocated, record.allocated);
        });
    }

    // Children come after their parents: one backward pass adds each folder to its parent.
    // The subtree's folder count waits in subtreeEnd, its file count in ownFileEnd.
    void sumTotals()
    {
        QList<FolderTree::Entry>& entries = m_tree->m_folders;
        for (FolderTree::Entry& entry : entries) {
            entry.subtreeEnd = 1;
            entry.ownFileEnd = 0;
        }
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            FolderTree::Entry& folder = entries[i];
            folder.ownFileEnd += folder.fileBegin;
            if (folder.parent == FolderTree::kNoFolder)
                continue;
            FolderTree::Entry& parent = entries[folder.parent];
            parent.bytes = addBytes(parent.bytes, folder.bytes);
            parent.allocated = addBytes(parent.allocated, folder.allocated);
            parent.ownFileEnd += folder.ownFileEnd;
            parent.subtreeEnd += folder.subtreeEnd;
        }
    }

    // Each folder's position in tree order with the largest subfolder first (equal sizes
    // keep their name order), and its final ranges, written where it stands now.
    QList<quint32> largestFirstPositions()
    {
        QList<FolderTree::Entry>& entries = m_tree->m_folders;
        const qsizetype count = entries.size();
        // Children as ranges of one array, in name order: counted, then filled.
        QList<quint32> childEnd(count, 0);
        for (qsizetype i = 1; i < count; ++i)
            ++childEnd[entries[i].parent];
        std::partial_sum(childEnd.begin(), childEnd.end(), childEnd.begin());
        QList<quint32> children(count - 1);
        for (qsizetype i = count - 1; i >= 1; --i)
            children[--childEnd[entries[i].parent]] = quint32(i);
        // childEnd[f] is now where f's children begin; they end where f + 1's begin.
        const auto begin = [&](quint32 f) { return childEnd[f]; };
        const auto end = [&](quint32 f) { return f + 1 < count ? childEnd[f + 1] : quint32(count - 1); };
        for (quint32 f = 0; f < count; ++f)
            std::stable_sort(children.begin() + begin(f), children.begin() + end(f),
                             [&](quint32 a, quint32 b) { return measureOf(entries[a]) > measureOf(entries[b]); });

        QList<quint32> position(count);
        QList<quint32> stack{0};
        quint32 next = 0;
        quint32 files = 0;
        while (!stack.isEmpty()) {
            const quint32 f = stack.takeLast();
            FolderTree::Entry& entry = entries[f];
            const quint32 own = entry.fileBegin;
            position[f] = next;
            entry.subtreeEnd += next;
            entry.fileBegin = files;
            entry.ownFileEnd = files + own;
            files += own;
            ++next;
            for (quint32 c = end(f); c > begin(f); --c)
                stack.append(children[c - 1]);
        }
        m_fileTotal = files;
        return position;
    }

    void orderLargestFirst()
    {
        QList<FolderTree::Entry>& entries = m_tree->m_folders;
        if (entries.isEmpty())
            return;
        QList<quint32> position = largestFirstPositions();
        for (FolderTree::Entry& entry : entries) {
            if (entry.parent != FolderTree::kNoFolder)
                entry.parent = position[entry.parent];
        }
        for (Record& record : m_records) {
            if (record.fileCount > 0 && record.folder != kOutside)
                record.folder = position[record.folder];
        }
        // In place, cycle by cycle: the entry at i belongs at position[i].
        for (quint32 i = 0; i < quint32(entries.size()); ++i) {
            while (position[i] != i) {
                const quint32 to = position[i];
                std::swap(entries[i], entries[to]);
                std::swap(position[i], position[to]);
            }
        }
    }

    // Puts each file's position into its folder's range (ownFileEnd serves as the cursor
    // and ends where it belongs), then each range largest first.
    bool placeFiles()
    {
        QList<FolderTree::Entry>& entries = m_tree->m_folders;
        if (entries.isEmpty())
            return true;
        m_tree->m_order.resize(m_fileTotal);
        for (FolderTree::Entry& entry : entries)
            entry.ownFileEnd = entry.fileBegin;
        quint32 position = 0;
        if (!forEachFile([&](const FileItem& item) {
                const qint32 r = recordOf(item.folder());
                if (r >= 0 && m_records[r].folder != kOutside)
                    m_tree->m_order[entries[m_records[r].folder].ownFileEnd++] = position;
                ++position;
            }))
            return false;
        m_records = {};
        m_otherRecords = {};
        m_standardPaths = {};

        QList<std::pair<qint64, quint32>> sizes;
        for (qsizetype f = 0; f < entries.size(); ++f) {
            const FolderTree::Entry& entry = entries[f];
            if (entry.ownFileEnd - entry.fileBegin < 2)
                continue;
            if (stopped(f + 1))
                return false;
            sizes.clear();
            for (quint32 i = entry.fileBegin; i < entry.ownFileEnd; ++i)
                sizes.append({measureOf(m_tree->fileAt(m_tree->m_order[i])), m_tree->m_order[i]});
            // Largest first; equal sizes in the order the scan met them. A list already in
            // that order (a finished scan's files are) is left as it is.
            const auto before = [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            };
            if (std::is_sorted(sizes.begin(), sizes.end(), before))
                continue;
            std::sort(sizes.begin(), sizes.end(), before);
            for (qsizetype i = 0; i < sizes.size(); ++i)
                m_tree->m_order[entry.fileBegin + i] = sizes[i].second;
        }
        return true;
    }

    QByteArray m_root;
    std::stop_token m_stop;
    std::shared_ptr<FolderTree> m_tree;
    QList<Record> m_records;
    quint32 m_numbered = 0; // records [0, m_numbered) are indexed by folder number
    QHash<const FolderNode*, qint32> m_otherRecords;
    QSet<LinkedFile> m_linkedSeen;
    QList<QByteArray> m_standardPaths;
    quint32 m_fileTotal = 0;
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

quint32 FolderTree::subtreeFileEnd(Folder folder) const
{
    const quint32 next = m_folders[folder].subtreeEnd;
    return next < quint32(m_folders.size()) ? m_folders[next].fileBegin : quint32(m_order.size());
}

qint64 FolderTree::fileCount(Folder folder) const
{
    return subtreeFileEnd(folder) - m_folders[folder].fileBegin;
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
    const quint32 end = subtreeFileEnd(folder);
    out.reserve(end - m_folders[folder].fileBegin);
    for (quint32 i = m_folders[folder].fileBegin; i < end; ++i)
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

FolderTreePtr buildFolderTree(const QByteArray& root, const QList<FileList>& sources, std::stop_token stop,
                              FolderMeasure measure)
{
    return FolderTreeBuilder(root, sources, std::move(stop), measure).build();
}
