<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ByteCount</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupBucketState</name>
    <message numerus="yes">
        <source>%Ln candidates · %1</source>
        <translation>
            <numerusform>%Ln candidate · %1</numerusform>
            <numerusform>%Ln candidates · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Dry run: %Ln item would be put back, %1 would stay in the Trash.</numerusform>
            <numerusform>Dry run: %Ln items would be put back, %1 would stay in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash.</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>Dry run: %Ln item would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</numerusform>
            <numerusform>Dry run: %Ln items would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash, %2 no longer in the Trash.</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash, %2 no longer in the Trash.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperCommand</name>
    <message numerus="yes">
        <source>Developer storage: %Ln folder(s), %1</source>
        <translation>
            <numerusform>Developer storage: %Ln folder, %1</numerusform>
            <numerusform>Developer storage: %Ln folders, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln developer folder(s) (%1) to the Trash?</source>
        <translation>
            <numerusform>Move %Ln developer folder (%1) to the Trash?</numerusform>
            <numerusform>Move %Ln developer folders (%1) to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln folder(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>Moved %Ln folder (%1) to Trash, %2 left in place.</numerusform>
            <numerusform>Moved %Ln folders (%1) to Trash, %2 left in place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation>
            <numerusform>Move %Ln Folder to Trash</numerusform>
            <numerusform>Move %Ln Folders to Trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message numerus="yes">
        <source>%Ln item(s), %1, %2 still in the Trash</source>
        <translation>
            <numerusform>%Ln item, %1, %2 still in the Trash</numerusform>
            <numerusform>%Ln items, %1, %2 still in the Trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation>
            <numerusform>%n item moved to Trash</numerusform>
            <numerusform>%n items moved to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation>
            <numerusform>…and %Ln more.</numerusform>
            <numerusform>…and %Ln more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation>
            <numerusform>%n item stayed in place because the system did not allow access.</numerusform>
            <numerusform>%n items stayed in place because the system did not allow access.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation>
            <numerusform>Put back %Ln item?</numerusform>
            <numerusform>Put back %Ln items?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation>
            <numerusform>%Ln item (%1) goes back from the Trash to the folder it came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</numerusform>
            <numerusform>%Ln items (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation>
            <numerusform>%Ln safe item</numerusform>
            <numerusform>%Ln safe items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Dry run: %Ln item would be put back, %1 would stay in the Trash.</numerusform>
            <numerusform>Dry run: %Ln items would be put back, %1 would stay in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash.</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>Dry run: %Ln item would be put back, %1 would stay in the Trash, %2 not found in the Trash.</numerusform>
            <numerusform>Dry run: %Ln items would be put back, %1 would stay in the Trash, %2 not found in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash, %2 not found in the Trash.</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash, %2 not found in the Trash.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message numerus="yes">
        <source>Verifying duplicates… %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verifying duplicates… %1 of %Ln file hashed, %2 read</numerusform>
            <numerusform>Verifying duplicates… %1 of %Ln files hashed, %2 read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation>
            <numerusform>Scanning… %Ln file found. Results are ready to review as they appear.</numerusform>
            <numerusform>Scanning… %Ln files found. Results are ready to review as they appear.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation>
            <numerusform>Preparing to move %n developer folder to Trash…</numerusform>
            <numerusform>Preparing to move %n developer folders to Trash…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation>
            <numerusform>Moving developer folders to Trash… %1 of %n</numerusform>
            <numerusform>Moving developer folders to Trash… %1 of %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation>
            <numerusform>Cleanup finished. %n folder stayed in place; close the owning developer tools and try again.</numerusform>
            <numerusform>Cleanup finished. %n folders stayed in place; close the owning developer tools and try again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation>
            <numerusform>Putting items back… %1 of %Ln</numerusform>
            <numerusform>Putting items back… %1 of %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item put back, %1 stayed in the Trash.</numerusform>
            <numerusform>%Ln items put back, %1 stayed in the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation>
            <numerusform>Preparing to put back %Ln item…</numerusform>
            <numerusform>Preparing to put back %Ln items…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation>
            <numerusform>Cleanup finished. %n item was left in place because the system did not allow access.</numerusform>
            <numerusform>Cleanup finished. %n items were left in place because the system did not allow access.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation>
            <numerusform>Preparing to move %n selected item to Trash…</numerusform>
            <numerusform>Preparing to move %n selected items to Trash…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation>
            <numerusform>Moving selected items to Trash… %1 of %Ln</numerusform>
            <numerusform>Moving selected items to Trash… %1 of %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>Exact duplicates: %Ln group(s), %1 reclaimable</source>
        <translation>
            <numerusform>Exact duplicates: %Ln group, %1 reclaimable</numerusform>
            <numerusform>Exact duplicates: %Ln groups, %1 reclaimable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 reclaimable: %Ln files of %2 each</source>
        <translation>
            <numerusform>%1 reclaimable: %Ln file of %2 each</numerusform>
            <numerusform>%1 reclaimable: %Ln files of %2 each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 (%2 byte)</numerusform>
            <numerusform>%1 (%2 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) could not be read:</source>
        <translation>
            <numerusform>%1 folder could not be read:</numerusform>
            <numerusform>%1 folders could not be read:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more</source>
        <translation>
            <numerusform>… and %1 more</numerusform>
            <numerusform>… and %1 more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation>
            <numerusform>Cleaning up %1 of %Ln</numerusform>
            <numerusform>Cleaning up %1 of %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation>
            <numerusform>%Ln file found</numerusform>
            <numerusform>%Ln files found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selected</numerusform>
            <numerusform>%Ln selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation>
            <numerusform>%Ln selected item is not marked Safe to Delete</numerusform>
            <numerusform>%Ln selected items are not marked Safe to Delete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation>
            <numerusform>Move %Ln item to Trash?</numerusform>
            <numerusform>Move %Ln items to Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation>
            <numerusform>Move %Ln Item to Trash</numerusform>
            <numerusform>Move %Ln Items to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verifying duplicates: %1 of %Ln file hashed, %2 read</numerusform>
            <numerusform>Verifying duplicates: %1 of %Ln files hashed, %2 read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SortedFileList</name>
    <message numerus="yes">
        <source>Load %n more</source>
        <translation>
            <numerusform>Load %n more</numerusform>
            <numerusform>Load %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln results</source>
        <translation>
            <numerusform>%Ln result</numerusform>
            <numerusform>%Ln results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln file · %1</numerusform>
            <numerusform>%Ln files · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation>
            <numerusform>Sorting %Ln file…</numerusform>
            <numerusform>Sorting %Ln files…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.</source>
        <translation>
            <numerusform>Dry run: %Ln item (%1) would move to Trash, %2 would be left in place.</numerusform>
            <numerusform>Dry run: %Ln items (%1) would move to Trash, %2 would be left in place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln item(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>Moved %Ln item (%1) to Trash, %2 left in place.</numerusform>
            <numerusform>Moved %Ln items (%1) to Trash, %2 left in place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message numerus="yes">
        <source>%Ln file(s) too small to show in %1</source>
        <translation>
            <numerusform>%Ln file too small to show in %1</numerusform>
            <numerusform>%Ln files too small to show in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln small item(s)</source>
        <translation>
            <numerusform>%Ln small item</numerusform>
            <numerusform>%Ln small items</numerusform>
        </translation>
    </message>
</context>
</TS>
