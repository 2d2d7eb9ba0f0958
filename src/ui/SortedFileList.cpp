// SPDX-License-Identifier: GPL-3.0-or-later
#include "SortedFileList.h"

#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "model/FileSearch.h"
#include "platform/BackgroundTask.h"
#include "state/ScanModel.h"

#include <QQmlEngine>

namespace {
// Up to this many files (all of them, or those found since the last count) are counted on
// the spot; beyond it the count runs in the background.
constexpr qsizetype kCountOnTheSpot = 20000;

FileList largeFilesOf(const FileList& largest)
{
    FileList out;
    for (const FileItem& item : largest) {
        if (item.bytes() >= kLargeFileThreshold)
            out.append(item);
    }
    return out;
}
} // namespace

SortedFileList::SortedFileList(QObject* parent) : QObject(parent), m_rows(new FileListModel(nullptr, this))
{
    m_rows->setLimit(m_limit);
}

SortedFileList::~SortedFileList()
{
    if (worthReleasingInBackground(m_sorted))
        releaseInBackground(std::exchange(m_sorted, {}));
}

void SortedFileList::setScanModel(ScanModel* scan)
{
    if (m_scan == scan)
        return;
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    m_rows->setScanModel(scan);
    if (!scan)
        return;
    // The key first: a sort it starts over a narrowed list also counts it.
    const auto changed = [this] {
        refreshKey();
        refreshCount();
    };
    connect(scan, &ScanModel::filesChanged, this, changed);
    connect(scan, &ScanModel::largestFilesChanged, this, changed);
    connect(scan, &ScanModel::oldFilesChanged, this, changed);
    connect(scan, &ScanModel::searchTextChanged, this, changed);
    connect(scan, &ScanModel::scanningChanged, this, [this, changed] {
        changed();
        Q_EMIT canSelectChanged();
    });
    if (!m_complete)
        return;
    refreshKey();
    refreshCount();
}

void SortedFileList::componentComplete()
{
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    m_complete = true;
    refreshKey();
    refreshCount();
}

void SortedFileList::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    refreshKey();
    refreshCount();
}

void SortedFileList::setCategory(const QString& category)
{
    if (m_category == category)
        return;
    m_category = category;
    Q_EMIT sourceChanged();
    refreshKey();
    refreshCount();
}

void SortedFileList::setSortOption(FileSortOption option)
{
    if (m_sort == option)
        return;
    m_sort = option;
    Q_EMIT sortChanged();
    refreshKey();
}

QString SortedFileList::sortText() const
{
    return rawValue(m_sort);
}

void SortedFileList::setSortText(const QString& raw)
{
    if (const std::optional<FileSortOption> option = fileSortOptionFromRawValue(raw))
        setSortOption(*option);
}

int SortedFileList::sortIndex() const
{
    return int(allFileSortLabels().indexOf(sortText()));
}

void SortedFileList::setSortIndex(int index)
{
    const QStringList options = allFileSortLabels();
    if (index >= 0 && index < options.size())
        setSortText(options[index]);
}

QStringList SortedFileList::sortOptions() const
{
    return allFileSortTitles();
}

std::optional<Category> SortedFileList::categoryValue() const
{
    return categoryFromName(m_category);
}

FileList SortedFileList::currentItems() const
{
    if (!m_scan)
        return {};
    switch (m_source) {
    case AllFiles: return m_scan->filteredFiles();
    case LargeFiles: return largeFilesOf(m_scan->largestFiles());
    case OldFiles: return m_scan->oldFiles();
    case CategoryFiles: return narrowing()->apply(m_scan->files());
    }
    return {};
}

std::optional<SortedFileList::Narrowing> SortedFileList::narrowing() const
{
    if (m_source == CategoryFiles)
        return Narrowing{categoryValue(), QString()};
    if (m_source == AllFiles && m_scan && !m_scan->searchText().isEmpty())
        return Narrowing{std::nullopt, m_scan->searchText()};
    return std::nullopt;
}

FileList SortedFileList::Narrowing::apply(const FileList& files) const
{
    if (!search.isEmpty())
        return filterFiles(files, search);
    return category ? categoryIndexOf(files).value(*category) : FileList();
}

QString SortedFileList::computeKey() const
{
    const QString scanning = m_scan && m_scan->scanning() ? QStringLiteral("true") : QStringLiteral("false");
    const QString bar = QStringLiteral("|");
    if (m_source == CategoryFiles)
        return m_category + bar + rawValue(m_sort) + bar + scanning;
    return rawValue(m_sort) + bar + scanning + bar + (m_scan ? m_scan->searchText() : QString());
}

