// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "support/CliRunner.h"
#include "support/JsonPaths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace testsupport;

namespace {

// Writes `contents` at `path`, its folders created.
void writeAt(const QByteArray& path, const QByteArray& contents)
{
    // Creates the parent folders first, so a path can be written at any depth.
    makeFolder(paths::parent(path));
    writeRaw(path, contents);
}

// lumivane-cli in a temporary home, its Trash in ~/.local/share and its history in a state
// folder beside the home.
class HistoryFixture {
public:
    const TestHome& home() const { return m_home; }
    QByteArray file(const QByteArray& relative) const { return m_home.file(relative); }
    QByteArray trash() const { return m_home.file(".local/share/Trash"); }
    // The state home lies outside the home folder; run() passes it as XDG_STATE_HOME, and store()
    // names the history file expected below it.
    QByteArray stateHome() const { return m_home.root() + "/state"; }
    QByteArray store() const { return stateHome() + "/lumivane/history.sqlite"; }

    CliRun run(const QByteArrayList& arguments) const
    {
        // Each run builds a new runner, so every call is a separate process that can share state
        // only through the files on disk.
        CliRunner runner = CliRunner::inHome(m_home);
        runner.setVariable(QStringLiteral("XDG_STATE_HOME"), stateHome());
        return runner.run(arguments);
    }
    QJsonObject json(const QByteArrayList& arguments) const
    {
        const CliRun done = run(arguments);
        // Output that is not a JSON object gives an empty object, so the checks that follow fail
        // instead of crashing.
        return QJsonDocument::fromJson(done.out).object();
    }
    // The one cleanup `history --json` lists now.
    QJsonObject onlyCleanup() const
    {
        const QJsonArray cleanups = json({"history", "--json"}).value("cleanups").toArray();
        // Anything but exactly one cleanup gives an empty object, which makes later field checks
        // fail.
        return cleanups.size() == 1 ? cleanups[0].toObject() : QJsonObject();
    }
    void keepHistory(bool keep) const
    {
        // Overwrites the whole configuration file with the single setting.
        writeAt(m_home.file(".config/lumivane/lumivane.conf"),
                QByteArray("[General]\nlumivane.keep-history=") + (keep ? "true" : "false") + "\n");
    }

private:
    TestHome m_home;
};

QString cleanupId(const QJsonObject& cleanup)
{
    // The id as a decimal string, the form restore --cleanup takes.
    return QString::number(cleanup.value("id").toInteger());
}

} // namespace

class HistoryCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A cleanup by one process is put back by a later one, byte for byte, from the history.
    void aCleanupIsPutBackByteExactAfterARestart()
    {
        HistoryFixture fx;
        // Byte 0xe9 on its own is not valid UTF-8, so the history has to keep the name as raw
        // bytes.
        const QByteArray photo = fx.file("Pictures/caf\xe9 1.jpg"); // not UTF-8
        const QByteArray folder = fx.file("Projects/old build");
        writeAt(photo, seededBytes(3000, 1));
        writeAt(folder + "/a.o", seededBytes(700, 2));
        writeAt(folder + "/sub/b.o", seededBytes(300, 3));
        // The missing path cannot be moved, so the status is 1, but the two items that were moved
        // still make one cleanup with one item left in place.
        const CliRun moved = fx.run({"trash", "--json", photo, folder, fx.file("missing")});
        QCOMPARE(moved.exitCode, 1);

        QJsonObject cleanup = fx.onlyCleanup();
        QCOMPARE(cleanup.value("itemCount").toInt(), 2);
        QCOMPARE(cleanup.value("inTrashCount").toInt(), 2);
        QCOMPARE(cleanup.value("leftInPlaceCount").toInt(), 1);
        // The size recorded in the history must match the movedBytes that trash reported.
        QCOMPARE(cleanup.value("bytes").toInteger(),
                 QJsonDocument::fromJson(moved.out).object().value("movedBytes").toInteger());
        const QJsonArray items = cleanup.value("items").toArray();
        QCOMPARE(exactPaths(items[0].toObject(), "originalPath"), QByteArrayList{photo});
        QCOMPARE(items[0].toObject().value("whereabouts").toString(), QStringLiteral("inTrash"));
        const QString id = cleanupId(cleanup);
        const QByteArray listed = fx.run({"history"}).out;
        QVERIFY2(listed.contains(" 2 items, ") && listed.contains(", 2 still in the Trash"), listed.constData());

        // A dry run leaves the photo in the Trash; the next line checks that it has not
        // reappeared.
        CliRun run = fx.run({"restore", "--cleanup", id.toLatin1(), "--dry-run"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!existsNoFollow(photo));
        run = fx.run({"restore", "--cleanup", id.toLatin1()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("2 items put back, 0 stayed in the Trash."), run.out.constData());
        QCOMPARE(readRaw(photo), seededBytes(3000, 1));
        QCOMPARE(readRaw(folder + "/a.o"), seededBytes(700, 2));
        QCOMPARE(readRaw(folder + "/sub/b.o"), seededBytes(300, 3));
        // Both files/ and info/ must be empty, so restoring leaves no orphan .trashinfo behind.
        QCOMPARE(entryCount(fx.trash() + "/files"), 0);
        QCOMPARE(entryCount(fx.trash() + "/info"), 0);

        cleanup = fx.onlyCleanup();
        QCOMPARE(cleanup.value("inTrashCount").toInt(), 0);
        // items[1] is the folder; after the put-back its whereabouts change to putBack.
        QCOMPARE(cleanup.value("items").toArray()[1].toObject().value("whereabouts").toString(),
                 QStringLiteral("putBack"));
        // A second restore of the same cleanup finds nothing in the Trash and fails with status 1,
        // naming when each item was put back.
        run = fx.run({"restore", "--cleanup", id.toLatin1()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("Not in the Trash: " + fx.file("Projects/old build") + " — Put back on "),
                 run.out.constData());
    }

    // An entry that is not the one the cleanup moved there stays in the Trash, and nothing
    // arrives at the original place.
    void onlyTheEntryTheCleanupMovedGoesBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("emptied") << "emptied";
        QTest::newRow("replaced by another file") << "replaced";
        QTest::newRow("info file names another place") << "renamed";
    }

    void onlyTheEntryTheCleanupMovedGoesBack()
    {
        QFETCH(QString, change);
        HistoryFixture fx;
        const QByteArray kept = fx.file("Downloads/kept.zip");
        const QByteArray changed = fx.file("Downloads/changed.zip");
        writeFile(kept, 100);
        writeFile(changed, 200);
        // Both files leave in one trash run, so they belong to a single cleanup.
        QCOMPARE(fx.run({"trash", kept, changed}).exitCode, 0);
        const QByteArray entry = fx.trash() + "/files/changed.zip";
        const QByteArray info = fx.trash() + "/info/changed.zip.trashinfo";
        // emptied removes both the entry and its info; replaced puts a different file of the same
        // size at the entry; renamed points the info file at another original path.
        if (change == QLatin1String("emptied")) {
            removeTree(entry);
            removeTree(info);
        } else if (change == QLatin1String("replaced")) {
            removeTree(entry);
            writeFile(entry, 200, std::nullopt, 'y');
        } else {
            QByteArray text = readRaw(info);
            text.replace("Downloads/changed.zip", "Downloads/other.zip");
            writeRaw(info, text);
        }
        const QString id = cleanupId(fx.onlyCleanup());
        // In every variant only kept.zip still counts as in the Trash.
        QCOMPARE(fx.onlyCleanup().value("inTrashCount").toInt(), 1);
        const CliRun run = fx.run({"restore", "--cleanup", id.toLatin1()});
        QCOMPARE(run.exitCode, 1);
        // All three changes are reported the same way, as emptied from the Trash.
        QVERIFY2(run.out.contains("Not in the Trash: " + changed + " — Emptied from the Trash"), run.out.constData());
        QVERIFY(existsNoFollow(kept));
        QVERIFY(!existsNoFollow(changed));
        // The edited info file must not lead the command to put anything at the path it names.
        QVERIFY(!existsNoFollow(fx.file("Downloads/other.zip")));
    }

    // Put back by another way (here `restore PATH`): the history finds it in its place.
    void anItemPutBackOtherwiseIsToldAsPutBack()
    {
        HistoryFixture fx;
        const QByteArray file = fx.file("Downloads/a.zip");
        writeFile(file, 100);
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        // Restored by path rather than by cleanup id, so the history learns of it only by looking
        // at the original place.
        QCOMPARE(fx.run({"restore", file}).exitCode, 0);
        const QJsonObject cleanup = fx.onlyCleanup();
        const QJsonObject item = cleanup.value("items").toArray()[0].toObject();
        QCOMPARE(item.value("whereabouts").toString(), QStringLiteral("putBack"));
        // putBackAt is filled in even though the restore by cleanup never ran.
        QVERIFY(!item.value("putBackAt").isNull());
        const CliRun run = fx.run({"restore", "--cleanup", cleanupId(cleanup).toLatin1()});
        QVERIFY2(run.out.contains("Not in the Trash: " + file + " — Put back on "), run.out.constData());
    }

    void developerFoldersAreRecordedAsSuch()
    {
        HistoryFixture fx;
        writeFile(fx.file(".gradle/caches/modules-2/lib.jar"), 30000);
        // --yes allows the developer folders to be trashed without a prompt.
        QCOMPARE(fx.run({"developer", "--trash", "--yes"}).exitCode, 0);
        const QJsonObject cleanup = fx.onlyCleanup();
        QCOMPARE(cleanup.value("items").toArray()[0].toObject().value("kind").toString(),
                 QStringLiteral("developerFolder"));
        QCOMPARE(fx.run({"restore", "--cleanup", cleanupId(cleanup).toLatin1()}).exitCode, 0);
        QCOMPARE(readRaw(fx.file(".gradle/caches/modules-2/lib.jar")).size(), 30000);
    }

    void scanChangesAreReportedSinceTheLastScan()
    {
        HistoryFixture fx;
        const QByteArray root = fx.file("data");
        writeFile(root + "/same/a", 100);
        writeFile(root + "/caf\xe9/b", 200); // a folder name that is not UTF-8
        writeFile(root + "/gone/c", 300);
        QJsonObject json = fx.json({"scan", root, "--changes", "--json"});
        QVERIFY(json.contains("changes"));
        // changes is present but null: no earlier scan of this folder exists to compare with.
        QVERIFY(json.value("changes").isNull()); // nothing to compare with yet
        // The history file is private to its owner (0600), and so is its folder (0700).
        QCOMPARE(privatefiles::modeOf(fx.store()), 0600);
        QCOMPARE(privatefiles::modeOf(fx.stateHome() + "/lumivane"), 0700);

        writeFile(root + "/caf\xe9/b2", 1000);
        removeTree(root + "/gone");
        writeFile(root + "/new/d", 50);
        json = fx.json({"scan", root, "--changes", "--json"});
        const QJsonObject changes = json.value("changes").toObject();
        // 1000 added, 300 removed with gone, 50 added in new: 750 in all.
        QCOMPARE(changes.value("totalDelta").toInteger(), 1000 - 300 + 50);
        QList<QPair<QByteArray, qint64>> folders;
        for (const QJsonValue& value : changes.value("folders").toArray()) {
            const QJsonObject folder = value.toObject();
            QCOMPARE(folder.value("delta").toInteger(),
                     folder.value("bytesNow").toInteger() - folder.value("bytesBefore").toInteger());
            // value(0) takes the single exact path for each folder.
            folders.append({exactPaths(folder, "path").value(0), folder.value("delta").toInteger()});
        }
        // The expected order follows the size of each change whatever its sign: 1000, 750, -300,
        // 50.
        const QList<QPair<QByteArray, qint64>> expected{
            {root + "/caf\xe9", 1000}, {root, 750}, {root + "/gone", -300}, {root + "/new", 50}};
        QCOMPARE(folders, expected);
        const QJsonArray newFiles = changes.value("newLargeFiles").toArray();
        // b2, at 1000 bytes, is the first new large file reported.
        QCOMPARE(exactPaths(newFiles[0].toObject(), "path"), QByteArrayList{root + "/caf\xe9/b2"});

        // A scan of a folder below compares with the scan above it.
        json = fx.json({"scan", root + "/caf\xe9", "--changes", "--json"});
        // No earlier scan of the subfolder exists, so it is compared with the last scan of root,
        // and nothing has changed since then.
        QCOMPARE(exactPaths(json.value("changes").toObject(), "sinceFolder"), QByteArrayList{root});
        QCOMPARE(json.value("changes").toObject().value("totalDelta").toInteger(), 0);
        // The text report also announces the comparison.
        QVERIFY(fx.run({"scan", root, "--changes"}).out.contains("Changes since "));
    }

    void withHistoryOffNothingIsRecorded()
    {
        HistoryFixture fx;
        fx.keepHistory(false);
        const QByteArray file = fx.file("Downloads/x.zip");
        writeFile(file, 10);
        QCOMPARE(fx.run({"scan", fx.file("Downloads")}).exitCode, 0);
        QCOMPARE(fx.run({"trash", file}).exitCode, 0);
        QVERIFY(fx.json({"scan", fx.file("Downloads"), "--changes", "--json"}).value("changes").isNull());
        // With history off, not even the state folder is created.
        QVERIFY(!existsNoFollow(fx.stateHome()));
        QCOMPARE(fx.run({"history"}).out, QByteArray("No cleanups in the history.\n"));
    }

    void aStoreSetAsideIsToldOnce()
    {
        HistoryFixture fx;
        // 20000 bytes that are not a history, placed where the store is expected.
        writeAt(fx.store(), seededBytes(20000, 5));
        const QByteArray file = fx.file("Downloads/x.zip");
        writeFile(file, 10);
        CliRun run = fx.run({"trash", file});
        QCOMPARE(run.exitCode, 0);
        // The command still succeeds; the unreadable store is put aside and one warning goes to
        // standard error.
        QVERIFY2(run.err.contains("could not be read, so a new history was started"), run.err.constData());
        run = fx.run({"history"});
        // The second run warns no more, and the new history holds the single item that was just
        // trashed.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QVERIFY(run.out.contains("1 item,"));
    }

    void badCleanupArgumentsAreUsageErrors_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("not a number") << QByteArrayList{"restore", "--cleanup", "abc"};
        // Ids start at 1, so 0 is refused as a usage error, like an id that is not in the history.
        QTest::newRow("zero") << QByteArrayList{"restore", "--cleanup", "0"};
        QTest::newRow("with a path") << QByteArrayList{"restore", "--cleanup", "1", "/tmp/x"};
        QTest::newRow("not in the history") << QByteArrayList{"restore", "--cleanup", "42"};
        QTest::newRow("history takes no argument") << QByteArrayList{"history", "extra"};
    }

    void badCleanupArgumentsAreUsageErrors()
    {
        QFETCH(QByteArrayList, arguments);
        HistoryFixture fx;
        const CliRun run = fx.run(arguments);
        // Every bad form ends with status 2, a message on standard error and nothing on standard
        // output.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(HistoryCommandTest)
#include "HistoryCommandTest.moc"
