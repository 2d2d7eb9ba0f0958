// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickImageProvider>

// Draws the symbols of SymbolTable in one colour, at the size the image asks for.
// Ids are "<symbol>/<aarrggbb>" (see symbolUrl). Stateless; safe on the loader threads.
class SymbolImageProvider final : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// The symbol drawn in `color` into an image of `size`; a transparent image for an unknown symbol.
QImage renderSymbol(const QString& symbol, const QColor& color, const QSize& size);
// The symbol filled with a vertical purple gradient.
QImage renderSymbolGradient(const QString& symbol, const QSize& size);
