<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AllFilesView</name>
    <message>
        <source>No matching files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a different search or folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryFilesView</name>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All in Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This category has no files in the current scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanupBucket</name>
    <message>
        <source>Select for review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanupBucketState</name>
    <message numerus="yes">
        <source>%Ln candidates · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupPlanView</name>
    <message>
        <source>Your review queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only user-owned candidates are counted. Nothing moves until you confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old installers &amp; archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaceable downloads older than 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-owned files of 100 MB or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not modified in more than one year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cleanup candidates yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let this scan finish or choose a broader user folder such as Downloads or Home.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanupReceiptView</name>
    <message>
        <source>Open Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Lumivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean up %1 of developer storage?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkView</name>
    <message>
        <source>Regeneratable developer storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete folders only—never individual runtime or dependency files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reviewable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean This Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode-managed cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable simulator devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs Apple’s &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. This does not touch active simulators, but this action is not recoverable from Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring developer folders without blocking the app…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer storage looks clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported caches, DerivedData, or scanned node_modules folders were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unavailable simulator devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unavailable Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperTargetRow</name>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperTargets</name>
    <message>
        <source>Safety validation failed; the folder was left in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode DerivedData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>npm download cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded package cache. npm recreates it as packages are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded dependencies and build cache. Gradle recreates it when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homebrew cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded formula and cask files. Homebrew can download them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pip download cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Python packages. pip downloads them again when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded package cache. Yarn recreates it as packages are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded package store. pnpm downloads packages again as projects are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded crate index and sources. Cargo downloads them again when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled packages and test results. Go rebuilds them when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperTargetsModel</name>
    <message>
        <source>Move %1 to Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The complete folder will be recoverable until you empty Trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateGroupHeader</name>
    <message>
        <source>Recommended keeper is marked below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateGroupsModel</name>
    <message>
        <source>%1 recoverable · SHA-256 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Find exact duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying duplicate candidates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reads file contents in the background. You can keep using other Lumivane views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exact duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching SHA-256 fingerprints were found among files larger than 1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Verified byte-for-byte duplicate with a recommended keeper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review and move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no longer need it. It remains recoverable until Trash is emptied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSortOption</name>
    <message>
        <source>Largest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderBrowser</name>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and it remains recoverable until Trash is emptied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderChildRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review and move the whole folder to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoldersView</name>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treemap of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding up folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder totals appear as the scan finds files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder holds no files that Lumivane scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreedesktopTrash</name>
    <message>
        <source>Something else now has its original name (%1); it stays in the Trash so that nothing is overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is no longer in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash cannot be moved into itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system does not allow this item to be removed from its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash information file could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash information file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash already holds too many items with this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item cannot be moved to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder on its path is a symbolic link or changed since it was checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds a mount point of another file system (%1); moving it would take that file system&apos;s files along.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash folder could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no usable Trash on the file system that holds it, and items are never copied to another file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder on its original path is now a symbolic link or a file; it stays in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its original folder could not be opened or created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Trash entry does not name a place to put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trash now holds a different item under its name; that item stays in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its original folder is now on another file system, and items are never copied; it stays in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be put back: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemRules</name>
    <message>
        <source>Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed system location. Use the owning application&apos;s storage settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application data in your home&apos;s app folders should be managed by the app that created it. Lumivane can reveal it, but will not remove it directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project dependency. Review the complete node_modules folder in your file manager; deleting individual binaries can break your project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old downloaded disk image. Removing it does not uninstall the app it contained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old downloaded installer package. Removing it does not uninstall installed software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LargeFilesView</name>
    <message>
        <source>No large files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files of at least 100 MB were found in this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldFilesView</name>
    <message>
        <source>Nothing old found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files in this scan are older than one year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <source>Analyzed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>No Trash is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back was stopped before this item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickWinsView</name>
    <message>
        <source>Low-risk place to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review old installers and archives before removing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No obvious quick wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No installers or archives older than 30 days were found in this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Put Back receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was permanently deleted. Storage becomes available after you review and empty Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items that went back are in their folders and in the results again. The others are still in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every item is back in its folder and in the results again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Revalidation</name>
    <message>
        <source>No Trash is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. Administrator rights do not make system files yours to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the item itself: a path that ends in &quot;.&quot; or &quot;..&quot; is never moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your home folder is never moved whole. Choose the items inside it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file system is mounted here. Lumivane moves what it holds, never the mount itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in a Trash. Restore it or empty the Trash instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeToDeleteView</name>
    <message>
        <source>Conservative recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only items Lumivane can explain and revalidate are included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safe recommendations yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message>
        <source>Stopped. You can start a smaller folder scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder for Lumivane to analyze. Your file data stays on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning file metadata in the background…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Organizing results by size in the background…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing results in the background…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivane blocked this folder because it is outside the supported developer cleanup locations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no supported developer storage to clean up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode could not remove unavailable simulators. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Xcode Settings and manage Platforms manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring safe developer cleanup folders in the background…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported developer cleanup folders were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer cleanup ready. Review complete folders before moving them to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving %1 to Trash…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer folder was left in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %1 to Trash. Reopen the developer tool when you want it regenerated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup complete. Developer folders are recoverable from Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking Xcode to remove unavailable simulator devices…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode removed unavailable simulator devices. Scan again to refresh storage totals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator cleanup did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Item was not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one removable item first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup complete. Items are recoverable from Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This folder is no longer in the scan results. Scan again to refresh them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean This Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsState</name>
    <message>
        <source>Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, paths, contents, or scan results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off by default. Lumivane does not send cleanup totals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Lumivane Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share anonymous cleaned-space totals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellHeader</name>
    <message>
        <source>Search files and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected items are not marked Safe to Delete. Confirm you recognize them before continuing. Lumivane will leave protected locations untouched, and moved items remain recoverable until Trash is emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No file manager could show “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application could open “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could open the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Lumivane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names and scan results never leave your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortableFileList</name>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortedFileList</name>
    <message numerus="yes">
        <source>Load %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln results</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>Items cannot be put back from this Trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message>
        <source>%1 smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 too small to show in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>See what’s taking up space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start here for installers, archives, and downloads you recognize. Review results before removal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash-first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Whole Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole-computer scans skip folders your account cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
