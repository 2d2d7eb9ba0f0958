// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Lumivane

// The order picker of a file list: the six orders by their labels, 150 wide or as wide as the
// longest of them needs in the font it has.
ComboBox {
    id: menu
    property string title: qsTr("Sort by")
    // The widest label in the menu's font; reading the font's size makes a new size measure again.
    readonly property real widestLabel: {
        const labels = model ? model : []
        let widest = labelMetrics.font.pixelSize > 0 ? 0 : 0
        for (let i = 0; i < labels.length; ++i)
            widest = Math.max(widest, labelMetrics.advanceWidth(labels[i]))
        return widest
    }
    implicitWidth: Math.max(150, Math.ceil(widestLabel) + 12 + 1 + (indicator ? indicator.width : 0) + 8)
    implicitHeight: Math.max(30, Math.ceil(labelMetrics.height) + 12)

    FontMetrics {
        id: labelMetrics
        font: menu.font
    }
    font.pixelSize: Theme.calloutSize
    focusPolicy: Qt.TabFocus
    Accessible.name: title

    // The chosen order as plain text: the style's own is a disabled text field, which readers
    // would announce as an unnamed edit box inside the menu.
    contentItem: Label {
        leftPadding: 12
        rightPadding: 1
        text: menu.displayText
        font: menu.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // The style's own entries draw the one under the pointer in the palette's light colour
    // with the highlighted-text colour, meant for the highlight: white on near-white. These
    // draw it with the text colour, as the menus do (the pairs in Palette.cpp).
    delegate: ItemDelegate {
        required property int index
        required property string modelData
        width: ListView.view.width
        text: modelData
        palette.text: menu.palette.windowText
        palette.highlightedText: menu.palette.windowText
        font.weight: menu.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: menu.highlightedIndex === index
        hoverEnabled: menu.hoverEnabled
    }

    background: Rectangle {
        radius: 7
        color: menu.down ? Theme.pressed : Theme.controlBackground
        border.color: Theme.separator
        FocusRing { shown: menu.activeFocus }
    }
}
