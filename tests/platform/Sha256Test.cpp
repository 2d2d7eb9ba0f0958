// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sha256.h"
#include "platform/ReadableFile.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::writeRaw;

namespace {
// Turns the hash's current digest into hex bytes for QCOMPARE. An empty optional becomes the text
// "(failed)", which can never equal a hex expectation, so a failed digest shows as a readable
// mismatch rather than a dereference of nothing.
QByteArray hexOf(const Sha256& hash)
{
    const std::optional<Sha256::Digest> digest = hash.digestSoFar();
    return digest ? Sha256::hex(*digest).toLatin1() : QByteArray("(failed)");
}

} // namespace

// Checks Sha256 against fixed digests, fed whole or in slices and read mid-stream. Also checks
// ReadableFile: its read counts, its file identity and which kinds of entry it opens.
class Sha256Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // FIPS 180-4 example messages, fed in uneven pieces.
    void knownDigests_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QByteArray>("digest");
        // With an empty message the feeding loop never runs, so this row checks the digest of a
        // hash that was never given any bytes.
        QTest::newRow("empty") << QByteArray() << 1
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << 1
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // The message is 56 bytes, so a piece of 7 cuts it into exactly eight slices. The row's
        // name says its digest covers two blocks.
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 7
                                    << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        // 65,537 is 1024 × 64 + 1, so no slice ends on a 64-byte boundary. The million bytes give
        // 15 full slices (983,055 bytes) and a last one of 16,945.
        QTest::newRow("a million a") << QByteArray(1'000'000, 'a') << 65'537
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
    void knownDigests()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, piece);
        QFETCH(QByteArray, digest);
        Sha256 hash;
        // The last slice is cut short by std::min to what remains. For example, at piece 65,537
        // the sixteenth slice starts at 983,055 and takes 16,945 bytes.
        for (qsizetype at = 0; at < message.size(); at += piece)
            hash.add(QByteArrayView(message).sliced(at, std::min<qsizetype>(piece, message.size() - at)));
        QCOMPARE(hexOf(hash), digest);
    }

    // digestSoFar must not end the hash. The digest of "ab" is read, then "c" is added, and the
    // result must equal the "abc" row's digest; a move must carry that running state across.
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

    // read returns the full count until the end of the file. For 2500 bytes in 1000-byte reads
    // that gives 1000, 1000, 500, then 0 at the end. After seek(2400) only 100 bytes remain, and
    // after close a read gives -1.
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

    // a and b hold the same four bytes, while the hard link names a's file. Equal identity for a
    // and the link, and unequal for b, shows identity follows the file, not its path or content.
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
    // The entry is made into the kind under test; "missing" leaves nothing there. Open must fail.
    // The symlink row refuses a link even though it points to a regular file. The fifo row would
    // hang the test if open waited for a writer, as a plain blocking open of a fifo does.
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
        // The regular target in the same folder still opens, so the refusal comes from the entry
        // itself and not from the folder it sits in.
        QVERIFY(ReadableFile::open(target));
    }
};

QTEST_GUILESS_MAIN(Sha256Test)
#include "Sha256Test.moc"
