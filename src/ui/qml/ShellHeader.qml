// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The detail column's header: section title and scanned path, search field, "Scan". The search
// narrows All Files; elsewhere the field says so, and typing in it shows All Files (searchStarted).
Item {
    id: header
    objectName: "shellHeader"
    property string title: ""
    property bool searchesThisScreen: false
    signal searchStarted()
    readonly property bool searching: searchField.activeFocus
    implicitHeight: row.implicitHeight + 48

    // Ctrl+F: the search field takes the focus with its text selected, to type over.
    function focusSearch() {
        searchField.forceActiveFocus(Qt.ShortcutFocusReason)
        searchField.selectAll()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            // A long title in some languages: it elides before the button is pushed out.
            Label {
                objectName: "sectionTitle"
                Layout.fillWidth: true
                text: header.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.titleSize
                font.bold: true
                color: Theme.text
            }
            Label {
                objectName: "scannedPath"
                Layout.fillWidth: true
                text: Shell.scan.scannedFolder
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
        }

        TextField {
            id: searchField
            objectName: "searchField"
            // Narrower when the title needs the room.
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            Layout.preferredWidth: 260
            Layout.maximumWidth: 260
            placeholderText: header.searchesThisScreen ? qsTr("Search files and folders") : qsTr("Search All Files")
            font.pixelSize: Theme.bodySize
            text: Shell.scan.searchText
            onTextEdited: {
                Shell.scan.searchText = text
                if (!header.searchesThisScreen)
                    header.searchStarted()
            }
            Accessible.name: searchField.placeholderText
            ToolTip.text: header.searchesThisScreen ? qsTr("Searches the names and folders of all files")
                                                    : qsTr("Searches all files: typing shows All Files")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            hoverEnabled: true
            // Escape clears a search; with nothing to clear it goes on to whoever else wants it.
            Keys.onEscapePressed: function(event) {
                event.accepted = text !== ""
                if (event.accepted)
                    Shell.scan.searchText = ""
            }
            background: Rectangle {
                implicitHeight: 30
                radius: 7
                color: Theme.controlBackground
                border.color: Theme.separator
                FocusRing { shown: searchField.activeFocus }
            }
        }

        ActionButton {
            objectName: "scanButton"
            text: qsTr("Scan")
            symbol: "folder.badge.gearshape"
            prominent: true
            onClicked: Shell.chooseFolder()
        }
    }
}
