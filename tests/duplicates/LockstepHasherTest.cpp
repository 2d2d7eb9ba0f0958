#include "duplicates/LockstepHasher.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

constexpr qint64 kChunk = 4096;

QByteArray hexOf(const PartialHash& file)
{
    const std::optional<Sha256::Digest> digest = file.hash.digestSoFar();
    return digest ? Sha256::hex(*digest).toLatin1() : QByteArray("(failed)");
}

QByteArray referenceHex(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Gives the files in order, one per call.
LockstepHasher::Take taking(std::vector<PartialHash>& files)
{
    return [&files, next = size_t(0)]() mutable { return next < files.size() ? &files[next++] : nullptr; };
}

} // namespace

class LockstepHasherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Files of unequal lengths join as places free up and leave at their ends; some were
    // already partly hashed. Each digest is the file's own, each byte read once.
    void filesJoinAndLeaveThePlaces_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<qint64>("limit");
        for (int places : {1, 3, 5, 16}) {
            QTest::addRow("%d places, to the end", places) << places << ReadAhead::kToTheEnd;
            QTest::addRow("%d places, to a limit", places) << places << qint64(3 * kChunk + 100);
        }
    }
    void filesJoinAndLeaveThePlaces()
    {
        QFETCH(int, places);
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        QRandomGenerator random(5);
        const qint64 lengths[] = {0, 1, 63, 64, 65, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 100, 10 * kChunk + 7};
        std::vector<QByteArray> contents;
        std::vector<PartialHash> files;
        for (int i = 0; i < 24; ++i) {
            contents.push_back(seededBytes(lengths[random.bounded(int(std::size(lengths)))], quint32(i)));
            PartialHash file;
            file.path = QFile::encodeName(dir.filePath(QString::number(i)));
            writeRaw(file.path, contents.back());
            // Every third file was hashed up to its first block before.
            if (i % 3 == 0 && contents.back().size() > 64) {
                file.hash.add(QByteArrayView(contents.back()).first(64));
                file.offset = 64;
            }
            files.push_back(std::move(file));
        }
        LockstepHasher hasher(kChunk, places, {});
        int calls = 0;
        QVERIFY(hasher.hashOnward(taking(files), limit, [&](const PartialHash&) { ++calls; }));
        qint64 expectedRead = 0;
        for (size_t i = 0; i < files.size(); ++i) {
            const qint64 end = std::min<qint64>(contents[i].size(), limit);
            QCOMPARE(files[i].offset, end);
            QVERIFY(!files[i].failed);
            QCOMPARE(files[i].ended, contents[i].size() < limit);
            QVERIFY(files[i].identity);
            QCOMPARE(hexOf(files[i]), referenceHex(QByteArrayView(contents[i]).first(end)));
            expectedRead += end - (i % 3 == 0 && contents[i].size() > 64 ? 64 : 0);
        }
        QCOMPARE(hasher.bytesRead(), expectedRead);
        QVERIFY(calls >= int(files.size()));
    }

    // A file that cannot be read, or is no longer the file read before, fails alone: the
    // others in the places beside it are hashed on.
    void aFileThatFailsLeavesTheOthers()
    {
        QTemporaryDir dir;
        std::vector<PartialHash> files(5);
        std::vector<QByteArray> contents;
        for (size_t i = 0; i < files.size(); ++i) {
            files[i].path = QFile::encodeName(dir.filePath(QString::number(i)));
            contents.push_back(seededBytes(5 * kChunk, quint32(i)));
            writeRaw(files[i].path, contents.back());
        }
        QVERIFY(::unlink(files[1].path.constData()) == 0); // vanished
        // Read before as another file: its identity is no longer the one recorded.
        files[3].identity = ReadableFile::Identity{1, 2, 3, 4};
        files[3].offset = kChunk;

        LockstepHasher hasher(kChunk, 4, {});
        QStringList failedInOrder;
        QVERIFY(hasher.hashOnward(taking(files), ReadAhead::kToTheEnd, [&](const PartialHash& file) {
            if (file.failed)
                failedInOrder.append(QFile::decodeName(file.path.mid(file.path.lastIndexOf('/') + 1)));
        }));
        QCOMPARE(failedInOrder, (QStringList{"1", "3"}));
        for (size_t i : {0, 2, 4}) {
            QVERIFY(files[i].ended);
            QCOMPARE(hexOf(files[i]), referenceHex(contents[i]));
        }
    }

    // A stop before the start opens nothing; a stop during hashing ends it after the chunks
    // being hashed.
    void stopEndsHashingWithinOneChunkEach()
    {
        QTemporaryDir dir;
        std::vector<PartialHash> files(4);
        for (size_t i = 0; i < files.size(); ++i) {
            files[i].path = QFile::encodeName(dir.filePath(QString::number(i)));
            writeSparse(files[i].path, qint64(1) << 30);
        }
        std::stop_source stoppedBefore;
        stoppedBefore.request_stop();
        LockstepHasher idle(kChunk, 4, stoppedBefore.get_token());
        QVERIFY(!idle.hashOnward(taking(files), ReadAhead::kToTheEnd));
        QCOMPARE(idle.bytesRead(), 0);
        QVERIFY(!files[0].identity);

        std::stop_source stop;
        LockstepHasher hasher(kChunk, 4, stop.get_token());
        qint64 readWhenStopped = -1;
        QVERIFY(!hasher.hashOnward(taking(files), ReadAhead::kToTheEnd, [&](const PartialHash&) {
            if (readWhenStopped < 0 && hasher.bytesRead() >= 10 * kChunk) {
                readWhenStopped = hasher.bytesRead();
                stop.request_stop();
            }
        }));
        // The round of chunks under way is finished: at most one more chunk of each other file.
        QVERIFY(readWhenStopped > 0);
        QVERIFY2(hasher.bytesRead() <= readWhenStopped + 3 * kChunk, qPrintable(QString::number(hasher.bytesRead())));
    }
};

QTEST_GUILESS_MAIN(LockstepHasherTest)
#include "LockstepHasherTest.moc"
