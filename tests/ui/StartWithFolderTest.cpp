// SPDX-License-Identifier: GPL-3.0-or-later
// `lumivane FOLDER` (and a file manager's "Open With Lumivane" on a folder): the window opens
// with that folder scanned, not on the welcome screen.

#include "LumivaneApp.h"
#include "WindowDriver.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QtTest>

using namespace testsupport;

class StartWithFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pins the default locale to US English so any locale-dependent text the window builds
        // comes out the same on every machine the test runs on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LumivaneApp::prepareStyle();
    }

    void opensWithTheFolderScanned_data()
    {
        QTest::addColumn<QByteArray>("folder"); // below the home; empty: none given
        QTest::newRow("a folder") << QByteArray("Downloads");
        // The byte 0xE9 on its own is not valid UTF-8, so this row checks that a folder name which
        // only exists as raw bytes still reaches the scan unchanged.
        QTest::newRow("a name that is not UTF-8") << QByteArray("caf\xe9 files");
        QTest::newRow("no folder") << QByteArray();
    }

    void opensWithTheFolderScanned()
    {
        QFETCH(QByteArray, folder);
        TestHome home;
        // Each folder gets exactly one file, so a scan of the given folder finds one file, while a
        // scan of the whole home would find two.
        writeFile(home.file("Downloads/setup.dmg"), 4000);
        writeFile(home.file("caf\xe9 files/notes.txt"), 3000);
        // An empty folder name becomes an empty path, which is how start() is told that no folder
        // was given.
        const QByteArray path = folder.isEmpty() ? QByteArray() : home.file(folder);
        LumivaneApp app(home.services());
        // start() returns true here in every row, including the rows where no folder is given.
        QVERIFY(app.start(path));
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        const WindowDriver ui(app.window());
        if (folder.isEmpty()) {
            // Without a folder nothing may start scanning, and the welcome screen must be the
            // visible view.
            QVERIFY(!app.scan().scanning());
            QVERIFY(ui.shows(QStringLiteral("welcomeView")));
            return;
        }
        // The scan finishes later, so the test polls until a URL is recorded and scanning has
        // stopped. Checking only one of the two could catch the scan halfway.
        QVERIFY(waitUntil([&] { return app.scan().scannedURL().has_value() && !app.scan().scanning(); }));
        // The recorded URL must equal the raw path bytes, which the non-UTF-8 row relies on.
        QCOMPARE(*app.scan().scannedURL(), path);
        QCOMPARE(app.scan().files().size(), 1);
        // The view can switch away from the welcome screen after the model reports the scan, so
        // that change gets its own wait.
        QVERIFY(waitUntil([&] { return !ui.shows(QStringLiteral("welcomeView")); }));
        QVERIFY(ui.shows(QStringLiteral("shellHeader")));
    }

    // `lumivane /nonexistent` and `lumivane FILE`: the window says why, as the command line does,
    // and scans nothing; the welcome screen stays.
    void aFolderThatCannotBeOpenedIsNotScanned_data()
    {
        QTest::addColumn<QByteArray>("path"); // below the home
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray("nowhere") << QStringLiteral("No such file or directory");
        QTest::newRow("a file") << QByteArray("notes.txt") << QStringLiteral("Not a directory");
    }

    void aFolderThatCannotBeOpenedIsNotScanned()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, reason);
        TestHome home;
        writeFile(home.file("notes.txt"), 3000);
        LumivaneApp app(home.services());
        // start() still succeeds for a path it cannot open. The failure is reported in the window
        // instead.
        QVERIFY(app.start(home.file(path)));
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        const WindowDriver ui(app.window());
        // The alert opens some time after start(), so the test polls its "opened" property rather
        // than reading it once.
        QVERIFY(waitUntil([&] { return ui.object(QStringLiteral("errorAlert"))->property("opened").toBool(); }));
        QCOMPARE(WindowDriver::textOf(ui.object(QStringLiteral("errorAlert")), "dialogMessage"),
                 QStringLiteral("Cannot open folder “%1”: %2.").arg(QFile::decodeName(home.file(path)), reason));
        QVERIFY(!app.scan().scanning());
        QVERIFY(!app.scan().scannedURL().has_value());
        QVERIFY(ui.shows(QStringLiteral("welcomeView")));
    }
};

QTEST_MAIN(StartWithFolderTest)
#include "StartWithFolderTest.moc"
