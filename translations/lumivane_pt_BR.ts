<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. The icons are Tabler Icons under the MIT licence.</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior. Os ícones são Tabler Icons sob a licença MIT.</translation>
    </message>
    <message>
        <source>Lumivane reads file metadata only. Names and scan results never leave your computer; with sharing on in Settings, it sends only bytes moved to Trash and a pseudonymous installation ID.</source>
        <translation>O Lumivane lê apenas metadados de arquivos. Nomes e resultados da análise nunca saem do seu computador; com o compartilhamento ativado nas Configurações, ele envia apenas os bytes movidos para a lixeira e um ID de instalação pseudônimo.</translation>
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
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AllFilesView</name>
    <message>
        <source>No matching files</source>
        <translation>Nenhum arquivo correspondente</translation>
    </message>
    <message>
        <source>Try a different search or folder.</source>
        <translation>Tente outra pesquisa ou outra pasta.</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Zero kB</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>CategoryFilesView</name>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Seguro para excluir</translation>
    </message>
    <message>
        <source>All in Category</source>
        <translation>Toda a categoria</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Showing a sorted snapshot. The list refreshes and Select becomes available when the scan finishes.</source>
        <translation>Exibindo um instantâneo ordenado. A lista será atualizada e “Selecionar” ficará disponível quando a análise terminar.</translation>
    </message>
    <message>
        <source>This category has no files in the current scan.</source>
        <translation>Esta categoria não tem arquivos na análise atual.</translation>
    </message>
</context>
<context>
    <name>CleanupBucket</name>
    <message>
        <source>Select for review</source>
        <translation>Selecionar para revisão</translation>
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
        <translation>Sua fila de revisão</translation>
    </message>
    <message>
        <source>Only user-owned candidates are counted. Nothing moves until you confirm.</source>
        <translation>Só são contados os candidatos que pertencem a você. Nada é movido até você confirmar.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espaço para revisar</translation>
    </message>
    <message>
        <source>Old installers &amp; archives</source>
        <translation>Instaladores e arquivos compactados antigos</translation>
    </message>
    <message>
        <source>Replaceable downloads older than 30 days</source>
        <translation>Downloads substituíveis com mais de 30 dias</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>User-owned files of 100 MB or more</source>
        <translation>Seus arquivos de 100 MB ou mais</translation>
    </message>
    <message>
        <source>Old files</source>
        <translation>Arquivos antigos</translation>
    </message>
    <message>
        <source>Files not modified in more than one year</source>
        <translation>Arquivos não modificados há mais de um ano</translation>
    </message>
    <message>
        <source>No cleanup candidates yet</source>
        <translation>Ainda não há candidatos para limpeza</translation>
    </message>
    <message>
        <source>Let this scan finish or choose a broader user folder such as Downloads or Home.</source>
        <translation>Deixe esta análise terminar ou escolha uma pasta mais ampla, como “Downloads” ou sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Lumivane excludes system-managed locations and individual project dependencies from this plan. Always review names and folders before continuing.</source>
        <translation>O Lumivane exclui deste plano os locais gerenciados pelo sistema e as dependências individuais de projetos. Sempre revise nomes e pastas antes de continuar.</translation>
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
        <translation>Abrir a lixeira</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>CleanupRule</name>
    <message>
        <source>Wait until Put Back has finished.</source>
        <translation>Aguarde até que a restauração termine.</translation>
    </message>
    <message>
        <source>Wait until the running cleanup has finished.</source>
        <translation>Aguarde até que a limpeza em andamento termine.</translation>
    </message>
    <message>
        <source>Nothing on this receipt is in the Trash any more.</source>
        <translation>Nada deste recibo está mais na lixeira.</translation>
    </message>
    <message>
        <source>Wait until the scan has finished.</source>
        <translation>Aguarde até que a análise termine.</translation>
    </message>
    <message>
        <source>Wait until duplicate verification has finished.</source>
        <translation>Aguarde até que a verificação de duplicatas termine.</translation>
    </message>
    <message>
        <source>Wait until developer storage has been measured.</source>
        <translation>Aguarde até que o armazenamento de desenvolvimento seja medido.</translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulação: %Ln item seria restaurado, %1 ficariam na lixeira.</numerusform>
            <numerusform>Simulação: %Ln itens seriam restaurados, %1 ficariam na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira.</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>Simulação: %Ln item seria restaurado, %1 ficariam na lixeira, %2 não estão mais na lixeira.</numerusform>
            <numerusform>Simulação: %Ln itens seriam restaurados, %1 ficariam na lixeira, %2 não estão mais na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira, %2 não estão mais na lixeira.</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira, %2 não estão mais na lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: the history did not answer in time</source>
        <translation>lumivane-cli: o histórico não respondeu a tempo</translation>
    </message>
    <message>
        <source>Changes: no earlier scan of this folder in the history.</source>
        <translation>Mudanças: o histórico não tem nenhuma análise anterior desta pasta.</translation>
    </message>
    <message>
        <source>Changes since %1 (scan of %2): %3</source>
        <translation>Mudanças desde %1 (análise de %2): %3</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nova)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(removida)</translation>
    </message>
    <message>
        <source>Grew most:</source>
        <translation>Mais cresceram:</translation>
    </message>
    <message>
        <source>Shrank most:</source>
        <translation>Mais diminuíram:</translation>
    </message>
    <message>
        <source>New large files:</source>
        <translation>Novos arquivos grandes:</translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: não há lixeira da qual restaurar</translation>
    </message>
    <message>
        <source>lumivane-cli: the history holds no cleanup %1</source>
        <translation>lumivane-cli: o histórico não tem nenhuma limpeza %1</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Seria restaurado: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1 — %2</source>
        <translation>Não está na lixeira: %1 — %2</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Ficou na lixeira: %1 — %2</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>lumivane-cli: cannot write the report: %1</source>
        <translation>lumivane-cli: não foi possível gravar o relatório: %1</translation>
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
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Sair do Lumivane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>About Lumivane</source>
        <translation>Sobre o Lumivane</translation>
    </message>
