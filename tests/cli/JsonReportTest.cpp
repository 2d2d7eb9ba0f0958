// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/JsonPaths.h"
#include "support/TestSupport.h"

#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/FolderTree.h"
#include "platform/Paths.h"
#include "state/ScanModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// The report as the command line built it before it was written as it goes: a QJsonObject
// serialised by QJsonDocument. Only the rule for a name that begins with a byte order mark
// differs: decoded, Qt dropped the mark and the string was no longer the name.
namespace reference {

QString pathText(const QByteArray& path)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(path);
}

void putPath(QJsonObject& object, const QString& member, const QByteArray& path)
{
    object.insert(member, pathText(path));
    if (!path.isValidUtf8())
        object.insert(member + "Base64", QString::fromLatin1(path.toBase64()));
}

void putPaths(QJsonObject& object, const QString& member, const FileList& items)
{
    QJsonArray strings;
    QJsonArray exact;
    bool needsExact = false;
    for (const FileItem& item : items) {
        const QByteArray path = item.path();
        strings.append(pathText(path));
        exact.append(path.isValidUtf8() ? QJsonValue(QJsonValue::Null) : QString::fromLatin1(path.toBase64()));
        needsExact = needsExact || !path.isValidUtf8();
    }
    object.insert(member, strings);
    if (needsExact)
        object.insert(member + "Base64", exact);
}

