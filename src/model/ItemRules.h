// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/FolderFacts.h"
#include "platform/UserFolders.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

// The classification rules of a file: pure functions of the item, the home folder and
// the current time. Path tests are case-sensitive byte tests on the standardized path.

// The home folder, the user's own folders and the prefixes derived from them, computed once
// per scan. Every prefix ends with "/". A home reached through a symbolic link adds each
// prefix below it a second time in its resolved form: a path matches a list when it begins
// with any entry.
struct HomePaths {
    QByteArray home;               // standardized, no trailing slash; empty for "/"
    QByteArray resolvedHome;       // with every link resolved; empty when that is `home` itself
    QByteArrayList homePrefixes;   // the home itself
    QByteArrayList appData;        // ~/Library and the Linux application-data folders
    QByteArrayList downloads;      // ~/Downloads and the user's download folder
    QByteArrayList planFolders;    // the six plan folders, by their own names and the user's
    QByteArrayList keeperFavoured; // the user's documents and desktop folders

    // `userFolders` adds the user's folders to the classic names below the home; one that is
    // the home itself or lies above it names no folder of its own and is ignored.
    static std::shared_ptr<const HomePaths> from(QByteArrayView homeFolder, const UserFolders& userFolders = {});

    friend bool operator==(const HomePaths&, const HomePaths&) = default;
};

// "Now" and the two age cutoffs of one scan, computed once with calendar arithmetic.
struct ScanCutoffs {
    qint64 nowMs = 0;
    qint64 oneYearMs = 0;    // now minus 1 year
    qint64 thirtyDaysMs = 0; // now minus 30 days
    static ScanCutoffs at(const QDateTime& now);
};

struct RuleContext {
    std::shared_ptr<const HomePaths> home;
    ScanCutoffs cutoffs;
};

enum class SafeReason : quint8 { None, OldDiskImage, OldInstallerPackage };

// The facts of a standardized folder path (no trailing slash).
FolderFacts folderFacts(QByteArrayView folderPath, const HomePaths& home);

Restriction restrictionOf(const FileItem& item, const HomePaths& home);
std::optional<QString> restrictionText(Restriction restriction);
std::optional<QString> cleanupRestriction(const FileItem& item, const HomePaths& home);

// The item's date for age tests: `modified`, or now when absent (so it is never old).
qint64 referenceDateMs(const FileItem& item, qint64 nowMs);

SafeReason safeReasonOf(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs);
std::optional<QString> safeReasonText(SafeReason reason);
std::optional<QString> safeToDeleteReason(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs);

// Marked Safe to Delete: a safe reason of its own, or a verified duplicate copy.
inline bool isMarkedSafe(SafeReason ownReason, bool verifiedCopy)
{
    return ownReason != SafeReason::None || verifiedCopy;
}
bool isMarkedSafe(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs,
                  const QSet<QUuid>& verifiedCopies);

bool isPlanEligible(const FileItem& item, const HomePaths& home);

// Installers and archives: the lower-cased extension is dmg, pkg, zip or iso, or one of the
// Linux installer and archive formats (deb, rpm, flatpak, snap, 7z, rar, tgz, txz), or the
// name ends in .tar.gz, .tar.xz, .tar.bz2 or .tar.zst.
bool hasQuickWinExtension(const FileItem& item);
