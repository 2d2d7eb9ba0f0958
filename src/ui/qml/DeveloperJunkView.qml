// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The "Developer Junk" section: the measured developer folders with their total, the batch
// move, the simulator request, and one row per folder. Measures on its first appearance
// after a scan.
Item {
    id: root
    objectName: "developerJunkView"
    property bool confirmSimulators: false
    property bool confirmCleanup: false

    DeveloperJunkState {
        id: junkState
        objectName: "developerJunkState"
    }

    Component.onCompleted: junkState.appeared()

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        HeaderCard {
            objectName: "developerSummary"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            padding: 18
            tint: Theme.purple
            title: qsTr("Regeneratable developer storage")
            subtitle: qsTr("Complete folders only—never individual runtime or dependency files.")
            totalText: junkState.totalText
            caption: qsTr("reviewable")

            ActionButton {
                objectName: "analyzeButton"
                text: junkState.analyzeText
                enabled: junkState.canAnalyze
                onClicked: junkState.analyze()
            }
            ActionButton {
                objectName: "developerCleanUpButton"
                text: qsTr("Clean Up All Developer Folders")
                prominent: true
                enabled: junkState.canCleanUp
                onClicked: root.confirmCleanup = true
            }
        }

        Rectangle {
            objectName: "simulatorGroup"
            visible: junkState.showsSimulators
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            radius: 10
            color: Theme.controlBackground
            border.color: Theme.separator
            implicitHeight: simulatorColumn.implicitHeight + 24

            ColumnLayout {
                id: simulatorColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 4

                RowLayout {
                    spacing: 6
                    SymbolIcon {
                        name: "iphone.and.arrow.forward"
                        color: Theme.text
                        size: 16
                    }
                    Label {
                        text: qsTr("Xcode-managed cleanup")
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                        color: Theme.text
                    }
                }

                // Positioned by anchors: the rich text's height depends on its width, which
                // nested layouts do not follow.
                Item {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    implicitHeight: Math.max(simulatorTexts.implicitHeight, removeSimulatorsButton.implicitHeight)

                    Column {
                        id: simulatorTexts
                        anchors.left: parent.left
                        anchors.right: removeSimulatorsButton.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Label {
                            text: qsTr("Unavailable simulator devices")
                            font.pixelSize: Theme.headlineSize
                            font.bold: true
                            color: Theme.text
                        }
                        Label {
                            objectName: "simulatorNote"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            // Rich text for the inline code.
                            textFormat: Text.RichText
                            text: qsTr("Runs Apple’s <code>xcrun simctl delete unavailable</code>. This does not touch active simulators, but this action is not recoverable from Trash.")
                            font.pixelSize: Theme.captionSize
                            color: Theme.secondary
                        }
                    }

                    ActionButton {
                        id: removeSimulatorsButton
                        objectName: "removeSimulatorsButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Remove unavailable")
                        enabled: junkState.canRemoveSimulators
                        onClicked: root.confirmSimulators = true
                    }
                }
            }
        }

        Item {
            objectName: "folderArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "measuringProgress"
                anchors.centerIn: parent
                visible: junkState.measuring
                spacing: 10
                Spinner {
                    Layout.alignment: Qt.AlignHCenter
                    size: 32
                    running: parent.visible
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Measuring developer folders without blocking the app…")
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondary
                }
            }

            ListView {
                objectName: "developerTargetList"
                anchors.fill: parent
                visible: !junkState.measuring
                clip: true
                model: junkState.targets
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ListScrollBar {}
                delegate: DeveloperTargetRow {
                    width: ListView.view.width
                    junk: junkState
                }
            }

            EmptyState {
                objectName: "emptyState"
                anchors.centerIn: parent
                width: Math.min(420, parent.width)
                visible: junkState.showsEmptyState
                title: qsTr("Developer storage looks clean")
                icon: "checkmark.seal"
                message: qsTr("No supported caches, DerivedData, or scanned node_modules folders were found.")
            }
        }
    }

    onConfirmCleanupChanged: confirmCleanup ? cleanupDialog.open() : cleanupDialog.close()
    onConfirmSimulatorsChanged: confirmSimulators ? simulatorDialog.open() : simulatorDialog.close()

    ConfirmDialog {
        id: cleanupDialog
        objectName: "developerCleanupDialog"
        title: junkState.batchTitle
        message: qsTr("Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.")
        confirmText: junkState.batchConfirmText
        onConfirmed: junkState.trashAll()
        onClosed: root.confirmCleanup = false
    }

    ConfirmDialog {
        id: simulatorDialog
        objectName: "simulatorDialog"
        title: qsTr("Remove unavailable simulator devices?")
        message: qsTr("Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.")
        confirmText: qsTr("Remove Unavailable Devices")
        onConfirmed: junkState.removeUnavailableSimulators()
        onClosed: root.confirmSimulators = false
    }
}
