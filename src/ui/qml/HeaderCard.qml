// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The header card of the review screens: a title and a line under it, a byte total with its
// caption, then the screen's own controls, on a lightly tinted rounded card. Where the title
// would be squeezed (a large font, a narrow window), the total and the controls go below it, so
// that no word of it is broken.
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

    // The room the title keeps beside the total and the controls: all of it, up to ten of its
    // letters' heights (reading the font's size makes a new size measure again).
    readonly property real titleRoom: Math.min(titleMetrics.advanceWidth(title) + (titleIcon !== "" ? titleMetrics.font.pixelSize + 7 : 0),
                                               10 * titleMetrics.font.pixelSize)
    readonly property real room: width - 2 * padding - totals.implicitWidth - controlsRow.implicitWidth - 28
    // With a margin before it goes back beside them: stacking can make room (a scroll bar
    // that goes away), which must not unstack it again at once.
    property bool stacked: false
    function restack() { stacked = stacked ? room < titleRoom + 48 : room < titleRoom }
    // After the layout pass that changed the room, not inside it.
    onRoomChanged: Qt.callLater(restack)
    onTitleRoomChanged: Qt.callLater(restack)

    // Its width is the layout's: an implicit width that followed `stacked` would loop.
    implicitWidth: 400
    radius: 14
    color: Theme.tinted(tint, 0.08)
    implicitHeight: row.implicitHeight + 2 * padding

    FontMetrics {
        id: titleMetrics
        font.pixelSize: Theme.title2Size
        font.bold: true
    }

    GridLayout {
        id: row
        anchors.fill: parent
        anchors.margins: card.padding
        columns: card.stacked ? 1 : 3
        columnSpacing: 14
        rowSpacing: 12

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
            id: totals
            Layout.alignment: Qt.AlignVCenter | (card.stacked ? Qt.AlignLeft : Qt.AlignRight)
            spacing: 2
            Label {
                objectName: "cardTotal"
                Layout.alignment: card.stacked ? Qt.AlignLeft : Qt.AlignRight
                text: card.totalText
                font.pixelSize: card.totalSize
                font.bold: true
                color: Theme.purple
            }
            Label {
                objectName: "cardCaption"
                Layout.alignment: card.stacked ? Qt.AlignLeft : Qt.AlignRight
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
