import QtQuick
import Lumivane

// The "Exact Duplicates" section.
Item {
    objectName: "duplicatesView"

    EmptyState {
        anchors.centerIn: parent
        title: "Exact Duplicates"
        icon: Shell.sectionIcon("Exact Duplicates")
    }
}
