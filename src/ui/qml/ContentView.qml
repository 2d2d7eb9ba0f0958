// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumivane

// The main window: sidebar and detail column, the batch confirmation, the error alert and
// the receipt sheet.
ApplicationWindow {
    id: window
    objectName: "contentView"
    property string section: "Overview"
    property bool confirmBatch: false

    title: qsTr("Lumivane")
    width: 1180
    height: 760
    minimumWidth: 960
    // The content below the menu bar is at least 650 high.
    minimumHeight: 650 + (menuBar ? menuBar.implicitHeight : 0)
    color: Theme.windowBackground
    // The Controls' own parts (scroll bars, menus, tool tips, text cursors) in the same scheme;
    // which colour each role takes, and which pairs of them must read, is in Palette.cpp.
    palette.window: Appearance.controls.window
    palette.windowText: Appearance.controls.windowText
    palette.base: Appearance.controls.base
    palette.alternateBase: Appearance.controls.alternateBase
    palette.text: Appearance.controls.text
    palette.button: Appearance.controls.button
    palette.buttonText: Appearance.controls.buttonText
    palette.highlight: Appearance.controls.highlight
    palette.highlightedText: Appearance.controls.highlightedText
    palette.placeholderText: Appearance.controls.placeholderText
    palette.toolTipBase: Appearance.controls.toolTipBase
    palette.toolTipText: Appearance.controls.toolTipText
    palette.light: Appearance.controls.light
    palette.midlight: Appearance.controls.midlight
    palette.mid: Appearance.controls.mid
    palette.dark: Appearance.controls.dark
    palette.shadow: Appearance.controls.shadow

    menuBar: MenuBar {
        id: windowMenuBar
        objectName: "menuBar"
        font.pixelSize: Theme.bodySize
        // F10 or Alt alone (see LumivaneApp) opens the first menu, as desktop menu bars do.
        function openFirstMenu() {
            const first = itemAt(0)
            if (first)
                first.triggered()
        }
        Menu {
            objectName: "lumivaneMenu"
            title: qsTr("Lumivane")
            MenuEntry {
                shortcutId: "chooseFolder"
                action: Action {
                    text: qsTr("Choose Folder…")
                    onTriggered: Shell.chooseFolder()
                }
            }
            MenuEntry {
                shortcutId: "scanAgain"
                enabled: Shell.scan.hasScannedFolder
                action: Action {
                    text: qsTr("Scan Again")
                    onTriggered: Shell.scanAgain()
                }
            }
            MenuSeparator {}
            MenuEntry {
                objectName: "settingsAction"
                shortcutId: "settings"
                action: Action {
                    text: qsTr("Settings…")
                    shortcut: Shortcuts.sequence("settings")
                    onTriggered: Shell.openSettings()
                }
            }
            MenuSeparator {}
            MenuEntry {
                shortcutId: "quit"
                action: Action {
                    text: qsTr("Quit Lumivane")
                    shortcut: Shortcuts.sequence("quit")
                    onTriggered: Qt.quit()
                }
            }
        }
        Menu {
            objectName: "helpMenu"
            title: qsTr("Help")
            MenuEntry {
                objectName: "shortcutsAction"
                shortcutId: "shortcuts"
                action: Action {
                    text: qsTr("Keyboard Shortcuts")
                    onTriggered: shortcutsWindow.open()
                }
            }
            MenuEntry {
                objectName: "aboutAction"
                action: Action {
                    text: qsTr("About Lumivane")
                    onTriggered: aboutWindow.open()
                }
            }
        }
    }

    readonly property FocusFollower focusFollower: FocusFollower { window: window }

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal
        handle: Rectangle {
            implicitWidth: 1
            color: Theme.separator
        }

        Sidebar {
            SplitView.minimumWidth: 210
            SplitView.preferredWidth: 230
            section: window.section
            onChosen: function(section) { window.section = section }
        }

        Item {
            id: detail
            objectName: "detail"
            SplitView.fillWidth: true

            // The window's keys. Declared in an item, so that an open modal dialog holds them back.
            // Their keys come from the one table (KeyboardShortcuts.cpp) that the menus and the
            // Keyboard Shortcuts window show.
            Shortcut {
                sequences: Shortcuts.sequences("search")
                enabled: Shell.scan.hasScannedFolder
                onActivated: shellHeader.focusSearch()
            }
            Shortcut {
                sequences: Shortcuts.sequences("chooseFolder")
                onActivated: Shell.chooseFolder()
            }
            Shortcut {
                sequences: Shortcuts.sequences("scanAgain")
                onActivated: Shell.scanAgain()
            }
            Shortcut {
                sequences: Shortcuts.sequences("shortcuts")
                onActivated: shortcutsWindow.open()
            }
            Shortcut {
                sequences: ["F10"]
                onActivated: windowMenuBar.openFirstMenu()
            }
            // Back from a drill-down or up one folder: the screen says how (goBack()); a text
            // field keeps Backspace for itself.
            Shortcut {
                sequences: Shortcuts.sequences("back")
                enabled: screen.item !== null && screen.item.canGoBack === true && !shellHeader.searching
                onActivated: screen.item.goBack()
            }

            WelcomeView {
                anchors.fill: parent
                visible: !Shell.scan.hasScannedFolder
            }

            ColumnLayout {
                anchors.fill: parent
                visible: Shell.scan.hasScannedFolder
                spacing: 0

                ShellHeader {
                    id: shellHeader
                    Layout.fillWidth: true
                    title: Shell.sectionTitle(window.section)
                    searchesThisScreen: window.section === "All Files"
                    onSearchStarted: window.section = "All Files"
                }
                ProgressRow {
                    Layout.fillWidth: true
                    visible: Shell.showsProgress
                }
                Label {
                    objectName: "statusLine"
                    Layout.fillWidth: true
                    Layout.leftMargin: 28
                    Layout.rightMargin: 28
                    Layout.topMargin: 4
                    Layout.bottomMargin: 10
                    text: Shell.scan.status
                    elide: Text.ElideRight
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondary
                }
                Loader {
                    id: screen
                    objectName: "sectionScreen"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: Shell.scan.hasScannedFolder
                    source: Shell.sectionScreen(window.section)
                    // A new screen takes the focus at its first control: the one that had it
                    // may be gone with the old screen, and Tab would start over at the sidebar.
                    // Typing a search that brought All Files keeps typing.
                    onLoaded: if (!shellHeader.searching) window.focusFollower.focusFirstControlOf(item)
                }
                SelectionBar {
                    Layout.fillWidth: true
                    visible: Shell.showsSelectionBar
                    onCleanUpRequested: window.confirmBatch = true
                }
            }
        }
    }

    KeyboardShortcutsWindow {
        id: shortcutsWindow
    }

    AboutWindow {
        id: aboutWindow
    }

    onConfirmBatchChanged: confirmBatch ? batchDialog.open() : batchDialog.close()

    ConfirmDialog {
        id: batchDialog
        objectName: "batchConfirmDialog"
        title: Shell.batchTitle
        message: Shell.batchMessage
        confirmText: Shell.batchConfirmText
        onConfirmed: Shell.trashSelected()
        onClosed: window.confirmBatch = false
    }

    ConfirmDialog {
        id: errorAlert
        objectName: "errorAlert"
        title: qsTr("Lumivane")
        message: Shell.scan.error
        confirmText: qsTr("OK")
        destructive: false
        cancelText: ""
        onClosed: Shell.dismissError()
    }

    // Keyboard-modal like the dialogs: it takes the focus when it opens (on "Done"), Tab
    // cycles inside it and Escape closes it, so no key reaches the window under it.
    Popup {
        id: receiptSheet
        objectName: "receiptSheet"
        property var receipt: Shell.receipt
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        padding: 0
        closePolicy: receipt.valid ? Popup.CloseOnEscape : Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: receiptView.focusDone()
        contentItem: CleanupReceiptView {
            id: receiptView
            visible: receiptSheet.receipt.valid
            receipt: receiptSheet.receipt
            onDone: receiptSheet.close()
        }
        background: Rectangle {
            radius: 14
            color: Theme.controlBackground
            border.color: Theme.separator
        }
        onClosed: Shell.dismissReceipt()
    }

    // The alert and the sheet follow the model's flags; dismissing them writes the flags back.
    Connections {
        target: Shell.scan
        function onErrorChanged() { Shell.scan.hasError ? errorAlert.open() : errorAlert.close() }
        function onShowingCleanupReceiptChanged() {
            Shell.scan.showingCleanupReceipt ? receiptSheet.open() : receiptSheet.close()
        }
    }
}
