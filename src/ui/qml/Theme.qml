pragma Singleton
import QtQuick
import Lumivane

// Type sizes and colours shared by every screen.
QtObject {
    readonly property color purple: Shell.color("purple")
    readonly property color green: Shell.color("green")
    readonly property color orange: Shell.color("orange")
    readonly property color text: Shell.color("text")
    readonly property color secondary: Shell.color("secondary")
    readonly property color tertiary: Shell.color("tertiary")
    readonly property color separator: Shell.color("separator")
    readonly property color windowBackground: Shell.color("windowBackground")
    readonly property color controlBackground: Shell.color("controlBackground")
    readonly property color sidebarBackground: Shell.color("sidebarBackground")

    readonly property int largeTitleSize: 36
    readonly property int titleSize: 24
    readonly property int title2Size: 19
    readonly property int headlineSize: 14
    readonly property int bodySize: 13
    readonly property int calloutSize: 12
    readonly property int captionSize: 11
    readonly property int caption2Size: 10

    readonly property string monospaceFamily: "DejaVu Sans Mono"
}
