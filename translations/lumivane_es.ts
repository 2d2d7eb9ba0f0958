<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. The icons are Tabler Icons under the MIT licence.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior. Los iconos son Tabler Icons bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Lumivane reads file metadata only. Names and scan results never leave your computer; with sharing on in Settings, it sends only bytes moved to Trash and a pseudonymous installation ID.</source>
        <translation>Lumivane solo lee metadatos de archivos. Los nombres y los resultados del análisis nunca salen de su ordenador; con el envío activado en Configuración, solo envía los bytes movidos a la papelera y un ID de instalación seudónimo.</translation>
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
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AllFilesView</name>
    <message>
        <source>No matching files</source>
        <translation>No hay archivos coincidentes</translation>
    </message>
    <message>
        <source>Try a different search or folder.</source>
        <translation>Pruebe con otra búsqueda u otra carpeta.</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Cero kB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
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
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>CategoryFilesView</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Seguro para eliminar</translation>
    </message>
    <message>
        <source>All in Category</source>
        <translation>Toda la categoría</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.</source>
        <translation>Se muestra una instantánea ordenada. La lista se actualizará y «Seleccionar» estará disponible cuando termine el análisis.</translation>
    </message>
    <message>
        <source>This category has no files in the current scan.</source>
        <translation>Esta categoría no tiene archivos en el análisis actual.</translation>
    </message>
</context>
<context>
    <name>CleanupBucket</name>
    <message>
        <source>Select for review</source>
        <translation>Seleccionar para revisar</translation>
    </message>
</context>
<context>
    <name>CleanupBucketState</name>
    <message numerus="yes">
        <source>%Ln candidates · %1</source>
        <translation>
            <numerusform>%Ln candidato · %1</numerusform>
            <numerusform>%Ln candidatos · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupPlanView</name>
    <message>
        <source>Your review queue</source>
        <translation>Su lista de revisión</translation>
    </message>
    <message>
        <source>Only user-owned candidates are counted. Nothing moves until you confirm.</source>
        <translation>Solo se cuentan los candidatos que le pertenecen. Nada se mueve hasta que usted lo confirme.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espacio para revisar</translation>
    </message>
    <message>
        <source>Old installers &amp; archives</source>
        <translation>Instaladores y archivos comprimidos antiguos</translation>
    </message>
    <message>
        <source>Replaceable downloads older than 30 days</source>
        <translation>Descargas reemplazables de más de 30 días</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>User-owned files of 100 MB or more</source>
        <translation>Archivos suyos de 100 MB o más</translation>
    </message>
    <message>
        <source>Old files</source>
        <translation>Archivos antiguos</translation>
    </message>
    <message>
        <source>Files not modified in more than one year</source>
        <translation>Archivos sin modificar desde hace más de un año</translation>
    </message>
    <message>
        <source>No cleanup candidates yet</source>
        <translation>Aún no hay candidatos para limpiar</translation>
    </message>
    <message>
        <source>Let this scan finish or choose a broader user folder such as Downloads or Home.</source>
        <translation>Deje que termine el análisis o elija una carpeta más amplia, como «Descargas» o su carpeta personal.</translation>
    </message>
    <message>
        <source>Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.</source>
        <translation>Lumivane excluye de este plan las ubicaciones gestionadas por el sistema y las dependencias individuales de proyectos. Revise siempre los nombres y las carpetas antes de continuar.</translation>
    </message>
</context>
<context>
    <name>CleanupReceiptView</name>
    <message>
        <source>Put Back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Abrir la papelera</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>CleanupRule</name>
    <message>
        <source>Wait until Put Back has finished.</source>
        <translation>Espere a que termine la restauración.</translation>
    </message>
    <message>
        <source>Wait until the running cleanup has finished.</source>
        <translation>Espere a que termine la limpieza en curso.</translation>
    </message>
    <message>
        <source>Nothing on this receipt is in the Trash any more.</source>
        <translation>Ya no queda nada de este comprobante en la papelera.</translation>
    </message>
    <message>
        <source>Wait until the scan has finished.</source>
        <translation>Espere a que termine el análisis.</translation>
    </message>
    <message>
        <source>Wait until duplicate verification has finished.</source>
        <translation>Espere a que termine la verificación de duplicados.</translation>
    </message>
    <message>
        <source>Wait until developer storage has been measured.</source>
        <translation>Espere a que se mida el almacenamiento de desarrollo.</translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulación: se restauraría %Ln elemento, %1 seguirían en la papelera.</numerusform>
            <numerusform>Simulación: se restaurarían %Ln elementos, %1 seguirían en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera.</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>Simulación: se restauraría %Ln elemento, %1 seguirían en la papelera, %2 ya no están en la papelera.</numerusform>
            <numerusform>Simulación: se restaurarían %Ln elementos, %1 seguirían en la papelera, %2 ya no están en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera, %2 ya no están en la papelera.</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera, %2 ya no están en la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: the history did not answer in time</source>
        <translation>lumivane-cli: el historial no respondió a tiempo</translation>
    </message>
    <message>
        <source>Changes: no earlier scan of this folder in the history.</source>
        <translation>Cambios: el historial no tiene ningún análisis anterior de esta carpeta.</translation>
    </message>
    <message>
        <source>Changes since %1 (scan of %2): %3</source>
        <translation>Cambios desde %1 (análisis de %2): %3</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nueva)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(eliminada)</translation>
    </message>
    <message>
        <source>Grew most:</source>
        <translation>Lo que más creció:</translation>
    </message>
    <message>
        <source>Shrank most:</source>
        <translation>Lo que más disminuyó:</translation>
    </message>
    <message>
        <source>New large files:</source>
        <translation>Archivos grandes nuevos:</translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: no hay ninguna papelera desde la que restaurar</translation>
    </message>
    <message>
        <source>lumivane-cli: the history holds no cleanup %1</source>
        <translation>lumivane-cli: el historial no tiene ninguna limpieza %1</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Se restauraría: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1 — %2</source>
        <translation>No está en la papelera: %1 — %2</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Sigue en la papelera: %1 — %2</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>lumivane-cli: cannot write the report: %1</source>
        <translation>lumivane-cli: no se puede escribir el informe: %1</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Salir de Lumivane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>Acerca de Lumivane</translation>
    </message>