void SortedFileList::refreshKey()
{
    if (!m_complete || !m_scan)
        return;
    const QString key = computeKey();
    if (key == m_key)
        return;
    m_key = key;
    Q_EMIT sortKeyChanged();
    startSort();
}

void SortedFileList::startSort()
{
    const quint64 serial = ++m_sortSerial;
    if (!m_sorting) {
        m_sorting = true;
        Q_EMIT sortingChanged();
    }
    setLimit(kPageSize);
    Q_EMIT rowsChanged();

    // The copy is taken here, on the main thread; narrowing the files runs with the sort.
    const std::optional<Narrowing> narrow = narrowing();
    const FileList items = narrow ? m_scan->files() : currentItems();
    m_filesAtSort = m_scan->files().size();
    m_sortCounts = narrow ? std::optional<CountedFiles>(CountedFiles::of(*narrow, items)) : std::nullopt;
    const FileSortOption option = m_sort;
    const bool scanning = m_scan->scanning();
    QPointer<SortedFileList> self(this);
    startBackgroundTask(TaskPriority::UserInitiated, [inbox = m_scan->inbox(), self, serial, items, narrow, option,
                                                      scanning](std::stop_token) {
        auto result = std::make_shared<FileList>(apply(option, narrow ? narrow->apply(items) : items));
        // A list already in order comes back as the model's own (after a scan, Largest First
        // of all files). While the scan still appends to it, a snapshot sharing it would make
        // the next batch copy all of it on the main thread: the copy is made here instead.
        if (scanning && result->isSharedWith(items))
            result->detach();
        inbox->post([self, serial, result] {
            if (self)
                self->finishSort(serial, std::move(*result));
            else if (worthReleasingInBackground(*result))
                releaseInBackground(std::move(*result));
        });
    });
}

SortedFileList::CountedFiles SortedFileList::CountedFiles::of(const Narrowing& narrow, const FileList& files)
{
    return {narrow, files.size(), files.isEmpty() ? QUuid() : files.last().id()};
}

bool SortedFileList::CountedFiles::grewInto(const Narrowing& narrow, const FileList& files) const
{
    return narrowing == narrow && files.size() >= size && (size == 0 || files[size - 1].id() == lastId);
}

void SortedFileList::finishSort(quint64 serial, FileList result)
{
    if (serial != m_sortSerial) {
        if (worthReleasingInBackground(result))
            releaseInBackground(std::move(result));
        return;
    }
    // A narrowed list was filtered once, for the sort and its count alike.
    const std::optional<CountedFiles> counted = std::exchange(m_sortCounts, std::nullopt);
    if (counted && narrowing() == counted->narrowing) {
        ++m_countSerial; // a count still running counted the same or less
        m_countRunning = false;
        m_counted = counted;
        if (m_itemCount != result.size()) {
            m_itemCount = int(result.size());
            Q_EMIT itemCountChanged();
            Q_EMIT canSelectChanged();
        }
    }
    // The rows let go of the old snapshot first: only then is this its last reference, and
    // the millions of records it may hold are freed off the main thread.
    FileList old = std::exchange(m_sorted, std::move(result));
    m_rows->setItems(m_sorted);
    if (worthReleasingInBackground(old))
        releaseInBackground(std::move(old));
    m_sorting = false;
    Q_EMIT sortingChanged();
    Q_EMIT rowsChanged();
    Q_EMIT sorted();
    refreshCount(); // what changed since the sort began
}

void SortedFileList::setLimit(int limit)
{
    m_limit = limit;
    if (m_rows)
        m_rows->setLimit(limit);
}

void SortedFileList::loadMore()
{
    if (!hasMore())
        return;
    setLimit(m_limit + kPageSize);
    Q_EMIT rowsChanged();
}

QString SortedFileList::loadMoreText() const
{
    const qsizetype more = std::min<qsizetype>(m_sorted.size() - m_limit, kPageSize);
    return tr("Load %n more", nullptr, int(std::max<qsizetype>(more, 0)));
}