</context>
<context>
    <name>DeveloperCommand</name>
    <message numerus="yes">
        <source>Developer storage: %Ln folder(s), %1</source>
        <translation>
            <numerusform>Armazenamento de desenvolvimento: %Ln pasta, %1</numerusform>
            <numerusform>Armazenamento de desenvolvimento: %Ln pastas, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln developer folder(s) (%1) to the Trash?</source>
        <translation>
            <numerusform>Mover %Ln pasta de desenvolvimento (%1) para a lixeira?</numerusform>
            <numerusform>Mover %Ln pastas de desenvolvimento (%1) para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Left in place: %1</source>
        <translation>Deixado no lugar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln folder(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln pasta (%1) movida para a lixeira, %2 deixada(s) no lugar.</numerusform>
            <numerusform>%Ln pastas (%1) movidas para a lixeira, %2 deixada(s) no lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: moving folders to the Trash needs a confirmation; run it on a terminal or pass --yes</source>
        <translation>lumivane-cli: mover pastas para a lixeira exige uma confirmação; execute em um terminal ou informe --yes</translation>
    </message>
    <message>
        <source>lumivane-cli: stopped</source>
        <translation>lumivane-cli: interrompido</translation>
    </message>
    <message>
        <source>Nothing was moved.</source>
        <translation>Nada foi movido.</translation>
    </message>
</context>
<context>
    <name>DeveloperJunkState</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Clean up %1 of developer storage?</source>
        <translation>Limpar %1 de armazenamento de desenvolvimento?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Folders to Trash</source>
        <translation>
            <numerusform>Mover %Ln pasta para a lixeira</numerusform>
            <numerusform>Mover %Ln pastas para a lixeira</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeveloperJunkView</name>
    <message>
        <source>Regeneratable developer storage</source>
        <translation>Armazenamento de desenvolvimento regenerável</translation>
    </message>
    <message>
        <source>Complete folders only—never individual runtime or dependency files.</source>
        <translation>Somente pastas completas — nunca arquivos avulsos de execução ou de dependências.</translation>
    </message>
    <message>
        <source>reviewable</source>
        <translation>para revisar</translation>
    </message>
    <message>
        <source>Xcode-managed cleanup</source>
        <translation>Limpeza gerenciada pelo Xcode</translation>
    </message>
    <message>
        <source>Unavailable simulator devices</source>
        <translation>Dispositivos de simulador indisponíveis</translation>
    </message>
    <message>
        <source>Runs Apple’s &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt;. This does not touch active simulators, but this action is not recoverable from Trash.</source>
        <translation>Executa o &lt;code&gt;xcrun simctl delete unavailable&lt;/code&gt; da Apple. Os simuladores ativos não são afetados, mas esta ação não pode ser desfeita pela lixeira.</translation>
    </message>
    <message>
        <source>Remove unavailable</source>
        <translation>Remover indisponíveis</translation>
    </message>
    <message>
        <source>Measuring developer folders without blocking the app…</source>
        <translation>Medindo as pastas de desenvolvimento sem bloquear o aplicativo…</translation>
    </message>
    <message>
        <source>Developer storage looks clean</source>
        <translation>O armazenamento de desenvolvimento parece limpo</translation>
    </message>
    <message>
        <source>No supported caches, DerivedData, or scanned node_modules folders were found.</source>
        <translation>Nenhum cache compatível, DerivedData ou pasta node_modules analisada foi encontrado.</translation>
    </message>
    <message>
        <source>Lumivane will revalidate every supported folder and move it to Trash. Close Xcode and other developer tools first. You can restore these folders until you empty Trash.</source>
        <translation>O Lumivane vai verificar novamente cada pasta compatível e movê-la para a lixeira. Feche antes o Xcode e outras ferramentas de desenvolvimento. Você pode restaurar estas pastas até esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Remove unavailable simulator devices?</source>
        <translation>Remover os dispositivos de simulador indisponíveis?</translation>
    </message>
    <message>
        <source>Xcode will permanently remove simulator devices it marks unavailable. Active devices and runtimes are not targeted.</source>
        <translation>O Xcode vai remover permanentemente os dispositivos de simulador que marcar como indisponíveis. Dispositivos e ambientes de execução ativos não são afetados.</translation>
    </message>
    <message>
        <source>Remove Unavailable Devices</source>
        <translation>Remover dispositivos indisponíveis</translation>
    </message>
    <message>
        <source>Clean Up All Developer Folders</source>
        <translation>Limpar todas as pastas de desenvolvimento</translation>
    </message>
</context>
<context>
    <name>DeveloperTargetRow</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 na pasta</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 para a lixeira</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mover a pasta para a lixeira</translation>
    </message>
</context>
<context>
    <name>DeveloperTargets</name>
    <message>
        <source>Safety validation failed; the folder was left in place.</source>
        <translation>A verificação de segurança falhou; a pasta foi deixada no lugar.</translation>
    </message>
    <message>
        <source>The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.</source>
        <translation>O sistema não permitiu que o Lumivane movesse esta pasta. Feche a ferramenta de desenvolvimento responsável e tente novamente.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Esta pasta não existe mais. Atualize o armazenamento de desenvolvimento para renovar a lista.</translation>
    </message>
    <message>
        <source>Xcode DerivedData</source>
        <translation>DerivedData do Xcode</translation>
    </message>
    <message>
        <source>Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup.</source>
        <translation>Índices de compilação e arquivos intermediários. O Xcode os recria; feche o Xcode antes da limpeza.</translation>
    </message>
    <message>
        <source>npm download cache</source>
        <translation>Cache de downloads do npm</translation>
    </message>
    <message>
        <source>Downloaded package cache. npm recreates it as packages are installed.</source>
        <translation>Cache de pacotes baixados. O npm o recria conforme os pacotes são instalados.</translation>
    </message>
    <message>
        <source>Gradle cache</source>
        <translation>Cache do Gradle</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build cache. Gradle recreates it when needed.</source>
        <translation>Dependências baixadas e cache de compilação. O Gradle o recria quando necessário.</translation>
    </message>
    <message>
        <source>Homebrew cache</source>
        <translation>Cache do Homebrew</translation>
    </message>
    <message>
        <source>Downloaded formula and cask files. Homebrew can download them again.</source>
        <translation>Arquivos de fórmulas e casks baixados. O Homebrew pode baixá-los novamente.</translation>
    </message>
    <message>
        <source>pip download cache</source>
        <translation>Cache de downloads do pip</translation>
    </message>
    <message>
        <source>Downloaded Python packages. pip downloads them again when needed.</source>
        <translation>Pacotes Python baixados. O pip os baixa novamente quando necessário.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Cache do Yarn</translation>
    </message>
    <message>
        <source>Downloaded package cache. Yarn recreates it as packages are installed.</source>
        <translation>Cache de pacotes baixados. O Yarn o recria conforme os pacotes são instalados.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>Repositório do pnpm</translation>
    </message>
    <message>
        <source>Downloaded package store. pnpm downloads packages again as projects are installed.</source>
        <translation>Repositório de pacotes baixados. O pnpm baixa os pacotes novamente conforme os projetos são instalados.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Registro do Cargo</translation>
    </message>
    <message>
        <source>Downloaded crate index and sources. Cargo downloads them again when needed.</source>
        <translation>Índice e fontes de crates baixados. O Cargo os baixa novamente quando necessário.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Cache de compilação do Go</translation>
    </message>
    <message>
        <source>Compiled packages and test results. Go rebuilds them when needed.</source>
        <translation>Pacotes compilados e resultados de testes. O Go os recompila quando necessário.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Repositório do Maven</translation>
    </message>
    <message>
        <source>Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally.</source>
        <translation>Dependências baixadas. O Maven as baixa novamente; reinstale os artefatos que você compilou localmente.</translation>
    </message>
    <message>
        <source>Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.</source>
        <translation>Dependências de projeto. Confirme que o projeto tem um arquivo de trava de pacotes e reinstale após a limpeza.</translation>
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
        <translation>Mover %1 para a lixeira?</translation>
    </message>
    <message>
        <source>%1 The complete folder will be recoverable until you empty Trash.</source>
        <translation>%1 A pasta completa poderá ser recuperada até você esvaziar a lixeira.</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupHeader</name>
    <message>
        <source>Recommended keeper is marked below</source>
        <translation>O arquivo recomendado para manter está marcado abaixo</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Selecionar cópias</translation>
    </message>
</context>
<context>
    <name>DuplicateGroupsModel</name>
    <message>
        <source>%1 recoverable · SHA-256 match</source>
        <translation>%1 recuperáveis · SHA-256 idêntico</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>MANTER</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Find exact duplicates</source>
        <translation>Encontrar duplicatas exatas</translation>
    </message>
    <message>
        <source>The fast scan groups candidates by size. Start verification when you need it; Lumivane will then compare their SHA-256 fingerprints.</source>
        <translation>A análise rápida agrupa os candidatos por tamanho. Inicie a verificação quando precisar; o Lumivane vai então comparar suas impressões digitais SHA-256.</translation>
    </message>
    <message>
        <source>Analyze Duplicates</source>
        <translation>Analisar duplicatas</translation>
    </message>
    <message>
        <source>Verifying duplicate candidates…</source>
        <translation>Verificando possíveis duplicatas…</translation>
    </message>
    <message>
        <source>This reads file contents in the background. You can keep using other Lumivane views.</source>
        <translation>Isto lê o conteúdo dos arquivos em segundo plano. Você pode continuar usando outras telas do Lumivane.</translation>
    </message>
    <message>
        <source>No exact duplicates</source>
        <translation>Nenhuma duplicata exata</translation>
    </message>
    <message>
        <source>No matching SHA-256 fingerprints were found among files larger than 1 MB.</source>
        <translation>Nenhuma impressão digital SHA-256 idêntica foi encontrada entre os arquivos maiores que 1 MB.</translation>
    </message>
</context>
<context>
    <name>FileCount</name>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Verified byte-for-byte duplicate with a recommended keeper.</source>
        <translation>Duplicata verificada byte a byte, com um arquivo recomendado para manter.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>Review and move to Trash</source>
        <translation>Revisar e mover para a lixeira</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>Mover %1 para a lixeira?</translation>
    </message>
    <message>
        <source>Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.</source>
        <translation>Seguro para excluir: %1 O Lumivane vai verificar o arquivo novamente e movê-lo para a lixeira.</translation>
    </message>
    <message>
        <source>Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no longer need it. It remains recoverable until Trash is emptied.</source>
        <translation>O Lumivane não marcou este arquivo como seguro para excluir. Confirme que você o reconhece e não precisa mais dele. Ele poderá ser recuperado até a lixeira ser esvaziada.</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, em %3</translation>
    </message>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Não libera espaço: este arquivo tem outro nome</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Selecionar para limpeza</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Selecionar %1 para limpeza</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 na pasta</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Por que %1 não pode ser movido para a lixeira</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 para a lixeira</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Modified %1</source>
        <translation>Modificado em %1</translation>
    </message>
</context>
<context>
    <name>FileSortOption</name>
    <message>
        <source>Largest First</source>
        <translation>Maiores primeiro</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Menores primeiro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Mais antigos</translation>
    </message>
</context>
<context>
    <name>FolderArgument</name>
    <message>
        <source>lumivane-cli: cannot open folder %1: %2</source>
        <translation>lumivane-cli: não foi possível abrir a pasta %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderBrowser</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Move %1 to Trash?</source>
        <translation>Mover %1 para a lixeira?</translation>
    </message>
    <message>
        <source>The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and it remains recoverable until Trash is emptied.</source>
        <translation>A pasta inteira será movida, com os %1 (%2) que o Lumivane encontrou nela e tudo o que ele não listou. Confirme que você a reconhece e não precisa mais dela. O Lumivane vai verificar a pasta novamente antes, e ela poderá ser recuperada até a lixeira ser esvaziada.</translation>
    </message>
</context>
<context>
    <name>FolderChildRow</name>
    <message>
        <source>Select for cleanup</source>
        <translation>Selecionar para limpeza</translation>
    </message>
    <message>
        <source>Select %1 for cleanup</source>
        <translation>Selecionar %1 para limpeza</translation>
    </message>
    <message>
        <source>Share of the folder</source>
        <translation>Parcela da pasta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show %1 in Folder</source>
        <translation>Mostrar %1 na pasta</translation>
    </message>
    <message>
        <source>Review and move the whole folder to Trash</source>
        <translation>Revisar e mover a pasta inteira para a lixeira</translation>
    </message>
    <message>
        <source>Why %1 cannot be moved to Trash</source>
        <translation>Por que %1 não pode ser movido para a lixeira</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Mover %1 para a lixeira</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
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
        <translation>Pastas:</translation>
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
        <translation>Somando as pastas…</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Nenhum arquivo encontrado</translation>
    </message>
    <message>
        <source>Folder totals appear as the scan finds files.</source>
        <translation>Os totais das pastas aparecem conforme a análise encontra arquivos.</translation>
    </message>
    <message>
        <source>This folder holds no files that Lumivane scans.</source>
        <translation>Esta pasta não contém arquivos que o Lumivane analisa.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Move Folder to Trash</source>
        <translation>Mover a pasta para a lixeira</translation>
    </message>
    <message>
        <source>Treemap colours</source>
        <translation>Cores do mapa de árvore</translation>
    </message>
    <message>
        <source>Small items</source>
        <translation>Itens pequenos</translation>
    </message>
</context>
<context>
    <name>FreedSpace</name>
    <message>
        <source>Frees no space: this file has another name</source>
        <translation>Não libera espaço: este arquivo tem outro nome</translation>
    </message>
    <message>
        <source>May free less: shares data with other files or snapshots</source>
        <translation>Pode liberar menos: compartilha dados com outros arquivos ou snapshots</translation>
    </message>
    <message>
        <source>Already sharing storage</source>
        <translation>Já compartilha o armazenamento</translation>
    </message>
</context>
<context>
    <name>FreedesktopTrash</name>
    <message>
        <source>The Trash cannot be moved into itself.</source>
        <translation>A lixeira não pode ser movida para dentro dela mesma.</translation>
    </message>
    <message>
        <source>The system does not allow this item to be removed from its folder.</source>
        <translation>O sistema não permite remover este item da pasta.</translation>
    </message>
    <message>
        <source>The Trash information file could not be created: %1</source>
        <translation>Não foi possível criar o arquivo de informações da lixeira: %1</translation>
    </message>
    <message>
        <source>The Trash information file could not be written: %1</source>
        <translation>Não foi possível gravar o arquivo de informações da lixeira: %1</translation>
    </message>
    <message>
        <source>The Trash already holds too many items with this name.</source>
        <translation>A lixeira já contém itens demais com este nome.</translation>
    </message>
    <message>
        <source>This item cannot be moved to the Trash.</source>
        <translation>Este item não pode ser movido para a lixeira.</translation>
    </message>
    <message>
        <source>A folder on its path is a symbolic link or changed since it was checked.</source>
        <translation>Uma pasta do caminho é um link simbólico ou mudou desde a verificação.</translation>
    </message>
    <message>
        <source>The item does not exist.</source>
        <translation>O item não existe.</translation>
    </message>
    <message>
        <source>It holds a mount point of another file system (%1); moving it would take that file system&apos;s files along.</source>
        <translation>Contém um ponto de montagem de outro sistema de arquivos (%1); movê-lo levaria junto os arquivos desse sistema de arquivos.</translation>
    </message>
    <message>
        <source>The Trash folder could not be created: %1</source>
        <translation>Não foi possível criar a pasta da lixeira: %1</translation>
    </message>
    <message>
        <source>There is no usable Trash on the file system that holds it, and items are never copied to another file system.</source>
        <translation>Não há uma lixeira utilizável no sistema de arquivos onde ele está, e itens nunca são copiados para outro sistema de arquivos.</translation>
    </message>
    <message>
        <source>A folder on its original path is now a symbolic link or a file; it stays in the Trash.</source>
        <translation>Uma pasta do caminho original agora é um link simbólico ou um arquivo; o item fica na lixeira.</translation>
    </message>
    <message>
        <source>Its original folder could not be opened or created: %1</source>
        <translation>Não foi possível abrir nem criar a pasta original: %1</translation>
    </message>
    <message>
        <source>Something else now has its original name (%1); it stays in the Trash so that nothing is overwritten.</source>
        <translation>Outro item agora tem o nome original (%1); este fica na lixeira para que nada seja sobrescrito.</translation>
    </message>
    <message>
        <source>This Trash entry does not name a place to put it back.</source>
        <translation>Esta entrada da lixeira não indica um local para restaurá-la.</translation>
    </message>
    <message>
        <source>It is no longer in the Trash.</source>
        <translation>O item não está mais na lixeira.</translation>
    </message>
    <message>
        <source>The Trash now holds a different item under its name; that item stays in the Trash.</source>
        <translation>A lixeira agora contém outro item com este nome; esse item fica na lixeira.</translation>
    </message>
    <message>
        <source>Its original folder is now on another file system, and items are never copied; it stays in the Trash.</source>
        <translation>A pasta original agora está em outro sistema de arquivos, e itens nunca são copiados; o item fica na lixeira.</translation>
    </message>
    <message>
        <source>It could not be put back: %1</source>
        <translation>Não foi possível restaurá-lo: %1</translation>
    </message>
    <message>
        <source>Its file system offers no way to move it that could not replace an item of the same name in the Trash; it was left in place.</source>
        <translation>O sistema de arquivos não oferece um modo de movê-lo sem risco de substituir um item de mesmo nome na lixeira; ele foi deixado no lugar.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked; that item went back to its name, and nothing was moved.</source>
        <translation>Outro item ocupou o lugar dele depois da verificação; esse item voltou ao seu nome, e nada foi movido.</translation>
    </message>
    <message>
        <source>Another item took its place after it was checked and went to the Trash instead; it could not be moved back (%1) and is in the Trash as %2.</source>
        <translation>Outro item ocupou o lugar dele depois da verificação e foi para a lixeira em seu lugar; não foi possível trazê-lo de volta (%1) e ele está na lixeira como %2.</translation>
    </message>
    <message>
        <source>The list of mounted file systems cannot be read, so it cannot be confirmed that no other file system is mounted inside this folder.</source>
        <translation>Não é possível ler a lista de sistemas de arquivos montados, então não dá para confirmar que nenhum outro sistema de arquivos está montado dentro desta pasta.</translation>
    </message>
    <message>
        <source>Its Trash folder is no longer a private folder of yours (it is a link, belongs to another user, or others may write to it); nothing is taken out of it.</source>
        <translation>A pasta da lixeira dele não é mais uma pasta particular sua (é um link, pertence a outro usuário ou outros podem gravar nela); nada é retirado dela.</translation>
    </message>
    <message>
        <source>It is not in a Trash folder of yours.</source>
        <translation>Não está em nenhuma pasta de lixeira sua.</translation>
    </message>
    <message>
        <source>It belongs to another user; it stays in the Trash.</source>
        <translation>Pertence a outro usuário; fica na lixeira.</translation>
    </message>
    <message>
        <source>Its Trash information file is gone or cannot be read, so nothing says where it belongs; it stays in the Trash.</source>
        <translation>O arquivo de informações da lixeira sumiu ou não pode ser lido, então nada indica de onde ele é; fica na lixeira.</translation>
    </message>
    <message>
        <source>Its Trash information file names a place outside what its Trash may hold; it stays in the Trash.</source>
        <translation>O arquivo de informações da lixeira indica um local fora do que a lixeira pode conter; fica na lixeira.</translation>
    </message>
    <message>
        <source>Its Trash entry now says it came from %1; it stays in the Trash.</source>
        <translation>A entrada da lixeira agora diz que ele veio de %1; fica na lixeira.</translation>
    </message>
    <message>
        <source>Its file system offers no way to put it back that could not replace an item of the same name; it stays in the Trash.</source>
        <translation>O sistema de arquivos não oferece um modo de restaurá-lo sem risco de substituir um item de mesmo nome; fica na lixeira.</translation>
    </message>
    <message>
        <source>Its Trash entry changed while it was being put back; it stays in the Trash.</source>
        <translation>A entrada da lixeira mudou durante a restauração; fica na lixeira.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Put back on %1</source>
        <translation>Restaurado em %1</translation>
    </message>
    <message>
        <source>Emptied from the Trash</source>
        <translation>Excluído da lixeira</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>No cleanups in the history.</source>
        <translation>Nenhuma limpeza no histórico.</translation>
    </message>
    <message>
        <source>Cleanups, newest first:</source>
        <translation>Limpezas, das mais recentes às mais antigas:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s), %1, %2 still in the Trash</source>
        <translation>
            <numerusform>%Ln item, %1, %2 ainda na lixeira</numerusform>
            <numerusform>%Ln itens, %1, %2 ainda na lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Put one back with: lumivane-cli restore --cleanup ID</source>
        <translation>Para restaurar uma: lumivane-cli restore --cleanup ID</translation>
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
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Abrir terminal aqui</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
</context>
<context>
    <name>ItemRules</name>
    <message>
        <source>Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.</source>
        <translation>Gerenciado pelo Xcode. Remova os ambientes de simulador não usados nas configurações do Xcode em vez de excluir seus arquivos internos.</translation>
    </message>
    <message>
        <source>Managed system location. Use the owning application&apos;s storage settings.</source>
        <translation>Local gerenciado pelo sistema. Use as configurações de armazenamento do aplicativo responsável.</translation>
    </message>
    <message>
        <source>Application data in your home&apos;s app folders should be managed by the app that created it. Lumivane can reveal it, but will not remove it directly.</source>
        <translation>Os dados de aplicativos nas pastas de aplicativos da sua pasta pessoal devem ser gerenciados pelo aplicativo que os criou. O Lumivane pode mostrá-los, mas não os removerá diretamente.</translation>
    </message>
    <message>
        <source>Project dependency. Review the complete node_modules folder in your file manager; deleting individual binaries can break your project.</source>
        <translation>Dependência de projeto. Revise a pasta node_modules completa no seu gerenciador de arquivos; excluir binários avulsos pode quebrar o seu projeto.</translation>
    </message>
    <message>
        <source>Old downloaded disk image. Removing it does not uninstall the app it contained.</source>
        <translation>Imagem de disco baixada antiga. Removê-la não desinstala o aplicativo que ela continha.</translation>
    </message>
    <message>
        <source>Old downloaded installer package. Removing it does not uninstall installed software.</source>
        <translation>Pacote de instalação baixado antigo. Removê-lo não desinstala o software instalado.</translation>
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
        <translation>Escolher uma pasta para analisar</translation>
    </message>
    <message>
        <source>Scan the folder again</source>
        <translation>Analisar a pasta novamente</translation>
    </message>
    <message>
        <source>Back from a category, or up one folder</source>
        <translation>Voltar de uma categoria ou subir uma pasta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Quit Lumivane</source>
        <translation>Sair do Lumivane</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Abrir a barra de menus</translation>
    </message>
    <message>
        <source>Open the menu of the current row</source>
        <translation>Abrir o menu da linha atual</translation>
    </message>
    <message>
        <source>Move to the previous or next row</source>
        <translation>Ir para a linha anterior ou seguinte</translation>
    </message>
    <message>
        <source>Select or deselect the current row</source>
        <translation>Marcar ou desmarcar a linha atual</translation>
    </message>
    <message>
        <source>Open the current row</source>
        <translation>Abrir a linha atual</translation>
    </message>
    <message>
        <source>Move the current row to Trash</source>
        <translation>Mover a linha atual para a lixeira</translation>
    </message>
    <message>
        <source>Press the focused button</source>
        <translation>Pressionar o botão em foco</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Ir para o controle seguinte ou anterior</translation>
    </message>
    <message>
        <source>Clear the search, or close a dialog</source>
        <translation>Limpar a pesquisa ou fechar uma caixa de diálogo</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fechar Configurações</translation>
    </message>
    <message>
        <source>Search all files</source>
        <translation>Pesquisar em todos os arquivos</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LargeFilesView</name>
    <message>
        <source>No large files found</source>
        <translation>Nenhum arquivo grande encontrado</translation>
    </message>
    <message>
        <source>No files of at least 100 MB were found in this scan.</source>
        <translation>Nenhum arquivo de 100 MB ou mais foi encontrado nesta análise.</translation>
    </message>
