import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// Shown until the first scan starts: the ways to start one.
Item {
    id: welcome
    objectName: "welcomeView"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 50
        spacing: 22

        Item { Layout.fillHeight: true }

        Image {
            Layout.alignment: Qt.AlignHCenter
            width: 70
            height: 70
            sourceSize.width: 70
            sourceSize.height: 70
            source: Shell.gradientSymbol("externaldrive.fill.badge.magnifyingglass")
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "See what’s taking up space."
            font.pixelSize: Theme.largeTitleSize
            font.bold: true
            color: Theme.text
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 520
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash."
            font.pixelSize: Theme.scaled(14)
            color: Theme.secondary
        }

        ActionButton {
            objectName: "startWithDownloads"
            Layout.alignment: Qt.AlignHCenter
            text: "Start with Downloads"
            symbol: "bolt.fill"
            prominent: true
            large: true
            onClicked: Shell.scanDownloads()
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Start here for installers, archives, and downloads you recognize. Review results before removal."
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            ActionButton {
                objectName: "scanHome"
                text: "Scan Home"
                symbol: "house"
                prominent: true
                large: true
                onClicked: Shell.scanHome()
            }
            ActionButton {
                objectName: "chooseFolder"
                text: "Choose Folder"
                symbol: "folder"
                prominent: true
                large: true
                onClicked: Shell.chooseFolder()
            }
            ActionButton {
                objectName: "scanWholeComputer"
                text: "Scan Whole Computer"
                symbol: "internaldrive"
                prominent: true
                large: true
                onClicked: Shell.scanRoot()
            }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Whole-computer scans skip folders your account cannot read."
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 20
            Repeater {
                model: [["Private", "hand.raised"], ["SHA-256 duplicates", "checkmark.shield"], ["Trash-first", "trash.slash"]]
                delegate: RowLayout {
                    required property var modelData
                    spacing: 5
                    SymbolIcon {
                        name: modelData[1]
                        color: Theme.secondary
                        size: 14
                    }
                    Label {
                        text: modelData[0]
                        font.pixelSize: Theme.captionSize
                        color: Theme.secondary
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
