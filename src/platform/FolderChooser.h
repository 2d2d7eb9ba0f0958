// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A modal chooser of one folder (directories only, single selection). The window supplies
// the platform dialog; tests and the command line supply their own.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The chosen folder's path, or nothing when the user cancelled.
    virtual std::optional<QByteArray> chooseFolder(const QString& message) = 0;
};
