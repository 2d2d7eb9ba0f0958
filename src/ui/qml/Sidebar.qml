// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The sidebar: title, one row per section, and the privacy note at the bottom.
Rectangle {
    id: sidebar
    objectName: "sidebar"
    property string section: ""
    signal chosen(string section)

    color: Theme.sidebarBackground

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 2

        RowLayout {
            Layout.bottomMargin: 22
            spacing: 10
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 9
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.accentFill, 1.35) }
                    GradientStop { position: 1; color: Theme.accentFill }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "sparkles"
                    color: Theme.onFill
                    size: 20
                }
            }
            Label {
                text: qsTr("Lumivane")
                font.pixelSize: Theme.title2Size
                font.bold: true
                color: Theme.text
            }
        }

        Repeater {
            model: Shell.sections
            delegate: AbstractButton {
                id: sectionRow
                required property string modelData
                objectName: "sidebarRow:" + modelData
                Layout.fillWidth: true
                padding: 9
                focusPolicy: Qt.TabFocus
                // Drawn by the content below; readers hear it, and which section is shown.
                text: Shell.sectionTitle(modelData)
                Accessible.name: text
                Accessible.selected: modelData === sidebar.section
                onClicked: sidebar.chosen(modelData)
                background: Rectangle {
                    radius: 8
                    color: sectionRow.modelData === sidebar.section
                           ? Theme.tinted(Theme.purple, 0.13) : "transparent"
                    FocusRing { shown: sectionRow.activeFocus }
                }
                contentItem: RowLayout {
                    spacing: 6
                    Item {
                        implicitWidth: 24
                        implicitHeight: 18
                        SymbolIcon {
                            anchors.centerIn: parent
                            name: Shell.sectionIcon(sectionRow.modelData)
                            color: sectionRow.modelData === sidebar.section ? Theme.purple : Theme.text
                            size: 17
                        }
                    }
                    // A long title with a large font takes a second line rather than losing its end.
                    Label {
                        Layout.fillWidth: true
                        text: Shell.sectionTitle(sectionRow.modelData)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Theme.bodySize
                        color: Theme.text
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        Rectangle {
            Layout.fillWidth: true
            radius: 10
            color: Theme.tinted(Theme.purple, 0.08)
            implicitHeight: note.implicitHeight + 24
            ColumnLayout {
                id: note
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                RowLayout {
                    spacing: 5
                    SymbolIcon {
                        name: "hand.raised.fill"
                        color: Theme.purple
                        size: 14
                    }
                    Label {
                        text: qsTr("100% local")
                        font.pixelSize: Theme.captionSize
                        font.bold: true
                        color: Theme.purple
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Names and scan results never leave your computer.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.caption2Size
                    color: Theme.secondary
                }
            }
        }
    }
}
