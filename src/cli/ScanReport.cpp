// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QLocale>

#include <array>
#include <functional>

namespace {

// The JSON string of each value of a small enumeration, escaped once however many files
// share it; null where `textOf` gives none.
template <typename Enum>
class EscapedTexts {
public:
    // `textOf` is called at most once for each enumeration value, the first time that value is
    // asked for.
    explicit EscapedTexts(std::function<std::optional<QString>(Enum)> textOf) : m_textOf(std::move(textOf)) {}
    // The first call for a value escapes its text and caches it; later calls return the cached
    // bytes. The view stays valid for as long as this object lives.
    QByteArrayView operator()(Enum value)
    {
        // Indexed by the value's number, so every value used must be below 256, the size of
        // m_texts.
        std::optional<QByteArray>& text = m_texts[size_t(value)];
        if (!text) {
            const std::optional<QString> plain = m_textOf(value);
            // The literal null is stored as bytes, because escapedText appends what it is given
            // without quoting it.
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
    // The cutoffs are read from the clock once, so every file of the report is judged against the
    // same moment. Copies made for threads keep the same cutoffs and share the same home paths.
    explicit FileMembers(const ScanModel& model)
        : m_home(model.homePaths()), m_cutoffs(ScanCutoffs::at(model.services().clock->now()))
    {
    }

    // Members are written in the order of their names, as QJsonDocument writes them, so a new
    // member must go in its sorted place. pathMember may add "pathBase64", which still sorts
    // between "path" and "planEligible".
    void write(JsonWriter& json, const FileItem& item)
    {
        json.beginObject();
        json.key("allocatedBytes");
        json.integer(item.allocatedBytes());
        json.key("bytes");
        json.integer(item.bytes());
        json.key("cleanupRestriction");
        json.escapedText(m_restrictions(restrictionOf(item, *m_home)));
        json.key("kind");
        json.escapedText(m_kinds(item.category()));
        json.key("modified");
        // A file without a modification time gets null instead of a time string.
        if (const std::optional<qint64> modified = item.modifiedMs())
            json.utcTime(*modified);
        else
            json.null();
        // Reuses m_path, so a buffer of the right size is usually already there for the next
        // file's path.
        item.pathInto(m_path);
        json.pathMember("path", m_path);
        json.key("planEligible");
        json.boolean(isPlanEligible(item, *m_home));
        json.key("safeToDeleteReason");
        // Reasons repeat across many files, so their escaped texts come from the per-copy cache.
        json.escapedText(m_safeReasons(safeReasonOf(item, *m_home, m_cutoffs)));
        json.endObject();
    }

private:
    std::shared_ptr<const HomePaths> m_home;
    ScanCutoffs m_cutoffs;
    // These caches and m_path are written during write(), which is why each thread needs its own
    // copy of FileMembers.
    EscapedTexts<Restriction> m_restrictions{restrictionText};
    EscapedTexts<Category> m_kinds{[](Category category) -> std::optional<QString> { return categoryName(category); }};
    EscapedTexts<SafeReason> m_safeReasons{safeReasonText};
    QByteArray m_path; // the memory of every file's path in turn
};

void writePaths(JsonWriter& json, QByteArrayView name, const FileList& items)
{
    // The lambda only reads `items`, so pathsMember may call it from its formatting threads; it
    // may be called twice for a path when a base64 list is needed.
    json.pathsMember(name, items.size(), [&items](qsizetype i, QByteArray& out) { items[i].pathInto(out); });
}

// Every file, largest first. The list is read in an order unrelated to where its records lie,
// so each record is asked for a few files ahead.
void writeFiles(JsonWriter& json, const ScanModel& model)
{
    const FileList& files = model.files();
    // Built once on this thread: reading the clock and the home paths is not repeated for each
    // worker.
    const FileMembers members(model);
    constexpr qsizetype kAhead = 8;
    json.key("files");
    json.beginArray();
    // makeFormatter runs once on each formatting thread. Each result holds its own copy of
    // `members`, and it is `mutable` because write() changes the copy's caches.
    writeElementsInParallel(json, files.size(), [&files, &members] {
        return [&files, copy = members](JsonWriter& out, qsizetype i) mutable {
            // Asks for the record kAhead files ahead. While file 100 is formatted, file 108's
            // record is requested; the last 8 files request nothing.
            if (i + kAhead < files.size())
                files[i + kAhead].prefetchRecord();
            copy.write(out, files[i]);
        };
    });
    json.endArray();
}

qint64 sumBytes(const FileList& items)
{
    // Adds with addBytes instead of `+`, the same as the other byte totals of this report.
    qint64 total = 0;
    for (const FileItem& item : items)
        total = addBytes(total, item.bytes());
    return total;
}

// The space on disk of `items`, each file once however many of its names they hold.
qint64 spaceOnDiskOf(const FileList& items)
{
    // Files that are names of one linked file count once. Files without a linkedFile() are always
    // counted, even when their sizes are equal.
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

// keeperOrder puts the keeper first, and spaceFreedByCopies measures what removing the other
// members would free on disk.
qint64 freedByCopies(const FileList& group)
{
    return totalFreed(spaceFreedByCopies(keeperOrder(group)));
}

// The texts of this report, in the context "ScanReport" of the catalogues.
struct ReportText {
    // Gives ReportText::tr with the context "ScanReport", so these texts are found under that
    // context in the catalogues.
    Q_DECLARE_TR_FUNCTIONS(ScanReport)
};

// "12 files, 3 MB"
QString listSummary(const FileList& items)
{
    // The count and byte total come first, then the translated on-disk part. For example: "12
    // files, 3 MB, 2 MB on disk".
    return QStringLiteral("%1, %2").arg(fileCountText(items.size()), formatByteCount(sumBytes(items))) +
           ReportText::tr(", %1 on disk").arg(formatByteCount(spaceOnDiskOf(items)));
}

// The category's name in the reader's language; the JSON report keeps the English one.
QString shownTitle(const CategoryTotal& category)
{
    // A name that categoryFromName does not know is shown as it came, untranslated.
    const std::optional<Category> known = categoryFromName(category.name);
    return known ? categoryTitle(*known) : category.name;
}

// "Label:  value" lines whose values start in one column, at least `column` characters after
// `indent`, however long the language's labels are.
void printLabelled(const QList<std::pair<QString, QString>>& lines, const QString& indent, qsizetype column)
{
    // Widens the column to one more than the longest label. With column 12, "Folder:" keeps 12,
    // while a 15-character label makes it 16. The negative width in arg() pads the label on its
    // right.
    for (const auto& [label, value] : lines)
        column = std::max(column, label.size() + 1);
    for (const auto& [label, value] : lines)
        cli::printLine(indent + QStringLiteral("%1 %2").arg(label, -int(column)).arg(value));
}

void printDuplicateGroups(const ScanModel& model)
{
    const QList<FileList>& groups = model.duplicateGroups();
    // When the verification was stopped, its groups are incomplete, so only this line is printed.
    if (!model.duplicatesAnalyzed()) {
        cli::printLine(ReportText::tr("Exact duplicates: the verification was stopped."));
        return;
    }
    const VerifiedIdentities& identities = model.duplicateIdentities();
    // Two totals: reclaimable bytes by the verified identities, and the space on disk the copies
    // would free, which can be smaller.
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
    // Pads both labels to the wider translation so that the paths start in one column.
    const int width = int(std::max(keeper.size(), copy.size()));
    for (const FileList& group : groups) {
        cli::printLine(QStringLiteral("  ") +
                       ReportText::tr("%1 reclaimable: %Ln files of %2 each", nullptr, int(group.size()))
                           .arg(formatByteCount(reclaimableBytes(group, identities)),
                                formatByteCount(group.front().bytes())) +
                       ReportText::tr(" (%1 on disk)").arg(formatByteCount(freedByCopies(group))));
        // The first member of the ordered group is printed as the keeper, and all later ones as
        // copies.
        const FileList ordered = keeperOrder(group);
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            QString line = QStringLiteral("    %1 %2")
                               .arg(i == 0 ? keeper : copy, -width)
                               .arg(cli::displayPath(ordered[i].path()));
            // Only copies are checked, since the keeper is never removed; an empty note is printed
            // when freedNoteText gives none.
            if (i > 0 && freesNoSpace(ordered[i], identities))
                line += QStringLiteral(" (%1)").arg(freedNoteText(FreedNote::OtherName).value_or(QString()));
            cli::printLine(line);
        }
    }
}

void printSafeCleanupItems(const ScanModel& model)
{
    // A copy of the list, since the model returns it by value.
    const FileList items = model.safeCleanupItems();
    cli::printLine(ReportText::tr("Safe to delete, with verified copies:") + QLatin1Char(' ') + listSummary(items));
    // Each size is right-aligned in 10 characters ahead of its path.
    for (const FileItem& item : items)
        cli::printLine(
            QStringLiteral("  %1  %2").arg(formatByteCount(item.bytes()), 10).arg(cli::displayPath(item.path())));
}

void writeDuplicateGroups(JsonWriter& json, const ScanModel& model)
{
    json.key("duplicateGroups");
    json.beginArray();
    for (const FileList& group : model.duplicateGroups()) {
        // The same order as the text report, so that "members" and "freesNoSpace" line up index by
        // index.
        const FileList ordered = keeperOrder(group);
        json.beginObject();
        json.key("freesBytes");
        json.integer(freedByCopies(group));
        json.key("freesNoSpace");
        json.beginArray();
        for (const FileItem& member : ordered)
            json.boolean(freesNoSpace(member, model.duplicateIdentities()) && member != ordered.front());
        json.endArray();
        // Written between "freesNoSpace" and "reclaimableBytes" to keep the members sorted by
        // name.
        writePaths(json, "members", ordered);
        json.key("reclaimableBytes");
        json.integer(reclaimableBytes(group, model.duplicateIdentities()));
        json.endObject();
    }
    json.endArray();
}

// The folder totals of the files the scan found, largest first by space on disk.
FolderTreePtr reportedFolders(const ScanModel& model)
{
    // Without a scanned folder the root is the standardized empty path.
    const FolderTreePtr tree = buildFolderTree(paths::standardize(model.scannedURL().value_or(QByteArray())),
                                               {model.files()}, {}, FolderMeasure::SpaceOnDisk);
    // An empty tree stands in for a missing one, so callers can dereference the result without
    // checking.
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
    // The count may exceed the paths kept. For example, 250 unreadable folders with 100 paths kept
    // prints "… and 150 more".
    if (const qint64 more = unreadable.count - unreadable.paths.size(); more > 0)
        cli::printLine(QStringLiteral("  ") +
                       ReportText::tr("… and %1 more", nullptr, pluralCount(more)).arg(groupedNumber(more)));
}

} // namespace

void printScanReport(const ScanModel& model, const ScanRunOutcome& report)
{
    // Numbers are written in the default locale's grouping.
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
    // At most ten files are printed, even when the model lists more.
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
    // A stopped scan never starts the verification, so the duplicate sections need both the
    // request and a complete scan.
    if (report.duplicatesRequested && report.complete) {
        cli::printLine(QString());
        printDuplicateGroups(model);
        cli::printLine(QString());
        printSafeCleanupItems(model);
    }
    // Set only with `--folders`; 0 lists the scanned folder alone.
    if (report.folderDepth) {
        cli::printLine(QString());
        printFolderReport(*reportedFolders(model), *report.folderDepth);
    }
}

void printScanReportJson(const ScanModel& model, const ScanRunOutcome& report, const std::optional<QJsonValue>& changes)
{
    // Members in the order of their names, as the reports have always had them.
    JsonWriter json = cli::jsonOutput();
    // Each write sits where its member's name falls in the sorted order. The optional members,
    // such as "changes" and the duplicate ones, are left out without moving the others.
    json.beginObject();
    json.key("allocatedBytes");
    json.integer(spaceOnDiskOf(model.files()));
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
    if (changes) {
        json.key("changes");
        json.value(*changes);
    }
    json.key("complete");
    json.boolean(report.complete);
    if (report.duplicatesRequested) {
        writeDuplicateGroups(json, model);
        json.key("duplicatesAnalyzed");
        json.boolean(model.duplicatesAnalyzed());
    }
    json.key("fileCount");
    json.integer(model.files().size());
    // The files are formatted on several threads, and the text may reach the sink before the
    // object is closed.
    writeFiles(json, model);
    json.pathMember("folder", model.scannedURL().value_or(QByteArray()));
    if (report.folderDepth)
        writeFolderReportJson(json, *reportedFolders(model), *report.folderDepth);
    cli::writeFormatVersion(json);
    json.key("hiddenIncluded");
    json.boolean(report.hiddenIncluded);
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
    json.key("trashBytes");
    json.integer(report.trashBytes);
    // Holds only the paths that were kept; "unreadableFolders" gives the full count, which can be
    // larger.
    json.pathsMember("unreadableFolderPaths", model.unreadableFolders().paths);
    json.key("unreadableFolders");
    json.integer(model.unreadableFolders().count);
    json.endObject();
    // Closes the document and hands the rest of the text to the output.
    cli::finishJson(json);
}
