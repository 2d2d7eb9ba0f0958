// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "platform/FolderChooser.h"
#include "platform/Preferences.h"
#include "platform/Trash.h"
#include "platform/UserFolders.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

// Everything the core asks of the operating system, gathered so tests can hand the model a
// temporary home, a fixed clock, a preferences file, their own Trash folder and endpoint.
struct PlatformServices {
    QByteArray home;       // the home folder as the platform gives it (not standardized)
    QByteArray configHome; // holds the user's user-dirs.dirs; empty: home + "/.config"
    QByteArray stateHome;  // holds what Lumivane remembers (its history); empty: home + "/.local/state"
    std::shared_ptr<const Clock> clock;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<FolderChooser> folderChooser; // may be null: choosing a folder then does nothing
    std::shared_ptr<TrashService> trash;
    QUrl metricsEndpoint;                                  // full URL of the report; invalid: no report is sent
    std::chrono::milliseconds impactReportTimeLimit{8000}; // a cleanup waits this long at most for its report
    QString simulatorTool = QStringLiteral("/usr/bin/xcrun");

    // The user's own folders (Downloads, Videos, ... by the names the desktop gives them),
    // read now from the configuration folder.
    UserFolders userFolders() const;
    // The file of the history store: lumivane/history.sqlite in the state folder.
    QByteArray historyStoreFile() const;

    // The current user's services.
    static PlatformServices forCurrentUser();
};
