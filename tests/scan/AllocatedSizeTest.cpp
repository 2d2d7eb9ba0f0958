// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/AllocatedSize.h"
#include "support/TestSupport.h"

#include <QTest>

#include <sys/stat.h>

using namespace testsupport;

class AllocatedSizeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sumsTheBlocksOfEveryFileHiddenOnesIncluded()
    {
        TestHome home;
        // A path that does not exist counts as 0 rather than failing.
        QCOMPARE(allocatedSize(home.file("missing")), 0);
        writeFile(home.file("one/a"), 1);
        struct stat st;
        QCOMPARE(::stat(home.file("one/a").constData(), &st), 0);
        // st_blocks counts 512-byte units, so this is the disk space a 1-byte file really takes,
        // usually a whole block.
        const qint64 oneFile = qint64(st.st_blocks) * 512;
        QVERIFY(oneFile > 1);
        QCOMPARE(allocatedSize(home.file("one")), oneFile);
        writeFile(home.file("one/.hidden"), 1);
        // The hidden file has the same size as the first, so including it must exactly double the
        // total.
        QCOMPARE(allocatedSize(home.file("one")), 2 * oneFile);
    }
};

QTEST_GUILESS_MAIN(AllocatedSizeTest)
#include "AllocatedSizeTest.moc"