</context>
<context>
    <name>OldFilesView</name>
    <message>
        <source>Nothing old found</source>
        <translation>Nada antigo encontrado</translation>
    </message>
    <message>
        <source>No files in this scan are older than one year.</source>
        <translation>Nenhum arquivo desta análise tem mais de um ano.</translation>
    </message>
</context>
<context>
    <name>OverviewView</name>
    <message>
        <source>Analyzed</source>
        <translation>Analisado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Largest file</source>
        <translation>Maior arquivo</translation>
    </message>
    <message>
        <source>Storage categories</source>
        <translation>Categorias de armazenamento</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Maiores itens</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>Put Back was stopped before this item.</source>
        <translation>A restauração foi interrompida antes deste item.</translation>
    </message>
</context>
<context>
    <name>QuickWinsView</name>
    <message>
        <source>Low-risk place to start</source>
        <translation>Um ponto de partida de baixo risco</translation>
    </message>
    <message>
        <source>Review old installers and archives before removing them.</source>
        <translation>Revise instaladores e arquivos compactados antigos antes de removê-los.</translation>
    </message>
    <message>
        <source>reviewable space</source>
        <translation>espaço para revisar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>No obvious quick wins</source>
        <translation>Nenhum ganho rápido evidente</translation>
    </message>
    <message>
        <source>No installers or archives older than 30 days were found in this scan.</source>
        <translation>Nenhum instalador ou arquivo compactado com mais de 30 dias foi encontrado nesta análise.</translation>
    </message>
