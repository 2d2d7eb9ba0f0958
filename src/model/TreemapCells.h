// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Category.h"
#include "model/FolderTree.h"

#include <QList>
#include <QRectF>

// One rectangle of a folder's treemap.
struct TreemapCell {
    enum class Kind : quint8 {
        Folder, // a subfolder; its own cells, when it has room for them, follow it
        File,
        Rest, // the items of a folder too small to draw, taken together
    };
    QRectF rect;
    Kind kind = Kind::Rest;
    quint8 depth = 0;                                  // 0: a child of the folder laid out
    FolderTree::Folder folder = FolderTree::kNoFolder; // the subfolder itself, or the file's / rest's folder
    FileItem file;                                     // for a file
    qint64 bytes = 0;
    qint64 fileCount = 0;
};

struct TreemapOptions {
    int levels = 3;               // how many levels of folders below the laid-out one are drawn
    double minCellArea = 24;      // smaller items join their folder's "rest" cell
    double headerHeight = 15;     // a nested folder's label strip
    double inset = 2;             // between a folder's edge and its cells
    QSizeF minNestedSize{56, 40}; // a folder smaller than this shows no cells of its own
    qsizetype maxCells = 6000;
};

// The cells of `folder`'s treemap in `area`: its subfolders and files, largest first, laid out
// by squarify() in proportion to their bytes, and inside each folder cell with room for it the
// same again, down to `options.levels` levels. A cell comes before the cells inside it, so the
// last cell containing a point is the innermost. Only items with about `minCellArea` are
// drawn; the rest of a folder is one cell. Pure; costs about the number of cells drawn, not
// the number of files.
QList<TreemapCell> treemapCells(const FolderTree& tree, FolderTree::Folder folder, const QRectF& area,
                                const TreemapOptions& options = {});

// The innermost cell at `point`, or -1.
qsizetype treemapCellAt(const QList<TreemapCell>& cells, const QPointF& point);
