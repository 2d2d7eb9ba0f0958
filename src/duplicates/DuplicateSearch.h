// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/DuplicateFinder.h"
#include "model/FileItem.h"

#include <QByteArrayView>
#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

// How a search reads; the defaults are the machine's.
struct DuplicateReading {
    // Files read at once, each by a lane of its own: 0 for one lane per processor the
    // process may run on.
    int lanes = 0;
    // Whether a device (st_dev) is a spinning disk, whose files not in the page cache are
    // then read one at a time in the order of their places on it; empty: the device's own
    // answer (sysfs).
    std::function<bool(quint64 device)> isRotational;
    // Called on a lane before it reads on in a file, with the lane's number (from 0).
    std::function<void(int lane, QByteArrayView path)> beforeFile;
};

// A duplicate verification that can start before the list of files is complete: files are
// added as a scan finds them, and reading begins as soon as two candidates share a size, on
// a thread of the search's own. finish() then takes the complete list, reads whatever is
// still needed and returns exactly the groups findDuplicates() returns for that list.
//
// Every rule of findDuplicates() holds over the whole life of the search: only candidates
// that share their size with another are read, each file in order and each byte hashed at
// most once, and a file whose first chunk (or tail) matches no other is not read further
// unless a file added later matches it. Files are read on as many lanes as the process has
// processors, each file by one lane; what a spinning disk must deliver (not in the page
// cache) one file at a time, in the order of the files' places on the disk, since its head
// reads one place at a time. A file read before must still be the same, unchanged file when
// reading goes on, or it is left out as unreadable; once read, it must still be so when the
// groups are formed.
//
// Threading: add() and finish() are called from one thread; finish() blocks until the
// groups are known or `stop` is requested. Destroying the search stops any reading and
// waits for its thread.
class DuplicateSearch {
public:
    explicit DuplicateSearch(DuplicateReading reading = {});
    ~DuplicateSearch();
    DuplicateSearch(const DuplicateSearch&) = delete;
    DuplicateSearch& operator=(const DuplicateSearch&) = delete;

    // Offers more files; those that are not candidates are ignored. Returns at once.
    void add(const FileList& items);

    // The groups of `items` (the complete list: files added before that are not in it are
    // dropped, and files not added before are taken in), as findDuplicates(items) orders
    // them. Progress is reported from the search's thread while finish() waits. Empty when
    // stopped; call once.
    QList<FileList> finish(const FileList& items, std::stop_token stop = {},
                           const DuplicateProgressCallback& progress = {});

    // Each member of the groups finish() returned, with its file as verified. Meaningful once
    // finish() has returned groups.
    VerifiedIdentities verifiedIdentities() const;

    // Bytes read so far. Any thread.
    qint64 bytesRead() const;
    // Time during which the search was reading and hashing (on one lane or more), idle
    // waits for files left out. Meaningful once finish() has returned.
    std::chrono::nanoseconds busyTime() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};
