// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Lumivane

// A list of file or folder rows that the keyboard drives as one stop of the Tab order: the
// arrow keys move the current row, Space toggles its selection, Delete asks to move it to
// the Trash (the row's own confirmation), Enter opens it, and the Menu key or Shift+F10 opens
// its menu. Rows provide toggleSelection(), askToTrash(), openItem() and openMenu(); their own buttons stay out of the Tab order. The current row
// holds the keyboard focus inside the list (the view hands it its focus).
ListView {
    id: view
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    ScrollBar.vertical: ListScrollBar {}
    Accessible.role: Accessible.List

    highlight: Item {
        visible: view.activeFocus
        FocusRing {
            shown: true
            inset: true
            radius: 6
        }
    }

    // The focus lands on a row, which readers announce: a list entered with no current row
    // (its rows were replaced) starts at the first.
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

    Keys.onSpacePressed: if (currentItem) currentItem.toggleSelection()
    Keys.onDeletePressed: if (currentItem) currentItem.askToTrash()
    Keys.onReturnPressed: if (currentItem) currentItem.openItem()
    Keys.onEnterPressed: if (currentItem) currentItem.openItem()
    Keys.onMenuPressed: if (currentItem) currentItem.openMenu()
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier && currentItem) {
            currentItem.openMenu()
            event.accepted = true
        }
    }
}
