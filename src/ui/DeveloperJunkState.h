// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeveloperTargetsModel.h"
#include "developer/DeveloperCleanupTarget.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

class Workspace;

// The Developer Junk screen: the summary card's total, its buttons' labels and enabled
// states, the texts of the batch confirmation, the folder rows, and the screen's actions.
// Main thread only.
class DeveloperJunkState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString analyzeText READ analyzeText NOTIFY changed)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY changed)
    Q_PROPERTY(bool canCleanUp READ canCleanUp NOTIFY changed)
    Q_PROPERTY(bool showsSimulators READ showsSimulators NOTIFY changed)
    Q_PROPERTY(bool canRemoveSimulators READ canRemoveSimulators NOTIFY changed)
    Q_PROPERTY(bool canMoveFolders READ canMoveFolders NOTIFY changed)
    Q_PROPERTY(bool measuring READ measuring NOTIFY changed)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY changed)
    Q_PROPERTY(QString batchTitle READ batchTitle NOTIFY changed)
    Q_PROPERTY(QString batchConfirmText READ batchConfirmText NOTIFY changed)
    Q_PROPERTY(DeveloperTargetsModel* targets READ targets CONSTANT)

public:
    explicit DeveloperJunkState(QObject* parent = nullptr);

    // The model and the desktop are taken from the QML engine when the screen is created in
    // QML; C++ sets them.
    void setScanModel(ScanModel* scan);
    void setWorkspace(Workspace* workspace);
    void classBegin() override {}
    void componentComplete() override;

    qint64 totalBytes() const;
    QString totalText() const;
    QString analyzeText() const; // "Analyze", or "Refresh" once measured
    bool canAnalyze() const;
    bool canCleanUp() const;
    bool showsSimulators() const; // the simulator group: only where the simulator tool exists
    bool canRemoveSimulators() const;
    bool canMoveFolders() const;
    bool measuring() const;
    bool showsEmptyState() const;
    QString batchTitle() const;       // "Clean up 1.2 GB of developer storage?"
    QString batchConfirmText() const; // "Move 3 Folders to Trash"
    DeveloperTargetsModel* targets() const { return m_targets; }

    // The screen was shown: measures unless a measuring finished for this scan or runs now.
    Q_INVOKABLE void appeared();
    // "Analyze" / "Refresh".
    Q_INVOKABLE void analyze();
    // The batch dialog's destructive button: every listed folder, as listed at this moment.
    Q_INVOKABLE void trashAll();
    // A row dialog's destructive button, with the row's `target`.
    Q_INVOKABLE void trashTarget(const QVariant& target);
    Q_INVOKABLE void removeUnavailableSimulators();
    Q_INVOKABLE void reveal(const QVariant& target);

Q_SIGNALS:
    void changed();

private:
    void refreshTargets();

    QPointer<ScanModel> m_scan;
    QPointer<Workspace> m_workspace;
    DeveloperTargetsModel* m_targets;
    bool m_complete = false;
};
