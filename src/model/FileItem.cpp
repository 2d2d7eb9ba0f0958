// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileItem.h"

#include "model/ItemRules.h"
#include "platform/LargeBlocks.h"
#include "platform/Paths.h"

#include <QHashFunctions>
#include <QRandomGenerator>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

// Records live in slabs of 64 KiB, each aligned to its size, so that a record's slab is
// found from the record's address alone: copying or dropping a FileItem touches the slab's
// count and never the record itself (sorting half a million items copies them in an order
// unrelated to memory). A slab is freed when no FileItem refers to any of its records and
// its factory has moved on; it then releases its records' folders.
//
// After a factory's first slab, its slabs are cut from large blocks (see LargeBlocks.h): a
// scan's records then fill memory a huge page at a time, not a 4 KiB page fault at a time.
// A block is returned once the last slab cut from it is freed. The first slab comes from
// the heap, so that a factory of a few items never holds a whole block.
struct SlabBlock {
    QAtomicInt holds{1}; // the factory cutting it, then each slab cut from it
    char* memory = nullptr;
    size_t slabsCut = 0; // the factory's alone
};

struct FileSlab {
    QAtomicInt ref{1};
    quint32 used = 0; // bytes from the slab's start, header included
    quint32 end = 0;  // bytes usable from the slab's start
    quint32 serial = 0;
    quint64 keyHi = 0;
    quint64 keyLo = 0;
    SlabBlock* block = nullptr; // null for a slab of its own on the heap
};

// The record's name follows its last field directly: records are packed to 8 bytes and
// the id is derived from the slab's serial and the record's offset, not stored. The space on
// disk is kept in 512-byte blocks in five bytes, in what was the name's padding on average.
// A file with other names (hard links, rare) has its LinkedFile after its name, so that a
// file with one name pays nothing for them.
struct FileRecord {
    FolderNode* folder;
    qint64 bytes;
    qint64 modifiedMs;
    quint16 nameLength;
    quint8 categoryAndLinked; // the category; kLinkedBit: a LinkedFile follows the name
    quint8 blocks[5];         // allocated bytes / 512, little-endian
    const char* name() const { return reinterpret_cast<const char*>(this) + kNameOffset; }
    Category category() const { return Category(categoryAndLinked & ~kLinkedBit); }
    bool linked() const { return categoryAndLinked & kLinkedBit; }
    static constexpr size_t kNameOffset = 32;
    static constexpr quint8 kLinkedBit = 0x80;
};
static_assert(offsetof(FileRecord, blocks) + 5 == FileRecord::kNameOffset);
static_assert(kAllCategories.size() < FileRecord::kLinkedBit);

