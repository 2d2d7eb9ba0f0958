// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/Publisher.h"

#include <QObject>
#include <QString>

#include <optional>

// The status line and the alert that every feature writes: the last word of whatever ran, and
// the one error the window shows until it is dismissed. Main thread.
class StatusLine : public QObject {
    Q_OBJECT

public:
    explicit StatusLine(QObject* parent = nullptr) : QObject(parent) {}

    const QString& status() const { return m_status.get(); }
    const std::optional<QString>& error() const { return m_error.get(); }

    void setStatus(Publisher::Change& change, const QString& text) { m_status.set(change, text); }
    void setError(Publisher::Change& change, std::optional<QString> text) { m_error.set(change, std::move(text)); }

Q_SIGNALS:
    void statusChanged();
    void errorChanged();

private:
    Published<QString> m_status{this, &StatusLine::statusChanged};
    Published<std::optional<QString>> m_error{this, &StatusLine::errorChanged};
};
