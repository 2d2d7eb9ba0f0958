// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Folders" section: where the space goes, folder by folder. A breadcrumb from the
// scanned folder to the open one, a treemap of the open folder with a legend of its colours, and
// its children as rows, largest first. Clicking a folder's row or breadcrumb, or double-clicking
// its rectangle, opens it; a click on a rectangle chooses its row.
Item {
    id: root
    objectName: "foldersView"
    // The folder whose whole-folder move waits for confirmation (-1: none).
    property int confirmFolder: -1
    property bool confirmMenuFile: false
    // Backspace and Alt+Left (the window's "back" keys) go up one folder.
    readonly property bool canGoBack: folderState.crumbs.length > 1
    function goBack() { folderState.openCrumb(folderState.crumbs.length - 2) }

    FolderBrowser {
        id: folderState
        objectName: "folderBrowser"
    }

    function requestFolderTrash(folder) {
        if (folderState.requestTrashFolder(folder))
            root.confirmFolder = folder
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 4
        spacing: 10

        Flow {
            objectName: "breadcrumb"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 2
            Repeater {
                model: folderState.crumbs
                delegate: Row {
                    id: crumb
                    required property string modelData
                    required property int index
                    spacing: 2
                    SymbolIcon {
                        visible: crumb.index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.right"
                        color: Theme.tertiary
                        size: 12
                    }
                    ToolButton {
                        objectName: "crumb:" + crumb.index
                        text: crumb.modelData
                        font.pixelSize: Theme.calloutSize
                        font.bold: crumb.index === folderState.crumbs.length - 1
                        padding: 4
                        focusPolicy: Qt.TabFocus
                        Accessible.name: qsTr("Open %1").arg(crumb.modelData)
                        FocusRing { shown: parent.activeFocus }
                        onClicked: folderState.openCrumb(crumb.index)
                    }
                }
            }
        }

        Label {
            objectName: "folderSummary"
            Layout.leftMargin: 28
            text: folderState.summaryText
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(180, root.height * 0.48)
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            radius: 8
            color: Theme.controlBackground
            border.color: Theme.separator
            clip: true

            Treemap {
                id: treemap
                objectName: "treemap"
                anchors.fill: parent
                anchors.margins: 1
                browser: folderState
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Treemap of %1").arg(folderState.path)
                onMenuRequested: function(x, y) { cellMenu.popup(treemap, x, y) }
                onRowChosen: function(row) {
                    if (row < 0)
                        return
                    // The list takes the focus, so its ring shows the row and the keys go on from it.
                    rows.currentIndex = row
                    rows.positionViewAtIndex(row, ListView.Contain)
                    rows.forceActiveFocus(Qt.MouseFocusReason)
                }

                // Plain texts, kept from one folder to the next: opening a folder changes
                // them rather than making them again.
                Repeater {
                    model: treemap.labels
                    delegate: Text {
                        required property rect labelRect
                        required property string labelText
                        required property bool onColour
                        required property color ink
                        x: labelRect.x
                        y: labelRect.y
                        width: labelRect.width
                        height: labelRect.height
                        text: labelText
                        elide: Text.ElideRight
                        clip: true
                        font.pixelSize: Theme.caption2Size
                        font.bold: !onColour
                        color: ink
                    }
                }
            }

            ToolTip {
                objectName: "treemapTooltip"
                parent: treemap
                visible: treemap.hovering
                x: Math.min(treemap.hoverPoint.x + 14, Math.max(0, treemap.width - width))
                y: treemap.hoverPoint.y + 18 + height > treemap.height ? treemap.hoverPoint.y - height - 8
                                                                        : treemap.hoverPoint.y + 18
                text: treemap.hoverText
                font.pixelSize: Theme.captionSize
                delay: 0
            }

            EmptyState {
                anchors.centerIn: parent
                visible: !folderState.hasFolder
                title: Shell.scan.scanning ? qsTr("Adding up folders…") : qsTr("No files found")
                icon: "folder"
                message: Shell.scan.scanning ? qsTr("Folder totals appear as the scan finds files.")
                                             : qsTr("This folder holds no files that Lumivane scans.")
            }
        }

        // What the treemap's colours mean: the overview's categories, folders, and the hatched
        // small items.
        Flow {
            objectName: "treemapLegend"
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 24
            spacing: 14
            visible: folderState.hasFolder
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Treemap colours")
            Repeater {
                model: Shell.overview.categories
                delegate: Row {
                    required property string title
                    required property string colorName
                    spacing: 5
                    Accessible.role: Accessible.ListItem
                    Accessible.name: title
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 2
                        color: Theme.hue(colorName)
                    }
                    Label {
                        text: title
                        font.pixelSize: Theme.caption2Size
                        color: Theme.secondary
                    }
                }
            }
            Row {
                spacing: 5
                Accessible.role: Accessible.ListItem
                Accessible.name: legendSmall.text
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 2
                    color: Theme.separator
                    border.color: Theme.secondary
                    // A stroke across, as the treemap hatches them.
                    Rectangle {
                        anchors.centerIn: parent
                        width: 12
                        height: 1.5
                        rotation: -45
                        color: Theme.secondary
                    }
                }
                Label {
                    id: legendSmall
                    text: qsTr("Small items")
                    font.pixelSize: Theme.caption2Size
                    color: Theme.secondary
                }
            }
        }

        FileListView {
            id: rows
            objectName: "folderRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: folderState.rows
            // Opening a folder hands the rows already made to its children instead of making
            // a screenful again.
            reuseItems: true
            delegate: FolderChildRow {
                id: childRow
                width: ListView.view.width
                // A confirmation belongs to the child it was asked for.
                ListView.onPooled: childRow.confirmTrash = false
                browser: folderState
                onOpenRequested: function(folder) { folderState.openFolder(folder) }
                onTrashFolderRequested: function(folder) { root.requestFolderTrash(folder) }
            }
        }
    }

    ItemMenu {
        id: cellMenu
        objectName: "treemapMenu"
        entry: treemap.menuFolder >= 0 ? undefined : treemap.menuFile
        folder: treemap.menuFolder
        browser: folderState
        onTrashRequested: {
            if (treemap.menuFolder >= 0)
                root.requestFolderTrash(treemap.menuFolder)
            else
                root.confirmMenuFile = Shell.requestTrash(treemap.menuFile)
        }
    }

    Loader {
        active: root.confirmFolder >= 0
        sourceComponent: ConfirmDialog {
            objectName: "folderConfirmDialog"
            title: folderState.trashTitle(root.confirmFolder)
            message: folderState.trashMessage(root.confirmFolder)
            confirmText: qsTr("Move Folder to Trash")
            Component.onCompleted: open()
            onConfirmed: folderState.trashFolder(root.confirmFolder)
            onClosed: Qt.callLater(function() { root.confirmFolder = -1 })
        }
    }

    Loader {
        active: root.confirmMenuFile
        sourceComponent: ConfirmDialog {
            objectName: "menuFileConfirmDialog"
            title: treemap.menuFile.confirmTitle
            message: treemap.menuFile.confirmMessage
            confirmText: qsTr("Move to Trash")
            Component.onCompleted: open()
            onConfirmed: Shell.trash(treemap.menuFile)
            onClosed: Qt.callLater(function() { root.confirmMenuFile = false })
        }
    }
}
