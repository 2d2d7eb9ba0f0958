// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NameCollation.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {
class Names final : public NameList {
public:
    explicit Names(const QByteArrayList& names) : m_names(names) {}
    quint32 size() const override { return quint32(m_names.size()); }
    QByteArrayView at(quint32 position) const override { return m_names[position]; }

private:
    const QByteArrayList& m_names;
};

// Names of one to six parts drawn from `parts`.
QByteArrayList randomNames(const QByteArrayList& parts, qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArrayList names;
    while (names.size() < count) {
        QByteArray name;
        const int partCount = 1 + random.bounded(6);
        for (int i = 0; i < partCount; ++i)
            name += parts[random.bounded(int(parts.size()))];
        names << name;
    }
    return names;
}
} // namespace

class NameCollationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Enough names for the cheap stand-ins to be used (and, for the largest, two threads):
    // the order is that of plain comparisons by the collator, equal names in position
    // order, in a locale that collates ASCII letter by letter and in ones that join two
    // letters into one ("ch" after "h" in Czech, "aa" as "å" in Danish).
    void orderIsTheCollatorsAndStable_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("count");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 25000;
        QTest::newRow("English, two threads") << QLocale(QLocale::English, QLocale::UnitedStates) << 150000;
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << 25000;
        QTest::newRow("Danish") << QLocale(QLocale::Danish, QLocale::Denmark) << 25000;
    }
    void orderIsTheCollatorsAndStable()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, count);
        // Names sharing their first nine characters and more, up to and past the eighteen
        // of each stand-in (parts of exactly eighteen, long common starts), case twins,
        // accents after ASCII letters (composed and combining) at any offset, punctuation,
        // digits, and control characters, which the collator ignores: "\x01report" ties with
        // "report" though only the second has a stand-in.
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
                                   "report-final-",
                                   "Screen Shot 2023-0",
                                   "SCREEN SHOT 2023-0",
                                   "com.example.viewer"};
        const QByteArrayList names = randomNames(parts, count, 11);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const std::vector<quint32> order = collationOrder(Names(names), collator);

        std::vector<QCollatorSortKey> keys;
        for (const QByteArray& name : names)
            keys.push_back(collator.sortKey(QString::fromUtf8(name)));
        std::vector<quint32> expected(size_t(names.size()));
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
        QCOMPARE(order.size(), expected.size());
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("at %1: \"%2\" (position %3), expected \"%4\" (position %5)")
                                     .arg(i)
                                     .arg(QString::fromUtf8(names[order[i]]))
                                     .arg(order[i])
                                     .arg(QString::fromUtf8(names[expected[i]]))
                                     .arg(expected[i])));
        }
    }
};

QTEST_GUILESS_MAIN(NameCollationTest)
#include "NameCollationTest.moc"
