/*
 * Hashes files in lockstep: each round fills free places with files from `take`, reads one chunk
 * into every occupied place, hashes all those chunks in one Sha256::addTogether call and then
 * settles each place. Each file's offset, identity and hash state live in its PartialHash, so a
 * file can be reopened later and resumed where its hash stands. afterChunk reports a file after
 * each chunk, and also when it is skipped or fails to open. A stop ends the rounds; hashOnward
 * then lets every held file go.
 */
#include "duplicates/LockstepHasher.h"

#include <algorithm>

LockstepHasher::LockstepHasher(qint64 chunkBytes, int places, std::stop_token stop)
    : m_chunkBytes(chunkBytes), m_places(size_t(std::max(places, 1))), m_used(m_places.size()), m_stop(std::move(stop))
{
}

void LockstepHasher::setPlaces(int places)
{
    // Only the first m_used places are refilled, but hashAll reads every occupied place, so
    // lowering the count lets files already held run to their end.
    m_used = std::clamp(size_t(std::max(places, 1)), size_t(1), m_places.size());
}

bool LockstepHasher::hashOnward(const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk)
{
    const bool finished = hashAll(take, limit, afterChunk);
    // After a stop, files still held are let go: the next call starts with every place free.
    for (Place& place : m_places) {
        place.file = nullptr;
        place.opened.reset();
    }
    return finished;
}

bool LockstepHasher::hashAll(const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk)
{
    // Once `take` runs dry, it is not asked again during this call.
    bool more = true; // `take` may still give files
    for (;;) {
        for (size_t i = 0; i < m_used; ++i) {
            Place& place = m_places[i];
            if (!place.file && more) {
                if (stopped())
                    return false;
                more = fill(place, take, limit, afterChunk);
            }
        }
        bool busy = false;
        for (Place& place : m_places) {
            if (place.file) {
                readChunk(place, limit);
                busy = true;
            }
        }
        // No place is occupied and nothing is left to take: the call finishes, reporting false if
        // a stop came meanwhile.
        if (!busy)
            return !stopped();
        hashChunks();
        for (Place& place : m_places) {
            if (place.file)
                settle(place, limit, afterChunk);
        }
        if (stopped())
            return false;
    }
}

// Opens the next file `take` gives that can be read where its hash stands; false when none is left.
bool LockstepHasher::fill(Place& place, const Take& take, qint64 limit, const ChunkHasher::ChunkHook& afterChunk)
{
    while (PartialHash* file = take()) {
        std::optional<ReadableFile> opened = ReadableFile::open(file->path);
        // A file that cannot open, is no longer the file hashed before, or cannot seek to its
        // offset is marked failed and never occupies a place.
        if (!opened || (file->identity && *file->identity != opened->identity()) ||
            (file->offset > 0 && !opened->seek(file->offset))) {
            file->failed = true;
            if (afterChunk)
                afterChunk(*file);
            continue;
        }
        // The identity is recorded on first open, so each later resumption must open the same
        // file.
        file->identity = opened->identity();
        // A file already at the limit is reported but left unread.
        if (file->offset >= limit) {
            if (afterChunk)
                afterChunk(*file);
            continue;
        }
        place.file = file;
        place.opened = std::move(opened);
        if (!place.buffer)
            place.buffer.reset(new char[size_t(m_chunkBytes)]);
        return true;
    }
    return false;
}

void LockstepHasher::readChunk(Place& place, qint64 limit)
{
    // The read never passes the limit: with 1 MiB chunks, a limit of 4 MiB and an offset of 3.5
    // MiB, only 0.5 MiB is asked for.
    const qint64 want = std::min(m_chunkBytes, limit - place.file->offset);
    place.got = place.opened->read(place.buffer.get(), want);
    place.endOfFile = place.got >= 0 && place.got < want; // reads come short only at the end of the file
}

void LockstepHasher::hashChunks()
{
    std::vector<Sha256*> hashes;
    std::vector<QByteArrayView> chunks;
    for (Place& place : m_places) {
        // Failed and empty reads add nothing to any hash.
        if (place.file && place.got > 0) {
            hashes.push_back(&place.file->hash);
            chunks.emplace_back(place.buffer.get(), place.got);
        }
    }
    Sha256::addTogether(hashes, chunks);
}

// Records what the place's chunk did to its file, and frees the place once the file is done.
void LockstepHasher::settle(Place& place, qint64 limit, const ChunkHasher::ChunkHook& afterChunk)
{
    PartialHash& file = *place.file;
    if (place.got < 0) {
        file.failed = true;
    } else {
        file.offset += place.got;
        file.ended = place.endOfFile;
        m_bytesRead += place.got;
    }
    // A failed, ended or limit-reaching file frees its place for the next round's fill.
    if (file.failed || file.ended || file.offset >= limit) {
        place.file = nullptr;
        place.opened.reset();
    }
    if (afterChunk)
        afterChunk(file);
}
