// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileSearch.h"

#include <QTest>

namespace {
// Collects each item's full path in list order, so a comparison checks both which files matched
// and that filtering keeps the input order.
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
    // Each row pairs a search text with the paths expected from the four files fixed in matches(),
    // listed in that fixture's order; "REPORT", for example, finds "Report 2023.pdf" by its name
    // and "01 intro.mp3" by its folder "report", so case is ignored and folder names are searched
    // as well as file names.
    void matches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArrayList>("expected");
        // A null text filters nothing out: all four files come back in their original order.
        QTest::newRow("empty text: every file")
            << QString()
            << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt", "/home/Music/report/01 intro.mp3",
                              "/home/Music/café.txt"};
        QTest::newRow("name, any case") << "REPORT"
                                        << QByteArrayList{"/home/Work/Report 2023.pdf",
                                                          "/home/Music/report/01 intro.mp3"};
        QTest::newRow("folder") << "work" << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt"};
        // A trailing slash still matches, because the text may run on from a folder's name into
        // the separator after it.
        QTest::newRow("folder ending in its slash")
            << "work/" << QByteArrayList{"/home/Work/Report 2023.pdf", "/home/Work/notes.txt"};
        // "k/no" spans the end of "Work", the slash and the start of "notes.txt", so the whole
        // path is searched as one string rather than each component on its own.
        QTest::newRow("across the last slash") << "k/no" << QByteArrayList{"/home/Work/notes.txt"};
        QTest::newRow("non-ASCII") << "CAFÉ" << QByteArrayList{"/home/Music/café.txt"};
        // Both sides hold a non-ASCII letter and the case differs, so case folding has to reach
        // beyond ASCII.
        QTest::newRow("text and name non-ASCII") << "AFÉ.T" << QByteArrayList{"/home/Music/café.txt"};
        // An all-ASCII text still has to find a name that also holds other characters.
        QTest::newRow("ASCII text inside a non-ASCII name") << "CAF" << QByteArrayList{"/home/Music/café.txt"};
        QTest::newRow("whole name, any case") << "NOTES.TXT" << QByteArrayList{"/home/Work/notes.txt"};
        // No path holds the text, so the result is an empty list rather than a failure.
        QTest::newRow("nothing") << "zebra" << QByteArrayList{};
    }
    // Canonically equivalent forms and full case folding: each row a name and a search
    // text written differently, and whether the name holds the text.
    void matchesLikeEquivalentText_data()
    {
        // A file's name and a search text, each given as QString, plus whether the file must be
        // found.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // The same word in two canonically equivalent spellings: one precomposed code point, or a
        // base letter followed by a combining accent.
        const QString ecolePrecomposed = QStringLiteral("\u00e9cole");
        const QString ecoleDecomposed = QStringLiteral("e\u0301cole");
        QTest::newRow("precomposed text, decomposed name") << ecoleDecomposed + ".pdf" << ecolePrecomposed << true;
        QTest::newRow("decomposed text, precomposed name") << ecolePrecomposed + ".pdf" << ecoleDecomposed << true;
        QTest::newRow("decomposed capital") << ecoleDecomposed + ".pdf" << QStringLiteral("E\u0301COLE") << true;
        QTest::newRow("precomposed capital, decomposed name")
            << ecoleDecomposed << QStringLiteral("\u00c9COLE") << true;
        // Under full case folding the sharp s becomes two letters, so an upper-case text written
        // with a double S has to find it.
        QTest::newRow("sharp s by two letters")
            << QStringLiteral("stra\u00dfe.txt") << QStringLiteral("STRASSE") << true;
        QTest::newRow("two letters by sharp s")
            << QStringLiteral("STRASSE.txt") << QStringLiteral("stra\u00dfe") << true;
        QTest::newRow("capital sharp s") << QStringLiteral("\u1e9ee.txt") << QStringLiteral("sse") << true;
        // The text ends partway through the two letters that one sharp s folds to, and it still
        // matches.
        QTest::newRow("half of a folded sharp s")
            << QStringLiteral("stra\u00dfe.txt") << QStringLiteral("stras") << true;
        // The ligature folds to two separate letters, so "FILE" finds it.
        QTest::newRow("ligature") << QStringLiteral("\ufb01le.txt") << QStringLiteral("FILE") << true;
        // Final and non-final sigma fold to the same letter, so the all-capital text matches a
        // word ending in final sigma.
        QTest::newRow("final sigma") << QStringLiteral("\u03bf\u03b4\u03bf\u03c2")
                                     << QStringLiteral("\u039f\u0394\u039f\u03a3") << true;
        QTest::newRow("Kelvin sign") << QStringLiteral("\u212aelvin") << QStringLiteral("kelvin") << true;
        QTest::newRow("iota subscript") << QStringLiteral("\u1f80.txt") << QStringLiteral("\u1f08\u0399") << true;
        // The three false rows show that matching keeps accents: a bare base letter or a different
        // accent does not stand in for the accented letter.
        QTest::newRow("base letter is not its accented form") << ecolePrecomposed << QStringLiteral("ecole") << false;
        QTest::newRow("base letter inside a decomposed name") << ecoleDecomposed << QStringLiteral("ecole") << false;
        QTest::newRow("another accent") << QStringLiteral("\u00e8cole") << ecolePrecomposed << false;
    }
    void matchesLikeEquivalentText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, found);
        // The same name is tried as a file name and, on the next line, as a folder name, so both
        // parts of a path must fold alike; the size and the missing date do not affect the search.
        const FileItem inName = FileItem::make("/home/Docs/" + name.toUtf8(), 1, std::nullopt);
        const FileItem inFolder = FileItem::make("/home/" + name.toUtf8() + "/a.bin", 1, std::nullopt);
        // Each list holds one item, so a match gives size 1 and a miss gives 0.
        QCOMPARE(filterFiles({inName}, text).size(), found ? 1 : 0);
        QCOMPARE(filterFiles({inFolder}, text).size(), found ? 1 : 0);
    }

    void matches()
    {
        QFETCH(QString, text);
        QFETCH(QByteArrayList, expected);
        // The fixture whose order the expected lists in matches_data() follow.
        const FileList files{FileItem::make("/home/Work/Report 2023.pdf", 1, std::nullopt),
                             FileItem::make("/home/Work/notes.txt", 1, std::nullopt),
                             FileItem::make("/home/Music/report/01 intro.mp3", 1, std::nullopt),
                             FileItem::make("/home/Music/café.txt", 1, std::nullopt)};
        QCOMPARE(paths(filterFiles(files, text)), expected);
    }
};

// Runs the slots with a non-GUI application object, since nothing here needs a window.
QTEST_GUILESS_MAIN(FileSearchTest)
#include "FileSearchTest.moc"
