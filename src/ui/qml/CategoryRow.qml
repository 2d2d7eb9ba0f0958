// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// One storage category: dot, name, proportional bar, size and chevron; the whole row opens it.
AbstractButton {
    id: row
    objectName: "categoryRow"
    required property string name
    required property string title
    required property string colorName
    readonly property color categoryColor: Theme.hue(colorName)
    required property string bytesText
    required property double fraction
    signal opened()

    implicitHeight: content.implicitHeight + 10
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    // Drawn by the content below; readers hear it.
    text: title
    Accessible.name: title
    Accessible.description: bytesText
    onClicked: opened()

    background: Rectangle {
        radius: 6
        color: row.down ? Theme.pressed : (row.hovered ? Theme.hover : "transparent")
        FocusRing { shown: row.activeFocus }
    }

    contentItem: RowLayout {
        id: content
        spacing: 8
        Rectangle {
            implicitWidth: 9
            implicitHeight: 9
            radius: 4.5
            color: row.categoryColor
        }
        Label {
            objectName: "categoryRowName"
            Layout.preferredWidth: Theme.scaled(100)
            text: row.title
            elide: Text.ElideRight
            font.pixelSize: Theme.bodySize
            color: Theme.text
        }
        Item {
            id: bar
            objectName: "categoryBar"
            Layout.fillWidth: true
            implicitHeight: 9
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: row.categoryColor
                opacity: 0.2
            }
            Rectangle {
                objectName: "categoryBarFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Math.max(4, bar.width * row.fraction)
                radius: 4
                color: row.categoryColor
            }
        }
        Label {
            objectName: "categoryRowBytes"
            Layout.preferredWidth: Theme.scaled(75)
            horizontalAlignment: Text.AlignRight
            text: row.bytesText
            font.pixelSize: Theme.captionSize
            color: Theme.text
        }
        SymbolIcon {
            name: "chevron.right"
            color: Theme.secondary
            size: 12
        }
    }
}
