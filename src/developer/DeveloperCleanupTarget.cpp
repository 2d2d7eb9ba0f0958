// SPDX-License-Identifier: GPL-3.0-or-later
#include "developer/DeveloperCleanupTarget.h"

#include "platform/Paths.h"

QString rawValue(DeveloperCleanupKind kind)
{
    // The switch has no default branch, so a compiler can warn when a new kind is added to the
    // enum without a string here.
    switch (kind) {
    case DeveloperCleanupKind::DerivedData: return QStringLiteral("derivedData");
    case DeveloperCleanupKind::NpmCache: return QStringLiteral("npmCache");
    case DeveloperCleanupKind::GradleCache: return QStringLiteral("gradleCache");
    case DeveloperCleanupKind::HomebrewCache: return QStringLiteral("homebrewCache");
    case DeveloperCleanupKind::NodeModules: return QStringLiteral("nodeModules");
    case DeveloperCleanupKind::PipCache: return QStringLiteral("pipCache");
    case DeveloperCleanupKind::YarnCache: return QStringLiteral("yarnCache");
    case DeveloperCleanupKind::PnpmStore: return QStringLiteral("pnpmStore");
    case DeveloperCleanupKind::CargoRegistry: return QStringLiteral("cargoRegistry");
    case DeveloperCleanupKind::GoBuildCache: return QStringLiteral("goBuildCache");
    case DeveloperCleanupKind::MavenRepository: return QStringLiteral("mavenRepository");
    }
    // Reached only for a value outside the listed kinds, such as an integer cast to the enum; the
    // result is then an empty string.
    return {};
}

QByteArray DeveloperCleanupTarget::id() const
{
    // allowedDeveloperTarget compares this form with the fixed home locations, and withoutTargets
    // matches ids in it, so both rely on this one form.
    return paths::standardize(path);
}
