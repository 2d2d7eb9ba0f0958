// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// A regular file opened for reading; the descriptor is closed when the object ends (or by
// close()), on every path. Movable, not copyable; one thread at a time.
class ReadableFile {
public:
    // Which file a path named when it was opened, and in which state: equal identities are
    // the same file, unchanged in between (its status-change time moves on every write,
    // truncation, rename, new name or change of owner or mode; its size and modification
    // time say so too where those times fall within one tick of the clock).
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 changedSeconds = 0;
        qint64 changedNanoseconds = 0;
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        quint64 links = 1; // names the file has, in any folder
        friend bool operator==(const Identity&, const Identity&) = default;
    };

    // Opens `path` for sequential reading. Absent when it cannot be opened, or when the path
    // does not name a regular file itself: a symbolic link is not followed, and a fifo or
    // device is refused without waiting on it, so reading always reaches an end. Any length
    // of path works: a long one is opened relative to its folders.
    static std::optional<ReadableFile> open(QByteArrayView path);

    // The identity of the regular file `path` names now, as open() would find it. Absent
    // when open() would fail: gone, no longer a regular file, or not readable.
    static std::optional<Identity> identityAt(QByteArrayView path);

    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&& other) noexcept;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile();

    Identity identity() const { return m_identity; }

    // Moves the read position to `offset` bytes from the start; false on failure.
    bool seek(qint64 offset);

    // Reads up to `maxBytes` into `buffer`: fewer only at the end of the file. Returns the
    // count read (0 at the end) or -1 on a read error.
    qint64 read(char* buffer, qint64 maxBytes);

    // Where the file's first extent lies on its device (FIEMAP), in bytes: reading files of a
    // spinning disk in this order spares the head its seeks. Absent where the file system
    // refuses to say (tmpfs, network file systems), or for a file with no extent yet.
    std::optional<quint64> firstExtentOnDevice() const;

    // Whether the bytes from `offset` to `end` (or the file's end, when that comes first) are
    // all in the page cache, so that reading them waits for no disk (mincore() over a mapping
    // that is never touched). False when that cannot be told. The kernel answers only for
    // files this user owns or may write; of others it says they are cached.
    bool isCached(qint64 offset, qint64 end) const;

    // Closes now; a failure to close is ignored. Reading afterwards fails.
    void close();

private:
    ReadableFile(int descriptor, Identity identity) : m_descriptor(descriptor), m_identity(identity) {}
    int m_descriptor = -1;
    Identity m_identity;
};
