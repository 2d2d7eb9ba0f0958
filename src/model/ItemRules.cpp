// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ItemRules.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>

namespace {
// The classic system prefixes, tested first and everywhere.
constexpr const char* kSystemPrefixes[] = {"/System/", "/Library/", "/private/", "/usr/", "/bin/", "/sbin/"};

// The Linux system roots. A home may live below one (/var/home/ann on image-based
// distributions): they apply only outside the home, and never to removable media mounted for
// the user.
constexpr const char* kLinuxSystemRoots[] = {"/etc/", "/var/",   "/boot/",  "/proc/",   "/sys/", "/dev/", "/run/",
                                             "/lib/", "/lib32/", "/lib64/", "/libx32/", "/opt/", "/snap/"};

// Below the home: application data that its application manages.
constexpr const char* kAppDataFolders[] = {"Library", ".local/share", ".config", ".cache", ".var/app", "snap"};

// The plan folders by their classic English names, below the home.
constexpr const char* kPlanFolderNames[] = {"Desktop", "Documents", "Downloads", "Movies", "Music", "Pictures"};

constexpr QByteArrayView kRemovableMedia = "/run/media/";

QByteArray withSlash(QByteArrayView folder)
{
    QByteArray out(folder.data(), folder.size());
    if (!out.endsWith('/'))
        out.append('/');
    return out;
}

bool startsWithAny(QByteArrayView folder, const QByteArrayList& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const QByteArray& prefix) { return folder.startsWith(prefix); });
}

template <std::size_t N>
bool startsWithAny(QByteArrayView folder, const char* const (&prefixes)[N])
{
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char* prefix) { return folder.startsWith(prefix); });
}

// Below /run/media/USER/, where removable drives are mounted for the user.
bool onRemovableMedia(QByteArrayView folder)
{
    if (!folder.startsWith(kRemovableMedia))
        return false;
    const qsizetype slash = folder.indexOf('/', kRemovableMedia.size());
    return slash > kRemovableMedia.size();
}

bool isSystemLocation(QByteArrayView folder, const HomePaths& home)
{
    if (startsWithAny(folder, kSystemPrefixes))
        return true;
    return startsWithAny(folder, kLinuxSystemRoots) && !startsWithAny(folder, home.homePrefixes) &&
           !onRemovableMedia(folder);
}

// Whether a folder (ending with "/") below the prefix that holds it has a component whose
// name begins with ".": a hidden folder on the way.
bool hiddenBelow(QByteArrayView folder, QByteArrayView prefix)
{
    const QByteArrayView below = folder.sliced(prefix.size());
    return below.startsWith('.') || below.contains("/.");
}

// The prefix of `prefixes` that `folder` begins with, or an empty view.
QByteArrayView prefixHolding(QByteArrayView folder, const QByteArrayList& prefixes)
{
    for (const QByteArray& prefix : prefixes) {
        if (folder.startsWith(prefix))
            return prefix;
    }
    return {};
}

// Hidden files and folders in the home are scanned, never recommended: they are restricted
// as application data, unless their folder is under a stricter restriction already.
Restriction restrictionWithName(const FolderFacts& facts, QByteArrayView name)
{
    const bool lessStrictThanAppData =
        facts.restriction == Restriction::None || facts.restriction == Restriction::NodeModules;
    const bool hidden = name.startsWith('.') && name != "." && name != "..";
    if (facts.inHome && lessStrictThanAppData && hidden)
        return Restriction::Library;
    return facts.restriction;
}

FolderFacts factsOf(const FileItem& item, const HomePaths& home)
{
    const FolderNode* folder = item.folder();
    if (!folder)
        return {};
    if (folder->hasFacts && (folder->home == &home || *folder->home == home))
        return folder->facts;
    if (folder->standardized)
        return folderFacts(folder->path(), home);
    return folderFacts(paths::parent(paths::standardize(item.path())), home);
}

// Builds the prefix lists of one home: each folder below the home is added in both forms.
class PrefixBuilder {
public:
    PrefixBuilder(const QByteArray& home, const QByteArray& resolvedHome) : m_home(home), m_resolved(resolvedHome) {}

