// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A confirmation with an action and "Cancel", laid out in the platform's order by a
// DialogButtonBox (the same order in every dialog). Any dismissal emits closed(); only the
// action emits confirmed().
// Keys: the dialog is keyboard-modal. It takes the focus when it opens, on the safe button
// ("Cancel", or the only one), so that nothing under it acts on a key and a stray Enter
// moves nothing. Tab cycles between its buttons, each showing its focus ring; Space and Enter
// press the focused button; Escape cancels.
Dialog {
    id: dialog
    property string message: ""
    property string confirmText: ""
    property bool destructive: true
    property string cancelText: qsTr("Cancel")
    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    // A fixed width (the window is always wider): wrapped texts then never change the height
    // while the window is being laid out.
    width: 460
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    topPadding: 8
    // Each opening starts on the safe button.
    onOpened: (cancelButton.visible ? cancelButton : confirmButton).forceActiveFocus(Qt.TabFocusReason)

    header: Label {
        objectName: "dialogTitle"
        text: dialog.title
        visible: text !== ""
        font.pixelSize: Theme.scaled(15)
        font.bold: true
        color: Theme.text
        wrapMode: Text.WordWrap
        padding: 20
        bottomPadding: 4
    }

    contentItem: Label {
        objectName: "dialogMessage"
        text: dialog.message
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.bodySize
        color: Theme.secondary
    }

    footer: DialogButtonBox {
        objectName: "dialogButtons"
        alignment: Qt.AlignRight
        spacing: 10
        leftPadding: 20
        rightPadding: 20
        topPadding: 6
        bottomPadding: 22
        background: null
        ActionButton {
            id: confirmButton
            objectName: "confirmButton"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            text: dialog.confirmText
            visible: text !== ""
            prominent: true
            tint: dialog.destructive ? Theme.destructiveFill : Theme.accentFill
            onClicked: {
                dialog.confirmed()
                dialog.close()
            }
        }
        ActionButton {
            id: cancelButton
            objectName: "cancelButton"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            text: dialog.cancelText
            visible: text !== ""
            onClicked: dialog.close()
        }
    }

    // Enter presses the focused button, never one that shows no focus ring.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened
        onActivated: {
            if (cancelButton.activeFocus)
                cancelButton.clicked()
            else if (confirmButton.activeFocus)
                confirmButton.clicked()
        }
    }

    background: Rectangle {
        radius: 12
        color: Theme.controlBackground
        border.color: Theme.separator
    }
}