QJsonValue optionalText(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonArray folders(const FolderTree& tree, int maxDepth)
{
    QJsonArray out;
    QList<std::pair<FolderTree::Folder, int>> pending{{0, 0}};
    while (!pending.isEmpty()) {
        const auto [folder, depth] = pending.takeLast();
        QJsonObject object{{"bytes", tree.bytes(folder)},
                           {"allocatedBytes", tree.allocatedBytes(folder)},
                           {"fileCount", tree.fileCount(folder)},
                           {"depth", depth}};
        putPath(object, "path", tree.path(folder));
        out.append(object);
        if (depth >= maxDepth)
            continue;
        const QList<FolderTree::Folder> children = tree.subfolders(folder);
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            pending.append({children[i], depth + 1});
    }
    return out;
}

QByteArray scanReport(const ScanModel& model, bool duplicates, std::optional<int> folderDepth)
{
    QJsonObject root{{"formatVersion", 1}};
    putPath(root, "folder", *model.scannedURL());
    root.insert("fileCount", model.files().size());
    root.insert("totalBytes", model.totalBytes());
    root.insert("complete", true);
    root.insert("hiddenIncluded", true);
    qint64 allocated = 0;
    for (const FileItem& item : model.files())
        allocated += item.allocatedBytes();
    root.insert("allocatedBytes", allocated);
    root.insert("trashBytes", 0);
    root.insert("unreadableFolders", model.unreadableFolders().count);
    QJsonArray unreadable;
    for (const QByteArray& path : model.unreadableFolders().paths)
        unreadable.append(pathText(path));
    root.insert("unreadableFolderPaths", unreadable);
    QJsonArray categories;
    for (const CategoryTotal& category : model.categories())
        categories.append(QJsonObject{{"name", category.name}, {"bytes", category.bytes}});
    root.insert("categories", categories);
    QJsonArray files;
    for (const FileItem& item : model.files()) {
        QJsonObject object;
        putPath(object, "path", item.path());
        object.insert("bytes", item.bytes());
        object.insert("allocatedBytes", item.allocatedBytes());
        object.insert("modified", item.modified() ? QJsonValue(item.modified()->toUTC().toString(Qt::ISODateWithMs))
                                                  : QJsonValue(QJsonValue::Null));
        object.insert("kind", item.kind());
        object.insert("cleanupRestriction", optionalText(model.cleanupRestriction(item)));
        object.insert("safeToDeleteReason", optionalText(model.safeToDeleteReason(item)));
        object.insert("planEligible", model.isPlanEligible(item));
        files.append(object);
    }
    root.insert("files", files);
    putPaths(root, "largestFiles", model.largestFiles());
    putPaths(root, "safeFiles", model.safeFiles());
    putPaths(root, "oldFiles", model.oldFiles());
    putPaths(root, "quickWins", model.quickWins());
    putPaths(root, "planLargeFiles", model.planLargeFiles());
    putPaths(root, "planOldFiles", model.planOldFiles());
    putPaths(root, "planQuickWins", model.planQuickWins());
    if (duplicates) {
        root.insert("duplicatesAnalyzed", model.duplicatesAnalyzed());
        QJsonArray groups;
        for (const FileList& group : model.duplicateGroups()) {
            QJsonObject object{{"reclaimableBytes", reclaimableBytes(group, model.duplicateIdentities())}};
            const FileList ordered = keeperOrder(group);
            putPaths(object, "members", ordered);
            QJsonArray freesNothing;
            for (const FileItem& member : ordered)
                freesNothing.append(freesNoSpace(member, model.duplicateIdentities()) && member != ordered.front());
            object.insert("freesNoSpace", freesNothing);
            qint64 freed = 0;
            for (const FileItem& member : ordered.sliced(1))
                freed += freesNoSpace(member, model.duplicateIdentities()) ? 0 : member.allocatedBytes();
            object.insert("freesBytes", freed);
            groups.append(object);
        }
        root.insert("duplicateGroups", groups);
        putPaths(root, "safeCleanupItems", model.safeCleanupItems());
    }
    if (folderDepth)
        root.insert("folders", folders(*model.folderTree(), *folderDepth));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace reference

// Names that JSON must escape or that are not UTF-8, each file of its own size so that the
// order of every list is the same in two scans.
const QList<QByteArray> kHostileNames = {
    "new\nline.txt",
    "quote\"back\\slash.txt",
    "ctrl\x01\x1f\x7f\ttab.txt",
    "bad\xff.bin",
    "truncated\xe2\x82.bin",
    "overlong\xc0\x80.bin",
    "surrogate\xed\xa0\x80.bin",
    "\xef\xbb\xbf"
    "mark first.txt",
    "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.txt",
    "bad\xfe folder/inside.txt",
};

void setModifiedExactly(const QByteArray& path, time_t seconds, long nanoseconds)
{
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// ~/Downloads, where the rules give files safe reasons and restrictions, with the names
// above, times that test the date's form (before 1970, milliseconds) and one duplicate pair.
QByteArray writeHostileTree(const TestHome& home)
{
    const QByteArray root = home.file("Downloads");
    qint64 size = 11;
    for (const QByteArray& name : kHostileNames)
        writeFile(root + '/' + name, size++);
    writeFile(root + "/old installer.dmg", size++, QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC));
    writeFile(root + "/before 1970.txt", size++);
    setModifiedExactly(root + "/before 1970.txt", -2, 999000000); // 1969-12-31T23:59:58.999Z
    writeFile(root + "/milliseconds.txt", size++);
    setModifiedExactly(root + "/milliseconds.txt", 981173106, 789000000); // 2001-02-03T04:05:06.789Z
    writeFile(root + "/node_modules/pkg/index.js", size++);
    writeFile(root + "/Big/copy a.img", 1200000, std::nullopt, 'd');
    writeFile(root + "/Big/copy b.img", 1200000, std::nullopt, 'd');
    writeFile(root + "/Big/large.iso", 1500000);
    return root;
}

// Fails at the first line that differs, rather than showing two documents of a hundred lines.
void compareLines(const QByteArray& actual, const QByteArray& expected)
{
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        QCOMPARE(got[i], want[i]);
    QCOMPARE(got.size(), want.size());
}

// The report without the members that count space on disk or are ordered by it, its files in
// path order.
QJsonValue withoutSpaceOnDisk(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& element : value.toArray())
            out.append(withoutSpaceOnDisk(element));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject out;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() != "allocatedBytes" && member.key() != "freesBytes" && member.key() != "trashBytes" &&
            member.key() != "folders") // largest first by space on disk
            out.insert(member.key(), withoutSpaceOnDisk(member.value()));
    }
    if (out.contains("files") && out.value("files").isArray()) {
        QJsonArray files = out.value("files").toArray();
        QList<QJsonValue> sorted(files.begin(), files.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonValue& a, const QJsonValue& b) {
            return a.toObject().value("path").toString() < b.toObject().value("path").toString();
        });
        out.insert("files", QJsonArray::fromVariantList({}));
        QJsonArray ordered;
        for (const QJsonValue& file : sorted)
            ordered.append(file);
        out.insert("files", ordered);
    }
    return out;
}

QJsonObject withoutSpaceOnDisk(const QJsonObject& object)
{
    return withoutSpaceOnDisk(QJsonValue(object)).toObject();
}

PlatformServices servicesWithSystemClock(const TestHome& home)
{
    PlatformServices services = home.services();
    services.clock = std::make_shared<SystemClock>(); // as the command line's
    return services;
}

} // namespace

class JsonReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The report is the text QJsonDocument made of the same scan, byte for byte: every member
    // in its order, the escapes, the layout, the exact bytes of every path beside its string.
    void scanReportIsTheDocumentOfTheSameScan_data()
    {
        QTest::addColumn<QByteArrayList>("options");
        QTest::addColumn<int>("moreFiles"); // sparse files of distinct sizes beside the names
        QTest::newRow("scan") << QByteArrayList{} << 0;
        QTest::newRow("with duplicates and folders")
            << QByteArrayList{"--duplicates", "--folders", "--depth", "2"} << 0;
        // Lists long enough to be formatted in chunks on several threads: the seams between
        // the chunks must not show.
        QTest::newRow("lists in many chunks") << QByteArrayList{"--folders"} << 40000;
    }
    void scanReportIsTheDocumentOfTheSameScan()
    {
        QFETCH(QByteArrayList, options);
        QFETCH(int, moreFiles);
        TestHome home;
        const QByteArray root = writeHostileTree(home);
        for (int i = 0; i < moreFiles; ++i)
            writeSparse(root + "/many/" + QByteArray::number(i % 50) + "/file " + QByteArray::number(i) + ".dat",
                        2000000 + i, QDateTime(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC).addSecs(i));
        const CliRun run = CliRunner::inHome(home).run(QByteArrayList{"scan", root, "--json"} + options);
        QCOMPARE(run.exitCode, 0);

        ScanModel model(servicesWithSystemClock(home));
        QVERIFY(scanAndWait(model, root));
        const bool duplicates = options.contains("--duplicates");
        if (duplicates) {
            model.analyzeDuplicates();
            QVERIFY(waitUntil([&model] { return model.duplicatesAnalyzed(); }));
            QCOMPARE(model.duplicateGroups().size(), 1);
        }
        const std::optional<int> depth = options.contains("--folders") ? std::optional<int>(2) : std::nullopt;
        const QByteArray expected = reference::scanReport(model, duplicates, depth);
        QCOMPARE(model.files().size(), kHostileNames.size() + 7 + moreFiles);
        // The layout, the order of the members and the escapes are QJsonDocument's own, and the
        // values are those of the same scan, but for the space on disk, which the file system
        // settles in its own time (and which orders files of one size).
        const QJsonDocument parsed = QJsonDocument::fromJson(run.out);
        compareLines(run.out, parsed.toJson(QJsonDocument::Indented));
        if (QTest::currentTestFailed())
            return;
        compareLines(QJsonDocument(withoutSpaceOnDisk(parsed.object())).toJson(),
                     QJsonDocument(withoutSpaceOnDisk(QJsonDocument::fromJson(expected).object())).toJson());
        if (QTest::currentTestFailed())
            return;

        // Each path comes back exactly, the names that begin with a byte order mark included.
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QByteArrayList listed;
        for (const QJsonValue& file : json.value("files").toArray())
            listed += exactPaths(file.toObject(), "path");
        for (const QByteArray& name : kHostileNames)
            QVERIFY2(listed.contains(root + '/' + name), name.constData());
    }

    // Items are written as they move; the report is what QJsonDocument makes of its own values,
    // and the exact bytes of every path come back.
    void trashReportKeepsEveryName()
    {
        TestHome home;
        const QByteArray folder = home.file("Documents");
        QByteArrayList paths;
        for (const QByteArray& name : kHostileNames) {
            paths.append(folder + '/' + name);
            writeFile(paths.back(), 10);
        }
        paths.append(folder + "/missing");
        CliRunner runner = CliRunner::inHome(home);
        runner.setVariable("XDG_DATA_HOME", home.file(".local/share"));
        const CliRun run = runner.run(QByteArrayList{"trash", "--json", "--"} + paths);
        QCOMPARE(run.exitCode, 1); // the missing one stays
        const QJsonDocument parsed = QJsonDocument::fromJson(run.out);
        // Qt's parser drops a byte order mark that begins a string; the bytes come back from
        // the `…Base64` member beside it (below).
        const auto withoutMarks = [](QByteArray text) { return text.replace("\xef\xbb\xbf", ""); };
        compareLines(withoutMarks(run.out), withoutMarks(parsed.toJson(QJsonDocument::Indented)));
        if (QTest::currentTestFailed())
            return;
        const QJsonObject json = parsed.object();
        QCOMPARE(json.value("movedCount").toInt(), kHostileNames.size());
        QCOMPARE(json.value("leftInPlaceCount").toInt(), 1);
        QCOMPARE(json.value("formatVersion").toInt(), 1);
        const QJsonArray items = json.value("items").toArray();
        QCOMPARE(items.size(), paths.size());
        for (qsizetype i = 0; i < kHostileNames.size(); ++i) {
            const QJsonObject item = items.at(i).toObject();
            QCOMPARE(exactPaths(item, "path"), QByteArrayList{paths[i]});
            QCOMPARE(exactPaths(item, "originalPath"), QByteArrayList{paths[i]});
            QCOMPARE(exactPaths(item, "trashedName"), QByteArrayList{paths::lastComponent(paths[i]).toByteArray()});
            QVERIFY(existsNoFollow(exactPaths(item, "trashedPath").front()));
            QVERIFY(existsNoFollow(exactPaths(item, "infoFile").front()));
        }
        QVERIFY(items.last().toObject().contains("reason"));
    }
};

QTEST_GUILESS_MAIN(JsonReportTest)
#include "JsonReportTest.moc"