    void add(QByteArrayList& list, const QByteArray& folder) const
    {
        append(list, folder);
        if (!m_resolved.isEmpty() && paths::isInside(folder, m_home))
            append(list, m_resolved + folder.sliced(m_home.size()));
    }
    void addBelowHome(QByteArrayList& list, const char* relative) const { add(list, paths::append(m_home, relative)); }

    // A user folder names a folder of its own unless it is the home or holds it.
    void addUserFolder(QByteArrayList& list, const QByteArray& folder) const
    {
        const QByteArray standardized = paths::standardize(folder);
        if (!standardized.startsWith('/') || paths::isInside(m_home.isEmpty() ? "/" : m_home, standardized))
            return;
        add(list, standardized);
    }

private:
    static void append(QByteArrayList& list, const QByteArray& folder)
    {
        QByteArray prefix = withSlash(folder);
        if (!list.contains(prefix))
            list.append(std::move(prefix));
    }

    QByteArray m_home;
    QByteArray m_resolved;
};
} // namespace

std::shared_ptr<const HomePaths> HomePaths::from(QByteArrayView homeFolder, const UserFolders& userFolders)
{
    auto home = std::make_shared<HomePaths>();
    home->home = paths::standardize(homeFolder);
    if (home->home == "/")
        home->home.clear();
    // Paths with links resolved (as every move is judged) must meet the same prefixes.
    QByteArray resolved = home->home.isEmpty() ? QByteArray() : paths::resolveSymlinks(home->home);
    if (resolved == "/" || resolved == home->home)
        resolved.clear();
    home->resolvedHome = resolved;

    const PrefixBuilder prefixes(home->home, resolved);
    prefixes.add(home->homePrefixes, home->home);
    for (const char* folder : kAppDataFolders)
        prefixes.addBelowHome(home->appData, folder);
    prefixes.addBelowHome(home->downloads, "Downloads");
    prefixes.addUserFolder(home->downloads, userFolders.download);
    for (const char* folder : kPlanFolderNames)
        prefixes.addBelowHome(home->planFolders, folder);
    for (const QByteArray& folder : {userFolders.desktop, userFolders.documents, userFolders.download,
                                     userFolders.videos, userFolders.music, userFolders.pictures})
        prefixes.addUserFolder(home->planFolders, folder);
    prefixes.addUserFolder(home->keeperFavoured, userFolders.documents);
    prefixes.addUserFolder(home->keeperFavoured, userFolders.desktop);
    return home;
}

ScanCutoffs ScanCutoffs::at(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    return {now.toMSecsSinceEpoch(), local.addYears(-1).toMSecsSinceEpoch(), local.addDays(-30).toMSecsSinceEpoch()};
}

FolderFacts folderFacts(QByteArrayView folderPath, const HomePaths& home)
{
    // Prefixes end in a slash, so the folder does too; copied on the stack, as this runs
    // for every folder a scan meets.
    QVarLengthArray<char, 512> slashed(folderPath.begin(), folderPath.end());
    if (slashed.isEmpty() || slashed.back() != '/')
        slashed.append('/');
    const QByteArrayView folder(slashed.data(), slashed.size());
    FolderFacts facts;
    const QByteArrayView homePrefix = prefixHolding(folder, home.homePrefixes);
    facts.inHome = !homePrefix.isNull();
    if (folder.contains("/CoreSimulator/")) {
        facts.restriction = Restriction::Simulator;
    } else if (isSystemLocation(folder, home)) {
        facts.restriction = Restriction::SystemLocation;
    } else if (startsWithAny(folder, home.appData) || (facts.inHome && hiddenBelow(folder, homePrefix))) {
        facts.restriction = Restriction::Library;
    } else if (folder.contains("/node_modules/")) {
        facts.restriction = Restriction::NodeModules;
    }
    facts.inDownloads = startsWithAny(folder, home.downloads);
    facts.planFolder = startsWithAny(folder, home.planFolders);
    facts.keeperFavoured = startsWithAny(folder, home.keeperFavoured);
    return facts;
}

Restriction restrictionOf(const FileItem& item, const HomePaths& home)
{
    return restrictionWithName(factsOf(item, home), item.name());
}

