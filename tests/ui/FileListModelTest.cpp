// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileListModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Items named by letters: "ABC" is three items; the same letter is the same item.
class Letters {
public:
    // Returns one FileItem per letter, creating each item on first use and caching it, so "ABC"
    // followed by "AXC" gives the very same items for A and C; the model can then see those rows
    // as unchanged and only B as different.
    FileList operator()(const QByteArray& letters)
    {
        FileList out;
        for (char letter : letters) {
            if (!m_items.contains(letter))
                m_items.insert(letter, FileItem::make(QByteArray("/h/") + letter, 1, std::nullopt));
            out.append(m_items.value(letter));
        }
        return out;
    }

private:
    // Holds the item for each letter seen so far; it lives as long as this Letters object, so one
    // test row's before and after lists share items.
    QHash<char, FileItem> m_items;
};

// "first-last" of each signal's rows, in the order emitted.
QStringList ranges(const QSignalSpy& spy, int first, int last)
{
    // Builds one "first-last" string per emitted signal, reading the arguments at positions first
    // and last.
    QStringList out;
    for (const QList<QVariant>& call : spy) {
        // dataChanged passes QModelIndex arguments, while rowsInserted and rowsRemoved pass plain
        // ints after the parent index; this lambda turns either kind into a row number, so
        // rowsInserted(parent, 2, 2) becomes "2-2".
        const auto row = [&](int at) {
            const QVariant value = call.at(at);
            return value.canConvert<QModelIndex>() ? value.value<QModelIndex>().row() : value.toInt();
        };
        out << QString::number(row(first)) + QLatin1Char('-') + QString::number(row(last));
    }
    return out;
}
} // namespace

class FileListModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the rows shown are inserted, removed or changed, whatever the list holds past them.
    void setItemsTouchesOnlyTheRowsShown_data()
    {
        // Each test row gives a limit on shown rows, the letters before and after setItems, and
        // the expected signal ranges as written by ranges().
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("changed");
        // With limit 2, only A and B are shown and they stay the same, so nothing is emitted even
        // though C, D become X, Y, Z.
        QTest::newRow("same rows shown, rest differs")
            << 2 << QByteArray("ABCD") << QByteArray("ABXYZ") << QStringList() << QStringList() << QStringList();
        // Only row 1 differs, yet the expected dataChanged range covers the shown rows from 0 to
        // 1.
        QTest::newRow("a shown row differs")
            << 2 << QByteArray("ABCD") << QByteArray("AXCD") << QStringList() << QStringList() << QStringList{"0-1"};
        QTest::newRow("reordered") << 5 << QByteArray("AB") << QByteArray("BA") << QStringList() << QStringList()
                                   << QStringList{"0-1"};
        QTest::newRow("grows: rows added after the shown ones")
            << 5 << QByteArray("AB") << QByteArray("ABC") << QStringList{"2-2"} << QStringList() << QStringList();
        // Limit 3: shown rows grow from 1 to 3, so rows 1-2 are inserted, and D and E stay beyond
        // the limit with no signal.
        QTest::newRow("grows past the limit")
            << 3 << QByteArray("A") << QByteArray("ABCDE") << QStringList{"1-2"} << QStringList() << QStringList();
        QTest::newRow("shrinks") << 5 << QByteArray("ABC") << QByteArray("AB") << QStringList() << QStringList{"2-2"}
                                 << QStringList();
        // Rows 1-2 are removed first, then the single remaining row 0 is reported as changed from
        // C to X.
        QTest::newRow("shrinks and changes")
            << 5 << QByteArray("ABC") << QByteArray("X") << QStringList() << QStringList{"1-2"} << QStringList{"0-0"};
        QTest::newRow("unlimited") << int(FileListModel::kUnlimited) << QByteArray("ABC") << QByteArray("ABD")
                                   << QStringList() << QStringList() << QStringList{"0-2"};
    }
    void setItemsTouchesOnlyTheRowsShown()
    {
        QFETCH(int, limit);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, inserted);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, changed);
        Letters letters;
        FileListModel model(nullptr);
        // The limit and the first list are set before the spies exist, so the signals from filling
        // the model are not counted.
        model.setLimit(limit);
        model.setItems(letters(before));
        QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        model.setItems(letters(after));
        // rowsInserted and rowsRemoved carry (parent, first, last), so positions 1 and 2;
        // dataChanged carries (topLeft, bottomRight), so positions 0 and 1.
        QCOMPARE(ranges(insertedSpy, 1, 2), inserted);
        QCOMPARE(ranges(removedSpy, 1, 2), removed);
        QCOMPARE(ranges(changedSpy, 0, 1), changed);
        // Worked numbers: limit 3 with "ABCDE" shows 3 rows, and unlimited with "ABD" shows all 3.
        const int shown = limit == FileListModel::kUnlimited ? int(after.size()) : std::min(limit, int(after.size()));
        QCOMPARE(model.rowCount(), shown);
    }
};

// Runs without a GUI application, since the model needs no window.
QTEST_GUILESS_MAIN(FileListModelTest)
#include "FileListModelTest.moc"
