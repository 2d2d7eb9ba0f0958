import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Lumivane

// The settings window: the one privacy setting.
ApplicationWindow {
    id: window
    objectName: "settingsWindow"
    required property SettingsState settings

    title: qsTr("Lumivane Settings")
    width: 470
    height: 300
    minimumWidth: 470
    maximumWidth: 470
    minimumHeight: 300
    maximumHeight: 300
    color: Theme.windowBackground
    // The Controls' own parts (scroll bars, menus, tool tips, text cursors) in the same scheme.
    palette.window: Theme.windowBackground
    palette.windowText: Theme.text
    palette.base: Theme.controlBackground
    palette.alternateBase: Theme.hover
    palette.text: Theme.text
    palette.button: Theme.controlBackground
    palette.buttonText: Theme.text
    palette.highlight: Theme.accentFill
    palette.highlightedText: Theme.onFill
    palette.placeholderText: Theme.secondary
    palette.toolTipBase: Theme.controlBackground
    palette.toolTipText: Theme.text
    palette.light: Theme.hover
    palette.midlight: Theme.pressed
    palette.mid: Theme.separator
    palette.dark: Theme.secondary
    palette.shadow: Theme.tertiary
    onVisibleChanged: if (visible) settings.reload()

    Shortcut {
        sequences: ["Ctrl+W", "Escape"]
        onActivated: window.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        Label {
            text: qsTr("Privacy")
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
                    text: qsTr("Share anonymous cleaned-space totals")
                    font.pixelSize: Theme.bodySize
                    // The Basic style fills an on switch with the palette's dark colour.
                    palette.dark: Theme.accentFill
                    checked: window.settings.shareImpact
                    onToggled: window.settings.shareImpact = checked
                    focusPolicy: Qt.TabFocus
                    Accessible.name: text
                    FocusRing { shown: shareToggle.activeFocus }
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
