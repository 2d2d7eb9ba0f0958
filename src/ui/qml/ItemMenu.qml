// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Lumivane

// The menu of one file or folder (a row or a treemap cell): Open, Show in Folder, Copy Path,
// Open Terminal Here (folders), Move to Trash. A file is `entry`; a folder is `folder` of
// `browser`. Move to Trash asks the owner (trashRequested), which opens its confirmation; for an
// item that may not move it is disabled, with the restriction's own reason as its tool tip.
Menu {
    id: menu
    objectName: "itemMenu"
    property var entry: undefined
    property int folder: -1
    property FolderBrowser browser: null
    readonly property bool isFolder: folder >= 0 && browser !== null
    readonly property string trashRefusal: isFolder ? browser.trashRefusal(folder)
                                                    : (entry && entry.valid ? entry.restriction : "")
    signal trashRequested()

    MenuEntry {
        objectName: "menuOpen"
        text: qsTr("Open")
        onTriggered: menu.isFolder ? menu.browser.openInFileManager(menu.folder) : Shell.open(menu.entry)
    }
    MenuEntry {
        objectName: "menuReveal"
        text: qsTr("Show in Folder")
        onTriggered: menu.isFolder ? menu.browser.reveal(menu.folder) : Shell.reveal(menu.entry)
    }
    MenuEntry {
        objectName: "menuCopyPath"
        text: qsTr("Copy Path")
        onTriggered: menu.isFolder ? menu.browser.copyPath(menu.folder) : Shell.copyPath(menu.entry)
    }
    MenuEntry {
        objectName: "menuTerminal"
        // Hidden and skipped by the arrow keys for a file.
        visible: menu.isFolder
        enabled: menu.isFolder
        text: qsTr("Open Terminal Here")
        onTriggered: menu.browser.openTerminal(menu.folder)
    }
    MenuSeparator {}
    MenuEntry {
        id: trashEntry
        objectName: "menuTrash"
        text: qsTr("Move to Trash")
        enabled: menu.trashRefusal === "" && Shell.rowActionsEnabled
        Accessible.description: menu.trashRefusal
        onTriggered: menu.trashRequested()
        ToolTip {
            objectName: "trashReasonTip"
            text: menu.trashRefusal
            visible: menu.trashRefusal !== "" && trashHover.overTrash
            delay: 300
            font.pixelSize: Theme.captionSize
        }
    }

    // A disabled entry takes no pointer events: the menu's background, under it, tells when
    // the pointer rests on it, so its reason can show.
    background: Rectangle {
        id: menuBackground
        implicitWidth: 200
        implicitHeight: 40
        color: Appearance.controls.window
        border.color: Appearance.controls.dark
        HoverHandler {
            id: trashHover
            readonly property bool overTrash: {
                if (!hovered)
                    return false
                const p = menuBackground.mapToItem(trashEntry, point.position.x, point.position.y)
                return p.x >= 0 && p.y >= 0 && p.x < trashEntry.width && p.y < trashEntry.height
            }
        }
    }
}
