#include "developer/DeveloperCleanupTarget.h"

#include "platform/Paths.h"

namespace {
constexpr DeveloperCleanupKind kAllKinds[] = {DeveloperCleanupKind::DerivedData, DeveloperCleanupKind::NpmCache,
                                              DeveloperCleanupKind::GradleCache, DeveloperCleanupKind::HomebrewCache,
                                              DeveloperCleanupKind::NodeModules};
}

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

std::optional<DeveloperCleanupKind> developerCleanupKindFromRawValue(const QString& raw)
{
    for (DeveloperCleanupKind kind : kAllKinds) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

QByteArray DeveloperCleanupTarget::id() const
{
    return paths::standardize(path);
}
