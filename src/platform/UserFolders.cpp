// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"

#include "platform/Paths.h"

#include <QFile>

namespace {

// One row per folder: its name in the file, the UserFolders member it sets, and its default below
// the home.
struct Entry {
    QByteArrayView key; // between "XDG_" and "_DIR"
    QByteArray UserFolders::*folder;
    QByteArrayView fallback; // below the home
};

constexpr QByteArrayView kHomeVariable = "$HOME";

// Both loops of parseUserFolders go over these rows only, so any other name in the file (such as
// TEMPLATES) is skipped.
const Entry kEntries[] = {
    {"DESKTOP", &UserFolders::desktop, "Desktop"},     {"DOCUMENTS", &UserFolders::documents, "Documents"},
    {"DOWNLOAD", &UserFolders::download, "Downloads"}, {"VIDEOS", &UserFolders::videos, "Videos"},
    {"MUSIC", &UserFolders::music, "Music"},           {"PICTURES", &UserFolders::pictures, "Pictures"},
};

// The value between the quotes (or the whole value without them), escapes undone.
QByteArray unquoted(QByteArrayView value)
{
    // The quotes are stripped only when both ends have one; a lone '"' stays in the text.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash makes the next byte literal, so `a\"b` gives `a"b`; a backslash at the very
        // end is kept.
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        out.append(value[i]);
    }
    return out;
}

// An absolute folder, or empty when the value names none the file format allows.
QByteArray folderOf(QByteArrayView value, QByteArrayView home)
{
    const QByteArray text = unquoted(value);
    // "$HOME" counts only when followed by '/' or nothing, so "$HOMEX/a" is neither this nor
    // absolute and is refused; "$HOME/" gives the home itself.
    if (text.startsWith(kHomeVariable) && (text.size() == kHomeVariable.size() || text[kHomeVariable.size()] == '/'))
        return paths::standardize(home.toByteArray() + '/' + text.sliced(kHomeVariable.size()));
    if (text.startsWith('/'))
        return paths::standardize(text);
    // Empty tells the caller to keep the value it already has.
    return {};
}

} // namespace

UserFolders parseUserFolders(QByteArrayView text, QByteArrayView home)
{
    UserFolders folders;
    for (const Entry& entry : kEntries)
        folders.*entry.folder = paths::append(paths::standardize(home), entry.fallback);
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith("XDG_"))
            continue;
        const qsizetype equals = trimmed.indexOf('=');
        // Eight bytes are "XDG_" plus "_DIR"; for "XDG_MUSIC_DIR=..." `equals` is 13 and the key
        // below is the 5 bytes from offset 4, "MUSIC".
        if (equals < 8 || !QByteArrayView(trimmed).first(equals).endsWith("_DIR"))
            continue;
        const QByteArrayView key = QByteArrayView(trimmed).sliced(4, equals - 4 - 4);
        for (const Entry& entry : kEntries) {
            if (key != entry.key)
                continue;
            const QByteArray folder = folderOf(QByteArrayView(trimmed).sliced(equals + 1), home);
            // A refused value leaves the earlier one, so the last accepted line for a name wins.
            if (!folder.isEmpty())
                folders.*entry.folder = folder;
        }
    }
    return folders;
}

UserFolders readUserFolders(QByteArrayView home, QByteArrayView configHome)
{
    QFile file(QFile::decodeName(paths::append(configHome, "user-dirs.dirs")));
    // A few hundred bytes in practice; anything far larger is not this file.
    constexpr qint64 kMostBytes = 64 * 1024;
    // A missing or unreadable file gives empty text and so the defaults; only the first 64 KiB of
    // a larger one is parsed.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(kMostBytes) : QByteArray();
    return parseUserFolders(text, home);
}

QByteArray configHomeFor(QByteArrayView home)
{
    // An unset or relative variable is ignored; an absolute one is returned as it is, not
    // standardized.
    const QByteArray fromEnv = qgetenv("XDG_CONFIG_HOME");
    if (fromEnv.startsWith('/'))
        return fromEnv;
    return paths::append(home, ".config");
}

QByteArray stateHomeFor(QByteArrayView home)
{
    // As for the configuration folder: only an absolute value is used, as it is.
    const QByteArray fromEnv = qgetenv("XDG_STATE_HOME");
    if (fromEnv.startsWith('/'))
        return fromEnv;
    return paths::append(home, ".local/state");
}
