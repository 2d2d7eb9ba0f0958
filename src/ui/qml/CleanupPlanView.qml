// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Cleanup Plan" section: the plan total and its three buckets; no individual files.
Item {
    id: root
    objectName: "cleanupPlanView"

    CleanupPlan {
        id: plan
        objectName: "cleanupPlan"
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.vertical.size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        ColumnLayout {
            x: 28
            width: scroller.availableWidth - 56
            spacing: 18

            Item { implicitHeight: 10 }

            HeaderCard {
                objectName: "planHeader"
                Layout.fillWidth: true
                padding: 20
                leftSpacing: 5
                tint: Theme.purple
                title: qsTr("Your review queue")
                subtitle: qsTr("Only user-owned candidates are counted. Nothing moves until you confirm.")
                totalText: plan.totalText
                totalSize: Theme.titleSize
                caption: qsTr("reviewable space")
            }

            CleanupBucket {
                objectName: "quickWinsBucket"
                Layout.fillWidth: true
                title: qsTr("Old installers & archives")
                detail: qsTr("Replaceable downloads older than 30 days")
                icon: "shippingbox"
                bucket: plan.quickWins
            }

            CleanupBucket {
                objectName: "largeFilesBucket"
                Layout.fillWidth: true
                title: qsTr("Large files")
                detail: qsTr("User-owned files of 100 MB or more")
                icon: "arrow.up.right.square"
                bucket: plan.largeFiles
            }

            CleanupBucket {
                objectName: "oldFilesBucket"
                Layout.fillWidth: true
                title: qsTr("Old files")
                detail: qsTr("Files not modified in more than one year")
                icon: "clock.arrow.circlepath"
                bucket: plan.oldFiles
            }

            EmptyState {
                objectName: "emptyState"
                Layout.fillWidth: true
                visible: plan.showsEmptyState
                title: qsTr("No cleanup candidates yet")
                icon: "checkmark.seal"
                message: qsTr("Let this scan finish or choose a broader user folder such as Downloads or Home.")
            }

            Label {
                objectName: "planNote"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.")
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }

            Item { implicitHeight: 10 }
        }
    }
}
