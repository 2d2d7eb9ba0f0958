// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Preferences.h"

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

// The settings window's one setting: the opt-in for the anonymous impact report, stored
// at once in the user's preferences. Main thread only.
class SettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool shareImpact READ shareImpact WRITE setShareImpact NOTIFY shareImpactChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY shareImpactChanged)

public:
    explicit SettingsState(std::shared_ptr<Preferences> preferences, QObject* parent = nullptr);

    bool shareImpact() const { return m_shareImpact; }
    void setShareImpact(bool share);
    QString explanation() const;
    // Reads the stored value again (the window shows it each time it opens).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void shareImpactChanged();

private:
    std::shared_ptr<Preferences> m_preferences;
    bool m_shareImpact = false;
};
