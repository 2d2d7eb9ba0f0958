// SPDX-License-Identifier: GPL-3.0-or-later
#include "developer/DeveloperTargets.h"
#include "platform/Paths.h"
#include "scan/AllocatedSize.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace testsupport;

namespace {
// A home folder that does not exist on disk: only the node_modules part can find anything.
const QByteArray kAnn = "/Users/ann";

// One file as a scan would report it: its path and size in bytes. Tests build these rows so
// `findDeveloperTargets` gets its input without reading the disk.
struct Scanned {
    QByteArray path;
    qint64 bytes;
};

// Turns the rows into a `FileList` in the given order. Each row passes `std::nullopt` as the third
// argument of `FileItem::make`, so the tests control only path and size.
FileList scannedFiles(const QList<Scanned>& entries)
{
    FileList files;
    for (const Scanned& entry : entries)
        files.append(FileItem::make(entry.path, entry.bytes, std::nullopt));
    return files;
}

// "path=bytes" per target, in list order.
QStringList describe(const QList<DeveloperCleanupTarget>& targets)
{
    // Writing each target as "path=bytes" lets one `QCOMPARE` check which targets came back, their
    // sizes and their order. No targets gives an empty list.
    QStringList out;
    for (const DeveloperCleanupTarget& target : targets)
        out.append(QString::fromUtf8(target.path) + QLatin1Char('=') + QString::number(target.bytes));
    return out;
}

// Builds a target whose title, detail and byte count of 1 are placeholders. Tests of
// `allowedDeveloperTarget` and `revalidateDeveloperFolder` therefore turn only on the path and the
// kind.
DeveloperCleanupTarget targetAt(const QByteArray& path, DeveloperCleanupKind kind)
{
    return {path, QStringLiteral("t"), QStringLiteral("d"), 1, kind};
}
} // namespace

// Registers the row type so that `QTest::addColumn` and `QFETCH` can carry `QList<Scanned>` as
// test data.
Q_DECLARE_METATYPE(QList<Scanned>)

class DeveloperTargetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs scanned files under `kAnn` with the targets expected from them. Nothing
    // exists on disk there, so only the node_modules search can produce a result.
    void nodeModulesFromScannedFiles_data()
    {
        QTest::addColumn<QList<Scanned>>("files");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one project, files summed")
            << QList<Scanned>{{"/Users/ann/web/node_modules/react/index.js", 600},
                              {"/Users/ann/web/node_modules/.bin/x", 10},
                              {"/Users/ann/web/src/app.js", 5000}}
            << QStringList{"/Users/ann/web/node_modules=610"};
        // The inner node_modules is never listed on its own. Its 7 bytes and the outer folder's 3
        // bytes land on the outer folder: 7 + 3 = 10.
        QTest::newRow("nested counts toward the outermost")
            << QList<Scanned>{{"/Users/ann/web/node_modules/a/node_modules/b/c.js", 7},
                              {"/Users/ann/web/node_modules/a/index.js", 3}}
            << QStringList{"/Users/ann/web/node_modules=10"};
        QTest::newRow("file directly inside") << QList<Scanned>{{"/Users/ann/web/node_modules/.package-lock.json", 4}}
                                              << QStringList{"/Users/ann/web/node_modules=4"};
        // /Users/annie starts with the text /Users/ann but is another folder. So the home must
        // match up to a path separator, not just as a text prefix.
        QTest::newRow("outside the home")
            << QList<Scanned>{{"/srv/web/node_modules/a.js", 100}, {"/Users/annie/node_modules/a.js", 100}}
            << QStringList{};
        QTest::newRow("case-sensitive name")
            << QList<Scanned>{{"/Users/ann/web/Node_Modules/a.js", 100}} << QStringList{};
        // Segment names must match exactly, so node_modules_old and my_node_modules are skipped. A
        // real node_modules below node_modules_old still counts, giving 5 bytes.
        QTest::newRow("longer names are other folders")
            << QList<Scanned>{{"/Users/ann/web/node_modules_old/a.js", 100},
                              {"/Users/ann/web/my_node_modules/a.js", 1},
                              {"/Users/ann/web/node_modules_old/node_modules/b.js", 5}}
            << QStringList{"/Users/ann/web/node_modules_old/node_modules=5"};
        // Here node_modules is the last segment of a file's own path, so no folder of that name
        // holds anything.
        QTest::newRow("a file named node_modules is not a folder")
            << QList<Scanned>{{"/Users/ann/web/node_modules", 100}} << QStringList{};
        QTest::newRow("empty files still list the folder")
            << QList<Scanned>{{"/Users/ann/web/node_modules/a.js", 0}} << QStringList{"/Users/ann/web/node_modules=0"};
        // The "./", "//" and "x/.." collapse to /Users/ann/web/node_modules/a.js before any
        // matching. The 8 bytes therefore count for web's node_modules.
        QTest::newRow("paths are standardized first") << QList<Scanned>{{"/Users/ann/./web//node_modules/x/../a.js", 8}}
                                                      << QStringList{"/Users/ann/web/node_modules=8"};
        // small sums to 1 + 2 = 3 and still comes last. Ordering follows the summed bytes in
        // descending order, not the order of the scan.
        QTest::newRow("largest first") << QList<Scanned>{{"/Users/ann/small/node_modules/a.js", 1},
                                                         {"/Users/ann/big/node_modules/a.js", 90},
                                                         {"/Users/ann/mid/node_modules/a.js", 20},
                                                         {"/Users/ann/small/node_modules/b.js", 2}}
                                       << QStringList{"/Users/ann/big/node_modules=90",
                                                      "/Users/ann/mid/node_modules=20",
                                                      "/Users/ann/small/node_modules=3"};
    }

    void nodeModulesFromScannedFiles()
    {
        QFETCH(QList<Scanned>, files);
        QFETCH(QStringList, expected);
        // Compares the whole described list, so an extra, missing or reordered target fails the
        // row.
        QCOMPARE(describe(findDeveloperTargets(scannedFiles(files), kAnn)), expected);
    }

    // Checks the text fields for a single project. The title takes the project folder's name with
    // its space kept, and `id()` equals the folder path.
    void nodeModulesTargetFields()
    {
        const QList<DeveloperCleanupTarget> targets =
            findDeveloperTargets(scannedFiles({{"/Users/ann/web app/node_modules/react/index.js", 600}}), kAnn);
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets[0].title, QStringLiteral("node_modules · web app"));
        QCOMPARE(targets[0].detail,
                 QStringLiteral("Project dependencies. Confirm the project has a package lockfile and reinstall after "
                                "cleanup."));
        QCOMPARE(targets[0].kind, DeveloperCleanupKind::NodeModules);
        QCOMPARE(targets[0].id(), QByteArray("/Users/ann/web app/node_modules"));
    }

    // There are 31 projects of 100 to 3100 bytes. Only the 30 largest remain, so p1 with 100 bytes
    // drops out and p2 with 200 is last.
    void onlyTheThirtyLargestProjects()
    {
        QList<Scanned> entries;
        for (int i = 1; i <= 31; ++i)
            entries.append({"/Users/ann/p" + QByteArray::number(i) + "/node_modules/a.js", qint64(i) * 100});
        const QList<DeveloperCleanupTarget> targets = findDeveloperTargets(scannedFiles(entries), kAnn);
        QCOMPARE(targets.size(), 30);
        QCOMPARE(targets.front().path, QByteArray("/Users/ann/p31/node_modules"));
        QCOMPARE(targets.back().path, QByteArray("/Users/ann/p2/node_modules"));
        // Strictly falling sizes show the list is sorted largest first with no repeated entries.
        for (qsizetype i = 1; i < targets.size(); ++i)
            QVERIFY(targets[i - 1].bytes > targets[i].bytes);
    }

    // The fixed folders are looked for under the home even with no scanned files, since an empty
    // list is passed. Only folders that exist and hold data are expected.
    void fixedFoldersMeasuredOnDisk()
    {
        TestHome home;
        writeFile(home.file("Library/Developer/Xcode/DerivedData/App-abc/Build/a.o"), 50000);
        writeFile(home.file("Library/Developer/Xcode/DerivedData/.hidden/b.o"), 3000);
        makeFolder(home.file(".npm/_cacache")); // present but empty: not listed
        // .gradle/caches is missing: not listed
        writeFile(home.file("Library/Caches/Homebrew/downloads/x.tar.gz"), 9000);
        // A zero-byte file beside the 9000-byte download. The folder's size is judged by what it
        // takes on disk, not by the lengths written.
        writeFile(home.file("Library/Caches/Homebrew/y.bottle"), 0);

        // With no scanned files, both results come from the disk. DerivedData holds at least 53000
        // bytes and the cache about 9000, so DerivedData is expected first.
        const QList<DeveloperCleanupTarget> targets = findDeveloperTargets({}, home.path());
        QCOMPARE(targets.size(), 2);
        const QByteArray derived = home.file("Library/Developer/Xcode/DerivedData");
        const QByteArray homebrew = home.file("Library/Caches/Homebrew");
        QCOMPARE(targets[0].path, derived);
        QCOMPARE(targets[0].title, QStringLiteral("Xcode DerivedData"));
        QCOMPARE(targets[0].kind, DeveloperCleanupKind::DerivedData);
        // The size must equal what `allocatedSize` reports for the whole folder, which can differ
        // from the bytes written. The next check only bounds it from below.
        QCOMPARE(targets[0].bytes, ::allocatedSize(derived));
        QVERIFY(targets[0].bytes >= 53000); // hidden files count on disk
        QCOMPARE(targets[1].path, homebrew);
        QCOMPARE(targets[1].title, QStringLiteral("Homebrew cache"));
        QCOMPARE(targets[1].detail,
                 QStringLiteral("Downloaded formula and cask files. Homebrew can download them again."));
        QCOMPARE(targets[1].bytes, ::allocatedSize(homebrew));
    }

    // The package caches of a Linux developer: each its own kind, title and detail, measured
    // on disk like the others; Homebrew's cache in ~/.cache is the same kind as on a Mac.
    void linuxPackageCachesMeasuredOnDisk_data()
    {
        // `rawKind` is the text that `rawValue` must give for each kind; the other columns are the
        // expected title and detail strings.
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<DeveloperCleanupKind>("kind");
        QTest::addColumn<QString>("rawKind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        using K = DeveloperCleanupKind;
        QTest::newRow("pip") << QByteArray(".cache/pip") << K::PipCache << "pipCache"
                             << "pip download cache"
                             << "Downloaded Python packages. pip downloads them again when needed.";
        QTest::newRow("yarn") << QByteArray(".cache/yarn") << K::YarnCache << "yarnCache"
                              << "Yarn cache"
                              << "Downloaded package cache. Yarn recreates it as packages are installed.";
        QTest::newRow("pnpm") << QByteArray(".local/share/pnpm/store") << K::PnpmStore << "pnpmStore"
                              << "pnpm store"
                              << "Downloaded package store. pnpm downloads packages again as projects are installed.";
        QTest::newRow("cargo") << QByteArray(".cargo/registry") << K::CargoRegistry << "cargoRegistry"
                               << "Cargo registry"
                               << "Downloaded crate index and sources. Cargo downloads them again when needed.";
        QTest::newRow("go") << QByteArray(".cache/go-build") << K::GoBuildCache << "goBuildCache"
                            << "Go build cache"
                            << "Compiled packages and test results. Go rebuilds them when needed.";
        QTest::newRow("maven") << QByteArray(".m2/repository") << K::MavenRepository << "mavenRepository"
                               << "Maven repository"
                               << "Downloaded dependencies. Maven downloads them again; reinstall artifacts you "
                                  "built locally.";
        // The cache under .cache must share kind, title and detail with the one under
        // Library/Caches tested above.
        QTest::newRow("homebrew on Linux") << QByteArray(".cache/Homebrew") << K::HomebrewCache << "homebrewCache"
                                           << "Homebrew cache"
                                           << "Downloaded formula and cask files. Homebrew can download them again.";
    }
    // Each row makes one cache folder of at least 23000 bytes, a hidden file included. A "-old"
    // sibling holds 50000 bytes and must not raise the count above one.
    void linuxPackageCachesMeasuredOnDisk()
    {
        QFETCH(QByteArray, folder);
        QFETCH(DeveloperCleanupKind, kind);
        QFETCH(QString, rawKind);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        TestHome home;
        writeFile(home.file(folder + "/a/b/blob"), 20000);
        writeFile(home.file(folder + "/.hidden"), 3000);
        // A sibling with a longer name and the folder above are no targets.
        writeFile(home.file(folder + "-old/blob"), 50000);

        const QList<DeveloperCleanupTarget> targets = findDeveloperTargets({}, home.path());
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets[0].path, home.file(folder));
        QCOMPARE(targets[0].kind, kind);
        // The kind must also turn into the text named in the row.
        QCOMPARE(rawValue(targets[0].kind), rawKind);
        QCOMPARE(targets[0].title, title);
        QCOMPARE(targets[0].detail, detail);
        QCOMPARE(targets[0].bytes, ::allocatedSize(home.file(folder)));
        QVERIFY(targets[0].bytes >= 23000);
        // The found folder itself is accepted, but a folder inside it and the folder above it are
        // refused. Only the cache root may be a target.
        QVERIFY(allowedDeveloperTarget(targets[0], home.path()));
        QVERIFY(!allowedDeveloperTarget(targetAt(home.file(folder + "/a"), kind), home.path()));
        QVERIFY(!allowedDeveloperTarget(targetAt(paths::parent(home.file(folder)), kind), home.path()));
    }

    // `.gradle/caches`, measured on disk, and web/node_modules have exactly the same size. On that
    // tie the fixed folder is expected first; big, one byte larger, still leads.
    void fixedFolderPrecedesNodeModulesOfEqualSize()
    {
        TestHome home;
        writeFile(home.file(".gradle/caches/modules-2/x.jar"), 10000);
        // The scanned sizes below are set from this measured value, so the tie is exact whatever
        // block size the file system uses.
        const qint64 gradle = ::allocatedSize(home.file(".gradle/caches"));
        const FileList files = scannedFiles({{home.file("web/node_modules/a.js"), gradle},
                                             {home.file("big/node_modules/a.js"), gradle + 1},
                                             {home.file("Library/Caches/Homebrew/node_modules/a.js"), 1},
                                             // a tool's own node_modules in a hidden folder is never offered
                                             {home.file(".gradle/caches/node_modules/a.js"), 1},
                                             {home.file(".vscode/extensions/x/node_modules/a.js"), gradle * 2}});
        // The .vscode project is absent though it is the largest. The 1-byte node_modules inside
        // the Homebrew cache path is kept, since that cache folder does not exist here.
        const QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home.path());
        QCOMPARE(describe(targets),
                 (QStringList{QString::fromUtf8(home.file("big/node_modules")) + '=' + QString::number(gradle + 1),
                              QString::fromUtf8(home.file(".gradle/caches")) + '=' + QString::number(gradle),
                              QString::fromUtf8(home.file("web/node_modules")) + '=' + QString::number(gradle),
                              // overlaps between the two sources are listed side by side
                              QString::fromUtf8(home.file("Library/Caches/Homebrew/node_modules")) + "=1"}));
        // Confirms the tied second entry is the folder measured on disk, not a scanned project.
        QCOMPARE(targets[1].kind, DeveloperCleanupKind::GradleCache);
    }

    // A stop token that has already been requested makes both sources return nothing. Neither the
    // scanned project nor the on-disk npm cache is reported.
    void stoppedMeasuringReturnsNothing()
    {
        TestHome home;
        writeFile(home.file(".npm/_cacache/index"), 4096);
        std::stop_source stop;
        stop.request_stop();
        QVERIFY(findDeveloperTargets(scannedFiles({{home.file("web/node_modules/a.js"), 5}}), home.path(),
                                     stop.get_token())
                    .isEmpty());
        QVERIFY(findDeveloperTargets({}, home.path(), stop.get_token()).isEmpty());
    }

    // A link never carries a developer folder into a place the rules protect, and a fixed
    // folder that is itself a link is no target: moving the link would free nothing.
    void linksAreJudgedByWhereTheyLead_data()
    {
        QTest::addColumn<QByteArray>("target"); // where the project or cache link points; "system": a system location
        QTest::addColumn<QByteArray>("linked"); // below the home: the link
        QTest::addColumn<QByteArray>("listed"); // below the home: the folder that must not be a target
        QTest::addColumn<DeveloperCleanupKind>("kind");
        using K = DeveloperCleanupKind;
        // g in the home leads into Library/npm, so g/node_modules really lies in the Library. The
        // scanned path is judged by where it resolves.
        QTest::newRow("project linked into the Library")
            << QByteArray("Library/npm") << QByteArray("g") << QByteArray("g/node_modules") << K::NodeModules;
        QTest::newRow("project linked into a system location")
            << QByteArray("system") << QByteArray("g") << QByteArray("g/node_modules") << K::NodeModules;
        // Here the cache folder itself is the link. Its files sit at elsewhere/caches inside the
        // home.
        QTest::newRow("fixed folder that is a link") << QByteArray("elsewhere/caches") << QByteArray(".gradle/caches")
                                                     << QByteArray(".gradle/caches") << K::GradleCache;
        // .npm leads into the folder under /run, so .npm/_cacache resolves outside the home.
        QTest::newRow("fixed folder below a link into a system location")
            << QByteArray("system") << QByteArray(".npm") << QByteArray(".npm/_cacache") << K::NpmCache;
    }

    void linksAreJudgedByWhereTheyLead()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, linked);
        QFETCH(QByteArray, listed);
        QFETCH(DeveloperCleanupKind, kind);
        TestHome home;
        // /run is a managed system location that root may write to; the folder goes away with the test.
        QTemporaryDir system(QStringLiteral("/run/lumivane-test-XXXXXX"));
        // Only rows that need the system folder are skipped when it cannot be created. The other
        // rows run anyway.
        if (target == "system" && !system.isValid())
            QSKIP("no writable folder in a system location");
        // `real` is where the data lives. Project rows get node_modules inside it and the npm row
        // gets _cacache, while for the cache-link row the link target holds the files directly.
        const QByteArray real = target == "system" ? QFile::encodeName(system.path()) : home.file(target);
        const QByteArray inside = kind == DeveloperCleanupKind::NodeModules ? "node_modules"
                                  : kind == DeveloperCleanupKind::NpmCache  ? "_cacache"
                                                                            : "";
        // Writes 20000 bytes at real/inside/pkg/index.js, the same file the scanned entry below
        // names through the link.
        writeFile(paths::append(paths::append(real, inside), "pkg/index.js"), 20000);
        // The link's parent, such as .gradle, .npm or the home, must exist before `symlink` can
        // create the link.
        makeFolder(paths::parent(home.file(linked)));
        QVERIFY(::symlink(real.constData(), home.file(linked).constData()) == 0);

        const QByteArray folder = home.file(listed);
        // The scan reports the file by its path through the link, as a walk of the home would see
        // it.
        const FileList files = scannedFiles({{folder + "/pkg/index.js", 20000}});
        const QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home.path());
        // If the check fails, the message lists the targets that were wrongly offered.
        QVERIFY2(targets.isEmpty(), qPrintable(describe(targets).join(QLatin1Char(' '))));
        // The same folder given directly as a target of its kind is also refused.
        QVERIFY(!allowedDeveloperTarget(targetAt(folder, kind), home.path()));
    }

    // Right before a move, a developer folder gets the checks of places a file gets, on the
    // path the kernel resolves: a cache linked into a Trash or into other application data
    // stays, and so does one that is a mount point.
    void revalidationJudgesWhereTheFolderIs_data()
    {
        QTest::addColumn<QByteArray>("cacheLink"); // where ~/.cache leads; empty: a real folder
        QTest::addColumn<bool>("mounted");         // ~/.cache/pip is a mount point of its own
        QTest::addColumn<QString>("reason");       // empty: it may move
        // These are the refusal texts the rows expect in `failure`.
        const QString inTrash = QStringLiteral("Already in a Trash. Restore it or empty the Trash instead.");
        const QString safety = QStringLiteral("Safety validation failed; the folder was left in place.");
        QTest::newRow("a real cache folder") << QByteArray() << false << QString();
        // %root and %home are replaced below with the test root and the home. The links thus point
        // beside the home or into it.
        QTest::newRow("linked to a folder outside the home") << QByteArray("%root/scratch/cache") << false << QString();
        QTest::newRow("linked into the Trash's files")
            << QByteArray("%root/data/Trash/files/cache") << false << inTrash;
        QTest::newRow("linked into other application data") << QByteArray("%home/.config/app") << false << safety;
        QTest::newRow("a mount point") << QByteArray() << true
                                       << QStringLiteral("Another file system is mounted here. Lumivane moves what "
                                                         "it holds, never the mount itself.");
    }

    void revalidationJudgesWhereTheFolderIs()
    {
        QFETCH(QByteArray, cacheLink);
        QFETCH(bool, mounted);
        QFETCH(QString, reason);
        TestHome home;
        // The Trash beside the home, where no rule of the home protects it.
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        // The data folder is set beside the home, so the Trash there lies outside the home. Only
        // the Trash check can refuse it, not a rule of the home.
        qputenv("XDG_DATA_HOME", home.root() + "/data");
        // Restores XDG_DATA_HOME on every exit, including `QSKIP` and failed checks, so later
        // tests see the environment they started with. It unsets the variable again when it was
        // unset before.
        const auto restore = qScopeGuard([&] {
            if (savedDataHome.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", savedDataHome);
        });
        cacheLink.replace("%root", home.root()).replace("%home", home.path());
        // An empty link keeps .cache as a real folder. Otherwise the files go to the link's target
        // and ~/.cache is made a link to it just below.
        const QByteArray cache = cacheLink.isEmpty() ? home.file(".cache") : cacheLink;
        writeFile(cache + "/pip/http/wheel.bin", 2000);
        if (!cacheLink.isEmpty())
            QVERIFY(::symlink(cacheLink.constData(), home.file(".cache").constData()) == 0);
        // Holding the mount in an optional keeps it alive to the end of the test and leaves it
        // unset for rows without one.
        std::optional<TmpfsMount> mount;
        if (mounted) {
            // The mount goes over .cache/pip after its files were written.
            mount.emplace(home.file(".cache/pip"));
            if (!mount->mounted())
                QSKIP("mounting a tmpfs needs root");
        }
        const DeveloperCleanupTarget pip = targetAt(home.file(".cache/pip"), DeveloperCleanupKind::PipCache);
        // `failure` holds the refusal text, or nothing when the folder may move. `value_or` turns
        // nothing into an empty string so it compares with an empty reason.
        const Revalidation checked = revalidateDeveloperFolder(pip, home.path());
        QCOMPARE(checked.failure.value_or(QString()), reason);
        // For the outside-link row, the checked path is the test root's scratch/cache/pip rather
        // than ~/.cache/pip.
        if (reason.isEmpty())
            QCOMPARE(checked.path, cache + "/pip"); // what moves is the folder the kernel finds
    }

    // Each row asks `allowedDeveloperTarget` about a path and kind alone, with `kAnn` as the home.
    void allowedTargets_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<DeveloperCleanupKind>("kind");
        QTest::addColumn<bool>("allowed");

        const auto row = [](const char* name, const QByteArray& path, DeveloperCleanupKind kind, bool allowed) {
            QTest::newRow(name) << path << kind << allowed;
        };
        using K = DeveloperCleanupKind;
        row("gradle root, its own kind", "/Users/ann/.gradle/caches", K::GradleCache, true);
        // A fixed root is accepted whatever kind it carries, while node_modules needs its own
        // kind.
        row("gradle root, any kind", "/Users/ann/.gradle/caches", K::DerivedData, true);
        // A trailing slash on the target still names the same root.
        row("gradle root with a trailing slash", "/Users/ann/.gradle/caches/", K::GradleCache, true);
        row("derived data root", "/Users/ann/Library/Developer/Xcode/DerivedData", K::DerivedData, true);
        row("npm root", "/Users/ann/.npm/_cacache", K::NpmCache, true);
        row("homebrew root", "/Users/ann/Library/Caches/Homebrew", K::HomebrewCache, true);
        row("below a root", "/Users/ann/.gradle/caches/modules-2", K::GradleCache, false);
        row("below derived data", "/Users/ann/Library/Developer/Xcode/DerivedData/App-x", K::DerivedData, false);
        row("above a root", "/Users/ann/.gradle", K::GradleCache, false);
        row("sibling with a longer name", "/Users/ann/.gradle/caches2", K::GradleCache, false);
        row("root of another home", "/Users/bob/.gradle/caches", K::GradleCache, false);
        // Any node_modules folder below the home is accepted, nested ones too.
        row("project dependencies", "/Users/ann/a/node_modules", K::NodeModules, true);
        row("nested dependencies", "/Users/ann/a/node_modules/b/node_modules", K::NodeModules, true);
        row("dependencies of the wrong kind", "/Users/ann/a/node_modules", K::NpmCache, false);
        row("other folder name", "/Users/ann/a/deps", K::NodeModules, false);
        row("other case", "/Users/ann/a/Node_Modules", K::NodeModules, false);
        row("outside the home", "/srv/a/node_modules", K::NodeModules, false);
        row("a home with a longer name", "/Users/annie/a/node_modules", K::NodeModules, false);
        row("the home itself", "/Users/ann", K::NodeModules, false);
        // Collapsing ".." gives /Users/bob/node_modules, which is outside the home.
        row("climbing out of the home", "/Users/ann/../bob/node_modules", K::NodeModules, false);
        // This collapses to /Users/ann/a/node_modules/b, whose last segment is not node_modules.
        row("dot-dot after the name", "/Users/ann/a/node_modules/b/..", K::NodeModules, false);
        // This collapses to exactly /Users/ann/.gradle/caches, so it is accepted.
        row("dot-dot into a root", "/Users/ann/.gradle/caches/x/..", K::GradleCache, true);
    }

    // Each row runs twice, with the home given with and without a trailing slash, and both runs
    // must give the row's answer.
    void allowedTargets()
    {
        QFETCH(QByteArray, path);
        QFETCH(DeveloperCleanupKind, kind);
        QFETCH(bool, allowed);
        QCOMPARE(allowedDeveloperTarget(targetAt(path, kind), kAnn), allowed);
        // The home as the platform gives it may carry a trailing slash.
        QCOMPARE(allowedDeveloperTarget(targetAt(path, kind), kAnn + '/'), allowed);
    }
};

// Runs the tests with no GUI application object. The .moc include supplies the `Q_OBJECT` code for
// a class declared in a .cpp file.
QTEST_GUILESS_MAIN(DeveloperTargetsTest)
#include "DeveloperTargetsTest.moc"
