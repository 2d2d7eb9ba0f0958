// SPDX-License-Identifier: GPL-3.0-or-later
#include "SymbolImageProvider.h"

#include "SymbolTable.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int kDefaultSide = 24;
}

// Declared as an Image provider, so the engine calls requestImage and gets a QImage back.
SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

// When the symbol is empty or its resource cannot be opened, the result is a transparent image of
// the requested size. Callers therefore get an image of that size either way.
QImage renderSymbol(const QString& symbol, const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFile file(symbolResource(symbol));
    if (symbol.isEmpty() || !file.open(QIODevice::ReadOnly))
        return image;
    // The icons draw in "currentColor"; give it the requested colour, opacity applied on paint.
    QByteArray svg = file.readAll();
    // HexRgb drops the alpha, so half-transparent red becomes "#ff0000". The alpha is applied
    // instead through the painter's opacity below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage renderSymbolGradient(const QString& symbol, const QSize& size)
{
    // Draws the shape in black first. SourceIn then keeps only the pixels already drawn and gives
    // them the gradient's colour, from top to bottom, while keeping the icon's own alpha.
    QImage image = renderSymbol(symbol, Qt::black, size);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0xB4, 0x6C, 0xF0));
    gradient.setColorAt(1, QColor(0x5E, 0x35, 0xC8));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The id is "symbol" or "symbol/paint", split at the last slash. Paint is a hex colour without '#'
// (for example, "folder.stack/ff8800" paints orange) or the word "gradient".
QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    const QString symbol = slash < 0 ? id : id.left(slash);
    const QString paint = slash < 0 ? QString() : id.mid(slash + 1);
    const QColor color = paint.isEmpty() ? QColor(Qt::black) : QColor(QLatin1Char('#') + paint);
    // A missing side copies the other one, so a request of 0x32 becomes 32x32. When both are
    // missing, the size is 24x24.
    QSize target = requestedSize;
    if (target.width() <= 0 && target.height() <= 0)
        target = QSize(kDefaultSide, kDefaultSide);
    else if (target.width() <= 0)
        target.setWidth(target.height());
    else if (target.height() <= 0)
        target.setHeight(target.width());
    // A paint that doesn't parse gives an invalid QColor, which falls back to black.
    const QImage image = paint == QLatin1String("gradient")
                             ? renderSymbolGradient(symbol, target)
                             : renderSymbol(symbol, color.isValid() ? color : QColor(Qt::black), target);
    if (size)
        *size = image.size();
    return image;
}
