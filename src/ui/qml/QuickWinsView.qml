// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Quick Wins" section: old installers and archives.
Item {
    id: root
    objectName: "quickWinsView"

    RecommendationList {
        id: quick
        objectName: "quickWinsList"
        source: RecommendationList.QuickWins
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderCard {
            objectName: "quickWinsHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 14
            padding: 20
            tint: Theme.purple
            title: qsTr("Low-risk place to start")
            subtitle: qsTr("Review old installers and archives before removing them.")
            totalText: quick.totalText
            caption: qsTr("reviewable space")

            SortMenu {
                objectName: "sortMenu"
                title: qsTr("Sort")
                model: quick.sortOptions
                currentIndex: quick.sortIndex
                onActivated: function(index) { quick.sortIndex = index }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }

        ReviewFileList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: quick.rows
            showsEmptyState: quick.showsEmptyState
            emptyTitle: qsTr("No obvious quick wins")
            emptyIcon: "checkmark.seal"
            emptyMessage: qsTr("No installers or archives older than 30 days were found in this scan.")
        }
    }
}