namespace {
constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kFirstRecord = (sizeof(FileSlab) + 7) & ~size_t(7);
constexpr size_t kSlabsPerBlock = largeblocks::kBlockBytes / kSlabBytes;
static_assert(largeblocks::kBlockBytes % kSlabBytes == 0);

size_t recordSize(size_t nameLength, bool linked)
{
    const size_t named = (FileRecord::kNameOffset + nameLength + 7) & ~size_t(7);
    return linked ? named + ((sizeof(LinkedFile) + 7) & ~size_t(7)) : named;
}

size_t recordSize(const FileRecord* record)
{
    return recordSize(record->nameLength, record->linked());
}

const LinkedFile* linkedFileOf(const FileRecord* record)
{
    const size_t named = (FileRecord::kNameOffset + record->nameLength + 7) & ~size_t(7);
    return reinterpret_cast<const LinkedFile*>(reinterpret_cast<const char*>(record) + named);
}

constexpr quint64 kMaxBlocks = (quint64(1) << 40) - 1;

void storeBlocks(FileRecord* record, qint64 allocated)
{
    const quint64 blocks = std::min<quint64>(quint64(std::max<qint64>(allocated, 0)) / 512, kMaxBlocks);
    for (int i = 0; i < 5; ++i)
        record->blocks[i] = quint8(blocks >> (8 * i));
}

qint64 loadBlocks(const FileRecord* record)
{
    quint64 blocks = 0;
    for (int i = 4; i >= 0; --i)
        blocks = (blocks << 8) | record->blocks[i];
    return qint64(blocks) * 512;
}

// Every record starts within the first kSlabBytes of its slab (a slab made for one
// over-long name holds that record alone).
FileSlab* slabOf(const FileRecord* record)
{
    return reinterpret_cast<FileSlab*>(reinterpret_cast<quintptr>(record) & ~quintptr(kSlabBytes - 1));
}

quint32 offsetIn(const FileRecord* record)
{
    return quint32(reinterpret_cast<quintptr>(record) & quintptr(kSlabBytes - 1));
}

// A folder's name follows its last field directly; the top of a chain that holds a home
// keeps it alive in a slot after its name, for every node below it.
static_assert(std::is_standard_layout_v<FolderNode>);
constexpr size_t kFolderNameOffset = offsetof(FolderNode, standardized) + 1;
using HomeOwner = std::shared_ptr<const HomePaths>;

size_t homeOwnerOffset(size_t nameLength)
{
    return (kFolderNameOffset + nameLength + alignof(HomeOwner) - 1) & ~(alignof(HomeOwner) - 1);
}

bool ownsHome(const FolderNode* folder)
{
    return !folder->parent && folder->home;
}

HomeOwner* homeOwnerOf(FolderNode* folder)
{
    return reinterpret_cast<HomeOwner*>(reinterpret_cast<char*>(folder) + homeOwnerOffset(folder->nameLength));
}

// Drops a reference, and with the last one the folder and then whichever of its ancestors
// it held the last reference on: a loop, as a chain can be deeper than the stack.
void releaseFolder(FolderNode* folder)
{
    while (folder && !folder->ref.deref()) {
        FolderNode* parent = folder->parent;
        if (ownsHome(folder))
            std::destroy_at(homeOwnerOf(folder));
        folder->~FolderNode();
        std::free(folder);
        folder = parent;
    }
}

// The longest path `folder` with `child` can make: each name and a separator before it.
qsizetype longestPath(const FolderNode* folder, QByteArrayView child)
{
    qsizetype length = child.size() + 1;
    for (const FolderNode* node = folder; node; node = node->parent)
        length += qsizetype(node->nameLength) + 1;
    return length;
}

// `component` after the `length` bytes at `out`, with a separator unless they end with one and
// without the component's own leading separators (paths::append's rule); the new length.
qsizetype putComponent(char* out, qsizetype length, QByteArrayView component)
{
    if (length == 0 || out[length - 1] != '/')
        out[length++] = '/';
    while (!component.isEmpty() && component.front() == '/')
        component = component.sliced(1);
    std::memcpy(out + length, component.data(), size_t(component.size()));
    return length + component.size();
}

// Writes the path of `folder`, with `child` appended when it is not null, at `out`, which has
// room for longestPath(); returns its length. Iterative from the top of the chain.
qsizetype putPath(const FolderNode* folder, QByteArrayView child, char* out)
{
    QVarLengthArray<const FolderNode*, 32> chain;
    for (const FolderNode* node = folder; node; node = node->parent)
        chain.append(node);
    const QByteArrayView top = chain.back()->name();
    std::memcpy(out, top.data(), size_t(top.size()));
    qsizetype length = top.size();
    for (qsizetype i = chain.size() - 2; i >= 0; --i)
        length = putComponent(out, length, chain[i]->name());
    if (!child.isNull())
        length = putComponent(out, length, child);
    return length;
}

// The path of `folder`, with `child` appended when it is not null, into `out` (its memory
// reused when it has room).
void pathInto(const FolderNode* folder, QByteArrayView child, QByteArray& out)
{
    out.resize(longestPath(folder, child));
    out.resize(putPath(folder, child, out.data()));
}

QByteArray pathOf(const FolderNode* folder, QByteArrayView child)
{
    QByteArray out;
    pathInto(folder, child, out);
    return out;
}

void releaseBlock(SlabBlock* block)
{
    if (block->holds.deref())
        return;
    largeblocks::release(block->memory);
    delete block;
}

void releaseSlab(FileSlab* slab)
{
    if (slab->ref.deref())
        return;
    char* base = reinterpret_cast<char*>(slab);
    for (quint32 offset = quint32(kFirstRecord); offset < slab->used;) {
        auto* record = reinterpret_cast<FileRecord*>(base + offset);
        releaseFolder(record->folder);
        offset += quint32(recordSize(record));
    }
    SlabBlock* block = slab->block;
    slab->~FileSlab();
    if (block)
        releaseBlock(block);
    else
        std::free(slab);
}

// The next slab's worth of `block`, replacing it with a new block when it is used up; null
// when no block could be had.
void* cutSlab(SlabBlock*& block)
{
    if (block && block->slabsCut == kSlabsPerBlock)
        releaseBlock(std::exchange(block, nullptr));
    if (!block) {
        void* memory = largeblocks::allocate();
        if (!memory)
            return nullptr;
        block = new SlabBlock;
        block->memory = static_cast<char*>(memory);
    }
    block->holds.ref();
    return block->memory + kSlabBytes * block->slabsCut++;
}

FileSlab* placeSlab(void* memory, size_t bytes, SlabBlock* block, quint32 serial, quint64 keyHi, quint64 keyLo)
{
    auto* slab = new (memory) FileSlab;
    slab->used = quint32(kFirstRecord);
    slab->end = quint32(bytes);
    slab->serial = serial;
    slab->keyHi = keyHi;
    slab->keyLo = keyLo;
    slab->block = block;
    return slab;
}

// A keyed bijection of the 62-bit counter space: distinct records of one factory never share
// an id, and the ids look random. The version (4) and variant bits are fixed.
QUuid idFor(quint64 keyHi, quint64 keyLo, quint64 seq)
{
    constexpr quint64 mask62 = (quint64(1) << 62) - 1;
    quint64 x = (seq + keyLo) & mask62;
    x ^= x >> 31;
    x = (x * 0x7fb5d329728ea185ULL) & mask62;
    x ^= x >> 27;
    x = (x * 0x81dadef4bc2dd44dULL) & mask62;
    x ^= x >> 33;
    const quint64 lo = x | 0x8000000000000000ULL;
    const quint64 hi = (keyHi & ~quint64(0xF000)) | 0x4000;
    return QUuid(uint(hi >> 32), ushort(hi >> 16), ushort(hi), uchar(lo >> 56), uchar(lo >> 48), uchar(lo >> 40),
                 uchar(lo >> 32), uchar(lo >> 24), uchar(lo >> 16), uchar(lo >> 8), uchar(lo));
}
} // namespace

