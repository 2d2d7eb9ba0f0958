// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreemapItem.h"

#include "Appearance.h"
#include "PaintedRectsNode.h"
#include "Palette.h"
#include "model/ByteCountFormat.h"

#include <QFile>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>

namespace {

// labelsOf stops after this many labels. The cap counts only cells that got a label, in the order
// that treemapCells returned them. Cells later in that list lose theirs.
constexpr qsizetype kMaxLabels = 150;
// Every fill is inset by this much on each side. Two neighbouring cells therefore leave a 1-pixel
// strip between them, where the background fill shows through as a line.
constexpr double kGap = 0.5; // half the line between two cells

// This blends each channel linearly: amount 0 gives `color` and 1 gives `with`. For example, a
// folder at depth 2 uses 0.4, which is 40% of the way to the background. The result is always
// opaque, because fromRgbF is given no alpha.
QColor mixed(const QColor& color, const QColor& with, double amount)
{
    return QColor::fromRgbF(float(color.redF() * (1 - amount) + with.redF() * amount),
                            float(color.greenF() * (1 - amount) + with.greenF() * amount),
                            float(color.blueF() * (1 - amount) + with.blueF() * amount));
}

// Writes two triangles covering the rectangle, (x0,y0)(x1,y0)(x0,y1) and (x1,y0)(x1,y1)(x0,y1).
// The caller must give it room for six vertices. The alpha is fixed at 255, so a colour's own
// alpha is ignored.
void putQuad(QSGGeometry::ColoredPoint2D* v, const FilledRect& filled)
{
    const QRectF& r = filled.rect;
    const QColor& c = filled.color;
    const auto red = uchar(c.red());
    const auto green = uchar(c.green());
    const auto blue = uchar(c.blue());
    const auto x0 = float(r.left());
    const auto y0 = float(r.top());
    const auto x1 = float(r.right());
    const auto y1 = float(r.bottom());
    v[0].set(x0, y0, red, green, blue, 255);
    v[1].set(x1, y0, red, green, blue, 255);
    v[2].set(x0, y1, red, green, blue, 255);
    v[3].set(x1, y0, red, green, blue, 255);
    v[4].set(x1, y1, red, green, blue, 255);
    v[5].set(x0, y1, red, green, blue, 255);
}

// The diagonal lines of a hatched fill as small squares along each line, for the geometry
// path (vertex colours draw no patterns): one line every `spacing` pixels, bottom-left to top-right.
QList<FilledRect> hatchSquares(const FilledRect& filled)
{
    constexpr double spacing = 8;
    constexpr double step = 1.5;
    QList<FilledRect> squares;
    const QRectF& r = filled.rect;
    // Each diagonal x + y = start is placed 8 pixels after the last, beginning at 4. In a 20×10
    // rectangle the lines fall at start = 4, 12, 20 and 28, stopping before 30.
    for (double start = spacing / 2; start < r.width() + r.height(); start += spacing) {
        // The line x + y = start, within the rectangle.
        for (double x = std::max(0.0, start - r.height()); x < std::min(start, r.width()); x += step) {
            const double y = start - x;
            // Each square's top-left corner is 1.5 above the point on the line. Clipping with
            // intersected(r) keeps squares at the edges inside the cell. For start 12 in that
            // rectangle, x runs 2, 3.5, … up to 11, while y falls from 10 to 1.
            squares.append({QRectF(r.left() + x, r.top() + y - step, step, step).intersected(r), filled.hatch});
        }
    }
    return squares;
}

QSGGeometryNode* newColoredNode()
{
    // The geometry starts with no vertices; updatePaintNode allocates them once it knows how many
    // quads it has. The two Owns flags make the scene graph delete the geometry and the material
    // together with the node.
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

} // namespace

// The labels model is a child of this item, so Qt deletes it with the item.
TreemapItem::TreemapItem(QQuickItem* parent) : QQuickItem(parent), m_labels(new TreemapLabels(this))
{
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // A font change can change the header height returned by options(), which moves every cell, so
    // a full relayout is needed.
    connect(Appearance::instance(), &Appearance::fontChanged, this, &TreemapItem::relayout);
    connect(Appearance::instance(), &Appearance::schemeChanged, this, [this] {
        m_fills = fillsOf();
        // The cells keep their positions, but all colours change. The outline must also be
        // rebuilt, because its purple comes from the appearance.
        m_cellsDirty = m_hoverDirty = true;
        m_labels->setLabels(labelsOf()); // their ink follows the fills
        Q_EMIT cellsChanged();
        update();
    });
}

TreemapOptions TreemapItem::options()
{
    TreemapOptions options;
    // The labels' size (Theme.caption2Size) and a little room above and below it.
    const double labelSize = std::round(Appearance::instance()->bodySize() * 10.0 / 13.0);
    options.headerHeight = std::max(options.headerHeight, labelSize + 5);
    return options;
}

void TreemapItem::setBrowser(FolderBrowser* browser)
{
    if (m_browser == browser)
        return;
    // Drops every connection from the old browser to this item, so its changed signal no longer
    // triggers relayouts.
    if (m_browser)
        disconnect(m_browser, nullptr, this, nullptr);
    m_browser = browser;
    if (browser)
        connect(browser, &FolderBrowser::changed, this, &TreemapItem::relayout);
    // Also runs when the browser becomes null, which clears the cells and the labels.
    relayout();
    Q_EMIT browserChanged();
}

void TreemapItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone changes nothing, because the cells are stored in item coordinates.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void TreemapItem::relayout()
{
    // With no open folder or a zero size, the cells are empty. fillsOf then returns nothing, so
    // not even the background is drawn.
    const bool hasMap = m_browser && m_browser->hasFolder() && width() > 0 && height() > 0;
    m_cells = hasMap ? treemapCells(*m_browser->tree(), m_browser->folder(), QRectF(0, 0, width(), height()), options())
                     : QList<TreemapCell>();
    m_fills = fillsOf();
    m_labels->setLabels(labelsOf());
    m_cellsDirty = true;
    // The old hover index may not exist in the new cell list, so hover is cleared. This also emits
    // hoverChanged, which updates the tooltip.
    setHovered(-1, {});
    Q_EMIT cellsChanged();
    update();
}

QColor TreemapItem::colorOf(const TreemapCell& cell) const
{
    const Appearance* appearance = Appearance::instance();
    const bool dark = appearance->dark();
    // Deeper levels fade towards the background, so the nesting reads at a glance.
    const QColor background = appearance->color(QStringLiteral("controlBackground"));
    switch (cell.kind) {
    case TreemapCell::Kind::Folder:
        return mixed(dark ? QColor(0x4A, 0x4A, 0x52) : QColor(0xC4, 0xC4, 0xCC), background, 0.2 * cell.depth);
    case TreemapCell::Kind::Rest:
        return mixed(dark ? QColor(0x5C, 0x5C, 0x64) : QColor(0xA8, 0xA8, 0xB0), background, 0.15 * cell.depth);
    case TreemapCell::Kind::File:
        return mixed(appearance->color(categoryColor(cell.file.category())), background, 0.12 * cell.depth);
    }
    // This is reached only for a kind value outside the three enumerators.
    return background;
}

// White or black, whichever reads better on `fill`: one of them always reaches 4.5:1, since
// the fills are mixed from category hues and the background and can land anywhere in between.
static QColor inkOn(const QColor& fill)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // Ties go to white.
    return contrastRatio(white, fill) >= contrastRatio(black, fill) ? white : black;
}

