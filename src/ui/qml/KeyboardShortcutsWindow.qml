// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// Every key of the window, from the one table (KeyboardShortcuts.cpp) that also binds them.
// Keyboard-modal like the dialogs: "Close" takes the focus, Escape closes it.
Popup {
    id: sheet
    objectName: "shortcutsWindow"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 48 : 560)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    focus: true
    padding: 28
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: 14
        color: Theme.controlBackground
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        spacing: 16
        Label {
            id: title
            text: qsTr("Keyboard Shortcuts")
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.text
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: table.implicitHeight
            contentWidth: availableWidth
            clip: true
            GridLayout {
                id: table
                objectName: "shortcutsTable"
                width: parent.width
                columns: 2
                columnSpacing: 20
                rowSpacing: 8
                Repeater {
                    model: Shortcuts.rows
                    delegate: Label {
                        required property var modelData
                        required property int index
                        Layout.row: index
                        Layout.column: 0
                        Layout.alignment: Qt.AlignTop
                        text: modelData.keys
                        font.pixelSize: Theme.calloutSize
                        font.bold: true
                        color: Theme.text
                        Accessible.name: modelData.keys + ": " + modelData.action
                    }
                }
                Repeater {
                    model: Shortcuts.rows
                    delegate: Label {
                        required property var modelData
                        required property int index
                        Layout.row: index
                        Layout.column: 1
                        Layout.fillWidth: true
                        text: modelData.action
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.calloutSize
                        color: Theme.text
                    }
                }
            }
        }
        ActionButton {
            id: closeButton
            objectName: "shortcutsCloseButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            prominent: true
            onClicked: sheet.close()
        }
    }
}
