// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every argument comes back byte for byte; valid UTF-8 reads as the text it encodes, so
    // option names and words compare as usual.
    void bytesSurviveTheTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plainText"); // decodes exactly as UTF-8 does
        QTest::newRow("ASCII option") << QByteArray("--json") << true;
        QTest::newRow("non-Latin script")
            << QByteArray("\xd0\xbf\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 \xe6\x96\x87") << true;
        QTest::newRow("four-byte emoji") << QByteArray("\xf0\x9f\x98\x80") << true;
        QTest::newRow("low surrogate in the escape range") << QByteArray("\xf0\x9f\x82\x80") << true; // U+1F080
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << false;
        QTest::newRow("stray byte after an emoji") << QByteArray("\xf0\x9f\x98\x80\xff") << false;
        QTest::newRow("escape-range byte after an emoji") << QByteArray("\xf0\x9f\x98\x80\x80") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << false;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("sequence cut short") << QByteArray("cut \xe2\x82") << false;
        QTest::newRow("option with a value not UTF-8") << QByteArray("--into=/tmp/\xff\xfe") << false;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void bytesSurviveTheTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plainText);
        const QString text = commandline::argumentText(bytes);
        QCOMPARE(commandline::argumentBytes(text), bytes);
        QCOMPARE(text == QString::fromUtf8(bytes), plainText);
    }

    // The ASCII part of an argument stays readable, so "--name=VALUE" splits at the "=".
    void asciiStaysReadable()
    {
        const QString text = commandline::argumentText("--into=/tmp/\xff");
        QVERIFY(text.startsWith(QStringLiteral("--into=/tmp/")));
        QCOMPARE(commandline::argumentBytes(text.mid(7)), QByteArray("/tmp/\xff"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
