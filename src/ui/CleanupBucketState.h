// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// One bucket of the cleanup plan: its files, their count and size, and its bulk selection.
// Made and refreshed by CleanupPlan; main thread only.
class CleanupBucketState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CleanupPlan")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY changed)

public:
    explicit CleanupBucketState(QObject* parent = nullptr) : QObject(parent) {}

    void setItems(FileList items, ScanModel* scan);
    const FileList& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    qint64 bytes() const { return m_bytes; }
    // "3 candidates · 1.2 GB"
    QString summaryText() const;
    bool canSelect() const;

    // "Select for review": every file of the bucket (restricted ones are skipped by the model).
    Q_INVOKABLE void selectForReview();

Q_SIGNALS:
    void changed();

private:
    QPointer<ScanModel> m_scan;
    FileList m_items;
    qint64 m_bytes = 0;
};
