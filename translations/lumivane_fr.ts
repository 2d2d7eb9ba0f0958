<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. The icons are Tabler Icons under the MIT licence.</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure. Les icônes sont des Tabler Icons sous licence MIT.</translation>
    </message>
    <message>
        <source>Lumivane reads file metadata only. Names and scan results never leave your computer; with sharing on in Settings, it sends only bytes moved to Trash and a pseudonymous installation ID.</source>
        <translation>Lumivane ne lit que les métadonnées des fichiers. Les noms et les résultats d’analyse ne quittent jamais votre ordinateur ; avec le partage activé dans les Paramètres, il n’envoie que les octets mis à la corbeille et un identifiant d’installation pseudonyme.</translation>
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
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AllFilesView</name>
    <message>
        <source>No matching files</source>
        <translation>Aucun fichier correspondant</translation>
    </message>
    <message>
        <source>Try a different search or folder.</source>
        <translation>Essayez une autre recherche ou un autre dossier.</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Zéro ko</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>CategoryFilesView</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Suppression sûre</translation>
    </message>
    <message>
        <source>All in Category</source>
        <translation>Toute la catégorie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.</source>
        <translation>Instantané trié affiché. La liste sera actualisée et «&#xa0;Sélectionner&#xa0;» deviendra disponible à la fin de l’analyse.</translation>
    </message>
    <message>
        <source>This category has no files in the current scan.</source>
        <translation>Cette catégorie ne contient aucun fichier dans l’analyse actuelle.</translation>
    </message>
</context>
<context>
    <name>CleanupBucket</name>
    <message>
        <source>Select for review</source>
        <translation>Sélectionner pour examen</translation>
    </message>
</context>
<context>
    <name>CleanupBucketState</name>
    <message numerus="yes">
        <source>%Ln candidates · %1</source>
        <translation>
            <numerusform>%Ln candidat · %1</numerusform>
            <numerusform>%Ln candidats · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupPlanView</name>
    <message>
        <source>Your review queue</source>
        <translation>Votre liste à examiner</translation>
    </message>
    <message>
        <source>Only user-owned candidates are counted. Nothing moves until you confirm.</source>
        <translation>Seuls les candidats qui vous appartiennent sont comptés. Rien n’est déplacé sans votre confirmation.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espace à examiner</translation>
    </message>
    <message>
        <source>Old installers &amp; archives</source>
        <translation>Anciens installateurs et archives</translation>
    </message>
    <message>
        <source>Replaceable downloads older than 30 days</source>
        <translation>Téléchargements remplaçables de plus de 30 jours</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>User-owned files of 100 MB or more</source>
        <translation>Vos fichiers de 100 Mo ou plus</translation>
    </message>
    <message>
        <source>Old files</source>
        <translation>Fichiers anciens</translation>
    </message>
    <message>
        <source>Files not modified in more than one year</source>
        <translation>Fichiers non modifiés depuis plus d’un an</translation>
    </message>
    <message>
        <source>No cleanup candidates yet</source>
        <translation>Aucun candidat au nettoyage pour l’instant</translation>
    </message>
    <message>
        <source>Let this scan finish or choose a broader user folder such as Downloads or Home.</source>
        <translation>Laissez l’analyse se terminer ou choisissez un dossier plus large, comme «&#xa0;Téléchargements&#xa0;» ou votre dossier personnel.</translation>
    </message>
    <message>
        <source>Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.</source>
        <translation>Lumivane exclut de ce plan les emplacements gérés par le système et les dépendances individuelles de projets. Vérifiez toujours les noms et les dossiers avant de continuer.</translation>
    </message>
</context>
<context>
    <name>CleanupReceiptView</name>
    <message>
        <source>Put Back</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Ouvrir la corbeille</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CleanupRule</name>
    <message>
        <source>Wait until Put Back has finished.</source>
        <translation>Attendez la fin de la restauration.</translation>
    </message>
    <message>
        <source>Wait until the running cleanup has finished.</source>
        <translation>Attendez la fin du nettoyage en cours.</translation>
    </message>
    <message>
        <source>Nothing on this receipt is in the Trash any more.</source>
        <translation>Plus rien de ce reçu ne se trouve dans la corbeille.</translation>
    </message>
    <message>
        <source>Wait until the scan has finished.</source>
        <translation>Attendez la fin de l’analyse.</translation>
    </message>
    <message>
        <source>Wait until duplicate verification has finished.</source>
        <translation>Attendez la fin de la vérification des doublons.</translation>
    </message>
    <message>
        <source>Wait until developer storage has been measured.</source>
        <translation>Attendez que le stockage de développement soit mesuré.</translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulation&#xa0;: %Ln élément serait restauré, %1 resterai(en)t dans la corbeille.</numerusform>
            <numerusform>Simulation&#xa0;: %Ln éléments seraient restaurés, %1 resterai(en)t dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille.</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>Simulation&#xa0;: %Ln élément serait restauré, %1 resterai(en)t dans la corbeille, %2 ne sont plus dans la corbeille.</numerusform>
            <numerusform>Simulation&#xa0;: %Ln éléments seraient restaurés, %1 resterai(en)t dans la corbeille, %2 ne sont plus dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille, %2 ne sont plus dans la corbeille.</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille, %2 ne sont plus dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: the history did not answer in time</source>
        <translation>lumivane-cli&#xa0;: l’historique n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>Changes: no earlier scan of this folder in the history.</source>
        <translation>Changements&#xa0;: l’historique ne contient aucune analyse antérieure de ce dossier.</translation>
    </message>
    <message>
        <source>Changes since %1 (scan of %2): %3</source>
        <translation>Changements depuis le %1 (analyse de %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nouveau)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(supprimé)</translation>
    </message>
    <message>
        <source>Grew most:</source>
        <translation>Plus forte hausse&#xa0;:</translation>
    </message>
    <message>
        <source>Shrank most:</source>
        <translation>Plus forte baisse&#xa0;:</translation>
    </message>
    <message>
        <source>New large files:</source>
        <translation>Nouveaux fichiers volumineux&#xa0;:</translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli&#xa0;: il n’y a aucune corbeille depuis laquelle restaurer</translation>
    </message>
    <message>
        <source>lumivane-cli: the history holds no cleanup %1</source>
        <translation>lumivane-cli&#xa0;: l’historique ne contient aucun nettoyage %1</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Serait restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1 — %2</source>
        <translation>Absent de la corbeille&#xa0;: %1 — %2</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Resté dans la corbeille&#xa0;: %1 — %2</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>lumivane-cli: cannot write the report: %1</source>
        <translation>lumivane-cli&#xa0;: impossible d’écrire le rapport&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Quitter Lumivane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>À propos de Lumivane</translation>
    </message>