QList<TreemapLabel> TreemapItem::labelsOf() const
{
    QList<TreemapLabel> labels;
    for (const TreemapCell& cell : m_cells) {
        if (labels.size() >= kMaxLabels)
            break;
        const QRectF& r = cell.rect;
        QString text;
        bool onColour = false;
        switch (cell.kind) {
        case TreemapCell::Kind::Folder:
            // Below the size limit for its kind, a cell gets no label and does not count towards
            // kMaxLabels. Folders need 44×16, files 60×30 and the small items 90×30. A folder at
            // least 130 wide also shows its size.
            if (r.width() < 44 || r.height() < 16)
                continue;
            text = m_browser->folderName(int(cell.folder));
            if (r.width() >= 130)
                text += QStringLiteral("  ") + formatByteCount(cell.bytes);
            break;
        case TreemapCell::Kind::File:
            if (r.width() < 60 || r.height() < 30)
                continue;
            text = QFile::decodeName(cell.file.name().toByteArray()) + QLatin1Char('\n') + formatByteCount(cell.bytes);
            onColour = true;
            break;
        case TreemapCell::Kind::Rest:
            if (r.width() < 90 || r.height() < 30)
                continue;
            text =
                tr("%Ln small item(s)", nullptr, int(cell.fileCount)) + QLatin1Char('\n') + formatByteCount(cell.bytes);
            onColour = true;
            break;
        }
        // A folder's name sits in its label strip, above its own cells' colours.
        const double height = cell.kind == TreemapCell::Kind::Folder
                                  ? std::min(r.height() - 2, options().headerHeight - 1)
                                  : r.height() - 2;
        // The label is inset 4 pixels on the left and right and 1 pixel at the top. Its ink is
        // chosen against the cell's own fill colour.
        labels.append({QRectF(r.left() + 4, r.top() + 1, r.width() - 8, height), text, onColour, inkOn(colorOf(cell))});
    }
    return labels;
}