</context>
<context>
    <name>ReceiptSummary</name>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) moved to Trash</source>
        <translation>
            <numerusform>%n item movido para a lixeira</numerusform>
            <numerusform>%n itens movidos para a lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>…and %Ln more.</source>
        <translation>
            <numerusform>…e mais %Ln.</numerusform>
            <numerusform>…e mais %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) stayed in place because the system did not allow access.</source>
        <translation>
            <numerusform>%n item ficou no lugar porque o sistema não permitiu o acesso.</numerusform>
            <numerusform>%n itens ficaram no lugar porque o sistema não permitiu o acesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put Back receipt</source>
        <translation>Recibo da restauração</translation>
    </message>
    <message>
        <source>Cleanup receipt</source>
        <translation>Recibo da limpeza</translation>
    </message>
    <message>
        <source>Nothing was permanently deleted. Storage becomes available after you review and empty Trash.</source>
        <translation>Nada foi excluído permanentemente. O espaço fica disponível depois que você revisar e esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Items that went back are in their folders and in the results again. The others are still in the Trash.</source>
        <translation>Os itens restaurados estão de volta nas pastas e nos resultados. Os outros continuam na lixeira.</translation>
    </message>
    <message>
        <source>Every item is back in its folder and in the results again.</source>
        <translation>Todos os itens estão de volta na sua pasta e nos resultados.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %Ln item(s)?</source>
        <translation>
            <numerusform>Restaurar %Ln item?</numerusform>
            <numerusform>Restaurar %Ln itens?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) (%1) go back from the Trash to the folders they came from. An item whose place is taken now stays in the Trash; nothing is overwritten.</source>
        <translation>
            <numerusform>%Ln item (%1) volta da lixeira para a pasta de onde veio. Um item cujo lugar agora está ocupado fica na lixeira; nada é sobrescrito.</numerusform>
            <numerusform>%Ln itens (%1) voltam da lixeira para as pastas de onde vieram. Um item cujo lugar agora está ocupado fica na lixeira; nada é sobrescrito.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendationList</name>
    <message numerus="yes">
        <source>%Ln safe item(s)</source>
        <translation>
            <numerusform>%Ln item seguro</numerusform>
            <numerusform>%Ln itens seguros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.</source>
        <translation>
            <numerusform>Simulação: %Ln item seria restaurado, %1 ficariam na lixeira.</numerusform>
            <numerusform>Simulação: %Ln itens seriam restaurados, %1 ficariam na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira.</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) would be put back, %1 would stay in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>Simulação: %Ln item seria restaurado, %1 ficariam na lixeira, %2 não encontrados na lixeira.</numerusform>
            <numerusform>Simulação: %Ln itens seriam restaurados, %1 ficariam na lixeira, %2 não encontrados na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira, %2 não encontrados na lixeira.</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira, %2 não encontrados na lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>lumivane-cli: there is no Trash to restore from</source>
        <translation>lumivane-cli: não há lixeira da qual restaurar</translation>
    </message>
    <message>
        <source>Would put back: %1</source>
        <translation>Seria restaurado: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Not in the Trash: %1</source>
        <translation>Não está na lixeira: %1</translation>
    </message>
    <message>
        <source>Stayed in the Trash: %1 — %2</source>
        <translation>Ficou na lixeira: %1 — %2</translation>
    </message>
