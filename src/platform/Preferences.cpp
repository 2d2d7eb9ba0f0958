// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Preferences.h"

#include <QSettings>

Preferences::Preferences()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("lumivane"), QStringLiteral("lumivane")))
{
}

Preferences::Preferences(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

Preferences::~Preferences() = default;

bool Preferences::boolValue(const QString& key, bool whenAbsent) const
{
    std::lock_guard lock(m_mutex);
    // Syncing before the read picks up values that another process, or another object on the same
    // store, wrote since this store last synced. The mutex keeps the sync and the read together.
    m_settings->sync();
    // Stored booleans read back as strings in a new process; toBool() handles both.
    return m_settings->value(key, whenAbsent).toBool();
}

std::optional<QString> Preferences::stringValue(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    m_settings->sync();
    const QVariant value = m_settings->value(key);
    // An absent key gives an invalid QVariant, which is told apart from a stored empty string:
    // that reads back as a valid, empty QString.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void Preferences::setBool(const QString& key, bool value)
{
    std::lock_guard lock(m_mutex);
    m_settings->setValue(key, value);
    // The value is written through at once, so other stores that sync before reading see it.
    m_settings->sync();
}

void Preferences::setString(const QString& key, const QString& value)
{
    std::lock_guard lock(m_mutex);
    m_settings->setValue(key, value);
    m_settings->sync();
}