</context>
<context>
    <name>DeveloperCommand</name>
    <message numerus="yes">
        <source>Developer storage: %Ln folder(s), %1</source>
        <translation>
            <numerusform>Almacenamiento de desarrollo: %Ln carpeta, %1</numerusform>
            <numerusform>Almacenamiento de desarrollo: %Ln carpetas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln developer folder(s) (%1) to the Trash?</source>
        <translation>
            <numerusform>¿Mover %Ln carpeta de desarrollo (%1) a la papelera?</numerusform>
            <numerusform>¿Mover %Ln carpetas de desarrollo (%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Left in place: %1</source>
        <translation>Se dejó en su sitio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln folder(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>Se movió %Ln carpeta (%1) a la papelera, %2 se quedaron en su sitio.</numerusform>
            <numerusform>Se movieron %Ln carpetas (%1) a la papelera, %2 se quedaron en su sitio.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: moving folders to the Trash needs a confirmation; run it on a terminal or pass --yes</source>
        <translation>lumivane-cli: mover carpetas a la papelera requiere una confirmación; ejecútelo en una terminal o añada --yes</translation>
    </message>
    <message>
        <source>lumivane-cli: stopped</source>
        <translation>lumivane-cli: detenido</translation>
    </message>
    <message>
        <source>Nothing was moved.</source>
        <translation>No se movió nada.</translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Clean up %1 of developer storage?</source>
        <translation>¿Limpiar %1 de almacenamiento de desarrollo?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation>
            <numerusform>Mover %Ln carpeta a la papelera</numerusform>
            <numerusform>Mover %Ln carpetas a la papelera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkView</name>
    <message>
        <source>Regeneratable developer storage</source>
        <translation>Almacenamiento de desarrollo regenerable</translation>
    </message>
    <message>
        <source>Complete folders only—never individual runtime or dependency files.</source>
        <translation>Solo carpetas completas: nunca archivos sueltos de ejecución o de dependencias.</translation>
    </message>
    <message>
        <source>reviewable</source>
        <translation>para revisar</translation>
    </message>
    <message>
        <source>Xcode-managed cleanup</source>
        <translation>Limpieza gestionada por Xcode</translation>
    </message>
    <message>
        <source>Unavailable simulator devices</source>
        <translation>Dispositivos de simulador no disponibles</translation>
    </message>
    <message>
        <source>Runs Apple’s &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. This does not touch active simulators, but this action is not recoverable from Trash.</source>
        <translation>Ejecuta &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt; de Apple. No afecta a los simuladores activos, pero esta acción no se puede recuperar desde la papelera.</translation>
    </message>
    <message>
        <source>Remove unavailable</source>
        <translation>Quitar los no disponibles</translation>
    </message>
    <message>
        <source>Measuring developer folders without blocking the app…</source>
        <translation>Midiendo las carpetas de desarrollo sin bloquear la aplicación…</translation>
    </message>
    <message>
        <source>Developer storage looks clean</source>
        <translation>El almacenamiento de desarrollo parece limpio</translation>
    </message>
    <message>
        <source>No supported caches, DerivedData, or scanned node_modules folders were found.</source>
        <translation>No se encontraron cachés compatibles, DerivedData ni carpetas node_modules analizadas.</translation>
    </message>
    <message>
        <source>Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.</source>
        <translation>Lumivane volverá a comprobar cada carpeta compatible y la moverá a la papelera. Cierre antes Xcode y otras herramientas de desarrollo. Puede restaurar estas carpetas hasta que vacíe la papelera.</translation>
    </message>
    <message>
        <source>Remove unavailable simulator devices?</source>
        <translation>¿Quitar los dispositivos de simulador no disponibles?</translation>
    </message>
    <message>
        <source>Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.</source>
        <translation>Xcode eliminará de forma permanente los dispositivos de simulador que marque como no disponibles. Los dispositivos y entornos de ejecución activos no se ven afectados.</translation>
    </message>
    <message>
        <source>Remove Unavailable Devices</source>
        <translation>Quitar dispositivos no disponibles</translation>
    </message>
    <message>
        <source>Clean Up All Developer Folders</source>
        <translation>Limpiar todas las carpetas de desarrollo</translation>
    </message>
</context>
<context>
    <name>DeveloperTargetRow</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 en la carpeta</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mover la carpeta a la papelera</translation>
    </message>
</context>
<context>
    <name>DeveloperTargets</name>
    <message>
        <source>Safety validation failed; the folder was left in place.</source>
        <translation>La comprobación de seguridad falló; la carpeta se dejó en su sitio.</translation>
    </message>
    <message>
        <source>The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.</source>
        <translation>El sistema no permitió que Lumivane moviera esta carpeta. Cierre la herramienta de desarrollo correspondiente e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Esta carpeta ya no existe. Actualice el almacenamiento de desarrollo para renovar la lista.</translation>
    </message>
    <message>
        <source>Xcode DerivedData</source>
        <translation>DerivedData de Xcode</translation>
    </message>
    <message>
        <source>Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup.</source>
        <translation>Índices de compilación y archivos intermedios. Xcode los vuelve a crear; cierre Xcode antes de limpiar.</translation>
    </message>
    <message>
        <source>npm download cache</source>
        <translation>Caché de descargas de npm</translation>
    </message>
    <message>
        <source>Downloaded package cache. npm recreates it as packages are installed.</source>
        <translation>Caché de paquetes descargados. npm la vuelve a crear al instalar paquetes.</translation>
    </message>
    <message>
        <source>Gradle cache</source>
        <translation>Caché de Gradle</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build cache. Gradle recreates it when needed.</source>
        <translation>Dependencias descargadas y caché de compilación. Gradle la vuelve a crear cuando la necesita.</translation>
    </message>
    <message>
        <source>Homebrew cache</source>
        <translation>Caché de Homebrew</translation>
    </message>
    <message>
        <source>Downloaded formula and cask files. Homebrew can download them again.</source>
        <translation>Archivos de fórmulas y casks descargados. Homebrew puede volver a descargarlos.</translation>
    </message>
    <message>
        <source>pip download cache</source>
        <translation>Caché de descargas de pip</translation>
    </message>
    <message>
        <source>Downloaded Python packages. pip downloads them again when needed.</source>
        <translation>Paquetes de Python descargados. pip los vuelve a descargar cuando hace falta.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Caché de Yarn</translation>
    </message>
    <message>
        <source>Downloaded package cache. Yarn recreates it as packages are installed.</source>
        <translation>Caché de paquetes descargados. Yarn la vuelve a crear al instalar paquetes.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>Almacén de pnpm</translation>
    </message>
    <message>
        <source>Downloaded package store. pnpm downloads packages again as projects are installed.</source>
        <translation>Almacén de paquetes descargados. pnpm vuelve a descargar los paquetes al instalar los proyectos.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Registro de Cargo</translation>
    </message>
    <message>
        <source>Downloaded crate index and sources. Cargo downloads them again when needed.</source>
        <translation>Índice y fuentes de crates descargados. Cargo los vuelve a descargar cuando hace falta.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Caché de compilación de Go</translation>
    </message>
    <message>
        <source>Compiled packages and test results. Go rebuilds them when needed.</source>
        <translation>Paquetes compilados y resultados de pruebas. Go los vuelve a generar cuando hace falta.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Repositorio de Maven</translation>
    </message>
    <message>
        <source>Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally.</source>
        <translation>Dependencias descargadas. Maven las vuelve a descargar; reinstale los artefactos que haya compilado localmente.</translation>
    </message>
    <message>
        <source>Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.</source>
        <translation>Dependencias de proyecto. Compruebe que el proyecto tiene un archivo de bloqueo de paquetes y reinstálelas después de limpiar.</translation>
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
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>%1 The complete folder will be recoverable until you empty Trash.</source>
        <translation>%1 La carpeta completa se podrá recuperar hasta que vacíe la papelera.</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupHeader</name>
    <message>
        <source>Recommended keeper is marked below</source>
        <translation>El archivo que se recomienda conservar está marcado abajo</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Seleccionar copias</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupsModel</name>
    <message>
        <source>%1 recoverable · SHA-256 match</source>
        <translation>%1 recuperables · coincidencia SHA-256</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>CONSERVAR</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Find exact duplicates</source>
        <translation>Buscar duplicados exactos</translation>
    </message>
    <message>
        <source>The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.</source>
        <translation>El análisis rápido agrupa los candidatos por tamaño. Inicie la verificación cuando la necesite; Lumivane comparará entonces sus huellas SHA-256.</translation>
    </message>
    <message>
        <source>Analyze Duplicates</source>
        <translation>Analizar duplicados</translation>
    </message>
    <message>
        <source>Verifying duplicate candidates…</source>
        <translation>Verificando posibles duplicados…</translation>
    </message>
    <message>
        <source>This reads file contents in the background. You can keep using other Lumivane views.</source>
        <translation>Esto lee el contenido de los archivos en segundo plano. Puede seguir usando otras vistas de Lumivane.</translation>
    </message>
    <message>
        <source>No exact duplicates</source>
        <translation>No hay duplicados exactos</translation>
    </message>
    <message>
        <source>No matching SHA-256 fingerprints were found among files larger than 1 MB.</source>
        <translation>No se encontraron huellas SHA-256 coincidentes entre los archivos de más de 1 MB.</translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Verified byte-for-byte duplicate with a recommended keeper.</source>
        <translation>Duplicado verificado byte a byte, con un archivo recomendado para conservar.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>Review and move to Trash</source>
        <translation>Revisar y mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.</source>
        <translation>Seguro para eliminar: %1 Lumivane volverá a comprobar el archivo y lo moverá a la papelera.</translation>
    </message>
    <message>
        <source>Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no longer need it. It remains recoverable until Trash is emptied.</source>
        <translation>Lumivane no ha marcado este archivo como seguro para eliminar. Confirme que lo reconoce y que ya no lo necesita. Se podrá recuperar hasta que se vacíe la papelera.</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>No libera espacio: este archivo tiene otro nombre</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Seleccionar para limpiar</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Seleccionar %1 para limpiar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 en la carpeta</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Por qué %1 no se puede mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modificado %1</translation>
    </message>
</context>
<context>
    <name>FileSortOption</name>
    <message>
        <source>Largest First</source>
        <translation>Más grandes primero</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Más pequeños primero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Más antiguos</translation>
    </message>
</context>
<context>
    <name>FolderArgument</name>
    <message>
        <source>lumivane-cli: cannot open folder %1: %2</source>
        <translation>lumivane-cli: no se puede abrir la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderBrowser</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and it remains recoverable until Trash is emptied.</source>
        <translation>Se mueve la carpeta entera, con los %1 (%2) que Lumivane encontró en ella y todo lo que no listó. Confirme que la reconoce y que ya no la necesita. Lumivane volverá a comprobar la carpeta primero, y se podrá recuperar hasta que se vacíe la papelera.</translation>
    </message>
</context>
<context>
    <name>FolderChildRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Seleccionar para limpiar</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Seleccionar %1 para limpiar</translation>
    </message>
    <message>
        <source>Share of the folder</source>
        <translation>Proporción de la carpeta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 en la carpeta</translation>
    </message>
    <message>
        <source>Review and move the whole folder to Trash</source>
        <translation>Revisar y mover la carpeta entera a la papelera</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Por qué %1 no se puede mover a la papelera</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 a la papelera</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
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
        <translation>Carpetas:</translation>
    </message>
</context>
<context>
    <name>FoldersView</name>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Treemap of %1</source>
        <translation>Mapa de %1</translation>
    </message>
    <message>
        <source>Adding up folders…</source>
        <translation>Sumando carpetas…</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>No se encontraron archivos</translation>
    </message>
    <message>
        <source>Folder totals appear as the scan finds files.</source>
        <translation>Los totales de las carpetas aparecen a medida que el análisis encuentra archivos.</translation>
    </message>
    <message>
        <source>This folder holds no files that Lumivane scans.</source>
        <translation>Esta carpeta no contiene archivos que Lumivane analice.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mover la carpeta a la papelera</translation>
    </message>
    <message>
        <source>Treemap colours</source>
        <translation>Colores del mapa de árbol</translation>
    </message>
    <message>
        <source>Small items</source>
        <translation>Elementos pequeños</translation>
    </message>
</context>
<context>
    <name>FreedSpace</name>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>No libera espacio: este archivo tiene otro nombre</translation>
    </message>
    <message>
        <source>May free less: shares data with other files or snapshots</source>
        <translation>Puede liberar menos: comparte datos con otros archivos o instantáneas</translation>
    </message>
    <message>
        <source>Already sharing storage</source>
        <translation>Ya comparte el almacenamiento</translation>
    </message>
</context>
<context>
    <name>FreedesktopTrash</name>
    <message>
        <source>The Trash cannot be moved into itself.</source>
        <translation>La papelera no se puede mover dentro de sí misma.</translation>
    </message>
    <message>
        <source>The system does not allow this item to be removed from its folder.</source>
        <translation>El sistema no permite quitar este elemento de su carpeta.</translation>
    </message>
    <message>
        <source>The Trash information file could not be created: %1</source>
        <translation>No se pudo crear el archivo de información de la papelera: %1</translation>
    </message>
    <message>
        <source>The Trash information file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de información de la papelera: %1</translation>
    </message>
    <message>
        <source>The Trash already holds too many items with this name.</source>
        <translation>La papelera ya contiene demasiados elementos con este nombre.</translation>
    </message>
    <message>
        <source>This item cannot be moved to the Trash.</source>
        <translation>Este elemento no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>A folder on its path is a symbolic link or changed since it was checked.</source>
        <translation>Una carpeta de su ruta es un enlace simbólico o ha cambiado desde que se comprobó.</translation>
    </message>
    <message>
        <source>The item does not exist.</source>
        <translation>El elemento no existe.</translation>
    </message>
    <message>
        <source>It holds a mount point of another file system (%1); moving it would take that file system&apos;s files along.</source>
        <translation>Contiene un punto de montaje de otro sistema de archivos (%1); moverlo se llevaría los archivos de ese sistema de archivos.</translation>
    </message>
    <message>
        <source>The Trash folder could not be created: %1</source>
        <translation>No se pudo crear la carpeta de la papelera: %1</translation>
    </message>
    <message>
        <source>There is no usable Trash on the file system that holds it, and items are never copied to another file system.</source>
        <translation>No hay una papelera utilizable en su sistema de archivos, y los elementos nunca se copian a otro sistema de archivos.</translation>
    </message>
    <message>
        <source>A folder on its original path is now a symbolic link or a file; it stays in the Trash.</source>
        <translation>Una carpeta de su ruta original es ahora un enlace simbólico o un archivo; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its original folder could not be opened or created: %1</source>
        <translation>No se pudo abrir ni crear su carpeta original: %1</translation>
    </message>
    <message>
        <source>Something else now has its original name (%1); it stays in the Trash so that nothing is overwritten.</source>
        <translation>Otro elemento tiene ahora su nombre original (%1); se queda en la papelera para no sobrescribir nada.</translation>
    </message>
    <message>
        <source>This Trash entry does not name a place to put it back.</source>
        <translation>Esta entrada de la papelera no indica dónde restaurarla.</translation>
    </message>
    <message>
        <source>It is no longer in the Trash.</source>
        <translation>Ya no está en la papelera.</translation>
    </message>
    <message>
        <source>The Trash now holds a different item under its name; that item stays in the Trash.</source>
        <translation>La papelera contiene ahora otro elemento con su nombre; ese elemento se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its original folder is now on another file system, and items are never copied; it stays in the Trash.</source>
        <translation>Su carpeta original está ahora en otro sistema de archivos, y los elementos nunca se copian; se queda en la papelera.</translation>
    </message>
    <message>
        <source>It could not be put back: %1</source>
        <translation>No se pudo restaurar: %1</translation>
    </message>
    <message>
        <source>Its file system offers no way to move it that could not replace an item of the same name in the Trash; it was left in place.</source>
        <translation>Su sistema de archivos no ofrece ninguna forma de moverlo sin riesgo de reemplazar un elemento con el mismo nombre en la papelera; se dejó en su sitio.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked; that item went back to its name, and nothing was moved.</source>
        <translation>Otro elemento ocupó su lugar después de comprobarlo; ese elemento recuperó su nombre y no se movió nada.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked and went to the Trash instead; it could not be moved back (%1) and is in the Trash as %2.</source>
        <translation>Otro elemento ocupó su lugar después de comprobarlo y fue a la papelera en su lugar; no se pudo devolver (%1) y está en la papelera como %2.</translation>
    </message>
    <message>
        <source>The list of mounted file systems cannot be read, so it cannot be confirmed that no other file system is mounted inside this folder.</source>
        <translation>No se puede leer la lista de sistemas de archivos montados, así que no se puede confirmar que no haya otro sistema de archivos montado dentro de esta carpeta.</translation>
    </message>
    <message>
        <source>Its Trash folder is no longer a private folder of yours (it is a link, belongs to another user, or others may write to it); nothing is taken out of it.</source>
        <translation>Su carpeta de papelera ya no es una carpeta privada suya (es un enlace, pertenece a otro usuario u otros pueden escribir en ella); no se saca nada de ella.</translation>
    </message>
    <message>
        <source>It is not in a Trash folder of yours.</source>
        <translation>No está en ninguna carpeta de papelera suya.</translation>
    </message>
    <message>
        <source>It belongs to another user; it stays in the Trash.</source>
        <translation>Pertenece a otro usuario; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its Trash information file is gone or cannot be read, so nothing says where it belongs; it stays in the Trash.</source>
        <translation>Su archivo de información de la papelera ha desaparecido o no se puede leer, así que nada indica a dónde pertenece; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its Trash information file names a place outside what its Trash may hold; it stays in the Trash.</source>
        <translation>Su archivo de información de la papelera indica un lugar fuera de lo que su papelera puede contener; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its Trash entry now says it came from %1; it stays in the Trash.</source>
        <translation>Su entrada de la papelera indica ahora que procede de %1; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its file system offers no way to put it back that could not replace an item of the same name; it stays in the Trash.</source>
        <translation>Su sistema de archivos no ofrece ninguna forma de restaurarlo sin riesgo de reemplazar un elemento con el mismo nombre; se queda en la papelera.</translation>
    </message>
    <message>
        <source>Its Trash entry changed while it was being put back; it stays in the Trash.</source>
        <translation>Su entrada de la papelera cambió mientras se restauraba; se queda en la papelera.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Put back on %1</source>
        <translation>Restaurado el %1</translation>
    </message>
    <message>
        <source>Emptied from the Trash</source>
        <translation>Eliminado de la papelera</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No cleanups in the history.</source>
        <translation>No hay limpiezas en el historial.</translation>
    </message>
    <message>
        <source>Cleanups, newest first:</source>
        <translation>Limpiezas, de la más reciente a la más antigua:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s), %1, %2 still in the Trash</source>
        <translation>
            <numerusform>%Ln elemento, %1, %2 aún en la papelera</numerusform>
            <numerusform>%Ln elementos, %1, %2 aún en la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Put one back with: lumivane-cli restore --cleanup ID</source>
        <translation>Para restaurar una: lumivane-cli restore --cleanup ID</translation>
    </message>
</context>
<context>
    <name>ItemMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Abrir terminal aquí</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>ItemRules</name>
    <message>
        <source>Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.</source>
        <translation>Gestionado por Xcode. Quite los entornos de simulador que no use desde la configuración de Xcode en lugar de eliminar sus archivos internos.</translation>
    </message>
    <message>
        <source>Managed system location. Use the owning application&apos;s storage settings.</source>
        <translation>Ubicación gestionada por el sistema. Use la configuración de almacenamiento de la aplicación correspondiente.</translation>
    </message>
    <message>
        <source>Application data in your home&apos;s app folders should be managed by the app that created it. Lumivane can reveal it, but will not remove it directly.</source>
        <translation>Los datos de aplicaciones en las carpetas de aplicaciones de su carpeta personal deben ser gestionados por la aplicación que los creó. Lumivane puede mostrarlos, pero no los eliminará directamente.</translation>
    </message>
    <message>
        <source>Project dependency. Review the complete node_modules folder in your file manager; deleting individual binaries can break your project.</source>
        <translation>Dependencia de proyecto. Revise la carpeta node_modules completa en su gestor de archivos; eliminar binarios sueltos puede romper su proyecto.</translation>
    </message>
    <message>
        <source>Old downloaded disk image. Removing it does not uninstall the app it contained.</source>
        <translation>Imagen de disco descargada antigua. Quitarla no desinstala la aplicación que contenía.</translation>
    </message>
    <message>
        <source>Old downloaded installer package. Removing it does not uninstall installed software.</source>
        <translation>Paquete de instalación descargado antiguo. Quitarlo no desinstala el software instalado.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Choose a folder to scan</source>
        <translation>Elegir una carpeta para analizar</translation>
    </message>
    <message>
        <source>Scan the folder again</source>
        <translation>Analizar la carpeta de nuevo</translation>
    </message>
    <message>
        <source>Back from a category, or up one folder</source>
        <translation>Volver de una categoría o subir una carpeta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Salir de Lumivane</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Abrir la barra de menús</translation>
    </message>
    <message>
        <source>Open the menu of the current row</source>
        <translation>Abrir el menú de la fila actual</translation>
    </message>
    <message>
        <source>Move to the previous or next row</source>
        <translation>Ir a la fila anterior o siguiente</translation>
    </message>
    <message>
        <source>Select or deselect the current row</source>
        <translation>Seleccionar o deseleccionar la fila actual</translation>
    </message>
    <message>
        <source>Open the current row</source>
        <translation>Abrir la fila actual</translation>
    </message>
    <message>
        <source>Move the current row to Trash</source>
        <translation>Mover la fila actual a la papelera</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Pulsar el botón enfocado</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Ir al control siguiente o anterior</translation>
    </message>
    <message>
        <source>Clear the search, or close a dialog</source>
        <translation>Borrar la búsqueda o cerrar un diálogo</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Cerrar Configuración</translation>
    </message>
    <message>
        <source>Search all files</source>
        <translation>Buscar en todos los archivos</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LargeFilesView</name>
    <message>
        <source>No large files found</source>
        <translation>No se encontraron archivos grandes</translation>
    </message>
    <message>
        <source>No files of at least 100 MB were found in this scan.</source>
        <translation>En este análisis no se encontraron archivos de 100 MB o más.</translation>
    </message>
</context>
<context>
    <name>OldFilesView</name>
    <message>
        <source>Nothing old found</source>
        <translation>No se encontró nada antiguo</translation>
    </message>
    <message>
        <source>No files in this scan are older than one year.</source>
        <translation>Ningún archivo de este análisis tiene más de un año.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <source>Analyzed</source>
        <translation>Analizado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation>Archivo más grande</translation>
    </message>
    <message>
        <source>Storage categories</source>
        <translation>Categorías de almacenamiento</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Elementos más grandes</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>Put Back was stopped before this item.</source>
        <translation>La restauración se detuvo antes de este elemento.</translation>
    </message>
</context>
<context>
    <name>QuickWinsView</name>
    <message>
        <source>Low-risk place to start</source>
        <translation>Un punto de partida de bajo riesgo</translation>
    </message>
    <message>
        <source>Review old installers and archives before removing them.</source>
        <translation>Revise los instaladores y archivos comprimidos antiguos antes de quitarlos.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espacio para revisar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>No obvious quick wins</source>
        <translation>No hay mejoras rápidas evidentes</translation>
    </message>
    <message>
        <source>No installers or archives older than 30 days were found in this scan.</source>
        <translation>En este análisis no se encontraron instaladores ni archivos comprimidos de más de 30 días.</translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation>
            <numerusform>%n elemento movido a la papelera</numerusform>
            <numerusform>%n elementos movidos a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation>
            <numerusform>…y %Ln más.</numerusform>
            <numerusform>…y %Ln más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation>
            <numerusform>%n elemento se quedó en su sitio porque el sistema no permitió el acceso.</numerusform>
            <numerusform>%n elementos se quedaron en su sitio porque el sistema no permitió el acceso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put Back receipt</source>
        <translation>Comprobante de restauración</translation>
    </message>
    <message>
        <source>Cleanup receipt</source>
        <translation>Comprobante de limpieza</translation>
    </message>
    <message>
        <source>Nothing was permanently deleted. Storage becomes available after you review and empty Trash.</source>
        <translation>No se eliminó nada de forma permanente. El espacio quedará libre cuando revise y vacíe la papelera.</translation>
    </message>
    <message>
        <source>Items that went back are in their folders and in the results again. The others are still in the Trash.</source>
        <translation>Los elementos restaurados vuelven a estar en sus carpetas y en los resultados. Los demás siguen en la papelera.</translation>
    </message>
    <message>
        <source>Every item is back in its folder and in the results again.</source>
        <translation>Todos los elementos vuelven a estar en su carpeta y en los resultados.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation>
            <numerusform>¿Restaurar %Ln elemento?</numerusform>
            <numerusform>¿Restaurar %Ln elementos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation>
            <numerusform>%Ln elemento (%1) vuelve de la papelera a la carpeta de la que vino. Un elemento cuyo lugar esté ocupado ahora se queda en la papelera; no se sobrescribe nada.</numerusform>
            <numerusform>%Ln elementos (%1) vuelven de la papelera a las carpetas de las que vinieron. Un elemento cuyo lugar esté ocupado ahora se queda en la papelera; no se sobrescribe nada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation>
            <numerusform>%Ln elemento seguro</numerusform>
            <numerusform>%Ln elementos seguros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulación: se restauraría %Ln elemento, %1 seguirían en la papelera.</numerusform>
            <numerusform>Simulación: se restaurarían %Ln elementos, %1 seguirían en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera.</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>Simulación: se restauraría %Ln elemento, %1 seguirían en la papelera, %2 no se encontraron en la papelera.</numerusform>
            <numerusform>Simulación: se restaurarían %Ln elementos, %1 seguirían en la papelera, %2 no se encontraron en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera, %2 no se encontraron en la papelera.</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera, %2 no se encontraron en la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: no hay ninguna papelera desde la que restaurar</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Se restauraría: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1</source>
        <translation>No está en la papelera: %1</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Sigue en la papelera: %1 — %2</translation>
    </message>
</context>
<context>
    <name>Revalidation</name>
    <message>
        <source>No Trash is available.</source>
        <translation>No hay ninguna papelera disponible.</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>No se pudo mover %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. Administrator rights do not make system files yours to remove.</source>
        <translation>Lumivane no puede quitar este elemento. Muéstrelo en su carpeta o gestiónelo en la aplicación correspondiente. Los permisos de administrador no convierten los archivos del sistema en archivos suyos que pueda quitar.</translation>
    </message>
    <message>
        <source>Name the item itself: a path that ends in &quot;.&quot; or &quot;..&quot; is never moved.</source>
        <translation>Indique el propio elemento: una ruta que termina en «.» o «..» nunca se mueve.</translation>
    </message>
    <message>
        <source>A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.</source>
        <translation>Una carpeta de primer nivel del equipo. Lumivane mueve lo que contiene, nunca la carpeta en sí.</translation>
    </message>
    <message>
        <source>Your home folder is never moved whole. Choose the items inside it instead.</source>
        <translation>Su carpeta personal nunca se mueve entera. Elija en su lugar los elementos que contiene.</translation>
    </message>
    <message>
        <source>Another file system is mounted here. Lumivane moves what it holds, never the mount itself.</source>
        <translation>Aquí hay montado otro sistema de archivos. Lumivane mueve lo que contiene, nunca el punto de montaje en sí.</translation>
    </message>
    <message>
        <source>Already in a Trash. Restore it or empty the Trash instead.</source>
        <translation>Ya está en una papelera. Restáurelo o, en su lugar, vacíe la papelera.</translation>
    </message>
    <message>
        <source>The file this copy was verified against has changed or is gone, so this copy may be the only one left. Verify duplicates again first.</source>
        <translation>El archivo con el que se verificó esta copia ha cambiado o ya no está, así que esta copia puede ser la única que queda. Verifique antes los duplicados de nuevo.</translation>
    </message>
</context>
<context>
    <name>SafeToDeleteView</name>
    <message>
        <source>Conservative recommendations</source>
        <translation>Recomendaciones prudentes</translation>
    </message>
    <message>
        <source>Only items Lumivane can explain and revalidate are included.</source>
        <translation>Solo se incluyen los elementos que Lumivane puede justificar y volver a comprobar.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Select All Safe</source>
        <translation>Seleccionar todos los seguros</translation>
    </message>
    <message>
        <source>Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.</source>
        <translation>Los instaladores DMG y PKG antiguos de «Descargas» cuentan tras 30 días. Las copias duplicadas verificadas aparecen cuando termina «Duplicados exactos». Los documentos y archivos multimedia personales nunca se consideran seguros.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>No safe recommendations yet</source>
        <translation>Aún no hay recomendaciones seguras</translation>
    </message>
    <message>
        <source>Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.</source>
        <translation>Termine el análisis o ejecute «Duplicados exactos». Lumivane no adivina cuándo un archivo puede ser importante.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message numerus="yes">
        <source>Verifying duplicates… %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verificando duplicados… %1 de %Ln archivo calculado, %2 leídos</numerusform>
            <numerusform>Verificando duplicados… %1 de %Ln archivos calculados, %2 leídos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message>
        <source>Stopped. You can start a smaller folder scan.</source>
        <translation>Detenido. Puede analizar una carpeta más pequeña.</translation>
    </message>
    <message>
        <source>Choose a folder for Lumivane to analyze. Your file data stays on this computer.</source>
        <translation>Elija una carpeta para que Lumivane la analice. Los datos de sus archivos se quedan en este equipo.</translation>
    </message>
    <message>
        <source>Scanning file metadata in the background…</source>
        <translation>Analizando los metadatos de los archivos en segundo plano…</translation>
    </message>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation>
            <numerusform>Analizando… %Ln archivo encontrado. Puede revisar los resultados a medida que aparecen.</numerusform>
            <numerusform>Analizando… %Ln archivos encontrados. Puede revisar los resultados a medida que aparecen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Organizing results by size in the background…</source>
        <translation>Ordenando los resultados por tamaño en segundo plano…</translation>
    </message>
    <message>
        <source>Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.</source>
        <translation>Análisis completado. Cree un plan de limpieza o empiece por los instaladores antiguos en «Mejoras rápidas».</translation>
    </message>
    <message>
        <source>Refreshing results in the background…</source>
        <translation>Actualizando los resultados en segundo plano…</translation>
    </message>
    <message>
        <source>Lumivane blocked this folder because it is outside the supported developer cleanup locations.</source>
        <translation>Lumivane bloqueó esta carpeta porque está fuera de las ubicaciones de limpieza de desarrollo compatibles.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Esta carpeta ya no existe. Actualice el almacenamiento de desarrollo para renovar la lista.</translation>
    </message>
    <message>
        <source>There is no supported developer storage to clean up.</source>
        <translation>No hay almacenamiento de desarrollo compatible que limpiar.</translation>
    </message>
    <message>
        <source>Xcode could not remove unavailable simulators. </source>
        <translation>Xcode no pudo quitar los simuladores no disponibles. </translation>
    </message>
    <message>
        <source>Open Xcode Settings and manage Platforms manually.</source>
        <translation>Abra la configuración de Xcode y gestione las plataformas manualmente.</translation>
    </message>
    <message>
        <source>Measuring safe developer cleanup folders in the background…</source>
        <translation>Midiendo en segundo plano las carpetas de desarrollo que se pueden limpiar con seguridad…</translation>
    </message>
    <message>
        <source>No supported developer cleanup folders were found.</source>
        <translation>No se encontraron carpetas de desarrollo compatibles para limpiar.</translation>
    </message>
    <message>
        <source>Developer cleanup ready. Review complete folders before moving them to Trash.</source>
        <translation>Limpieza de desarrollo lista. Revise las carpetas completas antes de moverlas a la papelera.</translation>
    </message>
    <message>
        <source>Moving %1 to Trash…</source>
        <translation>Moviendo %1 a la papelera…</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>No se pudo mover %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>Developer folder was left in place.</source>
        <translation>La carpeta de desarrollo se dejó en su sitio.</translation>
    </message>
    <message>
        <source>Moved %1 to Trash. Reopen the developer tool when you want it regenerated.</source>
        <translation>%1 se movió a la papelera. Vuelva a abrir la herramienta de desarrollo cuando quiera que se regenere.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation>
            <numerusform>Preparando para mover %n carpeta de desarrollo a la papelera…</numerusform>
            <numerusform>Preparando para mover %n carpetas de desarrollo a la papelera…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation>
            <numerusform>Moviendo carpetas de desarrollo a la papelera… %1 de %n</numerusform>
            <numerusform>Moviendo carpetas de desarrollo a la papelera… %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation>
            <numerusform>Limpieza terminada. %n carpeta se quedó en su sitio; cierre las herramientas de desarrollo correspondientes e inténtelo de nuevo.</numerusform>
            <numerusform>Limpieza terminada. %n carpetas se quedaron en su sitio; cierre las herramientas de desarrollo correspondientes e inténtelo de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup complete. Developer folders are recoverable from Trash.</source>
        <translation>Limpieza completada. Las carpetas de desarrollo se pueden recuperar desde la papelera.</translation>
    </message>
    <message>
        <source>Asking Xcode to remove unavailable simulator devices…</source>
        <translation>Pidiendo a Xcode que quite los dispositivos de simulador no disponibles…</translation>
    </message>
    <message>
        <source>Xcode removed unavailable simulator devices. Scan again to refresh storage totals.</source>
        <translation>Xcode quitó los dispositivos de simulador no disponibles. Vuelva a analizar para actualizar los totales de almacenamiento.</translation>
    </message>
    <message>
        <source>Simulator cleanup did not complete.</source>
        <translation>La limpieza de simuladores no se completó.</translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation>
            <numerusform>Restaurando elementos… %1 de %Ln</numerusform>
            <numerusform>Restaurando elementos… %1 de %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln elemento restaurado, %1 siguen en la papelera.</numerusform>
            <numerusform>%Ln elementos restaurados, %1 siguen en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation>
            <numerusform>Preparando la restauración de %Ln elemento…</numerusform>
            <numerusform>Preparando la restauración de %Ln elementos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Item was not removed.</source>
        <translation>El elemento no se quitó.</translation>
    </message>
    <message>
        <source>Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.</source>
        <translation>Movido a la papelera. Restáurelo desde la papelera si lo necesita. El espacio en disco se libera cuando se vacía la papelera.</translation>
    </message>
    <message>
        <source>Select at least one removable item first.</source>
        <translation>Seleccione primero al menos un elemento que se pueda quitar.</translation>
    </message>
    <message>
        <source>Cleanup complete. Items are recoverable from Trash.</source>
        <translation>Limpieza completada. Los elementos se pueden recuperar desde la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation>
            <numerusform>Limpieza terminada. %n elemento se dejó en su sitio porque el sistema no permitió el acceso.</numerusform>
            <numerusform>Limpieza terminada. %n elementos se dejaron en su sitio porque el sistema no permitió el acceso.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder is no longer in the scan results. Scan again to refresh them.</source>
        <translation>Esta carpeta ya no está en los resultados del análisis. Vuelva a analizar para actualizarlos.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation>
            <numerusform>Preparando para mover %n elemento seleccionado a la papelera…</numerusform>
            <numerusform>Preparando para mover %n elementos seleccionados a la papelera…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation>
            <numerusform>Moviendo los elementos seleccionados a la papelera… %1 de %Ln</numerusform>
            <numerusform>Moviendo los elementos seleccionados a la papelera… %1 de %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open folder “%1”: %2.</source>
        <translation>No se puede abrir la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>No se pudo leer 1 carpeta.</translation>
    </message>
    <message>
        <source>%1 folders could not be read.</source>
        <translation>No se pudieron leer %1 carpetas.</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message>
        <source>Exact duplicates: the verification was stopped.</source>
        <translation>Duplicados exactos: la verificación se detuvo.</translation>
    </message>
    <message numerus="yes">
        <source>Exact duplicates: %Ln group(s), %1 reclaimable</source>
        <translation>
            <numerusform>Duplicados exactos: %Ln grupo, %1 recuperables</numerusform>
            <numerusform>Duplicados exactos: %Ln grupos, %1 recuperables</numerusform>
        </translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>conservar</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message numerus="yes">
        <source>%1 reclaimable: %Ln files of %2 each</source>
        <translation>
            <numerusform>%1 recuperables: %Ln archivo de %2</numerusform>
            <numerusform>%1 recuperables: %Ln archivos de %2 cada uno</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to delete, with verified copies:</source>
        <translation>Seguro para eliminar, con copias verificadas:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <translation>
            <numerusform>%1 (%2 byte)</numerusform>
            <numerusform>%1 (%2 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>The scan was stopped; these are the results found so far.</source>
        <translation>El análisis se detuvo; estos son los resultados encontrados hasta ahora.</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorías:</translation>
    </message>
    <message>
        <source>Largest files:</source>
        <translation>Archivos más grandes:</translation>
    </message>
    <message>
        <source>Review lists:</source>
        <translation>Listas de revisión:</translation>
    </message>
    <message>
        <source>Safe to delete:</source>
        <translation>Seguro para eliminar:</translation>
    </message>
    <message>
        <source>Old files:</source>
        <translation>Archivos antiguos:</translation>
    </message>
    <message>
        <source>Quick wins:</source>
        <translation>Mejoras rápidas:</translation>
    </message>
    <message>
        <source>Plan, large:</source>
        <translation>Plan, grandes:</translation>
    </message>
    <message>
        <source>Plan, old:</source>
        <translation>Plan, antiguos:</translation>
    </message>
    <message>
        <source>Plan, quick wins:</source>
        <translation>Plan, mejoras rápidas:</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) could not be read:</source>
        <translation>
            <numerusform>No se pudo leer %1 carpeta:</numerusform>
            <numerusform>No se pudieron leer %1 carpetas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more</source>
        <translation>
            <numerusform>… y %1 más</numerusform>
            <numerusform>… y %1 más</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 on disk</source>
        <translation>, %1 en disco</translation>
    </message>
    <message>
        <source> (%1 on disk)</source>
        <translation> (%1 en disco)</translation>
    </message>
    <message>
        <source>Trash:</source>
        <translation>Papelera:</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 en disco</translation>
    </message>
    <message>
        <source>Hidden files and folders were left out.</source>
        <translation>Se omitieron los archivos y carpetas ocultos.</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Clear</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Clean Up Selected Items</source>
        <translation>Limpiar los seleccionados</translation>
    </message>
</context>
<context>
    <name>SettingsState</name>
    <message>
        <source>Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, paths, contents, or scan results.</source>
        <translation>Lumivane solo envía los bytes movidos a la papelera y un identificador de instalación seudónimo; nunca nombres de archivos, rutas, contenidos ni resultados de análisis.</translation>
    </message>
    <message>
        <source>Off by default. Lumivane does not send cleanup totals.</source>
        <translation>Desactivado de forma predeterminada. Lumivane no envía totales de limpieza.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Lumivane Settings</source>
        <translation>Configuración de Lumivane</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Share anonymous cleaned-space totals</source>
        <translation>Compartir anónimamente el espacio liberado</translation>
    </message>
</context>
<context>
    <name>ShellHeader</name>
    <message>
        <source>Search files and folders</source>
        <translation>Buscar archivos y carpetas</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Search All Files</source>
        <translation>Buscar en todos los archivos</translation>
    </message>
    <message>
        <source>Searches the names and folders of all files</source>
        <translation>Busca en los nombres y carpetas de todos los archivos</translation>
    </message>
    <message>
        <source>Searches all files: typing shows All Files</source>
        <translation>Busca en todos los archivos: al escribir se muestra Todos los archivos</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation>
            <numerusform>Limpiando %1 de %Ln</numerusform>
            <numerusform>Limpiando %1 de %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation>
            <numerusform>%Ln archivo encontrado</numerusform>
            <numerusform>%Ln archivos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verificando duplicados: %1 de %Ln archivo calculado, %2 leídos</numerusform>
            <numerusform>Verificando duplicados: %1 de %Ln archivos calculados, %2 leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying duplicates</source>
        <translation>Verificando duplicados</translation>
    </message>
    <message>
        <source>No file manager could show “%1”.</source>
        <translation>Ningún gestor de archivos pudo mostrar «%1».</translation>
    </message>
    <message>
        <source>No application could open “%1”.</source>
        <translation>Ninguna aplicación pudo abrir «%1».</translation>
    </message>
    <message>
        <source>No file manager could open the Trash.</source>
        <translation>Ningún gestor de archivos pudo abrir la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln seleccionado</numerusform>
            <numerusform>%Ln seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 irán a la papelera</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation>
            <numerusform>%Ln elemento seleccionado no está marcado como seguro para eliminar</numerusform>
            <numerusform>%Ln elementos seleccionados no están marcados como seguros para eliminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation>
            <numerusform>¿Mover %Ln elemento a la papelera?</numerusform>
            <numerusform>¿Mover %Ln elementos a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected items are not marked Safe to Delete. Confirm you recognize them before continuing. Lumivane will leave protected locations untouched, and moved items remain recoverable until Trash is emptied.</source>
        <translation>Algunos elementos seleccionados no están marcados como seguros para eliminar. Confirme que los reconoce antes de continuar. Lumivane no tocará las ubicaciones protegidas, y los elementos movidos se podrán recuperar hasta que se vacíe la papelera.</translation>
    </message>
    <message>
        <source>Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.</source>
        <translation>Todos los elementos seleccionados están marcados como seguros para eliminar. Lumivane volverá a comprobarlos y los moverá a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation>
            <numerusform>Mover %Ln elemento a la papelera</numerusform>
            <numerusform>Mover %Ln elementos a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>No file manager is installed to open the Trash.</source>
        <translation>No hay ningún gestor de archivos instalado para abrir la papelera.</translation>
    </message>
    <message>
        <source>No file manager is installed to show “%1”.</source>
        <translation>No hay ningún gestor de archivos instalado para mostrar «%1».</translation>
    </message>
    <message>
        <source>No terminal could open in “%1”.</source>
        <translation>Ningún terminal pudo abrirse en «%1».</translation>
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
        <translation>100 % local</translation>
    </message>
    <message>
        <source>Names and scan results never leave your computer.</source>
        <translation>Los nombres y los resultados del análisis nunca salen de su equipo.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Seguro para eliminar</translation>
    </message>
    <message>
        <source>Cleanup Plan</source>
        <translation>Plan de limpieza</translation>
    </message>
    <message>
        <source>Quick Wins</source>
        <translation>Mejoras rápidas</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Old Files</source>
        <translation>Archivos antiguos</translation>
    </message>
    <message>
        <source>Exact Duplicates</source>
        <translation>Duplicados exactos</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Restos de desarrollo</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
</context>
<context>
    <name>SortableFileList</name>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
</context>
<context>
    <name>SortedFileList</name>
    <message numerus="yes">
        <source>Load %n more</source>
        <translation>
            <numerusform>Cargar %n más</numerusform>
            <numerusform>Cargar %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln results</source>
        <translation>
            <numerusform>%Ln resultado</numerusform>
            <numerusform>%Ln resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln archivo · %1</numerusform>
            <numerusform>%Ln archivos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation>
            <numerusform>Ordenando %Ln archivo…</numerusform>
            <numerusform>Ordenando %Ln archivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Ordenando…</translation>
    </message>
    <message>
        <source>No photos found</source>
        <translation>No se encontraron fotos</translation>
    </message>
    <message>
        <source>No videos found</source>
        <translation>No se encontraron vídeos</translation>
    </message>
    <message>
        <source>No audio found</source>
        <translation>No se encontró audio</translation>
    </message>
    <message>
        <source>No archives found</source>
        <translation>No se encontraron archivos comprimidos</translation>
    </message>
    <message>
        <source>No documents found</source>
        <translation>No se encontraron documentos</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>No se encontraron aplicaciones</translation>
    </message>
    <message>
        <source>No other found</source>
        <translation>No se encontraron otros archivos</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>It does not exist.</source>
        <translation>No existe.</translation>
    </message>
    <message>
        <source>It is on a read-only file system, where nothing can be moved.</source>
        <translation>Está en un sistema de archivos de solo lectura, donde no se puede mover nada.</translation>
    </message>
    <message>
        <source>Your account may not open a folder on its path, so it cannot be checked or moved.</source>
        <translation>Su cuenta no puede abrir una carpeta de su ruta, así que no se puede comprobar ni mover.</translation>
    </message>
    <message>
        <source>Its path is longer than the system can handle; move a folder that holds it instead.</source>
        <translation>Su ruta es más larga de lo que el sistema admite; mueva en su lugar una carpeta que lo contenga.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>Items cannot be put back from this Trash.</source>
        <translation>Los elementos de esta papelera no se pueden restaurar.</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>Would move to Trash: %1</source>
        <translation>Se movería a la papelera: %1</translation>
    </message>
    <message>
        <source>Moved to Trash: %1</source>
        <translation>Movido a la papelera: %1</translation>
    </message>
    <message>
        <source>Left in place: %1 — %2</source>
        <translation>Se dejó en su sitio: %1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.</source>
        <translation>
            <numerusform>Simulación: %Ln elemento (%1) se movería a la papelera, %2 se quedarían en su sitio.</numerusform>
            <numerusform>Simulación: %Ln elementos (%1) se moverían a la papelera, %2 se quedarían en su sitio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln item(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>Se movió %Ln elemento (%1) a la papelera, %2 se quedaron en su sitio.</numerusform>
            <numerusform>Se movieron %Ln elementos (%1) a la papelera, %2 se quedaron en su sitio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptying the Trash would then free %1 on disk.</source>
        <translation>Vaciar la papelera liberaría entonces %1 en disco.</translation>
    </message>
    <message>
        <source>Emptying the Trash frees %1 on disk.</source>
        <translation>Vaciar la papelera libera %1 en disco.</translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message numerus="yes">
        <source>%Ln file(s) too small to show in %1</source>
        <translation>
            <numerusform>%Ln archivo demasiado pequeño para mostrarse en %1</numerusform>
            <numerusform>%Ln archivos demasiado pequeños para mostrarse en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln small item(s)</source>
        <translation>
            <numerusform>%Ln elemento pequeño</numerusform>
            <numerusform>%Ln elementos pequeños</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>See what’s taking up space.</source>
        <translation>Vea qué ocupa espacio.</translation>
    </message>
    <message>
        <source>Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.</source>
        <translation>Lumivane analiza los metadatos localmente, verifica los duplicados por su contenido y mantiene cada limpieza recuperable en la papelera.</translation>
    </message>
    <message>
        <source>Start with Downloads</source>
        <translation>Empezar por Descargas</translation>
    </message>
    <message>
        <source>Start here for installers, archives, and downloads you recognize. Review results before removal.</source>
        <translation>Empiece aquí por los instaladores, archivos comprimidos y descargas que reconozca. Revise los resultados antes de quitar nada.</translation>
    </message>
    <message>
        <source>Scan Home</source>
        <translation>Analizar la carpeta personal</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Scan Whole Computer</source>
        <translation>Analizar todo el equipo</translation>
    </message>
    <message>
        <source>Whole-computer scans skip folders your account cannot read.</source>
        <translation>El análisis de todo el equipo omite las carpetas que su cuenta no puede leer.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>SHA-256 duplicates</source>
        <translation>Duplicados SHA-256</translation>
    </message>
    <message>
        <source>Trash-first</source>
        <translation>Primero la papelera</translation>
    </message>
</context>
</TS>
