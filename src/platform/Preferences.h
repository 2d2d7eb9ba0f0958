// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <optional>

class QSettings;

// The user's preferences, persisted across launches. Safe to use from any thread.
class Preferences {
public:
    // The user's own store (organisation and application "lumivane").
    Preferences();
    // A store in one file, for tests and tools.
    explicit Preferences(const QString& iniFile);
    ~Preferences();

    bool boolValue(const QString& key, bool whenAbsent = false) const;
    std::optional<QString> stringValue(const QString& key) const;
    void setBool(const QString& key, bool value);
    // "Keep a history on this computer", on unless the user turned it off.
    bool keepsHistory() const { return boolValue(kKeepHistory, true); }
    void setString(const QString& key, const QString& value);

    static inline const QString kShareAnonymousImpact = QStringLiteral("lumivane.share-anonymous-impact");
    static inline const QString kImpactInstallationId = QStringLiteral("lumivane.impact-installation-id");
    // "Keep a history on this computer": on when absent.
    static inline const QString kKeepHistory = QStringLiteral("lumivane.keep-history");
    // "Include hidden files and folders": on unless the user turned it off.
    static inline const QString kIncludeHiddenFiles = QStringLiteral("lumivane.include-hidden-files");

    // Whether a scan walks hidden files and folders (kIncludeHiddenFiles).
    bool includeHiddenFiles() const { return boolValue(kIncludeHiddenFiles, true); }
    void setIncludeHiddenFiles(bool include) { setBool(kIncludeHiddenFiles, include); }

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};
