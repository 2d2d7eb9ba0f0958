// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// Running work: an indicator, what runs, and "Stop" (except during a cleanup).
Item {
    id: progress
    objectName: "progressRow"
    implicitHeight: row.implicitHeight + 4

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 10

        ProgressBar {
            id: bar
            objectName: "progressBar"
            visible: Shell.progressDeterminate
            Layout.preferredWidth: 120
            value: Shell.progressFraction
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 6
                radius: 3
                color: Theme.track
            }
            contentItem: Item {
                implicitHeight: 6
                Rectangle {
                    width: parent.width * bar.visualPosition
                    height: parent.height
                    radius: 3
                    color: Theme.purple
                }
            }
        }
        Spinner {
            objectName: "progressSpinner"
            visible: !Shell.progressDeterminate
            running: visible && progress.visible
        }
        Label {
            objectName: "progressText"
            text: Shell.progressText
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
        Item { Layout.fillWidth: true }
        ActionButton {
            objectName: "stopButton"
            visible: Shell.showsStop
            text: qsTr("Stop")
            onClicked: Shell.cancelWork()
        }
    }
}
