// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "developer/DeveloperCleanupTarget.h"
#include "platform/BackgroundTask.h"
#include "state/StateContext.h"

#include <QObject>
#include <QSet>

// Developer storage: the regeneratable folders found from the results and the home, each
// measured in the background. Main thread.
class DeveloperStorage : public QObject {
    Q_OBJECT

public:
    explicit DeveloperStorage(StateContext& context, QObject* parent = nullptr);
    ~DeveloperStorage() override;

    const QList<DeveloperCleanupTarget>& targets() const { return m_targets.get(); }
    bool measuring() const { return m_measuring.get(); }
    bool analyzed() const { return m_analyzed.get(); }
    TaskHandle task() const { return m_task; }

    // Finds and measures the folders in the background. Ignored while measuring; the caller has
    // checked that no cleanup runs.
    void analyze();
    // A new scan: nothing is measured yet.
    void reset(Publisher::Change& change);
    // A Stop: the running measuring's result will not show.
    void stop(Publisher::Change& change);
    // The folders with these ids moved to the Trash.
    void forget(Publisher::Change& change, const QSet<QByteArray>& movedIds);

Q_SIGNALS:
    void targetsChanged();
    void measuringChanged();
    void analyzedChanged();

private:
    StateContext& m_context;
    Published<QList<DeveloperCleanupTarget>> m_targets{this, &DeveloperStorage::targetsChanged};
    Published<bool> m_measuring{this, &DeveloperStorage::measuringChanged, false};
    Published<bool> m_analyzed{this, &DeveloperStorage::analyzedChanged, false};
    TaskHandle m_task;
};
