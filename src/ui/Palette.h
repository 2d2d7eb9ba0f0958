#pragma once

#include <QColor>
#include <QString>

// The named colours of the screens (category colours, tints, secondary text). Unknown
// names give gray.
QColor paletteColor(const QString& name);
