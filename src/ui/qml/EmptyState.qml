// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The placeholder of a list with nothing to show.
Item {
    id: empty
    property string title: ""
    property string icon: ""
    property string message: ""

    implicitWidth: Math.min(420, column.implicitWidth + 60)
    implicitHeight: column.implicitHeight + 60

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(420, empty.width) - 60
        spacing: 12
        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: empty.icon
            color: Theme.secondary
            size: 38
        }
        Label {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: empty.title
            font.pixelSize: Theme.headlineSize
            font.bold: true
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "emptyMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: empty.message
            font.pixelSize: Theme.calloutSize
            color: Theme.secondary
            wrapMode: Text.WordWrap
        }
    }
}
