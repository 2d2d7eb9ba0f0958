// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsState.h"

// Reading the stored value here means a stored opt-in is in place before QML first reads
// shareImpact; with no preferences object it stays false.
SettingsState::SettingsState(std::shared_ptr<Preferences> preferences, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences))
{
    reload();
}

void SettingsState::reload()
{
    // A missing preferences object reads as not sharing, so the window then shows the off text.
    const bool stored = m_preferences && m_preferences->boolValue(Preferences::kShareAnonymousImpact);
    if (stored == m_shareImpact)
        return;
    m_shareImpact = stored;
    Q_EMIT shareImpactChanged();
}

void SettingsState::setShareImpact(bool share)
{
    // The value is written even when it equals the current one, and only changes of the flag are
    // signalled.
    if (m_preferences)
        m_preferences->setBool(Preferences::kShareAnonymousImpact, share);
    if (share == m_shareImpact)
        return;
    m_shareImpact = share;
    Q_EMIT shareImpactChanged();
}

QString SettingsState::explanation() const
{
    if (m_shareImpact)
        return tr("Lumivane sends only bytes moved to Trash and a pseudonymous installation ID—never file names, "
                  "paths, contents, or scan results.");
    return tr("Off by default. Lumivane does not send cleanup totals.");
}
