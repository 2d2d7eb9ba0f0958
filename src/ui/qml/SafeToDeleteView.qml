// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Safe to Delete" section: the conservative safe list plus verified duplicate copies.
Item {
    id: root
    objectName: "safeToDeleteView"

    RecommendationList {
        id: safe
        objectName: "safeList"
        source: RecommendationList.SafeToDelete
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderCard {
            objectName: "safeHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            padding: 18
            tint: Theme.green
            title: qsTr("Conservative recommendations")
            titleIcon: "checkmark.shield.fill"
            titleColor: Theme.green
            subtitle: qsTr("Only items Lumivane can explain and revalidate are included.")
            totalText: safe.totalText
            caption: safe.countText

            SortMenu {
                objectName: "sortMenu"
                title: qsTr("Sort")
                model: safe.sortOptions
                currentIndex: safe.sortIndex
                onActivated: function(index) { safe.sortIndex = index }
            }
            ActionButton {
                objectName: "selectAllSafeButton"
                text: qsTr("Select All Safe")
                enabled: safe.canSelectAll
                onClicked: safe.selectAll()
            }
        }

        Label {
            objectName: "safeNote"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            wrapMode: Text.WordWrap
            text: qsTr("Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.")
            font.pixelSize: Theme.captionSize
            color: Theme.secondary
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }

        ReviewFileList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: safe.rows
            badge: qsTr("SAFE")
            showsEmptyState: safe.showsEmptyState
            emptyTitle: qsTr("No safe recommendations yet")
            emptyIcon: "checkmark.shield"
            emptyMessage: qsTr("Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.")
        }
    }
}