QByteArrayView FolderNode::name() const
{
    return {reinterpret_cast<const char*>(this) + kFolderNameOffset, qsizetype(nameLength)};
}

QByteArray FolderNode::path() const
{
    return pathOf(this, QByteArrayView());
}

QByteArray FolderNode::pathWith(QByteArrayView child) const
{
    return pathOf(this, child.isNull() ? QByteArrayView("") : child);
}

FileItem::FileItem(const FileRecord* record) : d(record)
{
    if (d)
        slabOf(d)->ref.ref();
}

FileItem::FileItem(const FileItem& other) : d(other.d)
{
    if (d)
        slabOf(d)->ref.ref();
}

QList<FileItem> FileItem::permuted(const QList<FileItem>& items, std::span<const quint64> order)
{
    Q_ASSERT(qsizetype(order.size()) == items.size());
    FileSlab* run = nullptr;
    int runLength = 0;
    for (const FileItem& item : items) {
        FileSlab* slab = item.d ? slabOf(item.d) : nullptr;
        if (slab != run) {
            if (run)
                run->ref.fetchAndAddRelaxed(runLength);
            run = slab;
            runLength = 0;
        }
        ++runLength;
    }
    if (run)
        run->ref.fetchAndAddRelaxed(runLength);

    // The positions jump across the list: each slot is loaded a few steps before it is read.
    constexpr size_t kAhead = 16;
    const FileItem* from = items.constData();
    QList<FileItem> out(items.size());
    FileItem* to = out.data();
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size())
            __builtin_prefetch(from + order[i + kAhead]);
        to[i].d = from[order[i]].d;
    }
    return out;
}

