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
        QTest::addColumn<QByteArray>("item");      // below the home; created as given
        QTest::addColumn<QByteArrayList>("found"); // file paths below the home, sorted
        QTest::newRow("a file") << QByteArray("Documents/a.txt") << QByteArrayList{"Documents/a.txt"};
        QTest::newRow("a folder, by its visible files")
            << QByteArray("Projects/web/node_modules/") << QByteArrayList{"Projects/web/node_modules/pkg/index.js"};
        QTest::newRow("a hidden file") << QByteArray("Documents/.secret") << QByteArrayList{};
        QTest::newRow("inside a hidden folder") << QByteArray(".cache/pip/") << QByteArrayList{};
        QTest::newRow("inside a bundle") << QByteArray("Apps/Tool.app/Contents/x") << QByteArrayList{};
        QTest::newRow("the scanned folder itself") << QByteArray("") << QByteArrayList{};
        QTest::newRow("outside the scanned folder") << QByteArray("../elsewhere.txt") << QByteArrayList{};
    }

    void recordsWhatTheScanWouldHaveMet()
    {
        QFETCH(QByteArray, item);
        QFETCH(QByteArrayList, found);
        TestHome home;
        QByteArray path = home.path();
        if (item.endsWith('/')) {
            path = home.file(item.chopped(1));
            writeFile(path + "/pkg/index.js", 40);
            writeFile(path + "/.bin/run", 4);
        } else if (!item.isEmpty()) {
            path = home.file(item);
            writeFile(path, 30);
        }
        const FileList files =
            filesOfReturnedItems({paths::standardize(path)}, home.path(), HomePaths::from(home.path()));
        QByteArrayList relative;
        for (const FileItem& file : files)
            relative.append(file.path().sliced(home.path().size() + 1));
        std::sort(relative.begin(), relative.end());
        QCOMPARE(relative, found);
        for (const FileItem& file : files)
            QVERIFY(file.bytes() == 30 || file.bytes() == 40);
    }
};

QTEST_GUILESS_MAIN(ReturnedFilesTest)
#include "ReturnedFilesTest.moc"
