import QtQuick
import Lumivane

// The "Developer Junk" section.
Item {
    objectName: "developerJunkView"

    EmptyState {
        anchors.centerIn: parent
        title: "Developer Junk"
        icon: Shell.sectionIcon("Developer Junk")
    }
}
