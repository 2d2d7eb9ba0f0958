#include "cli/ScanReport.h"

#include "cleanup/FreedSpace.h"
#include "cli/CliOutput.h"
#include "cli/FolderReport.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "model/Category.h"
#include "platform/Paths.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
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

qint64 freedByCopies(const FileList& group)
{
    return totalFreed(spaceFreedByCopies(keeperOrder(group)));
}

// The texts of this report, in the context "ScanReport" of the catalogues.
struct ReportText {
    Q_DECLARE_TR_FUNCTIONS(ScanReport)
};

// "12 files, 3 MB"
QString listSummary(const FileList& items)
{
    return QStringLiteral("%1, %2").arg(fileCountText(items.size()), formatByteCount(sumBytes(items))) +
           ReportText::tr(", %1 on disk").arg(formatByteCount(spaceOnDiskOf(items)));
}

// The category's name in the reader's language; the JSON report keeps the English one.
QString shownTitle(const CategoryTotal& category)
{
    const std::optional<Category> known = categoryFromName(category.name);
    return known ? categoryTitle(*known) : category.name;
}

// "Label:  value" lines whose values start in one column, at least `column` characters after
// `indent`, however long the language's labels are.
void printLabelled(const QList<std::pair<QString, QString>>& lines, const QString& indent, qsizetype column)
{
    for (const auto& [label, value] : lines)
        column = std::max(column, label.size() + 1);
    for (const auto& [label, value] : lines)
        cli::printLine(indent + QStringLiteral("%1 %2").arg(label, -int(column)).arg(value));
}

void printDuplicateGroups(const ScanModel& model)
{
    const QList<FileList>& groups = model.duplicateGroups();
    if (!model.duplicatesAnalyzed()) {
        cli::printLine(ReportText::tr("Exact duplicates: the verification was stopped."));
        return;
    }
    const VerifiedIdentities& identities = model.duplicateIdentities();
    qint64 reclaimable = 0;
    qint64 freed = 0;
    for (const FileList& group : groups) {
        reclaimable = addBytes(reclaimable, reclaimableBytes(group, identities));
        freed = addBytes(freed, freedByCopies(group));
    }
    cli::printLine(ReportText::tr("Exact duplicates: %Ln group(s), %1 reclaimable", nullptr, int(groups.size()))
                       .arg(formatByteCount(reclaimable)) +
                   ReportText::tr(" (%1 on disk)").arg(formatByteCount(freed)));
    const QString keeper = ReportText::tr("keeper");
    const QString copy = ReportText::tr("copy");
    const int width = int(std::max(keeper.size(), copy.size()));
    for (const FileList& group : groups) {
        cli::printLine(QStringLiteral("  ") +
                       ReportText::tr("%1 reclaimable: %Ln files of %2 each", nullptr, int(group.size()))
                           .arg(formatByteCount(reclaimableBytes(group, identities)),
                                formatByteCount(group.front().bytes())) +
                       ReportText::tr(" (%1 on disk)").arg(formatByteCount(freedByCopies(group))));
        const FileList ordered = keeperOrder(group);
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            QString line = QStringLiteral("    %1 %2")
                               .arg(i == 0 ? keeper : copy, -width)
                               .arg(cli::displayPath(ordered[i].path()));
            if (i > 0 && freesNoSpace(ordered[i], identities))
                line += QStringLiteral(" (%1)").arg(freedNoteText(FreedNote::OtherName).value_or(QString()));
            cli::printLine(line);
        }
    }
}

void printSafeCleanupItems(const ScanModel& model)
{
    const FileList items = model.safeCleanupItems();
    cli::printLine(ReportText::tr("Safe to delete, with verified copies:") + QLatin1Char(' ') + listSummary(items));
    for (const FileItem& item : items)
        cli::printLine(
            QStringLiteral("  %1  %2").arg(formatByteCount(item.bytes()), 10).arg(cli::displayPath(item.path())));
}

