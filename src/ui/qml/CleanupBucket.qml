// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// One bucket of the cleanup plan: a group box with its title and symbol, the count and size
// of its files, what they are, and "Select for review".
Rectangle {
    id: box
    property string title: ""
    property string detail: ""
    property string icon: ""
    required property CleanupBucketState bucket

    radius: 10
    color: Theme.controlBackground
    border.color: Theme.separator
    implicitHeight: column.implicitHeight + 28

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            spacing: 6
            SymbolIcon {
                name: box.icon
                color: Theme.text
                size: 16
            }
            Label {
                objectName: "bucketTitle"
                text: box.title
                font.pixelSize: Theme.bodySize
                font.bold: true
                color: Theme.text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    objectName: "bucketSummary"
                    text: box.bucket.summaryText
                    font.pixelSize: Theme.headlineSize
                    font.bold: true
                    color: Theme.text
                }
                Label {
                    objectName: "bucketDetail"
                    Layout.fillWidth: true
                    text: box.detail
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondary
                }
            }
            ActionButton {
                objectName: "selectForReviewButton"
                text: qsTr("Select for review")
                enabled: box.bucket.canSelect
                onClicked: box.bucket.selectForReview()
            }
        }
    }
}
