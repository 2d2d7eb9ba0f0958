#include "model/ItemRules.h"

#include "platform/Paths.h"

namespace {
// Tested in this order. The Linux system roots follow the Unix ones.
constexpr const char* kSystemPrefixes[] = {"/System/", "/Library/", "/private/", "/usr/", "/bin/", "/sbin/", "/etc/",
                                           "/var/",    "/boot/",    "/proc/",    "/sys/", "/dev/", "/run/",  "/lib/",
                                           "/lib32/",  "/lib64/",   "/libx32/",  "/opt/", "/snap/"};

QByteArray withSlash(QByteArrayView folder)
{
    QByteArray out(folder.data(), folder.size());
    if (!out.endsWith('/'))
        out.append('/');
    return out;
}

// `resolved` is empty when the home has no second form.
bool startsWithEither(const QByteArray& folder, const QByteArray& given, const QByteArray& resolved)
{
    return folder.startsWith(given) || (!resolved.isEmpty() && folder.startsWith(resolved));
}

FolderFacts factsOf(const FileItem& item, const HomePaths& home)
{
    const FolderNode* folder = item.folder();
    if (!folder)
        return {};
    if (folder->factsHome && (folder->factsHome.get() == &home || folder->factsHome->home == home.home))
        return folder->facts;
    if (folder->standardized)
        return folderFacts(folder->path, home);
    return folderFacts(paths::parent(paths::standardize(item.path())), home);
}
} // namespace

std::shared_ptr<const HomePaths> HomePaths::from(QByteArrayView homeFolder)
{
    auto home = std::make_shared<HomePaths>();
    home->home = paths::standardize(homeFolder);
    if (home->home == "/")
        home->home.clear();
    const auto under = [](const QByteArray& folder, const char* name) { return folder + '/' + name + '/'; };
    const auto plan = [&](const QByteArray& folder) {
        return std::array<QByteArray, 6>{under(folder, "Desktop"),   under(folder, "Documents"),
                                         under(folder, "Downloads"), under(folder, "Movies"),
                                         under(folder, "Music"),     under(folder, "Pictures")};
    };
    home->library = under(home->home, "Library");
    home->downloads = under(home->home, "Downloads");
    home->planFolders = plan(home->home);
    // Paths with links resolved (as every move is judged) must meet the same prefixes.
    QByteArray resolved = home->home.isEmpty() ? QByteArray() : paths::resolveSymlinks(home->home);
    if (resolved == "/")
        resolved.clear();
    if (resolved != home->home && !resolved.isEmpty()) {
        home->resolvedHome = resolved;
        home->resolvedLibrary = under(resolved, "Library");
        home->resolvedDownloads = under(resolved, "Downloads");
        home->resolvedPlanFolders = plan(resolved);
    }
    return home;
}

ScanCutoffs ScanCutoffs::at(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    return {now.toMSecsSinceEpoch(), local.addYears(-1).toMSecsSinceEpoch(), local.addDays(-30).toMSecsSinceEpoch()};
}

FolderFacts folderFacts(QByteArrayView folderPath, const HomePaths& home)
{
    const QByteArray folder = withSlash(folderPath);
    FolderFacts facts;
    if (folder.contains("/CoreSimulator/")) {
        facts.restriction = Restriction::Simulator;
    } else if (std::any_of(std::begin(kSystemPrefixes), std::end(kSystemPrefixes),
                           [&](const char* prefix) { return folder.startsWith(prefix); })) {
        facts.restriction = Restriction::SystemLocation;
    } else if (startsWithEither(folder, home.library, home.resolvedLibrary)) {
        facts.restriction = Restriction::Library;
    } else if (folder.contains("/node_modules/")) {
        facts.restriction = Restriction::NodeModules;
    }
    facts.inDownloads = startsWithEither(folder, home.downloads, home.resolvedDownloads);
    for (std::size_t i = 0; i < home.planFolders.size() && !facts.planFolder; ++i)
        facts.planFolder = startsWithEither(folder, home.planFolders[i], home.resolvedPlanFolders[i]);
    return facts;
}

Restriction restrictionOf(const FileItem& item, const HomePaths& home)
{
    return factsOf(item, home).restriction;
}

std::optional<QString> restrictionText(Restriction restriction)
{
    switch (restriction) {
    case Restriction::None: return std::nullopt;
    case Restriction::Simulator:
        return QStringLiteral("Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of "
                              "deleting their internal files.");
    case Restriction::SystemLocation:
        return QStringLiteral("Managed system location. Use the owning application's storage settings.");
    case Restriction::Library:
        return QStringLiteral("Application data in your Library should be managed by the app that created it. "
                              "Lumivane can reveal it, but will not remove it directly.");
    case Restriction::NodeModules:
        return QStringLiteral("Project dependency. Review the complete node_modules folder in Finder; deleting "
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
    if (facts.restriction != Restriction::None || !facts.inDownloads)
        return SafeReason::None;
    if (referenceDateMs(item, cutoffs.nowMs) >= cutoffs.thirtyDaysMs)
        return SafeReason::None;
    const QByteArray ext = paths::asciiLower(paths::extension(item.name()));
    if (ext == "dmg")
        return SafeReason::OldDiskImage;
    if (ext == "pkg")
        return SafeReason::OldInstallerPackage;
    return SafeReason::None;
}

std::optional<QString> safeReasonText(SafeReason reason)
{
    switch (reason) {
    case SafeReason::None: return std::nullopt;
    case SafeReason::OldDiskImage:
        return QStringLiteral("Old downloaded disk image. Removing it does not uninstall the app it contained.");
    case SafeReason::OldInstallerPackage:
        return QStringLiteral("Old downloaded installer package. Removing it does not uninstall installed software.");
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
    return facts.restriction == Restriction::None && facts.planFolder;
}

bool hasQuickWinExtension(const FileItem& item)
{
    const QByteArrayView ext = paths::extension(item.name());
    if (ext.size() != 3)
        return false;
    const QByteArray lower = paths::asciiLower(ext);
    return lower == "dmg" || lower == "pkg" || lower == "zip" || lower == "iso";
}
