import QtQuick
import QtQuick.Controls
import Lumivane

// The order picker of a file list: the six orders by their labels, 150 wide.
ComboBox {
    id: menu
    property string title: qsTr("Sort by")
    implicitWidth: 150
    implicitHeight: 30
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
