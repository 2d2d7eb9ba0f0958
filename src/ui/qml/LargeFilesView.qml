// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// The "Large Files" section: the largest files of at least 100 MB.
SortableFileList {
    objectName: "largeFilesView"
    source: SortedFileList.LargeFiles
    emptyTitle: qsTr("No large files found")
    emptyIcon: "doc"
    emptyMessage: qsTr("No files of at least 100 MB were found in this scan.")
}
