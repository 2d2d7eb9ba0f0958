// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// One child of the open folder: a subfolder (the row opens it) or a file (with the buttons
// of the file lists), its size, its share of the folder as a bar, and its file count.
Item {
    id: row
    objectName: isFolder ? "folderRow" : "folderFileRow"
    required property string name
    required property string sizeText
    required property real share
    required property string countText
    required property bool isFolder
    required property int folderId
    required property var entry
    required property bool selected
    property FolderBrowser browser: null
    property bool confirmTrash: false
    property bool menuShown: false
    property point menuPoint: Qt.point(0, 0)
    signal openRequested(int folder)
    signal trashFolderRequested(int folder)

    // The keyboard's row actions (FileListView); the row's buttons stay out of the Tab order.
    function toggleSelection() {
        if (!row.isFolder && !row.entry.restricted && Shell.rowActionsEnabled)
            Shell.toggleSelection(row.entry)
    }
    function askToTrash() {
        if (!Shell.rowActionsEnabled)
            return
        if (row.isFolder)
            row.trashFolderRequested(row.folderId)
        else
            row.confirmTrash = Shell.requestTrash(row.entry)
    }
    function openItem() {
        if (row.isFolder)
            row.openRequested(row.folderId)
        else
            Shell.open(row.entry)
    }
    function openMenu(x, y) {
        row.menuPoint = Qt.point(x === undefined ? 60 : x, y === undefined ? row.height / 2 : y)
        row.menuShown = true
    }

    implicitHeight: 48
    implicitWidth: 600
    Accessible.role: Accessible.ListItem
    Accessible.name: isFolder ? qsTr("%1, %2, %3").arg(name).arg(sizeText).arg(countText) : entry.spokenName
    Accessible.focusable: true

    RowHighlight {
        selected: row.selected
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: row.isFolder ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: function(mouse) {
            if (mouse.button === Qt.RightButton)
                row.openMenu(mouse.x, mouse.y)
            else if (row.isFolder)
                row.openRequested(row.folderId)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 10

        SymbolButton {
            id: selectButton
            objectName: "selectButton"
            visible: !row.isFolder && !row.entry.restricted
            enabled: Shell.rowActionsEnabled
            focusPolicy: Qt.NoFocus
            symbol: row.selected ? "checkmark.square.fill" : "square"
            symbolColor: row.selected ? Theme.purple : Theme.secondary
            symbolSize: 18
            help: qsTr("Select for cleanup")
            // A check box to readers; see FileRow.
            checkable: true
            checked: row.selected
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTr("Select %1 for cleanup").arg(row.name)
            onClicked: {
                Shell.toggleSelection(row.entry)
                checked = Qt.binding(function() { return row.selected })
            }
        }
        Item {
            visible: row.isFolder || row.entry.restricted
            implicitWidth: 28
        }

        SymbolIcon {
            name: row.isFolder ? "folder" : "doc.fill"
            color: Theme.purple
            opacity: 0.75
            size: 20
        }

        Label {
            objectName: "childName"
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            text: row.name
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }

        Rectangle {
            objectName: "shareBar"
            Layout.preferredWidth: 120
            implicitHeight: 6
            radius: 3
            color: Theme.separator
            Accessible.name: qsTr("Share of the folder")
            Rectangle {
                width: Math.max(2, parent.width * row.share)
                height: parent.height
                radius: 3
                color: Theme.purple
            }
        }

        Label {
            objectName: "childSize"
            Layout.preferredWidth: 72
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            font.pixelSize: Theme.captionSize
            color: Theme.text
        }

        Label {
            objectName: "childCount"
            Layout.preferredWidth: 86
            horizontalAlignment: Text.AlignRight
            text: row.countText
            font.pixelSize: Theme.caption2Size
            color: Theme.secondary
        }

        SymbolButton {
            objectName: "openButton"
            symbol: "eye"
            focusPolicy: Qt.NoFocus
            help: row.isFolder ? qsTr("Open folder") : qsTr("Open file")
            Accessible.name: qsTr("Open %1").arg(row.name)
            onClicked: row.isFolder ? row.browser.openInFileManager(row.folderId) : Shell.open(row.entry)
        }

        SymbolButton {
            objectName: "revealButton"
            symbol: "folder"
            focusPolicy: Qt.NoFocus
            help: qsTr("Show in Folder")
            Accessible.name: qsTr("Show %1 in Folder").arg(row.name)
            onClicked: row.isFolder ? row.browser.reveal(row.folderId) : Shell.reveal(row.entry)
        }

        SymbolButton {
            objectName: "trashButton"
            enabled: Shell.rowActionsEnabled
            symbol: row.isFolder ? "trash" : row.entry.trashIcon
            focusPolicy: Qt.NoFocus
            help: row.isFolder ? qsTr("Review and move the whole folder to Trash") : row.entry.trashHelp
            Accessible.name: !row.isFolder && row.entry.restricted ? qsTr("Why %1 cannot be moved to Trash").arg(row.name)
                                                                   : qsTr("Move %1 to Trash").arg(row.name)
            Accessible.description: help
            onClicked: row.askToTrash()
        }

        SymbolIcon {
            visible: row.isFolder
            name: "chevron.right"
            color: Theme.secondary
            size: 14
        }
        Item {
            visible: !row.isFolder
            implicitWidth: 14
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
        opacity: 0.6
    }

    Loader {
        active: row.menuShown
        sourceComponent: ItemMenu {
            entry: row.isFolder ? undefined : row.entry
            folder: row.isFolder ? row.folderId : -1
            browser: row.browser
            Component.onCompleted: popup(row, row.menuPoint.x, row.menuPoint.y)
            onTrashRequested: row.askToTrash()
            onClosed: Qt.callLater(function() { row.menuShown = false })
        }
    }

    Loader {
        active: row.confirmTrash
        sourceComponent: ConfirmDialog {
            objectName: "rowConfirmDialog"
            title: row.entry.confirmTitle
            message: row.entry.confirmMessage
            confirmText: qsTr("Move to Trash")
            Component.onCompleted: open()
            onConfirmed: Shell.trash(row.entry)
            onClosed: Qt.callLater(function() { row.confirmTrash = false })
        }
    }
}
