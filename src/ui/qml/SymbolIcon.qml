import QtQuick
import Lumivane

// One symbol of the icon table, drawn in one colour.
Image {
    id: icon
    property string name: ""
    property color color: Theme.text
    property int size: 16

    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
    // Drawn by the symbol provider on a loader thread, never on the main thread.
    asynchronous: true
    source: name === "" ? "" : Shell.symbol(name, color)
}
