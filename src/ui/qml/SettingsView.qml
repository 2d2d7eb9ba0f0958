// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The Controls' own parts in the same scheme, as in the main window (Palette.cpp).
    palette.window: Appearance.controls.window
    palette.windowText: Appearance.controls.windowText
    palette.base: Appearance.controls.base
    palette.alternateBase: Appearance.controls.alternateBase
    palette.text: Appearance.controls.text
    palette.button: Appearance.controls.button
    palette.buttonText: Appearance.controls.buttonText
    palette.highlight: Appearance.controls.highlight
    palette.highlightedText: Appearance.controls.highlightedText
    palette.placeholderText: Appearance.controls.placeholderText
    palette.toolTipBase: Appearance.controls.toolTipBase
    palette.toolTipText: Appearance.controls.toolTipText
    palette.light: Appearance.controls.light
    palette.midlight: Appearance.controls.midlight
    palette.mid: Appearance.controls.mid
    palette.dark: Appearance.controls.dark
    palette.shadow: Appearance.controls.shadow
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
