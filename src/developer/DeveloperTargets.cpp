// SPDX-License-Identifier: GPL-3.0-or-later
#include "developer/DeveloperTargets.h"

#include "model/ByteSum.h"
#include "model/ItemRules.h"
#include "model/PlaceRules.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "scan/AllocatedSize.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

constexpr const char* kSafetyFailedReason =
    QT_TRANSLATE_NOOP("DeveloperTargets", "Safety validation failed; the folder was left in place.");
constexpr const char* kNotDeletableReason = QT_TRANSLATE_NOOP(
    "DeveloperTargets",
    "The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.");
constexpr const char* kNoLongerExistsReason =
    QT_TRANSLATE_NOOP("DeveloperTargets",
                      "This folder no longer exists. Refresh developer storage to update the list.");

// Titles, details and reasons are measured and checked on a worker; each is translated where it
// is given, in the language the application has then.
QString translated(const char* text)
{
    return QCoreApplication::translate("DeveloperTargets", text);
}

struct FixedLocation {
    const char* relativePath;
    const char* title;
    const char* detail;
    DeveloperCleanupKind kind;
};

// Always measured and listed in this order (before sorting by size).
constexpr FixedLocation kFixedLocations[] = {
    {"Library/Developer/Xcode/DerivedData", QT_TRANSLATE_NOOP("DeveloperTargets", "Xcode DerivedData"),
     QT_TRANSLATE_NOOP("DeveloperTargets",
                       "Build indexes and intermediates. Xcode recreates them; close Xcode before cleanup."),
     DeveloperCleanupKind::DerivedData},
    {".npm/_cacache", QT_TRANSLATE_NOOP("DeveloperTargets", "npm download cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded package cache. npm recreates it as packages are installed."),
     DeveloperCleanupKind::NpmCache},
    {".gradle/caches", QT_TRANSLATE_NOOP("DeveloperTargets", "Gradle cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded dependencies and build cache. Gradle recreates it when needed."),
     DeveloperCleanupKind::GradleCache},
    {"Library/Caches/Homebrew", QT_TRANSLATE_NOOP("DeveloperTargets", "Homebrew cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded formula and cask files. Homebrew can download them again."),
     DeveloperCleanupKind::HomebrewCache},
    // Homebrew keeps the same cache here on Linux.
    {".cache/Homebrew", QT_TRANSLATE_NOOP("DeveloperTargets", "Homebrew cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded formula and cask files. Homebrew can download them again."),
     DeveloperCleanupKind::HomebrewCache},
    {".cache/pip", QT_TRANSLATE_NOOP("DeveloperTargets", "pip download cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded Python packages. pip downloads them again when needed."),
     DeveloperCleanupKind::PipCache},
    {".cache/yarn", QT_TRANSLATE_NOOP("DeveloperTargets", "Yarn cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Downloaded package cache. Yarn recreates it as packages are installed."),
     DeveloperCleanupKind::YarnCache},
    {".local/share/pnpm/store", QT_TRANSLATE_NOOP("DeveloperTargets", "pnpm store"),
     QT_TRANSLATE_NOOP("DeveloperTargets",
                       "Downloaded package store. pnpm downloads packages again as projects are installed."),
     DeveloperCleanupKind::PnpmStore},
    {".cargo/registry", QT_TRANSLATE_NOOP("DeveloperTargets", "Cargo registry"),
     QT_TRANSLATE_NOOP("DeveloperTargets",
                       "Downloaded crate index and sources. Cargo downloads them again when needed."),
     DeveloperCleanupKind::CargoRegistry},
    {".cache/go-build", QT_TRANSLATE_NOOP("DeveloperTargets", "Go build cache"),
     QT_TRANSLATE_NOOP("DeveloperTargets", "Compiled packages and test results. Go rebuilds them when needed."),
     DeveloperCleanupKind::GoBuildCache},
    {".m2/repository", QT_TRANSLATE_NOOP("DeveloperTargets", "Maven repository"),
     QT_TRANSLATE_NOOP("DeveloperTargets",
                       "Downloaded dependencies. Maven downloads them again; reinstall artifacts you built locally."),
     DeveloperCleanupKind::MavenRepository},
};

constexpr QByteArrayView kNodeModules = "node_modules";

constexpr const char* kNodeModulesDetail =
    QT_TRANSLATE_NOOP("DeveloperTargets",
                      "Project dependencies. Confirm the project has a package lockfile and reinstall after cleanup.");

bool isStopped(const std::stop_token& stop)
{
    return stop.stop_requested();
}

