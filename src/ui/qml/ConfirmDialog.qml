import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A confirmation with a destructive action and "Cancel", in that order. Any dismissal
// emits closed(); only the destructive button emits confirmed().
// Keys: the dialog takes the keyboard focus when it opens, so nothing under it acts on a key.
// Escape cancels; Enter presses the focused button, else the confirmation (the default, drawn
// filled). Tab moves between the two buttons, each showing its focus ring.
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
    // Each opening starts with no button focused, so Enter means the default again.
    onAboutToShow: {
        confirmButton.focus = false
        cancelButton.focus = false
    }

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

    footer: Item {
        implicitHeight: buttons.implicitHeight + 28
        RowLayout {
            id: buttons
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 6
            anchors.bottomMargin: 22
            spacing: 10
            Item { Layout.fillWidth: true }
            ActionButton {
                id: confirmButton
                objectName: "confirmButton"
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
                text: dialog.cancelText
                visible: text !== ""
                onClicked: dialog.close()
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened
        onActivated: (cancelButton.activeFocus ? cancelButton : confirmButton).clicked()
    }

    background: Rectangle {
        radius: 12
        color: Theme.controlBackground
        border.color: Theme.separator
    }
}
