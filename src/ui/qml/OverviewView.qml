// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Overview" section: metrics, storage categories and the largest items; a category
// opens its files in place.
Item {
    id: overview
    objectName: "overviewView"
    property string selectedCategory: ""
    // Backspace and Alt+Left (the window's "back" keys) leave a category.
    readonly property bool canGoBack: selectedCategory !== ""
    function goBack() { overview.selectedCategory = "" }
    readonly property var overviewState: Shell.overview

    Loader {
        anchors.fill: parent
        active: overview.selectedCategory !== ""
        sourceComponent: CategoryFilesView {
            category: overview.selectedCategory
            onBack: overview.selectedCategory = ""
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        visible: overview.selectedCategory === ""
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                spacing: 14
                MetricTile {
                    objectName: "analyzedTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: qsTr("Analyzed")
                    value: overview.overviewState.analyzedText
                    icon: "internaldrive"
                }
                MetricTile {
                    objectName: "filesTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: qsTr("Files")
                    value: overview.overviewState.filesText
                    icon: "doc.on.doc"
                }
                MetricTile {
                    objectName: "largestTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: qsTr("Largest file")
                    value: overview.overviewState.largestText
                    icon: "arrow.up.right"
                }
            }

            // Grouped box of the storage categories.
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                radius: 10
                color: Theme.controlBackground
                border.color: Theme.separator
                implicitHeight: categoriesColumn.implicitHeight + 24

                ColumnLayout {
                    id: categoriesColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6
                    RowLayout {
                        spacing: 6
                        SymbolIcon {
                            name: "chart.bar.fill"
                            color: Theme.text
                            size: 16
                        }
                        Label {
                            text: qsTr("Storage categories")
                            font.pixelSize: Theme.headlineSize
                            font.bold: true
                            color: Theme.text
                        }
                    }
                    Repeater {
                        model: overview.overviewState.categories
                        delegate: CategoryRow {
                            Layout.fillWidth: true
                            onOpened: overview.selectedCategory = name
                        }
                    }
                }
            }

            Label {
                Layout.leftMargin: 28
                text: qsTr("Largest items")
                font.pixelSize: Theme.headlineSize
                font.bold: true
                color: Theme.text
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 28
                spacing: 0
                Repeater {
                    model: overview.overviewState.largestFiles
                    delegate: FileRow {
                        Layout.fillWidth: true
                        canTrash: false
                    }
                }
            }
        }
    }
}
