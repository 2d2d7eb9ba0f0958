// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// The "Old Files" section: files not modified for more than a year.
SortableFileList {
    objectName: "oldFilesView"
    source: SortedFileList.OldFiles
    emptyTitle: qsTr("Nothing old found")
    emptyIcon: "clock"
    emptyMessage: qsTr("No files in this scan are older than one year.")
}
