#include "cli/ScanReport.h"

#include "cli/CliOutput.h"
#include "cli/FolderReport.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/Paths.h"
#include "state/ScanModel.h"

#include <QLocale>

#include <array>
#include <functional>

namespace {

// The JSON string of each value of a small enumeration, escaped once however many files
// share it; null where `textOf` gives none.
template <typename Enum>
class EscapedTexts {
public:
    explicit EscapedTexts(std::function<std::optional<QString>(Enum)> textOf) : m_textOf(std::move(textOf)) {}
    QByteArrayView operator()(Enum value)
    {
        std::optional<QByteArray>& text = m_texts[size_t(value)];
        if (!text) {
            const std::optional<QString> plain = m_textOf(value);
            text = plain ? JsonWriter::escapedString(*plain) : QByteArray("null");
        }
        return *text;
    }

private:
    std::function<std::optional<QString>(Enum)> m_textOf;
    std::array<std::optional<QByteArray>, 256> m_texts;
};

// The members of each file, with the rules of the user at the time of the report. A copy
// serves one thread.
class FileMembers {
public:
    explicit FileMembers(const ScanModel& model)
        : m_home(model.homePaths()), m_cutoffs(ScanCutoffs::at(model.services().clock->now()))
    {
    }

    void write(JsonWriter& json, const FileItem& item)
    {
        json.beginObject();
        json.key("bytes");
        json.integer(item.bytes());
        json.key("cleanupRestriction");
        json.escapedText(m_restrictions(restrictionOf(item, *m_home)));
        json.key("kind");
        json.escapedText(m_kinds(item.category()));
        json.key("modified");
        if (const std::optional<qint64> modified = item.modifiedMs())
            json.utcTime(*modified);
        else
            json.null();
        item.pathInto(m_path);
        json.pathMember("path", m_path);
        json.key("planEligible");
        json.boolean(isPlanEligible(item, *m_home));
        json.key("safeToDeleteReason");
        json.escapedText(m_safeReasons(safeReasonOf(item, *m_home, m_cutoffs)));
        json.endObject();
    }

private:
    std::shared_ptr<const HomePaths> m_home;
    ScanCutoffs m_cutoffs;
    EscapedTexts<Restriction> m_restrictions{restrictionText};
    EscapedTexts<Category> m_kinds{[](Category category) -> std::optional<QString> { return categoryName(category); }};
    EscapedTexts<SafeReason> m_safeReasons{safeReasonText};
    QByteArray m_path; // the memory of every file's path in turn
};

void writePaths(JsonWriter& json, QByteArrayView name, const FileList& items)
{
    json.pathsMember(name, items.size(), [&items](qsizetype i, QByteArray& out) { items[i].pathInto(out); });
}

// Every file, largest first. The list is read in an order unrelated to where its records lie,
// so each record is asked for a few files ahead.
void writeFiles(JsonWriter& json, const ScanModel& model)
{
    const FileList& files = model.files();
    const FileMembers members(model);
    constexpr qsizetype kAhead = 8;
    json.key("files");
    json.beginArray();
    writeElementsInParallel(json, files.size(), [&files, &members] {
        return [&files, copy = members](JsonWriter& out, qsizetype i) mutable {
            if (i + kAhead < files.size())
                files[i + kAhead].prefetchRecord();
            copy.write(out, files[i]);
        };
    });
    json.endArray();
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
    qint64 reclaimable = 0;
    for (const FileList& group : groups)
        reclaimable = addBytes(reclaimable, reclaimableBytes(group));
    cli::printLine(QStringLiteral("Exact duplicates: %1 groups, %2 reclaimable")
                       .arg(QLocale().toString(groups.size()), formatByteCount(reclaimable)));
    for (const FileList& group : groups) {
        cli::printLine(QStringLiteral("  %1 reclaimable: %2 files of %3 each")
                           .arg(formatByteCount(reclaimableBytes(group)), QLocale().toString(group.size()),
                                formatByteCount(group.front().bytes())));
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

void writeDuplicateGroups(JsonWriter& json, const ScanModel& model)
{
    json.key("duplicateGroups");
    json.beginArray();
    for (const FileList& group : model.duplicateGroups()) {
        json.beginObject();
        writePaths(json, "members", keeperOrder(group));
        json.key("reclaimableBytes");
        json.integer(reclaimableBytes(group));
        json.endObject();
    }
    json.endArray();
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

void printScanReportJson(const ScanModel& model, const ScanRunOutcome& report)
{
    // Members in the order of their names, as the reports have always had them.
    JsonWriter json = cli::jsonOutput();
    json.beginObject();
    json.key("categories");
    json.beginArray();
    for (const CategoryTotal& category : model.categories()) {
        json.beginObject();
        json.key("bytes");
        json.integer(category.bytes);
        json.key("name");
        json.text(category.name);
        json.endObject();
    }
    json.endArray();
    json.key("complete");
    json.boolean(report.complete);
    if (report.duplicatesRequested) {
        writeDuplicateGroups(json, model);
        json.key("duplicatesAnalyzed");
        json.boolean(model.duplicatesAnalyzed());
    }
    json.key("fileCount");
    json.integer(model.files().size());
    writeFiles(json, model);
    json.pathMember("folder", model.scannedURL().value_or(QByteArray()));
    if (report.folderDepth)
        writeFolderReportJson(json, *reportedFolders(model, report), *report.folderDepth);
    cli::writeFormatVersion(json);
    writePaths(json, "largestFiles", model.largestFiles());
    writePaths(json, "oldFiles", model.oldFiles());
    writePaths(json, "planLargeFiles", model.planLargeFiles());
    writePaths(json, "planOldFiles", model.planOldFiles());
    writePaths(json, "planQuickWins", model.planQuickWins());
    writePaths(json, "quickWins", model.quickWins());
    if (report.duplicatesRequested)
        writePaths(json, "safeCleanupItems", model.safeCleanupItems());
    writePaths(json, "safeFiles", model.safeFiles());
    json.key("totalBytes");
    json.integer(model.totalBytes());
    json.endObject();
    cli::finishJson(json);
}
