import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The header card of the review screens: a title and a line under it, a byte total with its
// caption, then the screen's own controls, on a lightly tinted rounded card.
Rectangle {
    id: card
    property string title: ""
    property string titleIcon: ""
    property color titleColor: Theme.text
    property string subtitle: ""
    property string totalText: ""
    property int totalSize: Theme.title2Size
    property string caption: ""
    property color tint: Theme.purple
    property int padding: 18
    property int leftSpacing: 4
    default property alias controls: controlsRow.data

    radius: 14
    color: Theme.tinted(tint, 0.08)
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: card.leftSpacing
            // The title gives way to the total and the controls: at narrow widths it wraps.
            RowLayout {
                Layout.fillWidth: true
                spacing: 7
                SymbolIcon {
                    visible: card.titleIcon !== ""
                    name: card.titleIcon
                    color: card.titleColor
                    size: Theme.title2Size
                }
                Label {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: card.title
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.title2Size
                    font.bold: true
                    color: card.titleColor
                }
            }
            Label {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                text: card.subtitle
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.bodySize
                color: Theme.secondary
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Label {
                objectName: "cardTotal"
                Layout.alignment: Qt.AlignRight
                text: card.totalText
                font.pixelSize: card.totalSize
                font.bold: true
                color: Theme.purple
            }
            Label {
                objectName: "cardCaption"
                Layout.alignment: Qt.AlignRight
                text: card.caption
                font.pixelSize: Theme.captionSize
                color: Theme.secondary
            }
        }

        RowLayout {
            id: controlsRow
            Layout.alignment: Qt.AlignVCenter
            visible: children.length > 0
            spacing: 10
        }
    }
}