// The background, then every cell inset by half the line between two cells.
QList<FilledRect> TreemapItem::fillsOf() const
{
    // Returning an empty list here keeps the background from being drawn while there is no map.
    if (m_cells.isEmpty())
        return {};
    QList<FilledRect> fills;
    fills.reserve(m_cells.size() + 1);
    // The background is the first entry and covers the whole item. Everything after it is drawn on
    // top, and it shows only in the kGap lines.
    fills.append({QRectF(0, 0, width(), height()),
                  Appearance::instance()->dark() ? QColor(0x26, 0x26, 0x2A) : QColor(0xA0, 0xA0, 0xA8)});
    for (const TreemapCell& cell : std::as_const(m_cells)) {
        const QColor fill = colorOf(cell);
        // The small items are hatched: one area, not a box of its own like a file's or a folder's.
        const QColor hatch = cell.kind == TreemapCell::Kind::Rest ? mixed(fill, inkOn(fill), 0.45) : QColor();
        fills.append({cell.rect.adjusted(kGap, kGap, -kGap, -kGap), fill, hatch});
    }
    return fills;
}

QList<FilledRect> TreemapItem::outlineFills() const
{
    // The outline is four 2-pixel strips on the inner edge of the hovered cell's rectangle. Unlike
    // the fills, this rectangle is not inset. The strips overlap at the corners.
    if (m_hovered < 0)
        return {};
    const QRectF r = m_cells[m_hovered].rect;
    const QColor purple = Appearance::instance()->color(QStringLiteral("purple"));
    const double w = 2;
    return {{QRectF(r.left(), r.top(), r.width(), w), purple},
            {QRectF(r.left(), r.bottom() - w, r.width(), w), purple},
            {QRectF(r.left(), r.top(), w, r.height()), purple},
            {QRectF(r.right() - w, r.top(), w, r.height()), purple}};
}