void SortedFileList::refreshCount()
{
    if (!m_scan)
        return;
    const int before = m_itemCount;
    const std::optional<Narrowing> narrow = narrowing();
    const FileList& files = m_scan->files();
    if (!narrow) {
        ++m_countSerial; // a count still running is no longer wanted
        m_countRunning = false;
        m_counted.reset();
        m_itemCount = m_source == AllFiles ? int(files.size()) : int(currentItems().size());
    } else if (!m_countRunning) {
        const bool onlyGrew = m_counted && m_counted->grewInto(*narrow, files);
        if (onlyGrew && files.size() - m_counted->size <= kCountOnTheSpot) {
            m_itemCount += int(narrow->apply(files.sliced(m_counted->size)).size());
            m_counted = CountedFiles::of(*narrow, files);
        } else if (files.size() <= kCountOnTheSpot) {
            m_itemCount = int(narrow->apply(files).size());
            m_counted = CountedFiles::of(*narrow, files);
        } else if (!m_sortCounts || !m_sortCounts->grewInto(*narrow, files)) {
            countInBackground(*narrow, onlyGrew ? m_counted->size : 0);
        } // else: the running sort counts these files, and the rest once it ends

    } // else: the running count's arrival counts what changed since it started
    if (m_itemCount != before) {
        Q_EMIT itemCountChanged();
        Q_EMIT canSelectChanged();
    }
    renewAnEmptySnapshot();
}

void SortedFileList::renewAnEmptySnapshot()
{
    // Only files found since the last sort can make it list something.
    if (!m_sorting && m_sorted.isEmpty() && m_itemCount > 0 && m_scan->files().size() != m_filesAtSort)
        startSort();
}

void SortedFileList::countInBackground(const Narrowing& narrow, qsizetype from)
{
    const quint64 serial = ++m_countSerial;
    m_countRunning = true;
    const FileList& files = m_scan->files();
    const CountedFiles counted = CountedFiles::of(narrow, files);
    // Only the files not yet counted, in a list of their own: a task holding the model's list
    // would make the scan's next batch copy all of it, on the main thread, to append.
    const FileList uncounted = from == 0 ? files : files.sliced(from);
    const int base = from == 0 ? 0 : m_itemCount;
    QPointer<SortedFileList> self(this);
    startBackgroundTask(TaskPriority::UserInitiated,
                        [inbox = m_scan->inbox(), self, serial, uncounted, counted, base](std::stop_token) {
                            const int count = base + int(counted.narrowing.apply(uncounted).size());
                            inbox->post([self, serial, counted, count] {
                                if (!self || serial != self->m_countSerial)
                                    return;
                                self->m_countRunning = false;
                                self->m_counted = counted;
                                if (self->narrowing() == counted.narrowing && self->m_itemCount != count) {
                                    self->m_itemCount = count;
                                    Q_EMIT self->itemCountChanged();
                                    Q_EMIT self->canSelectChanged();
                                }
                                // What changed while counting (more files, another search) is counted now.
                                self->refreshCount();
                            });
                        });
}

QString SortedFileList::countText() const
{
    return tr("%Ln results", nullptr, int(m_itemCount));
}

QString SortedFileList::categorySummary() const
{
    qint64 bytes = 0;
    if (const std::optional<Category> category = categoryValue(); category && m_scan)
        bytes = m_scan->categoryBytes().value(*category);
    return tr("%Ln files · %1", nullptr, int(m_itemCount)).arg(formatByteCount(bytes));
}

QString SortedFileList::sortingText() const
{
    if (m_source == CategoryFiles)
        return tr("Sorting %Ln files…", nullptr, int(m_itemCount));
    return tr("Sorting…");
}

QString SortedFileList::categoryEmptyTitle() const
{
    // One sentence per category: a language may not lower-case its nouns, or may inflect them.
    switch (categoryValue().value_or(Category::Other)) {
    case Category::Photos: return tr("No photos found");
    case Category::Videos: return tr("No videos found");
    case Category::Audio: return tr("No audio found");
    case Category::Archives: return tr("No archives found");
    case Category::Documents: return tr("No documents found");
    case Category::Applications: return tr("No applications found");
    case Category::Other: break;
    }
    return tr("No other found");
}

QString SortedFileList::categoryTitle() const
{
    const std::optional<Category> category = categoryValue();
    return category ? ::categoryTitle(*category) : m_category;
}

bool SortedFileList::canSelect() const
{
    return m_scan && !m_scan->scanning() && m_itemCount > 0;
}

void SortedFileList::selectSafe()
{
    if (!m_scan)
        return;
    const ScanCutoffs cutoffs = ScanCutoffs::at(m_scan->services().clock->now());
    const HomePaths& home = *m_scan->homePaths();
    const QSet<QUuid>& copies = m_scan->duplicateCopyIDs();
    FileList safe;
    for (const FileItem& item : currentItems()) {
        if (isMarkedSafe(item, home, cutoffs, copies))
            safe.append(item);
    }
    m_scan->select(safe);
}

void SortedFileList::selectAll()
{
    if (m_scan)
        m_scan->select(currentItems());
}

void SortedFileList::clearSelection()
{
    if (m_scan)
        m_scan->clearSelection();
}
