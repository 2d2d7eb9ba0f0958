// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/ReadAhead.h"

#include <functional>

// All kBuffers chunk buffers are allocated here, whatever the file sizes, and each slot index
// starts on the free list.
ReadAhead::ReadAhead(qint64 chunkBytes, std::stop_token stop) : m_chunkBytes(chunkBytes), m_stop(stop)
{
    for (int i = 0; i < kBuffers; ++i) {
        m_buffers.push_back(std::unique_ptr<char[]>(new char[size_t(chunkBytes)]));
        m_freeSlots.push_back(i);
    }
    m_thread = std::jthread([this](std::stop_token own) { read(own); });
    // The callback runs at once if `stop` was already requested. It is therefore registered only
    // after m_thread holds the reading thread, and it passes the caller's stop on to that thread's
    // waits.
    m_forwardStop.emplace(stop, std::function<void()>([this] { m_thread.request_stop(); }));
}

ReadAhead::~ReadAhead()
{
    // The forwarding callback is removed first, so the caller's stop source can no longer call
    // into m_thread while it is being stopped and joined.
    m_forwardStop.reset();
    m_thread.request_stop();
    m_thread.join();
}

qsizetype ReadAhead::queue(Piece piece)
{
    std::lock_guard lock(m_mutex);
    m_pieces.push_back(std::move(piece));
    m_changed.notify_all();
    // The index is the count before this call, so the first piece queued is 0.
    return m_queued++;
}

std::optional<ReadAhead::Chunk> ReadAhead::next()
{
    std::unique_lock lock(m_mutex);
    // The buffer of the chunk handed out last time goes back only now, which keeps its bytes valid
    // until this call.
    if (m_heldSlot >= 0) {
        m_freeSlots.push_back(std::exchange(m_heldSlot, -1));
        m_changed.notify_all();
    }
    // Once every queued piece has had its last chunk, the reader has nothing more to deliver, so
    // waiting below would block for good.
    if (m_delivered == m_queued)
        return std::nullopt;
    m_changed.wait(lock, [this] { return !m_ready.empty() || m_stopped || m_stop.stop_requested(); });
    // An empty queue with m_stopped set means the reading thread has ended.
    if (m_ready.empty() || m_stop.stop_requested())
        return std::nullopt;
    Ready ready = std::move(m_ready.front());
    m_ready.pop_front();
    m_heldSlot = ready.slot;
    // A piece counts as delivered only at its last chunk, and failed chunks are always last.
    if (ready.chunk.last)
        ++m_delivered;
    return ready.chunk;
}

void ReadAhead::read(std::stop_token stop)
{
    for (;;) {
        Piece piece;
        qsizetype index = 0;
        {
            std::unique_lock lock(m_mutex);
            // This returns false only when stop is requested while no piece waits.
            if (!m_changed.wait(lock, stop, [this] { return !m_pieces.empty(); }))
                break;
            piece = std::move(m_pieces.front());
            m_pieces.pop_front();
            index = m_nextToRead++;
        }
        readPiece(index, piece, stop);
    }
    // Waking next() here lets a consumer waiting on an ended reader return instead of blocking.
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

void ReadAhead::readPiece(qsizetype index, const Piece& piece, std::stop_token stop)
{
    Chunk failed;
    failed.piece = index;
    failed.last = true;
    failed.failed = true;
    std::optional<ReadableFile> file = ReadableFile::open(piece.path);
    if (!file || (piece.sameFileAs && *piece.sameFileAs != file->identity()) ||
        (piece.offset > 0 && !file->seek(piece.offset))) {
        // A failure carries no buffer, so it holds slot -1.
        deliver({failed, -1});
        return;
    }
    failed.identity = file->identity();
    for (qint64 offset = piece.offset;;) {
        const int slot = takeFreeSlot(stop);
        // Stopped while waiting for a buffer: the piece ends undelivered, and next() sees the
        // stop.
        if (slot < 0)
            return;
        // For example, with chunkBytes 1 MiB, limit 2.5 MiB and offset 2 MiB, want is 0.5 MiB.
        // That read brings offset to the limit, so the chunk is last.
        const qint64 want = std::min(m_chunkBytes, piece.limit - offset);
        const qint64 got = file->read(m_buffers[size_t(slot)].get(), want);
        if (got < 0) {
            // The slot is freed before the failure is delivered, since the failure holds no
            // buffer.
            std::lock_guard lock(m_mutex);
            m_freeSlots.push_back(slot);
            m_changed.notify_all();
            deliver({failed, -1});
            return;
        }
        offset += got;
        Chunk chunk;
        chunk.piece = index;
        chunk.bytes = QByteArrayView(m_buffers[size_t(slot)].get(), got);
        chunk.endOfFile = got < want; // reads come short only at the end of the file
        chunk.last = chunk.endOfFile || offset >= piece.limit;
        chunk.identity = file->identity();
        deliver({chunk, slot});
        if (chunk.last)
            return;
    }
}

int ReadAhead::takeFreeSlot(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait(lock, stop, [this] { return !m_freeSlots.empty(); }))
        return -1;
    const int slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    return slot;
}

void ReadAhead::deliver(Ready ready)
{
    std::lock_guard lock(m_mutex);
    m_ready.push_back(std::move(ready));
    m_changed.notify_all();
}
