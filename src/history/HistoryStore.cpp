// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"

#include "model/ByteSum.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// One step of the schema: the statements that take a store from the version before to
// `version`. Steps are only ever appended; a released step never changes.
struct Migration {
    int version;
    QList<const char*> statements;
};

// Folders are stored by their place in the summary's tree order, with the place of the folder
// they are in and their own name (the scanned folder: its whole path, no parent), so a path
// is stored once however deep the tree.
const QList<Migration> kMigrations = {
    {1,
     {
         "CREATE TABLE cleanup (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, left_in_place INTEGER NOT NULL)",
         "CREATE TABLE cleanup_item (cleanup_id INTEGER NOT NULL, position INTEGER NOT NULL,"
         " original_path BLOB NOT NULL, trash_folder BLOB NOT NULL, trashed_name BLOB NOT NULL,"
         " device INTEGER NOT NULL, inode INTEGER NOT NULL, is_folder INTEGER NOT NULL, size INTEGER NOT NULL,"
         " modified_ns INTEGER NOT NULL, deletion_date TEXT NOT NULL, bytes INTEGER NOT NULL, kind INTEGER NOT NULL,"
         " put_back_at INTEGER, PRIMARY KEY (cleanup_id, position)) WITHOUT ROWID",
         "CREATE TABLE scan (id INTEGER PRIMARY KEY, root BLOB NOT NULL, scanned_at INTEGER NOT NULL,"
         " total_bytes INTEGER NOT NULL, file_count INTEGER NOT NULL)",
         "CREATE INDEX scan_by_root ON scan (root, scanned_at)",
         "CREATE TABLE scan_folder (scan_id INTEGER NOT NULL, position INTEGER NOT NULL, parent INTEGER NOT NULL,"
         " name BLOB NOT NULL, bytes INTEGER NOT NULL, allocated INTEGER, file_count INTEGER NOT NULL,"
         " PRIMARY KEY (scan_id, position)) WITHOUT ROWID",
         "CREATE TABLE scan_category (scan_id INTEGER NOT NULL, name TEXT NOT NULL, bytes INTEGER NOT NULL,"
         " PRIMARY KEY (scan_id, name)) WITHOUT ROWID",
         "CREATE TABLE scan_file (scan_id INTEGER NOT NULL, position INTEGER NOT NULL, path BLOB NOT NULL,"
         " bytes INTEGER NOT NULL, modified_ms INTEGER, PRIMARY KEY (scan_id, position)) WITHOUT ROWID",
     }},
};

// Two processes writing at once wait for each other this long before a write gives up.
constexpr int kBusyTimeoutMs = 10000;

// SQLite's primary result codes that mean the file is not a store that can be read.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

QString text(const char* source)
{
    return QCoreApplication::translate("History", source);
}

qint64 msOf(const QDateTime& when)
{
    return when.isValid() ? when.toMSecsSinceEpoch() : 0;
}

