#include "platform/Sha256.h"
#include "platform/ReadableFile.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::writeRaw;

namespace {
QByteArray hexOf(const Sha256& hash)
{
    const std::optional<Sha256::Digest> digest = hash.digestSoFar();
    return digest ? Sha256::hex(*digest).toLatin1() : QByteArray("(failed)");
}

QByteArray referenceHex(QByteArrayView message)
{
    return QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex();
}

// Bytes that differ from offset to offset and from message to message.
QByteArray patterned(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    for (qsizetype i = size / 4 * 4; i < size; ++i)
        bytes[i] = char(random.generate());
    return bytes;
}

// Hashes built on the path a test row names: the processor's vector rounds or OpenSSL.
class HashPath {
public:
    explicit HashPath(const QByteArray& name) : m_library(name == "library") { Sha256::forceLibrary(m_library); }
    ~HashPath() { Sha256::forceLibrary(false); }
    HashPath(const HashPath&) = delete;
    HashPath& operator=(const HashPath&) = delete;
    // Whether this machine has the path: false (after saying why) skips the row.
    bool present() const { return m_library ? Sha256::lanes() == 1 : Sha256::lanes() > 1; }

private:
    bool m_library;
};
} // namespace

class Sha256Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // FIPS 180-4 example messages, fed in uneven pieces.
    void knownDigests_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << 1
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << 1
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 7
                                    << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("a million a") << QByteArray(1'000'000, 'a') << 65'537
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
    void knownDigests()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, piece);
        QFETCH(QByteArray, digest);
        Sha256 hash;
        for (qsizetype at = 0; at < message.size(); at += piece)
            hash.add(QByteArrayView(message).sliced(at, std::min<qsizetype>(piece, message.size() - at)));
        QCOMPARE(hexOf(hash), digest);
    }

    // Messages around the block and padding boundaries, fed together in pieces of every
    // alignment, on the vector rounds and on the library.
    void messagesFedTogether_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("piece");
        for (const char* path : {"vector", "library"}) {
            for (int piece : {1, 7, 63, 64, 65, 4096, 65'536, 1 << 20})
                QTest::addRow("%s, pieces of %d", path, piece) << QByteArray(path) << piece;
        }
    }
    void messagesFedTogether()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, piece);
        HashPath hashPath(path);
        if (!hashPath.present())
            QSKIP("this processor has no AVX-512 (F, BW, VL): the vector rounds cannot run here");
        // More messages than lanes, so that they go in two batches.
        const std::vector<qsizetype> lengths = {0,   1,   55,  56,  63,  64,   65,     119,    120,    127,
                                                128, 129, 191, 192, 999, 1000, 65'535, 65'536, 65'537, 200'001};
        std::vector<QByteArray> messages;
        std::vector<Sha256> hashes(lengths.size());
        for (size_t i = 0; i < lengths.size(); ++i)
            messages.push_back(patterned(lengths[i], quint32(i)));
        for (qsizetype at = 0; at < lengths.back(); at += piece) {
            std::vector<Sha256*> fed;
            std::vector<QByteArrayView> pieces;
            for (size_t i = 0; i < messages.size(); ++i) {
                if (at < messages[i].size()) {
                    fed.push_back(&hashes[i]);
                    pieces.push_back(
                        QByteArrayView(messages[i]).sliced(at, std::min<qsizetype>(piece, messages[i].size() - at)));
                }
            }
            Sha256::addTogether(fed, pieces);
        }
        for (size_t i = 0; i < messages.size(); ++i)
            QCOMPARE(hexOf(hashes[i]), referenceHex(messages[i]));
    }

    // Messages that join and leave at random, pieces of random lengths, digests taken midway:
    // every digest is the plain SHA-256 of the bytes added so far.
    void randomScheduleMatchesReference_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<quint32>("seed");
        for (const char* path : {"vector", "library"}) {
            for (quint32 seed : {1u, 2u, 3u, 4u})
                QTest::addRow("%s, seed %u", path, seed) << QByteArray(path) << seed;
        }
    }
    void randomScheduleMatchesReference()
    {
        QFETCH(QByteArray, path);
        QFETCH(quint32, seed);
        HashPath hashPath(path);
        if (!hashPath.present())
            QSKIP("this processor has no AVX-512 (F, BW, VL): the vector rounds cannot run here");
        QRandomGenerator random(seed);
        struct Stream {
            QByteArray message;
            qsizetype fed = 0;
            std::optional<Sha256> hash; // once it joined
        };
        std::vector<Stream> streams(40);
        for (size_t i = 0; i < streams.size(); ++i)
            streams[i].message = patterned(random.bounded(300'000), seed * 100 + quint32(i));
        for (bool busy = true; busy;) {
            busy = false;
            std::vector<Sha256*> fed;
            std::vector<QByteArrayView> pieces;
            for (Stream& stream : streams) {
                if (stream.fed == stream.message.size() && stream.hash)
                    continue;
                busy = true;
                if (!stream.hash) {
                    if (random.bounded(4) != 0)
                        continue; // joins later
                    stream.hash.emplace();
                }
                if (random.bounded(5) == 0)
                    continue; // sits this step out
                // Whole blocks mostly, as files are read; odd lengths now and then.
                const qsizetype want = random.bounded(3) == 0 ? random.bounded(20'000) : 64 * random.bounded(400);
                const qsizetype piece = std::min(want, stream.message.size() - stream.fed);
                fed.push_back(&*stream.hash);
                pieces.push_back(QByteArrayView(stream.message).sliced(stream.fed, piece));
                stream.fed += piece;
            }
            Sha256::addTogether(fed, pieces);
            if (!streams.empty()) {
                const Stream& probe = streams[random.bounded(quint32(streams.size()))];
                if (probe.hash)
                    QCOMPARE(hexOf(*probe.hash), referenceHex(QByteArrayView(probe.message).first(probe.fed)));
            }
        }
        for (const Stream& stream : streams)
            QCOMPARE(hexOf(*stream.hash), referenceHex(stream.message));
    }

    void digestSoFarLeavesTheHashRunning()
    {
        Sha256 hash;
        hash.add("ab");
        QCOMPARE(hexOf(hash), QByteArray("fb8e20fc2e4c3f248c60c39bd652f3c1347298bb977b8b4d5903b85055620603"));
        hash.add("c");
        QCOMPARE(hexOf(hash), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        Sha256 moved = std::move(hash);
        QCOMPARE(hexOf(moved), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }

    void readsComeShortOnlyAtTheEnd()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("data"));
        writeRaw(path, QByteArray(2500, 'z'));
        std::optional<ReadableFile> file = ReadableFile::open(path);
        QVERIFY(file);
        QByteArray buffer(1000, '\0');
        QCOMPARE(file->read(buffer.data(), 1000), 1000);
        QCOMPARE(file->read(buffer.data(), 1000), 1000);
        QCOMPARE(file->read(buffer.data(), 1000), 500);
        QCOMPARE(file->read(buffer.data(), 1000), 0);
        QVERIFY(file->seek(2400));
        QCOMPARE(file->read(buffer.data(), 1000), 100);
        file->close();
        QCOMPARE(file->read(buffer.data(), 1000), -1);
    }

    void identityNamesTheFileNotThePath()
    {
        QTemporaryDir dir;
        const QByteArray a = QFile::encodeName(dir.filePath("a"));
        const QByteArray link = QFile::encodeName(dir.filePath("hard link"));
        const QByteArray b = QFile::encodeName(dir.filePath("b"));
        writeRaw(a, "same");
        writeRaw(b, "same");
        QCOMPARE(::link(a.constData(), link.constData()), 0);
        QCOMPARE(ReadableFile::open(a)->identity(), ReadableFile::open(link)->identity());
        QVERIFY(ReadableFile::open(a)->identity() != ReadableFile::open(b)->identity());
    }

    // Only a regular file named by the path itself is opened, and nothing waits on a fifo.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("missing") << QByteArray("missing");
        QTest::newRow("folder") << QByteArray("folder");
        QTest::newRow("fifo without a writer") << QByteArray("fifo");
        QTest::newRow("symbolic link to a file") << QByteArray("symlink");
    }
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("entry"));
        const QByteArray target = QFile::encodeName(dir.filePath("target"));
        writeRaw(target, "content");
        if (kind == "folder")
            QCOMPARE(::mkdir(path.constData(), 0755), 0);
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        else if (kind == "symlink")
            QCOMPARE(::symlink(target.constData(), path.constData()), 0);
        QVERIFY(!ReadableFile::open(path));
        QVERIFY(ReadableFile::open(target));
    }
};

QTEST_GUILESS_MAIN(Sha256Test)
#include "Sha256Test.moc"