</context>
<context>
    <name>Revalidation</name>
    <message>
        <source>No Trash is available.</source>
        <translation>Nenhuma lixeira está disponível.</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>Não foi possível mover %1 para a lixeira: %2</translation>
    </message>
    <message>
        <source>This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. Administrator rights do not make system files yours to remove.</source>
        <translation>O Lumivane não pode remover este item. Mostre-o na pasta ou gerencie-o no aplicativo responsável. Direitos de administrador não tornam os arquivos do sistema seus para remover.</translation>
    </message>
    <message>
        <source>Name the item itself: a path that ends in &quot;.&quot; or &quot;..&quot; is never moved.</source>
        <translation>Indique o próprio item: um caminho que termina em “.” ou “..” nunca é movido.</translation>
    </message>
    <message>
        <source>A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.</source>
        <translation>Uma pasta de nível superior do computador. O Lumivane move o que ela contém, nunca a própria pasta.</translation>
    </message>
    <message>
        <source>Your home folder is never moved whole. Choose the items inside it instead.</source>
        <translation>Sua pasta pessoal nunca é movida inteira. Em vez disso, escolha os itens dentro dela.</translation>
    </message>
    <message>
        <source>Another file system is mounted here. Lumivane moves what it holds, never the mount itself.</source>
        <translation>Outro sistema de arquivos está montado aqui. O Lumivane move o que ele contém, nunca o próprio ponto de montagem.</translation>
    </message>
    <message>
        <source>Already in a Trash. Restore it or empty the Trash instead.</source>
        <translation>Já está em uma lixeira. Restaure-o ou esvazie a lixeira.</translation>
    </message>
    <message>
        <source>The file this copy was verified against has changed or is gone, so this copy may be the only one left. Verify duplicates again first.</source>
        <translation>O arquivo com o qual esta cópia foi verificada mudou ou não existe mais, então esta cópia pode ser a única que resta. Verifique as duplicatas novamente antes.</translation>
    </message>
