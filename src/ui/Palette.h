// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

enum class ColorScheme { Light, Dark };

// The named colours of the screens, one of a light/dark pair. Hues (category colours, tints)
// keep their hue in both schemes and are light or dark enough to be read as text on every
// background of the same scheme. Unknown names give gray.
QColor paletteColor(const QString& name, ColorScheme scheme);
QStringList paletteColorNames();

// The names whose colour is drawn behind text, and the hues that may be drawn as text on them.
QStringList paletteBackgroundNames();
QStringList paletteHueNames();

// The Qt Quick Controls palette of the window (its roles: "window", "highlight", …), each role
// one of the named colours above. The controls' own parts (menus, the sort menu's entries,
// tool tips, selected text) draw with these.
QStringList controlsPaletteRoles();
QString controlsPaletteColorName(const QString& role);

// A text colour and the background the controls draw it on, as role names of the palette
// above, with what draws them.
struct ControlsTextPair {
    QString text;
    QString background;
    QString where;
};
QList<ControlsTextPair> controlsTextPairs();

// The WCAG 2 contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// `over` drawn with its alpha on the opaque `under`.
QColor composited(const QColor& over, const QColor& under);
