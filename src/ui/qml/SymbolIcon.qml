// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// One symbol of the icon table, drawn in one colour. Its size is known before the image
// is, so layouts do not move when it arrives.
Item {
    id: icon
    property string name: ""
    property color color: Theme.text
    property int size: 16

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        sourceSize.width: icon.size
        sourceSize.height: icon.size
        fillMode: Image.PreserveAspectFit
        // Drawn by the symbol provider on a loader thread, never on the main thread.
        asynchronous: true
        source: icon.name === "" ? "" : Shell.symbol(icon.name, icon.color)
    }
}
