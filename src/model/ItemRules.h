#pragma once

#include "model/FileItem.h"
#include "model/FolderFacts.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <array>
#include <memory>
#include <optional>

// The classification rules of a file: pure functions of the item, the home folder and
// the current time. Path tests are case-sensitive byte tests on the standardized path.

// The home folder and the prefixes derived from it, computed once. A home reached through a
// symbolic link has a second set for its resolved form: a path matches a prefix when it
// matches either set.
struct HomePaths {
    QByteArray home;                       // standardized, no trailing slash
    QByteArray library;                    // home + "/Library/"
    QByteArray downloads;                  // home + "/Downloads/"
    std::array<QByteArray, 6> planFolders; // Desktop, Documents, Downloads, Movies, Music, Pictures + "/"

    // The same with every link of the home resolved; all empty when that is `home` itself.
    QByteArray resolvedHome;
    QByteArray resolvedLibrary;
    QByteArray resolvedDownloads;
    std::array<QByteArray, 6> resolvedPlanFolders;

    static std::shared_ptr<const HomePaths> from(QByteArrayView homeFolder);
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

// Installers and archives: the lower-cased extension is dmg, pkg, zip or iso.
bool hasQuickWinExtension(const FileItem& item);