</context>
<context>
    <name>DeveloperCommand</name>
    <message numerus="yes">
        <source>Developer storage: %Ln folder(s), %1</source>
        <translation>
            <numerusform>Stockage de développement&#xa0;: %Ln dossier, %1</numerusform>
            <numerusform>Stockage de développement&#xa0;: %Ln dossiers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln developer folder(s) (%1) to the Trash?</source>
        <translation>
            <numerusform>Mettre %Ln dossier de développement (%1) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %Ln dossiers de développement (%1) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Left in place: %1</source>
        <translation>Laissé en place&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln folder(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln dossier (%1) mis à la corbeille, %2 laissé(s) en place.</numerusform>
            <numerusform>%Ln dossiers (%1) mis à la corbeille, %2 laissé(s) en place.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: moving folders to the Trash needs a confirmation; run it on a terminal or pass --yes</source>
        <translation>lumivane-cli&#xa0;: mettre des dossiers à la corbeille demande une confirmation&#xa0;; lancez la commande dans un terminal ou ajoutez --yes</translation>
    </message>
    <message>
        <source>lumivane-cli: stopped</source>
        <translation>lumivane-cli&#xa0;: interrompu</translation>
    </message>
    <message>
        <source>Nothing was moved.</source>
        <translation>Rien n’a été déplacé.</translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Clean up %1 of developer storage?</source>
        <translation>Nettoyer %1 de stockage de développement&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation>
            <numerusform>Mettre %Ln dossier à la corbeille</numerusform>
            <numerusform>Mettre %Ln dossiers à la corbeille</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkView</name>
    <message>
        <source>Regeneratable developer storage</source>
        <translation>Stockage de développement régénérable</translation>
    </message>
    <message>
        <source>Complete folders only—never individual runtime or dependency files.</source>
        <translation>Dossiers complets uniquement — jamais de fichiers isolés d’exécution ou de dépendances.</translation>
    </message>
    <message>
        <source>reviewable</source>
        <translation>à examiner</translation>
    </message>
    <message>
        <source>Xcode-managed cleanup</source>
        <translation>Nettoyage géré par Xcode</translation>
    </message>
    <message>
        <source>Unavailable simulator devices</source>
        <translation>Appareils de simulation indisponibles</translation>
    </message>
    <message>
        <source>Runs Apple’s &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. This does not touch active simulators, but this action is not recoverable from Trash.</source>
        <translation>Exécute la commande d’Apple &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. Les simulateurs actifs ne sont pas touchés, mais cette action ne peut pas être annulée depuis la corbeille.</translation>
    </message>
    <message>
        <source>Remove unavailable</source>
        <translation>Supprimer les indisponibles</translation>
    </message>
    <message>
        <source>Measuring developer folders without blocking the app…</source>
        <translation>Mesure des dossiers de développement sans bloquer l’application…</translation>
    </message>
    <message>
        <source>Developer storage looks clean</source>
        <translation>Le stockage de développement semble propre</translation>
    </message>
    <message>
        <source>No supported caches, DerivedData, or scanned node_modules folders were found.</source>
        <translation>Aucun cache pris en charge, aucun DerivedData ni aucun dossier node_modules analysé n’a été trouvé.</translation>
    </message>
    <message>
        <source>Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.</source>
        <translation>Lumivane revérifiera chaque dossier pris en charge et le mettra à la corbeille. Fermez d’abord Xcode et les autres outils de développement. Vous pourrez restaurer ces dossiers tant que vous n’aurez pas vidé la corbeille.</translation>
    </message>
    <message>
        <source>Remove unavailable simulator devices?</source>
        <translation>Supprimer les appareils de simulation indisponibles&#xa0;?</translation>
    </message>
    <message>
        <source>Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.</source>
        <translation>Xcode supprimera définitivement les appareils de simulation qu’il marque comme indisponibles. Les appareils et environnements d’exécution actifs ne sont pas concernés.</translation>
    </message>
    <message>
        <source>Remove Unavailable Devices</source>
        <translation>Supprimer les appareils indisponibles</translation>
    </message>
    <message>
        <source>Clean Up All Developer Folders</source>
        <translation>Nettoyer tous les dossiers de développement</translation>
    </message>
</context>
<context>
    <name>DeveloperTargetRow</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Afficher %1 dans le dossier</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mettre %1 à la corbeille</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mettre le dossier à la corbeille</translation>
    </message>
</context>
<context>
    <name>DeveloperTargets</name>
    <message>
        <source>Safety validation failed; the folder was left in place.</source>
        <translation>La vérification de sécurité a échoué&#xa0;; le dossier a été laissé en place.</translation>
    </message>
    <message>
        <source>The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.</source>
        <translation>Le système n’a pas autorisé Lumivane à déplacer ce dossier. Fermez l’outil de développement concerné et réessayez.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Ce dossier n’existe plus. Actualisez le stockage de développement pour mettre la liste à jour.</translation>
    </message>
    <message>
        <source>Xcode DerivedData</source>
        <translation>DerivedData d’Xcode</translation>
    </message>
    <message>
        <source>Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup.</source>
        <translation>Index de compilation et fichiers intermédiaires. Xcode les recrée&#xa0;; fermez Xcode avant le nettoyage.</translation>
    </message>
    <message>
        <source>npm download cache</source>
        <translation>Cache de téléchargement npm</translation>
    </message>
    <message>
        <source>Downloaded package cache. npm recreates it as packages are installed.</source>
        <translation>Cache des paquets téléchargés. npm le recrée lors de l’installation des paquets.</translation>
    </message>
    <message>
        <source>Gradle cache</source>
        <translation>Cache Gradle</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build cache. Gradle recreates it when needed.</source>
        <translation>Dépendances téléchargées et cache de compilation. Gradle le recrée au besoin.</translation>
    </message>
    <message>
        <source>Homebrew cache</source>
        <translation>Cache Homebrew</translation>
    </message>
    <message>
        <source>Downloaded formula and cask files. Homebrew can download them again.</source>
        <translation>Fichiers de formules et de casks téléchargés. Homebrew peut les télécharger à nouveau.</translation>
    </message>
    <message>
        <source>pip download cache</source>
        <translation>Cache de téléchargement pip</translation>
    </message>
    <message>
        <source>Downloaded Python packages. pip downloads them again when needed.</source>
        <translation>Paquets Python téléchargés. pip les télécharge à nouveau au besoin.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Cache Yarn</translation>
    </message>
    <message>
        <source>Downloaded package cache. Yarn recreates it as packages are installed.</source>
        <translation>Cache des paquets téléchargés. Yarn le recrée lors de l’installation des paquets.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>Magasin pnpm</translation>
    </message>
    <message>
        <source>Downloaded package store. pnpm downloads packages again as projects are installed.</source>
        <translation>Magasin des paquets téléchargés. pnpm télécharge à nouveau les paquets lors de l’installation des projets.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Registre Cargo</translation>
    </message>
    <message>
        <source>Downloaded crate index and sources. Cargo downloads them again when needed.</source>
        <translation>Index et sources des crates téléchargés. Cargo les télécharge à nouveau au besoin.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Cache de compilation Go</translation>
    </message>
    <message>
        <source>Compiled packages and test results. Go rebuilds them when needed.</source>
        <translation>Paquets compilés et résultats de tests. Go les reconstruit au besoin.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Dépôt Maven</translation>
    </message>
    <message>
        <source>Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally.</source>
        <translation>Dépendances téléchargées. Maven les télécharge à nouveau&#xa0;; réinstallez les artefacts que vous avez compilés localement.</translation>
    </message>
    <message>
        <source>Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.</source>
        <translation>Dépendances de projet. Vérifiez que le projet a un fichier de verrouillage des paquets et réinstallez-les après le nettoyage.</translation>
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
        <translation>Mettre %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>%1 The complete folder will be recoverable until you empty Trash.</source>
        <translation>%1 Le dossier complet restera récupérable tant que vous n’aurez pas vidé la corbeille.</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupHeader</name>
    <message>
        <source>Recommended keeper is marked below</source>
        <translation>Le fichier à conserver recommandé est marqué ci-dessous</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Sélectionner les copies</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupsModel</name>
    <message>
        <source>%1 recoverable · SHA-256 match</source>
        <translation>%1 récupérables · SHA-256 identique</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>GARDER</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Find exact duplicates</source>
        <translation>Trouver les doublons exacts</translation>
    </message>
    <message>
        <source>The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.</source>
        <translation>L’analyse rapide regroupe les candidats par taille. Lancez la vérification quand vous en avez besoin&#xa0;; Lumivane comparera alors leurs empreintes SHA-256.</translation>
    </message>
    <message>
        <source>Analyze Duplicates</source>
        <translation>Analyser les doublons</translation>
    </message>
    <message>
        <source>Verifying duplicate candidates…</source>
        <translation>Vérification des doublons potentiels…</translation>
    </message>
    <message>
        <source>This reads file contents in the background. You can keep using other Lumivane views.</source>
        <translation>Le contenu des fichiers est lu en arrière-plan. Vous pouvez continuer à utiliser les autres vues de Lumivane.</translation>
    </message>
    <message>
        <source>No exact duplicates</source>
        <translation>Aucun doublon exact</translation>
    </message>
    <message>
        <source>No matching SHA-256 fingerprints were found among files larger than 1 MB.</source>
        <translation>Aucune empreinte SHA-256 identique n’a été trouvée parmi les fichiers de plus de 1 Mo.</translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Verified byte-for-byte duplicate with a recommended keeper.</source>
        <translation>Doublon vérifié octet par octet, avec un fichier à conserver recommandé.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SÛR</translation>
    </message>
    <message>
        <source>Review and move to Trash</source>
        <translation>Examiner et mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>Mettre %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.</source>
        <translation>Suppression sûre&#xa0;: %1 Lumivane revérifiera le fichier et le mettra à la corbeille.</translation>
    </message>
    <message>
        <source>Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no longer need it. It remains recoverable until Trash is emptied.</source>
        <translation>Lumivane n’a pas marqué ce fichier comme supprimable sans risque. Confirmez que vous le reconnaissez et n’en avez plus besoin. Il reste récupérable tant que la corbeille n’est pas vidée.</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, dans %3</translation>
    </message>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Ne libère aucun espace&#xa0;: ce fichier a un autre nom</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Sélectionner pour le nettoyage</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Sélectionner %1 pour le nettoyage</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Afficher %1 dans le dossier</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Pourquoi %1 ne peut pas être mis à la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mettre %1 à la corbeille</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modifié le %1</translation>
    </message>
</context>
<context>
    <name>FileSortOption</name>
    <message>
        <source>Largest First</source>
        <translation>Les plus grands d’abord</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Les plus petits d’abord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Les plus récents</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Les plus anciens</translation>
    </message>
</context>
<context>
    <name>FolderArgument</name>
    <message>
        <source>lumivane-cli: cannot open folder %1: %2</source>
        <translation>lumivane-cli&#xa0;: impossible d’ouvrir le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FolderBrowser</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>Mettre %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and it remains recoverable until Trash is emptied.</source>
        <translation>Le dossier entier est déplacé, avec les %1 (%2) que Lumivane y a trouvés et tout ce qu’il n’a pas listé. Confirmez que vous le reconnaissez et n’en avez plus besoin. Lumivane revérifiera d’abord le dossier, et il restera récupérable tant que la corbeille n’est pas vidée.</translation>
    </message>
</context>
<context>
    <name>FolderChildRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Sélectionner pour le nettoyage</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Sélectionner %1 pour le nettoyage</translation>
    </message>
    <message>
        <source>Share of the folder</source>
        <translation>Part du dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Afficher %1 dans le dossier</translation>
    </message>
    <message>
        <source>Review and move the whole folder to Trash</source>
        <translation>Examiner et mettre le dossier entier à la corbeille</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Pourquoi %1 ne peut pas être mis à la corbeille</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mettre %1 à la corbeille</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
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
        <translation>Dossiers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FoldersView</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Treemap of %1</source>
        <translation>Carte proportionnelle de %1</translation>
    </message>
    <message>
        <source>Adding up folders…</source>
        <translation>Calcul de la taille des dossiers…</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <source>Folder totals appear as the scan finds files.</source>
        <translation>Les totaux des dossiers apparaissent à mesure que l’analyse trouve des fichiers.</translation>
    </message>
    <message>
        <source>This folder holds no files that Lumivane scans.</source>
        <translation>Ce dossier ne contient aucun fichier analysé par Lumivane.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mettre le dossier à la corbeille</translation>
    </message>
    <message>
        <source>Treemap colours</source>
        <translation>Couleurs de la carte arborescente</translation>
    </message>
    <message>
        <source>Small items</source>
        <translation>Petits éléments</translation>
    </message>
</context>
<context>
    <name>FreedSpace</name>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Ne libère aucun espace : ce fichier a un autre nom</translation>
    </message>
    <message>
        <source>May free less: shares data with other files or snapshots</source>
        <translation>Peut libérer moins : partage des données avec d’autres fichiers ou des instantanés</translation>
    </message>
    <message>
        <source>Already sharing storage</source>
        <translation>Partage déjà son stockage</translation>
    </message>
</context>
<context>
    <name>FreedesktopTrash</name>
    <message>
        <source>The Trash cannot be moved into itself.</source>
        <translation>La corbeille ne peut pas être mise dans elle-même.</translation>
    </message>
    <message>
        <source>The system does not allow this item to be removed from its folder.</source>
        <translation>Le système ne permet pas de retirer cet élément de son dossier.</translation>
    </message>
    <message>
        <source>The Trash information file could not be created: %1</source>
        <translation>Le fichier d’informations de la corbeille n’a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Trash information file could not be written: %1</source>
        <translation>Le fichier d’informations de la corbeille n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Trash already holds too many items with this name.</source>
        <translation>La corbeille contient déjà trop d’éléments portant ce nom.</translation>
    </message>
    <message>
        <source>This item cannot be moved to the Trash.</source>
        <translation>Cet élément ne peut pas être mis à la corbeille.</translation>
    </message>
    <message>
        <source>A folder on its path is a symbolic link or changed since it was checked.</source>
        <translation>Un dossier de son chemin est un lien symbolique ou a changé depuis la vérification.</translation>
    </message>
    <message>
        <source>The item does not exist.</source>
        <translation>L’élément n’existe pas.</translation>
    </message>
    <message>
        <source>It holds a mount point of another file system (%1); moving it would take that file system&apos;s files along.</source>
        <translation>Il contient un point de montage d’un autre système de fichiers (%1)&#xa0;; le déplacer emporterait les fichiers de ce système de fichiers.</translation>
    </message>
    <message>
        <source>The Trash folder could not be created: %1</source>
        <translation>Le dossier de la corbeille n’a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no usable Trash on the file system that holds it, and items are never copied to another file system.</source>
        <translation>Il n’y a pas de corbeille utilisable sur son système de fichiers, et les éléments ne sont jamais copiés vers un autre système de fichiers.</translation>
    </message>
    <message>
        <source>A folder on its original path is now a symbolic link or a file; it stays in the Trash.</source>
        <translation>Un dossier de son chemin d’origine est maintenant un lien symbolique ou un fichier&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its original folder could not be opened or created: %1</source>
        <translation>Son dossier d’origine n’a pas pu être ouvert ou créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Something else now has its original name (%1); it stays in the Trash so that nothing is overwritten.</source>
        <translation>Un autre élément porte maintenant son nom d’origine (%1)&#xa0;; il reste dans la corbeille pour que rien ne soit écrasé.</translation>
    </message>
    <message>
        <source>This Trash entry does not name a place to put it back.</source>
        <translation>Cette entrée de la corbeille n’indique aucun emplacement où la restaurer.</translation>
    </message>
    <message>
        <source>It is no longer in the Trash.</source>
        <translation>Il n’est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>The Trash now holds a different item under its name; that item stays in the Trash.</source>
        <translation>La corbeille contient maintenant un autre élément sous son nom&#xa0;; cet élément reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its original folder is now on another file system, and items are never copied; it stays in the Trash.</source>
        <translation>Son dossier d’origine est maintenant sur un autre système de fichiers, et les éléments ne sont jamais copiés&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>It could not be put back: %1</source>
        <translation>Il n’a pas pu être restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its file system offers no way to move it that could not replace an item of the same name in the Trash; it was left in place.</source>
        <translation>Son système de fichiers n’offre aucun moyen de le déplacer sans risquer de remplacer un élément du même nom dans la corbeille&#xa0;; il a été laissé en place.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked; that item went back to its name, and nothing was moved.</source>
        <translation>Un autre élément a pris sa place après la vérification&#xa0;; cet élément a retrouvé son nom, et rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked and went to the Trash instead; it could not be moved back (%1) and is in the Trash as %2.</source>
        <translation>Un autre élément a pris sa place après la vérification et est allé à la corbeille à sa place&#xa0;; il n’a pas pu être remis en place (%1) et se trouve dans la corbeille sous le nom %2.</translation>
    </message>
    <message>
        <source>The list of mounted file systems cannot be read, so it cannot be confirmed that no other file system is mounted inside this folder.</source>
        <translation>La liste des systèmes de fichiers montés ne peut pas être lue, il est donc impossible de confirmer qu’aucun autre système de fichiers n’est monté dans ce dossier.</translation>
    </message>
    <message>
        <source>Its Trash folder is no longer a private folder of yours (it is a link, belongs to another user, or others may write to it); nothing is taken out of it.</source>
        <translation>Son dossier de corbeille n’est plus un dossier privé à vous (c’est un lien, il appartient à un autre utilisateur, ou d’autres peuvent y écrire)&#xa0;; rien n’en est retiré.</translation>
    </message>
    <message>
        <source>It is not in a Trash folder of yours.</source>
        <translation>Il n’est dans aucun de vos dossiers de corbeille.</translation>
    </message>
    <message>
        <source>It belongs to another user; it stays in the Trash.</source>
        <translation>Il appartient à un autre utilisateur&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its Trash information file is gone or cannot be read, so nothing says where it belongs; it stays in the Trash.</source>
        <translation>Son fichier d’informations de corbeille a disparu ou est illisible, rien n’indique donc où il doit aller&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its Trash information file names a place outside what its Trash may hold; it stays in the Trash.</source>
        <translation>Son fichier d’informations de corbeille indique un emplacement hors de ce que sa corbeille peut contenir&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its Trash entry now says it came from %1; it stays in the Trash.</source>
        <translation>Son entrée de corbeille indique maintenant qu’il vient de %1&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its file system offers no way to put it back that could not replace an item of the same name; it stays in the Trash.</source>
        <translation>Son système de fichiers n’offre aucun moyen de le restaurer sans risquer de remplacer un élément du même nom&#xa0;; il reste dans la corbeille.</translation>
    </message>
    <message>
        <source>Its Trash entry changed while it was being put back; it stays in the Trash.</source>
        <translation>Son entrée de corbeille a changé pendant la restauration&#xa0;; il reste dans la corbeille.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Put back on %1</source>
        <translation>Restauré le %1</translation>
    </message>
    <message>
        <source>Emptied from the Trash</source>
        <translation>Supprimé de la corbeille</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No cleanups in the history.</source>
        <translation>Aucun nettoyage dans l’historique.</translation>
    </message>
    <message>
        <source>Cleanups, newest first:</source>
        <translation>Nettoyages, du plus récent au plus ancien&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s), %1, %2 still in the Trash</source>
        <translation>
            <numerusform>%Ln élément, %1, %2 encore dans la corbeille</numerusform>
            <numerusform>%Ln éléments, %1, %2 encore dans la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Put one back with: lumivane-cli restore --cleanup ID</source>
        <translation>Pour en restaurer un&#xa0;: lumivane-cli restore --cleanup ID</translation>
    </message>
