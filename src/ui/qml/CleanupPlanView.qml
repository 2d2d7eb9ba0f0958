import QtQuick
import Lumivane

// The "Cleanup Plan" section.
Item {
    objectName: "cleanupPlanView"

    EmptyState {
        anchors.centerIn: parent
        title: "Cleanup Plan"
        icon: Shell.sectionIcon("Cleanup Plan")
    }
}
