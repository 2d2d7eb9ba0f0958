// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace {
using Pair = std::pair<QColor, QColor>; // light, dark

const QHash<QString, Pair>& table()
{
    // Built once on first use; each name maps to its light-scheme colour first and its dark-scheme
    // colour second.
    static const QHash<QString, Pair> colors = {
        // Hues: light ones darkened and dark ones lightened until text in them reads (4.5:1).
        {QStringLiteral("pink"), {QColor(0xB6, 0x00, 0x23), QColor(0xFF, 0x7F, 0x97)}},
        {QStringLiteral("purple"), {QColor(0x81, 0x29, 0xCA), QColor(0xC4, 0x96, 0xE9)}},
        {QStringLiteral("orange"), {QColor(0x8E, 0x4B, 0x00), QColor(0xFF, 0x87, 0x03)}},
        {QStringLiteral("teal"), {QColor(0x1C, 0x65, 0x73), QColor(0x38, 0xB6, 0xCD)}},
        {QStringLiteral("blue"), {QColor(0x00, 0x59, 0xBA), QColor(0x61, 0xAC, 0xFF)}},
        {QStringLiteral("indigo"), {QColor(0x4A, 0x48, 0xD3), QColor(0xA3, 0xA2, 0xE8)}},
        {QStringLiteral("gray"), {QColor(0x5C, 0x5C, 0x5F), QColor(0xA8, 0xA8, 0xAB)}},
        {QStringLiteral("green"), {QColor(0x18, 0x69, 0x2F), QColor(0x2D, 0xBF, 0x57)}},
        {QStringLiteral("red"), {QColor(0xAE, 0x26, 0x1D), QColor(0xEB, 0x8F, 0x88)}},
        // Fills with white text on them (prominent and destructive buttons), the same in both.
        {QStringLiteral("accentFill"), {QColor(0x85, 0x2A, 0xD0), QColor(0x85, 0x2A, 0xD0)}},
        {QStringLiteral("destructiveFill"), {QColor(0xB2, 0x27, 0x1E), QColor(0xB2, 0x27, 0x1E)}},
        {QStringLiteral("onFill"), {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF)}},
        // Text
        {QStringLiteral("text"), {QColor(0x1D, 0x1D, 0x1F), QColor(0xEC, 0xEC, 0xEE)}},
        {QStringLiteral("secondary"), {QColor(0x5C, 0x5C, 0x61), QColor(0xA8, 0xA8, 0xAD)}},
        {QStringLiteral("tertiary"), {QColor(0x9A, 0x9A, 0x9F), QColor(0x6E, 0x6E, 0x73)}},
        // Surfaces
        {QStringLiteral("windowBackground"), {QColor(0xEC, 0xEC, 0xEE), QColor(0x1E, 0x1E, 0x20)}},
        {QStringLiteral("controlBackground"), {QColor(0xFF, 0xFF, 0xFF), QColor(0x2A, 0x2A, 0x2D)}},
        {QStringLiteral("sidebarBackground"), {QColor(0xE3, 0xE1, 0xE8), QColor(0x25, 0x24, 0x29)}},
        {QStringLiteral("barBackground"), {QColor(0xF2, 0xF0, 0xF7), QColor(0x26, 0x24, 0x2C)}},
        {QStringLiteral("separator"), {QColor(0xD1, 0xD1, 0xD6), QColor(0x3C, 0x3C, 0x41)}},
        {QStringLiteral("track"), {QColor(0xD9, 0xD7, 0xE0), QColor(0x3E, 0x3C, 0x46)}},
        // Rows and buttons under the pointer, pressed, and the current row of a list.
        {QStringLiteral("hover"), {QColor(0xF1, 0xF0, 0xF5), QColor(0x33, 0x33, 0x37)}},
        {QStringLiteral("pressed"), {QColor(0xE0, 0xDF, 0xE6), QColor(0x3D, 0x3D, 0x42)}},
        {QStringLiteral("focus"), {QColor(0x81, 0x29, 0xCA), QColor(0xC4, 0x96, 0xE9)}},
        // Text on the focus colour (selected text): the focus colour also reads as text itself.
        {QStringLiteral("onFocus"), {QColor(0xFF, 0xFF, 0xFF), QColor(0x1D, 0x1D, 0x1F)}},
    };
    return colors;
}
} // namespace

QColor paletteColor(const QString& name, ColorScheme scheme)
{
    // An unknown name falls back to the gray pair, so a misspelled name, "grey" for example, still
    // gives a colour and never an invalid one.
    const Pair pair = table().value(name, table().value(QStringLiteral("gray")));
    // Any scheme other than Dark gets the light colour.
    return scheme == ColorScheme::Dark ? pair.second : pair.first;
}

QStringList paletteColorNames()
{
    // QHash keys come in no fixed order, so they are sorted to give a stable list.
    QStringList names = table().keys();
    names.sort();
    return names;
}

