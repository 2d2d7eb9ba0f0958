// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/FreedSpace.h"

#include <QTest>

namespace {

// A file with the given allocated bytes, inode, link count and shared bytes; the defaults of inode
// 0 and one link describe a file with a single name.
FileOnDisk file(qint64 allocated, quint64 inode = 0, quint32 links = 1, qint64 shared = 0)
{
    return FileOnDisk{allocated, 1, inode, links, shared, false};
}

} // namespace

class FreedSpaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One cleanup's files, each name an entry: what each frees and why it frees less.
    void freedSpaceOfASet_data()
    {
        QTest::addColumn<QList<FileOnDisk>>("files");
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<QList<int>>("notes");
        const int none = int(FreedNote::None);
        const int otherName = int(FreedNote::OtherName);
        const int shares = int(FreedNote::SharesData);
        QTest::newRow("files of their own")
            << QList{file(4096), file(8192)} << QList<qint64>{4096, 8192} << QList{none, none};
        // Both entries share inode 7 with two links, so every name is in the set: the first frees
        // 8192 and the second 0, with no note.
        QTest::newRow("both names of a file count once")
            << QList{file(8192, 7, 2), file(8192, 7, 2)} << QList<qint64>{8192, 0} << QList{none, none};
        // Only one of inode 7's two names is in the set, so its data stays reachable through the
        // other: 0 bytes, OtherName.
        QTest::newRow("a name whose other name stays frees nothing")
            << QList{file(8192, 7, 2), file(4096)} << QList<qint64>{0, 4096} << QList{otherName, none};
        // Two names of three are in the set, so the third keeps the data, and each gives 0 with
        // OtherName.
        QTest::newRow("two of three names free nothing")
            << QList{file(8192, 7, 3), file(8192, 7, 3)} << QList<qint64>{0, 0} << QList{otherName, otherName};
        // 3,000,000 allocated minus 1,000,000 shared gives 2,000,000 freed, with SharesData to say
        // why it is less.
        QTest::newRow("shared extents are not freed")
            << QList{file(3'000'000, 0, 1, 1'000'000)} << QList<qint64>{2'000'000} << QList{shares};
        QTest::newRow("a wholly shared file frees nothing")
            << QList{file(3'000'000, 0, 1, 3'000'000)} << QList<qint64>{0} << QList{shares};
    }
    void freedSpaceOfASet()
    {
        QFETCH(QList<FileOnDisk>, files);
        QFETCH(QList<qint64>, bytes);
        QFETCH(QList<int>, notes);
        // One FreedSpace comes back for each input, in order, which the element-by-element
        // comparison relies on.
        const QList<FreedSpace> freed = spaceFreedBy(files);
        QList<qint64> seenBytes;
        QList<int> seenNotes;
        for (const FreedSpace& space : freed) {
            seenBytes.append(space.bytes);
            seenNotes.append(int(space.note));
        }
        QCOMPARE(seenBytes, bytes);
        QCOMPARE(seenNotes, notes);
    }

    void aCopySharingItsKeepersStorageFreesNothing()
    {
        FileOnDisk copy = file(2'000'000, 0, 1, 2'000'000);
        // Sharing with the keeper gives AlreadySharing instead of SharesData, though all of its
        // bytes are shared either way.
        copy.sharesWithKeeper = true;
        const QList<FreedSpace> freed = spaceFreedBy({copy});
        QCOMPARE(freed.front().bytes, 0);
        QCOMPARE(freed.front().note, FreedNote::AlreadySharing);
        // freedNoteText returns an optional, compared here against the wording the window shows.
        QCOMPARE(freedNoteText(FreedNote::AlreadySharing), std::optional<QString>("Already sharing storage"));
        QCOMPARE(freedNoteText(FreedNote::OtherName),
                 std::optional<QString>("Frees no space: this file has another name"));
    }
};

// Declared so that QList<FileOnDisk> can be a data column.
Q_DECLARE_METATYPE(FileOnDisk)
QTEST_GUILESS_MAIN(FreedSpaceTest)
#include "FreedSpaceTest.moc"
