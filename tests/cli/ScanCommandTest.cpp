// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/ClosedFolders.h"
#include "support/JsonPaths.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace testsupport;

namespace {
// Runs the command with only HOME pointed at the temporary home; unlike the restore fixture, it
// sets no XDG_DATA_HOME.
CliRun runCli(const QByteArrayList& arguments, const QByteArray& home)
{
    CliRunner runner;
    runner.setVariable(QStringLiteral("HOME"), home);
    return runner.run(arguments);
}

} // namespace

class ScanCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The sizes 30, 20 and 10 fix the largest-first order as bad, newline, dmg, and they add up to
    // the totalBytes of 60.
    void jsonKeepsEveryNameFaithfully()
    {
        TestHome home;
        const QByteArray root = home.file("Downloads");
        // A disk image two years old in Downloads gets a safe-to-delete reason and no cleanup
        // restriction, as checked below.
        writeFile(root + "/plain name.dmg", 10, QDateTime::currentDateTime().addYears(-2));
        writeFile(root + "/new\nline.txt", 20);
        // The bytes \xff\xfe are not UTF-8, so the path string carries U+FFFD and a pathBase64
        // member holds the exact bytes.
        writeFile(root + "/bad\xff\xfe.bin", 30);
        const CliRun run = runCli({"scan", root, "--json"}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData()); // quiet when piped
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.value("fileCount").toInt(), 3);
        QCOMPARE(json.value("totalBytes").toInteger(), 60);
        QCOMPARE(json.value("complete").toBool(), true);
        QCOMPARE(json.value("folder").toString(), QString::fromUtf8(root));

        const QJsonArray files = json.value("files").toArray();
        QCOMPARE(files.size(), 3);
        // files come largest first
        const QJsonObject bad = files.at(0).toObject();
        QCOMPARE(QByteArray::fromBase64(bad.value("pathBase64").toString().toLatin1()), root + "/bad\xff\xfe.bin");
        QVERIFY(bad.value("path").toString().contains(QChar(0xFFFD)));
        const QJsonObject newline = files.at(1).toObject();
        QCOMPARE(newline.value("path").toString(), QString::fromUtf8(root + "/new\nline.txt"));
        // A newline is escaped in JSON but is still valid UTF-8, so that name needs no Base64
        // member.
        QVERIFY(!newline.contains("pathBase64"));
        QCOMPARE(newline.value("kind").toString(), "Documents");
        QCOMPARE(newline.value("planEligible").toBool(), true);
        const QJsonObject dmg = files.at(2).toObject();
        QVERIFY(dmg.value("safeToDeleteReason").toString().startsWith("Old downloaded disk image."));
        QVERIFY(dmg.value("cleanupRestriction").isNull());
        QVERIFY(dmg.value("modified").toString().endsWith('Z'));

        QCOMPARE(json.value("safeFiles").toArray(), QJsonArray{QString::fromUtf8(root + "/plain name.dmg")});
        QCOMPARE(json.value("largestFiles").toArray().size(), 3);
        for (const char* key : {"oldFiles", "quickWins", "planLargeFiles", "planOldFiles", "planQuickWins"})
            QVERIFY2(json.value(key).isArray(), key);
        QCOMPARE(json.value("categories").toArray().at(0).toObject().value("name").toString(), "Other");
    }

    // Every path in the report can be recovered byte for byte, in the lists as in `files`,
    // while the members keep their types: strings, and lists of strings.
    void everyPathInTheJsonIsExact_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("UTF-8 folder") << QByteArray("Downloads");
        QTest::newRow("folder not UTF-8") << QByteArray("Downloads/caf\xe9");
    }
    // The two old .dmg files, of 30 and 20 bytes, are safe to delete, and the 10-byte text file is
    // not. So safeFiles lists bad and then plain, while largestFiles lists all three.
    void everyPathInTheJsonIsExact()
    {
        QFETCH(QByteArray, folder);
        TestHome home;
        // In the non-UTF-8 row, every path starts with the folder's invalid bytes, so every path
        // needs its Base64 form.
        const QByteArray root = home.file(folder);
        const QDateTime old = QDateTime::currentDateTime().addYears(-2);
        const QByteArray bad = root + "/bad\xff\xfe.dmg";
        const QByteArray plain = root + "/plain.dmg";
        const QByteArray text = root + "/notes \xe6\x97\xa5\xe6\x9c\xac.txt";
        writeFile(bad, 30, old);
        writeFile(plain, 20, old);
        writeFile(text, 10);
        const CliRun run = runCli({"scan", root, "--json"}, home.path());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();

        QCOMPARE(exactPaths(json, "folder"), QByteArrayList{root});
        QVERIFY(json.value("folder").isString());
        // folderBase64 is present exactly when the folder name holds \xe9.
        QCOMPARE(json.contains("folderBase64"), folder.contains('\xe9'));
        QCOMPARE(exactPaths(json, "largestFiles"), (QByteArrayList{bad, plain, text}));
        QCOMPARE(exactPaths(json, "safeFiles"), (QByteArrayList{bad, plain}));
        for (const char* key : {"largestFiles", "safeFiles", "oldFiles", "quickWins", "planLargeFiles", "planOldFiles",
                                "planQuickWins"}) {
            for (const QJsonValue& entry : json.value(key).toArray())
                QVERIFY2(entry.isString(), key);
            for (const QByteArray& path : exactPaths(json, key))
                QVERIFY2(path == bad || path == plain || path == text, key);
        }
        // Only the entries that need it carry bytes; the others are null.
        const QJsonArray largest = json.value("largestFilesBase64").toArray();
        // largestFilesBase64 runs beside largestFiles: entry 0 (bad) always has bytes, and entry 1
        // (plain) is null only when the folder is UTF-8.
        QCOMPARE(largest.size(), 3);
        QVERIFY(largest.at(0).isString());
        QCOMPARE(largest.at(1).isNull(), !folder.contains('\xe9'));
    }

    // Folders the scan could not read are counted and named, in the JSON with exact bytes,
    // the first 100 of them.
    void unreadableFoldersAreReported_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("a few, one name not UTF-8") << 3;
        QTest::newRow("more than are named") << 102;
    }
    void unreadableFoldersAreReported()
    {
        QFETCH(int, count);
        // The wrapper is a command prefix that runs the scan as a user who cannot open the closed
        // folders; without one, the test skips.
        const std::optional<QStringList> wrapper = ClosedFolders::readerWrapper();
        if (!wrapper)
            QSKIP("running as root without setpriv: no user to whom a folder is closed");
        TestHome home;
        const QByteArray root = home.file("tree");
        writeFile(root + "/ok.txt", 1);
        ClosedFolders closed(home.root());
        QSet<QByteArray> closedPaths;
        for (int i = 0; i < count; ++i) {
            // Index 1 gets a name that is not UTF-8, so the rows with 3 and 102 folders include
            // one such name.
            const QByteArray folder = root + (i == 1 ? "/caf\xe9" : "/locked " + QByteArray::number(i));
            writeFile(folder + "/secret", 1);
            closed.close(folder);
            closedPaths.insert(folder);
        }
        // If the process cannot start or takes longer than 60 s, the lambda returns empty bytes,
        // which parse to an empty object and fail the checks below.
        const auto runAsReader = [&](const QByteArrayList& arguments) {
            CliRunner runner;
            runner.setVariable(QStringLiteral("HOME"), home.path());
            QProcess process;
            if (!runner.start(process, arguments, *wrapper) || !process.waitForFinished(60000))
                return QByteArray();
            return process.readAllStandardOutput();
        };

        const QJsonObject json = QJsonDocument::fromJson(runAsReader({"scan", root, "--json"})).object();
        // Only ok.txt is counted; each secret file lies inside a folder the reader cannot open.
        QCOMPARE(json.value("fileCount").toInt(), 1);
        QCOMPARE(json.value("unreadableFolders").toInt(), count);
        const QByteArrayList named = exactPaths(json, "unreadableFolderPaths");
        // The list names at most 100 folders, so 102 closed folders yield 100 names.
        QCOMPARE(named.size(), std::min(count, 100));
        QCOMPARE(QSet<QByteArray>(named.begin(), named.end()).size(), named.size());
        for (const QByteArray& path : named)
            QVERIFY2(closedPaths.contains(path), path.constData());
        // The Base64 list appears only when the non-UTF-8 folder is among those named. With 102
        // folders, it may fall outside the first 100.
        QCOMPARE(json.contains("unreadableFolderPathsBase64"), named.contains(root + "/caf\xe9"));

        const QByteArray text = runAsReader({"scan", root});
        // The header changes to the singular form for exactly one folder.
        const QByteArray header =
            count == 1 ? "1 folder could not be read:\n" : QByteArray::number(count) + " folders could not be read:\n";
        QVERIFY2(text.contains(header), text.constData());
        for (const QByteArray& path : named) {
            // Only the UTF-8 names are searched for in the text report as indented lines of their
            // own.
            if (!path.contains('\xe9'))
                QVERIFY2(text.contains("\n  " + path + "\n"), path.constData());
        }
        // With 102 folders, the 2 that go unnamed are summed up on the "and 2 more" line; smaller
        // counts have no such line.
        QCOMPARE(text.contains("  \xe2\x80\xa6 and 2 more\n"), count == 102);
    }

    // On a terminal the progress line shows the scan's own texts from the first: never the
    // stop with which every scan begins.
    void progressOnATerminalNeverSaysStopped()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("no script(1) to give the command a terminal");
        TestHome home;
        writeFile(home.file("d/a.txt"), 10);
        CliRunner runner;
        runner.setVariable(QStringLiteral("HOME"), home.path());
        QProcess process;
        process.setProcessEnvironment(runner.environment());
        // script gives the command a terminal. -q keeps it quiet, -e returns the command's exit
        // code, -c runs the quoted command line, and the transcript goes to /dev/null.
        process.start(QStringLiteral("script"), {QStringLiteral("-qec"),
                                                 qEnvironmentVariable("LUMIVANE_CLI") + QStringLiteral(" scan '") +
                                                     QFile::decodeName(home.file("d")) + QLatin1Char('\''),
                                                 QStringLiteral("/dev/null")});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray out = process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 0);
        // ESC [K erases to the end of the line, which shows the progress line being rewritten in
        // place with the scan's own text.
        QVERIFY2(out.contains("\x1b[KScanning file metadata in the background"), out.constData());
        QVERIFY2(!out.contains("Stopped"), out.constData());
    }

    void humanReport()
    {
        TestHome home;
        // A 1.5 MB .mov file is placed in the Videos category.
        writeFile(home.file("d/a.mov"), 1'500'000);
        const CliRun run = runCli({"scan", home.file("d")}, home.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("Files:       1"));
        QVERIFY(run.out.contains("Videos"));
        QVERIFY(run.out.contains("a.mov"));
    }

    // The overview speaks the desktop's language, counted texts in their plural forms; the
    // JSON report stays English for scripts.
    void reportSpeaksTheDesktopLanguage_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value; the rest of the locale unset
        QTest::addColumn<bool>("json");
        QTest::addColumn<QByteArrayList>("expected");
        // Compared with the report's runs of spaces made single: columns widen with the labels.
        const QByteArrayList german{"Dateien: 3", "Sicher löschbar: 1 Datei, 10 Byte",
                                    "Alte Dateien: 3 Dateien, 60 Byte", " Dokumente 50 Byte"};
        const QByteArrayList english{"Files: 3", "Safe to delete: 1 file, 10 bytes", "Old files: 3 files, 60 bytes",
                                     " Documents 50 bytes"};
        // This row expects German even with LC_ALL set to C.UTF-8, so LANGUAGE alone must choose
        // the texts.
        QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LC_ALL=C.UTF-8"} << false << german;
        QTest::newRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << false << german;
        QTest::newRow("C locale") << QStringList{"LC_ALL=C.UTF-8"} << false << english;
        // Under German settings, the JSON keeps the English category name and the English reason.
        QTest::newRow("JSON under LANGUAGE=de")
            << QStringList{"LANGUAGE=de", "LC_ALL=C.UTF-8"} << true
            << QByteArrayList{"\"name\": \"Documents\"", "\"safeToDeleteReason\": \"Old downloaded disk image."};
    }
    // All three files are old: setup.dmg (10 bytes) is safe to delete, and the two PDFs make 50
    // bytes of Documents, so the old files come to 3 files and 60 bytes.
    void reportSpeaksTheDesktopLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, json);
        QFETCH(QByteArrayList, expected);
        TestHome home;
        const QDateTime old = QDateTime::currentDateTime().addYears(-2);
        writeFile(home.file("Downloads/setup.dmg"), 10, old);
        writeFile(home.file("Downloads/a.pdf"), 20, old);
        writeFile(home.file("Downloads/b.pdf"), 30, old);
        CliRunner runner;
        runner.setVariable(QStringLiteral("HOME"), home.path());
        // Inherited locale variables are removed first, so only the row's own settings choose the
        // language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            runner.removeVariable(QString::fromLatin1(name));
        for (const QString& variable : variables)
            runner.setVariable(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1).toUtf8());
        QByteArrayList arguments{"scan", home.file("Downloads")};
        if (json)
            arguments.append("--json");
        const CliRun run = runner.run(arguments);
        QCOMPARE(run.exitCode, 0);
        // Runs of spaces become one space so that the expected lines match however wide the
        // columns grow with the labels.
        const QByteArray report = QString::fromUtf8(run.out).replace(QRegularExpression(" +"), " ").toUtf8();
        for (const QByteArray& text : expected)
            QVERIFY2(report.contains(text), run.out.constData());
    }

    void badFolderIsAOneLineError_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("missing") << QByteArray("/nonexistent/folder");
        QTest::newRow("a file") << QByteArray("/etc/hostname");
    }
    // A missing folder and a regular file both exit with 2, with nothing on stdout and exactly one
    // stderr line that names the folder.
    void badFolderIsAOneLineError()
    {
        QFETCH(QByteArray, folder);
        TestHome home;
        const CliRun run = runCli({"scan", folder}, home.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.contains(folder));
    }
};

QTEST_GUILESS_MAIN(ScanCommandTest)
#include "ScanCommandTest.moc"
