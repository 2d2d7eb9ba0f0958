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
    Accessible.name: title

    background: Rectangle {
        radius: 7
        color: menu.down ? Theme.pressed : Theme.controlBackground
        border.color: menu.visualFocus ? Theme.purple : Theme.separator
    }
}
