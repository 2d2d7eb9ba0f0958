// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// An indeterminate progress indicator: a turning arc. It turns in twelve steps a turn, a
// step every 75 ms, not a frame at a time: under the software renderer every frame redraws
// the window's changed part on the main thread, and a spinner shown while millions of files
// sort must not take the core the sort needs.
SymbolIcon {
    id: spinner
    property bool running: visible
    property int step: 0

    name: "progress.spinner"
    color: Theme.purple
    size: 20
    rotation: step * 30

    Timer {
        interval: 75
        repeat: true
        running: spinner.running && spinner.visible
        onTriggered: spinner.step = (spinner.step + 1) % 12
    }
}