FileItem& FileItem::operator=(const FileItem& other)
{
    if (other.d)
        slabOf(other.d)->ref.ref();
    if (d)
        releaseSlab(slabOf(d));
    d = other.d;
    return *this;
}

FileItem& FileItem::operator=(FileItem&& other) noexcept
{
    if (this != &other) {
        if (d)
            releaseSlab(slabOf(d));
        d = other.d;
        other.d = nullptr;
    }
    return *this;
}

FileItem::~FileItem()
{
    if (d)
        releaseSlab(slabOf(d));
}

FileItem FileItem::make(QByteArrayView path, qint64 bytes, std::optional<qint64> modifiedMs, const FileSpace& space)
{
    FileItemFactory factory(FileItemFactory::SlabSize::OneRecord);
    const QByteArray folderPath = paths::parent(path);
    FolderNode* folder = factory.newFolder(folderPath, nullptr);
    folder->standardized = paths::standardize(path) == path;
    FileItem item = factory.make(folder, paths::lastComponent(path), bytes, modifiedMs, space);
    factory.releaseFolder(folder);
    return item;
}

QUuid FileItem::id() const
{
    if (!d)
        return {};
    const FileSlab* slab = slabOf(d);
    // An offset is a multiple of 8 below 64 KiB: 13 bits, under the slab's serial.
    return idFor(slab->keyHi, slab->keyLo, (quint64(slab->serial) << 13) | (offsetIn(d) >> 3));
}

QByteArray FileItem::path() const
{
    if (!d)
        return {};
    return d->folder->pathWith(name());
}

void FileItem::pathInto(QByteArray& out) const
{
    if (!d) {
        out.resize(0);
        return;
    }
    ::pathInto(d->folder, name(), out);
}

QByteArrayView FileItem::name() const
{
    return d ? QByteArrayView(d->name(), d->nameLength) : QByteArrayView();
}

QByteArray FileItem::folderPath() const
{
    return d ? d->folder->path() : QByteArray();
}

const FolderNode* FileItem::folder() const
{
    return d ? d->folder : nullptr;
}

qint64 FileItem::bytes() const
{
    return d ? d->bytes : 0;
}

qint64 FileItem::allocatedBytes() const
{
    return d ? loadBlocks(d) : 0;
}

std::optional<LinkedFile> FileItem::linkedFile() const
{
    if (!d || !d->linked())
        return std::nullopt;
    return *linkedFileOf(d);
}

std::optional<qint64> FileItem::modifiedMs() const
{
    if (!d || d->modifiedMs == kNoDate)
        return std::nullopt;
    return d->modifiedMs;
}

