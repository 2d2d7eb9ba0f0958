// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlatformServices.h"

#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"

UserFolders PlatformServices::userFolders() const
{
    // An empty configHome falls back to home + "/.config", as the field's comment states.
    return readUserFolders(home, configHome.isEmpty() ? paths::append(home, ".config") : configHome);
}

QByteArray PlatformServices::historyStoreFile() const
{
    // An empty stateHome is taken as home + "/.local/state".
    return paths::append(stateHome.isEmpty() ? paths::append(home, ".local/state") : stateHome,
                         "lumivane/history.sqlite");
}

PlatformServices PlatformServices::forCurrentUser()
{
    PlatformServices services;
    services.home = filesystem::homeFolder();
    services.configHome = configHomeFor(services.home);
    services.stateHome = stateHomeFor(services.home);
    services.clock = std::make_shared<SystemClock>();
    services.preferences = std::make_shared<Preferences>();
    services.trash = std::make_shared<FreedesktopTrash>(FreedesktopTrash::dataHomeFor(services.home));
    // The metrics host is fixed at build time. When it is empty, metricsEndpoint stays a default
    // QUrl, which is invalid, so no report is sent. folderChooser is not set here and stays null.
    const QString host = QStringLiteral(LUMIVANE_METRICS_HOST);
    if (!host.isEmpty())
        services.metricsEndpoint = QUrl(QStringLiteral("https://%1/api/metrics/cleanup").arg(host));
    return services;
}
