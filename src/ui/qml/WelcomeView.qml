// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// Shown until the first scan starts: the ways to start one.
Item {
    id: welcome
    objectName: "welcomeView"

    // Closer together in a short window, which a large desktop font makes shorter still.
    readonly property bool compact: height < 720

    // Scrolls only when the column is taller than the window: a large desktop font, or a
    // language whose texts wrap to more lines.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * column.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column
            readonly property real margin: welcome.compact ? 24 : 50
            x: margin
            y: margin
            width: scroller.width - 2 * margin
            height: Math.max(scroller.height - 2 * margin, implicitHeight)
            spacing: welcome.compact ? 12 : 22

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
                Layout.maximumWidth: welcome.width - 100
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("See what’s taking up space.")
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
                text: qsTr("Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.")
                font.pixelSize: Theme.scaled(14)
                color: Theme.secondary
            }

            ActionButton {
                objectName: "startWithDownloads"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Start with Downloads")
                symbol: "bolt.fill"
                prominent: true
                large: true
                onClicked: Shell.scanDownloads()
            }

            Label {
                Layout.maximumWidth: welcome.width - 100
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Start here for installers, archives, and downloads you recognize. Review results before removal.")
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }

            // Side by side when they fit, else one under another, as wide as the widest.
            GridLayout {
                id: startButtons
                Layout.alignment: Qt.AlignHCenter
                readonly property real rowWidth: scanHome.implicitWidth + chooseFolder.implicitWidth
                                                 + scanRoot.implicitWidth + 2 * columnSpacing
                columns: rowWidth <= welcome.width - 100 ? 3 : 1
                columnSpacing: 10
                rowSpacing: 10
                ActionButton {
                    id: scanHome
                    Layout.fillWidth: startButtons.columns === 1
                    objectName: "scanHome"
                    text: qsTr("Scan Home")
                    symbol: "house"
                    prominent: true
                    large: true
                    onClicked: Shell.scanHome()
                }
                ActionButton {
                    id: chooseFolder
                    Layout.fillWidth: startButtons.columns === 1
                    objectName: "chooseFolder"
                    text: qsTr("Choose Folder")
                    symbol: "folder"
                    prominent: true
                    large: true
                    onClicked: Shell.chooseFolder()
                }
                ActionButton {
                    id: scanRoot
                    Layout.fillWidth: startButtons.columns === 1
                    objectName: "scanWholeComputer"
                    text: qsTr("Scan Whole Computer")
                    symbol: "internaldrive"
                    prominent: true
                    large: true
                    onClicked: Shell.scanRoot()
                }
            }

            Label {
                Layout.maximumWidth: welcome.width - 100
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Whole-computer scans skip folders your account cannot read.")
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20
                Repeater {
                    model: [[qsTr("Private"), "hand.raised"], [qsTr("SHA-256 duplicates"), "checkmark.shield"], [qsTr("Trash-first"), "trash.slash"]]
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
}
