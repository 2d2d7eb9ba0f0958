#include "model/FileItem.h"

#include "model/ItemRules.h"
#include "platform/Paths.h"

#include <QHashFunctions>
#include <QRandomGenerator>

#include <cstdlib>
#include <cstring>
#include <limits>

// Records live in slabs of about 64 KiB. A slab is freed when no FileItem refers to any of
// its records and its factory has moved on; it then releases its records' folders.
struct FileSlab {
    QAtomicInt ref{1};
    quint32 used = 0;
    quint32 capacity = 0;
    quint64 keyHi = 0;
    quint64 keyLo = 0;
    char* data() { return reinterpret_cast<char*>(this + 1); }
};

struct FileRecord {
    FileSlab* slab;
    FolderNode* folder;
    qint64 bytes;
    qint64 modifiedMs;
    quint32 seq;
    quint16 nameLength;
    quint8 category;
    const char* name() const { return reinterpret_cast<const char*>(this + 1); }
};

namespace {
constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();
constexpr size_t kSlabBytes = 64 * 1024 - sizeof(FileSlab) - 16;

size_t recordSize(size_t nameLength)
{
    return (sizeof(FileRecord) + nameLength + 7) & ~size_t(7);
}

void releaseFolder(FolderNode* folder)
{
    if (folder && !folder->ref.deref())
        delete folder;
}

void releaseSlab(FileSlab* slab)
{
    if (slab->ref.deref())
        return;
    for (quint32 offset = 0; offset < slab->used;) {
        auto* record = reinterpret_cast<FileRecord*>(slab->data() + offset);
        releaseFolder(record->folder);
        offset += quint32(recordSize(record->nameLength));
    }
    std::free(slab);
}

FileSlab* newSlab(size_t capacity, quint64 keyHi, quint64 keyLo)
{
    void* memory = std::malloc(sizeof(FileSlab) + capacity);
    if (!memory)
        throw std::bad_alloc();
    auto* slab = new (memory) FileSlab;
    slab->capacity = quint32(capacity);
    slab->keyHi = keyHi;
    slab->keyLo = keyLo;
    return slab;
}

// A keyed bijection of the 62-bit counter space: distinct records of one factory never share
// an id, and the ids look random. The version (4) and variant bits are fixed.
QUuid idFor(quint64 keyHi, quint64 keyLo, quint32 seq)
{
    constexpr quint64 mask62 = (quint64(1) << 62) - 1;
    quint64 x = (quint64(seq) + keyLo) & mask62;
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

FileItem::FileItem(const FileRecord* record) : d(record)
{
    if (d)
        d->slab->ref.ref();
}

FileItem::FileItem(const FileItem& other) : d(other.d)
{
    if (d)
        d->slab->ref.ref();
}

FileItem& FileItem::operator=(const FileItem& other)
{
    if (other.d)
        other.d->slab->ref.ref();
    if (d)
        releaseSlab(d->slab);
    d = other.d;
    return *this;
}

FileItem& FileItem::operator=(FileItem&& other) noexcept
{
    if (this != &other) {
        if (d)
            releaseSlab(d->slab);
        d = other.d;
        other.d = nullptr;
    }
    return *this;
}

FileItem::~FileItem()
{
    if (d)
        releaseSlab(d->slab);
}

FileItem FileItem::make(QByteArrayView path, qint64 bytes, std::optional<qint64> modifiedMs)
{
    FileItemFactory factory;
    const QByteArray folderPath = paths::parent(path);
    FolderNode* folder = factory.newFolder(folderPath, nullptr);
    folder->standardized = paths::standardize(path) == path;
    FileItem item = factory.make(folder, paths::lastComponent(path), bytes, modifiedMs);
    factory.releaseFolder(folder);
    return item;
}

QUuid FileItem::id() const
{
    return d ? idFor(d->slab->keyHi, d->slab->keyLo, d->seq) : QUuid();
}

QByteArray FileItem::path() const
{
    if (!d)
        return {};
    return paths::append(d->folder->path, name());
}

QByteArrayView FileItem::name() const
{
    return d ? QByteArrayView(d->name(), d->nameLength) : QByteArrayView();
}

QByteArrayView FileItem::folderPath() const
{
    return d ? QByteArrayView(d->folder->path) : QByteArrayView();
}

const FolderNode* FileItem::folder() const
{
    return d ? d->folder : nullptr;
}

qint64 FileItem::bytes() const
{
    return d ? d->bytes : 0;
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
    return d ? Category(d->category) : Category::Other;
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

FileItemFactory::FileItemFactory()
{
    QRandomGenerator* random = QRandomGenerator::system();
    m_keyHi = random->generate64();
    m_keyLo = random->generate64();
}

FileItemFactory::~FileItemFactory()
{
    if (m_slab)
        releaseSlab(m_slab);
}

FolderNode* FileItemFactory::newFolder(QByteArray path, std::shared_ptr<const HomePaths> home)
{
    auto* folder = new FolderNode;
    folder->ref.ref();
    folder->path = std::move(path);
    folder->standardized = true;
    if (home) {
        folder->facts = folderFacts(folder->path, *home);
        folder->factsHome = std::move(home);
    }
    return folder;
}

void FileItemFactory::releaseFolder(FolderNode* folder)
{
    ::releaseFolder(folder);
}

FileItem FileItemFactory::make(FolderNode* folder, QByteArrayView name, qint64 bytes, std::optional<qint64> modifiedMs)
{
    const size_t nameLength = std::min<size_t>(size_t(name.size()), 0xFFFF);
    const size_t size = recordSize(nameLength);
    if (!m_slab || m_slab->used + size > m_slab->capacity) {
        if (m_slab)
            releaseSlab(m_slab);
        m_slab = newSlab(std::max(kSlabBytes, size), m_keyHi, m_keyLo);
    }
    auto* record = reinterpret_cast<FileRecord*>(m_slab->data() + m_slab->used);
    record->slab = m_slab;
    record->folder = folder;
    folder->ref.ref();
    record->bytes = bytes;
    record->modifiedMs = modifiedMs.value_or(kNoDate);
    record->seq = m_next++;
    record->nameLength = quint16(nameLength);
    record->category = quint8(categoryOfName(name.first(qsizetype(nameLength))));
    if (nameLength > 0) // an empty view may hold no pointer at all ("/" has no name)
        std::memcpy(const_cast<char*>(record->name()), name.data(), nameLength);
    m_slab->used += quint32(size);
    return FileItem(record);
}
