// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A bordered button with an optional symbol; `prominent` fills it with the tint.
Button {
    id: control
    property string symbol: ""
    property bool prominent: false
    property bool large: false
    property color tint: Theme.accentFill
    readonly property color labelColor: !enabled ? Theme.tertiary : (prominent ? Theme.onFill : Theme.text)

    font.pixelSize: large ? Theme.headlineSize : Theme.bodySize
    font.bold: prominent
    leftPadding: large ? 18 : 12
    rightPadding: large ? 18 : 12
    topPadding: large ? 10 : 6
    bottomPadding: large ? 10 : 6
    // Only the keyboard gives a button focus: a click leaves it where it was, so Space never
    // presses a button that shows no focus ring.
    focusPolicy: Qt.TabFocus
    // The label is drawn by the content below, which readers do not see.
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 6
        SymbolIcon {
            visible: control.symbol !== ""
            name: control.symbol
            color: control.labelColor
            size: control.large ? 18 : 15
        }
        Label {
            text: control.text
            font: control.font
            color: control.labelColor
            elide: Text.ElideRight
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Rectangle {
        implicitHeight: control.large ? 40 : 30
        radius: 7
        color: control.prominent ? (control.down ? Qt.darker(control.tint, 1.25) : control.tint)
                                 : (control.down ? Theme.pressed : (control.hovered ? Theme.hover : Theme.controlBackground))
        border.color: control.prominent ? "transparent" : Theme.separator
        opacity: control.enabled ? 1 : 0.55
        FocusRing { shown: control.activeFocus }
    }
}
