// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ItemRules.h"
#include "model/Category.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"

#include <QTest>

namespace {
// A fixed "now", so the ages given by daysAgo and ScanCutoffs::at do not depend on the clock.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));

// The modification time a given number of days before kNow, in milliseconds since the epoch.
std::optional<qint64> daysAgo(int days)
{
    return kNow.addDays(-days).toMSecsSinceEpoch();
}

// The exact messages the rules must return; a change in wording has to be mirrored in these
// constants.
const QString kSimulator = QStringLiteral(
    "Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.");
const QString kSystem = QStringLiteral("Managed system location. Use the owning application's storage settings.");
const QString kLibrary = QStringLiteral("Application data in your home's app folders should be managed by the app "
                                        "that created it. Lumivane can reveal it, but will not remove it directly.");
const QString kNodeModules = QStringLiteral("Project dependency. Review the complete node_modules folder in your file "
                                            "manager; "
                                            "deleting individual binaries can break your project.");
const QString kDiskImage =
    QStringLiteral("Old downloaded disk image. Removing it does not uninstall the app it contained.");
const QString kInstaller =
    QStringLiteral("Old downloaded installer package. Removing it does not uninstall installed software.");
} // namespace

class ItemRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The kind comes from the last extension alone, compared without regard to case.
    void kind_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("upper-case photo") << QByteArray("IMG_0001.JPG") << "Photos";
        QTest::newRow("no extension") << QByteArray("README") << "Other";
        // A regular file whose name ends in .app is still classed as an application.
        QTest::newRow("regular file named .app") << QByteArray("Tool.app") << "Applications";
        QTest::newRow("only the last extension") << QByteArray("archive.tar.gz") << "Archives";
        // Only ".part" is looked at, so a partial download is Other, not Videos.
        QTest::newRow("partial download") << QByteArray("movie.mp4.part") << "Other";
        QTest::newRow("video") << QByteArray("clip.M4V") << "Videos";
        QTest::newRow("audio") << QByteArray("song.flac") << "Audio";
        QTest::newRow("document") << QByteArray("sheet.xlsx") << "Documents";
        // A dot at the start of a name and a dot at the end both give no extension.
        QTest::newRow("dot only at start") << QByteArray(".profile") << "Other";
        QTest::newRow("trailing dot") << QByteArray("name.") << "Other";
        // A stem that is not UTF-8 does not stop classification by its extension.
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9.png") << "Photos";
        // The common formats of a Linux desktop join the original lists.
        QTest::newRow("webp photo") << QByteArray("wallpaper.webp") << "Photos";
        QTest::newRow("webm video") << QByteArray("Screencast.webm") << "Videos";
        QTest::newRow("ogg audio") << QByteArray("track.OGG") << "Audio";
        QTest::newRow("opus audio") << QByteArray("episode.opus") << "Audio";
        QTest::newRow("deb package") << QByteArray("code_1.86_amd64.deb") << "Archives";
        QTest::newRow("flatpak bundle") << QByteArray("app.flatpak") << "Archives";
        QTest::newRow("xz tarball, last extension") << QByteArray("linux-6.7.tar.xz") << "Archives";
        QTest::newRow("odt document") << QByteArray("letter.odt") << "Documents";
        QTest::newRow("pptx document") << QByteArray("slides.pptx") << "Documents";
        QTest::newRow("AppImage, eight letters") << QByteArray("Krita-5.2-x86_64.AppImage") << "Applications";
        // "AppImage" has eight letters and is recognised, while the nine-letter "appimages" is
        // longer than any listed extension and falls to Other.
        QTest::newRow("longer than any listed") << QByteArray("x.appimages") << "Other";
    }
    void kind()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, kind);
        QCOMPARE(FileItem::make("/Users/ann/" + name, 1, std::nullopt).kind(), kind);
    }

    void restriction_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("expected"); // empty: no restriction
        // This path also lies under a system prefix, and the simulator message wins over the
        // system one.
        QTest::newRow("simulator before system")
            << QByteArray("/Library/Developer/CoreSimulator/Devices/x") << kSimulator;
        QTest::newRow("simulator in home Library")
            << QByteArray("/Users/ann/Library/Developer/CoreSimulator/a.img") << kSimulator;
        QTest::newRow("private var") << QByteArray("/private/var/log/x.log") << kSystem;
        QTest::newRow("usr local") << QByteArray("/usr/local/bin/tool") << kSystem;
        QTest::newRow("linux etc") << QByteArray("/etc/passwd") << kSystem;
        QTest::newRow("linux opt") << QByteArray("/opt/app/lib.so") << kSystem;
        QTest::newRow("linux var") << QByteArray("/var/lib/dpkg/status") << kSystem;
        // The shared users folder is neither a home nor a system location.
        QTest::newRow("shared users folder") << QByteArray("/Users/Shared/file.txt") << QString();
        QTest::newRow("home Library caches") << QByteArray("/Users/ann/Library/Caches/app/c.db") << kLibrary;
        // A file named Library directly in the home is not inside the home's Library, so it is
        // unrestricted.
        QTest::newRow("file named Library in home") << QByteArray("/Users/ann/Library") << QString();
        QTest::newRow("node_modules") << QByteArray("/Users/ann/web/node_modules/react/index.js") << kNodeModules;
        QTest::newRow("node_modules in Downloads")
            << QByteArray("/Users/ann/Downloads/x/node_modules/a.dmg") << kNodeModules;
        // ".." is resolved before matching, so the path lands in the home's Library.
        QTest::newRow("dot segments resolved first")
            << QByteArray("/Users/ann/Documents/../Library/Prefs/p.plist") << kLibrary;
        // Prefixes are compared with case, so a lower-case "library" is unrestricted.
        QTest::newRow("case-sensitive") << QByteArray("/Users/ann/library/x") << QString();
        QTest::newRow("plain document") << QByteArray("/Users/ann/Documents/a.pdf") << QString();
    }
    void restriction()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        const auto home = HomePaths::from("/Users/ann");
        // No restriction yields an empty optional, compared here as an empty string.
        const std::optional<QString> text = cleanupRestriction(FileItem::make(path, 1, std::nullopt), *home);
        QCOMPARE(text.value_or(QString()), expected);
    }

    // A Linux home may lie below a system root (/var/home/ann on image-based distributions),
    // removable drives are mounted below /run/media/USER/, and application data lives in
    // ~/.local/share, ~/.config, ~/.cache, ~/.var/app and ~/snap beside ~/Library.
    void restrictionOnLinux_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("expected");
        const QByteArray ann = "/var/home/ann";
        // A home below /var exempts its own contents from the /var system prefix.
        QTest::newRow("home below /var") << ann << QByteArray("/var/home/ann/Documents/a.pdf") << QString();
        QTest::newRow("project in that home") << ann << QByteArray("/var/home/ann/code/run/x.log") << QString();
        QTest::newRow("system beside that home") << ann << QByteArray("/var/lib/flatpak/repo/x") << kSystem;
        // Other homes beside it stay system, and "annie" shows that the home only matches up to a
        // full path component.
        QTest::newRow("another home below /var") << ann << QByteArray("/var/home/bob/a.pdf") << kSystem;
        QTest::newRow("longer name than the home") << ann << QByteArray("/var/home/annie/a.pdf") << kSystem;
        QTest::newRow("cache in that home") << ann << QByteArray("/var/home/ann/.cache/thumbnails/x.png") << kLibrary;
        // A home below /usr does not lift the /usr prefix: its documents are still system.
        QTest::newRow("classic prefixes hold everywhere")
            << QByteArray("/usr/home/ann") << QByteArray("/usr/home/ann/Documents/a.pdf") << kSystem;
        const QByteArray home = "/home/ann";
        QTest::newRow("config") << home << QByteArray("/home/ann/.config/app/settings.json") << kLibrary;
        QTest::newRow("local share") << home << QByteArray("/home/ann/.local/share/app/db.sqlite") << kLibrary;
        QTest::newRow("flatpak app data") << home << QByteArray("/home/ann/.var/app/org.gimp.GIMP/x") << kLibrary;
        QTest::newRow("snap data") << home << QByteArray("/home/ann/snap/firefox/common/x") << kLibrary;
        QTest::newRow("Library still") << home << QByteArray("/home/ann/Library/x") << kLibrary;
        // Hidden in the home: scanned, but restricted as application data.
        QTest::newRow("local bin is hidden") << home << QByteArray("/home/ann/.local/bin/tool") << kLibrary;
        QTest::newRow("var without app is hidden") << home << QByteArray("/home/ann/.var/other/x") << kLibrary;
        // "snapshots" is not snap, and a file named snap is not a folder below it, so both are
        // unrestricted.
        QTest::newRow("snapshots is not snap") << home << QByteArray("/home/ann/snapshots/x") << QString();
        QTest::newRow("file named snap in home") << home << QByteArray("/home/ann/snap") << QString();
        // Everything under /run/media/<user>/, down to its top level, is unrestricted, while
        // /run/media itself, /run/user and /run/mediax stay system.
        QTest::newRow("removable drive") << home << QByteArray("/run/media/ann/USB/Photos/a.jpg") << QString();
        QTest::newRow("top of the user's media") << home << QByteArray("/run/media/ann/a.jpg") << QString();
        QTest::newRow("media folder itself") << home << QByteArray("/run/media/a.jpg") << kSystem;
        QTest::newRow("run of a user") << home << QByteArray("/run/user/1000/doc/x") << kSystem;
        QTest::newRow("similar name to media") << home << QByteArray("/run/mediax/ann/a.jpg") << kSystem;
        QTest::newRow("media mount") << home << QByteArray("/media/ann/USB/a.jpg") << QString();
        // node_modules keeps its own restriction even on a removable drive.
        QTest::newRow("node_modules on a drive")
            << home << QByteArray("/run/media/ann/USB/w/node_modules/a.js") << kNodeModules;
    }
    void restrictionOnLinux()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        const std::optional<QString> text =
            cleanupRestriction(FileItem::make(path, 1, std::nullopt), *HomePaths::from(home));
        QCOMPARE(text.value_or(QString()), expected);
    }

    // Hidden files and folders in the home are scanned and never recommended: a hidden name
    // anywhere below the home restricts the item as application data, unless a stricter
    // restriction holds; outside the home the rules are as they were.
    void hiddenNamesAreNeverRecommended_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<bool>("planEligible");
        QTest::addColumn<bool>("safe");
        const QString none;
        // A visible installer that is 90 days old in Downloads is both in the plan and safe to
        // delete.
        QTest::newRow("a visible installer") << QByteArray("/home/ann/Downloads/tool.deb") << none << true << true;
        QTest::newRow("a hidden installer")
            << QByteArray("/home/ann/Downloads/.tool.deb") << kLibrary << false << false;
        QTest::newRow("in a hidden folder of Downloads")
            << QByteArray("/home/ann/Downloads/.old/tool.deb") << kLibrary << false << false;
        QTest::newRow("a dotfile of the home") << QByteArray("/home/ann/.bashrc") << kLibrary << false << false;
        QTest::newRow("deep in a project's .git")
            << QByteArray("/home/ann/Documents/app/.git/objects/ab/cd") << kLibrary << false << false;
        // Dots inside a name do not make it hidden; the pdf is in the plan but is not a
        // safe-delete kind.
        QTest::newRow("a name with dots is not hidden")
            << QByteArray("/home/ann/Documents/a.b.pdf") << none << true << false;
        QTest::newRow("node_modules in a hidden folder")
            << QByteArray("/home/ann/.vscode/ext/node_modules/a.js") << kLibrary << false << false;
        QTest::newRow("a hidden file in node_modules")
            << QByteArray("/home/ann/w/node_modules/.bin/x") << kLibrary << false << false;
        // Outside the home the system restriction holds, and no hidden-name rule replaces it.
        QTest::newRow("a stricter restriction stays") << QByteArray("/var/lib/.cache/x") << kSystem << false << false;
        // A hidden folder outside the home gets no restriction, yet the file is neither in the
        // plan nor safe.
        QTest::newRow("outside the home") << QByteArray("/run/media/ann/USB/.stash/a.jpg") << none << false << false;
    }
    void hiddenNamesAreNeverRecommended()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, restriction);
        QFETCH(bool, planEligible);
        QFETCH(bool, safe);
        const std::shared_ptr<const HomePaths> home = HomePaths::from("/home/ann");
        const FileItem item = FileItem::make(path, 1, daysAgo(90));
        QCOMPARE(cleanupRestriction(item, *home).value_or(QString()), restriction);
        QCOMPARE(isPlanEligible(item, *home), planEligible);
        // Only whether a reason exists is checked here; its text is checked in safeToDelete.
        QCOMPARE(safeToDeleteReason(item, *home, ScanCutoffs::at(kNow)).has_value(), safe);
        // A scan's record judges by its folder's facts, computed once: the same answers.
        FileItemFactory factory;
        // A folder record for the parent, built with the home, so its facts are computed once; the
        // item is made from the last component of the path.
        FolderNode* folder = factory.newFolder(paths::parent(path), home);
        const FileItem scanned = factory.make(folder, paths::lastComponent(path), 1, daysAgo(90));
        // The record is released right after the item is made, and the item is still judged
        // afterwards.
        factory.releaseFolder(folder);
        QCOMPARE(cleanupRestriction(scanned, *home).value_or(QString()), restriction);
        QCOMPARE(isPlanEligible(scanned, *home), planEligible);
    }

    // The user's own folders as the desktop names them join the classic names: a renamed
    // Downloads holds safe installers and belongs to the plan like ~/Downloads.
    void userFolders_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<bool>("plan");
        QTest::addColumn<bool>("safe"); // an old .deb there
        // Within a renamed Downloads, even a subfolder holds safe installers.
        QTest::newRow("renamed Downloads") << QByteArray("/var/home/ann/Descargas/apps") << true << true;
        QTest::newRow("classic Downloads still") << QByteArray("/var/home/ann/Downloads") << true << true;
        QTest::newRow("renamed Videos") << QByteArray("/var/home/ann/V\xc3\xad"
                                                      "deos")
                                        << true << false;
        QTest::newRow("classic Movies") << QByteArray("/var/home/ann/Movies") << true << false;
        // The default name is not the user's video folder when the config names another one, yet
        // the classic "Movies" still counts.
        QTest::newRow("default name not the user's") << QByteArray("/var/home/ann/Videos") << false << false;
        QTest::newRow("renamed Documents") << QByteArray("/var/home/ann/Dokumente") << true << false;
        QTest::newRow("Pictures outside the home") << QByteArray("/data/Photos/2024") << true << false;
        // With Music set to the home, the home itself does not become a user folder.
        QTest::newRow("Music switched off: the home") << QByteArray("/var/home/ann") << false << false;
        QTest::newRow("classic Music") << QByteArray("/var/home/ann/Music") << true << false;
        // A name that merely begins with a user folder's name is not inside it.
        QTest::newRow("longer name than a user folder") << QByteArray("/var/home/ann/DescargasOld") << false << false;
        // A restriction inside a user folder removes the file from the plan.
        QTest::newRow("restricted inside a user folder")
            << QByteArray("/var/home/ann/Descargas/w/node_modules") << false << false;
    }
    void userFolders()
    {
        QFETCH(QByteArray, folder);
        QFETCH(bool, plan);
        QFETCH(bool, safe);
        // Parses the desktop's user-folder settings with $HOME expanded to the given home: Music
        // points at the home itself, and Pictures at an absolute path outside it.
        const UserFolders folders = parseUserFolders("XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n"
                                                     "XDG_VIDEOS_DIR=\"$HOME/V\xc3\xad"
                                                     "deos\"\n"
                                                     "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                     "XDG_MUSIC_DIR=\"$HOME/\"\n"
                                                     "XDG_PICTURES_DIR=\"/data/Photos\"\n",
                                                     "/var/home/ann");
        const auto home = HomePaths::from("/var/home/ann", folders);
        // A 90-day-old .deb inside each folder, old enough to be safe wherever safety applies.
        const FileItem item = FileItem::make(folder + "/tool.deb", 1, daysAgo(90));
        QCOMPARE(isPlanEligible(item, *home), plan);
        QCOMPARE(safeToDeleteReason(item, *home, ScanCutoffs::at(kNow)).value_or(QString()),
                 safe ? kInstaller : QString());
        // The scan's cached folder facts agree.
        FileItemFactory factory;
        // The path is standardized before the folder record is made, as a scan would do.
        FolderNode* node = factory.newFolder(paths::standardize(folder), home);
        const FileItem scanned = factory.make(node, "tool.deb", 1, daysAgo(90));
        QCOMPARE(isPlanEligible(scanned, *home), plan);
        QCOMPARE(safeToDeleteReason(scanned, *home, ScanCutoffs::at(kNow)).has_value(), safe);
        factory.releaseFolder(node);
    }

    // Setting a user folder to the home is how a desktop switches it off; a folder above the
    // home would make every file of it the user's Downloads. Neither names a folder.
    void userFolderAtOrAboveTheHomeIsIgnored()
    {
        // Music points at the home, Desktop at its parent and Downloads at the root.
        const UserFolders folders = parseUserFolders("XDG_MUSIC_DIR=\"$HOME/\"\n"
                                                     "XDG_DESKTOP_DIR=\"/home\"\n"
                                                     "XDG_DOWNLOAD_DIR=\"/\"\n",
                                                     "/home/ann");
        // Given with a trailing slash, the home must still match paths written without one.
        const auto home = HomePaths::from("/home/ann/", folders);
        // None of these files is in the plan or safe, so the three entries named no folder at all.
        for (const QByteArray& path : {QByteArray("/home/ann/a.deb"), QByteArray("/home/bob/a.deb"),
                                       QByteArray("/srv/a.deb"), QByteArray("/home/ann/Projects/a.deb")}) {
            const FileItem item = FileItem::make(path, 1, daysAgo(90));
            QVERIFY2(!isPlanEligible(item, *home), path.constData());
            QVERIFY2(!safeToDeleteReason(item, *home, ScanCutoffs::at(kNow)), path.constData());
        }
        // The classic Music name below the home still counts even though the setting for it was
        // ignored.
        QVERIFY(isPlanEligible(FileItem::make("/home/ann/Music/a.ogg", 1, std::nullopt), *home));
    }

    void safeToDelete_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<std::optional<qint64>>("modified");
        QTest::addColumn<QString>("expected");
        // The rows put the cutoff at 30 days: 31 days gives a reason, exactly 30 and 29 give none.
        QTest::newRow("old disk image in a subfolder")
            << QByteArray("/Users/ann/Downloads/apps/Tool.dmg") << daysAgo(31) << kDiskImage;
        QTest::newRow("upper-case DMG") << QByteArray("/Users/ann/Downloads/Tool.DMG") << daysAgo(40) << kDiskImage;
        QTest::newRow("old installer") << QByteArray("/Users/ann/Downloads/i.pkg") << daysAgo(90) << kInstaller;
        QTest::newRow("exactly at the cutoff")
            << QByteArray("/Users/ann/Downloads/Tool.dmg") << daysAgo(30) << QString();
        // An undated file is never safe.
        QTest::newRow("no date") << QByteArray("/Users/ann/Downloads/Tool.dmg") << std::optional<qint64>() << QString();
        // Only disk images and installer packages qualify; an old zip does not.
        QTest::newRow("old zip") << QByteArray("/Users/ann/Downloads/a.zip") << daysAgo(400) << QString();
        QTest::newRow("outside Downloads") << QByteArray("/Users/ann/Desktop/Tool.dmg") << daysAgo(400) << QString();
        // A restriction beats the safe-delete rule, even inside Downloads.
        QTest::newRow("restricted in Downloads")
            << QByteArray("/Users/ann/Downloads/p/node_modules/Tool.dmg") << daysAgo(400) << QString();
        // Linux installer packages: removing one does not uninstall what it installed.
        QTest::newRow("old deb") << QByteArray("/Users/ann/Downloads/code_amd64.deb") << daysAgo(31) << kInstaller;
        QTest::newRow("old rpm") << QByteArray("/Users/ann/Downloads/x.x86_64.RPM") << daysAgo(31) << kInstaller;
        QTest::newRow("old flatpak") << QByteArray("/Users/ann/Downloads/a.flatpak") << daysAgo(31) << kInstaller;
        QTest::newRow("old snap") << QByteArray("/Users/ann/Downloads/a_1.0.snap") << daysAgo(31) << kInstaller;
        QTest::newRow("recent deb") << QByteArray("/Users/ann/Downloads/a.deb") << daysAgo(29) << QString();
        // Neither an AppImage nor a tarball counts as an installer, however old.
        QTest::newRow("AppImage is the application itself")
            << QByteArray("/Users/ann/Downloads/Krita.AppImage") << daysAgo(400) << QString();
        QTest::newRow("old tarball") << QByteArray("/Users/ann/Downloads/src.tar.xz") << daysAgo(400) << QString();
    }
    void safeToDelete()
    {
        QFETCH(QByteArray, path);
        QFETCH(std::optional<qint64>, modified);
        QFETCH(QString, expected);
        const auto home = HomePaths::from("/Users/ann");
        const std::optional<QString> reason =
            safeToDeleteReason(FileItem::make(path, 1, modified), *home, ScanCutoffs::at(kNow));
        QCOMPARE(reason.value_or(QString()), expected);
    }

    void planEligible_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("eligible");
        // Plan folders match whole components and may lie at any depth below; the home itself and
        // other home folders are not in the plan.
        QTest::newRow("directly on the Desktop") << QByteArray("/Users/ann/Desktop/a.txt") << true;
        QTest::newRow("deep in Pictures") << QByteArray("/Users/ann/Pictures/2020/a/b.jpg") << true;
        QTest::newRow("DesktopOld is not Desktop") << QByteArray("/Users/ann/DesktopOld/a.txt") << false;
        QTest::newRow("directly in home") << QByteArray("/Users/ann/a.txt") << false;
        QTest::newRow("other home folder") << QByteArray("/Users/ann/Projects/a.txt") << false;
        QTest::newRow("restricted in Documents") << QByteArray("/Users/ann/Documents/w/node_modules/a.js") << false;
    }
    void planEligible()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, eligible);
        // Given with a trailing slash, the home behaves as it does without one.
        const auto home = HomePaths::from("/Users/ann/");
        QCOMPARE(isPlanEligible(FileItem::make(path, 1, std::nullopt), *home), eligible);
    }

    void quickWinExtension_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("quickWin");
        // Quick wins match without regard to case and include double extensions such as tar.gz,
        // tar.xz, tar.bz2 and tar.zst.
        for (const char* name : {"a.dmg", "a.PKG", "a.zip", "a.iso", "a.deb", "a.rpm", "a.flatpak", "a.snap", "a.7z",
                                 "a.rar", "a.tgz", "a.txz", "linux.tar.gz", "linux.tar.xz", "x.TAR.BZ2", "x.tar.zst"})
            QTest::newRow(name) << QByteArray(name) << true;
        // A lone .gz or .xz, tar followed by something else, ".tar.gz" with nothing before it, a
        // plain .tar, an AppImage, "deb" without a dot and "zipx" are all not quick wins.
        for (const char* name : {"a.gz", "a.xz", "notes.tar.txt", ".tar.gz", "a.tar", "a.AppImage", "deb", "a.zipx"})
            QTest::newRow(name) << QByteArray(name) << false;
    }
    void quickWinExtension()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, quickWin);
        QCOMPARE(hasQuickWinExtension(FileItem::make("/home/ann/Downloads/" + name, 1, std::nullopt)), quickWin);
    }

    // For each folder, a scanned item and a standalone item at the same path must get the same
    // restriction, safe-delete reason and plan answer.
    void cachedFolderFactsAgreeWithThePureRule()
    {
        const auto home = HomePaths::from("/Users/ann");
        FileItemFactory factory;
        for (const QByteArray& folderPath : {QByteArray("/Users/ann/Downloads/x"), QByteArray("/Users/ann/Library"),
                                             QByteArray("/usr/lib"), QByteArray("/Users/ann/Music")}) {
            FolderNode* folder = factory.newFolder(folderPath, home);
            const FileItem scanned = factory.make(folder, "Tool.dmg", 5, daysAgo(45));
            const FileItem standalone = FileItem::make(scanned.path(), 5, daysAgo(45));
            QCOMPARE(cleanupRestriction(scanned, *home), cleanupRestriction(standalone, *home));
            QCOMPARE(safeToDeleteReason(scanned, *home, ScanCutoffs::at(kNow)),
                     safeToDeleteReason(standalone, *home, ScanCutoffs::at(kNow)));
            QCOMPARE(isPlanEligible(scanned, *home), isPlanEligible(standalone, *home));
            factory.releaseFolder(folder);
        }
    }

    // Two items made from the same path get different ids and compare unequal, while a copy keeps
    // its id, equality and hash.
    void itemsOfTwoScansDiffer()
    {
        const FileItem a = FileItem::make("/tmp/x", 1, std::nullopt);
        const FileItem b = FileItem::make("/tmp/x", 1, std::nullopt);
        QVERIFY(a.id() != b.id());
        QVERIFY(a != b);
        const FileItem copy = a;
        QCOMPARE(copy, a);
        QCOMPARE(copy.id(), a.id());
        QCOMPARE(qHash(copy), qHash(a));
    }

    // 20000 ids, each a random version-4 DCE UUID, with no repeats.
    void idsAreUniqueAndVersionFour()
    {
        FileItemFactory factory;
        FolderNode* folder = factory.newFolder("/tmp", nullptr);
        QSet<QUuid> ids;
        for (int i = 0; i < 20000; ++i) {
            const QUuid id = factory.make(folder, "f", 0, std::nullopt).id();
            QCOMPARE(id.version(), QUuid::Random);
            QCOMPARE(id.variant(), QUuid::DCE);
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 20000);
        factory.releaseFolder(folder);
    }
};

QTEST_GUILESS_MAIN(ItemRulesTest)
#include "ItemRulesTest.moc"
