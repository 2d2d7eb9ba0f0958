// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// The ring a control draws around itself while it holds the keyboard focus, in the scheme's
// focus colour. Controls take focus from the keyboard only, so whatever Space or Enter would
// press always shows this ring. Place it inside the control's background; `inset` draws it
// inside the parent instead of around it (where a clipping list would cut it off).
Rectangle {
    objectName: "focusRing"
    property bool shown: false
    property bool inset: false

    anchors.fill: parent
    anchors.margins: inset ? 1 : -3
    radius: parent.radius !== undefined ? parent.radius + (inset ? 0 : 3) : 4
    color: "transparent"
    border.width: 2
    border.color: Theme.focus
    visible: shown
}
