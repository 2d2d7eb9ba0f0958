// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileListModel.h"
#include "model/Category.h"
#include "model/FileSortOption.h"
#include "model/ResultLists.h"
#include "model/ScanCollections.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The body of a sortable file list: which items it lists (`source`), the chosen order, the
// last sorted snapshot and how many of its rows are shown.
//
// The snapshot is renewed only when the sort key changes (the order, the scan state and,
// for the search-narrowed lists, the search text; for a category: the category, the order
// and the scan state), and when it is empty while files to list have arrived since (a list
// shown as a scan starts), so that it never shows "nothing" beside a count of files. Filtering and sorting run in a
// background task on a copy of the items; a newer key supersedes an older sort, whose result is then dropped. The item
// count follows the model at once. Main thread only.
class SortedFileList : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY sourceChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY sourceChanged)
    Q_PROPERTY(QString sort READ sortText WRITE setSortText NOTIFY sortChanged)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortChanged)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY sortKeyChanged)
    Q_PROPERTY(bool sorting READ sorting NOTIFY sortingChanged)
    Q_PROPERTY(int limit READ limit NOTIFY rowsChanged)
    Q_PROPERTY(int sortedCount READ sortedCount NOTIFY rowsChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY rowsChanged)
    Q_PROPERTY(QString loadMoreText READ loadMoreText NOTIFY rowsChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY rowsChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY itemCountChanged)
    Q_PROPERTY(FileListModel* rows READ rows CONSTANT)
    // Category drill-down
    Q_PROPERTY(QString categorySummary READ categorySummary NOTIFY itemCountChanged)
    Q_PROPERTY(QString sortingText READ sortingText NOTIFY itemCountChanged)
    Q_PROPERTY(QString categoryEmptyTitle READ categoryEmptyTitle NOTIFY sourceChanged)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY canSelectChanged)

public:
    enum Source {
        AllFiles,     // every file, narrowed by the search text
        LargeFiles,   // the largest files of at least 100,000,000 bytes
        OldFiles,     // files not modified for more than a year
        CategoryFiles // the files of `category`
    };
    Q_ENUM(Source)

    static constexpr int kPageSize = 500;

    explicit SortedFileList(QObject* parent = nullptr);
    ~SortedFileList() override;

    // The model is taken from the QML engine when the list is created in QML; C++ sets it.
    void setScanModel(ScanModel* scan);
    void classBegin() override {}
    void componentComplete() override;

    Source source() const { return m_source; }
    void setSource(Source source);
    QString category() const { return m_category; }
    void setCategory(const QString& category);
    FileSortOption sortOption() const { return m_sort; }
    void setSortOption(FileSortOption option);
    QString sortText() const;
    void setSortText(const QString& raw);
    int sortIndex() const;
    void setSortIndex(int index);
    QStringList sortOptions() const;

    QString sortKey() const { return m_key; }
    bool sorting() const { return m_sorting; }
    int limit() const { return m_limit; }
    int sortedCount() const { return int(m_sorted.size()); }
    const FileList& sortedItems() const { return m_sorted; }
    bool hasMore() const { return m_limit < m_sorted.size(); }
    QString loadMoreText() const;
    bool showsEmptyState() const { return !m_sorting && m_sorted.isEmpty(); }
    int itemCount() const { return m_itemCount; }
    QString countText() const;
    FileListModel* rows() const { return m_rows; }

    QString categorySummary() const;
    QString sortingText() const;
    QString categoryEmptyTitle() const;
    QString categoryTitle() const; // the category as the window names it
    bool canSelect() const;

    // The listed items as the model holds them now (for a category: in the model's order).
    FileList currentItems() const;

    Q_INVOKABLE void loadMore();
    // Category drill-down: select the safe items (own reason or verified copy), or all.
    Q_INVOKABLE void selectSafe();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();

Q_SIGNALS:
    void sourceChanged();
    void sortChanged();
    void sortKeyChanged();
    void sortingChanged();
    void rowsChanged();
    void itemCountChanged();
    void canSelectChanged();
    // A sort finished and its snapshot is shown (for tests and benchmarks).
    void sorted();

private:
    QString computeKey() const;
    void refreshKey();
    void startSort();
    void finishSort(quint64 serial, FileList result);
    void setLimit(int limit);
    void refreshCount();
    void renewAnEmptySnapshot();
    std::optional<Category> categoryValue() const;

    // How the listed items are drawn from `files`: by search text or by category.
    struct Narrowing {
        std::optional<Category> category; // nothing with an empty search: an unknown category
        QString search;
        FileList apply(const FileList& files) const;
        friend bool operator==(const Narrowing&, const Narrowing&) = default;
    };
    std::optional<Narrowing> narrowing() const;
    // Which files a count covers: the first `size` of the model's list, the last of them
    // `lastId`, narrowed by `narrowing`.
    struct CountedFiles {
        Narrowing narrowing;
        qsizetype size = 0;
        QUuid lastId;
        static CountedFiles of(const Narrowing& narrow, const FileList& files);
        // Whether `files` are these files and maybe more after them, narrowed alike.
        bool grewInto(const Narrowing& narrow, const FileList& files) const;
    };
    // Counts the files from `from` on, adding the count so far when `from` is not 0.
    void countInBackground(const Narrowing& narrow, qsizetype from);

    QPointer<ScanModel> m_scan;
    FileListModel* m_rows = nullptr;
    bool m_complete = false;
    Source m_source = AllFiles;
    QString m_category;
    FileSortOption m_sort = FileSortOption::Largest;
    QString m_key;
    bool m_sorting = true;
    int m_limit = kPageSize;
    FileList m_sorted;
    quint64 m_sortSerial = 0;
    qsizetype m_filesAtSort = 0; // the model's file count when the last sort took its copy

    int m_itemCount = 0;
    // The narrowed count, extended batch by batch while the file list only grows.
    std::optional<CountedFiles> m_counted;
    // What the running sort of a narrowed list counts as it filters: nothing else counts them.
    std::optional<CountedFiles> m_sortCounts;
    quint64 m_countSerial = 0;
    bool m_countRunning = false;
};
