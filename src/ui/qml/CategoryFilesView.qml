// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The files of one storage category, opened from the overview.
ColumnLayout {
    id: root
    objectName: "categoryFilesView"
    property string category: ""
    signal back()

    spacing: 0

    SortedFileList {
        id: sorted
        objectName: "categoryFileList"
        source: SortedFileList.CategoryFiles
        category: root.category
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 12
        spacing: 14

        ActionButton {
            objectName: "categoriesButton"
            text: qsTr("Categories")
            symbol: "chevron.left"
            onClicked: root.back()
        }

        // Takes the room the controls leave, and gives it up first when a language's words
        // are longer.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 3
            Label {
                objectName: "categoryName"
                Layout.fillWidth: true
                text: sorted.categoryTitle
                elide: Text.ElideRight
                font.pixelSize: Theme.title2Size
                font.bold: true
                color: Theme.text
            }
            Label {
                objectName: "categorySummary"
                Layout.fillWidth: true
                text: sorted.categorySummary
                elide: Text.ElideRight
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
        }

        RowLayout {
            spacing: 6
            Label {
                text: qsTr("Sort by")
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
            SortMenu {
                objectName: "sortMenu"
                model: sorted.sortOptions
                currentIndex: sorted.sortIndex
                onActivated: function(index) { sorted.sortIndex = index }
            }
        }

        ActionButton {
            id: selectButton
            objectName: "selectMenuButton"
            text: qsTr("Select")
            enabled: sorted.canSelect
            onClicked: selectMenu.open()
            Menu {
                id: selectMenu
                objectName: "selectMenu"
                y: selectButton.height
                MenuItem {
                    objectName: "selectSafe"
                    text: qsTr("Safe to Delete")
                    onTriggered: sorted.selectSafe()
                }
                MenuItem {
                    objectName: "selectAllInCategory"
                    text: qsTr("All in Category")
                    onTriggered: sorted.selectAll()
                }
            }
        }

        ActionButton {
            objectName: "clearButton"
            text: qsTr("Clear")
            enabled: Shell.showsSelectionBar
            onClicked: sorted.clearSelection()
        }
    }

    Label {
        objectName: "snapshotNote"
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 8
        Layout.fillWidth: true
        visible: Shell.scan.scanning
        wrapMode: Text.WordWrap
        text: qsTr("Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.")
        font.pixelSize: Theme.captionSize
        color: Theme.secondary
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Theme.separator
    }

    FileListBody {
        Layout.fillWidth: true
        Layout.fillHeight: true
        list: sorted
        emptyTitle: sorted.categoryEmptyTitle
        emptyIcon: "tray"
        emptyMessage: qsTr("This category has no files in the current scan.")
    }
}
