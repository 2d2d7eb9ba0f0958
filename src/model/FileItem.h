// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Category.h"
#include "model/FolderFacts.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QUuid>

#include <memory>
#include <optional>
#include <span>

struct HomePaths;

// A folder met by a scan, shared by every file in it: its name and a link to its parent
// folder's node, so that a folder's path is stored once however deep the tree (the top of a
// chain holds a whole path). Immutable once published; a folder's `facts` are computed by
// the scan for `home` before any file of the folder leaves the walking thread. Made and freed
// by FileItemFactory alone: the name follows the node in the same allocation.
struct FolderNode {
    QAtomicInt ref{0};
    quint32 number = 0;              // dense within the factory that made it, from 0: a table index
    FolderNode* parent = nullptr;    // holds a reference; null at the top of the chain
    const HomePaths* home = nullptr; // the chain's home, kept alive by its top; may be null
    FolderFacts facts;
    quint32 nameLength = 0;
    bool hasFacts = false;     // `facts` hold for `home`
    bool standardized = false; // the path is already in standard form

    QByteArrayView name() const;
    // No trailing slash ("/" for the root); built from the chain of names.
    QByteArray path() const;
    // The path with "/" and `child` after it, in one allocation.
    QByteArray pathWith(QByteArrayView child) const;
};

struct FileSlab;
struct SlabBlock;
struct FileRecord;

// A file's space on disk as the walk's status call read it. The device and inode of a file
// with one name are not kept: only a file with other names can be met twice.
struct FileSpace {
    qint64 allocated = 0; // st_blocks × 512
    quint32 links = 1;    // st_nlink
    quint64 device = 0;
    quint64 inode = 0;
};

// The one file behind several names (hard links): its device and inode, and how many
// names it has.
struct LinkedFile {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 links = 0;
    friend bool operator==(const LinkedFile& a, const LinkedFile& b)
    {
        return a.device == b.device && a.inode == b.inode;
    }
};
inline size_t qHash(const LinkedFile& file, size_t seed = 0)
{
    return qHashMulti(seed, file.device, file.inode);
}

// One scanned regular file: an immutable record shared by every list that holds it.
// Copying a FileItem copies one pointer. Identity is `id`; equality compares id, path,
// bytes and modified. Safe to copy and read on any thread.
class FileItem {
public:
    FileItem() = default;
    FileItem(const FileItem& other);
    FileItem(FileItem&& other) noexcept : d(other.d) { other.d = nullptr; }
    FileItem& operator=(const FileItem& other);
    FileItem& operator=(FileItem&& other) noexcept;
    ~FileItem();

    // An item outside any scan (tests, revalidation records, the command line): a fresh id.
    // Without `space` it takes no space on disk.
    static FileItem make(QByteArrayView path, qint64 bytes, std::optional<qint64> modifiedMs,
                         const FileSpace& space = {});

    bool isNull() const { return d == nullptr; }
    QUuid id() const;
    QByteArray path() const; // the location exactly as the walk met it
    // path() into `out`, whose memory is reused when it has room: for loops over many paths.
    void pathInto(QByteArray& out) const;
    QByteArrayView name() const;   // last path component
    QByteArray folderPath() const; // no trailing slash
    const FolderNode* folder() const;
    qint64 bytes() const;
    // Space on disk (st_blocks × 512, at most 2^49 bytes), as the walk met it.
    qint64 allocatedBytes() const;
    // The file behind this name when it has other names as well (st_nlink > 1); absent for a
    // file with one name.
    std::optional<LinkedFile> linkedFile() const;
    std::optional<qint64> modifiedMs() const; // ms since the epoch, UTC
    std::optional<QDateTime> modified() const;
    Category category() const; // `kind`
    QString kind() const { return categoryName(category()); }
    // Asks the processor to start loading the record, for loops that read many items in an
    // order unrelated to memory: the load overlaps the work on the items before it.
    void prefetchRecord() const
    {
        if (!d)
            return;
        __builtin_prefetch(d);
        __builtin_prefetch(reinterpret_cast<const char*>(d) + 48); // a long name's end
    }

    // The items of `items` in the order of `order`, which holds each of the list's positions
    // once. The new list's references are taken once for each run of items from the same slab,
    // in the list's own order (runs the scan made long), rather than once an item.
    static QList<FileItem> permuted(const QList<FileItem>& items, std::span<const quint64> order);

    friend bool operator==(const FileItem& a, const FileItem& b);
    friend bool operator!=(const FileItem& a, const FileItem& b) { return !(a == b); }

private:
    friend class FileItemFactory;
    explicit FileItem(const FileRecord* record); // takes a new reference
    const FileRecord* d = nullptr;
};

size_t qHash(const FileItem& item, size_t seed = 0);

Q_DECLARE_TYPEINFO(FileItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(FileItem)

using FileList = QList<FileItem>;

// Builds the records of one scan, on one thread at a time. Records are packed into slabs;
// ids are a keyed permutation of each record's place, the key drawn once per factory from
// a generator the system seeded once, so every id is random-looking and unique within the
// scan.
class FileItemFactory {
public:
    // Full: slabs of 64 KiB for a scan's many records. OneRecord: a slab per record, for an
    // item made on its own.
    enum class SlabSize { Full, OneRecord };
    explicit FileItemFactory(SlabSize slabSize = SlabSize::Full);
    ~FileItemFactory();
    FileItemFactory(const FileItemFactory&) = delete;
    FileItemFactory& operator=(const FileItemFactory&) = delete;

    // The top of a chain: a node for a whole standardized folder path, with its facts for
    // `home` (when not null), which it keeps alive for every node below it.
    FolderNode* newFolder(QByteArrayView path, std::shared_ptr<const HomePaths> home);
    // A node named `name` inside `parent` (holding a reference on it). Its facts for the
    // chain's home are computed unless skipped: a folder that holds no file itself and is
    // there only as its subfolders' parent needs none, nor the path they are computed from.
    enum class Facts { Computed, Skipped };
    FolderNode* newSubfolder(FolderNode* parent, QByteArrayView name, Facts facts);
    void releaseFolder(FolderNode* folder); // drops the factory's own reference

    FileItem make(FolderNode* folder, QByteArrayView name, qint64 bytes, std::optional<qint64> modifiedMs,
                  const FileSpace& space = {});

private:
    FolderNode* allocateFolder(QByteArrayView name, size_t extraBytes);
    FileSlab* newSlab(size_t recordBytes);

    FileSlab* m_slab = nullptr;
    SlabBlock* m_block = nullptr; // the large block slabs are being cut from
    size_t m_slabBytes = 0;
    quint64 m_keyHi = 0;
    quint64 m_keyLo = 0;
    quint32 m_nextSlab = 0;
    quint32 m_nextFolder = 0;
};
