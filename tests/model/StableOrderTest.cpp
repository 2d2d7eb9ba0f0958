// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StableOrder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>
#include <numeric>

Q_DECLARE_METATYPE(std::vector<quint64>)

namespace {
constexpr quint64 kTop = std::numeric_limits<quint64>::max();

std::vector<quint64> radixOrder(std::vector<quint64> values)
{
    stableOrder(values);
    return values;
}

// What a stable comparison sort of the positions gives.
std::vector<quint64> comparedOrder(const std::vector<quint64>& values)
{
    std::vector<quint64> order(values.size());
    std::iota(order.begin(), order.end(), quint64(0));
    std::stable_sort(order.begin(), order.end(), [&](quint64 a, quint64 b) { return values[a] < values[b]; });
    return order;
}
} // namespace

class StableOrderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersSmallLists_data()
    {
        QTest::addColumn<std::vector<quint64>>("values");
        QTest::addColumn<std::vector<quint64>>("order");
        QTest::newRow("none") << std::vector<quint64>{} << std::vector<quint64>{};
        QTest::newRow("one") << std::vector<quint64>{kTop} << std::vector<quint64>{0};
        QTest::newRow("all equal") << std::vector<quint64>{4, 4, 4} << std::vector<quint64>{0, 1, 2};
        QTest::newRow("ties keep position order")
            << std::vector<quint64>{9, 0, 9, 0, 5} << std::vector<quint64>{1, 3, 4, 0, 2};
        // Too spread out to share 64 bits with a position: the wide keys.
        QTest::newRow("full range") << std::vector<quint64>{kTop, 0, kTop, 1} << std::vector<quint64>{1, 3, 0, 2};
    }
    void ordersSmallLists()
    {
        QFETCH(std::vector<quint64>, values);
        QFETCH(std::vector<quint64>, order);
        QCOMPARE(radixOrder(values), order);
    }

    // Long lists fill every bucket and reach the lower digits; the bits that vary decide
    // which bytes are skipped and whether the keys pack.
    void agreesWithAComparisonSort_data()
    {
        QTest::addColumn<quint64>("varying");
        QTest::newRow("many ties") << quint64(7);
        QTest::newRow("one byte") << quint64(0xff);
        QTest::newRow("file sizes") << (quint64(1) << 40) - 1;
        QTest::newRow("bytes between shared") << quint64(0xff00'0000'00ff);
        QTest::newRow("just packs") << (quint64(1) << 51) - 1; // with 13 position bits
        QTest::newRow("wide") << kTop;
    }
    void agreesWithAComparisonSort()
    {
        QFETCH(quint64, varying);
        QRandomGenerator random(42);
        std::vector<quint64> values(5000);
        const quint64 base = random.generate64() & ~varying;
        for (quint64& value : values)
            value = base | (random.generate64() & varying);
        QCOMPARE(radixOrder(values), comparedOrder(values));
    }
};

QTEST_GUILESS_MAIN(StableOrderTest)
#include "StableOrderTest.moc"
