// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// A menu entry that shows its keys beside its text, from the one table of keys
// (`shortcutId`, see KeyboardShortcuts.cpp). An entry that is not shown takes no room.
MenuItem {
    id: entry
    property string shortcutId: ""
    readonly property string keysText: shortcutId !== "" ? Shortcuts.keysText(shortcutId) : ""

    height: visible ? implicitHeight : 0
    font.pixelSize: Theme.bodySize
    Accessible.name: text
    Accessible.description: keysText

    contentItem: RowLayout {
        spacing: 24
        opacity: entry.enabled ? 1 : 0.5
        Label {
            Layout.fillWidth: true
            text: entry.text
            font: entry.font
            // The window's menu text colour, which follows a change of scheme while a menu is open.
            color: Appearance.controls.windowText
            elide: Text.ElideRight
        }
        Label {
            objectName: "menuEntryKeys"
            visible: text !== ""
            text: entry.keysText
            font.pixelSize: Theme.captionSize
            color: Appearance.controls.windowText
            opacity: 0.75
        }
    }
}
