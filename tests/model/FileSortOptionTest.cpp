// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileSortOption.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {
// Makes "/d/<name>" with the given size; a year becomes a modification time of January 1 at
// midnight UTC in milliseconds since the epoch, and no year leaves the item undated. For example,
// item("a", 5) is an undated five-byte "/d/a".
FileItem item(const char* name, qint64 bytes = 1, std::optional<int> year = std::nullopt)
{
    std::optional<qint64> modified;
    if (year)
        modified = QDateTime(QDate(*year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return FileItem::make(QByteArray("/d/") + name, bytes, modified);
}

// The orders as plain comparisons of two items, for a stable sort to check against.
bool plainBefore(FileSortOption option, const FileItem& a, const FileItem& b)
{
    // Built once. A C locale is replaced by US English so that name order does not depend on a
    // bare environment, and case is ignored, so "apple.txt" sorts before "Archive.zip".
    static const QCollator collator = [] {
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator c(locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // The lower-cased text after the last dot. A name with no dot, or whose only dot is its first
    // byte, gives an empty extension, so "README" sorts first under Type and "a.ZIP" ranks as
    // "zip".
    const auto lowerExtension = [](const FileItem& item) {
        const QByteArray name = item.name().toByteArray();
        const qsizetype dot = name.lastIndexOf('.');
        return dot <= 0 ? QByteArray() : name.mid(dot + 1).toLower();
    };
    // An undated item compares as the far past for Newest and as the far future for Oldest, so
    // under both orders it lands after every dated item.
    constexpr qint64 past = std::numeric_limits<qint64>::min();
    constexpr qint64 future = std::numeric_limits<qint64>::max();
    switch (option) {
    case FileSortOption::Largest: return a.bytes() > b.bytes();
    case FileSortOption::Smallest: return a.bytes() < b.bytes();
    case FileSortOption::Name: return collator.compare(QString::fromUtf8(a.name()), QString::fromUtf8(b.name())) < 0;
    // Type orders by extension ascending, then by size descending within one extension.
    case FileSortOption::Type:
        if (lowerExtension(a) != lowerExtension(b))
            return lowerExtension(a) < lowerExtension(b);
        return a.bytes() > b.bytes();
    case FileSortOption::Newest: return a.modifiedMs().value_or(past) > b.modifiedMs().value_or(past);
    case FileSortOption::Oldest: return a.modifiedMs().value_or(future) < b.modifiedMs().value_or(future);
    }
    // Every listed option returns inside the switch; any other value counts as not before.
    return false;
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
        // Sizes 5, 9, 5: Largest gives b, then a and c tied at 5 in their input order, which shows
        // the sort is stable.
        const FileList sizes{item("a", 5), item("b", 9), item("c", 5)};
        QTest::newRow("largest keeps equal sizes in order")
            << "Largest First" << sizes << QByteArrayList{"b", "a", "c"};
        QTest::newRow("smallest") << "Smallest First" << sizes << QByteArrayList{"a", "c", "b"};
        QTest::newRow("name ignores case")
            << "Name" << FileList{item("report.pdf"), item("Archive.zip"), item("apple.txt")}
            << QByteArrayList{"apple.txt", "Archive.zip", "report.pdf"};
        // The two names are equal to a case-insensitive collator, so they keep their input order.
        QTest::newRow("name keeps case twins in order")
            << "Name" << FileList{item("notes.txt"), item("Notes.txt")} << QByteArrayList{"notes.txt", "Notes.txt"};
        // "README" has no extension and comes first, pdf comes before zip, and "a.ZIP" folds to
        // zip, so within zip c.zip (30) precedes a.ZIP (10).
        QTest::newRow("type then size") << "Type"
                                        << FileList{item("a.ZIP", 10), item("b.pdf", 5), item("c.zip", 30),
                                                    item("README", 1)}
                                        << QByteArrayList{"README", "b.pdf", "c.zip", "a.ZIP"};
        const FileList dates{item("y2020", 1, 2020), item("none"), item("y2023", 1, 2023)};
        QTest::newRow("newest, undated last") << "Newest" << dates << QByteArrayList{"y2023", "y2020", "none"};
        QTest::newRow("oldest, undated last") << "Oldest" << dates << QByteArrayList{"y2020", "y2023", "none"};
        // Sizes too wide to share 64 bits with the extension's rank take two orders in turn.
        constexpr qint64 huge = std::numeric_limits<qint64>::max();
        // b.ZIP and e.zip tie at the maximum size and keep their input order; a.zip, one byte
        // less, comes after them.
        QTest::newRow("type with sizes too wide to pack")
            << "Type"
            << FileList{item("a.zip", huge - 1), item("b.ZIP", huge), item("c.pdf", 3), item("d", 0),
                        item("e.zip", huge)}
            << QByteArrayList{"d", "c.pdf", "b.ZIP", "e.zip", "a.zip"};
        // An empty list and a single item come back unchanged.
        QTest::newRow("empty") << "Name" << FileList{} << QByteArrayList{};
        QTest::newRow("one item") << "Type" << FileList{item("x")} << QByteArrayList{"x"};
    }
    void orders()
    {
        QFETCH(QString, option);
        QFETCH(FileList, input);
        QFETCH(QByteArrayList, expected);
        // The row gives the display label, so parsing it also checks the label-to-option mapping;
        // an unknown label fails the row.
        const std::optional<FileSortOption> parsed = fileSortOptionFromRawValue(option);
        QVERIFY(parsed);
        QCOMPARE(names(apply(*parsed, input)), expected);
    }

    // Many equal names, extensions, sizes and dates, as a home has them, or names nearly all
    // distinct, or sizes too wide to pack with a position, or hundreds of extensions (short
    // and long, in two cases): every order equals the plain stable sort, ties in the list's
    // order, and a list already in an order stays as it is.
    void ordersEqualThePlainStableSort_data()
    {
        QTest::addColumn<bool>("distinctNames");
        QTest::addColumn<bool>("hugeSizes");
        QTest::addColumn<bool>("manyExtensions");
        QTest::newRow("names repeat") << false << false << false;
        QTest::newRow("names nearly all distinct") << true << false << false;
        QTest::newRow("sizes too wide to pack") << false << true << false;
        QTest::newRow("hundreds of extensions") << false << false << true;
    }
    void ordersEqualThePlainStableSort()
    {
        QFETCH(bool, distinctNames);
        QFETCH(bool, hugeSizes);
        QFETCH(bool, manyExtensions);
        // The stems include case twins, accented and unaccented spellings and the digit strings
        // "10" and "9", which give the collator many equal and near-equal names.
        const QByteArrayList stems{"index", "Index",  "README", "readme", "package", "b", "a-1",
                                   "a 1",   "Éclair", "eclair", "_x",     "10",      "9", "z"};
        QByteArrayList extensions{"", ".js", ".JS", ".json", ".md", ".tar.gz", ".pdf"};
        // With many extensions, 300 spellings are generated from i*7919 in base 36, each in lower
        // and upper case; every third one gets "extension" appended so that some are long. That
        // adds 600 extensions to the seven fixed ones.
        for (int i = 0; manyExtensions && i < 300; ++i) {
            const QByteArray spelling = QByteArray::number(i * 7919, 36) + (i % 3 == 0 ? "extension" : "");
            extensions << "." + spelling << "." + spelling.toUpper();
        }
        // A fixed seed makes the data the same on every run, so a failure can be reproduced.
        QRandomGenerator random(7);
        FileList items;
        for (int i = 0; i < (manyExtensions ? 3000 : 400); ++i) {
            // With distinct names a number below 100000 is appended to the stem, so most names
            // differ.
            const QByteArray stem = stems[random.bounded(int(stems.size()))] +
                                    (distinctNames ? QByteArray::number(random.bounded(100000)) : QByteArray());
            const QByteArray name = stem + extensions[random.bounded(int(extensions.size()))];
            // One size in five is zero; the rest are whole multiples of 10^12 from 0 to 7·10^12,
            // which gives many ties.
            qint64 bytes = random.bounded(5) == 0 ? 0 : qint64(random.bounded(8)) * 1'000'000'000'000;
            // With huge sizes, about a third become the maximum qint64 or one or two less.
            if (hugeSizes && random.bounded(3) == 0)
                bytes = std::numeric_limits<qint64>::max() - random.bounded(3);
            std::optional<qint64> modified;
            // Five items in six are dated, in whole days from 10 days before the epoch to 9 days
            // after it, so some times are negative.
            if (random.bounded(6) != 0)
                modified = qint64(random.bounded(20)) * 86'400'000 - 10 * 86'400'000;
            // The index forms its own folder, so every path differs even when names repeat.
            items.append(FileItem::make(QByteArray("/h/") + QByteArray::number(i) + "/" + name, bytes, modified));
        }
        for (const QString& label : allFileSortLabels()) {
            const FileSortOption option = *fileSortOptionFromRawValue(label);
            FileList expected = items;
            // The reference order is std::stable_sort over plainBefore; ties keep the generated
            // order.
            std::stable_sort(expected.begin(), expected.end(),
                             [option](const FileItem& a, const FileItem& b) { return plainBefore(option, a, b); });
            // apply must reproduce the reference order both from the generated list and from a
            // list that is already sorted. Rows are compared by id, so equal-looking items cannot
            // hide a swap.
            for (const FileList& input : {items, expected}) {
                const FileList sorted = apply(option, input);
                QCOMPARE(sorted.size(), expected.size());
                for (qsizetype i = 0; i < sorted.size(); ++i) {
                    if (sorted[i].id() != expected[i].id())
                        QFAIL(qPrintable(label + QStringLiteral(": row ") + QString::number(i) +
                                         QStringLiteral(" is ") + QString::fromUtf8(sorted[i].path()) +
                                         QStringLiteral(", expected ") + QString::fromUtf8(expected[i].path())));
                }
            }
            // Sorting a list that is already in order must return the same implicitly shared data,
            // not a rebuilt copy.
            QVERIFY2(apply(option, expected).isSharedWith(expected), qPrintable(label));
        }
    }

    void rawValues()
    {
        // The labels in their expected order; a change here alters the set of options offered.
        QCOMPARE(allFileSortLabels(),
                 (QStringList{"Largest First", "Smallest First", "Name", "Type", "Newest", "Oldest"}));
        // Parsing is exact: neither a lower-case label nor a partial one is accepted.
        QVERIFY(!fileSortOptionFromRawValue("largest"));
        QVERIFY(!fileSortOptionFromRawValue("Largest"));
        QCOMPARE(fileSortOptionFromRawValue("Largest First"), FileSortOption::Largest);
    }
};

QTEST_GUILESS_MAIN(FileSortOptionTest)
#include "FileSortOptionTest.moc"
