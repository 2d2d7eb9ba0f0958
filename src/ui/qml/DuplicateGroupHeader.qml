// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The head of one duplicate group card: its recoverable size, the keeper note and
// "Select copies". `section` is the group's position in the list.
Item {
    id: header
    objectName: "duplicateGroupHeader"
    required property string section
    required property DuplicateGroupsModel groups
    readonly property int group: Number(section)
    signal selectCopies(int group)

    implicitHeight: column.implicitHeight + 22

    Rectangle {
        anchors.fill: parent
        color: Theme.windowBackground
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 6
        spacing: 6

        Label {
            objectName: "groupHeaderText"
            text: header.groups.headerText(header.group)
            font.pixelSize: Theme.captionSize
            font.bold: true
            color: Theme.secondary
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SymbolIcon {
                name: "checkmark.shield"
                color: Theme.secondary
                size: 14
            }
            Label {
                text: qsTr("Recommended keeper is marked below")
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            Item { Layout.fillWidth: true }
            ActionButton {
                objectName: "selectCopiesButton"
                text: qsTr("Select copies")
                onClicked: header.selectCopies(header.group)
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 1
        color: Theme.separator
    }
}