QList<DeveloperCleanupTarget> measureFixedFolders(const QByteArray& home, const std::stop_token& stop)
{
    QList<DeveloperCleanupTarget> found;
    for (const FixedLocation& location : kFixedLocations) {
        const QByteArray folder = paths::append(home, location.relativePath);
        if (!filesystem::exists(folder) || !allowedDeveloperTarget({folder, {}, {}, 0, location.kind}, home))
            continue;
        const qint64 size = allocatedSize(folder, stop);
        if (size <= 0)
            continue;
        found.append({folder, translated(location.title), translated(location.detail), size, location.kind});
    }
    return found;
}

// The outermost folder named exactly "node_modules" on a standardized folder path (the
// folder itself or one above it); empty when there is none.
QByteArrayView outermostNodeModules(QByteArrayView folderPath)
{
    for (qsizetype from = 0;;) {
        const qsizetype slash = folderPath.indexOf("/node_modules", from);
        if (slash < 0)
            return {};
        const qsizetype end = slash + 1 + kNodeModules.size();
        if (end == folderPath.size() || folderPath[end] == '/')
            return folderPath.first(end);
        from = slash + 1;
    }
}

// Byte totals of node_modules folders, in the order their first file was met.
class NodeModulesTotals {
public:
    explicit NodeModulesTotals(const QByteArray& homePrefix) : m_homePrefix(homePrefix) {}

    void add(const FileItem& file)
    {
        const FolderNode* node = file.folder();
        if (!node)
            return;
        // Files of one folder mostly arrive together; the per-folder cache covers the rest.
        if (node != m_lastNode) {
            m_lastNode = node;
            m_lastEntry = entryFor(*node);
        }
        if (m_lastEntry >= 0)
            m_totals[m_lastEntry] = addBytes(m_totals[m_lastEntry], file.bytes());
    }

    qsizetype size() const { return m_folders.size(); }
    const QByteArray& folder(qsizetype entry) const { return m_folders[entry]; }
    qint64 total(qsizetype entry) const { return m_totals[entry]; }

private:
    qsizetype entryFor(const FolderNode& node)
    {
        const auto cached = m_entryByNode.constFind(&node);
        if (cached != m_entryByNode.cend())
            return *cached;
        const qsizetype entry = lookUp(node);
        m_entryByNode.insert(&node, entry);
        return entry;
    }

    qsizetype lookUp(const FolderNode& node)
    {
        const QByteArray standardized = node.standardized ? node.path() : paths::standardize(node.path());
        const QByteArrayView folder = outermostNodeModules(standardized);
        if (folder.isEmpty() || !folder.startsWith(m_homePrefix))
            return -1;
        // A node_modules inside a hidden folder belongs to a tool (an editor's extensions, a
        // package manager's own cache), not to a project of the user's: never offered.
        const QByteArrayView belowHome = folder.sliced(m_homePrefix.size());
        if (belowHome.startsWith('.') || belowHome.contains("/."))
            return -1;
        const QByteArray key = folder.toByteArray();
        const auto known = m_entryByFolder.constFind(key);
        if (known != m_entryByFolder.cend())
            return *known;
        m_folders.append(key);
        m_totals.append(0);
        m_entryByFolder.insert(key, m_folders.size() - 1);
        return m_folders.size() - 1;
    }

    QByteArray m_homePrefix;
    QByteArrayList m_folders;
    QList<qint64> m_totals;
    QHash<QByteArray, qsizetype> m_entryByFolder;
    QHash<const FolderNode*, qsizetype> m_entryByNode;
    const FolderNode* m_lastNode = nullptr;
    qsizetype m_lastEntry = -1;
};

DeveloperCleanupTarget nodeModulesTarget(const QByteArray& folder, qint64 bytes)
{
    const QByteArray project = paths::lastComponent(paths::parent(folder)).toByteArray();
    return {folder,
            QCoreApplication::translate("DeveloperTargets", "node_modules · %1").arg(QFile::decodeName(project)),
            translated(kNodeModulesDetail), bytes, DeveloperCleanupKind::NodeModules};
}

QList<DeveloperCleanupTarget> largestNodeModules(const NodeModulesTotals& totals, const QByteArray& home)
{
    QList<qsizetype> order(totals.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return totals.total(a) > totals.total(b); });
    QList<DeveloperCleanupTarget> targets;
    for (qsizetype i = 0; i < order.size() && targets.size() < kMaxNodeModulesTargets; ++i) {
        DeveloperCleanupTarget target = nodeModulesTarget(totals.folder(order[i]), totals.total(order[i]));
        if (allowedDeveloperTarget(target, home))
            targets.append(std::move(target));
    }
    return targets;
}

