// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Lumivane

// A borderless button showing only a symbol, with hover help. Readers hear `help` unless the
// button names the row it acts on (Accessible.name).
ToolButton {
    id: control
    property string symbol: ""
    property color symbolColor: Theme.secondary
    property string help: ""
    property int symbolSize: 16

    padding: 5
    focusPolicy: Qt.TabFocus
    Accessible.name: help
    contentItem: SymbolIcon {
        name: control.symbol
        color: control.symbolColor
        size: control.symbolSize
        opacity: control.enabled ? 1 : 0.35
    }
    background: Rectangle {
        implicitWidth: 26
        implicitHeight: 26
        radius: 5
        color: control.down ? Theme.pressed : (control.hovered ? Theme.hover : "transparent")
        FocusRing { shown: control.activeFocus }
    }
    ToolTip.text: help
    ToolTip.visible: hovered && help !== ""
    ToolTip.delay: 500
}