</context>
<context>
    <name>SafeToDeleteView</name>
    <message>
        <source>Conservative recommendations</source>
        <translation>Recomendações cautelosas</translation>
    </message>
    <message>
        <source>Only items Lumivane can explain and revalidate are included.</source>
        <translation>Só são incluídos itens que o Lumivane consegue justificar e verificar novamente.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Select All Safe</source>
        <translation>Selecionar todos os seguros</translation>
    </message>
    <message>
        <source>Old DMG and PKG installer copies in Downloads qualify after 30 days. Verified duplicate copies appear after Exact Duplicates finishes. Personal documents and media are never assumed safe.</source>
        <translation>Instaladores DMG e PKG antigos em “Downloads” entram após 30 dias. Cópias duplicadas verificadas aparecem quando “Duplicatas exatas” termina. Documentos e mídias pessoais nunca são considerados seguros.</translation>
    </message>
    <message>
        <source>SAFE</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>No safe recommendations yet</source>
        <translation>Ainda não há recomendações seguras</translation>
    </message>
    <message>
        <source>Finish the scan, or run Exact Duplicates. Lumivane will not guess when a file may be important.</source>
        <translation>Conclua a análise ou execute “Duplicatas exatas”. O Lumivane não tenta adivinhar quando um arquivo pode ser importante.</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message numerus="yes">
        <source>Verifying duplicates… %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verificando duplicatas… %1 de %Ln arquivo verificado, %2 lidos</numerusform>
            <numerusform>Verificando duplicatas… %1 de %Ln arquivos verificados, %2 lidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanModel</name>
    <message>
        <source>Stopped. You can start a smaller folder scan.</source>
        <translation>Interrompido. Você pode analisar uma pasta menor.</translation>
    </message>
    <message>
        <source>Choose a folder for Lumivane to analyze. Your file data stays on this computer.</source>
        <translation>Escolha uma pasta para o Lumivane analisar. Os dados dos seus arquivos ficam neste computador.</translation>
    </message>
    <message>
        <source>Scanning file metadata in the background…</source>
        <translation>Analisando os metadados dos arquivos em segundo plano…</translation>
    </message>
    <message numerus="yes">
        <source>Scanning… %Ln files found. Results are ready to review as they appear.</source>
        <translation>
            <numerusform>Analisando… %Ln arquivo encontrado. Os resultados podem ser revisados conforme aparecem.</numerusform>
            <numerusform>Analisando… %Ln arquivos encontrados. Os resultados podem ser revisados conforme aparecem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Organizing results by size in the background…</source>
        <translation>Organizando os resultados por tamanho em segundo plano…</translation>
    </message>
    <message>
        <source>Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.</source>
        <translation>Análise concluída. Monte um plano de limpeza ou comece pelos instaladores antigos em “Ganhos rápidos”.</translation>
    </message>
    <message>
        <source>Refreshing results in the background…</source>
        <translation>Atualizando os resultados em segundo plano…</translation>
    </message>
    <message>
        <source>Lumivane blocked this folder because it is outside the supported developer cleanup locations.</source>
        <translation>O Lumivane bloqueou esta pasta porque ela está fora dos locais de limpeza de desenvolvimento compatíveis.</translation>
    </message>
    <message>
        <source>This folder no longer exists. Refresh developer storage to update the list.</source>
        <translation>Esta pasta não existe mais. Atualize o armazenamento de desenvolvimento para renovar a lista.</translation>
    </message>
    <message>
        <source>There is no supported developer storage to clean up.</source>
        <translation>Não há armazenamento de desenvolvimento compatível para limpar.</translation>
    </message>
    <message>
        <source>Xcode could not remove unavailable simulators. </source>
        <translation>O Xcode não conseguiu remover os simuladores indisponíveis. </translation>
    </message>
    <message>
        <source>Open Xcode Settings and manage Platforms manually.</source>
        <translation>Abra as configurações do Xcode e gerencie as plataformas manualmente.</translation>
    </message>
    <message>
        <source>Measuring safe developer cleanup folders in the background…</source>
        <translation>Medindo em segundo plano as pastas de desenvolvimento que podem ser limpas com segurança…</translation>
    </message>
    <message>
        <source>No supported developer cleanup folders were found.</source>
        <translation>Nenhuma pasta de desenvolvimento compatível para limpeza foi encontrada.</translation>
    </message>
    <message>
        <source>Developer cleanup ready. Review complete folders before moving them to Trash.</source>
        <translation>Limpeza de desenvolvimento pronta. Revise as pastas completas antes de movê-las para a lixeira.</translation>
    </message>
    <message>
        <source>Moving %1 to Trash…</source>
        <translation>Movendo %1 para a lixeira…</translation>
    </message>
    <message>
        <source>Could not move %1 to Trash: %2</source>
        <translation>Não foi possível mover %1 para a lixeira: %2</translation>
    </message>
    <message>
        <source>Developer folder was left in place.</source>
        <translation>A pasta de desenvolvimento foi deixada no lugar.</translation>
    </message>
    <message>
        <source>Moved %1 to Trash. Reopen the developer tool when you want it regenerated.</source>
        <translation>%1 foi movido para a lixeira. Abra novamente a ferramenta de desenvolvimento quando quiser que seja recriado.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n developer folders to Trash…</source>
        <translation>
            <numerusform>Preparando para mover %n pasta de desenvolvimento para a lixeira…</numerusform>
            <numerusform>Preparando para mover %n pastas de desenvolvimento para a lixeira…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving developer folders to Trash… %1 of %n</source>
        <translation>
            <numerusform>Movendo pastas de desenvolvimento para a lixeira… %1 de %n</numerusform>
            <numerusform>Movendo pastas de desenvolvimento para a lixeira… %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and try again.</source>
        <translation>
            <numerusform>Limpeza concluída. %n pasta ficou no lugar; feche as ferramentas de desenvolvimento responsáveis e tente novamente.</numerusform>
            <numerusform>Limpeza concluída. %n pastas ficaram no lugar; feche as ferramentas de desenvolvimento responsáveis e tente novamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup complete. Developer folders are recoverable from Trash.</source>
        <translation>Limpeza concluída. As pastas de desenvolvimento podem ser recuperadas da lixeira.</translation>
    </message>
    <message>
        <source>Asking Xcode to remove unavailable simulator devices…</source>
        <translation>Pedindo ao Xcode que remova os dispositivos de simulador indisponíveis…</translation>
    </message>
    <message>
        <source>Xcode removed unavailable simulator devices. Scan again to refresh storage totals.</source>
        <translation>O Xcode removeu os dispositivos de simulador indisponíveis. Analise novamente para atualizar os totais de armazenamento.</translation>
    </message>
    <message>
        <source>Simulator cleanup did not complete.</source>
        <translation>A limpeza dos simuladores não foi concluída.</translation>
    </message>
    <message numerus="yes">
        <source>Putting items back… %1 of %Ln</source>
        <translation>
            <numerusform>Restaurando itens… %1 de %Ln</numerusform>
            <numerusform>Restaurando itens… %1 de %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) put back, %1 stayed in the Trash.</source>
        <translation>
            <numerusform>%Ln item restaurado, %1 ficaram na lixeira.</numerusform>
            <numerusform>%Ln itens restaurados, %1 ficaram na lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing to put back %Ln item(s)…</source>
        <translation>
            <numerusform>Preparando a restauração de %Ln item…</numerusform>
            <numerusform>Preparando a restauração de %Ln itens…</numerusform>
        </translation>
    </message>
    <message>
        <source>Item was not removed.</source>
        <translation>O item não foi removido.</translation>
    </message>
    <message>
        <source>Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.</source>
        <translation>Movido para a lixeira. Restaure-o da lixeira se precisar. O espaço em disco é liberado quando a lixeira é esvaziada.</translation>
    </message>
    <message>
        <source>Select at least one removable item first.</source>
        <translation>Selecione antes pelo menos um item removível.</translation>
    </message>
    <message>
        <source>Cleanup complete. Items are recoverable from Trash.</source>
        <translation>Limpeza concluída. Os itens podem ser recuperados da lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup finished. %n item(s) were left in place because the system did not allow access.</source>
        <translation>
            <numerusform>Limpeza concluída. %n item foi deixado no lugar porque o sistema não permitiu o acesso.</numerusform>
            <numerusform>Limpeza concluída. %n itens foram deixados no lugar porque o sistema não permitiu o acesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder is no longer in the scan results. Scan again to refresh them.</source>
        <translation>Esta pasta não está mais nos resultados da análise. Analise novamente para atualizá-los.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing to move %n selected items to Trash…</source>
        <translation>
            <numerusform>Preparando para mover %n item selecionado para a lixeira…</numerusform>
            <numerusform>Preparando para mover %n itens selecionados para a lixeira…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moving selected items to Trash… %1 of %Ln</source>
        <translation>
            <numerusform>Movendo os itens selecionados para a lixeira… %1 de %Ln</numerusform>
            <numerusform>Movendo os itens selecionados para a lixeira… %1 de %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open folder “%1”: %2.</source>
        <translation>Não foi possível abrir a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>Não foi possível ler 1 pasta.</translation>
    </message>
    <message>
        <source>%1 folders could not be read.</source>
        <translation>Não foi possível ler %1 pastas.</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message>
        <source>Exact duplicates: the verification was stopped.</source>
        <translation>Duplicatas exatas: a verificação foi interrompida.</translation>
    </message>
    <message numerus="yes">
        <source>Exact duplicates: %Ln group(s), %1 reclaimable</source>
        <translation>
            <numerusform>Duplicatas exatas: %Ln grupo, %1 recuperáveis</numerusform>
            <numerusform>Duplicatas exatas: %Ln grupos, %1 recuperáveis</numerusform>
        </translation>
    </message>
    <message>
        <source>keeper</source>
        <translation>manter</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>cópia</translation>
    </message>
    <message numerus="yes">
        <source>%1 reclaimable: %Ln files of %2 each</source>
        <translation>
            <numerusform>%1 recuperáveis: %Ln arquivo de %2</numerusform>
            <numerusform>%1 recuperáveis: %Ln arquivos de %2 cada</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to delete, with verified copies:</source>
        <translation>Seguro para excluir, com cópias verificadas:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Arquivos:</translation>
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
        <translation>A análise foi interrompida; estes são os resultados encontrados até agora.</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorias:</translation>
    </message>
    <message>
        <source>Largest files:</source>
        <translation>Maiores arquivos:</translation>
    </message>
    <message>
        <source>Review lists:</source>
        <translation>Listas de revisão:</translation>
    </message>
    <message>
        <source>Safe to delete:</source>
        <translation>Seguro para excluir:</translation>
    </message>
    <message>
        <source>Old files:</source>
        <translation>Arquivos antigos:</translation>
    </message>
    <message>
        <source>Quick wins:</source>
        <translation>Ganhos rápidos:</translation>
    </message>
    <message>
        <source>Plan, large:</source>
        <translation>Plano, grandes:</translation>
    </message>
    <message>
        <source>Plan, old:</source>
        <translation>Plano, antigos:</translation>
    </message>
    <message>
        <source>Plan, quick wins:</source>
        <translation>Plano, ganhos rápidos:</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) could not be read:</source>
        <translation>
            <numerusform>Não foi possível ler %1 pasta:</numerusform>
            <numerusform>Não foi possível ler %1 pastas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more</source>
        <translation>
            <numerusform>… e mais %1</numerusform>
            <numerusform>… e mais %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 on disk</source>
        <translation>, %1 em disco</translation>
    </message>
    <message>
        <source> (%1 on disk)</source>
        <translation> (%1 em disco)</translation>
    </message>
    <message>
        <source>Trash:</source>
        <translation>Lixeira:</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 em disco</translation>
    </message>
    <message>
        <source>Hidden files and folders were left out.</source>
        <translation>Arquivos e pastas ocultos foram deixados de fora.</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Clear</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Clean Up Selected Items</source>
        <translation>Limpar os selecionados</translation>
    </message>