// The software renderer (offscreen, and machines without a GPU) draws no custom geometry:
// there the cells are painted by one node, and the hovered cell's outline by a second one
// above it, so that hovering repaints only around the cells it leaves and enters.
QSGNode* TreemapItem::paintedNode(QSGNode* old)
{
    // The cast relies on `old` having been created by this same function. The child holds the
    // outline.
    auto* cellsNode = static_cast<PaintedRectsNode*>(old);
    if (!cellsNode) {
        cellsNode = new PaintedRectsNode(window());
        cellsNode->appendChildNode(new PaintedRectsNode(window()));
        // A new node has nothing drawn yet, so both parts are marked dirty for the first frame.
        m_cellsDirty = m_hoverDirty = true;
    }
    if (m_cellsDirty) {
        cellsNode->setRects(m_fills, QRectF(0, 0, width(), height()));
        m_cellsDirty = false;
    }
    if (m_hoverDirty) {
        auto* outline = static_cast<PaintedRectsNode*>(cellsNode->firstChild());
        // When nothing is hovered, the outline node gets no rectangles and an empty area.
        outline->setRects(outlineFills(), m_hovered < 0 ? QRectF() : m_cells[m_hovered].rect);
        m_hoverDirty = false;
    }
    return cellsNode;
}

QSGNode* TreemapItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return paintedNode(old);
    auto* cellsNode = static_cast<QSGGeometryNode*>(old);
    if (!cellsNode) {
        cellsNode = newColoredNode();
        cellsNode->appendChildNode(newColoredNode()); // the hovered cell's outline
        m_cellsDirty = m_hoverDirty = true;
    }
    if (m_cellsDirty) {
        // The hatch squares are appended after all the fills. Triangles in one node are drawn in
        // order, so the squares land on top of their cell.
        QList<FilledRect> quads = m_fills;
        for (const FilledRect& filled : std::as_const(m_fills)) {
            if (filled.hatch.isValid())
                quads += hatchSquares(filled);
        }
        QSGGeometry* geometry = cellsNode->geometry();
        // Each quad takes six vertices. For example, 10 cells plus the background plus 200 hatch
        // squares makes 211 quads, which is 1266 vertices.
        geometry->allocate(int(quads.size()) * 6);
        QSGGeometry::ColoredPoint2D* v = geometry->vertexDataAsColoredPoint2D();
        for (qsizetype i = 0; i < quads.size(); ++i)
            putQuad(v + i * 6, quads[i]);
        cellsNode->markDirty(QSGNode::DirtyGeometry);
        m_cellsDirty = false;
    }
    if (m_hoverDirty) {
        auto* outline = static_cast<QSGGeometryNode*>(cellsNode->firstChild());
        const QList<FilledRect> fills = outlineFills();
        QSGGeometry* geometry = outline->geometry();
        // When nothing is hovered, outlineFills is empty, so zero vertices are allocated and the
        // outline draws nothing.
        geometry->allocate(int(fills.size()) * 6);
        QSGGeometry::ColoredPoint2D* v = geometry->vertexDataAsColoredPoint2D();
        for (qsizetype i = 0; i < fills.size(); ++i)
            putQuad(v + i * 6, fills[i]);
        outline->markDirty(QSGNode::DirtyGeometry);
        m_hoverDirty = false;
    }
    return cellsNode;
}

void TreemapItem::setHovered(qsizetype cell, const QPointF& point)
{
    // The node is repainted only when the hovered cell changes. hoverChanged is emitted on every
    // call, because the pointer position alone moves the tooltip.
    const bool moved = cell != m_hovered;
    m_hoverPoint = point;
    if (moved) {
        m_hovered = cell;
        m_hoverDirty = true;
        update();
    }
    Q_EMIT hoverChanged();
}

QString TreemapItem::hoverText() const
{
    // Also returns empty after the browser has been destroyed, because the QPointer then reads as
    // null.
    if (m_hovered < 0 || !m_browser)
        return {};
    const TreemapCell& cell = m_cells[m_hovered];
    switch (cell.kind) {
    case TreemapCell::Kind::Folder: return m_browser->folderTooltip(int(cell.folder));
    case TreemapCell::Kind::File:
        return QFile::decodeName(cell.file.path()) + QLatin1Char('\n') + formatByteCount(cell.bytes);
    case TreemapCell::Kind::Rest:
        return tr("%Ln file(s) too small to show in %1", nullptr, int(cell.fileCount))
                   .arg(m_browser->folderPath(int(cell.folder))) +
               QLatin1Char('\n') + formatByteCount(cell.bytes);
    }
    return {};
}

