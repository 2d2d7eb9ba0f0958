#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

enum class DeveloperCleanupKind { DerivedData, NpmCache, GradleCache, HomebrewCache, NodeModules };

// "derivedData", "npmCache", "gradleCache", "homebrewCache", "nodeModules".
QString rawValue(DeveloperCleanupKind kind);

// One developer storage folder. Identity is the standardized path.
struct DeveloperCleanupTarget {
    QByteArray path; // the folder, as found
    QString title;
    QString detail;
    qint64 bytes = 0;
    DeveloperCleanupKind kind = DeveloperCleanupKind::NodeModules;

    QByteArray id() const; // standardized path
    friend bool operator==(const DeveloperCleanupTarget&, const DeveloperCleanupTarget&) = default;
};

Q_DECLARE_METATYPE(DeveloperCleanupTarget)
