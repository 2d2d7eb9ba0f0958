#include "Palette.h"

#include <QHash>

QColor paletteColor(const QString& name)
{
    static const QHash<QString, QColor> colors = {
        {QStringLiteral("pink"), QColor(0xFF, 0x2D, 0x55)},
        {QStringLiteral("purple"), QColor(0x9B, 0x4D, 0xDB)},
        {QStringLiteral("orange"), QColor(0xE8, 0x7A, 0x00)},
        {QStringLiteral("teal"), QColor(0x30, 0xA8, 0xBE)},
        {QStringLiteral("blue"), QColor(0x00, 0x7A, 0xFF)},
        {QStringLiteral("indigo"), QColor(0x58, 0x56, 0xD6)},
        {QStringLiteral("gray"), QColor(0x8E, 0x8E, 0x93)},
        {QStringLiteral("green"), QColor(0x24, 0x9A, 0x46)},
        {QStringLiteral("secondary"), QColor(0x6E, 0x6E, 0x73)},
        {QStringLiteral("tertiary"), QColor(0x9A, 0x9A, 0x9F)},
        {QStringLiteral("text"), QColor(0x1D, 0x1D, 0x1F)},
        {QStringLiteral("windowBackground"), QColor(0xEC, 0xEC, 0xEE)},
        {QStringLiteral("controlBackground"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("sidebarBackground"), QColor(0xE3, 0xE1, 0xE8)},
        {QStringLiteral("separator"), QColor(0xD1, 0xD1, 0xD6)},
    };
    return colors.value(name, colors.value(QStringLiteral("gray")));
}