</context>
<context>
    <name>ItemMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Ouvrir un terminal ici</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
</context>
<context>
    <name>ItemRules</name>
    <message>
        <source>Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.</source>
        <translation>Géré par Xcode. Supprimez les environnements de simulation inutilisés dans les réglages d’Xcode au lieu d’effacer leurs fichiers internes.</translation>
    </message>
    <message>
        <source>Managed system location. Use the owning application&apos;s storage settings.</source>
        <translation>Emplacement géré par le système. Utilisez les réglages de stockage de l’application concernée.</translation>
    </message>
    <message>
        <source>Application data in your home&apos;s app folders should be managed by the app that created it. Lumivane can reveal it, but will not remove it directly.</source>
        <translation>Les données d’application dans les dossiers d’applications de votre dossier personnel doivent être gérées par l’application qui les a créées. Lumivane peut les afficher, mais ne les supprimera pas directement.</translation>
    </message>
    <message>
        <source>Project dependency. Review the complete node_modules folder in your file manager; deleting individual binaries can break your project.</source>
        <translation>Dépendance de projet. Examinez le dossier node_modules complet dans votre gestionnaire de fichiers&#xa0;; supprimer des binaires isolés peut casser votre projet.</translation>
    </message>
    <message>
        <source>Old downloaded disk image. Removing it does not uninstall the app it contained.</source>
        <translation>Ancienne image disque téléchargée. La supprimer ne désinstalle pas l’application qu’elle contenait.</translation>
    </message>
    <message>
        <source>Old downloaded installer package. Removing it does not uninstall installed software.</source>
        <translation>Ancien paquet d’installation téléchargé. Le supprimer ne désinstalle pas les logiciels installés.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Choose a folder to scan</source>
        <translation>Choisir un dossier à analyser</translation>
    </message>
    <message>
        <source>Scan the folder again</source>
        <translation>Analyser à nouveau le dossier</translation>
    </message>
    <message>
        <source>Back from a category, or up one folder</source>
        <translation>Revenir d’une catégorie ou remonter d’un dossier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Quitter Lumivane</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Ouvrir la barre de menus</translation>
    </message>
    <message>
        <source>Open the menu of the current row</source>
        <translation>Ouvrir le menu de la ligne actuelle</translation>
    </message>
    <message>
        <source>Move to the previous or next row</source>
        <translation>Aller à la ligne précédente ou suivante</translation>
    </message>
    <message>
        <source>Select or deselect the current row</source>
        <translation>Sélectionner ou désélectionner la ligne actuelle</translation>
    </message>
    <message>
        <source>Open the current row</source>
        <translation>Ouvrir la ligne actuelle</translation>
    </message>
    <message>
        <source>Move the current row to Trash</source>
        <translation>Mettre la ligne actuelle à la corbeille</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Appuyer sur le bouton actif</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Aller au contrôle suivant ou précédent</translation>
    </message>
    <message>
        <source>Clear the search, or close a dialog</source>
        <translation>Effacer la recherche ou fermer une boîte de dialogue</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fermer les Paramètres</translation>
    </message>
    <message>
        <source>Search all files</source>
        <translation>Rechercher dans tous les fichiers</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LargeFilesView</name>
    <message>
        <source>No large files found</source>
        <translation>Aucun fichier volumineux trouvé</translation>
    </message>
    <message>
        <source>No files of at least 100 MB were found in this scan.</source>
        <translation>Aucun fichier d’au moins 100 Mo n’a été trouvé dans cette analyse.</translation>
    </message>