std::optional<QString> restrictionText(Restriction restriction)
{
    switch (restriction) {
    case Restriction::None: return std::nullopt;
    case Restriction::Simulator:
        return QCoreApplication::translate(
            "ItemRules", "Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of "
                         "deleting their internal files.");
    case Restriction::SystemLocation:
        return QCoreApplication::translate("ItemRules",
                                           "Managed system location. Use the owning application's storage settings.");
    case Restriction::Library:
        return QCoreApplication::translate(
            "ItemRules", "Application data in your home's app folders should be managed by the app that "
                         "created it. Lumivane can reveal it, but will not remove it directly.");
    case Restriction::NodeModules:
        return QCoreApplication::translate(
            "ItemRules", "Project dependency. Review the complete node_modules folder in your file manager; "
                         "deleting "
                         "individual binaries can break your project.");
    }
    return std::nullopt;
}

std::optional<QString> cleanupRestriction(const FileItem& item, const HomePaths& home)
{
    return restrictionText(restrictionOf(item, home));
}

qint64 referenceDateMs(const FileItem& item, qint64 nowMs)
{
    return item.modifiedMs().value_or(nowMs);
}

SafeReason safeReasonOf(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs)
{
    const FolderFacts facts = factsOf(item, home);
    if (restrictionWithName(facts, item.name()) != Restriction::None || !facts.inDownloads)
        return SafeReason::None;
    if (referenceDateMs(item, cutoffs.nowMs) >= cutoffs.thirtyDaysMs)
        return SafeReason::None;
    const QByteArrayView ext = paths::extension(item.name());
    const auto is = [ext](const char* known) { return paths::equalsIgnoringAsciiCase(ext, known); };
    if (is("dmg"))
        return SafeReason::OldDiskImage;
    // Downloaded installer packages; an AppImage is not one: it is the application itself.
    if (is("pkg") || is("deb") || is("rpm") || is("flatpak") || is("snap"))
        return SafeReason::OldInstallerPackage;
    return SafeReason::None;
}

std::optional<QString> safeReasonText(SafeReason reason)
{
    switch (reason) {
    case SafeReason::None: return std::nullopt;
    case SafeReason::OldDiskImage:
        return QCoreApplication::translate(
            "ItemRules", "Old downloaded disk image. Removing it does not uninstall the app it contained.");
    case SafeReason::OldInstallerPackage:
        return QCoreApplication::translate(
            "ItemRules", "Old downloaded installer package. Removing it does not uninstall installed software.");
    }
    return std::nullopt;
}

bool isMarkedSafe(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs,
                  const QSet<QUuid>& verifiedCopies)
{
    return isMarkedSafe(safeReasonOf(item, home, cutoffs), verifiedCopies.contains(item.id()));
}

std::optional<QString> safeToDeleteReason(const FileItem& item, const HomePaths& home, const ScanCutoffs& cutoffs)
{
    return safeReasonText(safeReasonOf(item, home, cutoffs));
}

bool isPlanEligible(const FileItem& item, const HomePaths& home)
{
    const FolderFacts facts = factsOf(item, home);
    return restrictionWithName(facts, item.name()) == Restriction::None && facts.planFolder;
}

bool hasQuickWinExtension(const FileItem& item)
{
    static constexpr const char* kExtensions[] = {"dmg",     "pkg",  "zip", "iso", "deb", "rpm",
                                                  "flatpak", "snap", "7z",  "rar", "tgz", "txz"};
    static constexpr const char* kTarCompressions[] = {"gz", "xz", "bz2", "zst"};
    const QByteArrayView name = item.name();
    const QByteArrayView ext = paths::extension(name);
    if (ext.isEmpty() || ext.size() > 7)
        return false;
    const auto is = [ext](const char* known) { return paths::equalsIgnoringAsciiCase(ext, known); };
    if (std::any_of(std::begin(kExtensions), std::end(kExtensions), is))
        return true;
    if (std::none_of(std::begin(kTarCompressions), std::end(kTarCompressions), is))
        return false;
    // A compressed tar archive: the name ends in .tar.<compression> and has a name before it.
    const QByteArrayView stem = name.chopped(ext.size() + 1);
    return stem.size() > 4 && paths::equalsIgnoringAsciiCase(stem.last(4), ".tar");
}
