// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The user's own folders as the desktop names them: the xdg-user-dirs file
// `user-dirs.dirs` of the configuration folder, read the way QStandardPaths reads it, with
// its defaults where the file names none (~/Desktop, ~/Documents, ~/Downloads, ~/Videos,
// ~/Music, ~/Pictures). Each is a standardized absolute path without a trailing slash. A
// folder set to the home itself ("$HOME/") is how a user switches one off: it is reported
// as it stands, and the rules ignore it.
struct UserFolders {
    QByteArray desktop;
    QByteArray documents;
    QByteArray download;
    QByteArray videos;
    QByteArray music;
    QByteArray pictures;

    friend bool operator==(const UserFolders&, const UserFolders&) = default;
};

// The folders named in `text` (the format of user-dirs.dirs) for the user whose home is
// `home`, defaults for the others. Lines read XDG_<NAME>_DIR="$HOME/<path>" or
// XDG_<NAME>_DIR="/<path>" with backslash escapes; the last line for a name wins; a value
// that is neither is ignored. Pure.
UserFolders parseUserFolders(QByteArrayView text, QByteArrayView home);

// The folders of the user whose home is `home`, from `configHome`/user-dirs.dirs (the
// defaults when it cannot be read). Reads one small file: once per scan, never per item.
UserFolders readUserFolders(QByteArrayView home, QByteArrayView configHome);

// The configuration folder of the current user whose home is `home`: $XDG_CONFIG_HOME when
// it is an absolute path, else ~/.config.
QByteArray configHomeFor(QByteArrayView home);

// The state folder of the current user whose home is `home` (where programs keep what they
// remember between runs): $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
QByteArray stateHomeFor(QByteArrayView home);
