import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The detail column's header: section title and scanned path, search field, "Scan".
Item {
    id: header
    objectName: "shellHeader"
    property string title: ""
    implicitHeight: row.implicitHeight + 48

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "sectionTitle"
                text: header.title
                font.pixelSize: Theme.titleSize
                font.bold: true
                color: Theme.text
            }
            Label {
                objectName: "scannedPath"
                Layout.fillWidth: true
                text: Shell.scan.scannedFolder
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
        }

        TextField {
            objectName: "searchField"
            Layout.preferredWidth: 260
            Layout.maximumWidth: 260
            placeholderText: qsTr("Search files and folders")
            font.pixelSize: Theme.bodySize
            text: Shell.scan.searchText
            onTextEdited: Shell.scan.searchText = text
            background: Rectangle {
                implicitHeight: 30
                radius: 7
                color: Theme.controlBackground
                border.color: parent.activeFocus ? Theme.purple : Theme.separator
            }
        }

        ActionButton {
            objectName: "scanButton"
            text: qsTr("Scan")
            symbol: "folder.badge.gearshape"
            prominent: true
            onClicked: Shell.chooseFolder()
        }
    }
}