</context>
<context>
    <name>OldFilesView</name>
    <message>
        <source>Nothing old found</source>
        <translation>Rien d’ancien trouvé</translation>
    </message>
    <message>
        <source>No files in this scan are older than one year.</source>
        <translation>Aucun fichier de cette analyse n’a plus d’un an.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <source>Analyzed</source>
        <translation>Analysé</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation>Plus gros fichier</translation>
    </message>
    <message>
        <source>Storage categories</source>
        <translation>Catégories de stockage</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Plus gros éléments</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>Put Back was stopped before this item.</source>
        <translation>La restauration a été arrêtée avant cet élément.</translation>
    </message>
</context>
<context>
    <name>QuickWinsView</name>
    <message>
        <source>Low-risk place to start</source>
        <translation>Un point de départ peu risqué</translation>
    </message>
    <message>
        <source>Review old installers and archives before removing them.</source>
        <translation>Examinez les anciens installateurs et archives avant de les supprimer.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espace à examiner</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>No obvious quick wins</source>
        <translation>Aucun gain rapide évident</translation>
    </message>
    <message>
        <source>No installers or archives older than 30 days were found in this scan.</source>
        <translation>Aucun installateur ni aucune archive de plus de 30 jours n’a été trouvé dans cette analyse.</translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation>
            <numerusform>%n élément mis à la corbeille</numerusform>
            <numerusform>%n éléments mis à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation>
            <numerusform>…et %Ln autre.</numerusform>
            <numerusform>…et %Ln autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation>
            <numerusform>%n élément est resté en place car le système n’en a pas autorisé l’accès.</numerusform>
            <numerusform>%n éléments sont restés en place car le système n’en a pas autorisé l’accès.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put Back receipt</source>
        <translation>Reçu de restauration</translation>
    </message>
    <message>
        <source>Cleanup receipt</source>
        <translation>Reçu de nettoyage</translation>
    </message>
    <message>
        <source>Nothing was permanently deleted. Storage becomes available after you review and empty Trash.</source>
        <translation>Rien n’a été supprimé définitivement. L’espace sera libéré une fois que vous aurez examiné et vidé la corbeille.</translation>
    </message>
    <message>
        <source>Items that went back are in their folders and in the results again. The others are still in the Trash.</source>
        <translation>Les éléments restaurés sont de retour dans leurs dossiers et dans les résultats. Les autres sont toujours dans la corbeille.</translation>
    </message>
    <message>
        <source>Every item is back in its folder and in the results again.</source>
        <translation>Chaque élément est de retour dans son dossier et dans les résultats.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation>
            <numerusform>Restaurer %Ln élément&#xa0;?</numerusform>
            <numerusform>Restaurer %Ln éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation>
            <numerusform>%Ln élément (%1) retourne de la corbeille vers le dossier d’où il vient. Un élément dont la place est désormais prise reste dans la corbeille&#xa0;; rien n’est écrasé.</numerusform>
            <numerusform>%Ln éléments (%1) retournent de la corbeille vers les dossiers d’où ils viennent. Un élément dont la place est désormais prise reste dans la corbeille&#xa0;; rien n’est écrasé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation>
            <numerusform>%Ln élément sûr</numerusform>
            <numerusform>%Ln éléments sûrs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulation&#xa0;: %Ln élément serait restauré, %1 resterai(en)t dans la corbeille.</numerusform>
            <numerusform>Simulation&#xa0;: %Ln éléments seraient restaurés, %1 resterai(en)t dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille.</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>Simulation&#xa0;: %Ln élément serait restauré, %1 resterai(en)t dans la corbeille, %2 introuvable(s) dans la corbeille.</numerusform>
            <numerusform>Simulation&#xa0;: %Ln éléments seraient restaurés, %1 resterai(en)t dans la corbeille, %2 introuvable(s) dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille, %2 introuvable(s) dans la corbeille.</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille, %2 introuvable(s) dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli&#xa0;: il n’y a aucune corbeille depuis laquelle restaurer</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Serait restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restauré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1</source>
        <translation>Absent de la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Resté dans la corbeille&#xa0;: %1 — %2</translation>
    </message>