QDateTime dateOf(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

std::optional<qint64> optionalOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

bool meansUnreadable(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Another process holds a lock the busy timeout does not wait for: SQLite answers at once,
// without its busy handler, where waiting could deadlock (a journal mode switch of a new
// store while another connection reads it, a read that would have to become a write).
bool meansBusy(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Thrown inside an operation when a statement fails: a failed statement ends the whole
// operation, which is caught at the edge of its transaction and rolled back there.
struct StoreFailure {
    QSqlError error;
};

} // namespace

class HistoryStore::Worker {
public:
    Worker(QByteArray file, std::shared_ptr<Preferences> preferences)
        : m_file(std::move(file)), m_preferences(std::move(preferences)),
          m_connectionName(QStringLiteral("lumivane-history-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        m_thread = std::thread([this] { run(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void enqueue(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
            ++m_pending;
        }
        m_wake.notify_all();
    }

    bool waitUntilIdle(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        const auto idle = [this] { return m_pending == 0; };
        if (timeoutMs < 0) {
            m_idle.wait(lock, idle);
            return true;
        }
        return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), idle);
    }

    std::optional<QString> takeNotice()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_notice, std::nullopt);
    }

    // ---- On the store's thread ---------------------------------------------------------

    bool keepsHistory() const { return !m_preferences || m_preferences->keepsHistory(); }

    // Runs `write` in one transaction of a usable store; a store found unreadable on the way
    // is set aside and the write made once more in a new one. False when nothing was written.
    bool write(const std::function<void(QSqlDatabase&)>& write)
    {
        if (!keepsHistory())
            return false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!open(true))
                return false;
            try {
                exec(QStringLiteral("BEGIN IMMEDIATE"));
                write(m_db);
                exec(QStringLiteral("COMMIT"));
                return true;
            } catch (const StoreFailure& failure) {
                QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
                if (!meansUnreadable(failure.error)) {
                    qWarning("History: a write failed: %s", qPrintable(failure.error.text()));
                    return false;
                }
                setAside(Reason::Unreadable);
            }
        }
        return false;
    }

    // Runs `read` on the store when there is one to read; false when there is none or it
    // could not be read (an unreadable store is set aside when history is kept).
    bool read(const std::function<void(QSqlDatabase&)>& read)
    {
        if (!open(keepsHistory()))
            return false;
        try {
            read(m_db);
            return true;
        } catch (const StoreFailure& failure) {
            qWarning("History: a read failed: %s", qPrintable(failure.error.text()));
            if (meansUnreadable(failure.error) && keepsHistory())
                setAside(Reason::Unreadable);
            return false;
        }
    }

    bool forget()
    {
        close();
        bool gone = true;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            gone = privatefiles::removeFile(m_file + suffix) && gone;
        return gone;
    }

    QSqlQuery exec(const QString& statement)
    {
        QSqlQuery query(m_db);
        if (!query.exec(statement))
            throw StoreFailure{query.lastError()};
        return query;
    }

    QSqlDatabase& database() { return m_db; }

    QSqlQuery prepare(const QString& statement)
    {
        QSqlQuery query(m_db);
        if (!query.prepare(statement))
            throw StoreFailure{query.lastError()};
        return query;
    }

    static void exec(QSqlQuery& query)
    {
        if (!query.exec())
            throw StoreFailure{query.lastError()};
    }