std::optional<QDateTime> FileItem::modified() const
{
    const std::optional<qint64> ms = modifiedMs();
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

Category FileItem::category() const
{
    return d ? d->category() : Category::Other;
}

bool operator==(const FileItem& a, const FileItem& b)
{
    if (a.d == b.d)
        return true;
    if (!a.d || !b.d)
        return false;
    return a.id() == b.id() && a.bytes() == b.bytes() && a.modifiedMs() == b.modifiedMs() && a.path() == b.path();
}

size_t qHash(const FileItem& item, size_t seed)
{
    const std::optional<qint64> modified = item.modifiedMs();
    return qHashMulti(seed, item.id(), item.path(), item.bytes(), modified.has_value(), modified.value_or(0));
}

FileItemFactory::FileItemFactory(SlabSize slabSize) : m_slabBytes(slabSize == SlabSize::Full ? kSlabBytes : 0)
{
    // Seeded once per process from the system: a factory per revalidated item costs no
    // system call.
    QRandomGenerator* random = QRandomGenerator::global();
    m_keyHi = random->generate64();
    m_keyLo = random->generate64();
}

FileItemFactory::~FileItemFactory()
{
    if (m_slab)
        releaseSlab(m_slab);
    if (m_block)
        releaseBlock(m_block);
}

// A slab of at least the factory's slab size (header included) with room for a record of
// `recordBytes`; always aligned to kSlabBytes, whatever its size.
FileSlab* FileItemFactory::newSlab(size_t recordBytes)
{
    const quint32 serial = m_nextSlab++;
    const bool fullSize = m_slabBytes == kSlabBytes && kFirstRecord + recordBytes <= kSlabBytes;
    if (fullSize && serial > 0) {
        if (void* memory = cutSlab(m_block))
            return placeSlab(memory, kSlabBytes, m_block, serial, m_keyHi, m_keyLo);
    }
    const size_t bytes = std::max(m_slabBytes, kFirstRecord + recordBytes);
    void* memory = nullptr;
    if (::posix_memalign(&memory, kSlabBytes, bytes) != 0)
        throw std::bad_alloc();
    return placeSlab(memory, bytes, nullptr, serial, m_keyHi, m_keyLo);
}

// A node with its name and `extraBytes` after it, its parent and home not yet set.
FolderNode* FileItemFactory::allocateFolder(QByteArrayView name, size_t extraBytes)
{
    const size_t nameLength = size_t(name.size());
    const size_t bytes = extraBytes > 0 ? homeOwnerOffset(nameLength) + extraBytes
                                        : std::max(sizeof(FolderNode), kFolderNameOffset + nameLength);
    void* memory = std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    auto* folder = new (memory) FolderNode;
    folder->ref.ref();
    folder->number = m_nextFolder++;
    folder->nameLength = quint32(nameLength);
    if (nameLength > 0)
        std::memcpy(reinterpret_cast<char*>(folder) + kFolderNameOffset, name.data(), nameLength);
    folder->standardized = true;
    return folder;
}

FolderNode* FileItemFactory::newFolder(QByteArrayView path, std::shared_ptr<const HomePaths> home)
{
    FolderNode* folder = allocateFolder(path, home ? sizeof(HomeOwner) : 0);
    if (home) {
        folder->home = home.get();
        folder->facts = folderFacts(path, *home);
        folder->hasFacts = true;
        new (homeOwnerOf(folder)) HomeOwner(std::move(home));
    }
    return folder;
}

FolderNode* FileItemFactory::newSubfolder(FolderNode* parent, QByteArrayView name, Facts facts)
{
    FolderNode* folder = allocateFolder(name, 0);
    parent->ref.ref();
    folder->parent = parent;
    folder->standardized = parent->standardized;
    folder->home = parent->home;
    if (folder->home && facts == Facts::Computed) {
        folder->facts = folderFacts(folder->path(), *folder->home);
        folder->hasFacts = true;
    }
    return folder;
}

void FileItemFactory::releaseFolder(FolderNode* folder)
{
    ::releaseFolder(folder);
}

FileItem FileItemFactory::make(FolderNode* folder, QByteArrayView name, qint64 bytes, std::optional<qint64> modifiedMs,
                               const FileSpace& space)
{
    const size_t nameLength = std::min<size_t>(size_t(name.size()), 0xFFFF);
    const bool linked = space.links > 1;
    const size_t size = recordSize(nameLength, linked);
    if (!m_slab || m_slab->used + size > m_slab->end) {
        if (m_slab)
            releaseSlab(m_slab);
        m_slab = newSlab(size);
    }
    auto* record = reinterpret_cast<FileRecord*>(reinterpret_cast<char*>(m_slab) + m_slab->used);
    record->folder = folder;
    folder->ref.ref();
    record->bytes = bytes;
    record->modifiedMs = modifiedMs.value_or(kNoDate);
    record->nameLength = quint16(nameLength);
    record->categoryAndLinked = quint8(categoryOfName(name.first(qsizetype(nameLength))));
    storeBlocks(record, space.allocated);
    if (nameLength > 0) // an empty view may hold no pointer at all ("/" has no name)
        std::memcpy(const_cast<char*>(record->name()), name.data(), nameLength);
    if (linked) {
        record->categoryAndLinked |= FileRecord::kLinkedBit;
        new (const_cast<LinkedFile*>(linkedFileOf(record))) LinkedFile{space.device, space.inode, space.links};
    }
    m_slab->used += quint32(size);
    return FileItem(record);
}