</context>
<context>
    <name>Revalidation</name>
    <message>
        <source>No Trash is available.</source>
        <translation>Aucune corbeille n’est disponible.</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>Impossible de mettre %1 à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. Administrator rights do not make system files yours to remove.</source>
        <translation>Lumivane ne peut pas supprimer cet élément. Affichez-le dans son dossier ou gérez-le dans l’application concernée. Les droits d’administrateur ne font pas des fichiers système des fichiers que vous pouvez supprimer.</translation>
    </message>
    <message>
        <source>Name the item itself: a path that ends in &quot;.&quot; or &quot;..&quot; is never moved.</source>
        <translation>Nommez l’élément lui-même&#xa0;: un chemin qui se termine par «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;» n’est jamais déplacé.</translation>
    </message>
    <message>
        <source>A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.</source>
        <translation>Un dossier de premier niveau de l’ordinateur. Lumivane déplace son contenu, jamais le dossier lui-même.</translation>
    </message>
    <message>
        <source>Your home folder is never moved whole. Choose the items inside it instead.</source>
        <translation>Votre dossier personnel n’est jamais déplacé en entier. Choisissez plutôt les éléments qu’il contient.</translation>
    </message>
    <message>
        <source>Another file system is mounted here. Lumivane moves what it holds, never the mount itself.</source>
        <translation>Un autre système de fichiers est monté ici. Lumivane déplace son contenu, jamais le point de montage lui-même.</translation>
    </message>
    <message>
        <source>Already in a Trash. Restore it or empty the Trash instead.</source>
        <translation>Déjà dans une corbeille. Restaurez-le ou videz plutôt la corbeille.</translation>
    </message>
    <message>
        <source>The file this copy was verified against has changed or is gone, so this copy may be the only one left. Verify duplicates again first.</source>
        <translation>Le fichier auquel cette copie a été comparée a changé ou a disparu&#xa0;; cette copie est peut-être la dernière. Vérifiez d’abord à nouveau les doublons.</translation>
    </message>
