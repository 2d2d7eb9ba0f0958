// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileListModel.h"
#include "model/FileItem.h"
#include "model/FileSortOption.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// A review queue of the recommendation screens: the safe list (the conservative safe files
// plus verified duplicate copies) or the quick wins, in the chosen order, with the header
// card's total and the enabled state of its bulk selection. Follows the model's lists as they
// change; sorting runs on the spot, the lists involved being the small derived ones.
// Main thread only.
class RecommendationList : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortChanged)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(FileListModel* rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(bool canSelectAll READ canSelectAll NOTIFY changed)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY changed)

public:
    enum Source {
        SafeToDelete, // safe files and verified copies; total over the listed items
        QuickWins     // old installers and archives; total over the plan-eligible ones only
    };
    Q_ENUM(Source)

    explicit RecommendationList(QObject* parent = nullptr);

    // The model is taken from the QML engine when the list is created in QML; C++ sets it.
    void setScanModel(ScanModel* scan);
    void classBegin() override {}
    void componentComplete() override;

    Source source() const { return m_source; }
    void setSource(Source source);
    FileSortOption sortOption() const { return m_sort; }
    void setSortOption(FileSortOption option);
    int sortIndex() const;
    void setSortIndex(int index);
    QStringList sortOptions() const { return allFileSortTitles(); }

    FileListModel* rows() const { return m_rows; }    // null until a model is set
    const FileList& items() const { return m_items; } // in the chosen order
    int count() const { return int(m_items.size()); }
    qint64 totalBytes() const { return m_totalBytes; }
    QString totalText() const;
    QString countText() const; // "12 safe item(s)"
    bool canSelectAll() const;
    bool showsEmptyState() const { return m_items.isEmpty(); }

    // "Select All Safe": the listed items, in the shown order (restricted ones are skipped
    // by the model).
    Q_INVOKABLE void selectAll();

Q_SIGNALS:
    void sourceChanged();
    void sortChanged();
    void rowsChanged();
    void changed();

private:
    void refresh();

    QPointer<ScanModel> m_scan;
    FileListModel* m_rows = nullptr;
    bool m_complete = false;
    Source m_source = SafeToDelete;
    FileSortOption m_sort = FileSortOption::Largest;
    FileList m_items;
    qint64 m_totalBytes = 0;
};