private:
    enum class Reason { Unreadable, Newer, Busy };
    // Together about as long as the busy timeout.
    static constexpr int kBusyAttempts = 100;
    static constexpr std::chrono::milliseconds kBusyPause{100};

    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
                if (m_jobs.empty())
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
            {
                std::lock_guard lock(m_mutex);
                --m_pending;
            }
            m_idle.notify_all();
        }
        close();
    }

    // Opens the store when it is not open. With `mayWrite` a missing store is created, an
    // older one migrated and one that cannot be used set aside for a new one; without, only
    // a store of this version is used.
    bool open(bool mayWrite)
    {
        if (m_db.isOpen() && (m_writable || !mayWrite))
            return true;
        close();
        if (!mayWrite && !QFile::exists(QFile::decodeName(m_file)))
            return false;
        int setAsides = 0;
        for (int busy = 0; busy < kBusyAttempts;) {
            if (mayWrite && !makePrivateFile())
                return false;
            const std::optional<Reason> unusable = connectAndPrepare(mayWrite);
            if (unusable == Reason::Busy) {
                // The other process finishes what it holds in milliseconds: preparing again
                // loses no record, where giving up would.
                close();
                ++busy;
                std::this_thread::sleep_for(kBusyPause);
                continue;
            }
            if (!unusable)
                return m_db.isOpen();
            close();
            if (!mayWrite || ++setAsides == 2)
                return false;
            setAside(*unusable);
        }
        return false;
    }

    bool makePrivateFile()
    {
        if (!privatefiles::ensureFolder(paths::parent(m_file)) || !privatefiles::ensureFile(m_file)) {
            qWarning("History: cannot make its file %s", m_file.constData());
            return false;
        }
        return true;
    }

    // Opens the connection and brings the store to this version; the reason it cannot be
    // used, or nothing (the connection is then open, or could not be made at all).
    std::optional<Reason> connectAndPrepare(bool mayWrite)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_db.setDatabaseName(QFile::decodeName(m_file));
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!m_db.open()) {
            qWarning("History: cannot open the store: %s", qPrintable(m_db.lastError().text()));
            close();
            return std::nullopt;
        }
        try {
            // Reading the header finds a file that is no store at all; damage further in is found
            // by the statement that meets it (a whole check would read the whole file at each
            // start: 0.1 s for 18 MB here).
            const int version = userVersion();
            if (version > schemaVersion())
                return Reason::Newer;
            if (!mayWrite) {
                if (version != schemaVersion())
                    return Reason::Unreadable;
                return std::nullopt;
            }
            scalar(QStringLiteral("PRAGMA journal_mode=WAL"));
            if (!migrate())
                return Reason::Newer;
            // Under WAL a commit stays whole through a crash without a sync of its own; only the
            // checkpoints sync (SQLite's default, FULL, syncs at every commit). A connection
            // that cannot set it, while another process converts a new store, stays at FULL.
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
            m_writable = true;
            return std::nullopt;
        } catch (const StoreFailure& failure) {
            if (meansUnreadable(failure.error))
                return Reason::Unreadable;
            if (meansBusy(failure.error))
                return Reason::Busy;
            qWarning("History: cannot prepare the store: %s", qPrintable(failure.error.text()));
            close();
            return std::nullopt;
        }
    }

    int userVersion() { return scalar(QStringLiteral("PRAGMA user_version")).toInt(); }

    // The first value `statement` gives; the statement is finished before this returns, so
    // it holds no read open.
    QVariant scalar(const QString& statement)
    {
        QSqlQuery query = exec(statement);
        const QVariant value = query.next() ? query.value(0) : QVariant();
        query.finish();
        return value;
    }

    // Applies each step above the store's version, each in a transaction that reads the
    // version again (another process may have taken the step meanwhile). False when the store
    // turned out newer than this build.
    bool migrate()
    {
        for (const Migration& step : kMigrations) {
            if (userVersion() >= step.version)
                continue;
            exec(QStringLiteral("BEGIN IMMEDIATE"));
            try {
                const int version = userVersion();
                if (version > schemaVersion()) {
                    exec(QStringLiteral("ROLLBACK"));
                    return false;
                }
                if (version < step.version) {
                    for (const char* statement : step.statements)
                        exec(QString::fromLatin1(statement));
                    exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version));
                }
                exec(QStringLiteral("COMMIT"));
            } catch (const StoreFailure&) {
                QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
                throw;
            }
        }
        return true;
    }

    void close()
    {
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
        m_writable = false;
    }

    // Renames the store (and its journal, which belongs to it) aside with the date in its
    // name, and keeps the message that says so.
    void setAside(Reason reason)
    {
        close();
        const QByteArray stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
        const QByteArray label = reason == Reason::Newer ? "newer" : "unreadable";
        QByteArray aside;
        for (int n = 1;; ++n) {
            aside = m_file + '.' + label + '-' + stamp + (n > 1 ? '-' + QByteArray::number(n) : QByteArray());
            if (privatefiles::modeOf(aside) < 0)
                break;
        }
        if (!privatefiles::renameAside(m_file, aside)) {
            qWarning("History: cannot set the store aside as %s", aside.constData());
            return;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            privatefiles::renameAside(m_file + suffix, aside + suffix);
        const QString name = QFile::decodeName(paths::lastComponent(aside).toByteArray());
        const QString message =
            reason == Reason::Newer
                ? text("Lumivane's history was written by a newer version of Lumivane, so a new history was "
                       "started. The old one was kept as %1.")
                : text("Lumivane's history could not be read, so a new history was started. The old one was kept "
                       "as %1.");
        std::lock_guard lock(m_mutex);
        m_notice = message.arg(name);
    }

    const QByteArray m_file;
    const std::shared_ptr<Preferences> m_preferences;
    const QString m_connectionName;
    QSqlDatabase m_db;
    bool m_writable = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    int m_pending = 0;
    bool m_ending = false;
    std::optional<QString> m_notice;
    std::thread m_thread;
};

