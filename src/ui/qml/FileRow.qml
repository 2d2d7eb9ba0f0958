// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// One file with its actions. `item` is a fileEntry; `selected` whether it is selected. In a
// FileListView the list's keys reach the actions through the functions below, and the row's
// buttons stay out of the Tab order (`inKeyboardList`).
Item {
    id: row
    objectName: "fileRow"
    required property var item
    required property bool selected
    property bool canTrash: true
    property string badge: ""
    // SAFE is green; a list may mark its rows in another hue (the keeper of a duplicate group).
    property color badgeHue: Theme.green
    property bool confirmTrash: false
    property bool menuShown: false
    property point menuPoint: Qt.point(0, 0)
    property bool inKeyboardList: false
    readonly property string shownBadge: badge !== "" ? badge : item.automaticBadge
    readonly property int buttonFocus: inKeyboardList ? Qt.NoFocus : Qt.TabFocus

    function toggleSelection() {
        // By the rule that shows the select box: a row that is still being shown is not visible yet.
        if (row.canTrash && !row.item.restricted && Shell.rowActionsEnabled)
            Shell.toggleSelection(row.item)
    }
    function askToTrash() {
        if (row.canTrash && Shell.rowActionsEnabled)
            row.confirmTrash = Shell.requestTrash(row.item)
    }
    function openItem() { Shell.open(row.item) }
    // The row's menu at `x`, `y` in the row (the keyboard's: at its name).
    function openMenu(x, y) {
        row.menuPoint = Qt.point(x === undefined ? 60 : x, y === undefined ? row.height / 2 : y)
        row.menuShown = true
    }

    implicitHeight: content.implicitHeight + 8 + 12
    implicitWidth: 600
    // A row of a list is what the keyboard focus and a screen reader land on.
    Accessible.role: Accessible.ListItem
    Accessible.name: item.spokenName
    Accessible.focusable: inKeyboardList

    RowHighlight {
        selected: row.selected
    }

    // Right click anywhere on the row; the buttons take only the left button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: function(mouse) { row.openMenu(mouse.x, mouse.y) }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        SymbolButton {
            id: selectButton
            objectName: "selectButton"
            visible: row.canTrash && !row.item.restricted
            enabled: Shell.rowActionsEnabled
            focusPolicy: row.buttonFocus
            symbol: row.selected ? "checkmark.square.fill" : "square"
            symbolColor: row.selected ? Theme.purple : Theme.secondary
            symbolSize: 18
            help: qsTr("Select for cleanup")
            // A check box to readers, checked while the file is selected. A click toggles the
            // button's own state and then the selection, which the binding follows again.
            checkable: true
            checked: row.selected
            Accessible.role: Accessible.CheckBox
            Accessible.name: qsTr("Select %1 for cleanup").arg(row.item.name)
            onClicked: {
                Shell.toggleSelection(row.item)
                checked = Qt.binding(function() { return row.selected })
            }
        }

        // Keeps the columns of a selectable list aligned on a row that cannot be selected.
        Item {
            visible: row.canTrash && row.item.restricted
            implicitWidth: 28
        }

        SymbolIcon {
            name: "doc.fill"
            color: Theme.purple
            opacity: 0.75
            size: 20
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                // Fills up to its own length and no further, so the badge follows the name; a
                // layout item that does not fill keeps its whole length and would push the
                // size and the buttons out of the row.
                Label {
                    objectName: "fileName"
                    Layout.fillWidth: true
                    // Whole pixels: a width a fraction short of the text would elide it.
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: row.item.name
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: Theme.bodySize
                    color: Theme.text
                }
                Rectangle {
                    objectName: "badge"
                    visible: row.shownBadge !== ""
                    implicitWidth: badgeText.implicitWidth + 10
                    implicitHeight: badgeText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.tinted(row.badgeHue, 0.12)
                    Label {
                        id: badgeText
                        objectName: "badgeText"
                        anchors.centerIn: parent
                        text: row.shownBadge
                        font.pixelSize: Theme.caption2Size
                        font.bold: true
                        color: row.badgeHue
                    }
                }
                Item { Layout.fillWidth: true }
            }
            Label {
                objectName: "folderPath"
                Layout.fillWidth: true
                text: row.item.folder
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: Theme.caption2Size
                color: Theme.secondary
            }
            Label {
                objectName: "reason"
                Layout.fillWidth: true
                visible: text !== ""
                text: row.item.reason
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.caption2Size
                color: Theme.green
            }
        }

        // Modified date, right-aligned in a column that short dates of every row fit.
        Label {
            objectName: "modifiedText"
            Layout.minimumWidth: Theme.captionSize * 6
            horizontalAlignment: Text.AlignRight
            text: row.item.modifiedText
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
            Accessible.name: qsTr("Modified %1").arg(text)
        }

        Label {
            objectName: "sizeText"
            Layout.minimumWidth: Theme.captionSize * 5
            horizontalAlignment: Text.AlignRight
            text: row.item.sizeText
            font.pixelSize: Theme.captionSize
            color: Theme.text
        }

        SymbolButton {
            objectName: "openButton"
            focusPolicy: row.buttonFocus
            symbol: "eye"
            help: qsTr("Open file")
            Accessible.name: qsTr("Open %1").arg(row.item.name)
            onClicked: row.openItem()
        }

        SymbolButton {
            objectName: "revealButton"
            focusPolicy: row.buttonFocus
            symbol: "folder"
            help: qsTr("Show in Folder")
            Accessible.name: qsTr("Show %1 in Folder").arg(row.item.name)
            onClicked: Shell.reveal(row.item)
        }

        SymbolButton {
            objectName: "trashButton"
            visible: row.canTrash
            enabled: Shell.rowActionsEnabled
            focusPolicy: row.buttonFocus
            symbol: row.item.trashIcon
            help: row.item.trashHelp
            Accessible.name: row.item.restricted ? qsTr("Why %1 cannot be moved to Trash").arg(row.item.name)
                                                 : qsTr("Move %1 to Trash").arg(row.item.name)
            Accessible.description: help
            onClicked: row.askToTrash()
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
            entry: row.item
            Component.onCompleted: popup(row, row.menuPoint.x, row.menuPoint.y)
            onTrashRequested: row.askToTrash()
            onClosed: Qt.callLater(function() { row.menuShown = false })
        }
    }

    Loader {
        active: row.confirmTrash
        sourceComponent: ConfirmDialog {
            objectName: "rowConfirmDialog"
            title: row.item.confirmTitle
            message: row.item.confirmMessage
            confirmText: qsTr("Move to Trash")
            Component.onCompleted: open()
            onConfirmed: Shell.trash(row.item)
            // Unload after the dialog has finished closing, not inside its own signal.
            onClosed: Qt.callLater(function() { row.confirmTrash = false })
        }
    }
}
