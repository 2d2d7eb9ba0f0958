// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ByteCountFormat.h"

#include <QLocale>
#include <QTest>

class ByteCountFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pins the default locale to US English so the expected texts, with their point decimals and
    // comma grouping, do not depend on the machine running the test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void format_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "Zero KB";
        QTest::newRow("one") << qint64(1) << "1 byte";
        QTest::newRow("bytes") << qint64(999) << "999 bytes";
        // 1500 bytes is 1.5 KB, which the expected text rounds to a whole 2 KB.
        QTest::newRow("kilobytes round") << qint64(1500) << "2 KB";
        // Rounding 999,999 bytes carries into the next unit, giving 1 MB rather than 1000 KB.
        QTest::newRow("just below a megabyte") << qint64(999'999) << "1 MB";
        QTest::newRow("one and a half MB") << qint64(1'500'000) << "1.5 MB";
        QTest::newRow("whole MB") << qint64(4'000'000) << "4 MB";
        // Units step by 1000, and at most two decimals are kept: 1,234,567,890 bytes reads 1.23
        // GB.
        QTest::newRow("GB two decimals") << qint64(1'234'567'890) << "1.23 GB";
        QTest::newRow("TB") << qint64(2'000'000'000'000) << "2 TB";
        QTest::newRow("grouping") << qint64(123'456'000'000'000'000) << "123.46 PB";
    }
    void format()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatByteCount(bytes), text);
    }

    void pluralCountKeepsWhatPluralRulesRead_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("largest int") << qint64(2'147'483'647) << 2'147'483'647;
        // Above the largest int the rows expect a million plus the count's last six digits:
        // 2,147,483,648 gives 483,648 plus 1,000,000, that is 1,483,648.
        QTest::newRow("one past the largest int") << qint64(2'147'483'648) << 1'483'648;
        QTest::newRow("ends in 01") << qint64(5'000'000'000'001) << 1'000'001;
        QTest::newRow("ends in a million") << qint64(9'001'000'000) << 1'000'000;
    }
    void pluralCountKeepsWhatPluralRulesRead()
    {
        QFETCH(qint64, count);
        QFETCH(int, expected);
        QCOMPARE(pluralCount(count), expected);
    }

    // English reads right without a catalogue: its singular, its plural, the locale's grouping.
    void fileCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 files";
        QTest::newRow("one") << qint64(1) << "1 file";
        QTest::newRow("two") << qint64(2) << "2 files";
        // The comma comes from the locale set in initTestCase.
        QTest::newRow("grouped") << qint64(12'345) << "12,345 files";
    }
    void fileCount()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(fileCountText(count), text);
    }
};

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(ByteCountFormatTest)
#include "ByteCountFormatTest.moc"
