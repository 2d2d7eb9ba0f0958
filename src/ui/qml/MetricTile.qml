// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A summary tile of the overview: symbol, value and title.
Rectangle {
    id: tile
    property string title: ""
    property string value: ""
    property string icon: ""

    radius: 12
    color: Theme.controlBackground
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        SymbolIcon {
            name: tile.icon
            color: Theme.purple
            size: 20
        }
        Label {
            objectName: "metricValue"
            Layout.fillWidth: true
            text: tile.value
            elide: Text.ElideRight
            font.pixelSize: Theme.title2Size
            font.bold: true
            color: Theme.text
        }
        Label {
            Layout.fillWidth: true
            text: tile.title
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }
    }
}
