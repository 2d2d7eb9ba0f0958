#include "cli/ScanReport.h"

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

const QString kFreesNoSpace = QStringLiteral("Frees no space: this file has another name");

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

QString listLine(const QString& title, const FileList& items)
{
    return QStringLiteral("  %1 %2 files, %3")
        .arg(title + QLatin1Char(':'), -18)
        .arg(QLocale().toString(items.size()), formatByteCount(sumBytes(items)));
}

void printDuplicateGroups(const ScanModel& model)
{
    const QList<FileList>& groups = model.duplicateGroups();
    if (!model.duplicatesAnalyzed()) {
        cli::printLine(QStringLiteral("Exact duplicates: the verification was stopped."));
        return;
    }
    const VerifiedIdentities& identities = model.duplicateIdentities();
    qint64 reclaimable = 0;
    for (const FileList& group : groups)
        reclaimable = addBytes(reclaimable, reclaimableBytes(group, identities));
    cli::printLine(QStringLiteral("Exact duplicates: %1 groups, %2 reclaimable")
                       .arg(QLocale().toString(groups.size()), formatByteCount(reclaimable)));
    for (const FileList& group : groups) {
        cli::printLine(QStringLiteral("  %1 reclaimable: %2 files of %3 each")
                           .arg(formatByteCount(reclaimableBytes(group, identities)), QLocale().toString(group.size()),
                                formatByteCount(group.front().bytes())));
        const FileList ordered = keeperOrder(group);
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            const QString path = cli::displayPath(ordered[i].path());
            if (i == 0)
                cli::printLine(QStringLiteral("    keeper ") + path);
            else if (freesNoSpace(ordered[i], identities))
                cli::printLine(QStringLiteral("    copy   %1 (%2)").arg(path, kFreesNoSpace));
            else
                cli::printLine(QStringLiteral("    copy   ") + path);
        }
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
        QJsonObject object{{QStringLiteral("reclaimableBytes"), reclaimableBytes(group, model.duplicateIdentities())}};
        const FileList ordered = keeperOrder(group);
        cli::putPaths(object, QStringLiteral("members"), pathsOf(ordered));
        QJsonArray freesNothing;
        for (const FileItem& member : ordered)
            freesNothing.append(freesNoSpace(member, model.duplicateIdentities()) && member != ordered.front());
        object.insert(QStringLiteral("freesNoSpace"), freesNothing);
        groups.append(object);
    }
    return groups;
}

// The model's folder totals of a finished scan; those of a stopped scan are still being
// rebuilt in the background, so they are built here from the files it found.
FolderTreePtr reportedFolders(const ScanModel& model, const ScanRunOutcome& report)
{
    if (report.complete && model.folderTree())
        return model.folderTree();
    const FolderTreePtr tree =
        buildFolderTree(paths::standardize(model.scannedURL().value_or(QByteArray())), {model.files()});
    return tree ? tree : std::make_shared<const FolderTree>();
}

// "3 folders could not be read:" and their paths, those beyond the kept ones counted.
void printUnreadableFolders(const UnreadableFolders& unreadable)
{
    if (unreadable.count == 0)
        return;
    cli::printLine(unreadable.count == 1
                       ? QStringLiteral("1 folder could not be read:")
                       : QStringLiteral("%1 folders could not be read:").arg(QLocale().toString(unreadable.count)));
    for (const QByteArray& path : unreadable.paths)
        cli::printLine(QStringLiteral("  ") + cli::oneLinePath(path));
    if (const qint64 more = unreadable.count - unreadable.paths.size(); more > 0)
        cli::printLine(QStringLiteral("  \u2026 and %1 more").arg(QLocale().toString(more)));
}

} // namespace

void printScanReport(const ScanModel& model, const ScanRunOutcome& report)
{
    const QLocale locale;
    cli::printLine(QStringLiteral("Folder:      %1").arg(QString::fromUtf8(model.scannedURL().value_or(QByteArray()))));
    cli::printLine(QStringLiteral("Files:       %1").arg(locale.toString(model.files().size())));
    cli::printLine(QStringLiteral("Total:       %1 (%2 bytes)")
                       .arg(formatByteCount(model.totalBytes()), locale.toString(model.totalBytes())));
    if (!report.complete)
        cli::printLine(QStringLiteral("The scan was stopped; these are the results found so far."));
    printUnreadableFolders(model.unreadableFolders());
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
        printFolderReport(*reportedFolders(model, report), *report.folderDepth);
    }
}

QJsonObject scanReportJson(const ScanModel& model, const ScanRunOutcome& report)
{
    QJsonObject root;
    cli::putPath(root, QStringLiteral("folder"), model.scannedURL().value_or(QByteArray()));
    root.insert(QStringLiteral("fileCount"), model.files().size());
    root.insert(QStringLiteral("totalBytes"), model.totalBytes());
    root.insert(QStringLiteral("complete"), report.complete);
    root.insert(QStringLiteral("unreadableFolders"), model.unreadableFolders().count);
    cli::putPaths(root, QStringLiteral("unreadableFolderPaths"), model.unreadableFolders().paths);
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
        root.insert(QStringLiteral("folders"), folderReportJson(*reportedFolders(model, report), *report.folderDepth));
    return root;
}
