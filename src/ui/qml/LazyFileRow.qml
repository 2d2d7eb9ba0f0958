// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// A list delegate that builds its FileRow off the critical path: the row is incubated over
// the next frames instead of all rows of a new snapshot at once, so the window never waits
// for a screenful of rows to be built. Same interface as FileRow.
// The current row of a list holds the keyboard focus (the list gives it to its current
// delegate): a focus scope that hands it on to the row inside, which readers then announce.
FocusScope {
    id: slot
    required property var item
    required property bool selected
    property bool canTrash: true
    property string badge: ""

    // The keyboard's row actions (FileListView). A key on a row still being built finishes
    // building it first: a key pressed as soon as a list appears is never lost.
    function built() {
        loader.asynchronous = false
        return loader.item
    }
    function toggleSelection() { if (built()) loader.item.toggleSelection() }
    function askToTrash() { if (built()) loader.item.askToTrash() }
    function openItem() { if (built()) loader.item.openItem() }
    function openMenu() { if (built()) loader.item.openMenu() }

    implicitHeight: loader.item ? loader.item.implicitHeight : 52
    implicitWidth: 600

    // A row kept for reuse is hidden until the view hands it a new file.
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Loader {
        id: loader
        objectName: "lazyRowLoader"
        width: slot.width
        asynchronous: true
        focus: true
        sourceComponent: FileRow {
            focus: true
            item: slot.item
            selected: slot.selected
            canTrash: slot.canTrash
            badge: slot.badge
            inKeyboardList: true
        }
    }
}
