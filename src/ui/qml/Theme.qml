// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Lumivane

// Type sizes and colours shared by every screen: colours of the desktop's light or dark
// scheme, sizes relative to the desktop's font.
QtObject {
    readonly property bool dark: Appearance.dark
    readonly property var colors: Appearance.colors

    readonly property color purple: colors.purple
    readonly property color green: colors.green
    readonly property color orange: colors.orange
    readonly property color red: colors.red
    readonly property color gray: colors.gray
    readonly property color text: colors.text
    readonly property color secondary: colors.secondary
    readonly property color tertiary: colors.tertiary
    readonly property color separator: colors.separator
    readonly property color windowBackground: colors.windowBackground
    readonly property color controlBackground: colors.controlBackground
    readonly property color sidebarBackground: colors.sidebarBackground
    readonly property color barBackground: colors.barBackground
    readonly property color track: colors.track
    readonly property color hover: colors.hover
    readonly property color pressed: colors.pressed
    readonly property color focus: colors.focus
    readonly property color accentFill: colors.accentFill
    readonly property color destructiveFill: colors.destructiveFill
    readonly property color onFill: colors.onFill

    // A hue of the palette by name (category colours), gray for an unknown one.
    function hue(name) { return colors[name] !== undefined ? colors[name] : gray }
    // `color` at `alpha`, for tinted cards and selected rows.
    function tinted(color, alpha) { return Qt.rgba(color.r, color.g, color.b, alpha) }

    readonly property int bodySize: Appearance.bodySize
    readonly property int largeTitleSize: Math.round(bodySize * 36 / 13)
    readonly property int titleSize: Math.round(bodySize * 24 / 13)
    readonly property int title2Size: Math.round(bodySize * 19 / 13)
    readonly property int headlineSize: Math.round(bodySize * 14 / 13)
    readonly property int calloutSize: Math.round(bodySize * 12 / 13)
    readonly property int captionSize: Math.round(bodySize * 11 / 13)
    readonly property int caption2Size: Math.round(bodySize * 10 / 13)
    // Icons beside text grow with it.
    function scaled(pixels) { return Math.round(pixels * bodySize / 13) }

    readonly property string monospaceFamily: Appearance.monospaceFamily
}
