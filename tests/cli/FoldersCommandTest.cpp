// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// root (1,100,010 bytes without the hidden and sparse files): a (1.1 MB) > a/b (1 MB) >
// a/b/c (600 KB) > a/b/c/d (500 KB); z (10 bytes); a hidden folder, which the scan records
// unless told not to, and an empty one, which it never records. With `sparse`, s holds a
// sparse image of 5 MB that takes no space on disk: largest by size, smallest on disk.
QByteArray writeTree(const TestHome& home, bool sparse = false)
{
    const QByteArray root = home.file("Tree");
    writeFile(root + "/a/one", 100000);
    writeFile(root + "/a/b/two", 400000);
    writeFile(root + "/a/b/c/three", 100000);
    writeFile(root + "/a/b/c/d/four", 500000);
    // Byte 0xff makes this folder name invalid UTF-8; reports show it as z followed by U+FFFD (the
    // bytes \xef\xbf\xbd).
    writeFile(root + "/z\xff/five", 10);
    // 9999 bytes in one file: the difference between the counts with and without hidden folders.
    writeFile(root + "/.hidden/six", 9999);
    makeFolder(root + "/empty");
    if (sparse) {
        makeFolder(root + "/s");
        // ftruncate lengthens the file to 5,000,000 bytes without writing any data, so no blocks
        // are allocated for it.
        const int fd = ::open((root + "/s/disk.img").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, 5'000'000) != 0)
            qFatal("cannot make a sparse file");
        ::close(fd);
    }
    return root;
}

// What du counts below `folder`: st_blocks × 512 of each regular file once, hidden names
// included or not.
qint64 spaceOnDiskBelow(const QByteArray& folder, bool includeHidden)
{
    // nftw takes a plain function pointer, so the lambda can capture nothing; these statics carry
    // the state instead, and each call resets them before the walk.
    static qint64 total;
    static QSet<QPair<quint64, quint64>>* seen;
    static bool hidden;
    QSet<QPair<quint64, quint64>> files;
    total = 0;
    seen = &files;
    hidden = includeHidden;
    ::nftw(
        folder.constData(),
        [](const char* path, const struct stat* st, int type, struct FTW* at) -> int {
            // at->base is the offset of the last path component, so this tests whether the name
            // starts with a dot; a hidden folder is skipped whole, which works only because
            // FTW_ACTIONRETVAL is set.
            if (!hidden && path[at->base] == '.')
                return type == FTW_D ? FTW_SKIP_SUBTREE : FTW_CONTINUE;
            // A file reached through several hard links shares one (device, inode) pair and is
            // counted once, as du does.
            if (type == FTW_F && S_ISREG(st->st_mode) && !seen->contains({st->st_dev, st->st_ino})) {
                seen->insert({st->st_dev, st->st_ino});
                total += qint64(st->st_blocks) * 512;
            }
            return FTW_CONTINUE;
        },
        16, FTW_PHYS | FTW_ACTIONRETVAL);
    return total;
}

} // namespace

class FoldersCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsAnIndentedTreeOfTheLargestFolders()
    {
        TestHome home;
        const QByteArray root = writeTree(home, true);
        // Depth 2 shows the root, its children and their children, so a/b/c and a/b/c/d are left
        // out; --no-hidden drops .hidden.
        const CliRun run = CliRunner::inHome(home).run({"scan", root, "--folders", "--depth", "2", "--no-hidden"});
        QCOMPARE(run.exitCode, 0);
        // Cuts off everything the report prints before the folder tree.
        const QByteArray report = run.out.sliced(run.out.indexOf("Folders:\n"));
        // Sized and ordered by space on disk: the sparse image's folder comes last.
        QCOMPARE(report, "Folders:\n"
                         "      1.1 MB  " +
                             root +
                             "\n"
                             "      1.1 MB    a\n"
                             "        1 MB      b\n"
                             "        4 KB    z\xef\xbf\xbd\n"
                             "     Zero KB    s\n");
    }

    void jsonListsFoldersDownToTheDepth_data()
    {
        QTest::addColumn<QByteArrayList>("depthArguments");
        // For example "1 a 1100000 4": depth 1, folder a, 1,100,000 bytes in 4 files.
        QTest::addColumn<QStringList>("expected"); // "depth relative-path bytes fileCount"
        // The root's 1,100,010 is 100,000 + 400,000 + 100,000 + 500,000 + 10. a/b/c/d, at depth 4,
        // lies below the default depth, and each subtree is listed before the next sibling.
        QTest::newRow("default depth 3") << QByteArrayList{"--no-hidden"}
                                         << QStringList{"0 . 1100010 5", "1 a 1100000 4", "2 a/b 1000000 3",
                                                        "3 a/b/c 600000 2", "1 z\xef\xbf\xbd 10 1"};
        QTest::newRow("depth 0: the folder alone")
            << QByteArrayList{"--depth", "0", "--no-hidden"} << QStringList{"0 . 1100010 5"};
        // With hidden folders counted the root gains 9999 bytes and one file: 1,110,009 bytes in
        // 6. .hidden, at 9999 bytes, comes before the 10-byte z.
        QTest::newRow("hidden folders count")
            << QByteArrayList{"--depth", "1"}
            << QStringList{"0 . 1110009 6", "1 a 1100000 4", "1 .hidden 9999 1", "1 z\xef\xbf\xbd 10 1"};
    }
    void jsonListsFoldersDownToTheDepth()
    {
        QFETCH(QByteArrayList, depthArguments);
        QFETCH(QStringList, expected);
        TestHome home;
        const QByteArray root = writeTree(home);
        const CliRun run =
            CliRunner::inHome(home).run(QByteArrayList{"scan", root, "--json", "--folders"} + depthArguments);
        QCOMPARE(run.exitCode, 0);
        const QJsonArray folders = QJsonDocument::fromJson(run.out).object().value("folders").toArray();
        QStringList seen;
        for (const QJsonValue& value : folders) {
            const QJsonObject folder = value.toObject();
            const QString path = folder.value("path").toString();
            // The root is shown as "."; for any other folder the root prefix and its slash are
            // removed.
            const QString relative = path == QString::fromUtf8(root) ? "." : path.mid(root.size() + 1);
            seen.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(folder.value("depth").toInt())
                            .arg(relative)
                            .arg(folder.value("bytes").toInteger())
                            .arg(folder.value("fileCount").toInteger()));
            // pathBase64 carries the exact bytes when the path field alone cannot; otherwise the
            // UTF-8 path is the exact path.
            const QByteArray exact = folder.contains("pathBase64")
                                         ? QByteArray::fromBase64(folder.value("pathBase64").toString().toLatin1())
                                         : path.toUtf8();
            if (relative.startsWith('z'))
                QCOMPARE(exact, root + "/z\xff");
            // allocatedBytes must match the du-style count of the same folder, with hidden files
            // counted exactly when --no-hidden is absent.
            QCOMPARE(folder.value("allocatedBytes").toInteger(),
                     spaceOnDiskBelow(exact, !depthArguments.contains("--no-hidden")));
        }
        QCOMPARE(seen, expected);
    }

    void withoutFoldersTheReportHasNone()
    {
        TestHome home;
        const CliRun run = CliRunner::inHome(home).run({"scan", writeTree(home), "--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QJsonDocument::fromJson(run.out).object().contains("folders"));
    }

    void badDepthIsAUsageError_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("negative") << QByteArrayList{"--folders", "--depth", "-1"};
        QTest::newRow("not a number") << QByteArrayList{"--folders", "--depth", "deep"};
        QTest::newRow("missing") << QByteArrayList{"--folders", "--depth"};
        // --depth is refused unless --folders is given.
        QTest::newRow("depth without folders") << QByteArrayList{"--depth", "2"};
    }
    void badDepthIsAUsageError()
    {
        QFETCH(QByteArrayList, arguments);
        TestHome home;
        const CliRun run = CliRunner::inHome(home).run(QByteArrayList{"scan", writeTree(home)} + arguments);
        // Each bad depth is expected to end with status 2 before anything is printed to standard
        // output.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FoldersCommandTest)
#include "FoldersCommandTest.moc"
