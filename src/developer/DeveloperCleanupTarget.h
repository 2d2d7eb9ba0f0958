// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The original five kinds, then the package caches of a Linux developer.
enum class DeveloperCleanupKind {
    DerivedData,
    NpmCache,
    GradleCache,
    HomebrewCache,
    NodeModules,
    PipCache,
    YarnCache,
    PnpmStore,
    CargoRegistry,
    GoBuildCache,
    MavenRepository,
};

// The case name in lower camel case: "derivedData", "npmCache", "gradleCache",
// "homebrewCache", "nodeModules", "pipCache", "yarnCache", "pnpmStore", "cargoRegistry",
// "goBuildCache", "mavenRepository".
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
