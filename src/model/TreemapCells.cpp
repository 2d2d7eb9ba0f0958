// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TreemapCells.h"

#include "model/SquarifiedLayout.h"

namespace {

// fileIndex is the own-file index for a File item and the count of undrawn files for a Rest item;
// it is -1 for a Folder.
struct Item {
    qint64 bytes;
    TreemapCell::Kind kind;
    FolderTree::Folder subfolder;
    qsizetype fileIndex;
};

// The folder's subfolders and files, largest first, as long as each would get at least
// `minBytes`; the rest as one item.
QList<Item> drawnItems(const FolderTree& tree, FolderTree::Folder folder, qint64 minBytes)
{
    QList<Item> items;
    const QList<FolderTree::Folder> subfolders = tree.subfolders(folder);
    const qsizetype fileCount = tree.ownFileCount(folder);
    qsizetype s = 0;
    qsizetype f = 0;
    qint64 drawn = 0;
    qint64 drawnFiles = 0;
    // Merges the subfolders and own files as two largest-first lists; an exhausted side reads -1
    // so the other side wins, and ties go to the folder. The loop stops at the first item below
    // minBytes, and everything after it is folded into the rest. For example, with a total of 100,
    // minBytes 10, subfolders 50 and 5, and files 30 and 8: 50 and 30 are drawn, then 8 is taken
    // and is below 10, so rest = 20.
    while (s < subfolders.size() || f < fileCount) {
        const qint64 folderBytes = s < subfolders.size() ? tree.bytes(subfolders[s]) : -1;
        const qint64 fileBytes = f < fileCount ? tree.ownFile(folder, f).bytes() : -1;
        const bool takeFolder = folderBytes >= fileBytes;
        const qint64 bytes = takeFolder ? folderBytes : fileBytes;
        // The bytes <= 0 test also stops at empty items, which would get no area.
        if (bytes < minBytes || bytes <= 0)
            break;
        if (takeFolder) {
            items.append({bytes, TreemapCell::Kind::Folder, subfolders[s++], -1});
            drawnFiles += tree.fileCount(items.last().subfolder);
        } else {
            items.append({bytes, TreemapCell::Kind::File, FolderTree::kNoFolder, f++});
            drawnFiles += 1;
        }
        drawn += bytes;
    }
    const qint64 rest = tree.bytes(folder) - drawn;
    // No Rest cell appears when every file is already drawn, even if bytes remain.
    if (rest > 0 && drawnFiles < tree.fileCount(folder))
        items.append({rest, TreemapCell::Kind::Rest, FolderTree::kNoFolder, tree.fileCount(folder) - drawnFiles});
    return items;
}

// Lays out cells depth-first, appending each folder before its contents; treemapCellAt depends on
// that order.
class CellMaker {
public:
    CellMaker(const FolderTree& tree, const TreemapOptions& options) : m_tree(tree), m_options(options) {}

    QList<TreemapCell> cells;

    void layOut(FolderTree::Folder folder, const QRectF& area, int depth)
    {
        const qint64 total = m_tree.bytes(folder);
        const double areaSize = area.width() * area.height();
        // The maxCells cap is checked here and again per item, so a deep tree stops adding cells
        // once the list is full.
        if (total <= 0 || areaSize <= 0 || cells.size() >= m_options.maxCells)
            return;
        // minBytes is the byte count whose share of the area would equal minCellArea. For example,
        // 1,000,000 bytes in 1000×500 with minCellArea 100 gives 200 bytes.
        const auto minBytes = qint64(double(total) * m_options.minCellArea / areaSize);
        const QList<Item> items = drawnItems(m_tree, folder, minBytes);
        QList<double> weights;
        weights.reserve(items.size());
        for (const Item& item : items)
            weights.append(double(item.bytes));
        const QList<QRectF> rects = squarify(weights, area);
        QList<std::pair<FolderTree::Folder, QRectF>> nested;
        for (qsizetype i = 0; i < items.size() && cells.size() < m_options.maxCells; ++i) {
            const Item& item = items[i];
            TreemapCell cell;
            cell.rect = rects[i];
            cell.kind = item.kind;
            cell.depth = quint8(depth);
            cell.bytes = item.bytes;
            switch (item.kind) {
            case TreemapCell::Kind::Folder:
                cell.folder = item.subfolder;
                cell.fileCount = m_tree.fileCount(item.subfolder);
                break;
            case TreemapCell::Kind::File:
                cell.folder = folder;
                cell.file = m_tree.ownFile(folder, item.fileIndex);
                cell.fileCount = 1;
                break;
            case TreemapCell::Kind::Rest:
                cell.folder = folder;
                cell.fileCount = item.fileIndex;
                break;
            }
            cells.append(cell);
            // Recursing right after the append places a folder's nested cells directly after it.
            if (item.kind == TreemapCell::Kind::Folder)
                layOutInside(cells.size() - 1, depth);
        }
    }

private:
    // A folder's own cells go right after it, inside its frame below its label strip.
    void layOutInside(qsizetype index, int depth)
    {
        // Taken by value because layOut appends to `cells`, which may reallocate and invalidate a
        // reference.
        const TreemapCell cell = cells[index];
        if (depth + 1 >= m_options.levels || cell.rect.width() < m_options.minNestedSize.width() ||
            cell.rect.height() < m_options.minNestedSize.height())
            return;
        // The top is inset by headerHeight to leave the label strip; the other three sides are
        // inset by `inset`.
        const QRectF inner =
            cell.rect.adjusted(m_options.inset, m_options.headerHeight, -m_options.inset, -m_options.inset);
        layOut(cell.folder, inner, depth + 1);
    }

    const FolderTree& m_tree;
    const TreemapOptions& m_options;
};

} // namespace

QList<TreemapCell> treemapCells(const FolderTree& tree, FolderTree::Folder folder, const QRectF& area,
                                const TreemapOptions& options)
{
    if (tree.isEmpty() || folder == FolderTree::kNoFolder)
        return {};
    CellMaker maker(tree, options);
    maker.layOut(folder, area, 0);
    return std::move(maker.cells);
}

// Scans from the end so a nested cell, which comes after its enclosing folder, wins over it.
// Returns -1 when no cell contains the point.
qsizetype treemapCellAt(const QList<TreemapCell>& cells, const QPointF& point)
{
    for (qsizetype i = cells.size() - 1; i >= 0; --i) {
        if (cells[i].rect.contains(point))
            return i;
    }
    return -1;
}
