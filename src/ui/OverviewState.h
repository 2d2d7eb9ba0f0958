#pragma once

#include "FileListModel.h"
#include "model/Category.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The storage categories of the overview, largest first: name, colour, formatted bytes and
// the share of the analyzed bytes that sets the bar's length.
class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview")
public:
    enum Role { NameRole = Qt::UserRole + 1, ColorRole, BytesTextRole, FractionRole };

    explicit CategoryListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    // Shows `totals`; the bar fraction is bytes ÷ max(totalBytes, 1).
    void setTotals(QList<CategoryTotal> totals, qint64 totalBytes);
    const QList<CategoryTotal>& totals() const { return m_totals; }
    double fraction(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<CategoryTotal> m_totals;
    qint64 m_totalBytes = 0;
};

// What the Overview screen shows: three metrics, the category rows and the five largest files.
class OverviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Shell.overview")
    Q_PROPERTY(QString analyzedText READ analyzedText NOTIFY changed)
    Q_PROPERTY(QString filesText READ filesText NOTIFY changed)
    Q_PROPERTY(QString largestText READ largestText NOTIFY changed)
    Q_PROPERTY(CategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(FileListModel* largestFiles READ largestFiles CONSTANT)

public:
    static constexpr int kLargestPreview = 5;

    explicit OverviewState(ScanModel* scan, QObject* parent = nullptr);

    QString analyzedText() const;
    QString filesText() const;
    QString largestText() const;
    CategoryListModel* categories() const { return m_categories; }
    FileListModel* largestFiles() const { return m_largest; }

Q_SIGNALS:
    void changed();

private:
    void refreshCategories();
    void refreshLargest();

    QPointer<ScanModel> m_scan;
    CategoryListModel* m_categories;
    FileListModel* m_largest;
};
