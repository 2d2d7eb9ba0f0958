<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. The icons are Tabler Icons under the MIT licence.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version. Die Symbole sind Tabler Icons unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Lumivane reads file metadata only. Names and scan results never leave your computer; with sharing on in Settings, it sends only bytes moved to Trash and a pseudonymous installation ID.</source>
        <translation>Lumivane liest nur Metadaten von Dateien. Namen und Scan-Ergebnisse verlassen Ihren Computer nie; mit eingeschalteter Freigabe in den Einstellungen sendet es nur die in den Papierkorb verschobenen Bytes und eine pseudonyme Installations-ID.</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AllFilesView</name>
    <message>
        <source>No matching files</source>
        <translation>Keine passenden Dateien</translation>
    </message>
    <message>
        <source>Try a different search or folder.</source>
        <translation>Versuchen Sie eine andere Suche oder einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Null kB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>CategoryFilesView</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Sicher löschbar</translation>
    </message>
    <message>
        <source>All in Category</source>
        <translation>Alle in der Kategorie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.</source>
        <translation>Eine sortierte Momentaufnahme wird angezeigt. Die Liste wird aktualisiert und »Auswählen« wird verfügbar, sobald der Scan abgeschlossen ist.</translation>
    </message>
    <message>
        <source>This category has no files in the current scan.</source>
        <translation>Diese Kategorie enthält im aktuellen Scan keine Dateien.</translation>
    </message>
</context>
<context>
    <name>CleanupBucket</name>
    <message>
        <source>Select for review</source>
        <translation>Zur Prüfung auswählen</translation>
    </message>
</context>
<context>
    <name>CleanupBucketState</name>
    <message numerus="yes">
        <source>%Ln candidates · %1</source>
        <translation>
            <numerusform>%Ln Kandidat · %1</numerusform>
            <numerusform>%Ln Kandidaten · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupPlanView</name>
    <message>
        <source>Your review queue</source>
        <translation>Ihre Prüfliste</translation>
    </message>
    <message>
        <source>Only user-owned candidates are counted. Nothing moves until you confirm.</source>
        <translation>Gezählt werden nur Kandidaten, die Ihnen gehören. Nichts wird verschoben, bevor Sie es bestätigen.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>prüfbarer Speicherplatz</translation>
    </message>
    <message>
        <source>Old installers &amp; archives</source>
        <translation>Alte Installationsdateien und Archive</translation>
    </message>
    <message>
        <source>Replaceable downloads older than 30 days</source>
        <translation>Ersetzbare Downloads, älter als 30 Tage</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>User-owned files of 100 MB or more</source>
        <translation>Eigene Dateien ab 100 MB</translation>
    </message>
    <message>
        <source>Old files</source>
        <translation>Alte Dateien</translation>
    </message>
    <message>
        <source>Files not modified in more than one year</source>
        <translation>Dateien, die seit über einem Jahr nicht geändert wurden</translation>
    </message>
    <message>
        <source>No cleanup candidates yet</source>
        <translation>Noch keine Kandidaten zum Aufräumen</translation>
    </message>
    <message>
        <source>Let this scan finish or choose a broader user folder such as Downloads or Home.</source>
        <translation>Lassen Sie diesen Scan abschließen oder wählen Sie einen umfassenderen Ordner wie »Downloads« oder Ihren persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.</source>
        <translation>Lumivane nimmt vom System verwaltete Orte und einzelne Projektabhängigkeiten nicht in diesen Plan auf. Prüfen Sie immer Namen und Ordner, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>CleanupReceiptView</name>
    <message>
        <source>Put Back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Papierkorb öffnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CleanupRule</name>
    <message>
        <source>Wait until Put Back has finished.</source>
        <translation>Warten Sie, bis die Wiederherstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Wait until the running cleanup has finished.</source>
        <translation>Warten Sie, bis das laufende Aufräumen abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Nothing on this receipt is in the Trash any more.</source>
        <translation>Nichts aus diesem Bericht liegt noch im Papierkorb.</translation>
    </message>
    <message>
        <source>Wait until the scan has finished.</source>
        <translation>Warten Sie, bis der Scan abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Wait until duplicate verification has finished.</source>
        <translation>Warten Sie, bis die Überprüfung der Duplikate abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Wait until developer storage has been measured.</source>
        <translation>Warten Sie, bis der Entwicklerspeicher gemessen ist.</translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Probelauf: %Ln Objekt würde wiederhergestellt, %1 würden im Papierkorb bleiben.</numerusform>
            <numerusform>Probelauf: %Ln Objekte würden wiederhergestellt, %1 würden im Papierkorb bleiben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>Probelauf: %Ln Objekt würde wiederhergestellt, %1 würden im Papierkorb bleiben, %2 nicht mehr im Papierkorb.</numerusform>
            <numerusform>Probelauf: %Ln Objekte würden wiederhergestellt, %1 würden im Papierkorb bleiben, %2 nicht mehr im Papierkorb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben, %2 nicht mehr im Papierkorb.</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben, %2 nicht mehr im Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: the history did not answer in time</source>
        <translation>lumivane-cli: Der Verlauf hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>Changes: no earlier scan of this folder in the history.</source>
        <translation>Änderungen: Der Verlauf enthält keinen früheren Scan dieses Ordners.</translation>
    </message>
    <message>
        <source>Changes since %1 (scan of %2): %3</source>
        <translation>Änderungen seit %1 (Scan von %2): %3</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(neu)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <source>Grew most:</source>
        <translation>Am stärksten gewachsen:</translation>
    </message>
    <message>
        <source>Shrank most:</source>
        <translation>Am stärksten geschrumpft:</translation>
    </message>
    <message>
        <source>New large files:</source>
        <translation>Neue große Dateien:</translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: Es gibt keinen Papierkorb, aus dem wiederhergestellt werden kann</translation>
    </message>
    <message>
        <source>lumivane-cli: the history holds no cleanup %1</source>
        <translation>lumivane-cli: Der Verlauf enthält kein Aufräumen %1</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Würde wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1 — %2</source>
        <translation>Nicht im Papierkorb: %1 – %2</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Im Papierkorb geblieben: %1 – %2</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>lumivane-cli: cannot write the report: %1</source>
        <translation>lumivane-cli: Der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Lumivane beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>Über Lumivane</translation>
    </message>