namespace {

// Hands `value` to `done` through `inbox`, or on this thread without one.
template <typename T>
void deliver(const ThreadInboxPtr& inbox, const std::function<void(T)>& done, T value)
{
    if (!done)
        return;
    if (inbox)
        inbox->post([done, value = std::move(value)]() mutable { done(std::move(value)); });
    else
        done(std::move(value));
}

using Worker = HistoryStore::Worker;

// One INSERT statement run once a row through SQLite itself, on the connection Qt SQL opened
// (its driver uses the system's SQLite, so the handle is this library's): prepared once and
// bound without a QVariant or a placeholder name per value, a summary's tens of thousands of
// folders cost what SQLite's work costs (bench/README.md). Values are bound without copies:
// what a row binds must live until insert() returns. Store's thread; a failure throws
// StoreFailure, as Qt SQL's statements do.
class RowInserter {
public:
    RowInserter(QSqlDatabase& db, const char* statement) : m_db(handleOf(db))
    {
        if (sqlite3_prepare_v2(m_db, statement, -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~RowInserter() { sqlite3_finalize(m_statement); }
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    // Columns count from 1, as SQLite's placeholders do.
    void bind(int column, qint64 value) { check(sqlite3_bind_int64(m_statement, column, value)); }
    void bind(int column, const std::optional<qint64>& value)
    {
        check(value ? sqlite3_bind_int64(m_statement, column, *value) : sqlite3_bind_null(m_statement, column));
    }
    // A blob, never NULL: an empty one is stored as an empty blob, as Qt SQL stores it.
    void bind(int column, QByteArrayView bytes)
    {
        check(bytes.isEmpty() ? sqlite3_bind_zeroblob(m_statement, column, 0)
                              : sqlite3_bind_blob64(m_statement, column, bytes.data(), sqlite3_uint64(bytes.size()),
                                                    SQLITE_STATIC));
    }
    void insert()
    {
        const int stepped = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (stepped != SQLITE_DONE)
            fail();
    }

private:
    static sqlite3* handleOf(QSqlDatabase& db)
    {
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 ||
            !*static_cast<sqlite3* const*>(handle.constData()))
            throw StoreFailure{QSqlError(QStringLiteral("History: the connection is not SQLite's"), QString(),
                                         QSqlError::ConnectionError)};
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    void check(int result)
    {
        if (result != SQLITE_OK)
            fail();
    }
    [[noreturn]] void fail()
    {
        throw StoreFailure{QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)), QSqlError::StatementError,
                                     QString::number(sqlite3_extended_errcode(m_db)))};
    }

