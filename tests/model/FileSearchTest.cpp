#include "model/FileSearch.h"

#include <QTest>

namespace {
QByteArrayList paths(const FileList& items)
{
    QByteArrayList out;
    for (const FileItem& item : items)
        out << item.path();
    return out;
}
} // namespace

class FileSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("empty text: every file")
            << QString()
            << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt", "/home/Music/report/01 intro.mp3",
                              "/home/Music/café.txt"};
        QTest::newRow("name, any case") << "REPORT"
                                        << QByteArrayList{"/home/Work/Report 2023.pdf",
                                                          "/home/Music/report/01 intro.mp3"};
        QTest::newRow("folder") << "work" << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt"};
        QTest::newRow("folder ending in its slash")
            << "work/" << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt"};
        QTest::newRow("across the last slash") << "k/no" << QByteArrayList{"/home/Work/notes.txt"};
        QTest::newRow("non-ASCII") << "CAFÉ" << QByteArrayList{"/home/Music/café.txt"};
        QTest::newRow("text and name non-ASCII") << "AFÉ.T" << QByteArrayList{"/home/Music/café.txt"};
        QTest::newRow("ASCII text inside a non-ASCII name") << "CAF" << QByteArrayList{"/home/Music/café.txt"};
        QTest::newRow("whole name, any case") << "NOTES.TXT" << QByteArrayList{"/home/Work/notes.txt"};
        QTest::newRow("nothing") << "zebra" << QByteArrayList{};
    }
    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QByteArrayList, expected);
        const FileList files{FileItem::make("/home/Work/Report 2023.pdf", 1, std::nullopt),
                             FileItem::make("/home/Work/notes.txt", 1, std::nullopt),
                             FileItem::make("/home/Music/report/01 intro.mp3", 1, std::nullopt),
                             FileItem::make("/home/Music/café.txt", 1, std::nullopt)};
        QCOMPARE(paths(filterFiles(files, text)), expected);
    }
};

QTEST_GUILESS_MAIN(FileSearchTest)
#include "FileSearchTest.moc"
