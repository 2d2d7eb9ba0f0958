// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/ChunkHasher.h"

ChunkHasher::ChunkHasher(qint64 chunkBytes, std::stop_token stop) : m_reader(chunkBytes, stop), m_stop(std::move(stop))
{
}

bool ChunkHasher::hashOnward(const std::vector<PartialHash*>& files, qint64 limit, const ChunkHook& afterChunk)
{
    // Files are queued in order, and a chunk's piece minus `first` is used as its index in
    // `files`: if pieces 7, 8 and 9 are queued, piece 8 is files[1].
    qsizetype first = -1;
    for (PartialHash* file : files) {
        const qsizetype index = m_reader.queue({file->path, file->offset, limit, file->identity});
        if (first < 0)
            first = index;
    }
    qsizetype current = -1;
    while (const std::optional<ReadAhead::Chunk> chunk = m_reader.next()) {
        PartialHash& file = *files[size_t(chunk->piece - first)];
        // Cancellation is tested once when a new file's first chunk arrives, before any of that
        // file is hashed.
        if (chunk->piece != current) {
            current = chunk->piece;
            if (stopped())
                return false;
        }
        // A failed file keeps its hash and offset, and adds nothing to bytesRead. The hook still
        // hears of it, and the loop goes on with later chunks.
        if (chunk->failed) {
            file.failed = true;
            if (afterChunk)
                afterChunk(file);
            continue;
        }
        // Kept with the new offset, so a later hashOnward call queues the file from here with this
        // identity.
        file.identity = chunk->identity;
        file.hash.add(chunk->bytes);
        file.offset += chunk->bytes.size();
        file.ended = chunk->endOfFile;
        m_bytesRead += chunk->bytes.size();
        if (afterChunk)
            afterChunk(file);
        if (stopped())
            return false;
    }
    // True only when the reader ran out of chunks with no stop requested.
    return !stopped();
}