</context>
<context>
    <name>DeveloperCommand</name>
    <message numerus="yes">
        <source>Developer storage: %Ln folder(s), %1</source>
        <translation>
            <numerusform>Entwicklerspeicher: %Ln Ordner, %1</numerusform>
            <numerusform>Entwicklerspeicher: %Ln Ordner, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln developer folder(s) (%1) to the Trash?</source>
        <translation>
            <numerusform>%Ln Entwicklerordner (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Entwicklerordner (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Left in place: %1</source>
        <translation>Nicht verschoben: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln folder(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln Ordner (%1) in den Papierkorb verschoben, %2 nicht verschoben.</numerusform>
            <numerusform>%Ln Ordner (%1) in den Papierkorb verschoben, %2 nicht verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: moving folders to the Trash needs a confirmation; run it on a terminal or pass --yes</source>
        <translation>lumivane-cli: Das Verschieben von Ordnern in den Papierkorb muss bestätigt werden; führen Sie den Befehl in einem Terminal aus oder geben Sie --yes an</translation>
    </message>
    <message>
        <source>lumivane-cli: stopped</source>
        <translation>lumivane-cli: abgebrochen</translation>
    </message>
    <message>
        <source>Nothing was moved.</source>
        <translation>Nichts wurde verschoben.</translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Clean up %1 of developer storage?</source>
        <translation>%1 Entwicklerspeicher aufräumen?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation>
            <numerusform>%Ln Ordner in den Papierkorb verschieben</numerusform>
            <numerusform>%Ln Ordner in den Papierkorb verschieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkView</name>
    <message>
        <source>Regeneratable developer storage</source>
        <translation>Wiederherstellbarer Entwicklerspeicher</translation>
    </message>
    <message>
        <source>Complete folders only—never individual runtime or dependency files.</source>
        <translation>Nur vollständige Ordner – nie einzelne Laufzeit- oder Abhängigkeitsdateien.</translation>
    </message>
    <message>
        <source>reviewable</source>
        <translation>prüfbar</translation>
    </message>
    <message>
        <source>Xcode-managed cleanup</source>
        <translation>Von Xcode verwaltetes Aufräumen</translation>
    </message>
    <message>
        <source>Unavailable simulator devices</source>
        <translation>Nicht verfügbare Simulatorgeräte</translation>
    </message>
    <message>
        <source>Runs Apple’s &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. This does not touch active simulators, but this action is not recoverable from Trash.</source>
        <translation>Führt Apples &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt; aus. Aktive Simulatoren bleiben unberührt, aber diese Aktion lässt sich nicht aus dem Papierkorb rückgängig machen.</translation>
    </message>
    <message>
        <source>Remove unavailable</source>
        <translation>Nicht verfügbare entfernen</translation>
    </message>
    <message>
        <source>Measuring developer folders without blocking the app…</source>
        <translation>Entwicklerordner werden gemessen, ohne die Anwendung zu blockieren …</translation>
    </message>
    <message>
        <source>Developer storage looks clean</source>
        <translation>Der Entwicklerspeicher sieht aufgeräumt aus</translation>
    </message>
    <message>
        <source>No supported caches, DerivedData, or scanned node_modules folders were found.</source>
        <translation>Es wurden keine unterstützten Zwischenspeicher, kein DerivedData und keine gescannten node_modules-Ordner gefunden.</translation>
    </message>
    <message>
        <source>Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.</source>
        <translation>Lumivane prüft jeden unterstützten Ordner erneut und verschiebt ihn in den Papierkorb. Schließen Sie zuvor Xcode und andere Entwicklerwerkzeuge. Sie können diese Ordner wiederherstellen, bis Sie den Papierkorb leeren.</translation>
    </message>
    <message>
        <source>Remove unavailable simulator devices?</source>
        <translation>Nicht verfügbare Simulatorgeräte entfernen?</translation>
    </message>
    <message>
        <source>Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.</source>
        <translation>Xcode entfernt Simulatorgeräte, die es als nicht verfügbar kennzeichnet, endgültig. Aktive Geräte und Laufzeitumgebungen sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Remove Unavailable Devices</source>
        <translation>Nicht verfügbare Geräte entfernen</translation>
    </message>
    <message>
        <source>Clean Up All Developer Folders</source>
        <translation>Alle Entwicklerordner aufräumen</translation>
    </message>
</context>
<context>
    <name>DeveloperTargetRow</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>%1 im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Ordner in den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>DeveloperTargets</name>
    <message>
        <source>Safety validation failed; the folder was left in place.</source>
        <translation>Die Sicherheitsprüfung ist fehlgeschlagen; der Ordner wurde nicht verschoben.</translation>
    </message>
    <message>
        <source>The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.</source>
        <translation>Das System hat Lumivane nicht erlaubt, diesen Ordner zu verschieben. Schließen Sie das zugehörige Entwicklerwerkzeug und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Dieser Ordner existiert nicht mehr. Aktualisieren Sie den Entwicklerspeicher, um die Liste zu erneuern.</translation>
    </message>
    <message>
        <source>Xcode DerivedData</source>
        <translation>Xcode DerivedData</translation>
    </message>
    <message>
        <source>Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup.</source>
        <translation>Build-Indizes und Zwischenergebnisse. Xcode erstellt sie neu; schließen Sie Xcode vor dem Aufräumen.</translation>
    </message>
    <message>
        <source>npm download cache</source>
        <translation>npm-Download-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Downloaded package cache. npm recreates it as packages are installed.</source>
        <translation>Zwischenspeicher heruntergeladener Pakete. npm legt ihn bei der Installation von Paketen neu an.</translation>
    </message>
    <message>
        <source>Gradle cache</source>
        <translation>Gradle-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build cache. Gradle recreates it when needed.</source>
        <translation>Heruntergeladene Abhängigkeiten und Build-Zwischenspeicher. Gradle legt ihn bei Bedarf neu an.</translation>
    </message>
    <message>
        <source>Homebrew cache</source>
        <translation>Homebrew-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Downloaded formula and cask files. Homebrew can download them again.</source>
        <translation>Heruntergeladene Formula- und Cask-Dateien. Homebrew kann sie erneut herunterladen.</translation>
    </message>
    <message>
        <source>pip download cache</source>
        <translation>pip-Download-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Downloaded Python packages. pip downloads them again when needed.</source>
        <translation>Heruntergeladene Python-Pakete. pip lädt sie bei Bedarf erneut herunter.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Downloaded package cache. Yarn recreates it as packages are installed.</source>
        <translation>Zwischenspeicher heruntergeladener Pakete. Yarn legt ihn bei der Installation von Paketen neu an.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm-Store</translation>
    </message>
    <message>
        <source>Downloaded package store. pnpm downloads packages again as projects are installed.</source>
        <translation>Speicher heruntergeladener Pakete. pnpm lädt Pakete bei der Installation von Projekten erneut herunter.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo-Registry</translation>
    </message>
    <message>
        <source>Downloaded crate index and sources. Cargo downloads them again when needed.</source>
        <translation>Heruntergeladener Crate-Index und Quellen. Cargo lädt sie bei Bedarf erneut herunter.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go-Build-Zwischenspeicher</translation>
    </message>
    <message>
        <source>Compiled packages and test results. Go rebuilds them when needed.</source>
        <translation>Kompilierte Pakete und Testergebnisse. Go erstellt sie bei Bedarf neu.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven-Repository</translation>
    </message>
    <message>
        <source>Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally.</source>
        <translation>Heruntergeladene Abhängigkeiten. Maven lädt sie erneut herunter; lokal erstellte Artefakte müssen Sie neu installieren.</translation>
    </message>
    <message>
        <source>Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.</source>
        <translation>Projektabhängigkeiten. Stellen Sie sicher, dass das Projekt eine Paket-Sperrdatei hat, und installieren Sie nach dem Aufräumen neu.</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
</context>
<context>
    <name>DeveloperTargetsModel</name>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>%1 The complete folder will be recoverable until you empty Trash.</source>
        <translation>%1 Der vollständige Ordner kann wiederhergestellt werden, bis Sie den Papierkorb leeren.</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupHeader</name>
    <message>
        <source>Recommended keeper is marked below</source>
        <translation>Die empfohlene Datei zum Behalten ist unten markiert</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Kopien auswählen</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupsModel</name>
    <message>
        <source>%1 recoverable · SHA-256 match</source>
        <translation>%1 freigebbar · SHA-256-Übereinstimmung</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>BEHALTEN</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Find exact duplicates</source>
        <translation>Exakte Duplikate finden</translation>
    </message>
    <message>
        <source>The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.</source>
        <translation>Der schnelle Scan gruppiert Kandidaten nach Größe. Starten Sie die Überprüfung, wenn Sie sie brauchen; Lumivane vergleicht dann ihre SHA-256-Fingerabdrücke.</translation>
    </message>
    <message>
        <source>Analyze Duplicates</source>
        <translation>Duplikate analysieren</translation>
    </message>
    <message>
        <source>Verifying duplicate candidates…</source>
        <translation>Duplikat-Kandidaten werden überprüft …</translation>
    </message>
    <message>
        <source>This reads file contents in the background. You can keep using other Lumivane views.</source>
        <translation>Dabei werden Dateiinhalte im Hintergrund gelesen. Sie können andere Ansichten von Lumivane weiter verwenden.</translation>
    </message>
    <message>
        <source>No exact duplicates</source>
        <translation>Keine exakten Duplikate</translation>
    </message>
    <message>
        <source>No matching SHA-256 fingerprints were found among files larger than 1 MB.</source>
        <translation>Unter den Dateien über 1 MB wurden keine übereinstimmenden SHA-256-Fingerabdrücke gefunden.</translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Verified byte-for-byte duplicate with a recommended keeper.</source>
        <translation>Byte für Byte überprüftes Duplikat mit einer empfohlenen Datei zum Behalten.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SICHER</translation>
    </message>
    <message>
        <source>Review and move to Trash</source>
        <translation>Prüfen und in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.</source>
        <translation>Sicher löschbar: %1 Lumivane prüft die Datei erneut und verschiebt sie in den Papierkorb.</translation>
    </message>
    <message>
        <source>Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no longer need it. It remains recoverable until Trash is emptied.</source>
        <translation>Lumivane hat diese Datei nicht als sicher löschbar markiert. Bestätigen Sie, dass Sie sie kennen und nicht mehr brauchen. Sie kann wiederhergestellt werden, bis der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, in %3</translation>
    </message>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Gibt keinen Platz frei: Diese Datei hat einen weiteren Namen</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Zum Aufräumen auswählen</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>%1 zum Aufräumen auswählen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>%1 im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Warum %1 nicht in den Papierkorb verschoben werden kann</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Geändert %1</translation>
    </message>
</context>
<context>
    <name>FileSortOption</name>
    <message>
        <source>Largest First</source>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Kleinste zuerst</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Älteste</translation>
    </message>
</context>
<context>
    <name>FolderArgument</name>
    <message>
        <source>lumivane-cli: cannot open folder %1: %2</source>
        <translation>lumivane-cli: Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>FolderBrowser</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and it remains recoverable until Trash is emptied.</source>
        <translation>Der ganze Ordner wird verschoben, mit den %1 (%2), die Lumivane darin gefunden hat, und allem, was es nicht aufgelistet hat. Bestätigen Sie, dass Sie ihn kennen und nicht mehr brauchen. Lumivane prüft den Ordner zuvor erneut, und er kann wiederhergestellt werden, bis der Papierkorb geleert wird.</translation>
    </message>
</context>
<context>
    <name>FolderChildRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Zum Aufräumen auswählen</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>%1 zum Aufräumen auswählen</translation>
    </message>
    <message>
        <source>Share of the folder</source>
        <translation>Anteil am Ordner</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>%1 im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Review and move the whole folder to Trash</source>
        <translation>Prüfen und den ganzen Ordner in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Warum %1 nicht in den Papierkorb verschoben werden kann</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>FolderReport</name>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
</context>
<context>
    <name>FoldersView</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Treemap of %1</source>
        <translation>Kachelansicht von %1</translation>
    </message>
    <message>
        <source>Adding up folders…</source>
        <translation>Ordnergrößen werden zusammengezählt …</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Keine Dateien gefunden</translation>
    </message>
    <message>
        <source>Folder totals appear as the scan finds files.</source>
        <translation>Ordnersummen erscheinen, sobald der Scan Dateien findet.</translation>
    </message>
    <message>
        <source>This folder holds no files that Lumivane scans.</source>
        <translation>Dieser Ordner enthält keine Dateien, die Lumivane scannt.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Ordner in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Treemap colours</source>
        <translation>Farben der Baumkarte</translation>
    </message>
    <message>
        <source>Small items</source>
        <translation>Kleine Objekte</translation>
    </message>
</context>
<context>
    <name>FreedSpace</name>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Gibt keinen Platz frei: Diese Datei hat einen weiteren Namen</translation>
    </message>
    <message>
        <source>May free less: shares data with other files or snapshots</source>
        <translation>Gibt womöglich weniger frei: teilt Daten mit anderen Dateien oder Schnappschüssen</translation>
    </message>
    <message>
        <source>Already sharing storage</source>
        <translation>Teilt den Speicher bereits</translation>
    </message>
</context>
<context>
    <name>FreedesktopTrash</name>
    <message>
        <source>The Trash cannot be moved into itself.</source>
        <translation>Der Papierkorb kann nicht in sich selbst verschoben werden.</translation>
    </message>
    <message>
        <source>The system does not allow this item to be removed from its folder.</source>
        <translation>Das System erlaubt nicht, dieses Objekt aus seinem Ordner zu entfernen.</translation>
    </message>
    <message>
        <source>The Trash information file could not be created: %1</source>
        <translation>Die Informationsdatei des Papierkorbs konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The Trash information file could not be written: %1</source>
        <translation>Die Informationsdatei des Papierkorbs konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The Trash already holds too many items with this name.</source>
        <translation>Der Papierkorb enthält bereits zu viele Objekte mit diesem Namen.</translation>
    </message>
    <message>
        <source>This item cannot be moved to the Trash.</source>
        <translation>Dieses Objekt kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>A folder on its path is a symbolic link or changed since it was checked.</source>
        <translation>Ein Ordner auf seinem Pfad ist eine symbolische Verknüpfung oder hat sich seit der Prüfung geändert.</translation>
    </message>
    <message>
        <source>The item does not exist.</source>
        <translation>Das Objekt existiert nicht.</translation>
    </message>
    <message>
        <source>It holds a mount point of another file system (%1); moving it would take that file system&apos;s files along.</source>
        <translation>Es enthält einen Einhängepunkt eines anderen Dateisystems (%1); beim Verschieben würden dessen Dateien mitgenommen.</translation>
    </message>
    <message>
        <source>The Trash folder could not be created: %1</source>
        <translation>Der Papierkorb-Ordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>There is no usable Trash on the file system that holds it, and items are never copied to another file system.</source>
        <translation>Auf seinem Dateisystem gibt es keinen nutzbaren Papierkorb, und Objekte werden nie auf ein anderes Dateisystem kopiert.</translation>
    </message>
    <message>
        <source>A folder on its original path is now a symbolic link or a file; it stays in the Trash.</source>
        <translation>Ein Ordner auf seinem ursprünglichen Pfad ist jetzt eine symbolische Verknüpfung oder eine Datei; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its original folder could not be opened or created: %1</source>
        <translation>Sein ursprünglicher Ordner konnte nicht geöffnet oder angelegt werden: %1</translation>
    </message>
    <message>
        <source>Something else now has its original name (%1); it stays in the Trash so that nothing is overwritten.</source>
        <translation>Etwas anderes trägt jetzt seinen ursprünglichen Namen (%1); es bleibt im Papierkorb, damit nichts überschrieben wird.</translation>
    </message>
    <message>
        <source>This Trash entry does not name a place to put it back.</source>
        <translation>Dieser Papierkorb-Eintrag nennt keinen Ort für die Wiederherstellung.</translation>
    </message>
    <message>
        <source>It is no longer in the Trash.</source>
        <translation>Es ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>The Trash now holds a different item under its name; that item stays in the Trash.</source>
        <translation>Der Papierkorb enthält unter seinem Namen jetzt ein anderes Objekt; dieses bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its original folder is now on another file system, and items are never copied; it stays in the Trash.</source>
        <translation>Sein ursprünglicher Ordner liegt jetzt auf einem anderen Dateisystem, und Objekte werden nie kopiert; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>It could not be put back: %1</source>
        <translation>Es konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Its file system offers no way to move it that could not replace an item of the same name in the Trash; it was left in place.</source>
        <translation>Sein Dateisystem bietet keine Möglichkeit, es zu verschieben, ohne ein gleichnamiges Objekt im Papierkorb ersetzen zu können; es wurde nicht verschoben.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked; that item went back to its name, and nothing was moved.</source>
        <translation>Nach der Prüfung hat ein anderes Objekt seinen Platz eingenommen; dieses Objekt hat seinen Namen zurückerhalten, und nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked and went to the Trash instead; it could not be moved back (%1) and is in the Trash as %2.</source>
        <translation>Nach der Prüfung hat ein anderes Objekt seinen Platz eingenommen und ist stattdessen in den Papierkorb gelangt; es konnte nicht zurückverschoben werden (%1) und liegt im Papierkorb als %2.</translation>
    </message>
    <message>
        <source>The list of mounted file systems cannot be read, so it cannot be confirmed that no other file system is mounted inside this folder.</source>
        <translation>Die Liste der eingehängten Dateisysteme kann nicht gelesen werden, daher lässt sich nicht bestätigen, dass in diesem Ordner kein anderes Dateisystem eingehängt ist.</translation>
    </message>
    <message>
        <source>Its Trash folder is no longer a private folder of yours (it is a link, belongs to another user, or others may write to it); nothing is taken out of it.</source>
        <translation>Sein Papierkorb-Ordner ist kein privater Ordner von Ihnen mehr (er ist eine Verknüpfung, gehört einem anderen Benutzer oder andere dürfen hineinschreiben); nichts wird aus ihm herausgenommen.</translation>
    </message>
    <message>
        <source>It is not in a Trash folder of yours.</source>
        <translation>Es liegt in keinem Ihrer Papierkorb-Ordner.</translation>
    </message>
    <message>
        <source>It belongs to another user; it stays in the Trash.</source>
        <translation>Es gehört einem anderen Benutzer; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its Trash information file is gone or cannot be read, so nothing says where it belongs; it stays in the Trash.</source>
        <translation>Seine Informationsdatei im Papierkorb fehlt oder ist nicht lesbar, daher ist nicht bekannt, wohin es gehört; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its Trash information file names a place outside what its Trash may hold; it stays in the Trash.</source>
        <translation>Seine Informationsdatei im Papierkorb nennt einen Ort außerhalb dessen, was sein Papierkorb enthalten darf; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its Trash entry now says it came from %1; it stays in the Trash.</source>
        <translation>Sein Papierkorb-Eintrag besagt jetzt, es stamme aus %1; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its file system offers no way to put it back that could not replace an item of the same name; it stays in the Trash.</source>
        <translation>Sein Dateisystem bietet keine Möglichkeit, es wiederherzustellen, ohne ein gleichnamiges Objekt ersetzen zu können; es bleibt im Papierkorb.</translation>
    </message>
    <message>
        <source>Its Trash entry changed while it was being put back; it stays in the Trash.</source>
        <translation>Sein Papierkorb-Eintrag hat sich während der Wiederherstellung geändert; es bleibt im Papierkorb.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Put back on %1</source>
        <translation>Am %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Emptied from the Trash</source>
        <translation>Aus dem Papierkorb gelöscht</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No cleanups in the history.</source>
        <translation>Der Verlauf enthält kein Aufräumen.</translation>
    </message>
    <message>
        <source>Cleanups, newest first:</source>
        <translation>Aufräumvorgänge, neueste zuerst:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s), %1, %2 still in the Trash</source>
        <translation>
            <numerusform>%Ln Objekt, %1, %2 noch im Papierkorb</numerusform>
            <numerusform>%Ln Objekte, %1, %2 noch im Papierkorb</numerusform>
        </translation>
    </message>
    <message>
        <source>Put one back with: lumivane-cli restore --cleanup ID</source>
        <translation>Wiederherstellen mit: lumivane-cli restore --cleanup ID</translation>
    </message>
</context>
<context>
    <name>ItemMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
</context>
<context>
    <name>ItemRules</name>
    <message>
        <source>Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.</source>
        <translation>Von Xcode verwaltet. Entfernen Sie nicht verwendete Simulator-Laufzeitumgebungen in den Xcode-Einstellungen, statt ihre internen Dateien zu löschen.</translation>
    </message>
    <message>
        <source>Managed system location. Use the owning application&apos;s storage settings.</source>
        <translation>Vom System verwalteter Ort. Verwenden Sie die Speichereinstellungen der zugehörigen Anwendung.</translation>
    </message>
    <message>
        <source>Application data in your home&apos;s app folders should be managed by the app that created it. Lumivane can reveal it, but will not remove it directly.</source>
        <translation>Anwendungsdaten in den Anwendungsordnern Ihres persönlichen Ordners sollten von der Anwendung verwaltet werden, die sie angelegt hat. Lumivane kann sie anzeigen, entfernt sie aber nicht direkt.</translation>
    </message>
    <message>
        <source>Project dependency. Review the complete node_modules folder in your file manager; deleting individual binaries can break your project.</source>
        <translation>Projektabhängigkeit. Prüfen Sie den vollständigen node_modules-Ordner in Ihrer Dateiverwaltung; das Löschen einzelner Binärdateien kann Ihr Projekt beschädigen.</translation>
    </message>
    <message>
        <source>Old downloaded disk image. Removing it does not uninstall the app it contained.</source>
        <translation>Altes heruntergeladenes Datenträgerabbild. Das Entfernen deinstalliert die darin enthaltene Anwendung nicht.</translation>
    </message>
    <message>
        <source>Old downloaded installer package. Removing it does not uninstall installed software.</source>
        <translation>Altes heruntergeladenes Installationspaket. Das Entfernen deinstalliert keine installierte Software.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Choose a folder to scan</source>
        <translation>Einen Ordner zum Scannen wählen</translation>
    </message>
    <message>
        <source>Scan the folder again</source>
        <translation>Den Ordner erneut scannen</translation>
    </message>
    <message>
        <source>Back from a category, or up one folder</source>
        <translation>Zurück aus einer Kategorie oder einen Ordner höher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Lumivane beenden</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Die Menüleiste öffnen</translation>
    </message>
    <message>
        <source>Open the menu of the current row</source>
        <translation>Das Menü der aktuellen Zeile öffnen</translation>
    </message>
    <message>
        <source>Move to the previous or next row</source>
        <translation>Zur vorigen oder nächsten Zeile</translation>
    </message>
    <message>
        <source>Select or deselect the current row</source>
        <translation>Die aktuelle Zeile aus- oder abwählen</translation>
    </message>
    <message>
        <source>Open the current row</source>
        <translation>Die aktuelle Zeile öffnen</translation>
    </message>
    <message>
        <source>Move the current row to Trash</source>
        <translation>Die aktuelle Zeile in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Die fokussierte Schaltfläche drücken</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Zum nächsten oder vorigen Bedienelement</translation>
    </message>
    <message>
        <source>Clear the search, or close a dialog</source>
        <translation>Die Suche leeren oder einen Dialog schließen</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Einstellungen schließen</translation>
    </message>
    <message>
        <source>Search all files</source>
        <translation>Alle Dateien durchsuchen</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LargeFilesView</name>
    <message>
        <source>No large files found</source>
        <translation>Keine großen Dateien gefunden</translation>
    </message>
    <message>
        <source>No files of at least 100 MB were found in this scan.</source>
        <translation>In diesem Scan wurden keine Dateien ab 100 MB gefunden.</translation>
    </message>
</context>
<context>
    <name>OldFilesView</name>
    <message>
        <source>Nothing old found</source>
        <translation>Nichts Altes gefunden</translation>
    </message>
    <message>
        <source>No files in this scan are older than one year.</source>
        <translation>Keine Datei in diesem Scan ist älter als ein Jahr.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <source>Analyzed</source>
        <translation>Analysiert</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation>Größte Datei</translation>
    </message>
    <message>
        <source>Storage categories</source>
        <translation>Speicherkategorien</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Größte Objekte</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>Put Back was stopped before this item.</source>
        <translation>Die Wiederherstellung wurde vor diesem Objekt angehalten.</translation>
    </message>
</context>
<context>
    <name>QuickWinsView</name>
    <message>
        <source>Low-risk place to start</source>
        <translation>Ein risikoarmer Anfang</translation>
    </message>
    <message>
        <source>Review old installers and archives before removing them.</source>
        <translation>Prüfen Sie alte Installationsdateien und Archive, bevor Sie sie entfernen.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>prüfbarer Speicherplatz</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>No obvious quick wins</source>
        <translation>Keine offensichtlichen schnellen Erfolge</translation>
    </message>
    <message>
        <source>No installers or archives older than 30 days were found in this scan.</source>
        <translation>In diesem Scan wurden keine Installationsdateien oder Archive gefunden, die älter als 30 Tage sind.</translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation>
            <numerusform>%n Objekt in den Papierkorb verschoben</numerusform>
            <numerusform>%n Objekte in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation>
            <numerusform>… und %Ln weiteres.</numerusform>
            <numerusform>… und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation>
            <numerusform>%n Objekt wurde nicht verschoben, weil das System den Zugriff nicht erlaubt hat.</numerusform>
            <numerusform>%n Objekte wurden nicht verschoben, weil das System den Zugriff nicht erlaubt hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put Back receipt</source>
        <translation>Bericht der Wiederherstellung</translation>
    </message>
    <message>
        <source>Cleanup receipt</source>
        <translation>Bericht des Aufräumens</translation>
    </message>
    <message>
        <source>Nothing was permanently deleted. Storage becomes available after you review and empty Trash.</source>
        <translation>Nichts wurde endgültig gelöscht. Der Speicherplatz wird frei, nachdem Sie den Papierkorb geprüft und geleert haben.</translation>
    </message>
    <message>
        <source>Items that went back are in their folders and in the results again. The others are still in the Trash.</source>
        <translation>Wiederhergestellte Objekte sind wieder in ihren Ordnern und in den Ergebnissen. Die anderen sind noch im Papierkorb.</translation>
    </message>
    <message>
        <source>Every item is back in its folder and in the results again.</source>
        <translation>Jedes Objekt ist wieder in seinem Ordner und in den Ergebnissen.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation>
            <numerusform>%Ln Objekt wiederherstellen?</numerusform>
            <numerusform>%Ln Objekte wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation>
            <numerusform>%Ln Objekt (%1) kehrt aus dem Papierkorb in den Ordner zurück, aus dem es kam. Ein Objekt, dessen Platz inzwischen belegt ist, bleibt im Papierkorb; nichts wird überschrieben.</numerusform>
            <numerusform>%Ln Objekte (%1) kehren aus dem Papierkorb in die Ordner zurück, aus denen sie kamen. Ein Objekt, dessen Platz inzwischen belegt ist, bleibt im Papierkorb; nichts wird überschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation>
            <numerusform>%Ln sicheres Objekt</numerusform>
            <numerusform>%Ln sichere Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Probelauf: %Ln Objekt würde wiederhergestellt, %1 würden im Papierkorb bleiben.</numerusform>
            <numerusform>Probelauf: %Ln Objekte würden wiederhergestellt, %1 würden im Papierkorb bleiben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>Probelauf: %Ln Objekt würde wiederhergestellt, %1 würden im Papierkorb bleiben, %2 nicht im Papierkorb gefunden.</numerusform>
            <numerusform>Probelauf: %Ln Objekte würden wiederhergestellt, %1 würden im Papierkorb bleiben, %2 nicht im Papierkorb gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben, %2 nicht im Papierkorb gefunden.</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben, %2 nicht im Papierkorb gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: Es gibt keinen Papierkorb, aus dem wiederhergestellt werden kann</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Würde wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1</source>
        <translation>Nicht im Papierkorb: %1</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Im Papierkorb geblieben: %1 – %2</translation>
    </message>
</context>
<context>
    <name>Revalidation</name>
    <message>
        <source>No Trash is available.</source>
        <translation>Es ist kein Papierkorb verfügbar.</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. Administrator rights do not make system files yours to remove.</source>
        <translation>Dieses Objekt kann Lumivane nicht entfernen. Zeigen Sie es in seinem Ordner an oder verwalten Sie es in der zugehörigen Anwendung. Auch Administratorrechte machen Systemdateien nicht zu Ihren, um sie zu entfernen.</translation>
    </message>
    <message>
        <source>Name the item itself: a path that ends in &quot;.&quot; or &quot;..&quot; is never moved.</source>
        <translation>Nennen Sie das Objekt selbst: Ein Pfad, der auf ».« oder »..« endet, wird nie verschoben.</translation>
    </message>
    <message>
        <source>A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.</source>
        <translation>Ein Ordner der obersten Ebene des Rechners. Lumivane verschiebt seinen Inhalt, nie den Ordner selbst.</translation>
    </message>
    <message>
        <source>Your home folder is never moved whole. Choose the items inside it instead.</source>
        <translation>Ihr persönlicher Ordner wird nie als Ganzes verschoben. Wählen Sie stattdessen die Objekte darin.</translation>
    </message>
    <message>
        <source>Another file system is mounted here. Lumivane moves what it holds, never the mount itself.</source>
        <translation>Hier ist ein anderes Dateisystem eingehängt. Lumivane verschiebt seinen Inhalt, nie den Einhängepunkt selbst.</translation>
    </message>
    <message>
        <source>Already in a Trash. Restore it or empty the Trash instead.</source>
        <translation>Bereits in einem Papierkorb. Stellen Sie es wieder her oder leeren Sie stattdessen den Papierkorb.</translation>
    </message>
    <message>
        <source>The file this copy was verified against has changed or is gone, so this copy may be the only one left. Verify duplicates again first.</source>
        <translation>Die Datei, mit der diese Kopie verglichen wurde, hat sich geändert oder ist weg; diese Kopie ist also womöglich die letzte. Überprüfen Sie die Duplikate zuerst erneut.</translation>
    </message>
</context>
<context>
    <name>SafeToDeleteView</name>
    <message>
        <source>Conservative recommendations</source>
        <translation>Zurückhaltende Empfehlungen</translation>
    </message>
    <message>
        <source>Only items Lumivane can explain and revalidate are included.</source>
        <translation>Enthalten sind nur Objekte, die Lumivane begründen und erneut prüfen kann.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Select All Safe</source>
        <translation>Alle sicheren auswählen</translation>
    </message>
    <message>
        <source>Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.</source>
        <translation>Alte DMG- und PKG-Installationsdateien in »Downloads« kommen nach 30 Tagen infrage. Überprüfte Duplikate erscheinen, wenn »Exakte Duplikate« fertig ist. Persönliche Dokumente und Medien gelten nie als sicher.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SICHER</translation>
    </message>
    <message>
        <source>No safe recommendations yet</source>
        <translation>Noch keine sicheren Empfehlungen</translation>
    </message>
    <message>
        <source>Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.</source>
        <translation>Schließen Sie den Scan ab oder starten Sie »Exakte Duplikate«. Lumivane rät nicht, ob eine Datei wichtig sein könnte.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message numerus="yes">
        <source>Verifying duplicates… %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Duplikate werden überprüft … %1 von %Ln Datei geprüft, %2 gelesen</numerusform>
            <numerusform>Duplikate werden überprüft … %1 von %Ln Dateien geprüft, %2 gelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message>
        <source>Stopped. You can start a smaller folder scan.</source>
        <translation>Angehalten. Sie können einen kleineren Ordner scannen.</translation>
    </message>
    <message>
        <source>Choose a folder for Lumivane to analyze. Your file data stays on this computer.</source>
        <translation>Wählen Sie einen Ordner, den Lumivane analysieren soll. Ihre Dateidaten bleiben auf diesem Rechner.</translation>
    </message>
    <message>
        <source>Scanning file metadata in the background…</source>
        <translation>Dateimetadaten werden im Hintergrund gescannt …</translation>
    </message>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation>
            <numerusform>Scan läuft … %Ln Datei gefunden. Ergebnisse können geprüft werden, sobald sie erscheinen.</numerusform>
            <numerusform>Scan läuft … %Ln Dateien gefunden. Ergebnisse können geprüft werden, sobald sie erscheinen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Organizing results by size in the background…</source>
        <translation>Ergebnisse werden im Hintergrund nach Größe geordnet …</translation>
    </message>
    <message>
        <source>Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.</source>
        <translation>Scan abgeschlossen. Erstellen Sie einen Aufräumplan oder beginnen Sie mit alten Installationsdateien unter »Schnelle Erfolge«.</translation>
    </message>
    <message>
        <source>Refreshing results in the background…</source>
        <translation>Ergebnisse werden im Hintergrund aktualisiert …</translation>
    </message>
    <message>
        <source>Lumivane blocked this folder because it is outside the supported developer cleanup locations.</source>
        <translation>Lumivane hat diesen Ordner gesperrt, weil er außerhalb der unterstützten Orte für das Aufräumen von Entwicklerspeicher liegt.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Dieser Ordner existiert nicht mehr. Aktualisieren Sie den Entwicklerspeicher, um die Liste zu erneuern.</translation>
    </message>
    <message>
        <source>There is no supported developer storage to clean up.</source>
        <translation>Es gibt keinen unterstützten Entwicklerspeicher zum Aufräumen.</translation>
    </message>
    <message>
        <source>Xcode could not remove unavailable simulators. </source>
        <translation>Xcode konnte nicht verfügbare Simulatoren nicht entfernen. </translation>
    </message>
    <message>
        <source>Open Xcode Settings and manage Platforms manually.</source>
        <translation>Öffnen Sie die Xcode-Einstellungen und verwalten Sie die Plattformen von Hand.</translation>
    </message>
    <message>
        <source>Measuring safe developer cleanup folders in the background…</source>
        <translation>Sicher aufräumbare Entwicklerordner werden im Hintergrund gemessen …</translation>
    </message>
    <message>
        <source>No supported developer cleanup folders were found.</source>
        <translation>Es wurden keine unterstützten Entwicklerordner zum Aufräumen gefunden.</translation>
    </message>
    <message>
        <source>Developer cleanup ready. Review complete folders before moving them to Trash.</source>
        <translation>Bereit zum Aufräumen. Prüfen Sie vollständige Ordner, bevor Sie sie in den Papierkorb verschieben.</translation>
    </message>
    <message>
        <source>Moving %1 to Trash…</source>
        <translation>%1 wird in den Papierkorb verschoben …</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>Developer folder was left in place.</source>
        <translation>Der Entwicklerordner wurde nicht verschoben.</translation>
    </message>
    <message>
        <source>Moved %1 to Trash. Reopen the developer tool when you want it regenerated.</source>
        <translation>%1 wurde in den Papierkorb verschoben. Öffnen Sie das Entwicklerwerkzeug erneut, wenn es neu erstellt werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation>
            <numerusform>%n Entwicklerordner wird zum Verschieben in den Papierkorb vorbereitet …</numerusform>
            <numerusform>%n Entwicklerordner werden zum Verschieben in den Papierkorb vorbereitet …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation>
            <numerusform>Entwicklerordner werden in den Papierkorb verschoben … %1 von %n</numerusform>
            <numerusform>Entwicklerordner werden in den Papierkorb verschoben … %1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation>
            <numerusform>Aufräumen beendet. %n Ordner wurde nicht verschoben; schließen Sie die zugehörigen Entwicklerwerkzeuge und versuchen Sie es erneut.</numerusform>
            <numerusform>Aufräumen beendet. %n Ordner wurden nicht verschoben; schließen Sie die zugehörigen Entwicklerwerkzeuge und versuchen Sie es erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup complete. Developer folders are recoverable from Trash.</source>
        <translation>Aufräumen abgeschlossen. Die Entwicklerordner lassen sich aus dem Papierkorb wiederherstellen.</translation>
    </message>
    <message>
        <source>Asking Xcode to remove unavailable simulator devices…</source>
        <translation>Xcode wird gebeten, nicht verfügbare Simulatorgeräte zu entfernen …</translation>
    </message>
    <message>
        <source>Xcode removed unavailable simulator devices. Scan again to refresh storage totals.</source>
        <translation>Xcode hat nicht verfügbare Simulatorgeräte entfernt. Scannen Sie erneut, um die Speichersummen zu aktualisieren.</translation>
    </message>
    <message>
        <source>Simulator cleanup did not complete.</source>
        <translation>Das Aufräumen der Simulatoren wurde nicht abgeschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation>
            <numerusform>Objekte werden wiederhergestellt … %1 von %Ln</numerusform>
            <numerusform>Objekte werden wiederhergestellt … %1 von %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln Objekt wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
            <numerusform>%Ln Objekte wiederhergestellt, %1 im Papierkorb geblieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation>
            <numerusform>Wiederherstellung von %Ln Objekt wird vorbereitet …</numerusform>
            <numerusform>Wiederherstellung von %Ln Objekten wird vorbereitet …</numerusform>
        </translation>
    </message>
    <message>
        <source>Item was not removed.</source>
        <translation>Das Objekt wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.</source>
        <translation>In den Papierkorb verschoben. Stellen Sie es bei Bedarf aus dem Papierkorb wieder her. Der Speicherplatz wird frei, wenn der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>Select at least one removable item first.</source>
        <translation>Wählen Sie zuerst mindestens ein entfernbares Objekt aus.</translation>
    </message>
    <message>
        <source>Cleanup complete. Items are recoverable from Trash.</source>
        <translation>Aufräumen abgeschlossen. Die Objekte lassen sich aus dem Papierkorb wiederherstellen.</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation>
            <numerusform>Aufräumen beendet. %n Objekt wurde nicht verschoben, weil das System den Zugriff nicht erlaubt hat.</numerusform>
            <numerusform>Aufräumen beendet. %n Objekte wurden nicht verschoben, weil das System den Zugriff nicht erlaubt hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder is no longer in the scan results. Scan again to refresh them.</source>
        <translation>Dieser Ordner ist nicht mehr in den Scan-Ergebnissen. Scannen Sie erneut, um sie zu aktualisieren.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation>
            <numerusform>%n ausgewähltes Objekt wird zum Verschieben in den Papierkorb vorbereitet …</numerusform>
            <numerusform>%n ausgewählte Objekte werden zum Verschieben in den Papierkorb vorbereitet …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation>
            <numerusform>Ausgewählte Objekte werden in den Papierkorb verschoben … %1 von %Ln</numerusform>
            <numerusform>Ausgewählte Objekte werden in den Papierkorb verschoben … %1 von %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open folder “%1”: %2.</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>1 Ordner konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 folders could not be read.</source>
        <translation>%1 Ordner konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message>
        <source>Exact duplicates: the verification was stopped.</source>
        <translation>Exakte Duplikate: Die Überprüfung wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>Exact duplicates: %Ln group(s), %1 reclaimable</source>
        <translation>
            <numerusform>Exakte Duplikate: %Ln Gruppe, %1 freigebbar</numerusform>
            <numerusform>Exakte Duplikate: %Ln Gruppen, %1 freigebbar</numerusform>
        </translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message numerus="yes">
        <source>%1 reclaimable: %Ln files of %2 each</source>
        <translation>
            <numerusform>%1 freigebbar: %Ln Datei zu je %2</numerusform>
            <numerusform>%1 freigebbar: %Ln Dateien zu je %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to delete, with verified copies:</source>
        <translation>Sicher löschbar, mit überprüften Kopien:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 (%2 Byte)</numerusform>
            <numerusform>%1 (%2 Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan was stopped; these are the results found so far.</source>
        <translation>Der Scan wurde abgebrochen; dies sind die bisher gefundenen Ergebnisse.</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Largest files:</source>
        <translation>Größte Dateien:</translation>
    </message>
    <message>
        <source>Review lists:</source>
        <translation>Prüflisten:</translation>
    </message>
    <message>
        <source>Safe to delete:</source>
        <translation>Sicher löschbar:</translation>
    </message>
    <message>
        <source>Old files:</source>
        <translation>Alte Dateien:</translation>
    </message>
    <message>
        <source>Quick wins:</source>
        <translation>Schnelle Erfolge:</translation>
    </message>
    <message>
        <source>Plan, large:</source>
        <translation>Plan, groß:</translation>
    </message>
    <message>
        <source>Plan, old:</source>
        <translation>Plan, alt:</translation>
    </message>
    <message>
        <source>Plan, quick wins:</source>
        <translation>Plan, schnelle Erfolge:</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) could not be read:</source>
        <translation>
            <numerusform>%1 Ordner konnte nicht gelesen werden:</numerusform>
            <numerusform>%1 Ordner konnten nicht gelesen werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more</source>
        <translation>
            <numerusform>… und %1 weiterer</numerusform>
            <numerusform>… und %1 weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 on disk</source>
        <translation>, %1 auf dem Datenträger</translation>
    </message>
    <message>
        <source> (%1 on disk)</source>
        <translation> (%1 auf dem Datenträger)</translation>
    </message>
    <message>
        <source>Trash:</source>
        <translation>Papierkorb:</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 auf dem Datenträger</translation>
    </message>
    <message>
        <source>Hidden files and folders were left out.</source>
        <translation>Versteckte Dateien und Ordner wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Clear</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Clean Up Selected Items</source>
        <translation>Ausgewählte aufräumen</translation>
    </message>
</context>
<context>
    <name>SettingsState</name>
    <message>
        <source>Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, paths, contents, or scan results.</source>
        <translation>Lumivane sendet nur die in den Papierkorb verschobenen Bytes und eine pseudonyme Installationskennung – nie Dateinamen, Pfade, Inhalte oder Scan-Ergebnisse.</translation>
    </message>
    <message>
        <source>Off by default. Lumivane does not send cleanup totals.</source>
        <translation>Standardmäßig aus. Lumivane sendet keine Aufräumsummen.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Lumivane Settings</source>
        <translation>Lumivane-Einstellungen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Share anonymous cleaned-space totals</source>
        <translation>Anonyme Aufräumsummen teilen</translation>
    </message>
</context>
<context>
    <name>ShellHeader</name>
    <message>
        <source>Search files and folders</source>
        <translation>Dateien und Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Search All Files</source>
        <translation>Alle Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Searches the names and folders of all files</source>
        <translation>Durchsucht die Namen und Ordner aller Dateien</translation>
    </message>
    <message>
        <source>Searches all files: typing shows All Files</source>
        <translation>Durchsucht alle Dateien: Tippen zeigt „Alle Dateien“</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation>
            <numerusform>Aufräumen: %1 von %Ln</numerusform>
            <numerusform>Aufräumen: %1 von %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation>
            <numerusform>%Ln Datei gefunden</numerusform>
            <numerusform>%Ln Dateien gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Duplikate werden überprüft: %1 von %Ln Datei geprüft, %2 gelesen</numerusform>
            <numerusform>Duplikate werden überprüft: %1 von %Ln Dateien geprüft, %2 gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying duplicates</source>
        <translation>Duplikate werden überprüft</translation>
    </message>
    <message>
        <source>No file manager could show “%1”.</source>
        <translation>Keine Dateiverwaltung konnte „%1“ anzeigen.</translation>
    </message>
    <message>
        <source>No application could open “%1”.</source>
        <translation>Keine Anwendung konnte „%1“ öffnen.</translation>
    </message>
    <message>
        <source>No file manager could open the Trash.</source>
        <translation>Keine Dateiverwaltung konnte den Papierkorb öffnen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln ausgewählt</numerusform>
            <numerusform>%Ln ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 werden in den Papierkorb verschoben</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation>
            <numerusform>%Ln ausgewähltes Objekt ist nicht als sicher löschbar markiert</numerusform>
            <numerusform>%Ln ausgewählte Objekte sind nicht als sicher löschbar markiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation>
            <numerusform>%Ln Objekt in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Objekte in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected items are not marked Safe to Delete. Confirm you recognize them before continuing. Lumivane will leave protected locations untouched, and moved items remain recoverable until Trash is emptied.</source>
        <translation>Einige ausgewählte Objekte sind nicht als sicher löschbar markiert. Bestätigen Sie, dass Sie sie kennen, bevor Sie fortfahren. Lumivane lässt geschützte Orte unberührt, und verschobene Objekte können wiederhergestellt werden, bis der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.</source>
        <translation>Jedes ausgewählte Objekt ist als sicher löschbar markiert. Lumivane prüft sie erneut und verschiebt sie in den Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation>
            <numerusform>%Ln Objekt in den Papierkorb verschieben</numerusform>
            <numerusform>%Ln Objekte in den Papierkorb verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>No file manager is installed to open the Trash.</source>
        <translation>Es ist keine Dateiverwaltung installiert, die den Papierkorb öffnen könnte.</translation>
    </message>
    <message>
        <source>No file manager is installed to show “%1”.</source>
        <translation>Es ist keine Dateiverwaltung installiert, die „%1“ anzeigen könnte.</translation>
    </message>
    <message>
        <source>No terminal could open in “%1”.</source>
        <translation>Kein Terminal konnte in „%1“ geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Lumivane</source>
        <translation>Lumivane</translation>
    </message>
    <message>
        <source>100% local</source>
        <translation>100 % lokal</translation>
    </message>
    <message>
        <source>Names and scan results never leave your computer.</source>
        <translation>Namen und Scan-Ergebnisse verlassen nie Ihren Rechner.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Sicher löschbar</translation>
    </message>
    <message>
        <source>Cleanup Plan</source>
        <translation>Aufräumplan</translation>
    </message>
    <message>
        <source>Quick Wins</source>
        <translation>Schnelle Erfolge</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Old Files</source>
        <translation>Alte Dateien</translation>
    </message>
    <message>
        <source>Exact Duplicates</source>
        <translation>Exakte Duplikate</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Entwickler-Ballast</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
</context>
<context>
    <name>SortableFileList</name>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
</context>
<context>
    <name>SortedFileList</name>
    <message numerus="yes">
        <source>Load %n more</source>
        <translation>
            <numerusform>%n weiteres laden</numerusform>
            <numerusform>%n weitere laden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln results</source>
        <translation>
            <numerusform>%Ln Ergebnis</numerusform>
            <numerusform>%Ln Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln Datei · %1</numerusform>
            <numerusform>%Ln Dateien · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation>
            <numerusform>%Ln Datei wird sortiert …</numerusform>
            <numerusform>%Ln Dateien werden sortiert …</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Sortieren …</translation>
    </message>
    <message>
        <source>No photos found</source>
        <translation>Keine Fotos gefunden</translation>
    </message>
    <message>
        <source>No videos found</source>
        <translation>Keine Videos gefunden</translation>
    </message>
    <message>
        <source>No audio found</source>
        <translation>Keine Audiodateien gefunden</translation>
    </message>
    <message>
        <source>No archives found</source>
        <translation>Keine Archive gefunden</translation>
    </message>
    <message>
        <source>No documents found</source>
        <translation>Keine Dokumente gefunden</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Keine Anwendungen gefunden</translation>
    </message>
    <message>
        <source>No other found</source>
        <translation>Keine sonstigen Dateien gefunden</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>It does not exist.</source>
        <translation>Es existiert nicht.</translation>
    </message>
    <message>
        <source>It is on a read-only file system, where nothing can be moved.</source>
        <translation>Es liegt auf einem schreibgeschützten Dateisystem, auf dem nichts verschoben werden kann.</translation>
    </message>
    <message>
        <source>Your account may not open a folder on its path, so it cannot be checked or moved.</source>
        <translation>Ihr Konto darf einen Ordner auf seinem Pfad nicht öffnen, daher kann es weder geprüft noch verschoben werden.</translation>
    </message>
    <message>
        <source>Its path is longer than the system can handle; move a folder that holds it instead.</source>
        <translation>Sein Pfad ist länger, als das System verarbeiten kann; verschieben Sie stattdessen einen Ordner, der es enthält.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>Items cannot be put back from this Trash.</source>
        <translation>Aus diesem Papierkorb können keine Objekte wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>Would move to Trash: %1</source>
        <translation>Würde in den Papierkorb verschoben: %1</translation>
    </message>
    <message>
        <source>Moved to Trash: %1</source>
        <translation>In den Papierkorb verschoben: %1</translation>
    </message>
    <message>
        <source>Left in place: %1 — %2</source>
        <translation>Nicht verschoben: %1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.</source>
        <translation>
            <numerusform>Probelauf: %Ln Objekt (%1) würde in den Papierkorb verschoben, %2 würden nicht verschoben.</numerusform>
            <numerusform>Probelauf: %Ln Objekte (%1) würden in den Papierkorb verschoben, %2 würden nicht verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln item(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln Objekt (%1) in den Papierkorb verschoben, %2 nicht verschoben.</numerusform>
            <numerusform>%Ln Objekte (%1) in den Papierkorb verschoben, %2 nicht verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptying the Trash would then free %1 on disk.</source>
        <translation>Das Leeren des Papierkorbs gäbe dann %1 auf dem Datenträger frei.</translation>
    </message>
    <message>
        <source>Emptying the Trash frees %1 on disk.</source>
        <translation>Das Leeren des Papierkorbs gibt %1 auf dem Datenträger frei.</translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message numerus="yes">
        <source>%Ln file(s) too small to show in %1</source>
        <translation>
            <numerusform>%Ln Datei, zu klein zur Anzeige in %1</numerusform>
            <numerusform>%Ln Dateien, zu klein zur Anzeige in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln small item(s)</source>
        <translation>
            <numerusform>%Ln kleines Objekt</numerusform>
            <numerusform>%Ln kleine Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>See what’s taking up space.</source>
        <translation>Sehen Sie, was Speicherplatz belegt.</translation>
    </message>
    <message>
        <source>Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.</source>
        <translation>Lumivane analysiert Metadaten lokal, überprüft Duplikate anhand ihres Inhalts und hält jedes Aufräumen im Papierkorb wiederherstellbar.</translation>
    </message>
    <message>
        <source>Start with Downloads</source>
        <translation>Mit »Downloads« beginnen</translation>
    </message>
    <message>
        <source>Start here for installers, archives, and downloads you recognize. Review results before removal.</source>
        <translation>Beginnen Sie hier mit Installationsdateien, Archiven und Downloads, die Sie kennen. Prüfen Sie die Ergebnisse vor dem Entfernen.</translation>
    </message>
    <message>
        <source>Scan Home</source>
        <translation>Persönlichen Ordner scannen</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Scan Whole Computer</source>
        <translation>Ganzen Rechner scannen</translation>
    </message>
    <message>
        <source>Whole-computer scans skip folders your account cannot read.</source>
        <translation>Beim Scannen des ganzen Rechners werden Ordner übersprungen, die Ihr Konto nicht lesen kann.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>SHA-256 duplicates</source>
        <translation>SHA-256-Duplikate</translation>
    </message>
    <message>
        <source>Trash-first</source>
        <translation>Erst in den Papierkorb</translation>
    </message>
</context>
</TS>
