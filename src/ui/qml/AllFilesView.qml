import QtQuick
import Lumivane

// The "All Files" section: every file, narrowed by the search text.
SortableFileList {
    objectName: "allFilesView"
    source: SortedFileList.AllFiles
    emptyTitle: "No matching files"
    emptyIcon: "magnifyingglass"
    emptyMessage: "Try a different search or folder."
}
