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
