// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// One developer folder: its title, what it is, where it is, its size, reveal, and
// "Move to Trash" with its own confirmation.
Item {
    id: row
    objectName: "developerTargetRow"
    required property var target
    required property string title
    required property string detail
    required property string path
    required property string sizeText
    required property string confirmTitle
    required property string confirmMessage
    required property DeveloperJunkState junk
    property bool confirm: false

    implicitHeight: content.implicitHeight + 10 + 12
    implicitWidth: 600

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 5 + 6
        anchors.bottomMargin: 5 + 6
        spacing: 12

        SymbolIcon {
            name: "folder.badge.gearshape"
            color: Theme.purple
            size: 22
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Label {
                objectName: "targetTitle"
                Layout.fillWidth: true
                text: row.title
                elide: Text.ElideRight
                font.pixelSize: Theme.headlineSize
                font.bold: true
                color: Theme.text
            }
            Label {
                objectName: "targetDetail"
                Layout.fillWidth: true
                text: row.detail
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            Label {
                objectName: "targetPath"
                Layout.fillWidth: true
                text: row.path
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: Theme.caption2Size
                color: Theme.secondary
            }
        }

        Label {
            objectName: "targetSize"
            text: row.sizeText
            font.pixelSize: Theme.captionSize
            color: Theme.text
        }

        SymbolButton {
            objectName: "revealButton"
            symbol: "folder"
            help: qsTr("Show in Folder")
            Accessible.name: qsTr("Show %1 in Folder").arg(row.title)
            onClicked: row.junk.reveal(row.target)
        }

        ActionButton {
            objectName: "moveFolderButton"
            text: qsTr("Move to Trash")
            Accessible.name: qsTr("Move %1 to Trash").arg(row.title)
            enabled: row.junk.canMoveFolders
            onClicked: row.confirm = true
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        height: 1
        color: Theme.separator
        opacity: 0.6
    }

    // One dialog per row: the list holds at most a few dozen folders.
    onConfirmChanged: confirm ? dialog.open() : dialog.close()

    ConfirmDialog {
        id: dialog
        objectName: "rowConfirmDialog"
        title: row.confirmTitle
        message: row.confirmMessage
        confirmText: qsTr("Move Folder to Trash")
        onConfirmed: row.junk.trashTarget(row.target)
        onClosed: row.confirm = false
    }
}
