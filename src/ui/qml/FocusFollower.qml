// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Keeps the control that takes the keyboard focus in sight: every scrolling area around it
// moves just enough to show the whole control with its ring, the innermost first.
QtObject {
    id: follower
    required property Window window
    // Room for the focus ring, which a control draws around itself.
    readonly property real margin: 6

    function reveal(item) {
        if (!item || !item.visible)
            return
        for (let area = item.parent; area; area = area.parent) {
            if (area instanceof Flickable)
                follower.revealIn(area, item)
        }
    }

    // Gives the keyboard focus to the first control inside `container` that Tab reaches.
    function focusFirstControlOf(container) {
        if (!container)
            return
        const first = container.nextItemInFocusChain(true)
        for (let item = first; item; item = item.parent) {
            if (item === container) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    function revealIn(area, item) {
        const top = item.mapToItem(area.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        const lowest = area.originY
        const highest = Math.max(lowest, area.originY + area.contentHeight - area.height)
        if (top < area.contentY)
            area.contentY = Math.max(lowest, top)
        else if (bottom > area.contentY + area.height) // a control taller than the area shows its top
            area.contentY = Math.min(highest, Math.max(lowest, Math.min(top, bottom - area.height)))
    }

    property Connections watcher: Connections {
        target: follower.window
        function onActiveFocusItemChanged() { follower.reveal(follower.window.activeFocusItem) }
    }
}
