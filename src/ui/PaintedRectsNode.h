// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSGRenderNode>

class QQuickWindow;

// A filled rectangle of a node that draws many; with a valid `hatch`, crossed by diagonal lines
// of that colour (the treemap's small items).
struct FilledRect {
    QRectF rect;
    QColor color;
    QColor hatch = {};
};

// Many filled rectangles as one node of the software scene graph, painted in one pass: the
// software renderer gives every node of its own its bookkeeping, which for thousands of
// rectangles costs far more than filling them. Changed only on the render side (the item's
// updatePaintNode()).
class PaintedRectsNode final : public QSGRenderNode {
public:
    explicit PaintedRectsNode(QQuickWindow* window);

    // `bounds` holds every rectangle; `rects` are painted in order, later ones on top.
    void setRects(QList<FilledRect> rects, const QRectF& bounds);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow* m_window;
    QList<FilledRect> m_rects;
    QRectF m_bounds;
};
