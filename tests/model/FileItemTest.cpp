// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "platform/LargeBlocks.h"

#include <QDateTime>
#include <QTest>

namespace {
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));
} // namespace

// A scan's records name their folder by a chain of folder names: the paths they give are the
// ones the walk met, and the rules see what they would see on the whole path.
class FileItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pathsFromAChainOfFolders_data()
    {
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArrayList>("subfolders");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("folderPath");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("the root alone") << QByteArray("/") << QByteArrayList{} << QByteArray("f") << QByteArray("/")
                                        << QByteArray("/f");
        QTest::newRow("below the root") << QByteArray("/") << QByteArrayList{"usr", "lib"} << QByteArray("x.so")
                                        << QByteArray("/usr/lib") << QByteArray("/usr/lib/x.so");
        QTest::newRow("below a deeper top")
            << QByteArray("/home/ann") << QByteArrayList{"Downloads", "new\nline", "caf\xe9"} << QByteArray("a b.dmg")
            << QByteArray("/home/ann/Downloads/new\nline/caf\xe9")
            << QByteArray("/home/ann/Downloads/new\nline/caf\xe9/a b.dmg");
    }

    void pathsFromAChainOfFolders()
    {
        QFETCH(QByteArray, top);
        QFETCH(QByteArrayList, subfolders);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, folderPath);
        QFETCH(QByteArray, path);
        FileItem item;
        {
            FileItemFactory factory;
            std::vector<FolderNode*> chain{factory.newFolder(top, nullptr)};
            for (const QByteArray& subfolder : subfolders)
                chain.push_back(factory.newSubfolder(chain.back(), subfolder, FileItemFactory::Facts::Computed));
            item = factory.make(chain.back(), name, 1, std::nullopt);
            for (FolderNode* folder : chain)
                factory.releaseFolder(folder); // the item alone keeps the chain now
        }
        QCOMPARE(item.folderPath(), folderPath);
        QCOMPARE(item.path(), path);
        QCOMPARE(item.name(), QByteArrayView(name));
        QCOMPARE(item.folder()->path(), folderPath);
    }

    // Facts a subfolder keeps, or skips, agree with the rules applied to the whole path; the
    // home the chain's top holds outlives every handle on it but the items'.
    void factsOfSubfoldersAgreeWithThePureRule()
    {
        FileList scanned;
        {
            FileItemFactory factory;
            FolderNode* top = factory.newFolder("/home/ann", HomePaths::from("/home/ann"));
            for (const QByteArrayList& names :
                 {QByteArrayList{"Downloads", "installers"}, QByteArrayList{".config", "x"},
                  QByteArrayList{"Projects", "node_modules", "pkg"}}) {
                FolderNode* folder = top;
                top->ref.ref();
                for (const QByteArray& name : names) {
                    const auto facts =
                        &name == &names.back() ? FileItemFactory::Facts::Computed : FileItemFactory::Facts::Skipped;
                    FolderNode* sub = factory.newSubfolder(folder, name, facts);
                    factory.releaseFolder(folder);
                    folder = sub;
                }
                scanned.append(factory.make(folder, "Tool.deb", 5, kNow.addDays(-90).toMSecsSinceEpoch()));
                QVERIFY(folder->hasFacts);
                QVERIFY(!folder->parent->hasFacts);
                factory.releaseFolder(folder);
            }
            factory.releaseFolder(top);
        }
        const auto home = HomePaths::from("/home/ann");
        for (const FileItem& item : scanned) {
            const FileItem standalone = FileItem::make(item.path(), 5, item.modifiedMs());
            QCOMPARE(cleanupRestriction(item, *home), cleanupRestriction(standalone, *home));
            QCOMPARE(safeToDeleteReason(item, *home, ScanCutoffs::at(kNow)),
                     safeToDeleteReason(standalone, *home, ScanCutoffs::at(kNow)));
            QCOMPARE(isPlanEligible(item, *home), isPlanEligible(standalone, *home));
        }
        QVERIFY(safeToDeleteReason(scanned[0], *home, ScanCutoffs::at(kNow)).has_value());
        QVERIFY(cleanupRestriction(scanned[1], *home).has_value());
    }

    // A permuted list takes its references by runs of the same slab: every item outlives the
    // list it came from, and every slab is freed with the last list (the sanitized build
    // reports a count off by one either way).
    // Space on disk and the identity of a file with other names survive the record's packing,
    // side by side with names of every length; a file with one name keeps no identity.
    void recordsKeepTheirSpaceOnDisk_data()
    {
        QTest::addColumn<qint64>("allocated");
        QTest::addColumn<quint32>("links");
        QTest::addColumn<qint64>("kept");
        QTest::newRow("nothing on disk") << qint64(0) << 1u << qint64(0);
        QTest::newRow("one block") << qint64(4096) << 1u << qint64(4096);
        QTest::newRow("beyond four bytes of blocks") << (qint64(5) << 40) << 1u << (qint64(5) << 40);
        QTest::newRow("the largest kept") << (qint64(1) << 49) << 1u << ((qint64(1) << 49) - 512);
        QTest::newRow("a file with two names") << qint64(8192) << 2u << qint64(8192);
    }
    void recordsKeepTheirSpaceOnDisk()
    {
        QFETCH(qint64, allocated);
        QFETCH(quint32, links);
        QFETCH(qint64, kept);
        FileItemFactory factory;
        FolderNode* folder = factory.newFolder("/data", nullptr);
        FileList items;
        for (int length : {1, 5, 6, 7, 8, 200}) {
            const QByteArray name(length, 'n');
            items.append(factory.make(folder, name, 100, std::nullopt,
                                      FileSpace{allocated, links, 3, quint64(length)}));
        }
        factory.releaseFolder(folder);
        for (const FileItem& item : items) {
            QCOMPARE(item.allocatedBytes(), kept);
            QCOMPARE(item.bytes(), 100);
            QCOMPARE(item.kind(), QStringLiteral("Other"));
            const std::optional<LinkedFile> linked = item.linkedFile();
            QCOMPARE(linked.has_value(), links > 1);
            if (linked) {
                QCOMPARE(linked->device, 3u);
                QCOMPARE(linked->inode, quint64(item.name().size()));
                QCOMPARE(linked->links, links);
            }
        }
    }

    void permutedListsHoldEachItem()
    {
        FileList discovered;
        {
            FileItemFactory factory;
            FolderNode* folder = factory.newFolder("/d", nullptr);
            for (int i = 0; i < 3000; ++i) { // several slabs
                if (i % 1000 == 7)
                    discovered.append(FileItem::make("/e/alone", -1, std::nullopt));
                if (i == 500)
                    discovered.append(FileItem());
                discovered.append(factory.make(folder, QByteArray::number(i), i, std::nullopt));
            }
            factory.releaseFolder(folder);
        }
        std::vector<quint64> order(size_t(discovered.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = (i * 7919) % order.size(); // 7919 is prime to the size
        QVERIFY(discovered.size() % 7919 != 0);

        QByteArrayList paths; // a null item has none
        for (const FileItem& item : discovered)
            paths.append(item.path());
        const FileList permuted = FileItem::permuted(discovered, order);
        QCOMPARE(permuted.size(), discovered.size());
        discovered.clear();
        for (size_t i = 0; i < order.size(); ++i)
            QCOMPARE(permuted[qsizetype(i)].path(), paths[qsizetype(order[i])]);
    }

    // A scan's records outlive their factory and are dropped in any order: each keeps its
    // name and size until dropped, and the memory they filled is all returned with the last.
    void recordsKeepTheirMemoryUntilTheLastIsDropped()
    {
        const size_t blocksBefore = largeblocks::inUse();
        constexpr int kItems = 30000; // of 200-byte names: several slabs and large blocks
        FileList items;
        {
            FileItemFactory factory;
            FolderNode* folder = factory.newFolder("/data", nullptr);
            for (int i = 0; i < kItems; ++i)
                items.append(factory.make(folder, QByteArray::number(i).leftJustified(200, 'x'), i, std::nullopt));
            factory.releaseFolder(folder);
            QVERIFY(largeblocks::inUse() > blocksBefore);
        }
        FileList kept;
        for (int i = 0; i < kItems; i += 97)
            kept.append(items[i]);
        items.clear();
        for (const FileItem& item : std::as_const(kept)) {
            const int i = int(item.bytes());
            QCOMPARE(item.path(), "/data/" + QByteArray::number(i).leftJustified(200, 'x'));
        }
        QVERIFY(largeblocks::inUse() > blocksBefore);
        kept.clear();
        QCOMPARE(largeblocks::inUse(), blocksBefore);
    }
};

QTEST_GUILESS_MAIN(FileItemTest)
#include "FileItemTest.moc"
