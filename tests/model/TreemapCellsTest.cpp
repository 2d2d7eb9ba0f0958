// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TreemapCells.h"

#include <QTest>

namespace {

struct FileSpec {
    QByteArray path;
    qint64 bytes;
};

FolderTreePtr treeOf(const QList<FileSpec>& specs)
{
    FileItemFactory factory;
    QHash<QByteArray, FolderNode*> folders;
    FileList items;
    for (const FileSpec& spec : specs) {
        const qsizetype slash = spec.path.lastIndexOf('/');
        FolderNode*& folder = folders[spec.path.first(slash)];
        if (!folder)
            folder = factory.newFolder(spec.path.first(slash), nullptr);
        items.append(factory.make(folder, QByteArrayView(spec.path).sliced(slash + 1), spec.bytes, std::nullopt));
    }
    for (FolderNode* folder : std::as_const(folders))
        factory.releaseFolder(folder);
    return buildFolderTree("/r", {items});
}

// The cells of one level: those directly inside the laid-out folder.
QList<TreemapCell> topLevel(const QList<TreemapCell>& cells)
{
    QList<TreemapCell> out;
    for (const TreemapCell& cell : cells) {
        if (cell.depth == 0)
            out.append(cell);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(FileSpec)

class TreemapCellsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The top level tiles the area, and what is too small to see is one "rest" cell that
    // holds exactly what was left out.
    void topLevelTilesTheAreaAndTheRestHoldsWhatIsLeft_data()
    {
        QTest::addColumn<QList<FileSpec>>("files");
        QTest::addColumn<qsizetype>("drawnItems"); // files and folders with a cell of their own
        QTest::addColumn<qint64>("restFiles");

        QTest::newRow("everything large enough")
            << QList<FileSpec>{{"/r/a", 50}, {"/r/b", 30}, {"/r/d/c", 20}} << qsizetype(3) << qint64(0);
        QList<FileSpec> oneHuge{{"/r/huge.iso", 1'000'000'000}};
        for (int i = 0; i < 500; ++i)
            oneHuge.append({"/r/small/" + QByteArray::number(i), 10});
        oneHuge.append({"/r/tiny.txt", 3});
        QTest::newRow("one huge file, a folder and a file too small") << oneHuge << qsizetype(1) << qint64(501);
        QList<FileSpec> many;
        for (int i = 0; i < 100'000; ++i)
            many.append({"/r/f" + QByteArray::number(i), 1'000'000 / (i + 1)});
        QTest::newRow("a hundred thousand files") << many << qsizetype(-1) << qint64(-1);
    }
    void topLevelTilesTheAreaAndTheRestHoldsWhatIsLeft()
    {
        QFETCH(QList<FileSpec>, files);
        QFETCH(qsizetype, drawnItems);
        QFETCH(qint64, restFiles);
        const FolderTreePtr tree = treeOf(files);
        const QRectF area(0, 0, 800, 500);
        const TreemapOptions options;
        const QList<TreemapCell> cells = treemapCells(*tree, 0, area, options);
        QVERIFY(cells.size() <= options.maxCells);
        const QList<TreemapCell> top = topLevel(cells);

        qint64 bytes = 0;
        qint64 fileCount = 0;
        double covered = 0;
        for (qsizetype i = 0; i < top.size(); ++i) {
            const TreemapCell& cell = top[i];
            bytes += cell.bytes;
            fileCount += cell.fileCount;
            covered += cell.rect.width() * cell.rect.height();
            QVERIFY(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(cell.rect));
            // Every cell of its own is large enough to see; only the rest may be smaller.
            if (cell.kind != TreemapCell::Kind::Rest)
                QVERIFY2(cell.rect.width() * cell.rect.height() >= options.minCellArea * 0.999,
                         qPrintable(QStringLiteral("cell %1 is too small to see").arg(i)));
            else
                QCOMPARE(i, top.size() - 1); // the rest comes last
            for (qsizetype j = i + 1; j < top.size(); ++j) {
                const QRectF overlap = cell.rect.intersected(top[j].rect);
                QVERIFY2(overlap.width() * overlap.height() <= 1e-6, "cells overlap");
            }
        }
        QCOMPARE(bytes, tree->bytes(0));
        QCOMPARE(fileCount, tree->fileCount(0));
        QVERIFY(std::abs(covered - area.width() * area.height()) < 1e-3);

        const bool hasRest = !top.isEmpty() && top.last().kind == TreemapCell::Kind::Rest;
        if (restFiles >= 0) {
            QCOMPARE(top.size() - (hasRest ? 1 : 0), drawnItems);
            QCOMPARE(hasRest ? top.last().fileCount : 0, restFiles);
        } else {
            // Far more files than the area can show: the rest holds most of them, and the
            // cells drawn are about as many as fit.
            QVERIFY(hasRest);
            QVERIFY(top.size() > 100);
            QVERIFY(top.size() < qsizetype(area.width() * area.height() / options.minCellArea));
            QVERIFY(top.last().fileCount > 90'000);
        }
    }
};

QTEST_GUILESS_MAIN(TreemapCellsTest)
#include "TreemapCellsTest.moc"
