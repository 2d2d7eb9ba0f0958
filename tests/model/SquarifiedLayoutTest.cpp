// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SquarifiedLayout.h"

#include <QTest>

#include <random>

// Checks squarify against the rules of a tiling: one rectangle per weight, each with an area in
// proportion to its weight, none outside the area or overlapping another, and together covering
// the whole area.
class SquarifiedLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows cover a single weight, ties, a vast spread between weights, an area much taller
    // than wide, and trailing zero weights. The random row is seeded with 7, so it is the same on
    // every run.
    void tilesTheAreaInProportion_data()
    {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QRectF>("area");
        QTest::newRow("one") << QList<double>{5} << QRectF(10, 20, 300, 200);
        QTest::newRow("equal") << QList<double>{1, 1, 1, 1, 1, 1, 1} << QRectF(0, 0, 640, 480);
        QTest::newRow("classic example") << QList<double>{6, 6, 4, 3, 2, 2, 1} << QRectF(0, 0, 6, 4);
        QTest::newRow("one huge, many tiny") << QList<double>{1e12, 3, 2, 2, 1, 1, 1, 1} << QRectF(0, 0, 800, 600);
        QTest::newRow("tall area") << QList<double>{9, 5, 4, 1} << QRectF(0, 0, 40, 900);
        QTest::newRow("trailing zeros") << QList<double>{3, 2, 0, 0} << QRectF(0, 0, 100, 100);
        QList<double> many;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> size(1, 1e6);
        for (int i = 0; i < 2000; ++i)
            many.append(size(random));
        // Sorted largest first, the same order as the hand-written rows.
        std::sort(many.begin(), many.end(), std::greater<>());
        QTest::newRow("two thousand random sizes") << many << QRectF(0, 0, 1024, 700);
    }
    void tilesTheAreaInProportion()
    {
        QFETCH(QList<double>, weights);
        QFETCH(QRectF, area);
        const QList<QRectF> rects = squarify(weights, area);
        QCOMPARE(rects.size(), weights.size());
        double total = 0;
        for (double weight : weights)
            total += weight;
        const double areaSize = area.width() * area.height();
        // The allowed error scales with the area: for 640 by 480 it is 307200 * 1e-9, about
        // 0.0003, which passes rounding but not a misplaced share.
        const double tolerance = areaSize * 1e-9;
        double covered = 0;
        for (qsizetype i = 0; i < rects.size(); ++i) {
            const QRectF& r = rects[i];
            // The weight's share of the area. In the classic row the weights sum to 24, so weight
            // 6 in the 6 by 4 area expects 6 / 24 * 24 = 6.
            const double expected = weights[i] / total * areaSize;
            QVERIFY2(std::abs(r.width() * r.height() - expected) <= tolerance + expected * 1e-9,
                     qPrintable(QStringLiteral("rectangle %1 is out of proportion").arg(i)));
            QVERIFY2(r.width() >= 0 && r.height() >= 0, "negative size");
            // Empty rectangles, such as those of zero weights, may lie anywhere. Any other
            // rectangle may pass an edge of the area by at most 1e-6.
            QVERIFY2(r.isEmpty() || area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r), "outside the area");
            covered += r.width() * r.height();
        }
        // The per-rectangle tolerance is summed, so the bound grows with the count: 2000
        // rectangles in 1024 by 700 allow about 2000 * 0.00072 = 1.43.
        QVERIFY(std::abs(covered - areaSize) <= tolerance * rects.size() + 1e-6);
        // No two overlap (beyond rounding); with the covered area equal to the whole, the
        // rectangles tile it.
        for (qsizetype i = 0; i < rects.size(); ++i) {
            // Each pair is checked once, with j above i; for 2000 rectangles that is about two
            // million intersections.
            for (qsizetype j = i + 1; j < rects.size(); ++j) {
                const QRectF overlap = rects[i].intersected(rects[j]);
                QVERIFY2(overlap.width() * overlap.height() <= 1e-6,
                         qPrintable(QStringLiteral("rectangles %1 and %2 overlap").arg(i).arg(j)));
            }
        }
    }

    // Squarified: equal weights in a square come out as squares, not slivers.
    void equalWeightsInASquareAreSquares()
    {
        // Sixteen equal weights in a 400 square fit as four rows of four 100 by 100 squares. A
        // side ratio within 1 percent of 1 allows for rounding.
        for (const QRectF& r : squarify(QList<double>(16, 1.0), QRectF(0, 0, 400, 400)))
            QVERIFY2(std::max(r.width() / r.height(), r.height() / r.width()) < 1.01, "not a square");
    }

    void nothingToLayOut()
    {
        // Empty input gives an empty list. For all-zero weights or a zero-width area, every
        // rectangle that comes back must be empty.
        QCOMPARE(squarify({}, QRectF(0, 0, 10, 10)), QList<QRectF>{});
        for (const QRectF& r : squarify({0, 0}, QRectF(0, 0, 10, 10)))
            QVERIFY(r.isEmpty());
        for (const QRectF& r : squarify({4, 1}, QRectF(0, 0, 0, 10)))
            QVERIFY(r.isEmpty());
    }
};

// Creates a QCoreApplication, not a QApplication, because the layout needs no GUI.
QTEST_GUILESS_MAIN(SquarifiedLayoutTest)
#include "SquarifiedLayoutTest.moc"
