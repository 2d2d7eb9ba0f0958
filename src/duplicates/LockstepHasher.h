#pragma once

#include "duplicates/ChunkHasher.h"
#include "platform/ReadableFile.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// Hashes several files at once on one thread: a chunk of each open file is read in turn,
// then the chunks are hashed together (Sha256::addTogether), one file per vector lane. A
// file that ends, fails or reaches the limit gives its place to the next one taken. Each
// file is still read in order, each byte once. Memory: one chunk buffer per place used.
// Threading: one thread at a time uses an object.
class LockstepHasher {
public:
    // The next file to hash, or nullptr when there is none.
    using Take = std::function<PartialHash*()>;

    LockstepHasher(qint64 chunkBytes, int places, std::stop_token stop);

    bool stopped() const { return m_stop.stop_requested(); }

    // How many files are held at once from now on, between 1 and the count constructed with.
    void setPlaces(int places);

    // Hashes the files `take` gives on from where each stands, to its end or until `limit`
    // bytes of it are hashed, up to the number of places at a time; files that cannot be
    // read are marked failed. A file read before must still be the same, unchanged file.
    // Cancellation is tested before each file is opened and after each round of chunks;
    // false when stopped. `afterChunk` is called after each file's chunk and after each
    // file that failed.
    bool hashOnward(const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk = {});

    qint64 bytesRead() const { return m_bytesRead; }

private:
    struct Place {
        PartialHash* file = nullptr; // none: free
        std::optional<ReadableFile> opened;
        std::unique_ptr<char[]> buffer; // allocated on first use
        qint64 got = 0;                 // bytes in the buffer, -1 after a read error
        bool endOfFile = false;
    };

    bool hashAll(const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk);
    bool fill(Place& place, const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk);
    void readChunk(Place& place, qint64 limit);
    void hashChunks();
    void settle(Place& place, qint64 limit, const ChunkHasher::ChunkHook& afterChunk);

    const qint64 m_chunkBytes;
    std::vector<Place> m_places;
    size_t m_used = 1; // places in use: the first ones
    std::stop_token m_stop;
    qint64 m_bytesRead = 0;
};
