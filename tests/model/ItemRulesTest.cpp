#include "model/ItemRules.h"
#include "model/Category.h"

#include <QTest>

namespace {
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0));

std::optional<qint64> daysAgo(int days)
{
    return kNow.addDays(-days).toMSecsSinceEpoch();
}

const QString kSimulator = QStringLiteral(
    "Managed by Xcode. Remove unused simulator runtimes in Xcode Settings instead of deleting their internal files.");
const QString kSystem = QStringLiteral("Managed system location. Use the owning application's storage settings.");
const QString kLibrary = QStringLiteral("Application data in your Library should be managed by the app that created "
                                        "it. Lumivane can reveal it, but will not remove it directly.");
const QString kNodeModules = QStringLiteral("Project dependency. Review the complete node_modules folder in Finder; "
                                            "deleting individual binaries can break your project.");
const QString kDiskImage =
    QStringLiteral("Old downloaded disk image. Removing it does not uninstall the app it contained.");
const QString kInstaller =
    QStringLiteral("Old downloaded installer package. Removing it does not uninstall installed software.");
} // namespace

class ItemRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kind_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("upper-case photo") << QByteArray("IMG_0001.JPG") << "Photos";
        QTest::newRow("no extension") << QByteArray("README") << "Other";
        QTest::newRow("regular file named .app") << QByteArray("Tool.app") << "Applications";
        QTest::newRow("only the last extension") << QByteArray("archive.tar.gz") << "Archives";
        QTest::newRow("partial download") << QByteArray("movie.mp4.part") << "Other";
        QTest::newRow("video") << QByteArray("clip.M4V") << "Videos";
        QTest::newRow("audio") << QByteArray("song.flac") << "Audio";
        QTest::newRow("document") << QByteArray("sheet.xlsx") << "Documents";
        QTest::newRow("dot only at start") << QByteArray(".profile") << "Other";
        QTest::newRow("trailing dot") << QByteArray("name.") << "Other";
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9.png") << "Photos";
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
        QTest::newRow("simulator before system")
            << QByteArray("/Library/Developer/CoreSimulator/Devices/x") << kSimulator;
        QTest::newRow("simulator in home Library")
            << QByteArray("/Users/ann/Library/Developer/CoreSimulator/a.img") << kSimulator;
        QTest::newRow("private var") << QByteArray("/private/var/log/x.log") << kSystem;
        QTest::newRow("usr local") << QByteArray("/usr/local/bin/tool") << kSystem;
        QTest::newRow("linux etc") << QByteArray("/etc/passwd") << kSystem;
        QTest::newRow("linux opt") << QByteArray("/opt/app/lib.so") << kSystem;
        QTest::newRow("linux var") << QByteArray("/var/lib/dpkg/status") << kSystem;
        QTest::newRow("shared users folder") << QByteArray("/Users/Shared/file.txt") << QString();
        QTest::newRow("home Library caches") << QByteArray("/Users/ann/Library/Caches/app/c.db") << kLibrary;
        QTest::newRow("file named Library in home") << QByteArray("/Users/ann/Library") << QString();
        QTest::newRow("node_modules") << QByteArray("/Users/ann/web/node_modules/react/index.js") << kNodeModules;
        QTest::newRow("node_modules in Downloads")
            << QByteArray("/Users/ann/Downloads/x/node_modules/a.dmg") << kNodeModules;
        QTest::newRow("dot segments resolved first")
            << QByteArray("/Users/ann/Documents/../Library/Prefs/p.plist") << kLibrary;
        QTest::newRow("case-sensitive") << QByteArray("/Users/ann/library/x") << QString();
        QTest::newRow("plain document") << QByteArray("/Users/ann/Documents/a.pdf") << QString();
    }
    void restriction()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, expected);
        const auto home = HomePaths::from("/Users/ann");
        const std::optional<QString> text = cleanupRestriction(FileItem::make(path, 1, std::nullopt), *home);
        QCOMPARE(text.value_or(QString()), expected);
    }

    void safeToDelete_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<std::optional<qint64>>("modified");
        QTest::addColumn<QString>("expected");
        QTest::newRow("old disk image in a subfolder")
            << QByteArray("/Users/ann/Downloads/apps/Tool.dmg") << daysAgo(31) << kDiskImage;
        QTest::newRow("upper-case DMG") << QByteArray("/Users/ann/Downloads/Tool.DMG") << daysAgo(40) << kDiskImage;
        QTest::newRow("old installer") << QByteArray("/Users/ann/Downloads/i.pkg") << daysAgo(90) << kInstaller;
        QTest::newRow("exactly at the cutoff")
            << QByteArray("/Users/ann/Downloads/Tool.dmg") << daysAgo(30) << QString();
        QTest::newRow("no date") << QByteArray("/Users/ann/Downloads/Tool.dmg") << std::optional<qint64>() << QString();
        QTest::newRow("old zip") << QByteArray("/Users/ann/Downloads/a.zip") << daysAgo(400) << QString();
        QTest::newRow("outside Downloads") << QByteArray("/Users/ann/Desktop/Tool.dmg") << daysAgo(400) << QString();
        QTest::newRow("restricted in Downloads")
            << QByteArray("/Users/ann/Downloads/p/node_modules/Tool.dmg") << daysAgo(400) << QString();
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
        const auto home = HomePaths::from("/Users/ann/");
        QCOMPARE(isPlanEligible(FileItem::make(path, 1, std::nullopt), *home), eligible);
    }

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
