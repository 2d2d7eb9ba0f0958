// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CategoryListModel.h"
#include "FileListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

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
    // How many of the scan's largest files the Overview lists; refreshLargest() caps the list at
    // this count.
    static constexpr int kLargestPreview = 5;

    explicit OverviewState(ScanModel* scan, QObject* parent = nullptr);

    QString analyzedText() const;
    QString filesText() const;
    QString largestText() const;
    CategoryListModel* categories() const { return m_categories; }
    FileListModel* largestFiles() const { return m_largest; }

Q_SIGNALS:
    // One signal for the three texts; the two list models announce their own changes.
    void changed();

private:
    void refreshCategories();
    void refreshLargest();

    // A QPointer becomes null once the scan model is destroyed, and the texts then fall back to
    // zeros.
    QPointer<ScanModel> m_scan;
    // Both models are created with this object as parent, which owns and deletes them.
    CategoryListModel* m_categories;
    FileListModel* m_largest;
};
