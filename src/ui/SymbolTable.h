// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

// The symbol identifiers used by the screens, mapped to the vendored SVG icons
// (Tabler Icons, MIT; see icons/LICENSE). This is the only place that names icon files.

// The resource path of the symbol's SVG (":/Lumivane/icons/…"), or empty for an unknown symbol.
QString symbolResource(const QString& symbol);

// An image URL that draws the symbol in one colour: "image://symbol/<symbol>/<aarrggbb>".
QUrl symbolUrl(const QString& symbol, const QColor& color);
// The symbol filled with the purple gradient of the welcome screen: "image://symbol/<symbol>/gradient".
QUrl symbolGradientUrl(const QString& symbol);
