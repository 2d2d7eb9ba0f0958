// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// The background of a list row: tinted while the row is selected, lighter under the pointer.
Rectangle {
    property bool selected: false

    anchors.fill: parent
    color: selected ? Theme.tinted(Theme.purple, 0.10) : (pointer.hovered ? Theme.hover : "transparent")

    HoverHandler {
        id: pointer
    }
}
