import QtQuick
import Lumivane

// An indeterminate progress indicator: a turning arc.
SymbolIcon {
    id: spinner
    property bool running: visible

    name: "progress.spinner"
    color: Theme.purple
    size: 20

    RotationAnimator on rotation {
        running: spinner.running
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
