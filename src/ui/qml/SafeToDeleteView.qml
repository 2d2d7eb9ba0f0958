import QtQuick
import Lumivane

// The "Safe to Delete" section.
Item {
    objectName: "safeToDeleteView"

    EmptyState {
        anchors.centerIn: parent
        title: "Safe to Delete"
        icon: Shell.sectionIcon("Safe to Delete")
    }
}