QJsonArray duplicateGroupsJson(const ScanModel& model)
{
    QJsonArray groups;
    for (const FileList& group : model.duplicateGroups()) {
        QJsonObject object{{QStringLiteral("reclaimableBytes"), reclaimableBytes(group, model.duplicateIdentities())},
                           {QStringLiteral("freesBytes"), freedByCopies(group)}};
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

// The folder totals of the files the scan found, largest first by space on disk.
FolderTreePtr reportedFolders(const ScanModel& model)
{
    const FolderTreePtr tree = buildFolderTree(paths::standardize(model.scannedURL().value_or(QByteArray())),
                                               {model.files()}, {}, FolderMeasure::SpaceOnDisk);
    return tree ? tree : std::make_shared<const FolderTree>();
}

// "3 folders could not be read:" and their paths, those beyond the kept ones counted.
void printUnreadableFolders(const UnreadableFolders& unreadable)
{
    if (unreadable.count == 0)
        return;
    cli::printLine(ReportText::tr("%1 folder(s) could not be read:", nullptr, pluralCount(unreadable.count))
                       .arg(groupedNumber(unreadable.count)));
    for (const QByteArray& path : unreadable.paths)
        cli::printLine(QStringLiteral("  ") + cli::oneLinePath(path));
    if (const qint64 more = unreadable.count - unreadable.paths.size(); more > 0)
        cli::printLine(QStringLiteral("  ") +
                       ReportText::tr("… and %1 more", nullptr, pluralCount(more)).arg(groupedNumber(more)));
}

} // namespace

void printScanReport(const ScanModel& model, const ScanRunOutcome& report)
{
    const QLocale locale;
    printLabelled({{ReportText::tr("Folder:"), QString::fromUtf8(model.scannedURL().value_or(QByteArray()))},
                   {ReportText::tr("Files:"), locale.toString(model.files().size())},
                   {ReportText::tr("Total:"),
                    ReportText::tr("%1 (%2 bytes)", nullptr, pluralCount(model.totalBytes()))
                            .arg(formatByteCount(model.totalBytes()), locale.toString(model.totalBytes())) +
                        ReportText::tr(", %1 on disk").arg(formatByteCount(spaceOnDiskOf(model.files())))},
                   {ReportText::tr("Trash:"), ReportText::tr("%1 on disk").arg(formatByteCount(report.trashBytes))}},
                  {}, 12);
    if (!report.hiddenIncluded)
        cli::printLine(ReportText::tr("Hidden files and folders were left out."));
    if (!report.complete)
        cli::printLine(ReportText::tr("The scan was stopped; these are the results found so far."));
    printUnreadableFolders(model.unreadableFolders());
    cli::printLine(QString());
    cli::printLine(ReportText::tr("Categories:"));
    for (const CategoryTotal& category : model.categories())
        cli::printLine(QStringLiteral("  %1 %2").arg(shownTitle(category), -14).arg(formatByteCount(category.bytes)));
    cli::printLine(QString());
    cli::printLine(ReportText::tr("Largest files:"));
    const FileList& largest = model.largestFiles();
    for (qsizetype i = 0; i < std::min<qsizetype>(10, largest.size()); ++i)
        cli::printLine(QStringLiteral("  %1  %2")
                           .arg(formatByteCount(largest[i].bytes()), 10)
                           .arg(cli::displayPath(largest[i].path())));
    cli::printLine(QString());
    cli::printLine(ReportText::tr("Review lists:"));
    printLabelled({{ReportText::tr("Safe to delete:"), listSummary(model.safeFiles())},
                   {ReportText::tr("Old files:"), listSummary(model.oldFiles())},
                   {ReportText::tr("Quick wins:"), listSummary(model.quickWins())},
                   {ReportText::tr("Plan, large:"), listSummary(model.planLargeFiles())},
                   {ReportText::tr("Plan, old:"), listSummary(model.planOldFiles())},
                   {ReportText::tr("Plan, quick wins:"), listSummary(model.planQuickWins())}},
                  QStringLiteral("  "), 18);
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
        root.insert(QStringLiteral("folders"), folderReportJson(*reportedFolders(model), *report.folderDepth));
    return root;
}
