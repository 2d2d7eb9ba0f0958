#include "cli/ScanReport.h"

#include "cleanup/FreedSpace.h"
#include "cli/CliOutput.h"
#include "cli/FolderReport.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/Paths.h"
#include "state/ScanModel.h"

#include <QJsonArray>
#include <QLocale>

namespace {

QByteArrayList pathsOf(const FileList& items)
{
    QByteArrayList out;
    out.reserve(items.size());
    for (const FileItem& item : items)
        out.append(item.path());
    return out;
}

QJsonValue optionalText(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject fileJson(const ScanModel& model, const FileItem& item)
{
    QJsonObject object;
    cli::putPath(object, QStringLiteral("path"), item.path());
    object.insert(QStringLiteral("bytes"), item.bytes());
    object.insert(QStringLiteral("allocatedBytes"), item.allocatedBytes());
    const std::optional<QDateTime> modified = item.modified();
    object.insert(QStringLiteral("modified"),
                  modified ? QJsonValue(modified->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("kind"), item.kind());
    object.insert(QStringLiteral("cleanupRestriction"), optionalText(model.cleanupRestriction(item)));
    object.insert(QStringLiteral("safeToDeleteReason"), optionalText(model.safeToDeleteReason(item)));
    object.insert(QStringLiteral("planEligible"), model.isPlanEligible(item));
    return object;
}

qint64 sumBytes(const FileList& items)
{
    qint64 total = 0;
    for (const FileItem& item : items)
        total = addBytes(total, item.bytes());
    return total;
}

// The space on disk of `items`, each file once however many of its names they hold.
qint64 spaceOnDiskOf(const FileList& items)
{
    QSet<LinkedFile> linkedSeen;
    qint64 total = 0;
    for (const FileItem& item : items) {
        if (const std::optional<LinkedFile> linked = item.linkedFile()) {
            if (linkedSeen.contains(*linked))
                continue;
            linkedSeen.insert(*linked);
        }
        total = addBytes(total, item.allocatedBytes());
    }
    return total;
}

QString listLine(const QString& title, const FileList& items)
{
    return QStringLiteral("  %1 %2 files, %3, %4 on disk")
        .arg(title + QLatin1Char(':'), -18)
        .arg(QLocale().toString(items.size()), formatByteCount(sumBytes(items)), formatByteCount(spaceOnDiskOf(items)));
}

qint64 freedByCopies(const FileList& group)
{
    return totalFreed(spaceFreedByCopies(keeperOrder(group)));
}

void printDuplicateGroups(const ScanModel& model)
{
    const QList<FileList>& groups = model.duplicateGroups();
    if (!model.duplicatesAnalyzed()) {
        cli::printLine(QStringLiteral("Exact duplicates: the verification was stopped."));
        return;
    }
    qint64 reclaimable = 0;
    qint64 freed = 0;
    for (const FileList& group : groups) {
        reclaimable = addBytes(reclaimable, reclaimableBytes(group));
        freed = addBytes(freed, freedByCopies(group));
    }
    cli::printLine(QStringLiteral("Exact duplicates: %1 groups, %2 reclaimable (%3 on disk)")
                       .arg(QLocale().toString(groups.size()), formatByteCount(reclaimable), formatByteCount(freed)));
    for (const FileList& group : groups) {
        cli::printLine(QStringLiteral("  %1 reclaimable (%4 on disk): %2 files of %3 each")
                           .arg(formatByteCount(reclaimableBytes(group)), QLocale().toString(group.size()),
                                formatByteCount(group.front().bytes()), formatByteCount(freedByCopies(group))));
        const FileList ordered = keeperOrder(group);
        for (qsizetype i = 0; i < ordered.size(); ++i)
            cli::printLine(QStringLiteral("    %1 %2")
                               .arg(i == 0 ? QStringLiteral("keeper") : QStringLiteral("copy  "),
                                    cli::displayPath(ordered[i].path())));
    }
}

void printSafeCleanupItems(const ScanModel& model)
{
    const FileList items = model.safeCleanupItems();
    cli::printLine(listLine(QStringLiteral("Safe to delete, with verified copies"), items).trimmed());
    for (const FileItem& item : items)
        cli::printLine(
            QStringLiteral("  %1  %2").arg(formatByteCount(item.bytes()), 10).arg(cli::displayPath(item.path())));
}

QJsonArray duplicateGroupsJson(const ScanModel& model)
{
    QJsonArray groups;
    for (const FileList& group : model.duplicateGroups()) {
        QJsonObject object{{QStringLiteral("reclaimableBytes"), reclaimableBytes(group)},
                           {QStringLiteral("freesBytes"), freedByCopies(group)}};
        cli::putPaths(object, QStringLiteral("members"), pathsOf(keeperOrder(group)));
        groups.append(object);
    }
    return groups;
}

// The folder totals of the files the scan found, largest first by space on disk.
FolderTreePtr reportedFolders(const ScanModel& model)
{
    const FolderTreePtr tree = buildFolderTree(paths::standardize(model.scannedURL().value_or(QByteArray())),
                                               {model.files()}, {}, FolderMeasure::SpaceOnDisk);
    return tree ? tree : std::make_shared<const FolderTree>();
}

} // namespace

void printScanReport(const ScanModel& model, const ScanRunOutcome& report)
{
    const QLocale locale;
    cli::printLine(QStringLiteral("Folder:      %1").arg(QString::fromUtf8(model.scannedURL().value_or(QByteArray()))));
    cli::printLine(QStringLiteral("Files:       %1").arg(locale.toString(model.files().size())));
    cli::printLine(QStringLiteral("Total:       %1 (%2 bytes), %3 on disk")
                       .arg(formatByteCount(model.totalBytes()), locale.toString(model.totalBytes()),
                            formatByteCount(spaceOnDiskOf(model.files()))));
    cli::printLine(QStringLiteral("Trash:       %1 on disk").arg(formatByteCount(report.trashBytes)));
    if (!report.hiddenIncluded)
        cli::printLine(QStringLiteral("Hidden files and folders were left out."));
    if (!report.complete)
        cli::printLine(QStringLiteral("The scan was stopped; these are the results found so far."));
    cli::printLine(QString());
    cli::printLine(QStringLiteral("Categories:"));
    for (const CategoryTotal& category : model.categories())
        cli::printLine(QStringLiteral("  %1 %2").arg(category.name, -14).arg(formatByteCount(category.bytes)));
    cli::printLine(QString());
    cli::printLine(QStringLiteral("Largest files:"));
    const FileList& largest = model.largestFiles();
    for (qsizetype i = 0; i < std::min<qsizetype>(10, largest.size()); ++i)
        cli::printLine(QStringLiteral("  %1  %2")
                           .arg(formatByteCount(largest[i].bytes()), 10)
                           .arg(cli::displayPath(largest[i].path())));
    cli::printLine(QString());
    cli::printLine(QStringLiteral("Review lists:"));
    cli::printLine(listLine(QStringLiteral("Safe to delete"), model.safeFiles()));
    cli::printLine(listLine(QStringLiteral("Old files"), model.oldFiles()));
    cli::printLine(listLine(QStringLiteral("Quick wins"), model.quickWins()));
    cli::printLine(listLine(QStringLiteral("Plan: large"), model.planLargeFiles()));
    cli::printLine(listLine(QStringLiteral("Plan: old"), model.planOldFiles()));
    cli::printLine(listLine(QStringLiteral("Plan: quick wins"), model.planQuickWins()));
    if (report.duplicatesRequested && report.complete) {
        cli::printLine(QString());
        printDuplicateGroups(model);
        cli::printLine(QString());
        printSafeCleanupItems(model);
    }
    if (report.folderDepth) {
        cli::printLine(QString());
        printFolderReport(*reportedFolders(model), *report.folderDepth);
    }
}

QJsonObject scanReportJson(const ScanModel& model, const ScanRunOutcome& report)
{
    QJsonObject root;
    cli::putPath(root, QStringLiteral("folder"), model.scannedURL().value_or(QByteArray()));
    root.insert(QStringLiteral("fileCount"), model.files().size());
    root.insert(QStringLiteral("totalBytes"), model.totalBytes());
    root.insert(QStringLiteral("complete"), report.complete);
    root.insert(QStringLiteral("hiddenIncluded"), report.hiddenIncluded);
    root.insert(QStringLiteral("allocatedBytes"), spaceOnDiskOf(model.files()));
    root.insert(QStringLiteral("trashBytes"), report.trashBytes);
    QJsonArray categories;
    for (const CategoryTotal& category : model.categories())
        categories.append(QJsonObject{{QStringLiteral("name"), category.name},
                                      {QStringLiteral("bytes"), category.bytes}});
    root.insert(QStringLiteral("categories"), categories);
    QJsonArray files;
    for (const FileItem& item : model.files())
        files.append(fileJson(model, item));
    root.insert(QStringLiteral("files"), files);
    cli::putPaths(root, QStringLiteral("largestFiles"), pathsOf(model.largestFiles()));
    cli::putPaths(root, QStringLiteral("safeFiles"), pathsOf(model.safeFiles()));
    cli::putPaths(root, QStringLiteral("oldFiles"), pathsOf(model.oldFiles()));
    cli::putPaths(root, QStringLiteral("quickWins"), pathsOf(model.quickWins()));
    cli::putPaths(root, QStringLiteral("planLargeFiles"), pathsOf(model.planLargeFiles()));
    cli::putPaths(root, QStringLiteral("planOldFiles"), pathsOf(model.planOldFiles()));
    cli::putPaths(root, QStringLiteral("planQuickWins"), pathsOf(model.planQuickWins()));
    if (report.duplicatesRequested) {
        root.insert(QStringLiteral("duplicatesAnalyzed"), model.duplicatesAnalyzed());
        root.insert(QStringLiteral("duplicateGroups"), duplicateGroupsJson(model));
        cli::putPaths(root, QStringLiteral("safeCleanupItems"), pathsOf(model.safeCleanupItems()));
    }
    if (report.folderDepth)
        root.insert(QStringLiteral("folders"), folderReportJson(*reportedFolders(model), *report.folderDepth));
    return root;
}
