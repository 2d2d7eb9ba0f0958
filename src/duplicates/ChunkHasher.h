// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/ReadAhead.h"
#include "platform/ReadableFile.h"
#include "platform/Sha256.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// One file's SHA-256 computation, carried on from read to read.
struct PartialHash {
    QByteArray path;
    Sha256 hash;
    qint64 offset = 0;                              // bytes hashed so far
    bool ended = false;                             // the end of the file was reached: `hash` covers all of it
    bool failed = false;                            // the file could not be read, or is no longer the file first read
    std::optional<ReadableFile::Identity> identity; // of the file first read
};

// Feeds files to their hashes through one read-ahead, one file after another.
// Threading: one thread at a time uses an object.
class ChunkHasher {
public:
    // Called after every chunk hashed and after every file that failed.
    using ChunkHook = std::function<void(const PartialHash& file)>;

    ChunkHasher(qint64 chunkBytes, std::stop_token stop);

    bool stopped() const { return m_stop.stop_requested(); }

    // Hashes each file on from where it stands, to its end or until `limit` bytes of it are
    // hashed; files that cannot be read are marked failed. A file read before must still be
    // the same, unchanged file. Cancellation is tested before each file's first chunk and
    // after each chunk; false when stopped.
    bool hashOnward(const std::vector<PartialHash*>& files, qint64 limit, const ChunkHook& afterChunk = {});

    qint64 bytesRead() const { return m_bytesRead; }

private:
    ReadAhead m_reader;
    std::stop_token m_stop;
    qint64 m_bytesRead = 0;
};