</context>
<context>
    <name>SafeToDeleteView</name>
    <message>
        <source>Conservative recommendations</source>
        <translation>Recommandations prudentes</translation>
    </message>
    <message>
        <source>Only items Lumivane can explain and revalidate are included.</source>
        <translation>Seuls les éléments que Lumivane peut justifier et revérifier sont inclus.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Select All Safe</source>
        <translation>Sélectionner tous les sûrs</translation>
    </message>
    <message>
        <source>Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.</source>
        <translation>Les anciens installateurs DMG et PKG du dossier «&#xa0;Téléchargements&#xa0;» sont retenus après 30 jours. Les copies en double vérifiées apparaissent une fois «&#xa0;Doublons exacts&#xa0;» terminé. Les documents et médias personnels ne sont jamais considérés comme sûrs.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SÛR</translation>
    </message>
    <message>
        <source>No safe recommendations yet</source>
        <translation>Aucune recommandation sûre pour l’instant</translation>
    </message>
    <message>
        <source>Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.</source>
        <translation>Terminez l’analyse ou lancez «&#xa0;Doublons exacts&#xa0;». Lumivane ne devine pas si un fichier peut être important.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message numerus="yes">
        <source>Verifying duplicates… %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Vérification des doublons… %1 fichier sur %Ln haché, %2 lus</numerusform>
            <numerusform>Vérification des doublons… %1 fichiers sur %Ln hachés, %2 lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message>
        <source>Stopped. You can start a smaller folder scan.</source>
        <translation>Arrêté. Vous pouvez lancer l’analyse d’un dossier plus petit.</translation>
    </message>
    <message>
        <source>Choose a folder for Lumivane to analyze. Your file data stays on this computer.</source>
        <translation>Choisissez un dossier à analyser par Lumivane. Les données de vos fichiers restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Scanning file metadata in the background…</source>
        <translation>Analyse des métadonnées des fichiers en arrière-plan…</translation>
    </message>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation>
            <numerusform>Analyse en cours… %Ln fichier trouvé. Les résultats peuvent être examinés dès qu’ils apparaissent.</numerusform>
            <numerusform>Analyse en cours… %Ln fichiers trouvés. Les résultats peuvent être examinés dès qu’ils apparaissent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Organizing results by size in the background…</source>
        <translation>Classement des résultats par taille en arrière-plan…</translation>
    </message>
    <message>
        <source>Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.</source>
        <translation>Analyse terminée. Établissez un plan de nettoyage ou commencez par les anciens installateurs dans «&#xa0;Gains rapides&#xa0;».</translation>
    </message>
    <message>
        <source>Refreshing results in the background…</source>
        <translation>Actualisation des résultats en arrière-plan…</translation>
    </message>
    <message>
        <source>Lumivane blocked this folder because it is outside the supported developer cleanup locations.</source>
        <translation>Lumivane a bloqué ce dossier, car il se trouve hors des emplacements de nettoyage de développement pris en charge.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Ce dossier n’existe plus. Actualisez le stockage de développement pour mettre la liste à jour.</translation>
    </message>
    <message>
        <source>There is no supported developer storage to clean up.</source>
        <translation>Il n’y a aucun stockage de développement pris en charge à nettoyer.</translation>
    </message>
    <message>
        <source>Xcode could not remove unavailable simulators. </source>
        <translation>Xcode n’a pas pu supprimer les simulateurs indisponibles. </translation>
    </message>
    <message>
        <source>Open Xcode Settings and manage Platforms manually.</source>
        <translation>Ouvrez les réglages d’Xcode et gérez les plateformes manuellement.</translation>
    </message>
    <message>
        <source>Measuring safe developer cleanup folders in the background…</source>
        <translation>Mesure en arrière-plan des dossiers de développement nettoyables sans risque…</translation>
    </message>
    <message>
        <source>No supported developer cleanup folders were found.</source>
        <translation>Aucun dossier de développement pris en charge n’a été trouvé.</translation>
    </message>
    <message>
        <source>Developer cleanup ready. Review complete folders before moving them to Trash.</source>
        <translation>Nettoyage de développement prêt. Examinez les dossiers complets avant de les mettre à la corbeille.</translation>
    </message>
    <message>
        <source>Moving %1 to Trash…</source>
        <translation>Mise de %1 à la corbeille…</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>Impossible de mettre %1 à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Developer folder was left in place.</source>
        <translation>Le dossier de développement a été laissé en place.</translation>
    </message>
    <message>
        <source>Moved %1 to Trash. Reopen the developer tool when you want it regenerated.</source>
        <translation>%1 a été mis à la corbeille. Rouvrez l’outil de développement quand vous voudrez qu’il soit régénéré.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation>
            <numerusform>Préparation de la mise à la corbeille de %n dossier de développement…</numerusform>
            <numerusform>Préparation de la mise à la corbeille de %n dossiers de développement…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation>
            <numerusform>Mise à la corbeille des dossiers de développement… %1 sur %n</numerusform>
            <numerusform>Mise à la corbeille des dossiers de développement… %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation>
            <numerusform>Nettoyage terminé. %n dossier est resté en place&#xa0;; fermez les outils de développement concernés et réessayez.</numerusform>
            <numerusform>Nettoyage terminé. %n dossiers sont restés en place&#xa0;; fermez les outils de développement concernés et réessayez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup complete. Developer folders are recoverable from Trash.</source>
        <translation>Nettoyage terminé. Les dossiers de développement sont récupérables depuis la corbeille.</translation>
    </message>
    <message>
        <source>Asking Xcode to remove unavailable simulator devices…</source>
        <translation>Demande à Xcode de supprimer les appareils de simulation indisponibles…</translation>
    </message>
    <message>
        <source>Xcode removed unavailable simulator devices. Scan again to refresh storage totals.</source>
        <translation>Xcode a supprimé les appareils de simulation indisponibles. Relancez l’analyse pour actualiser les totaux de stockage.</translation>
    </message>
    <message>
        <source>Simulator cleanup did not complete.</source>
        <translation>Le nettoyage des simulateurs n’a pas abouti.</translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation>
            <numerusform>Restauration des éléments… %1 sur %Ln</numerusform>
            <numerusform>Restauration des éléments… %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln élément restauré, %1 resté(s) dans la corbeille.</numerusform>
            <numerusform>%Ln éléments restaurés, %1 resté(s) dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation>
            <numerusform>Préparation de la restauration de %Ln élément…</numerusform>
            <numerusform>Préparation de la restauration de %Ln éléments…</numerusform>
        </translation>
    </message>
    <message>
        <source>Item was not removed.</source>
        <translation>L’élément n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.</source>
        <translation>Mis à la corbeille. Restaurez-le depuis la corbeille si besoin. L’espace disque est libéré une fois la corbeille vidée.</translation>
    </message>
    <message>
        <source>Select at least one removable item first.</source>
        <translation>Sélectionnez d’abord au moins un élément supprimable.</translation>
    </message>
    <message>
        <source>Cleanup complete. Items are recoverable from Trash.</source>
        <translation>Nettoyage terminé. Les éléments sont récupérables depuis la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation>
            <numerusform>Nettoyage terminé. %n élément a été laissé en place car le système n’en a pas autorisé l’accès.</numerusform>
            <numerusform>Nettoyage terminé. %n éléments ont été laissés en place car le système n’en a pas autorisé l’accès.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder is no longer in the scan results. Scan again to refresh them.</source>
        <translation>Ce dossier ne figure plus dans les résultats de l’analyse. Relancez l’analyse pour les actualiser.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation>
            <numerusform>Préparation de la mise à la corbeille de %n élément sélectionné…</numerusform>
            <numerusform>Préparation de la mise à la corbeille de %n éléments sélectionnés…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation>
            <numerusform>Mise à la corbeille des éléments sélectionnés… %1 sur %Ln</numerusform>
            <numerusform>Mise à la corbeille des éléments sélectionnés… %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open folder “%1”: %2.</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>Un dossier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 folders could not be read.</source>
        <translation>%1 dossiers n’ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message>
        <source>Exact duplicates: the verification was stopped.</source>
        <translation>Doublons exacts&#xa0;: la vérification a été interrompue.</translation>
    </message>
    <message numerus="yes">
        <source>Exact duplicates: %Ln group(s), %1 reclaimable</source>
        <translation>
            <numerusform>Doublons exacts&#xa0;: %Ln groupe, %1 récupérables</numerusform>
            <numerusform>Doublons exacts&#xa0;: %Ln groupes, %1 récupérables</numerusform>
        </translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>garder</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copie</translation>
    </message>
    <message numerus="yes">
        <source>%1 reclaimable: %Ln files of %2 each</source>
        <translation>
            <numerusform>%1 récupérables&#xa0;: %Ln fichier de %2</numerusform>
            <numerusform>%1 récupérables&#xa0;: %Ln fichiers de %2 chacun</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to delete, with verified copies:</source>
        <translation>Suppression sûre, copies vérifiées comprises&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 (%2 octet)</numerusform>
            <numerusform>%1 (%2 octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan was stopped; these are the results found so far.</source>
        <translation>L’analyse a été interrompue&#xa0;; voici les résultats trouvés jusqu’ici.</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Largest files:</source>
        <translation>Plus gros fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Review lists:</source>
        <translation>Listes à examiner&#xa0;:</translation>
    </message>
    <message>
        <source>Safe to delete:</source>
        <translation>Suppression sûre&#xa0;:</translation>
    </message>
    <message>
        <source>Old files:</source>
        <translation>Fichiers anciens&#xa0;:</translation>
    </message>
    <message>
        <source>Quick wins:</source>
        <translation>Gains rapides&#xa0;:</translation>
    </message>
    <message>
        <source>Plan, large:</source>
        <translation>Plan, volumineux&#xa0;:</translation>
    </message>
    <message>
        <source>Plan, old:</source>
        <translation>Plan, anciens&#xa0;:</translation>
    </message>
    <message>
        <source>Plan, quick wins:</source>
        <translation>Plan, gains rapides&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) could not be read:</source>
        <translation>
            <numerusform>%1 dossier n’a pas pu être lu&#xa0;:</numerusform>
            <numerusform>%1 dossiers n’ont pas pu être lus&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more</source>
        <translation>
            <numerusform>… et %1 autre</numerusform>
            <numerusform>… et %1 autres</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 on disk</source>
        <translation>, %1 sur le disque</translation>
    </message>
    <message>
        <source> (%1 on disk)</source>
        <translation> (%1 sur le disque)</translation>
    </message>
    <message>
        <source>Trash:</source>
        <translation>Corbeille :</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 sur le disque</translation>
    </message>
    <message>
        <source>Hidden files and folders were left out.</source>
        <translation>Les fichiers et dossiers masqués ont été laissés de côté.</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Clear</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Clean Up Selected Items</source>
        <translation>Nettoyer la sélection</translation>
    </message>
