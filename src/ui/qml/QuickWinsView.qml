import QtQuick
import Lumivane

// The "Quick Wins" section.
Item {
    objectName: "quickWinsView"

    EmptyState {
        anchors.centerIn: parent
        title: "Quick Wins"
        icon: Shell.sectionIcon("Quick Wins")
    }
}
