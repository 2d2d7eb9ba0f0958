import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Lumivane

// The settings window: the one privacy setting.
Window {
    id: window
    objectName: "settingsWindow"
    required property SettingsState settings

    title: "Lumivane Settings"
    width: 470
    height: 300
    minimumWidth: 470
    maximumWidth: 470
    minimumHeight: 300
    maximumHeight: 300
    color: Theme.windowBackground
    onVisibleChanged: if (visible) settings.reload()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        Label {
            text: "Privacy"
            font.pixelSize: Theme.headlineSize
            font.bold: true
            color: Theme.text
        }
        Rectangle {
            Layout.fillWidth: true
            radius: 10
            color: Theme.controlBackground
            border.color: Theme.separator
            implicitHeight: privacy.implicitHeight + 28
            ColumnLayout {
                id: privacy
                anchors.fill: parent
                anchors.margins: 14
                spacing: 8
                Switch {
                    id: shareToggle
                    objectName: "shareImpactToggle"
                    Layout.fillWidth: true
                    text: "Share anonymous cleaned-space totals"
                    font.pixelSize: Theme.bodySize
                    checked: window.settings.shareImpact
                    onToggled: window.settings.shareImpact = checked
                }
                Label {
                    objectName: "shareImpactExplanation"
                    Layout.fillWidth: true
                    text: window.settings.explanation
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondary
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
