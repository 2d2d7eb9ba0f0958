// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Lumivane

// The "All Files" section: every file, narrowed by the search text.
SortableFileList {
    objectName: "allFilesView"
    source: SortedFileList.AllFiles
    emptyTitle: qsTr("No matching files")
    emptyIcon: "magnifyingglass"
    emptyMessage: qsTr("Try a different search or folder.")
}
