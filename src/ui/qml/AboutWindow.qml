// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// About Lumivane: the version, the licence, the privacy statement and the home page.
// Keyboard-modal like the dialogs: "Close" takes the focus, Escape closes it.
Popup {
    id: sheet
    objectName: "aboutWindow"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 48 : 480)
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
        spacing: 12
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: Shell.gradientSymbol("externaldrive.fill.badge.magnifyingglass")
            sourceSize.width: 48
            sourceSize.height: 48
        }
        Label {
            id: title
            objectName: "aboutTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Lumivane")
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.text
        }
        Label {
            objectName: "aboutVersion"
            Layout.alignment: Qt.AlignHCenter
            text: AboutInfo.version
            font.pixelSize: Theme.calloutSize
            color: Theme.secondary
        }
        Label {
            objectName: "aboutLicence"
            Layout.fillWidth: true
            text: AboutInfo.licence
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.calloutSize
            color: Theme.text
        }
        Label {
            objectName: "aboutPrivacy"
            Layout.fillWidth: true
            text: AboutInfo.privacy
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.calloutSize
            color: Theme.text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 12
            ActionButton {
                objectName: "homePageButton"
                text: qsTr("Home Page")
                Accessible.description: AboutInfo.homePage
                onClicked: Shell.openHomePage()
            }
            Label {
                objectName: "aboutHomePage"
                Layout.fillWidth: true
                text: AboutInfo.homePage
                elide: Text.ElideRight
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            ActionButton {
                id: closeButton
                objectName: "aboutCloseButton"
                text: qsTr("Close")
                prominent: true
                onClicked: sheet.close()
            }
        }
    }
}