</context>
<context>
    <name>SettingsState</name>
    <message>
        <source>Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, paths, contents, or scan results.</source>
        <translation>O Lumivane envia apenas os bytes movidos para a lixeira e um ID de instalação pseudônimo — nunca nomes de arquivos, caminhos, conteúdos ou resultados de análise.</translation>
    </message>
    <message>
        <source>Off by default. Lumivane does not send cleanup totals.</source>
        <translation>Desativado por padrão. O Lumivane não envia totais de limpeza.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Lumivane Settings</source>
        <translation>Configurações do Lumivane</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Share anonymous cleaned-space totals</source>
        <translation>Compartilhar anonimamente o espaço liberado</translation>
    </message>
</context>
<context>
    <name>ShellHeader</name>
    <message>
        <source>Search files and folders</source>
        <translation>Pesquisar arquivos e pastas</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Search All Files</source>
        <translation>Pesquisar em todos os arquivos</translation>
    </message>
    <message>
        <source>Searches the names and folders of all files</source>
        <translation>Pesquisa nos nomes e pastas de todos os arquivos</translation>
    </message>
    <message>
        <source>Searches all files: typing shows All Files</source>
        <translation>Pesquisa em todos os arquivos: digitar mostra Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message numerus="yes">
        <source>Cleaning up %1 of %Ln</source>
        <translation>
            <numerusform>Limpando %1 de %Ln</numerusform>
            <numerusform>Limpando %1 de %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files found</source>
        <translation>
            <numerusform>%Ln arquivo encontrado</numerusform>
            <numerusform>%Ln arquivos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verifying duplicates: %1 of %Ln files hashed, %2 read</source>
        <translation>
            <numerusform>Verificando duplicatas: %1 de %Ln arquivo verificado, %2 lidos</numerusform>
            <numerusform>Verificando duplicatas: %1 de %Ln arquivos verificados, %2 lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying duplicates</source>
        <translation>Verificando duplicatas</translation>
    </message>
    <message>
        <source>No file manager could show “%1”.</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar “%1”.</translation>
    </message>
    <message>
        <source>No application could open “%1”.</source>
        <translation>Nenhum aplicativo conseguiu abrir “%1”.</translation>
    </message>
    <message>
        <source>No file manager could open the Trash.</source>
        <translation>Nenhum gerenciador de arquivos conseguiu abrir a lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected</source>
        <translation>
            <numerusform>%Ln selecionado</numerusform>
            <numerusform>%Ln selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 irão para a lixeira</translation>
    </message>
    <message numerus="yes">
        <source>%Ln selected item(s) are not marked Safe to Delete</source>
        <translation>
            <numerusform>%Ln item selecionado não está marcado como seguro para excluir</numerusform>
            <numerusform>%Ln itens selecionados não estão marcados como seguros para excluir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to Trash?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected items are not marked Safe to Delete. Confirm you recognize them before continuing. Lumivane will leave protected locations untouched, and moved items remain recoverable until Trash is emptied.</source>
        <translation>Alguns itens selecionados não estão marcados como seguros para excluir. Confirme que você os reconhece antes de continuar. O Lumivane não mexerá nos locais protegidos, e os itens movidos poderão ser recuperados até a lixeira ser esvaziada.</translation>
    </message>
    <message>
        <source>Every selected item is marked Safe to Delete. Lumivane will revalidate them and move them to Trash.</source>
        <translation>Todos os itens selecionados estão marcados como seguros para excluir. O Lumivane vai verificá-los novamente e movê-los para a lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Items to Trash</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira</numerusform>
            <numerusform>Mover %Ln itens para a lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>No file manager is installed to open the Trash.</source>
        <translation>Nenhum gerenciador de arquivos está instalado para abrir a lixeira.</translation>
    </message>
    <message>
        <source>No file manager is installed to show “%1”.</source>
        <translation>Nenhum gerenciador de arquivos está instalado para mostrar “%1”.</translation>
    </message>
    <message>
        <source>No terminal could open in “%1”.</source>
        <translation>Nenhum terminal pôde ser aberto em “%1”.</translation>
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
        <translation>100% local</translation>
    </message>
    <message>
        <source>Names and scan results never leave your computer.</source>
        <translation>Nomes e resultados da análise nunca saem do seu computador.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Safe to Delete</source>
        <translation>Seguro para excluir</translation>
    </message>
    <message>
        <source>Cleanup Plan</source>
        <translation>Plano de limpeza</translation>
    </message>
    <message>
        <source>Quick Wins</source>
        <translation>Ganhos rápidos</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Old Files</source>
        <translation>Arquivos antigos</translation>
    </message>
    <message>
        <source>Exact Duplicates</source>
        <translation>Duplicatas exatas</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Sobras de dev</translation>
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
            <numerusform>Carregar mais %n</numerusform>
            <numerusform>Carregar mais %n</numerusform>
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
            <numerusform>%Ln arquivo · %1</numerusform>
            <numerusform>%Ln arquivos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorting %Ln files…</source>
        <translation>
            <numerusform>Ordenando %Ln arquivo…</numerusform>
            <numerusform>Ordenando %Ln arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Ordenando…</translation>
    </message>
    <message>
        <source>No photos found</source>
        <translation>Nenhuma foto encontrada</translation>
    </message>
    <message>
        <source>No videos found</source>
        <translation>Nenhum vídeo encontrado</translation>
    </message>
    <message>
        <source>No audio found</source>
        <translation>Nenhum áudio encontrado</translation>
    </message>
    <message>
        <source>No archives found</source>
        <translation>Nenhum arquivo compactado encontrado</translation>
    </message>
    <message>
        <source>No documents found</source>
        <translation>Nenhum documento encontrado</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Nenhum aplicativo encontrado</translation>
    </message>
    <message>
        <source>No other found</source>
        <translation>Nenhum outro arquivo encontrado</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>It does not exist.</source>
        <translation>Não existe.</translation>
    </message>
    <message>
        <source>It is on a read-only file system, where nothing can be moved.</source>
        <translation>Está em um sistema de arquivos somente leitura, onde nada pode ser movido.</translation>
    </message>
    <message>
        <source>Your account may not open a folder on its path, so it cannot be checked or moved.</source>
        <translation>Sua conta não pode abrir uma pasta do caminho, então não é possível verificá-lo nem movê-lo.</translation>
    </message>
    <message>
        <source>Its path is longer than the system can handle; move a folder that holds it instead.</source>
        <translation>O caminho é mais longo do que o sistema suporta; mova uma pasta que o contenha.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>Items cannot be put back from this Trash.</source>
        <translation>Os itens desta lixeira não podem ser restaurados.</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>Would move to Trash: %1</source>
        <translation>Seria movido para a lixeira: %1</translation>
    </message>
    <message>
        <source>Moved to Trash: %1</source>
        <translation>Movido para a lixeira: %1</translation>
    </message>
    <message>
        <source>Left in place: %1 — %2</source>
        <translation>Deixado no lugar: %1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.</source>
        <translation>
            <numerusform>Simulação: %Ln item (%1) seria movido para a lixeira, %2 ficariam no lugar.</numerusform>
            <numerusform>Simulação: %Ln itens (%1) seriam movidos para a lixeira, %2 ficariam no lugar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln item(s) (%1) to Trash, %2 left in place.</source>
        <translation>
            <numerusform>%Ln item (%1) movido para a lixeira, %2 deixado(s) no lugar.</numerusform>
            <numerusform>%Ln itens (%1) movidos para a lixeira, %2 deixado(s) no lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptying the Trash would then free %1 on disk.</source>
        <translation>Esvaziar a lixeira liberaria então %1 em disco.</translation>
    </message>
    <message>
        <source>Emptying the Trash frees %1 on disk.</source>
        <translation>Esvaziar a lixeira libera %1 em disco.</translation>
    </message>
