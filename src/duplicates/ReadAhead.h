// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReadableFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

// Reads pieces of files on a thread of its own, one piece after another in the order they
// were queued, a few chunks ahead of the caller: copying the bytes out of the file system
// overlaps with hashing them, while every file is still read sequentially and only once
// (verification of the benchmark fixture: a median 423 ms against 487 ms with no read
// overlapping the hashing, bench/README.md). Memory is a fixed handful of chunk buffers
// whatever the file sizes.
//
// Threading: one consumer thread calls queue() and next(); the reading thread is internal.
class ReadAhead {
public:
    static constexpr qint64 kToTheEnd = std::numeric_limits<qint64>::max();
    // Chunk buffers held: one chunk being hashed, one read and waiting, one being read.
    // Reading a chunk from the page cache takes a small part of the time hashing it does, so
    // a deeper queue only holds memory (the kernel reads ahead of a sequential reader on its
    // own).
    static constexpr int kBuffers = 3;

    struct Piece {
        QByteArray path;
        qint64 offset = 0;        // where reading starts
        qint64 limit = kToTheEnd; // reading stops when this many bytes of the file are read
        // When present, the path must still name this file, or the piece fails.
        std::optional<ReadableFile::Identity> sameFileAs;
    };

    struct Chunk {
        qsizetype piece = 0;             // index in queueing order, from 0
        QByteArrayView bytes;            // valid until the next call of next()
        bool last = false;               // the piece ends with this chunk
        bool endOfFile = false;          // the file ended within these bytes
        bool failed = false;             // the piece could not be opened or read; no bytes
        ReadableFile::Identity identity; // of the file read
    };

    ReadAhead(qint64 chunkBytes, std::stop_token stop);
    ~ReadAhead(); // stops reading and waits for the reading thread
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Queues a piece; returns its index.
    qsizetype queue(Piece piece);

    // The next chunk, in order. Absent when every queued piece has been delivered to its
    // last chunk, or when stop was requested.
    std::optional<Chunk> next();

private:
    struct Ready {
        Chunk chunk;
        int slot = -1; // buffer holding the bytes, -1 for none
    };

    void read(std::stop_token stop);
    void readPiece(qsizetype index, const Piece& piece, std::stop_token stop);
    int takeFreeSlot(std::stop_token stop); // -1 when stopped
    void deliver(Ready ready);

    const qint64 m_chunkBytes;
    std::vector<std::unique_ptr<char[]>> m_buffers;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Piece> m_pieces; // queued, not yet taken by the reading thread
    qsizetype m_nextToRead = 0; // index of m_pieces.front()
    qsizetype m_queued = 0;
    std::deque<Ready> m_ready; // read, not yet handed out
    std::vector<int> m_freeSlots;
    int m_heldSlot = -1;       // the consumer's current chunk
    qsizetype m_delivered = 0; // pieces whose last chunk was handed out
    bool m_stopped = false;

    std::stop_token m_stop;
    std::jthread m_thread; // last: stopped and joined before the rest goes
    std::optional<std::stop_callback<std::function<void()>>> m_forwardStop;
};
