// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryRecords.h"
#include "platform/ThreadInbox.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Preferences;

// The history store: one SQLite file (through Qt SQL) of cleanup receipts and scan summaries,
// shared by every Lumivane process of the user (the window and the command line).
//
// Threading: one thread of its own owns the connection and runs every operation, one after
// another in the order they were asked for; the methods only queue and return at once, so the
// caller never waits on the store. Results come back through the caller's ThreadInbox onto
// its thread (or, without an inbox, on the store's thread). Every write is one transaction
// (taken at its start, so that two processes queue on the busy timeout instead of failing);
// an interrupted write leaves nothing of itself.
//
// The file is mode 0600 in a folder of mode 0700, in WAL mode, with its schema version in
// `PRAGMA user_version` and migrations from every older version. A file that cannot be read as
// a store, or that a newer version of Lumivane wrote, is renamed aside with the date in its
// name and a new store is started; takeNotice() then has the one message to show.
//
// When the preference "Keep a history on this computer" is off, nothing is written: writes
// are dropped (their `done` is told 0) and a missing store is not created. Reads still find
// what an existing store holds.
class HistoryStore {
public:
    // `file`: the store's file (PlatformServices::historyStoreFile()). `preferences`: where
    // the history preference is read at each write; null: the history is kept.
    HistoryStore(QByteArray file, std::shared_ptr<Preferences> preferences);
    // Ends after every operation already asked for has ended.
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const QByteArray& file() const { return m_file; }

    template <typename T>
    using Done = std::function<void(T)>;

    // Records a finished cleanup (its id is ignored); `done` gets the id it was given, 0 when
    // nothing was written.
    void recordCleanup(CleanupRecord record, ThreadInboxPtr inbox = {}, Done<qint64> done = {});
    // Records a completed scan's summary (its id is ignored), then drops the summaries older
    // than a year before it and those beyond the 30 newest of its folder. `done` gets its id,
    // 0 when nothing was written.
    void recordScan(ScanSummary summary, ThreadInboxPtr inbox = {}, Done<qint64> done = {});
    // Notes that the items at `positions` of cleanup `cleanupId` were put back at `when`.
    void markPutBack(qint64 cleanupId, QList<qsizetype> positions, QDateTime when, ThreadInboxPtr inbox = {},
                     Done<bool> done = {});
    // "Forget History": deletes the store's file (and its journal); `done` gets whether it is gone.
    void forget(ThreadInboxPtr inbox = {}, Done<bool> done = {});

    // Every recorded cleanup, newest first.
    void cleanups(ThreadInboxPtr inbox, Done<QList<CleanupRecord>> done);
    // One cleanup, absent when the store holds none with that id.
    void cleanup(qint64 id, ThreadInboxPtr inbox, Done<std::optional<CleanupRecord>> done);
    // The newest summary scanned before `before` of `root` (standardized) or of a folder
    // above it; absent when there is none.
    void summaryBefore(QByteArray root, QDateTime before, ThreadInboxPtr inbox, Done<std::optional<ScanSummary>> done);

    // The message about a store that was set aside, once: absent afterwards, and when none was.
    // Any thread.
    std::optional<QString> takeNotice();

    // Waits until every operation asked for so far has ended; false when `timeoutMs` passed
    // first. For a process about to exit, and for tests; never on a thread that must not wait.
    bool waitUntilIdle(int timeoutMs = -1);

    // Summaries kept per folder, and for how long.
    static constexpr int kSummariesPerFolder = 30;
    static constexpr int kSummaryYears = 1;
    // The schema version this build writes.
    static int schemaVersion();

    // The store's thread and its connection (HistoryStore.cpp).
    class Worker;

private:
    QByteArray m_file;
    std::unique_ptr<Worker> m_worker;
};
