// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CleanupBucketState.h"
#include "model/FileItem.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The Cleanup Plan screen: the plan total over the distinct candidates, the three buckets
// and whether the plan is empty. Main thread only.
class CleanupPlan : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY changed)
    Q_PROPERTY(CleanupBucketState* quickWins READ quickWins CONSTANT)
    Q_PROPERTY(CleanupBucketState* largeFiles READ largeFiles CONSTANT)
    Q_PROPERTY(CleanupBucketState* oldFiles READ oldFiles CONSTANT)

public:
    // Creates the three bucket objects, which exist before any model is set.
    explicit CleanupPlan(QObject* parent = nullptr);

    // Can be called before or after componentComplete. Setting the same model does nothing, and
    // switching to another disconnects the old one first.
    void setScanModel(ScanModel* scan);
    // Nothing needs preparing before QML assigns properties.
    void classBegin() override {}
    // Picks the environment's model if none was set, marks the plan complete, then refreshes.
    void componentComplete() override;

    qint64 totalBytes() const { return m_totalBytes; }
    QString totalText() const;
    // True when the model gives no distinct cleanup candidate, and also before the first refresh.
    bool showsEmptyState() const { return m_candidateCount == 0; }
    CleanupBucketState* quickWins() const { return m_quickWins; }
    CleanupBucketState* largeFiles() const { return m_largeFiles; }
    CleanupBucketState* oldFiles() const { return m_oldFiles; }

Q_SIGNALS:
    void changed();

private:
    // Copies the model's three lists into the buckets and recomputes the distinct total. It does
    // nothing before completion or without a model.
    void refresh();

    // The pointer turns null if the model is destroyed, which is why refresh and the setters test
    // it.
    QPointer<ScanModel> m_scan;
    // Set only in componentComplete. It holds off refreshes until the object is complete.
    bool m_complete = false;
    // The bucket pointers are owned through the QObject parent and never reset, so QML can bind to
    // them once.
    CleanupBucketState* m_quickWins;
    CleanupBucketState* m_largeFiles;
    CleanupBucketState* m_oldFiles;
    qint64 m_totalBytes = 0;
    qsizetype m_candidateCount = 0;
};