// The folder is no link, and where the kernel finds it is a place no rule protects, or the
// place its own path names: a fixed folder is that folder of the home itself (by the home's
// name or its resolved one), never another application-data folder that a link leads to; a
// node_modules folder is no more restricted than its own path says (the Library's is in the
// Library either way).
bool leadsNowhereProtected(const QByteArray& path, const QByteArray& home, bool fixed)
{
    if (filesystem::isSymbolicLink(path))
        return false;
    const std::optional<QByteArray> resolved = paths::resolvedItem(path);
    if (!resolved)
        return false;
    const std::shared_ptr<const HomePaths> homePaths = HomePaths::from(home);
    const Restriction there = folderFacts(paths::parent(*resolved), *homePaths).restriction;
    if (there == Restriction::None)
        return true;
    if (!fixed)
        return there == folderFacts(paths::parent(path), *homePaths).restriction;
    const QByteArray below = path.sliced(homePaths->home.size());
    return *resolved == homePaths->home + below ||
           (!homePaths->resolvedHome.isEmpty() && *resolved == homePaths->resolvedHome + below);
}

QByteArray standardizedHome(const QByteArray& home)
{
    return paths::standardize(home);
}

} // namespace

QList<DeveloperCleanupTarget> findDeveloperTargets(const FileList& files, const QByteArray& home, std::stop_token stop)
{
    QList<DeveloperCleanupTarget> targets = measureFixedFolders(home, stop);
    // A stopped measuring leaves partial folder sizes behind: they are never returned.
    if (isStopped(stop))
        return {};

    NodeModulesTotals totals(standardizedHome(home) + '/');
    for (const FileItem& file : files) {
        if (isStopped(stop))
            return {};
        totals.add(file);
    }

    targets.append(largestNodeModules(totals, home));
    std::stable_sort(targets.begin(), targets.end(),
                     [](const DeveloperCleanupTarget& a, const DeveloperCleanupTarget& b) {
                         return a.bytes > b.bytes;
                     });
    return targets;
}

bool allowedDeveloperTarget(const DeveloperCleanupTarget& target, const QByteArray& home)
{
    const QByteArray homePath = standardizedHome(home);
    const QByteArray path = target.id();
    const bool fixed =
        std::any_of(std::begin(kFixedLocations), std::end(kFixedLocations),
                    [&](const FixedLocation& location) { return path == homePath + '/' + location.relativePath; });
    const bool named = fixed || (target.kind == DeveloperCleanupKind::NodeModules && path.startsWith(homePath + '/') &&
                                 paths::lastComponent(target.path) == kNodeModules);
    return named && leadsNowhereProtected(path, home, fixed);
}

Revalidation revalidateDeveloperFolder(const DeveloperCleanupTarget& target, const QByteArray& home)
{
    if (!allowedDeveloperTarget(target, home))
        return {{}, translated(kSafetyFailedReason)};
    // Every file-system operation works on the standardized path, the one the safety rule
    // judged: a raw path with ".." after a symbolic link could name another folder. The
    // Trash moves exactly this path and follows no link in its folders, so a link swapped in
    // after these checks makes the move fail.
    const std::optional<QByteArray> resolved = paths::resolvedItem(target.id());
    if (!resolved)
        return {{}, translated(kSafetyFailedReason)};
    if (!filesystem::exists(*resolved))
        return {*resolved, translated(kNoLongerExistsReason)};
    // The places no file is moved from hold for developer folders too, on the resolved path.
    const std::shared_ptr<const HomePaths> homePaths = HomePaths::from(home);
    if (std::optional<QString> place = placeFailure(*resolved, *homePaths, HomeTrash::of(*homePaths)))
        return {*resolved, place};
    switch (const filesystem::DeleteRefusal refusal = filesystem::deleteRefusal(*resolved)) {
    case filesystem::DeleteRefusal::None: return {*resolved, std::nullopt};
    case filesystem::DeleteRefusal::Missing: return {*resolved, translated(kNoLongerExistsReason)};
    default: return {*resolved, deleteRefusalText(refusal).value_or(translated(kNotDeletableReason))};
    }
}

QList<DeveloperCleanupTarget> withoutTargets(const QList<DeveloperCleanupTarget>& targets, const QSet<QByteArray>& ids)
{
    if (ids.isEmpty())
        return targets;
    QList<DeveloperCleanupTarget> kept;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(kept),
                 [&](const DeveloperCleanupTarget& target) { return !ids.contains(target.id()); });
    return kept;
}
