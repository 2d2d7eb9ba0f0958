// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/JsonPaths.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace testsupport;

namespace {
// Runs the command line with HOME set to `home`; QFile::encodeName turns each argument back into
// bytes, so a path got from QFile::decodeName reaches the command as the same bytes it started as.
CliRun runCli(const QStringList& arguments, const QByteArray& home)
{
    CliRunner runner;
    // The command sees the temporary home as the user's home, which the Downloads and Documents
    // places in the fixture rely on.
    runner.setVariable(QStringLiteral("HOME"), home);
    QByteArrayList encoded;
    for (const QString& a : arguments)
        encoded << QFile::encodeName(a);
    return runner.run(encoded);
}

// Three identical 3 MB files (the one with the long name loses the keeper score), two
// identical 2 MB files (the Documents one keeps), an old disk image in Downloads (safe),
// and a same-size decoy.
struct Fixture {
    TestHome home;
    // Relative to the home, so the same string serves home.file() when writing and path() when
    // matching the absolute path the report gives.
    QString longName = QStringLiteral("x/a-name-long-enough-to-cost-two-more-points/c.bin");
    Fixture()
    {
        // The last argument is what sets the identical files apart from the decoy, which shares
        // their 2 MB size but not their contents.
        writeFile(home.file(longName.toUtf8()), 3'000'000, std::nullopt, 'c');
        writeFile(home.file("x/c.bin"), 3'000'000, std::nullopt, 'c');
        writeFile(home.file("x/y/c.bin"), 3'000'000, std::nullopt, 'c');
        writeFile(home.file("Downloads/r.pdf"), 2'000'000, std::nullopt, 'r');
        writeFile(home.file("Documents/r.pdf"), 2'000'000, std::nullopt, 'r');
        writeFile(home.file("Documents/decoy.pdf"), 2'000'000, std::nullopt, 'd');
        // The only file given a fixed past modification time rather than the present one; at 1.2
        // MB it is expected last in the size-ordered safe list.
        writeFile(home.file("Downloads/old.dmg"), 1'200'000, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), 'o');
    }
    // Builds the absolute path as the report writes it: the decoded home path, a slash, then the
    // relative part.
    QString path(const QString& relative) const { return QString::fromUtf8(home.path()) + '/' + relative; }
};
} // namespace

class DuplicatesCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jsonListsGroupsKeeperFirstAndTheSafeList()
    {
        const Fixture fixture;
        const CliRun run =
            runCli({"scan", QFile::decodeName(fixture.home.path()), "--duplicates", "--json"}, fixture.home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData()); // quiet when piped
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value("duplicatesAnalyzed").toBool(), true);

        const QJsonArray groups = json.value("duplicateGroups").toArray();
        // The decoy has the size of the r.pdf pair but other contents, so it forms no third group;
        // the 3 MB group comes first.
        QCOMPARE(groups.size(), 2);
        const QJsonObject three = groups.at(0).toObject();
        // Reclaimable bytes count every member but the keeper: 2 × 3,000,000 = 6,000,000.
        QCOMPARE(three.value("reclaimableBytes").toInteger(), 6'000'000);
        const QJsonArray threeMembers = three.value("members").toArray();
        QCOMPARE(threeMembers.size(), 3);
        // Members are listed keeper first, so the long-named file, which scores lowest, is
        // expected last.
        QCOMPARE(threeMembers.last().toString(), fixture.path(fixture.longName));
        const QJsonObject two = groups.at(1).toObject();
        // One copy besides the keeper: 1 × 2,000,000.
        QCOMPARE(two.value("reclaimableBytes").toInteger(), 2'000'000);
        QCOMPARE(two.value("members").toArray(),
                 (QJsonArray{fixture.path("Documents/r.pdf"), fixture.path("Downloads/r.pdf")}));

        // Copies join the safe list; largest first.
        const QJsonArray safe = json.value("safeCleanupItems").toArray();
        // Four entries: the two 3 MB copies, then Downloads/r.pdf (2 MB), then old.dmg (1.2 MB),
        // which is why indices 2 and 3 are checked.
        QCOMPARE(safe.size(), 4);
        // The keeper of a group must never appear among the items to delete.
        QVERIFY(!safe.contains(threeMembers.first()));
        QVERIFY(safe.contains(threeMembers.at(1)) && safe.contains(threeMembers.at(2)));
        QCOMPARE(safe.at(2).toString(), fixture.path("Downloads/r.pdf"));
        QCOMPARE(safe.at(3).toString(), fixture.path("Downloads/old.dmg"));
    }

    void groupsAndTheSafeListKeepExactPaths()
    {
        TestHome home;
        const QByteArray keeper = home.file("Documents/r.pdf");
        // Byte 0xff makes this name invalid UTF-8; exactPaths below must give back these bytes
        // unchanged.
        const QByteArray copy = home.file("Downloads/r\xff.pdf");
        writeFile(keeper, 2'000'000, std::nullopt, 'r');
        writeFile(copy, 2'000'000, std::nullopt, 'r');
        const CliRun run = runCli({"scan", QFile::decodeName(home.path()), "--duplicates", "--json"}, home.path());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QJsonArray groups = json.value("duplicateGroups").toArray();
        QCOMPARE(groups.size(), 1);
        const QJsonObject group = groups.at(0).toObject();
        QCOMPARE(exactPaths(group, "members"), (QByteArrayList{keeper, copy}));
        // The keeper's name is valid UTF-8, and the report is expected to hold null in its
        // membersBase64 slot rather than an encoded form.
        QCOMPARE(group.value("membersBase64").toArray().at(0), QJsonValue(QJsonValue::Null));
        QCOMPARE(exactPaths(json, "safeCleanupItems"), QByteArrayList{copy});
        // Even for the 0xff name, the safe list entry keeps a string form.
        QVERIFY(json.value("safeCleanupItems").toArray().at(0).isString());
    }

    // A copy whose file has another name frees nothing: the report says so, counts none of
    // its bytes and leaves it out of the safe list.
    void copyWithAnotherNameFreesNoSpace()
    {
        TestHome home;
        const QByteArray keeper = home.file("Documents/r.pdf");
        const QByteArray copy = home.file("Downloads/r.pdf");
        writeFile(keeper, 2'000'000, std::nullopt, 'r');
        writeFile(copy, 2'000'000, std::nullopt, 'r');
        // A second hard link to the copy, placed beside the home rather than inside it, so
        // removing the copy would leave its data reachable and free nothing.
        QCOMPARE(::link(copy.constData(), home.file("../r.pdf").constData()), 0);
        const QString folder = QFile::decodeName(home.path());
        const QJsonObject json =
            QJsonDocument::fromJson(runCli({"scan", folder, "--duplicates", "--json"}, home.path()).out).object();
        const QJsonObject group = json.value("duplicateGroups").toArray().at(0).toObject();
        QCOMPARE(exactPaths(group, "members"), (QByteArrayList{keeper, copy}));
        // One flag per member, in member order: the keeper false, the linked copy true.
        QCOMPARE(group.value("freesNoSpace").toArray(), (QJsonArray{false, true}));
        // The default of -1 keeps a missing field from passing as 0.
        QCOMPARE(group.value("reclaimableBytes").toInteger(-1), 0);
        QCOMPARE(json.value("safeCleanupItems").toArray(), QJsonArray{});

        // Same run without --json, to check the human report explains why the copy is worth
        // nothing.
        const CliRun text = runCli({"scan", folder, "--duplicates"}, home.path());
        QVERIFY2(text.out.contains("    copy   " + copy + " (Frees no space: this file has another name)\n"),
                 text.out.constData());
    }

    void withoutTheOptionNothingIsVerified()
    {
        const Fixture fixture;
        const CliRun run = runCli({"scan", QFile::decodeName(fixture.home.path()), "--json"}, fixture.home.path());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // Without --duplicates, both keys are expected to be absent, not present and empty.
        QVERIFY(!json.contains("duplicateGroups"));
        QVERIFY(!json.contains("safeCleanupItems"));
    }

    void humanReportMarksTheKeeper()
    {
        const Fixture fixture;
        const CliRun run =
            runCli({"scan", QFile::decodeName(fixture.home.path()), "--duplicates"}, fixture.home.path());
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        // 8 MB is the sum of the two groups: 6,000,000 + 2,000,000 bytes.
        QVERIFY2(out.contains("Exact duplicates: 2 groups, 8 MB reclaimable"), run.out.constData());
        QVERIFY(out.contains("keeper " + fixture.path("Documents/r.pdf")));
        QVERIFY(out.contains("copy   " + fixture.path("Downloads/r.pdf")));
        // Four files, the same four the JSON safe list holds.
        QVERIFY(out.contains("Safe to delete, with verified copies: 4 files"));
    }
};

QTEST_GUILESS_MAIN(DuplicatesCommandTest)
#include "DuplicatesCommandTest.moc"
