// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The selection: count, bytes, the unsafe warning, "Clear" and "Clean Up Selected Items".
Rectangle {
    id: bar
    objectName: "selectionBar"
    signal cleanUpRequested()

    color: Theme.barBackground
    implicitHeight: row.implicitHeight + 28

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.separator
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 10

        // Takes the room the buttons leave, its texts wrapping in it: the buttons keep their words.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "selectionCount"
                text: Shell.selectionCountText
                font.pixelSize: Theme.headlineSize
                font.bold: true
                color: Theme.text
            }
            Label {
                objectName: "selectionBytes"
                text: Shell.selectionBytesText
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            Label {
                objectName: "cleanUpRefusal"
                visible: text !== ""
                text: Shell.cleanUpRefusal
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            Label {
                objectName: "unsafeWarning"
                visible: text !== ""
                Layout.fillWidth: true
                text: Shell.unsafeWarning
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.captionSize
                font.bold: true
                color: Theme.orange
            }
        }

        ActionButton {
            objectName: "clearSelectionButton"
            text: qsTr("Clear")
            enabled: Shell.canClearSelection
            onClicked: Shell.clearSelection()
        }
        ActionButton {
            objectName: "cleanUpButton"
            text: qsTr("Clean Up Selected Items")
            prominent: true
            enabled: Shell.canCleanUp
            Accessible.description: Shell.cleanUpRefusal
            onClicked: bar.cleanUpRequested()
        }
    }
}
