// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/PrivateFiles.h"
#include "platform/ThreadInbox.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace testsupport;

namespace {

// The child process mode of this program: it writes records into the store its environment
// names and prints "ID N" once record N is committed.
const char* const kWriterStore = "LUMIVANE_TEST_HISTORY_WRITER";
// Each writer's tag goes into every path it records, so records of two writers never look alike.
const char* const kWriterTag = "LUMIVANE_TEST_HISTORY_TAG";
// The crash test asks for far more records than a writer can commit before it is killed.
const char* const kWriterCount = "LUMIVANE_TEST_HISTORY_COUNT";

QByteArray itemPath(const QByteArray& tag, int record, int item)
{
    // The byte after "caf" is a lone 0xE9, which is not valid UTF-8, so stored paths must come
    // back as the same raw bytes.
    return "/home/u/" + tag + "/" + QByteArray::number(record) + "/caf\xe9-" + QByteArray::number(item);
}

// Builds the same record every time for a given tag and number, so a test can rebuild what a
// writer stored and compare it field by field.
CleanupRecord cleanupNumbered(const QByteArray& tag, int record)
{
    CleanupRecord out;
    // Each record ends one second after the one before, counting from a fixed UTC time.
    out.endedAt = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC).addSecs(record);
    for (int item = 0; item < 3; ++item) {
        TrashedItem trashed;
        trashed.originalPath = itemPath(tag, record, item);
        trashed.trashFolder = "/home/u/.local/share/Trash";
        trashed.trashedName = paths::lastComponent(trashed.originalPath).toByteArray();
        trashed.device = 2049;
        // record * 10 + item keeps inodes distinct across records as long as a record has fewer
        // than ten items.
        trashed.inode = quint64(record) * 10 + quint64(item);
        trashed.size = item;
        trashed.deletionDate = "2026-12-01T10:00:00";
        // These values give 100 + 101 + 102 = 303, the number movedBytes() is checked against
        // below.
        out.items.append({trashed, 100 + item, CleanupItemKind::File});
    }
    return out;
}

// The summary has a folder named by a byte that is not valid UTF-8, and a missing optional value
// in one folder and one largest file. Storage must therefore keep both raw bytes and absent
// values.
ScanSummary smallSummary(const QByteArray& root, const QDateTime& when)
{
    ScanSummary summary;
    summary.root = root;
    summary.scannedAt = when;
    summary.totalBytes = 30;
    summary.fileCount = 2;
    summary.folders = {{root, 30, 4096, 2}, {root + "/a", 10, std::nullopt, 1}, {root + "/a/\xff", 10, 8192, 1}};
    summary.categories = {{QStringLiteral("Photos"), 20}, {QStringLiteral("Other"), 10}};
    summary.largestFiles = {{root + "/x.jpg", 20, 1700000000000}, {root + "/a/\xff/y", 10, std::nullopt}};
    return summary;
}

// In child mode the writer commits the requested cleanups one by one. It prints an id only when
// the callback gets a positive one, so every printed line names a record the parent can expect to
// find.
int runWriter()
{
    const QByteArray file = qgetenv(kWriterStore);
    const QByteArray tag = qgetenv(kWriterTag);
    const int count = qEnvironmentVariableIntValue(kWriterCount);
    HistoryStore store(file, nullptr);
    for (int i = 0; i < count; ++i) {
        store.recordCleanup(cleanupNumbered(tag, i), {}, [i](qint64 id) {
            if (id > 0) {
                std::printf("%lld %d\n", qlonglong(id), i);
                // The line is flushed at once so that it survives a SIGKILL of this process.
                std::fflush(stdout);
            }
        });
        // A larger transaction between the small ones.
        if (i % 4 == 0)
            store.recordScan(smallSummary("/home/u/" + tag, QDateTime::currentDateTimeUtc()));
    }
    // Queued writes are waited for before exiting, and the return value is the exit code the
    // parent checks.
    store.waitUntilIdle();
    return 0;
}