</context>
<context>
    <name>SettingsState</name>
    <message>
        <source>Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, paths, contents, or scan results.</source>
        <translation>Lumivane n’envoie que le nombre d’octets mis à la corbeille et un identifiant d’installation pseudonyme — jamais de noms de fichiers, de chemins, de contenus ni de résultats d’analyse.</translation>
    </message>
    <message>
        <source>Off by default. Lumivane does not send cleanup totals.</source>
        <translation>Désactivé par défaut. Lumivane n’envoie pas les totaux de nettoyage.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Lumivane Settings</source>
        <translation>Paramètres de Lumivane</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Share anonymous cleaned-space totals</source>
        <translation>Partager anonymement l’espace libéré</translation>
    </message>
</context>
<context>
    <name>ShellHeader</name>
    <message>
        <source>Search files and folders</source>
        <translation>Rechercher des fichiers et des dossiers</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Search All Files</source>
        <translation>Rechercher dans tous les fichiers</translation>
    </message>
    <message>
        <source>Searches the names and folders of all files</source>
        <translation>Recherche dans les noms et dossiers de tous les fichiers</translation>
    </message>
    <message>
        <source>Searches all files: typing shows All Files</source>
        <translation>Recherche dans tous les fichiers : la saisie affiche Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation>
            <numerusform>Nettoyage de %1 sur %Ln</numerusform>
            <numerusform>Nettoyage de %1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation>
            <numerusform>%Ln fichier trouvé</numerusform>
            <numerusform>%Ln fichiers trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Vérification des doublons&#xa0;: %1 fichier sur %Ln haché, %2 lus</numerusform>
            <numerusform>Vérification des doublons&#xa0;: %1 fichiers sur %Ln hachés, %2 lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying duplicates</source>
        <translation>Vérification des doublons</translation>
    </message>
    <message>
        <source>No file manager could show “%1”.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No application could open “%1”.</source>
        <translation>Aucune application n’a pu ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No file manager could open the Trash.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu ouvrir la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln sélectionné</numerusform>
            <numerusform>%Ln sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 iront à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation>
            <numerusform>%Ln élément sélectionné n’est pas marqué comme supprimable sans risque</numerusform>
            <numerusform>%Ln éléments sélectionnés ne sont pas marqués comme supprimables sans risque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation>
            <numerusform>Mettre %Ln élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %Ln éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected items are not marked Safe to Delete. Confirm you recognize them before continuing. Lumivane will leave protected locations untouched, and moved items remain recoverable until Trash is emptied.</source>
        <translation>Certains éléments sélectionnés ne sont pas marqués comme supprimables sans risque. Confirmez que vous les reconnaissez avant de continuer. Lumivane ne touchera pas aux emplacements protégés, et les éléments déplacés restent récupérables tant que la corbeille n’est pas vidée.</translation>
    </message>
    <message>
        <source>Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.</source>
        <translation>Chaque élément sélectionné est marqué comme supprimable sans risque. Lumivane les revérifiera et les mettra à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation>
            <numerusform>Mettre %Ln élément à la corbeille</numerusform>
            <numerusform>Mettre %Ln éléments à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>No file manager is installed to open the Trash.</source>
        <translation>Aucun gestionnaire de fichiers n’est installé pour ouvrir la corbeille.</translation>
    </message>
    <message>
        <source>No file manager is installed to show “%1”.</source>
        <translation>Aucun gestionnaire de fichiers n’est installé pour afficher «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No terminal could open in “%1”.</source>
        <translation>Aucun terminal n’a pu s’ouvrir dans « %1 ».</translation>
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
        <translation>100&#xa0;% local</translation>
    </message>
    <message>
        <source>Names and scan results never leave your computer.</source>
        <translation>Les noms et les résultats d’analyse ne quittent jamais votre ordinateur.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Suppression sûre</translation>
    </message>
    <message>
        <source>Cleanup Plan</source>
        <translation>Plan de nettoyage</translation>
    </message>
    <message>
        <source>Quick Wins</source>
        <translation>Gains rapides</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Old Files</source>
        <translation>Fichiers anciens</translation>
    </message>
    <message>
        <source>Exact Duplicates</source>
        <translation>Doublons exacts</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Restes de dév.</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
