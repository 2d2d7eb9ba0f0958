// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ReturnedFiles.h"
#include "model/ItemRules.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace testsupport;

// Items that came back join the results only as the scan of the chosen folder would have met
// them.
class ReturnedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsWhatTheScanWouldHaveMet_data()
    {
        // A trailing '/' marks a folder; an empty item means the home itself.
        QTest::addColumn<QByteArray>("item");      // below the home; created as given
        QTest::addColumn<QByteArrayList>("found"); // file paths below the home, sorted
        QTest::addColumn<bool>("includeHidden");
        QTest::newRow("a file") << QByteArray("Documents/a.txt") << QByteArrayList{"Documents/a.txt"} << true;
        QTest::newRow("a folder, by every file")
            << QByteArray("Projects/web/node_modules/")
            << QByteArrayList{"Projects/web/node_modules/.bin/run", "Projects/web/node_modules/pkg/index.js"} << true;
        QTest::newRow("a folder, by its visible files")
            << QByteArray("Projects/web/node_modules/") << QByteArrayList{"Projects/web/node_modules/pkg/index.js"}
            << false;
        QTest::newRow("a hidden file") << QByteArray("Documents/.secret") << QByteArrayList{"Documents/.secret"}
                                       << true;
        QTest::newRow("a hidden file left out") << QByteArray("Documents/.secret") << QByteArrayList{} << false;
        QTest::newRow("inside a hidden folder left out") << QByteArray(".cache/pip/") << QByteArrayList{} << false;
        // Even with hidden items included, a path inside a ".app" bundle yields no files.
        QTest::newRow("inside a bundle") << QByteArray("Apps/Tool.app/Contents/x") << QByteArrayList{} << true;
        QTest::newRow("the scanned folder itself") << QByteArray("") << QByteArrayList{} << true;
        // "../elsewhere.txt" lies beside the home, so after standardize it falls outside the
        // scanned folder and is expected to give nothing.
        QTest::newRow("outside the scanned folder") << QByteArray("../elsewhere.txt") << QByteArrayList{} << true;
    }

    void recordsWhatTheScanWouldHaveMet()
    {
        QFETCH(QByteArray, item);
        QFETCH(QByteArrayList, found);
        QFETCH(bool, includeHidden);
        TestHome home;
        QByteArray path = home.path();
        // A folder item gets a visible pkg/index.js (40 bytes) and a hidden .bin/run (4 bytes), so
        // the includeHidden rows can tell the two apart.
        if (item.endsWith('/')) {
            path = home.file(item.chopped(1));
            writeFile(path + "/pkg/index.js", 40);
            writeFile(path + "/.bin/run", 4);
        } else if (!item.isEmpty()) {
            path = home.file(item);
            writeFile(path, 30);
        }
        // The home serves as the scanned folder, so the paths the scan returns begin with
        // home.path().
        const FileList files = filesOfReturnedItems({paths::standardize(path)}, home.path(),
                                                    HomePaths::from(home.path()), {}, ScanScope{includeHidden});
        QByteArrayList relative;
        for (const FileItem& file : files)
            relative.append(file.path().sliced(home.path().size() + 1));
        std::sort(relative.begin(), relative.end());
        QCOMPARE(relative, found);
        // Each returned file must report the byte count written for it (30, 40 or 4), not some
        // other size.
        for (const FileItem& file : files)
            QVERIFY(file.bytes() == 30 || file.bytes() == 40 || file.bytes() == 4);
    }
};

QTEST_GUILESS_MAIN(ReturnedFilesTest)
#include "ReturnedFilesTest.moc"
