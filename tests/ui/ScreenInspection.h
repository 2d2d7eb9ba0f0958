// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Looks at what a window shows, the way a reader would: the texts on screen, their colours
// against the pixels behind them, and whether they fit in their boxes.

#include "Palette.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace inspection {

// Every item of the window's scene (popups included: they live under the overlay).
inline void forEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        visit(item);
        pending.append(item->childItems());
    }
}

inline bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
}

inline double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

inline bool isInside(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// The overlay of popups and dialogs when one is open: what lies outside it is dimmed or covered.
inline QQuickItem* openOverlay(QQuickWindow* window)
{
    QQuickItem* overlay = nullptr;
    forEachItem(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(),
                [&](QQuickItem* item) {
                    if (!overlay && item->inherits("QQuickOverlay"))
                        overlay = item;
                });
    if (!overlay)
        return nullptr;
    for (QQuickItem* child : overlay->childItems()) {
        if (child->isVisible() && child->opacity() > 0)
            return overlay;
    }
    return nullptr;
}

// The topmost open popup of `overlay`: with several open (a confirmation over a sheet), those
// below lie under its dimmer.
inline QQuickItem* topmostPopup(QQuickItem* overlay)
{
    QQuickItem* top = nullptr;
    for (QQuickItem* child : overlay->childItems()) {
        if (child->isVisible() && child->opacity() > 0 && child->inherits("QQuickPopupItem") &&
            (!top || child->z() >= top->z()))
            top = child;
    }
    return top ? top : overlay;
}

// The texts a reader can see now: visible, not transparent, not empty, not under an open popup.
inline QList<QQuickItem*> shownTexts(QQuickWindow* window)
{
    QQuickItem* overlay = openOverlay(window);
    if (overlay)
        overlay = topmostPopup(overlay);
    QQuickItem* root =
        window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    QList<QQuickItem*> texts;
    forEachItem(root, [&](QQuickItem* item) {
        if (!isText(item) || !item->isVisible() || effectiveOpacity(item) < 0.05)
            return;
        if (item->property("text").toString().trimmed().isEmpty() || item->width() < 1 || item->height() < 1)
            return;
        if (overlay && !isInside(item, overlay))
            return;
        texts.append(item);
    });
    return texts;
}

inline QString describe(const QQuickItem* item)
{
    const QString name = item->objectName().isEmpty() ? QString() : item->objectName() + QLatin1Char(' ');
    return name + QLatin1Char('"') + item->property("text").toString().left(40) + QLatin1Char('"');
}

// The colour most pixels of `area` have: the background behind a line of text.
inline QColor dominantColor(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// Texts whose colour, as drawn (with their opacity), is below `minimum` contrast against the
// background they are drawn on. Disabled controls are exempt, as WCAG has it.
inline QStringList lowContrastTexts(QQuickWindow* window, double minimum = 4.5)
{
    const QImage picture = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const double scale = picture.width() / std::max(1.0, double(window->width()));
    QStringList found;
    for (QQuickItem* text : shownTexts(window)) {
        if (!text->isEnabled())
            continue;
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRect area = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect();
        if (area.intersected(picture.rect()).isEmpty())
            continue;
        const QColor background = dominantColor(picture, area);
        QColor ink = text->property("color").value<QColor>();
        ink.setAlphaF(ink.alphaF() * effectiveOpacity(text));
        const double ratio = contrastRatio(composited(ink, background), background);
        if (ratio < minimum) {
            found << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(describe(text), ink.name(QColor::HexArgb), background.name())
                         .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

inline bool clippedByAncestor(const QQuickItem* item)
{
    for (item = item->parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            return true;
    }
    return false;
}

// Texts that do not fit: drawn wider or taller than their box without eliding, or reaching
// out of the window.
inline QStringList overflowingTexts(QQuickWindow* window)
{
    QStringList found;
    const QRectF windowBox(0, 0, window->width(), window->height());
    for (QQuickItem* text : shownTexts(window)) {
        const double contentWidth = text->property("contentWidth").toDouble();
        const double contentHeight = text->property("contentHeight").toDouble();
        const bool elides = text->property("elide").toInt() != 0; // Text.ElideNone
        if (!elides && contentWidth > text->width() + 1)
            found << describe(text) + QStringLiteral(" is %1 wide in %2").arg(contentWidth).arg(text->width());
        if (!elides && text->property("maximumLineCount").toInt() == 0 && contentHeight > text->height() + 1)
            found << describe(text) + QStringLiteral(" is %1 high in %2").arg(contentHeight).arg(text->height());
        const QRectF box = text->mapRectToScene(QRectF(0, 0, std::max(text->width(), contentWidth), text->height()));
        if (!clippedByAncestor(text) && !windowBox.adjusted(-1, -1, 1, 1).contains(box))
            found << describe(text) + QStringLiteral(" reaches out of the window");
    }
    return found;
}

// Wrapped texts that break a word in the middle: a word wider than the text's box
// ("Conser|vative" in a squeezed title).
inline QStringList brokenWords(QQuickWindow* window)
{
    QStringList found;
    for (QQuickItem* text : shownTexts(window)) {
        if (text->property("wrapMode").toInt() == 0 || text->width() <= 0) // Text.NoWrap
            continue;
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const QStringList words = text->property("text").toString().split(QRegularExpression(QStringLiteral("\\s+")));
        for (const QString& word : words) {
            if (metrics.horizontalAdvance(word) > text->width() + 1) {
                found << describe(text) + QStringLiteral(" breaks \"%1\" in %2").arg(word).arg(text->width());
                break;
            }
        }
    }
    return found;
}

// Shown texts cut short (elided) inside the items named `containers` or whose names begin
// with one of them followed by ":" (the sidebar's rows): labels that must be read whole.
inline QStringList cutTexts(QQuickWindow* window, const QStringList& containers)
{
    QStringList found;
    for (QQuickItem* text : shownTexts(window)) {
        if (!text->property("truncated").toBool())
            continue;
        for (const QQuickItem* item = text; item; item = item->parentItem()) {
            const QString name = item->objectName();
            if (containers.contains(name) || containers.contains(name.section(QLatin1Char(':'), 0, 0))) {
                found << describe(text) + QStringLiteral(" is cut short in ") + name;
                break;
            }
        }
    }
    return found;
}

// Shown texts without the pseudo-translation's marks: text that no translation reaches. Texts
// without letters (sizes, counts) and the items named in `dataItems` (file names, paths: what
// the user's disk says) are not the window's own words. A popup's name is on the popup, the
// parent of its item.
inline QStringList untranslatedTexts(QQuickWindow* window, const QStringList& dataItems, QChar mark)
{
    QStringList found;
    for (QQuickItem* text : shownTexts(window)) {
        const QString shown = text->property("text").toString();
        const bool hasLetters = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
        bool data = false;
        for (const QQuickItem* item = text; item && !data; item = item->parentItem())
            data = dataItems.contains(item->objectName()) ||
                   (item->parent() && dataItems.contains(item->parent()->objectName()));
        if (hasLetters && !data && !shown.contains(mark))
            found << describe(text);
    }
    return found;
}

} // namespace inspection
