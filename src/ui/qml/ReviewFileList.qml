// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The rows of a review queue (every item, no paging) and over them, while it has none, the
// empty state.
Item {
    id: body
    required property FileListModel rows
    property bool showsEmptyState: false
    property string badge: ""
    property string emptyTitle: ""
    property string emptyIcon: ""
    property string emptyMessage: ""

    FileListView {
        objectName: "reviewListView"
        anchors.fill: parent
        model: body.rows
        delegate: FileRow {
            width: ListView.view.width
            canTrash: true
            badge: body.badge
            inKeyboardList: true
        }
    }

    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(420, body.width)
        visible: body.showsEmptyState
        title: body.emptyTitle
        icon: body.emptyIcon
        message: body.emptyMessage
    }
}
