// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreemapLabels.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Label i gets a 10×10 rect at x = i*10, a flag that is true on even rows, and black. For example,
// {"a","b"} gives rects at x 0 and 10. Equal text at the same index therefore yields an identical
// label, so only text differences can count as changes.
QList<TreemapLabel> labelsNamed(const QStringList& texts)
{
    QList<TreemapLabel> labels;
    for (qsizetype i = 0; i < texts.size(); ++i)
        labels.append({QRectF(i * 10, 0, 10, 10), texts[i], i % 2 == 0, Qt::black});
    return labels;
}

// Reads each row back through TextRole, so the test sees what a view would show and not the
// model's internal list.
QStringList textsOf(const TreemapLabels& model)
{
    QStringList texts;
    for (int i = 0; i < model.rowCount(); ++i)
        texts.append(model.data(model.index(i), TreemapLabels::TextRole).toString());
    return texts;
}

} // namespace

// A new set of labels changes the rows in place: a view keeps its text items, and hears of
// exactly the rows that changed, were added or went away.
class TreemapLabelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNewSetChangesOnlyTheDifference_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("changed"); // first and last row announced as changed, or none
        QTest::addColumn<QList<int>>("inserted");
        QTest::addColumn<QList<int>>("removed");

        QTest::newRow("from nothing") << QStringList{} << QStringList{"a", "b"} << QList<int>{} << QList<int>{0, 1}
                                      << QList<int>{};
        QTest::newRow("the same again") << QStringList{"a", "b"} << QStringList{"a", "b"} << QList<int>{}
                                        << QList<int>{} << QList<int>{};
        QTest::newRow("one text changes") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "x", "y", "d"}
                                          << QList<int>{1, 2} << QList<int>{} << QList<int>{};
        // Row 0 goes from "a" to "z" and is reported as changed over the range 0 to 0. Row 1 stays
        // "b" and is not announced. Rows 2 and 3 are new.
        QTest::newRow("more labels") << QStringList{"a", "b"} << QStringList{"z", "b", "c", "d"} << QList<int>{0, 0}
                                     << QList<int>{2, 3} << QList<int>{};
        QTest::newRow("fewer labels") << QStringList{"a", "b", "c"} << QStringList{"a"} << QList<int>{} << QList<int>{}
                                      << QList<int>{1, 2};
        QTest::newRow("to nothing") << QStringList{"a", "b"} << QStringList{} << QList<int>{} << QList<int>{}
                                    << QList<int>{0, 1};
    }
    void aNewSetChangesOnlyTheDifference()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, changed);
        QFETCH(QList<int>, inserted);
        QFETCH(QList<int>, removed);
        TreemapLabels model;
        // The first set is loaded before the spies exist, so only the signals from the second
        // setLabels are counted.
        model.setLabels(labelsNamed(before));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        model.setLabels(labelsNamed(after));

        QCOMPARE(textsOf(model), after);
        // A reset would make a view throw away and rebuild every text item, so none is allowed.
        QCOMPARE(resets.size(), 0);
        const auto rangeOf = [](const QSignalSpy& spy, int first, int last) {
            if (spy.isEmpty())
                return QList<int>{};
            // dataChanged carries the top-left and bottom-right indexes as its first two
            // arguments, and their rows give the changed range.
            return QList<int>{spy.at(0).at(first).value<QModelIndex>().row(),
                              spy.at(0).at(last).value<QModelIndex>().row()};
        };
        const auto rowsOf = [](const QSignalSpy& spy) {
            // rowsInserted and rowsRemoved carry the parent, first row and last row, so arguments
            // 1 and 2 give the range.
            return spy.isEmpty() ? QList<int>{} : QList<int>{spy.at(0).at(1).toInt(), spy.at(0).at(2).toInt()};
        };
        // At most one signal of each kind, so each kind of difference must be announced as a
        // single contiguous range.
        QVERIFY(changes.size() <= 1 && inserts.size() <= 1 && removals.size() <= 1);
        QCOMPARE(rangeOf(changes, 0, 1), changed);
        QCOMPARE(rowsOf(inserts), inserted);
        QCOMPARE(rowsOf(removals), removed);
    }
};

QTEST_MAIN(TreemapLabelsTest)
#include "TreemapLabelsTest.moc"
