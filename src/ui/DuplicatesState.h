// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DuplicateGroupsModel.h"
#include "model/FileItem.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The Exact Duplicates screen: which of its three contents shows (start prompt, verifying,
// verified groups), the groups, and its two actions. Main thread only.
class DuplicatesState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY phaseChanged)
    Q_PROPERTY(DuplicateGroupsModel* groups READ groups CONSTANT)

public:
    enum Phase {
        NotVerified, // the start prompt
        Verifying,   // the progress content
        Verified     // the group list, or its empty state
    };
    Q_ENUM(Phase)

    explicit DuplicatesState(QObject* parent = nullptr);

    void setScanModel(ScanModel* scan);
    void classBegin() override {}
    void componentComplete() override;

    Phase phase() const;
    bool showsEmptyState() const;
    DuplicateGroupsModel* groups() const { return m_groups; }

    // "Analyze Duplicates" (the model ignores it while a scan, cleanup or verification runs).
    Q_INVOKABLE void analyze();
    // "Select copies" of the group at `group`: every member but the keeper.
    Q_INVOKABLE void selectCopies(int group);

Q_SIGNALS:
    void phaseChanged();

private:
    void refreshGroups();

    QPointer<ScanModel> m_scan;
    DuplicateGroupsModel* m_groups;
    bool m_complete = false;
};
