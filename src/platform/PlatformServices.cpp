#include "platform/PlatformServices.h"

#include "platform/FileSystem.h"

PlatformServices PlatformServices::forCurrentUser()
{
    PlatformServices services;
    services.home = filesystem::homeFolder();
    services.clock = std::make_shared<SystemClock>();
    services.preferences = std::make_shared<Preferences>();
    const QString host = QStringLiteral(LUMIVANE_METRICS_HOST);
    if (!host.isEmpty())
        services.metricsEndpoint = QUrl(QStringLiteral("https://%1/api/metrics/cleanup").arg(host));
    return services;
}
