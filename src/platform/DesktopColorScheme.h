// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The colour scheme the desktop asks applications to use: the settings portal's
// org.freedesktop.appearance color-scheme, read over D-Bus and followed while it changes.
// Without a portal (or with a portal that has no such setting) the preference stays
// NoPreference and the window decides from the palette. Main thread only.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    // The portal's values: 0 no preference, 1 prefer dark, 2 prefer light.
    enum class Preference { NoPreference = 0, Dark = 1, Light = 2 };

    explicit DesktopColorScheme(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Asks the portal once and subscribes to its changes; the answer arrives later, through
    // preferenceChanged(). Never blocks.
    void start();
    Preference preference() const { return m_preference; }

Q_SIGNALS:
    void preferenceChanged();

private Q_SLOTS:
    // The portal's SettingChanged(namespace, key, value); a slot because QtDBus delivers
    // signals of the bus only by slot name.
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& method);
    void apply(const QVariant& value);

    QDBusConnection m_bus;
    Preference m_preference = Preference::NoPreference;
};