</context>
<context>
    <name>SortableFileList</name>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
</context>
<context>
    <name>SortedFileList</name>
    <message numerus="yes">
        <source>Load %n more</source>
        <translation>
            <numerusform>Charger %n de plus</numerusform>
            <numerusform>Charger %n de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln results</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln fichier · %1</numerusform>
            <numerusform>%Ln fichiers · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation>
            <numerusform>Tri de %Ln fichier…</numerusform>
            <numerusform>Tri de %Ln fichiers…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Tri en cours…</translation>
    </message>
    <message>
        <source>No photos found</source>
        <translation>Aucune photo trouvée</translation>
    </message>
    <message>
        <source>No videos found</source>
        <translation>Aucune vidéo trouvée</translation>
    </message>
    <message>
        <source>No audio found</source>
        <translation>Aucun fichier audio trouvé</translation>
    </message>
    <message>
        <source>No archives found</source>
        <translation>Aucune archive trouvée</translation>
    </message>
    <message>
        <source>No documents found</source>
        <translation>Aucun document trouvé</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Aucune application trouvée</translation>
    </message>
    <message>
        <source>No other found</source>
        <translation>Aucun autre fichier trouvé</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>It does not exist.</source>
        <translation>Il n’existe pas.</translation>
    </message>
    <message>
        <source>It is on a read-only file system, where nothing can be moved.</source>
        <translation>Il se trouve sur un système de fichiers en lecture seule, où rien ne peut être déplacé.</translation>
    </message>
    <message>
        <source>Your account may not open a folder on its path, so it cannot be checked or moved.</source>
        <translation>Votre compte n’a pas le droit d’ouvrir un dossier de son chemin, il ne peut donc être ni vérifié ni déplacé.</translation>
    </message>
    <message>
        <source>Its path is longer than the system can handle; move a folder that holds it instead.</source>
        <translation>Son chemin est plus long que ce que le système peut gérer&#xa0;; déplacez plutôt un dossier qui le contient.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>Items cannot be put back from this Trash.</source>
        <translation>Les éléments de cette corbeille ne peuvent pas être restaurés.</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>Would move to Trash: %1</source>
        <translation>Serait mis à la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moved to Trash: %1</source>
        <translation>Mis à la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Left in place: %1 — %2</source>
        <translation>Laissé en place&#xa0;: %1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.</source>
        <translation>
            <numerusform>Simulation&#xa0;: %Ln élément (%1) serait mis à la corbeille, %2 resterai(en)t en place.</numerusform>
            <numerusform>Simulation&#xa0;: %Ln éléments (%1) seraient mis à la corbeille, %2 resterai(en)t en place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln item(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln élément (%1) mis à la corbeille, %2 laissé(s) en place.</numerusform>
            <numerusform>%Ln éléments (%1) mis à la corbeille, %2 laissé(s) en place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptying the Trash would then free %1 on disk.</source>
        <translation>Vider la corbeille libérerait alors %1 sur le disque.</translation>
    </message>
    <message>
        <source>Emptying the Trash frees %1 on disk.</source>
        <translation>Vider la corbeille libère %1 sur le disque.</translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message numerus="yes">
        <source>%Ln file(s) too small to show in %1</source>
        <translation>
            <numerusform>%Ln fichier trop petit pour être affiché dans %1</numerusform>
            <numerusform>%Ln fichiers trop petits pour être affichés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln small item(s)</source>
        <translation>
            <numerusform>%Ln petit élément</numerusform>
            <numerusform>%Ln petits éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>See what’s taking up space.</source>
        <translation>Voyez ce qui occupe de l’espace.</translation>
    </message>
    <message>
        <source>Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.</source>
        <translation>Lumivane analyse les métadonnées localement, vérifie les doublons par leur contenu et garde chaque nettoyage récupérable dans la corbeille.</translation>
    </message>
    <message>
        <source>Start with Downloads</source>
        <translation>Commencer par Téléchargements</translation>
    </message>
    <message>
        <source>Start here for installers, archives, and downloads you recognize. Review results before removal.</source>
        <translation>Commencez ici pour les installateurs, archives et téléchargements que vous reconnaissez. Examinez les résultats avant toute suppression.</translation>
    </message>
    <message>
        <source>Scan Home</source>
        <translation>Analyser le dossier personnel</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Scan Whole Computer</source>
        <translation>Analyser tout l’ordinateur</translation>
    </message>
    <message>
        <source>Whole-computer scans skip folders your account cannot read.</source>
        <translation>L’analyse de tout l’ordinateur ignore les dossiers que votre compte ne peut pas lire.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>SHA-256 duplicates</source>
        <translation>Doublons SHA-256</translation>
    </message>
    <message>
        <source>Trash-first</source>
        <translation>Corbeille d’abord</translation>
    </message>
</context>
</TS>