</context>
<context>
    <name>TreemapItem</name>
    <message numerus="yes">
        <source>%Ln file(s) too small to show in %1</source>
        <translation>
            <numerusform>%Ln arquivo pequeno demais para mostrar em %1</numerusform>
            <numerusform>%Ln arquivos pequenos demais para mostrar em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln small item(s)</source>
        <translation>
            <numerusform>%Ln item pequeno</numerusform>
            <numerusform>%Ln itens pequenos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>See what’s taking up space.</source>
        <translation>Veja o que está ocupando espaço.</translation>
    </message>
    <message>
        <source>Lumivane analyzes metadata locally, verifies duplicates by content, and keeps every cleanup recoverable in Trash.</source>
        <translation>O Lumivane analisa metadados localmente, verifica duplicatas pelo conteúdo e mantém cada limpeza recuperável na lixeira.</translation>
    </message>
    <message>
        <source>Start with Downloads</source>
        <translation>Começar por Downloads</translation>
    </message>
    <message>
        <source>Start here for installers, archives, and downloads you recognize. Review results before removal.</source>
        <translation>Comece aqui pelos instaladores, arquivos compactados e downloads que você reconhece. Revise os resultados antes de remover.</translation>
    </message>
    <message>
        <source>Scan Home</source>
        <translation>Analisar a pasta pessoal</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Scan Whole Computer</source>
        <translation>Analisar o computador inteiro</translation>
    </message>
    <message>
        <source>Whole-computer scans skip folders your account cannot read.</source>
        <translation>A análise do computador inteiro ignora as pastas que sua conta não pode ler.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>SHA-256 duplicates</source>
        <translation>Duplicatas SHA-256</translation>
    </message>
    <message>
        <source>Trash-first</source>
        <translation>Lixeira primeiro</translation>
    </message>
</context>
</TS>
