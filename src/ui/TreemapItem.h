// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileEntry.h"
#include "FolderBrowser.h"
#include "PaintedRectsNode.h"
#include "TreemapLabels.h"
#include "model/TreemapCells.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

// The treemap of the folder a FolderBrowser has open, drawn in the scene graph as one node
// (no item per rectangle): coloured triangles, or with the software renderer one painted node.
// Files are in their category's colour, folders in a neutral tone that lightens with depth. A
// few labels, where they fit, are handed to QML as rows that keep their text items from one
// folder to the next. Hover names the innermost cell under the pointer; a click opens the
// open folder's child under it (its row: rowChosen), a double click opens that child when it is
// a folder (one level down); a right click asks QML for the menu of the innermost cell. The
// items too small for a cell of their own are one hatched cell per folder ("N small items"). Main thread only, like
// every item.
class TreemapItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Treemap)
    Q_PROPERTY(FolderBrowser* browser READ browser WRITE setBrowser NOTIFY browserChanged)
    Q_PROPERTY(TreemapLabels* labels READ labels CONSTANT)
    Q_PROPERTY(int cellCount READ cellCount NOTIFY cellsChanged)
    Q_PROPERTY(bool hovering READ hovering NOTIFY hoverChanged)
    Q_PROPERTY(QString hoverText READ hoverText NOTIFY hoverChanged)
    Q_PROPERTY(QPointF hoverPoint READ hoverPoint NOTIFY hoverChanged)
    // The cell the menu was asked for: a folder (its id) or a file (its entry).
    Q_PROPERTY(int menuFolder READ menuFolder NOTIFY menuChanged)
    Q_PROPERTY(FileEntry menuFile READ menuFile NOTIFY menuChanged)

public:
    explicit TreemapItem(QQuickItem* parent = nullptr);

    FolderBrowser* browser() const { return m_browser; }
    void setBrowser(FolderBrowser* browser);
    TreemapLabels* labels() const { return m_labels; }
    int cellCount() const { return int(m_cells.size()); }
    const QList<TreemapCell>& cells() const { return m_cells; }
    bool hovering() const { return m_hovered >= 0; }
    QString hoverText() const;
    QPointF hoverPoint() const { return m_hoverPoint; }
    int menuFolder() const { return m_menuFolder; }
    FileEntry menuFile() const { return m_menuFile; }

    // What the pointer does, callable without one (tests and the screenshot tour).
    Q_INVOKABLE void hoverAt(qreal x, qreal y);
    Q_INVOKABLE void clickAt(qreal x, qreal y);
    Q_INVOKABLE void doubleClickAt(qreal x, qreal y);
    Q_INVOKABLE void menuAt(qreal x, qreal y);
    // The rectangle of `folder` at the top level, if drawn; empty otherwise.
    Q_INVOKABLE QRectF rectOfFolder(int folder) const;

Q_SIGNALS:
    void browserChanged();
    void cellsChanged();
    void hoverChanged();
    void menuChanged();
    void menuRequested(qreal x, qreal y);
    // The row of the open folder's child that was clicked (-1: the small items, which have none).
    void rowChosen(int row);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSGNode* paintedNode(QSGNode* old);
    QList<FilledRect> fillsOf() const;
    QList<FilledRect> outlineFills() const;
    void relayout();
    void setHovered(qsizetype cell, const QPointF& point);
    QColor colorOf(const TreemapCell& cell) const;
    QList<TreemapLabel> labelsOf() const;
    // The layout's options: a folder's label strip as high as its label's font needs.
    static TreemapOptions options();
    // The open folder's child (a cell at depth 0) under `point`, or null.
    const TreemapCell* childAt(const QPointF& point) const;

    QPointer<FolderBrowser> m_browser;
    QList<TreemapCell> m_cells;
    QList<FilledRect> m_fills; // what is drawn of m_cells
    TreemapLabels* m_labels;
    qsizetype m_hovered = -1;
    QPointF m_hoverPoint;
    int m_menuFolder = -1;
    FileEntry m_menuFile;
    bool m_cellsDirty = true;
    bool m_hoverDirty = true;
};