    sqlite3* const m_db;
    sqlite3_stmt* m_statement = nullptr;
};

qint64 insertCleanup(Worker& worker, const CleanupRecord& record)
{
    QSqlQuery head = worker.prepare(QStringLiteral("INSERT INTO cleanup (ended_at, left_in_place) VALUES (?, ?)"));
    head.addBindValue(msOf(record.endedAt));
    head.addBindValue(record.leftInPlaceCount);
    Worker::exec(head);
    const qint64 id = head.lastInsertId().toLongLong();
    QSqlQuery item = worker.prepare(QStringLiteral(
        "INSERT INTO cleanup_item (cleanup_id, position, original_path, trash_folder, trashed_name, device, inode,"
        " is_folder, size, modified_ns, deletion_date, bytes, kind, put_back_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; i < record.items.size(); ++i) {
        const CleanupRecordItem& entry = record.items[i];
        const TrashedItem& trashed = entry.trashed;
        item.addBindValue(id);
        item.addBindValue(qint64(i));
        item.addBindValue(trashed.originalPath);
        item.addBindValue(trashed.trashFolder);
        item.addBindValue(trashed.trashedName);
        // Device and inode numbers are unsigned 64-bit; SQLite keeps their bits as signed.
        item.addBindValue(qint64(trashed.device));
        item.addBindValue(qint64(trashed.inode));
        item.addBindValue(trashed.isFolder ? 1 : 0);
        item.addBindValue(trashed.size);
        item.addBindValue(trashed.modifiedNs);
        item.addBindValue(QString::fromLatin1(trashed.deletionDate));
        item.addBindValue(entry.bytes);
        item.addBindValue(int(entry.kind));
        item.addBindValue(entry.putBackAt ? QVariant(msOf(*entry.putBackAt)) : QVariant(QMetaType::fromType<qint64>()));
        Worker::exec(item);
    }
    return id;
}

QList<CleanupRecord> readCleanups(Worker& worker, std::optional<qint64> only)
{
    QList<CleanupRecord> records;
    QHash<qint64, qsizetype> indexOf;
    QSqlQuery heads =
        worker.prepare(only ? QStringLiteral("SELECT id, ended_at, left_in_place FROM cleanup WHERE id = ?")
                            : QStringLiteral("SELECT id, ended_at, left_in_place FROM cleanup"
                                             " ORDER BY ended_at DESC, id DESC"));
    if (only)
        heads.addBindValue(*only);
    Worker::exec(heads);
    while (heads.next()) {
        CleanupRecord record;
        record.id = heads.value(0).toLongLong();
        record.endedAt = dateOf(heads.value(1).toLongLong());
        record.leftInPlaceCount = heads.value(2).toInt();
        indexOf.insert(record.id, records.size());
        records.append(std::move(record));
    }
    QSqlQuery items = worker.prepare(
        QStringLiteral("SELECT cleanup_id, original_path, trash_folder, trashed_name, device, inode, is_folder, size,"
                       " modified_ns, deletion_date, bytes, kind, put_back_at FROM cleanup_item") +
        (only ? QStringLiteral(" WHERE cleanup_id = ?") : QString()) +
        QStringLiteral(" ORDER BY cleanup_id, position"));
    if (only)
        items.addBindValue(*only);
    Worker::exec(items);
    while (items.next()) {
        const auto it = indexOf.constFind(items.value(0).toLongLong());
        if (it == indexOf.cend())
            continue;
        CleanupRecordItem item;
        item.trashed.originalPath = items.value(1).toByteArray();
        item.trashed.trashFolder = items.value(2).toByteArray();
        item.trashed.trashedName = items.value(3).toByteArray();
        item.trashed.device = quint64(items.value(4).toLongLong());
        item.trashed.inode = quint64(items.value(5).toLongLong());
        item.trashed.isFolder = items.value(6).toInt() != 0;
        item.trashed.size = items.value(7).toLongLong();
        item.trashed.modifiedNs = items.value(8).toLongLong();
        item.trashed.deletionDate = items.value(9).toString().toLatin1();
        item.bytes = items.value(10).toLongLong();
        item.kind = items.value(11).toInt() == int(CleanupItemKind::DeveloperFolder) ? CleanupItemKind::DeveloperFolder
                                                                                     : CleanupItemKind::File;
        if (const std::optional<qint64> at = optionalOf(items.value(12)))
            item.putBackAt = dateOf(*at);
        records[*it].items.append(std::move(item));
    }
    return records;
}

qint64 insertScan(Worker& worker, const ScanSummary& summary)
{
    QSqlQuery head = worker.prepare(
        QStringLiteral("INSERT INTO scan (root, scanned_at, total_bytes, file_count) VALUES (?, ?, ?, ?)"));
    head.addBindValue(summary.root);
    head.addBindValue(msOf(summary.scannedAt));
    head.addBindValue(summary.totalBytes);
    head.addBindValue(summary.fileCount);
    Worker::exec(head);
    const qint64 id = head.lastInsertId().toLongLong();

    // Each folder by the place of the folder it is in. Tree order puts a folder's parent before
    // it and keeps each subtree together, so the folders that hold the current one are a chain
    // from the scanned folder down: its parent is the innermost of them.
    RowInserter folder(worker.database(), "INSERT INTO scan_folder (scan_id, position, parent, name, bytes, allocated,"
                                          " file_count) VALUES (?, ?, ?, ?, ?, ?, ?)");
    std::vector<qsizetype> holders;
    for (qsizetype i = 0; i < summary.folders.size(); ++i) {
        const FolderSummary& entry = summary.folders[i];
        while (!holders.empty() && !paths::isInside(entry.path, summary.folders[holders.back()].path))
            holders.pop_back();
        const bool inParent = !holders.empty() && summary.folders[holders.back()].path == paths::parent(entry.path);
        folder.bind(1, id);
        folder.bind(2, qint64(i));
        folder.bind(3, inParent ? qint64(holders.back()) : qint64(-1));
        folder.bind(4, inParent ? paths::lastComponent(entry.path) : QByteArrayView(entry.path));
        folder.bind(5, entry.bytes);
        folder.bind(6, entry.allocated);
        folder.bind(7, entry.fileCount);
        folder.insert();
        holders.push_back(i);
    }
    QSqlQuery category =
        worker.prepare(QStringLiteral("INSERT INTO scan_category (scan_id, name, bytes) VALUES (?, ?, ?)"));
    for (const CategorySummary& entry : summary.categories) {
        category.addBindValue(id);
        category.addBindValue(entry.name);
        category.addBindValue(entry.bytes);
        Worker::exec(category);
    }
    const qsizetype files = std::min(summary.largestFiles.size(), ScanSummary::kLargestFiles);
    RowInserter file(worker.database(),
                     "INSERT INTO scan_file (scan_id, position, path, bytes, modified_ms) VALUES (?, ?, ?, ?, ?)");
    for (qsizetype i = 0; i < files; ++i) {
        const FileSummary& entry = summary.largestFiles[i];
        file.bind(1, id);
        file.bind(2, qint64(i));
        file.bind(3, QByteArrayView(entry.path));
        file.bind(4, entry.bytes);
        file.bind(5, entry.modifiedMs);
        file.insert();
    }
    return id;
}

void deleteScans(Worker& worker, const QList<qint64>& ids)
{
    for (const char* table : {"scan_folder", "scan_category", "scan_file"}) {
        QSqlQuery query = worker.prepare(QStringLiteral("DELETE FROM %1 WHERE scan_id = ?").arg(QLatin1String(table)));
        for (const qint64 id : ids) {
            query.addBindValue(id);
            Worker::exec(query);
        }
    }
    QSqlQuery query = worker.prepare(QStringLiteral("DELETE FROM scan WHERE id = ?"));
    for (const qint64 id : ids) {
        query.addBindValue(id);
        Worker::exec(query);
    }
}

// Drops the summaries older than a year before `now`, and those of `root` beyond its newest
// kSummariesPerFolder.
void dropOldSummaries(Worker& worker, const QByteArray& root, const QDateTime& now)
{
    QList<qint64> dropped;
    QSqlQuery old = worker.prepare(QStringLiteral("SELECT id FROM scan WHERE scanned_at < ?"));
    old.addBindValue(msOf(now.addYears(-HistoryStore::kSummaryYears)));
    Worker::exec(old);
    while (old.next())
        dropped.append(old.value(0).toLongLong());
    QSqlQuery beyond = worker.prepare(
        QStringLiteral("SELECT id FROM scan WHERE root = ? ORDER BY scanned_at DESC, id DESC LIMIT -1 OFFSET ?"));
    beyond.addBindValue(root);
    beyond.addBindValue(HistoryStore::kSummariesPerFolder);
    Worker::exec(beyond);
    while (beyond.next())
        dropped.append(beyond.value(0).toLongLong());
    deleteScans(worker, dropped);
}

std::optional<ScanSummary> readSummaryBefore(Worker& worker, const QByteArray& root, const QDateTime& before)
{
    // The folder itself and every folder above it.
    QByteArrayList candidates;
    for (QByteArray folder = root;; folder = paths::parent(folder)) {
        candidates.append(folder);
        if (folder == "/" || !folder.startsWith('/'))
            break;
    }
    QString marks;
    for (qsizetype i = 0; i < candidates.size(); ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    QSqlQuery head = worker.prepare(QStringLiteral("SELECT id, root, scanned_at, total_bytes, file_count FROM scan"
                                                   " WHERE root IN (%1) AND scanned_at < ?"
                                                   " ORDER BY scanned_at DESC, id DESC LIMIT 1")
                                        .arg(marks));
    for (const QByteArray& candidate : candidates)
        head.addBindValue(candidate);
    head.addBindValue(msOf(before));
    Worker::exec(head);
    if (!head.next())
        return std::nullopt;
    ScanSummary summary;
    summary.id = head.value(0).toLongLong();
    summary.root = head.value(1).toByteArray();
    summary.scannedAt = dateOf(head.value(2).toLongLong());
    summary.totalBytes = head.value(3).toLongLong();
    summary.fileCount = head.value(4).toLongLong();

    QSqlQuery folders = worker.prepare(QStringLiteral("SELECT parent, name, bytes, allocated, file_count FROM"
                                                      " scan_folder WHERE scan_id = ? ORDER BY position"));
    folders.setForwardOnly(true);
    folders.addBindValue(summary.id);
    Worker::exec(folders);
    while (folders.next()) {
        FolderSummary folder;
        const qint64 parent = folders.value(0).toLongLong();
        const QByteArray name = folders.value(1).toByteArray();
        folder.path =
            parent >= 0 && parent < summary.folders.size() ? paths::append(summary.folders[parent].path, name) : name;
        folder.bytes = folders.value(2).toLongLong();
        folder.allocated = optionalOf(folders.value(3));
        folder.fileCount = folders.value(4).toLongLong();
        summary.folders.append(std::move(folder));
    }
    QSqlQuery categories =
        worker.prepare(QStringLiteral("SELECT name, bytes FROM scan_category WHERE scan_id = ? ORDER BY bytes DESC"));
    categories.addBindValue(summary.id);
    Worker::exec(categories);
    while (categories.next())
        summary.categories.append({categories.value(0).toString(), categories.value(1).toLongLong()});
    QSqlQuery files = worker.prepare(
        QStringLiteral("SELECT path, bytes, modified_ms FROM scan_file WHERE scan_id = ? ORDER BY position"));
    files.setForwardOnly(true);
    files.addBindValue(summary.id);
    Worker::exec(files);
    while (files.next())
        summary.largestFiles.append({files.value(0).toByteArray(), files.value(1).toLongLong(),
                                     optionalOf(files.value(2))});
    return summary;
}

} // namespace

qint64 CleanupRecord::movedBytes() const
{
    qint64 total = 0;
    for (const CleanupRecordItem& item : items)
        total = addBytes(total, item.bytes);
    return total;
}

HistoryStore::HistoryStore(QByteArray file, std::shared_ptr<Preferences> preferences)
    : m_file(std::move(file)), m_worker(std::make_unique<Worker>(m_file, std::move(preferences)))
{
}

HistoryStore::~HistoryStore() = default;

int HistoryStore::schemaVersion()
{
    return kMigrations.back().version;
}

void HistoryStore::recordCleanup(CleanupRecord record, ThreadInboxPtr inbox, Done<qint64> done)
{
    m_worker->enqueue([worker = m_worker.get(), record = std::move(record), inbox, done] {
        qint64 id = 0;
        if (!worker->write([&](QSqlDatabase&) { id = insertCleanup(*worker, record); }))
            id = 0;
        deliver(inbox, done, id);
    });
}

void HistoryStore::recordScan(ScanSummary summary, ThreadInboxPtr inbox, Done<qint64> done)
{
    m_worker->enqueue([worker = m_worker.get(), summary = std::move(summary), inbox, done] {
        qint64 id = 0;
        const bool written = worker->write([&](QSqlDatabase&) {
            id = insertScan(*worker, summary);
            dropOldSummaries(*worker, summary.root, summary.scannedAt);
        });
        deliver(inbox, done, written ? id : qint64(0));
    });
}

void HistoryStore::markPutBack(qint64 cleanupId, QList<qsizetype> positions, QDateTime when, ThreadInboxPtr inbox,
                               Done<bool> done)
{
    m_worker->enqueue([worker = m_worker.get(), cleanupId, positions = std::move(positions), when, inbox, done] {
        const bool written = worker->write([&](QSqlDatabase&) {
            QSqlQuery query = worker->prepare(
                QStringLiteral("UPDATE cleanup_item SET put_back_at = ? WHERE cleanup_id = ? AND position = ?"));
            for (const qsizetype position : positions) {
                query.addBindValue(msOf(when));
                query.addBindValue(cleanupId);
                query.addBindValue(qint64(position));
                Worker::exec(query);
            }
        });
        deliver(inbox, done, written);
    });
}

void HistoryStore::forget(ThreadInboxPtr inbox, Done<bool> done)
{
    m_worker->enqueue([worker = m_worker.get(), inbox, done] { deliver(inbox, done, worker->forget()); });
}

void HistoryStore::cleanups(ThreadInboxPtr inbox, Done<QList<CleanupRecord>> done)
{
    m_worker->enqueue([worker = m_worker.get(), inbox, done] {
        QList<CleanupRecord> records;
        worker->read([&](QSqlDatabase&) { records = readCleanups(*worker, std::nullopt); });
        deliver(inbox, done, std::move(records));
    });
}

void HistoryStore::cleanup(qint64 id, ThreadInboxPtr inbox, Done<std::optional<CleanupRecord>> done)
{
    m_worker->enqueue([worker = m_worker.get(), id, inbox, done] {
        std::optional<CleanupRecord> record;
        worker->read([&](QSqlDatabase&) {
            QList<CleanupRecord> found = readCleanups(*worker, id);
            if (!found.isEmpty())
                record = std::move(found.front());
        });
        deliver(inbox, done, std::move(record));
    });
}

void HistoryStore::summaryBefore(QByteArray root, QDateTime before, ThreadInboxPtr inbox,
                                 Done<std::optional<ScanSummary>> done)
{
    m_worker->enqueue([worker = m_worker.get(), root = std::move(root), before, inbox, done] {
        std::optional<ScanSummary> summary;
        worker->read([&](QSqlDatabase&) { summary = readSummaryBefore(*worker, root, before); });
        deliver(inbox, done, std::move(summary));
    });
}

std::optional<QString> HistoryStore::takeNotice()
{
    return m_worker->takeNotice();
}

bool HistoryStore::waitUntilIdle(int timeoutMs)
{
    return m_worker->waitUntilIdle(timeoutMs);
}
