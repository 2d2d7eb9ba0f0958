// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FolderTree.h"

#include <QTest>

#include <limits>

namespace {

// One file to build: an absolute path and its size in bytes.
struct FileSpec {
    QByteArray path;
    qint64 bytes;
};

// Makes each file on its own with FileItem::make, without a shared factory.
FileList itemsOf(const QList<FileSpec>& specs)
{
    FileList items;
    for (const FileSpec& spec : specs)
        items.append(FileItem::make(spec.path, spec.bytes, std::nullopt));
    return items;
}

// Items as a scan makes them: one factory, one numbered folder record per folder path.
FileList scannedItemsOf(const QList<FileSpec>& specs)
{
    FileItemFactory factory;
    QHash<QByteArray, FolderNode*> folders;
    FileList items;
    for (const FileSpec& spec : specs) {
        // A file directly under the root has its slash at index 0, so its folder is "/" rather
        // than an empty prefix. For example, "/vmlinuz" gives folder "/" and name "vmlinuz", and
        // "/r/a/x" gives "/r/a" and "x".
        const qsizetype slash = spec.path.lastIndexOf('/');
        const QByteArray folderPath = slash == 0 ? QByteArray("/") : spec.path.first(slash);
        // A reference into the hash, so a folder record is created the first time its path is met
        // and reused by every later file in that folder.
        FolderNode*& folder = folders[folderPath];
        if (!folder)
            folder = factory.newFolder(folderPath, nullptr);
        items.append(factory.make(folder, QByteArrayView(spec.path).sliced(slash + 1), spec.bytes, std::nullopt));
    }
    // The records are released after all items are made; the returned items are still used
    // afterwards.
    for (FolderNode* folder : std::as_const(folders))
        factory.releaseFolder(folder);
    return items;
}

// The tree as lines in its own order: "<indent>name bytes files own:<file names>", a folder
// a line, two spaces of indent per level.
QStringList describe(const FolderTree& tree)
{
    QStringList lines;
    // A stack of (folder, depth) seeded with folder 0 at depth 0, the tree's root.
    QList<std::pair<FolderTree::Folder, int>> pending{{0, 0}};
    // An empty tree gives no lines at all, which is what the "nothing scanned" row expects.
    if (tree.isEmpty())
        return lines;
    while (!pending.isEmpty()) {
        const auto [folder, depth] = pending.takeLast();
        QStringList own;
        for (qsizetype i = 0; i < tree.ownFileCount(folder); ++i)
            own.append(QString::fromLatin1(tree.ownFile(folder, i).name().toByteArray().toPercentEncoding("/ ")));
        lines.append(QStringLiteral("%1%2 %3 %4 own:%5")
                         .arg(QString(depth * 2, QLatin1Char(' ')),
                              QString::fromLatin1(tree.name(folder).toByteArray().toPercentEncoding("/ ")))
                         .arg(tree.bytes(folder))
                         .arg(tree.fileCount(folder))
                         .arg(own.join(QLatin1Char(','))));
        const QList<FolderTree::Folder> children = tree.subfolders(folder);
        // Children are pushed in reverse so that the first subfolder is popped first; the lines
        // then follow the tree's own child order, depth first.
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            pending.append({children[i], depth + 1});
    }
    return lines;
}

} // namespace

// Registers FileSpec so that QList<FileSpec> can serve as a test column.
Q_DECLARE_METATYPE(FileSpec)

class FolderTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QList<FileSpec>>("files");
        QTest::addColumn<QStringList>("expected");

        // Totals: /r = 5+1+4+20+7 = 37 over five files, a = 1+5+7 = 13, b = 12. At each level
        // folders go largest first (c 20 before a 13), and own files go largest first too
        // (deeper.bin 7 before deep.bin 5).
        QTest::newRow("nested, largest first at every level")
            << QByteArray("/r")
            << QList<FileSpec>{{"/r/a/b/deep.bin", 5},
                               {"/r/a/small.txt", 1},
                               {"/r/top.iso", 4},
                               {"/r/c/big.mov", 20},
                               {"/r/a/b/deeper.bin", 7}}
            << QStringList{"/r 37 5 own:top.iso", "  c 20 1 own:big.mov", "  a 13 3 own:small.txt",
                           "    b 12 2 own:deeper.bin,deep.bin"};
        // "a b" and "a-b" sort between "a" and "a/x" byte-wise; the tree must still put "x"
        // under "a" and make "a" once.
        QTest::newRow("names that extend a sibling's name")
            << QByteArray("/r") << QList<FileSpec>{{"/r/a/x/1", 1}, {"/r/a b/2", 2}, {"/r/a-b/3", 3}, {"/r/a/4", 4}}
            << QStringList{"/r 10 4 own:", "  a 5 2 own:4", "    x 1 1 own:1", "  a-b 3 1 own:3", "  a b 2 1 own:2"};
        // a and b tie at 3 and go in name order; z1 and z0 tie at 1 and keep the order in which
        // they were listed.
        QTest::newRow("equal sizes keep name order and scan order")
            << QByteArray("/r") << QList<FileSpec>{{"/r/b/f2", 3}, {"/r/a/f1", 3}, {"/r/z1", 1}, {"/r/z0", 1}}
            << QStringList{"/r 8 4 own:z1,z0", "  a 3 1 own:f1", "  b 3 1 own:f2"};
        // "/rx/out" starts with the text "/r" but is not below the root, so only "/r/in" counts.
        QTest::newRow("files outside the root are left out")
            << QByteArray("/r") << QList<FileSpec>{{"/r/in", 1}, {"/rx/out", 100}, {"/other/out", 100}}
            << QStringList{"/r 1 1 own:in"};
        // With "/" as the root, a file directly in it is an own file of the root: 2 + 3 + 4 = 9.
        QTest::newRow("the whole computer")
            << QByteArray("/") << QList<FileSpec>{{"/etc/hosts", 2}, {"/vmlinuz", 3}, {"/home/a/x", 4}}
            << QStringList{"/ 9 3 own:vmlinuz", "  home 4 1 own:", "    a 4 1 own:x", "  etc 2 1 own:hosts"};
        QTest::newRow("names that are not UTF-8")
            << QByteArray("/r") << QList<FileSpec>{{"/r/caf\xe9/\xff\xfe.bin", 9}, {"/r/caf\xe9/ok", 1}}
            << QStringList{"/r 10 2 own:", "  caf%E9 10 2 own:%FF%FE.bin,ok"};
        // Adding max−1 and 10 would overflow qint64, so both s and /r stop at the maximum instead.
        QTest::newRow("sparse sizes saturate instead of wrapping")
            << QByteArray("/r") << QList<FileSpec>{{"/r/s/a", std::numeric_limits<qint64>::max() - 1}, {"/r/s/b", 10}}
            << QStringList{QStringLiteral("/r %1 2 own:").arg(std::numeric_limits<qint64>::max()),
                           QStringLiteral("  s %1 2 own:a,b").arg(std::numeric_limits<qint64>::max())};
        QTest::newRow("nothing scanned") << QByteArray("/r") << QList<FileSpec>{} << QStringList{};
    }
    // Each table row is built from items made one by one (a folder record each) and from
    // items as a scan makes them (folder records shared and numbered).
    void totals()
    {
        QFETCH(QByteArray, root);
        QFETCH(QList<FileSpec>, files);
        QFETCH(QStringList, expected);
        // buildFolderTree takes a list of item lists; here it gets a single one.
        const FolderTreePtr tree = buildFolderTree(root, {itemsOf(files)});
        QVERIFY(tree);
        QCOMPARE(describe(*tree), expected);
        // The same rows built from factory-made items with shared folder records must describe the
        // same tree.
        const FolderTreePtr scanned = buildFolderTree(root, {scannedItemsOf(files)});
        QVERIFY(scanned);
        QCOMPARE(describe(*scanned), expected);
    }

    // Items of two scans and items made on their own, whose folder numbers collide, in one
    // list: every folder is still told apart by its record.
    // Space on disk counts each file once, at its first name met, as du does; ordered by it,
    // a sparse image's folder comes after a smaller folder of real data.
    void spaceOnDiskCountsEachFileOnce()
    {
        FileItemFactory factory;
        FolderNode* a = factory.newFolder("/r/a", nullptr);
        FolderNode* b = factory.newFolder("/r/b", nullptr);
        FolderNode* vm = factory.newFolder("/r/vm", nullptr);
        // "song" and "song-again" carry identical FileSpace values, so their allocation is counted
        // once, at the first one met, which is in a. The sizes still count both names.
        const FileList items{factory.make(a, "song", 9000, std::nullopt, FileSpace{12288, 2, 1, 77}),
                             factory.make(a, "own", 100, std::nullopt, FileSpace{4096, 1, 1, 78}),
                             factory.make(b, "song-again", 9000, std::nullopt, FileSpace{12288, 2, 1, 77}),
                             factory.make(vm, "disk.img", 5'000'000, std::nullopt, FileSpace{8192, 1, 1, 79})};
        for (FolderNode* folder : {a, b, vm})
            factory.releaseFolder(folder);
        const FolderTreePtr tree = buildFolderTree("/r", {items}, {}, FolderMeasure::SpaceOnDisk);
        QVERIFY(tree);
        QCOMPARE(tree->bytes(0), 9000 + 100 + 9000 + 5'000'000);
        // 12288 + 4096 + 8192 = 24576: the shared 12288 appears once.
        QCOMPARE(tree->allocatedBytes(0), 12288 + 4096 + 8192);
        QStringList order;
        for (FolderTree::Folder folder : tree->subfolders(0))
            order.append(
                QStringLiteral("%1=%2").arg(QString::fromUtf8(tree->name(folder))).arg(tree->allocatedBytes(folder)));
        // a has 12288 + 4096 = 16384, vm has 8192, and b has 0 because its only file's space was
        // already counted under a; the order follows these numbers.
        QCOMPARE(order, (QStringList{"a=16384", "vm=8192", "b=0"}));
        // The first name met, "song", is the file that keeps the space.
        QCOMPARE(tree->ownFile(tree->find("/r/a"), 0).name(), "song");
        // Ordered by file sizes, the same totals.
        const FolderTreePtr bySize = buildFolderTree("/r", {items});
        QCOMPARE(bySize->name(bySize->subfolders(0).front()), "vm");
        QCOMPARE(bySize->allocatedBytes(0), tree->allocatedBytes(0));
    }

    void foldersOfSeveralScansTogether()
    {
        // Each call has its own factory, so folder numbers collide between the two scans.
        // Expected: d = 7+5 = 12, a = 1+6+3 = 10 with c = 3 below it, e = 8, b = 2+4 = 6, for a
        // total of 36 over eight files.
        const FileList first = scannedItemsOf({{"/r/a/1", 1}, {"/r/b/2", 2}, {"/r/a/c/3", 3}});
        const FileList second = scannedItemsOf({{"/r/b/4", 4}, {"/r/d/5", 5}, {"/r/a/6", 6}});
        const FileList own = itemsOf({{"/r/d/7", 7}, {"/r/e/8", 8}});
        const QStringList expected{"/r 36 8 own:",    "  d 12 2 own:7,5", "  a 10 3 own:6,1",
                                   "    c 3 1 own:3", "  e 8 1 own:8",    "  b 6 2 own:4,2"};
        QCOMPARE(describe(*buildFolderTree("/r", {first + own + second})), expected);
        // The same lists, concatenated in another order or passed as separate batches, give the
        // same tree.
        QCOMPARE(describe(*buildFolderTree("/r", {own, second, first})), expected);
    }

    // A finished scan lists its files largest first, not folder by folder: same tree.
    void aListInSizeOrderGivesTheSameTree()
    {
        QList<FileSpec> specs;
        // 300 files spread over 11 d-folders with 4 e-subfolders each, with sizes i*37 % 53, so
        // from 0 to 52 and with many ties.
        for (int i = 0; i < 300; ++i)
            specs.append({"/r/d" + QByteArray::number(i % 11) + "/e" + QByteArray::number(i % 4) + "/f" +
                              QByteArray::number(i),
                          i * 37 % 53});
        const FileList scanned = scannedItemsOf(specs);
        FileList bySize = scanned;
        std::stable_sort(bySize.begin(), bySize.end(),
                         [](const FileItem& a, const FileItem& b) { return a.bytes() > b.bytes(); });
        QCOMPARE(describe(*buildFolderTree("/r", {bySize})), describe(*buildFolderTree("/r", {scanned})));
        // A few files of the scan (what a cleanup leaves) make a tree of their own.
        QCOMPARE(describe(*buildFolderTree("/r", {scanned.sliced(290)})),
                 describe(*buildFolderTree("/r", {itemsOf(specs.sliced(290))})));
    }

    // A running scan's batches give the same tree as the whole list, whatever the cut.
    void batchesGiveTheSameTreeAsOneList()
    {
        QList<FileSpec> specs;
        // 200 files over 7 × 3 folders, with sizes i*13 % 101.
        for (int i = 0; i < 200; ++i)
            specs.append({"/r/d" + QByteArray::number(i % 7) + "/e" + QByteArray::number(i % 3) + "/f" +
                              QByteArray::number(i),
                          i * 13 % 101});
        const FileList all = itemsOf(specs);
        const QStringList whole = describe(*buildFolderTree("/r", {all}));
        for (qsizetype cut : {1, 50, 199}) {
            // Cuts after the first item, in the middle and before the last item, with an empty
            // batch between the two parts: each must equal the tree of the whole list.
            const FolderTreePtr split = buildFolderTree("/r", {all.first(cut), FileList(), all.sliced(cut)});
            QCOMPARE(describe(*split), whole);
        }
    }

    void pathsLeadBackToTheirFolders()
    {
        const FolderTreePtr tree =
            buildFolderTree("/r", {itemsOf({{"/r/a/b/c/x", 1}, {"/r/a/y", 2}, {"/r/caf\xe9/z", 3}})});
        QVERIFY(tree);
        // Folders are numbered from 0 to folderCount()−1, and each one's path finds the same
        // folder again, including the folder whose name is not UTF-8.
        for (FolderTree::Folder f = 0; f < FolderTree::Folder(tree->folderCount()); ++f)
            QCOMPARE(tree->find(tree->path(f)), f);
        const FolderTree::Folder c = tree->find("/r/a/b/c");
        QCOMPARE(tree->path(c), QByteArray("/r/a/b/c"));
        // Depth counts levels below the root: a is 1, b is 2, c is 3.
        QCOMPARE(tree->depth(c), 3);
        QCOMPARE(tree->path(tree->parent(c)), QByteArray("/r/a/b"));
        // kNoFolder is returned both for a missing folder inside the root and for a path outside
        // it.
        QCOMPARE(tree->find("/r/a/nothing"), FolderTree::kNoFolder);
        QCOMPARE(tree->find("/elsewhere"), FolderTree::kNoFolder);
        // filesBelow includes files in deeper folders, not only a's own ones.
        const FileList below = tree->filesBelow(tree->find("/r/a"));
        QCOMPARE(below.size(), 2);
        QCOMPARE(below.at(0).path(), QByteArray("/r/a/y"));
        QCOMPARE(below.at(1).path(), QByteArray("/r/a/b/c/x"));
    }

    void aStoppedBuildGivesNothing()
    {
        std::stop_source stop;
        // The stop is requested before the build starts, so even 5000 files give a null tree
        // rather than a partial one.
        stop.request_stop();
        QList<FileSpec> specs;
        for (int i = 0; i < 5000; ++i)
            specs.append({"/r/f" + QByteArray::number(i), 1});
        QVERIFY(!buildFolderTree("/r", {itemsOf(specs)}, stop.get_token()));
    }
};

QTEST_GUILESS_MAIN(FolderTreeTest)
#include "FolderTreeTest.moc"
