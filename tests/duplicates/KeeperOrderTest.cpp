// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/KeeperOrder.h"
#include "model/ItemRules.h"
#include "platform/UserFolders.h"

#include "support/TestSupport.h"

#include <QTest>

using namespace testsupport;

namespace {
FileItem itemAt(const QByteArray& path)
{
    return FileItem::make(path, 2'000'000, std::nullopt);
}

// `prefix` padded with "x" to `length` bytes.
QByteArray pathOfLength(const QByteArray& prefix, int length)
{
    return prefix + QByteArray(length - prefix.size(), 'x');
}
} // namespace

class KeeperOrderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows pin the score down: +30 for a Documents or Desktop folder in any case, -10 for
    // Downloads, -30 once for a cache or tmp folder, and one point off per full 20 characters of
    // path, capped at 20. For example, 24 characters lose 1, so Documents gives 30 - 1 = 29.
    // Characters are counted rather than bytes, so the 40-character path below loses 2 although
    // its 114 bytes would lose 5.
    void score_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("score");
        QTest::newRow("Documents, 24 characters") << QByteArray("/Users/u/Documents/a.mov") << 29;
        QTest::newRow("Downloads, 24 characters") << QByteArray("/Users/u/Downloads/a.mov") << -11;
        QTest::newRow("Desktop in capitals") << QByteArray("/Users/u/DESKTOP/a.mov") << 29;
        // 19 / 20 rounds down to 0, so 20 is the first length to lose a point, 399 loses 19, and
        // from 400 on the cap of 20 holds.
        QTest::newRow("19 characters lose nothing") << pathOfLength("/data/", 19) << 0;
        QTest::newRow("20 characters lose one") << pathOfLength("/data/", 20) << -1;
        QTest::newRow("399 characters lose 19") << pathOfLength("/data/", 399) << -19;
        QTest::newRow("400 or more lose 20") << pathOfLength("/data/", 1000) << -20;
        QTest::newRow("Caches in any case") << QByteArray("/u/Library/CACHES/f") << -30;
        QTest::newRow("cache as a name prefix") << QByteArray("/u/cachedir/f") << -30;
        QTest::newRow("tmp folder") << QByteArray("/tmp/f") << -30;
        // The tmp rule needs the name to be a folder followed by a slash; "tmpx" is a file name,
        // and at 7 characters the path loses nothing.
        QTest::newRow("tmp without its slash is no folder") << QByteArray("/u/tmpx") << 0;
        QTest::newRow("Caches and tmp lose 30 once") << QByteArray("/tmp/Caches/f") << -30;
        // This path is 31 characters: Documents +30, Downloads -10 and Caches -30 all apply
        // together, and length takes 1 more.
        QTest::newRow("Documents in Downloads in a cache")
            << QByteArray("/u/Downloads/Documents/Caches/a") << 30 - 10 - 30 - 1;
        // 3 + 37 user-perceived characters (e + combining acute accent), 114 bytes.
        QTest::newRow("characters, not bytes") << QByteArray("/x/") + QByteArray("e\xcc\x81").repeated(37) << -2;
    }
    void score()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, score);
        QCOMPARE(keeperScore(itemAt(path)), score);
    }

    // keeperOrder sorts by descending score and keeps the input order among equal scores. Both
    // Pictures paths are 23 characters and score -1, so they sit between Documents at 29 and
    // Downloads at -11 in their given order. Given in reverse in the second check, they must stay
    // reversed.
    void orderKeepsEqualScoresInGroupOrder()
    {
        const FileItem downloads = itemAt("/Users/u/Downloads/a.mov");
        const FileItem first = itemAt("/Users/u/Pictures/a.mov");
        const FileItem documents = itemAt("/Users/u/Documents/a.mov");
        const FileItem second = itemAt("/Users/u/Pictures/b.mov");
        QCOMPARE(pathsOf(keeperOrder({downloads, first, documents, second})),
                 (QByteArrayList{documents.path(), first.path(), second.path(), downloads.path()}));
        QCOMPARE(pathsOf(keeperOrder({second, first})), (QByteArrayList{second.path(), first.path()}));
        QVERIFY(keeperOrder({}).isEmpty());
    }

    // The user's documents, desktop and download folders count by the names the desktop gives
    // them, as the scan that found the copy read them: the same bonus and penalty as the
    // classic names. All paths here are 24 characters long (one point off for length).
    void userFoldersOfTheScanCount_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<int>("score");
        QTest::newRow("renamed Documents") << QByteArray("/home/u/Dokumente") << 29;
        QTest::newRow("renamed Desktop") << QByteArray("/home/u/Escritori") << 29;
        QTest::newRow("renamed Downloads") << QByteArray("/home/u/Descargas") << -11;
        QTest::newRow("classic Downloads still") << QByteArray("/home/u/Downloads") << -11;
        QTest::newRow("another folder") << QByteArray("/home/u/Projects1") << -1;
    }
    void userFoldersOfTheScanCount()
    {
        QFETCH(QByteArray, folder);
        QFETCH(int, score);
        // $HOME is resolved against /home/u, giving full paths such as /home/u/Dokumente for the
        // three renamed folders.
        UserFolders folders = parseUserFolders("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                               "XDG_DESKTOP_DIR=\"$HOME/Escritori\"\n"
                                               "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n",
                                               "/home/u");
        const auto home = HomePaths::from("/home/u", folders);
        FileItemFactory factory;
        // The item is made through a folder node that carries these home paths, not with
        // FileItem::make, and the node is released once the score is checked.
        FolderNode* node = factory.newFolder(folder, home);
        const FileItem scanned = factory.make(node, "a.mov", 2'000'000, std::nullopt);
        QCOMPARE(keeperScore(scanned), score);
        factory.releaseFolder(node);
    }
};

QTEST_GUILESS_MAIN(KeeperOrderTest)
#include "KeeperOrderTest.moc"
