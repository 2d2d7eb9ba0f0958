// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Exact Duplicates" section: the start prompt, the verifying state, or the verified
// groups, each a card with its recoverable size, "Select copies" and its members, the
// recommended keeper first.
Item {
    id: root
    objectName: "duplicatesView"

    DuplicatesState {
        id: duplicates
        objectName: "duplicatesState"
    }

    ColumnLayout {
        objectName: "duplicatesPrompt"
        anchors.centerIn: parent
        width: Math.min(470, parent.width - 48)
        visible: duplicates.phase === DuplicatesState.NotVerified
        spacing: 14

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "square.on.square"
            color: Theme.purple
            size: 42
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Find exact duplicates")
            font.pixelSize: Theme.title2Size
            font.bold: true
            color: Theme.text
        }
        Label {
            objectName: "duplicatesPromptMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.")
            font.pixelSize: Theme.bodySize
            color: Theme.secondary
        }
        ActionButton {
            objectName: "analyzeDuplicatesButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Analyze Duplicates")
            prominent: true
            large: true
            tint: Theme.purple
            onClicked: duplicates.analyze()
        }
    }

    ColumnLayout {
        objectName: "duplicatesVerifying"
        anchors.centerIn: parent
        width: Math.min(470, parent.width - 48)
        visible: duplicates.phase === DuplicatesState.Verifying
        spacing: 14

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            size: 44
            running: parent.visible
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Verifying duplicate candidates…")
            font.pixelSize: Theme.headlineSize
            font.bold: true
            color: Theme.text
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This reads file contents in the background. You can keep using other Lumivane views.")
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }
    }

    Item {
        objectName: "duplicatesResults"
        anchors.fill: parent
        visible: duplicates.phase === DuplicatesState.Verified

        FileListView {
            id: groupList
            objectName: "duplicateGroupList"
            anchors.fill: parent
            model: duplicates.groups
            reuseItems: true

            section.property: "group"
            section.criteria: ViewSection.FullString
            section.delegate: DuplicateGroupHeader {
                width: ListView.view.width
                groups: duplicates.groups
                onSelectCopies: function(group) { duplicates.selectCopies(group) }
            }

            delegate: FileRow {
                required property string keeperBadge
                width: ListView.view.width
                canTrash: true
                badge: keeperBadge
                inKeyboardList: true
                badgeHue: keeperBadge !== "" ? Theme.purple : Theme.green
            }
        }

        EmptyState {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: Math.min(420, parent.width)
            visible: duplicates.showsEmptyState
            title: qsTr("No exact duplicates")
            icon: "checkmark.circle"
            message: qsTr("No matching SHA-256 fingerprints were found among files larger than 1 MB.")
        }
    }
}
