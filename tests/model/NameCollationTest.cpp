#include "model/NameCollation.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

class NameCollationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Enough names for the cheap stand-ins to be used: the ranks are those of plain
    // comparisons by the collator, in a locale that collates ASCII letter by letter and in
    // ones that join two letters into one ("ch" after "h" in Czech, "aa" as "å" in Danish).
    void ranksAreThoseOfTheCollator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic);
        QTest::newRow("Danish") << QLocale(QLocale::Danish, QLocale::Denmark);
    }
    void ranksAreThoseOfTheCollator()
    {
        QFETCH(QLocale, locale);
        // Names sharing their first nine characters and more (and past the eighteen of the
        // stand-in), case twins, accents after ASCII letters (composed and combining),
        // punctuation, digits, a control character.
        const QByteArrayList parts{"a",
                                   "A",
                                   "b",
                                   "ch",
                                   "h",
                                   "i",
                                   "aa",
                                   "å",
                                   "e\xcc\x81",
                                   "\xc3\xa9",
                                   " ",
                                   "-",
                                   "_",
                                   ".",
                                   "1",
                                   "10",
                                   "9",
                                   "Z",
                                   "z",
                                   "\x01",
                                   "report",
                                   "Report 2",
                                   "IMG_123",
                                   "index",
                                   "IMG_20190523_",
                                   "report-final-"};
        QRandomGenerator random(11);
        QByteArrayList storage;
        while (storage.size() < 25000) {
            QByteArray name;
            const int count = 1 + random.bounded(6);
            for (int i = 0; i < count; ++i)
                name += parts[random.bounded(int(parts.size()))];
            storage << name;
        }
        std::vector<QByteArrayView> names(storage.cbegin(), storage.cend());
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const std::vector<quint64> ranks = collationRanks(names, collator);

        std::vector<size_t> order(names.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<QCollatorSortKey> keys;
        for (const QByteArray& name : storage)
            keys.push_back(collator.sortKey(QString::fromUtf8(name)));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
        quint64 expected = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
                ++expected;
            if (ranks[order[i]] != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" has rank %2, expected %3")
                                     .arg(QString::fromUtf8(storage[qsizetype(order[i])]))
                                     .arg(ranks[order[i]])
                                     .arg(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(NameCollationTest)
#include "NameCollationTest.moc"