namespace {
const QList<std::pair<QString, QString>>& controlsRoles()
{
    // The Basic style draws a focused flat button's label in `highlight` and selected text in
    // `highlightedText` on `highlight`; the entry under the pointer of a menu is `windowText`
    // on `light` (the sort menu's entries are drawn alike, see SortMenu.qml: the style's own
    // delegate would draw `highlightedText` there, white on near-white).
    static const QList<std::pair<QString, QString>> roles = {
        {QStringLiteral("window"), QStringLiteral("windowBackground")},
        {QStringLiteral("windowText"), QStringLiteral("text")},
        {QStringLiteral("base"), QStringLiteral("controlBackground")},
        {QStringLiteral("alternateBase"), QStringLiteral("hover")},
        {QStringLiteral("text"), QStringLiteral("text")},
        {QStringLiteral("button"), QStringLiteral("controlBackground")},
        {QStringLiteral("buttonText"), QStringLiteral("text")},
        {QStringLiteral("highlight"), QStringLiteral("focus")},
        {QStringLiteral("highlightedText"), QStringLiteral("onFocus")},
        {QStringLiteral("placeholderText"), QStringLiteral("secondary")},
        {QStringLiteral("toolTipBase"), QStringLiteral("controlBackground")},
        {QStringLiteral("toolTipText"), QStringLiteral("text")},
        {QStringLiteral("light"), QStringLiteral("hover")},
        {QStringLiteral("midlight"), QStringLiteral("pressed")},
        {QStringLiteral("mid"), QStringLiteral("separator")},
        {QStringLiteral("dark"), QStringLiteral("secondary")},
        {QStringLiteral("shadow"), QStringLiteral("tertiary")},
    };
    return roles;
}
} // namespace

QStringList controlsPaletteRoles()
{
    QStringList names;
    // Role names only, in the table's order.
    for (const auto& [role, color] : controlsRoles())
        names << role;
    return names;
}

QString controlsPaletteColorName(const QString& role)
{
    // A linear search over the role table; an unknown role maps to "gray", the same fallback as
    // paletteColor().
    for (const auto& [known, color] : controlsRoles()) {
        if (known == role)
            return color;
    }
    return QStringLiteral("gray");
}

QList<ControlsTextPair> controlsTextPairs()
{
    // Each entry is a foreground role, a background role and where that pairing shows on screen;
    // the roles map to palette colours through controlsPaletteColorName().
    return {
        {QStringLiteral("windowText"), QStringLiteral("window"), QStringLiteral("menu entries")},
        {QStringLiteral("windowText"), QStringLiteral("light"),
         QStringLiteral("the entry under the pointer of a menu and of the sort menu")},
        {QStringLiteral("windowText"), QStringLiteral("midlight"), QStringLiteral("a pressed menu or sort menu entry")},
        {QStringLiteral("buttonText"), QStringLiteral("button"), QStringLiteral("the menu bar")},
        {QStringLiteral("buttonText"), QStringLiteral("mid"), QStringLiteral("the open menu of the menu bar")},
        {QStringLiteral("text"), QStringLiteral("window"), QStringLiteral("the sort menu's entries")},
        {QStringLiteral("highlight"), QStringLiteral("window"), QStringLiteral("a focused flat button's label")},
        {QStringLiteral("highlight"), QStringLiteral("base"), QStringLiteral("a focused flat button's label")},
        {QStringLiteral("text"), QStringLiteral("base"), QStringLiteral("text fields")},
        {QStringLiteral("highlightedText"), QStringLiteral("highlight"), QStringLiteral("selected text")},
        {QStringLiteral("placeholderText"), QStringLiteral("base"), QStringLiteral("a text field's placeholder")},
        {QStringLiteral("toolTipText"), QStringLiteral("toolTipBase"), QStringLiteral("tool tips")},
    };
}

QStringList paletteBackgroundNames()
{
    // The surfaces text is drawn on.
    return {QStringLiteral("windowBackground"), QStringLiteral("controlBackground"),
            QStringLiteral("sidebarBackground"), QStringLiteral("barBackground"), QStringLiteral("hover")};
}

QStringList paletteHueNames()
{
    // The colours used as text or marks, hues plus the two text colours.
    return {QStringLiteral("pink"), QStringLiteral("purple"), QStringLiteral("orange"),   QStringLiteral("teal"),
            QStringLiteral("blue"), QStringLiteral("indigo"), QStringLiteral("gray"),     QStringLiteral("green"),
            QStringLiteral("red"),  QStringLiteral("text"),   QStringLiteral("secondary")};
}

namespace {
double channel(double value)
{
    // Turns an sRGB channel (0 to 1) into linear light: the short linear segment below 0.04045,
    // the 2.4 power curve above it.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    // Relative luminance as the WCAG contrast rules define it, weighting green most and blue
    // least.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour's luminance goes on top, so the order of `a` and `b` does not matter; the
    // ratio runs from 1 (equal colours) to 21 (white on black: 1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composited(const QColor& over, const QColor& under)
{
    // Only the top colour's alpha is used and the result is opaque: white at alpha 0.5 over black
    // gives mid grey (0.5, 0.5, 0.5).
    const double alpha = over.alphaF();
    return QColor::fromRgbF(over.redF() * alpha + under.redF() * (1 - alpha),
                            over.greenF() * alpha + under.greenF() * (1 - alpha),
                            over.blueF() * alpha + under.blueF() * (1 - alpha));
}