// What a writer reported as committed: record number by id.
QHash<qint64, int> committed(const QByteArray& output)
{
    QHash<qint64, int> out;
    for (const QByteArray& line : output.split('\n')) {
        const QByteArrayList parts = line.split(' ');
        // Lines that do not split into exactly two fields are skipped, such as the empty piece
        // after the last newline.
        if (parts.size() == 2)
            out.insert(parts[0].toLongLong(), parts[1].toInt());
    }
    return out;
}

// Runs this same test program again with the writer variables set; main sees them and runs
// runWriter instead of the tests.
void startWriter(QProcess& process, const QByteArray& file, const QByteArray& tag, int count)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWriterStore), QFile::decodeName(file));
    environment.insert(QString::fromLatin1(kWriterTag), QString::fromLatin1(tag));
    environment.insert(QString::fromLatin1(kWriterCount), QString::number(count));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
}

// Turns a callback-style store request into a plain value: the request is given a callback that
// keeps the answer, then the store is drained. The helpers pass no inbox, so the answer is
// expected to be set by the time waitUntilIdle returns; if none comes, T's default value is
// returned.
template <typename T>
T waited(HistoryStore& store, const std::function<void(HistoryStore::Done<T>)>& ask)
{
    T value{};
    ask([&value](T result) { value = std::move(result); });
    store.waitUntilIdle();
    return value;
}

QList<CleanupRecord> cleanupsOf(HistoryStore& store)
{
    return waited<QList<CleanupRecord>>(store, [&](auto done) { store.cleanups({}, done); });
}

qint64 recorded(HistoryStore& store, CleanupRecord record)
{
    return waited<qint64>(store, [&](auto done) { store.recordCleanup(record, {}, done); });
}

// A query on the store's file through a connection of the test's own.
QVariant queried(const QByteArray& file, const QString& statement, const QVariantList& values = {})
{
    // The inner scope destroys the connection and the query before removeDatabase, which Qt needs
    // to release the named connection. An invalid QVariant comes back if the file cannot be
    // opened, the statement fails or it yields no row.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(QFile::decodeName(file));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant& v : values)
                query.addBindValue(v);
            if (query.exec() && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return value;
}

// The store's file lies two folders deep inside a temporary directory. Neither folder is created
// here, so the store must make them, and everything goes away with the directory.
class StoreFolder {
public:
    QByteArray folder() const { return QFile::encodeName(m_dir.path()) + "/state/lumivane"; }
    QByteArray file() const { return folder() + "/history.sqlite"; }

private:
    QTemporaryDir m_dir;
};

} // namespace

class HistoryStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two records are written, the store is closed, and the file is opened again, so the
    // comparison checks what was persisted, including the edge values set below.
    void cleanupsComeBackExactlyFromAPrivateFile()
    {
        StoreFolder at;
        // A folder that exists wider than it should is narrowed.
        QVERIFY(QDir().mkpath(QFile::decodeName(at.folder())));
        // The Qt flags 0x7755 amount to mode 0755, which group and others can read; the store must
        // narrow this to 0700.
        QFile::setPermissions(QFile::decodeName(at.folder()), QFileDevice::Permissions(0x7755));
        // The tag puts a newline and a byte that is not valid UTF-8 into every path of this
        // record.
        CleanupRecord first = cleanupNumbered("a\n\xfe", 1);
        first.items[0].trashed.inode = 0xFFFF'FFFF'FFFF'FFF0ull; // above what a signed column holds
        first.items[0].trashed.isFolder = true;
        first.items[0].trashed.modifiedNs = 1'765'000'000'123'456'789;
        first.items[1].kind = CleanupItemKind::DeveloperFolder;
        first.leftInPlaceCount = 2;
        CleanupRecord second = cleanupNumbered("b", 2);
        {
            HistoryStore store(at.file(), nullptr);
            first.id = recorded(store, first);
            second.id = recorded(store, second);
            QVERIFY(first.id > 0 && second.id > first.id);
        }
        HistoryStore store(at.file(), nullptr);
        // Records come back newest first, and an unknown id gives an empty optional rather than an
        // error.
        QCOMPARE(cleanupsOf(store), (QList<CleanupRecord>{second, first}));
        QCOMPARE(waited<std::optional<CleanupRecord>>(store, [&](auto done) { store.cleanup(first.id, {}, done); }),
                 std::optional<CleanupRecord>(first));
        QCOMPARE(waited<std::optional<CleanupRecord>>(store, [&](auto done) { store.cleanup(99, {}, done); }),
                 std::nullopt);
        QCOMPARE(first.movedBytes(), 303);

        // The folder and the file are private to their owner, the journal is WAL, and user_version
        // holds the schema version. A healthy file leaves no notice.
        QCOMPARE(privatefiles::modeOf(at.folder()), 0700);
        QCOMPARE(privatefiles::modeOf(at.file()), 0600);
        QCOMPARE(queried(at.file(), QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(queried(at.file(), QStringLiteral("PRAGMA user_version")).toInt(), HistoryStore::schemaVersion());
        QVERIFY(!store.takeNotice());
    }

    // The caller's thread hands its question over and goes on; the answer comes back through
    // the caller's inbox, on the caller's thread.
    void answersArriveThroughTheCallersInbox()
    {
        StoreFolder at;
        QObject owner;
        const auto inbox = std::make_shared<ThreadInbox>(&owner);
        HistoryStore store(at.file(), nullptr);
        QThread* answeredOn = nullptr;
        qint64 id = 0;
        store.recordCleanup(cleanupNumbered("t", 1), inbox, [&](qint64 recordedId) {
            answeredOn = QThread::currentThread();
            id = recordedId;
        });
        QList<CleanupRecord> records;
        store.cleanups(inbox, [&](QList<CleanupRecord> found) { records = std::move(found); });
        QVERIFY(store.waitUntilIdle(10000));
        // Once the store is idle the answers have been handed over, but they are delivered only
        // later, during waitUntil below.
        QCOMPARE(id, 0); // not yet: the answer waits in the inbox for this thread's event loop
        QVERIFY(waitUntil([&] { return !records.isEmpty(); }));
        QCOMPARE(answeredOn, QThread::currentThread());
        // The query was sent after the recording, so it sees the new record with the same id.
        QCOMPARE(records.value(0).id, id);
        inbox->close();
    }

    void aPutBackIsRemembered()
    {
        StoreFolder at;
        HistoryStore store(at.file(), nullptr);
        const qint64 id = recorded(store, cleanupNumbered("t", 1));
        const QDateTime when(QDate(2026, 12, 2), QTime(9, 30), Qt::UTC);
        // markPutBack takes item indices: items 0 and 2 get the time and item 1 stays unset.
        QVERIFY(waited<bool>(store, [&](auto done) { store.markPutBack(id, {0, 2}, when, {}, done); }));
        const CleanupRecord record = cleanupsOf(store).value(0);
        QCOMPARE(record.items[0].putBackAt, std::optional<QDateTime>(when));
        QCOMPARE(record.items[1].putBackAt, std::nullopt);
        QCOMPARE(record.items[2].putBackAt, std::optional<QDateTime>(when));
    }

    void summariesAreFoundForTheirFolderAndTheFoldersBelow()
    {
        StoreFolder at;
        HistoryStore store(at.file(), nullptr);
        const QDateTime day(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        ScanSummary root = smallSummary("/home/u", day);
        ScanSummary below = smallSummary("/home/u/a", day.addDays(1));
        ScanSummary elsewhere = smallSummary("/home/uv", day.addDays(2)); // a sibling that shares a prefix
        for (ScanSummary* summary : {&root, &below, &elsewhere})
            summary->id = waited<qint64>(store, [&](auto done) { store.recordScan(*summary, {}, done); });
        // summaryBefore looks for a summary of the folder or of an ancestor that was scanned
        // strictly before the given time.
        const auto before = [&](const QByteArray& folder, const QDateTime& when) {
            return waited<std::optional<ScanSummary>>(store,
                                                      [&](auto done) { store.summaryBefore(folder, when, {}, done); });
        };
        QCOMPARE(before("/home/u", day.addDays(5)), std::optional<ScanSummary>(root));
        // The \xff folder lies under both /home/u and /home/u/a; the summary of /home/u/a, which
        // is later and nearer, is the one returned.
        QCOMPARE(before("/home/u/a/\xff", day.addDays(5)), std::optional<ScanSummary>(below));
        // At day + 1 the /home/u/a summary is not strictly earlier, so the search falls back to
        // /home/u.
        QCOMPARE(before("/home/u/a", day.addDays(1)), std::optional<ScanSummary>(root)); // strictly before
        // The only summary of /home/u is dated day itself, and /home/uv is a sibling, not an
        // ancestor, so nothing matches.
        QCOMPARE(before("/home/u", day), std::nullopt);
        QCOMPARE(before("/home", day.addDays(5)), std::nullopt); // a summary below does not count
    }

    void summariesBeyondThirtyPerFolderOrAYearOldAreDropped()
    {
        StoreFolder at;
        HistoryStore store(at.file(), nullptr);
        const QDateTime now(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        // A summary one day older than a year is dropped, and one a day younger than a year is
        // kept.
        store.recordScan(smallSummary("/old", now.addYears(-1).addDays(-1)));
        store.recordScan(smallSummary("/recent", now.addYears(-1).addDays(1)));
        // 35 daily summaries of /home are recorded, oldest first, from 34 days ago up to now.
        for (int i = 34; i >= 0; --i)
            store.recordScan(smallSummary("/home", now.addDays(-i)));
        store.waitUntilIdle();
        const auto count = [&](const QByteArray& root) {
            return queried(at.file(), QStringLiteral("SELECT count(*) FROM scan WHERE root = ?"), {root}).toInt();
        };
        QCOMPARE(count("/home"), HistoryStore::kSummariesPerFolder);
        QCOMPARE(count("/old"), 0);
        QCOMPARE(count("/recent"), 1);
        // The 30 kept are 0 to 29 days back, so the oldest left is now minus 29 days.
        QCOMPARE(queried(at.file(), QStringLiteral("SELECT min(scanned_at) FROM scan WHERE root = ?"),
                         {QByteArray("/home")})
                     .toLongLong(),
                 now.addDays(-29).toMSecsSinceEpoch());
        // Nothing of a dropped summary stays behind.
        QCOMPARE(queried(at.file(), QStringLiteral("SELECT count(*) FROM scan_folder WHERE scan_id NOT IN"
                                                   " (SELECT id FROM scan)"))
                     .toInt(),
                 0);
    }

    void withHistoryOffNothingIsWritten()
    {
        StoreFolder at;
        QTemporaryDir settings;
        auto preferences = std::make_shared<Preferences>(settings.filePath(QStringLiteral("p.ini")));
        // History is kept by default, so it is turned off before the store is opened.
        QVERIFY(preferences->keepsHistory());
        preferences->setBool(Preferences::kKeepHistory, false);
        {
            HistoryStore store(at.file(), preferences);
            // With history off, a recording reports id 0 and a read finds nothing.
            QCOMPARE(recorded(store, cleanupNumbered("t", 1)), 0);
            QCOMPARE(cleanupsOf(store), QList<CleanupRecord>{});
        }
        // While history is off, not even the state folder is created.
        QVERIFY(!existsNoFollow(at.folder()));

        preferences->setBool(Preferences::kKeepHistory, true);
        HistoryStore store(at.file(), preferences);
        QVERIFY(recorded(store, cleanupNumbered("t", 1)) > 0);
        // Turning the preference off on a store that is already open stops the next write, without
        // reopening the store.
        preferences->setBool(Preferences::kKeepHistory, false);
        QCOMPARE(recorded(store, cleanupNumbered("t", 2)), 0);
        QCOMPARE(cleanupsOf(store).size(), 1); // what was kept can still be read
    }

    void forgettingDeletesTheStore()
    {
        StoreFolder at;
        HistoryStore store(at.file(), nullptr);
        recorded(store, cleanupNumbered("t", 1));
        // forget removes the file and its WAL companion, and the same store can record again into
        // a new, empty file.
        QVERIFY(waited<bool>(store, [&](auto done) { store.forget({}, done); }));
        QVERIFY(!existsNoFollow(at.file()));
        QVERIFY(!existsNoFollow(at.file() + "-wal"));
        QCOMPARE(cleanupsOf(store), QList<CleanupRecord>{});
        QVERIFY(recorded(store, cleanupNumbered("t", 2)) > 0);
        QCOMPARE(cleanupsOf(store).size(), 1);
    }

    void anUnusableStoreIsSetAsideOnceWithAMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("says");
        QTest::newRow("not a database") << "garbage" << QByteArray("unreadable") << "could not be read";
        QTest::newRow("damaged pages") << "damaged" << QByteArray("unreadable") << "could not be read";
        QTest::newRow("a newer version's") << "newer" << QByteArray("newer") << "newer version";
    }

    void anUnusableStoreIsSetAsideOnceWithAMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, label);
        QFETCH(QString, says);
        StoreFolder at;
        {
            HistoryStore store(at.file(), nullptr);
            // 200 records make the file larger than two 4096-byte pages, which the damaged case
            // needs.
            for (int i = 0; i < 200; ++i)
                store.recordCleanup(cleanupNumbered("old", i));
            store.waitUntilIdle();
        }
        if (kind == QLatin1String("garbage")) {
            // The garbage case replaces the whole file with 50000 seeded bytes.
            writeRaw(at.file(), seededBytes(50000, 7));
        } else if (kind == QLatin1String("damaged")) {
            QByteArray bytes = readRaw(at.file());
            QVERIFY(bytes.size() > 8192);
            bytes.replace(4096, 4096, seededBytes(4096, 3)); // the second page and on
            writeRaw(at.file(), bytes);
        } else {
            // The newer case keeps the data intact but sets a user_version this build does not
            // know. The write returns no row, hence the read-back check.
            queried(at.file(), QStringLiteral("PRAGMA user_version = 99"));
            QCOMPARE(queried(at.file(), QStringLiteral("PRAGMA user_version")).toInt(), 99);
        }
        // This snapshot lets the test prove later that the set-aside file is the unusable one,
        // byte for byte.
        const QByteArray before = readRaw(at.file());

        HistoryStore store(at.file(), nullptr);
        // Opening an unusable file does not fail: the store sets it aside, starts a fresh file and
        // records into it.
        QVERIFY(recorded(store, cleanupNumbered("new", 1)) > 0);
        const std::optional<QString> notice = store.takeNotice();
        QVERIFY(notice);
        QVERIFY2(notice->contains(says), qPrintable(*notice));
        // The notice is given only once; a second take finds none.
        QVERIFY(!store.takeNotice());
        // Only the new record is visible, since the 200 old ones went with the set-aside file.
        QCOMPARE(cleanupsOf(store).size(), 1);

        QByteArrayList aside;
        for (const QByteArray& name : entriesOf(at.folder())) {
            // The -wal and -shm companions are left out, so exactly one set-aside database file is
            // counted.
            if (name.startsWith("history.sqlite." + label + '-') && !name.endsWith("-wal") && !name.endsWith("-shm"))
                aside.append(name);
        }
        QCOMPARE(aside.size(), 1);
        QVERIFY2(notice->contains(QString::fromLatin1(aside[0])), qPrintable(*notice));
        // The name carries the date it was set aside: history.sqlite.LABEL-YYYYMMDD-HHMMSS.
        const QByteArray stamp = aside[0].mid(QByteArray("history.sqlite." + label + '-').size(), 8);
        // The 8 characters after the label and hyphen must parse as a yyyyMMdd date.
        QVERIFY2(QDate::fromString(QString::fromLatin1(stamp), QStringLiteral("yyyyMMdd")).isValid(), aside[0].data());
        QCOMPARE(readRaw(at.folder() + '/' + aside[0]), before);
    }

    void twoProcessesWritingAtOnceLoseNoRecord()
    {
        StoreFolder at;
        constexpr int kEach = 150;
        QProcess first;
        QProcess second;
        startWriter(first, at.file(), "first", kEach);
        startWriter(second, at.file(), "second", kEach);
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QHash<qint64, int> ofFirst = committed(first.readAllStandardOutput());
        const QHash<qint64, int> ofSecond = committed(second.readAllStandardOutput());
        QCOMPARE(ofFirst.size(), kEach);
        QCOMPARE(ofSecond.size(), kEach);

        HistoryStore store(at.file(), nullptr);
        const QList<CleanupRecord> records = cleanupsOf(store);
        QCOMPARE(records.size(), 2 * kEach);
        for (const CleanupRecord& record : records) {
            const bool mine = ofFirst.contains(record.id);
            // Each id belongs to exactly one writer, and its content equals the numbered record
            // that writer printed. No write overwrote another or mixed with it.
            QVERIFY(mine != ofSecond.contains(record.id));
            CleanupRecord expected = cleanupNumbered(mine ? "first" : "second", (mine ? ofFirst : ofSecond)[record.id]);
            expected.id = record.id;
            QCOMPARE(record, expected);
        }
    }

    void aWriterKilledAtAnyMomentLeavesEveryCommittedCleanup()
    {
        StoreFolder at;
        QHash<qint64, int> committedBefore;
        int killedWhileWriting = 0;
        // Each run starts a writer that cannot finish its 100000 records and kills it after 5 to
        // 59 ms, a random point in its work.
        for (int run = 0; run < 100; ++run) {
            QProcess writer;
            const QByteArray tag = "run" + QByteArray::number(run);
            startWriter(writer, at.file(), tag, 100000);
            QVERIFY(writer.waitForStarted(10000));
            QTest::qSleep(int(QRandomGenerator::global()->bounded(5, 60)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            // Only kills that hit a writer still running are counted, and the final check requires
            // more than 50 of the 100 runs to be such.
            killedWhileWriting += writer.exitStatus() == QProcess::CrashExit ? 1 : 0;
            const QHash<qint64, int> ofRun = committed(writer.readAllStandardOutput());

            HistoryStore store(at.file(), nullptr);
            QHash<qint64, CleanupRecord> found;
            for (const CleanupRecord& record : cleanupsOf(store))
                found.insert(record.id, record);
            // A killed writer must never leave the file unusable: no notice means nothing was set
            // aside.
            QVERIFY2(!store.takeNotice(), qPrintable(QStringLiteral("run %1").arg(run)));
            for (auto it = ofRun.cbegin(); it != ofRun.cend(); ++it) {
                QVERIFY2(found.contains(it.key()), qPrintable(QStringLiteral("run %1 lost %2").arg(run).arg(it.key())));
                CleanupRecord expected = cleanupNumbered(tag, it.value());
                expected.id = it.key();
                QCOMPARE(found[it.key()], expected);
            }
            // Records committed in earlier runs must survive every later kill too.
            for (auto it = committedBefore.cbegin(); it != committedBefore.cend(); ++it)
                QVERIFY(found.contains(it.key()));
            committedBefore.insert(ofRun);
        }
        QVERIFY(killedWhileWriting > 50);
        QVERIFY(!committedBefore.isEmpty());
    }
};

// A hand-written main lets the same program act as the writer child when its environment names a
// store, and run the tests otherwise.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kWriterStore))
        return runWriter();
    HistoryStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "HistoryStoreTest.moc"
