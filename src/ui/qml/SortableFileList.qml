// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A sortable, incrementally revealed file list that sorts in the background.
ColumnLayout {
    id: root
    property alias source: sorted.source
    property alias list: sorted
    property string emptyTitle: ""
    property string emptyIcon: ""
    property string emptyMessage: ""

    spacing: 0

    SortedFileList {
        id: sorted
        objectName: "sortedFileList"
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 8
        spacing: 8
        Label {
            objectName: "resultCount"
            text: sorted.countText
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }
        Item { Layout.fillWidth: true }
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

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Theme.separator
    }

    FileListBody {
        Layout.fillWidth: true
        Layout.fillHeight: true
        list: sorted
        emptyTitle: root.emptyTitle
        emptyIcon: root.emptyIcon
        emptyMessage: root.emptyMessage
    }
}
