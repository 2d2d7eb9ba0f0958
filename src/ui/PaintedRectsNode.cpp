// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedRectsNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

PaintedRectsNode::PaintedRectsNode(QQuickWindow* window) : m_window(window) {}

void PaintedRectsNode::setRects(QList<FilledRect> rects, const QRectF& bounds)
{
    m_rects = std::move(rects);
    m_bounds = bounds;
    // Marking the material dirty makes the scene graph render this node again with the new
    // rectangles.
    markDirty(QSGNode::DirtyMaterial);
}

void PaintedRectsNode::render(const RenderState* state)
{
    // The painter is the software renderer's; without one, as under another backend, nothing is
    // drawn.
    auto* painter = static_cast<QPainter*>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    // The clip is set before the transform, in the window's coordinates.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    // Without antialiasing, rectangles that share an edge meet without a blended seam between
    // them.
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const FilledRect& filled : std::as_const(m_rects)) {
        painter->fillRect(filled.rect, filled.color);
        // The hatch lines are drawn over the fill of the same rectangle, before the next
        // rectangle.
        if (filled.hatch.isValid())
            painter->fillRect(filled.rect, QBrush(filled.hatch, Qt::BDiagPattern));
    }
}
