#include "model/FileSortOption.h"

#include <QTest>

namespace {
FileItem item(const char* name, qint64 bytes = 1, std::optional<int> year = std::nullopt)
{
    std::optional<qint64> modified;
    if (year)
        modified = QDateTime(QDate(*year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return FileItem::make(QByteArray("/d/") + name, bytes, modified);
}

QByteArrayList names(const FileList& items)
{
    QByteArrayList out;
    for (const FileItem& i : items)
        out << i.name().toByteArray();
    return out;
}
} // namespace

class FileSortOptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orders_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<FileList>("input");
        QTest::addColumn<QByteArrayList>("expected");
        const FileList sizes{item("a", 5), item("b", 9), item("c", 5)};
        QTest::newRow("largest keeps equal sizes in order")
            << "Largest First" << sizes << QByteArrayList{"b", "a", "c"};
        QTest::newRow("smallest") << "Smallest First" << sizes << QByteArrayList{"a", "c", "b"};
        QTest::newRow("name ignores case")
            << "Name" << FileList{item("report.pdf"), item("Archive.zip"), item("apple.txt")}
            << QByteArrayList{"apple.txt", "Archive.zip", "report.pdf"};
        QTest::newRow("name keeps case twins in order")
            << "Name" << FileList{item("notes.txt"), item("Notes.txt")} << QByteArrayList{"notes.txt", "Notes.txt"};
        QTest::newRow("type then size") << "Type"
                                        << FileList{item("a.ZIP", 10), item("b.pdf", 5), item("c.zip", 30),
                                                    item("README", 1)}
                                        << QByteArrayList{"README", "b.pdf", "c.zip", "a.ZIP"};
        const FileList dates{item("y2020", 1, 2020), item("none"), item("y2023", 1, 2023)};
        QTest::newRow("newest, undated last") << "Newest" << dates << QByteArrayList{"y2023", "y2020", "none"};
        QTest::newRow("oldest, undated last") << "Oldest" << dates << QByteArrayList{"y2020", "y2023", "none"};
        QTest::newRow("empty") << "Name" << FileList{} << QByteArrayList{};
        QTest::newRow("one item") << "Type" << FileList{item("x")} << QByteArrayList{"x"};
    }
    void orders()
    {
        QFETCH(QString, option);
        QFETCH(FileList, input);
        QFETCH(QByteArrayList, expected);
        const std::optional<FileSortOption> parsed = fileSortOptionFromRawValue(option);
        QVERIFY(parsed);
        QCOMPARE(names(apply(*parsed, input)), expected);
    }

    void rawValues()
    {
        QCOMPARE(allFileSortLabels(),
                 (QStringList{"Largest First", "Smallest First", "Name", "Type", "Newest", "Oldest"}));
        QVERIFY(!fileSortOptionFromRawValue("largest"));
        QVERIFY(!fileSortOptionFromRawValue("Largest"));
        QCOMPARE(fileSortOptionFromRawValue("Largest First"), FileSortOption::Largest);
    }
};

QTEST_GUILESS_MAIN(FileSortOptionTest)
#include "FileSortOptionTest.moc"
