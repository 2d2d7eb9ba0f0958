#include "developer/DeveloperCleanupTarget.h"

#include "platform/Paths.h"

QString rawValue(DeveloperCleanupKind kind)
{
    switch (kind) {
    case DeveloperCleanupKind::DerivedData: return QStringLiteral("derivedData");
    case DeveloperCleanupKind::NpmCache: return QStringLiteral("npmCache");
    case DeveloperCleanupKind::GradleCache: return QStringLiteral("gradleCache");
    case DeveloperCleanupKind::HomebrewCache: return QStringLiteral("homebrewCache");
    case DeveloperCleanupKind::NodeModules: return QStringLiteral("nodeModules");
    }
    return {};
}

QByteArray DeveloperCleanupTarget::id() const
{
    return paths::standardize(path);
}