void TreemapItem::hoverAt(qreal x, qreal y)
{
    const QPointF point(x, y);
    // treemapCellAt gives the innermost cell under the point, or -1 when there is none.
    setHovered(treemapCellAt(m_cells, point), point);
}

const TreemapCell* TreemapItem::childAt(const QPointF& point) const
{
    // Depth 0 means a direct child of the open folder. The first such cell containing the point
    // wins.
    for (const TreemapCell& cell : m_cells) {
        if (cell.depth == 0 && cell.rect.contains(point))
            return &cell;
    }
    return nullptr;
}

// A click chooses the open folder's child that holds the point, whichever nested rectangle it
// lands on: its row in the list below.
void TreemapItem::clickAt(qreal x, qreal y)
{
    const TreemapCell* cell = childAt(QPointF(x, y));
    if (!cell || !m_browser)
        return;
    switch (cell->kind) {
    case TreemapCell::Kind::Folder: Q_EMIT rowChosen(m_browser->rows()->rowOfFolder(cell->folder)); break;
    case TreemapCell::Kind::File: Q_EMIT rowChosen(m_browser->rows()->rowOfFile(cell->file)); break;
    // The small items have no row, so -1 is emitted.
    case TreemapCell::Kind::Rest: Q_EMIT rowChosen(-1); break;
    }
}

// A double click goes one level down: into that child, when it is a folder.
void TreemapItem::doubleClickAt(qreal x, qreal y)
{
    const TreemapCell* cell = childAt(QPointF(x, y));
    if (cell && m_browser && cell->kind == TreemapCell::Kind::Folder)
        m_browser->openFolder(int(cell->folder));
}

void TreemapItem::menuAt(qreal x, qreal y)
{
    // Unlike a click, the menu uses the innermost cell. The small items, a missing browser and a
    // missing tree give no menu.
    const qsizetype index = treemapCellAt(m_cells, QPointF(x, y));
    if (index < 0 || m_cells[index].kind == TreemapCell::Kind::Rest || !m_browser || !m_browser->tree())
        return;
    const TreemapCell& cell = m_cells[index];
    if (cell.kind == TreemapCell::Kind::Folder) {
        m_menuFolder = int(cell.folder);
        // Exactly one of the two is set: the file is reset for a folder, and the folder is -1 for
        // a file. menuChanged comes before menuRequested, so QML reads both properties already
        // updated.
        m_menuFile = FileEntry();
    } else {
        m_menuFolder = -1;
        m_menuFile = m_browser->entryOf(cell.file);
    }
    Q_EMIT menuChanged();
    Q_EMIT menuRequested(x, y);
}

QRectF TreemapItem::rectOfFolder(int folder) const
{
    // Returns an empty QRectF when the folder is not a top-level cell, for instance because it was
    // too small to get one.
    for (const TreemapCell& cell : m_cells) {
        if (cell.depth == 0 && cell.kind == TreemapCell::Kind::Folder && int(cell.folder) == folder)
            return cell.rect;
    }
    return {};
}

void TreemapItem::hoverMoveEvent(QHoverEvent* event)
{
    hoverAt(event->position().x(), event->position().y());
}

void TreemapItem::hoverLeaveEvent(QHoverEvent*)
{
    setHovered(-1, {});
}

void TreemapItem::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press is what makes Qt Quick deliver the matching release to this item. The
    // release does the actual work.
    event->accept();
}

void TreemapItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left and right buttons reach here, because those are the only buttons the
    // constructor accepts.
    if (event->button() == Qt::RightButton)
        menuAt(event->position().x(), event->position().y());
    else if (event->button() == Qt::LeftButton)
        clickAt(event->position().x(), event->position().y());
}

void TreemapItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        doubleClickAt(event->position().x(), event->position().y());
    event->accept();
}
