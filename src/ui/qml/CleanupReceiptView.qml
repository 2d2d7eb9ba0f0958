// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// What a finished cleanup moved and what stayed; "Put Back" (with its confirmation), "Open
// Trash" and "Done". The receipt of a put back shows what went back and what stayed.
Pane {
    id: view
    objectName: "cleanupReceiptView"
    property var receipt
    // The put back confirmation is open.
    property bool confirmPutBack: false
    signal done()

    // The sheet's first focus: the button that only closes it.
    function focusDone() { doneButton.forceActiveFocus(Qt.TabFocusReason) }

    padding: 34
    implicitWidth: 480
    background: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 18

        SymbolIcon {
            objectName: "receiptIcon"
            Layout.alignment: Qt.AlignHCenter
            name: view.receipt.icon
            color: view.receipt.movedAny ? Theme.green : Theme.orange
            size: 48
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            objectName: "receiptTitle"
            text: view.receipt.title
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.text
        }
        Label {
            objectName: "receiptBytes"
            Layout.alignment: Qt.AlignHCenter
            text: view.receipt.movedBytesText
            font.pixelSize: 36
            font.bold: true
            color: Theme.purple
        }
        Label {
            objectName: "receiptMoved"
            Layout.alignment: Qt.AlignHCenter
            text: view.receipt.movedCountText
            font.pixelSize: Theme.headlineSize
            font.bold: true
            color: Theme.text
        }
        Label {
            objectName: "receiptFailed"
            Layout.fillWidth: true
            visible: view.receipt.hasFailures
            text: view.receipt.failedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.bodySize
            color: Theme.secondary
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 380
            Layout.fillWidth: true
            objectName: "receiptFootnote"
            text: view.receipt.footnote
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.bodySize
            color: Theme.secondary
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            ActionButton {
                objectName: "putBackButton"
                visible: view.receipt.canPutBack
                enabled: Shell.canPutBack
                text: qsTr("Put Back")
                Accessible.name: view.receipt.putBackTitle
                onClicked: view.confirmPutBack = true
            }
            ActionButton {
                objectName: "openTrashButton"
                text: qsTr("Open Trash")
                onClicked: Shell.openTrash()
            }
            ActionButton {
                id: doneButton
                objectName: "receiptDoneButton"
                text: qsTr("Done")
                prominent: true
                onClicked: view.done()
            }
        }
    }

    onConfirmPutBackChanged: confirmPutBack ? putBackDialog.open() : putBackDialog.close()

    ConfirmDialog {
        id: putBackDialog
        objectName: "putBackConfirm"
        title: view.receipt.putBackTitle
        message: view.receipt.putBackMessage
        confirmText: qsTr("Put Back")
        destructive: false
        onConfirmed: Shell.putBack()
        onClosed: view.confirmPutBack = false
    }
}
