// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The rows of a sorted list, the "Load … more" button, and over them the sorting
// indicator or the empty state.
Item {
    id: body
    required property SortedFileList list
    property string sortingText: list.sortingText
    property string emptyTitle: ""
    property string emptyIcon: ""
    property string emptyMessage: ""
    property bool canTrash: true

    FileListView {
        id: view
        objectName: "fileListView"
        anchors.fill: parent
        model: body.list.rows
        reuseItems: true
        delegate: LazyFileRow {
            width: ListView.view.width
            canTrash: body.canTrash
        }
        footer: Item {
            width: ListView.view.width
            height: body.list.hasMore ? loadMore.implicitHeight + 16 : 0
            visible: body.list.hasMore
            ActionButton {
                id: loadMore
                objectName: "loadMoreButton"
                anchors.fill: parent
                anchors.margins: 8
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                text: body.list.loadMoreText
                onClicked: body.list.loadMore()
            }
        }
    }

    // A new snapshot starts at its first row.
    Connections {
        target: body.list
        function onSorted() { if (!view.atYBeginning) view.positionViewAtBeginning() }
    }

    Rectangle {
        objectName: "sortingIndicator"
        anchors.centerIn: parent
        visible: body.list.sorting
        width: sortingRow.implicitWidth + 32
        height: sortingRow.implicitHeight + 20
        radius: 10
        color: Theme.controlBackground
        border.color: Theme.separator
        ColumnLayout {
            id: sortingRow
            anchors.centerIn: parent
            spacing: 10
            Spinner {
                Layout.alignment: Qt.AlignHCenter
                size: 26
                running: body.list.sorting
            }
            Label {
                objectName: "sortingText"
                Layout.alignment: Qt.AlignHCenter
                text: body.sortingText
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
        }
    }

    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(420, body.width)
        visible: body.list.showsEmptyState
        title: body.emptyTitle
        icon: body.emptyIcon
        message: body.emptyMessage
    }
}
