// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// `pattern` with "%home" standing for the home folder, matched against the whole of `text`.
bool matchesWhole(const QByteArray& text, QString pattern, const QByteArray& home)
{
    // The home path is escaped so characters such as "." or "+" in it match literally.
    pattern.replace(QStringLiteral("%home"), QRegularExpression::escape(QString::fromUtf8(home)));
    // anchoredPattern requires the whole stream to match, and DotMatchesEverythingOption lets ".*"
    // span the lines of help text. A null pattern therefore matches only empty output.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    return expression.match(QString::fromUtf8(text)).hasMatch();
}

} // namespace

// Runs the built command-line program as a child process through CliRunner and checks its exit
// status and both output streams.
class CommandLineConventionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Help and the version go to standard output with status 0; a wrong command line names
    // what is wrong on standard error, prints nothing on standard output and exits with 2; an
    // error from the system says why.
    void conventions_data()
    {
        // "%home" is replaced with raw bytes in the arguments and with an escaped copy in the
        // patterns.
        QTest::addColumn<QByteArrayList>("arguments"); // "%home" stands for the home folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // patterns for the whole of each stream
        QTest::addColumn<QString>("err");
        // Three dot-separated numbers and a newline. The same output is expected whether --version
        // comes before or after a command.
        const QString version = QStringLiteral("lumivane-cli \\d+\\.\\d+\\.\\d+\n");
        // A null string. Through matchesWhole it asserts that the stream is empty.
        const QString none;
        // The optional group lets one hint match both the top-level form and a command's own form.
        const QString helpHint = QStringLiteral("\nTry 'lumivane-cli( \\w+)? --help' for more information.\n");

        QTest::newRow("--help") << QByteArrayList{"--help"} << 0
                                << "Usage: lumivane-cli \\[options\\] COMMAND.*developer.*scan.*trash.*" << none;
        QTest::newRow("-h") << QByteArrayList{"-h"} << 0 << "Usage: lumivane-cli .*" << none;
        QTest::newRow("scan --help") << QByteArrayList{"scan", "--help"} << 0
                                     << "Usage: lumivane-cli scan \\[options\\] FOLDER\n.*--duplicates.*--json.*"
                                     << none;
        // -h after a command gives that command's help, with status 0.
        QTest::newRow("help wins over a missing argument")
            << QByteArrayList{"developer", "-h"} << 0 << "Usage: lumivane-cli developer .*--trash.*--yes.*" << none;
        QTest::newRow("trash --help") << QByteArrayList{"trash", "--help"} << 0
                                      << "Usage: lumivane-cli trash \\[options\\] PATH\\.\\.\\.\n.*--dry-run.*" << none;
        QTest::newRow("--version") << QByteArrayList{"--version"} << 0 << version << none;
        QTest::newRow("scan --version") << QByteArrayList{"scan", "--version"} << 0 << version << none;

        // Without a command, usage goes to standard error and the status is 2.
        QTest::newRow("no command") << QByteArrayList{} << 2 << none << "Usage: lumivane-cli .*Commands:.*";
        QTest::newRow("unknown command") << QByteArrayList{"frobnicate"} << 2 << none
                                         << "lumivane-cli: unknown command 'frobnicate'" + helpHint;
        // An option before the command is reported without a command prefix; the expected text
        // shows the option name without its dashes.
        QTest::newRow("unknown option before the command") << QByteArrayList{"--bogus", "scan", "%home"} << 2 << none
                                                           << "lumivane-cli: Unknown option 'bogus'\\." + helpHint;
        QTest::newRow("unknown option of a command") << QByteArrayList{"scan", "%home", "--jsn"} << 2 << none
                                                     << "lumivane-cli scan: Unknown option 'jsn'\\." + helpHint;
        // --dry-run belongs to trash, so scan rejects it. Each command has its own options.
        QTest::newRow("an option of another command") << QByteArrayList{"scan", "--dry-run", "%home"} << 2 << none
                                                      << "lumivane-cli scan: Unknown option 'dry-run'\\." + helpHint;
        // Without "--", "-n" is parsed as an option. pathsAfterDoubleDashAreExactBytes covers the
        // other case.
        QTest::newRow("a name like an option, before --")
            << QByteArrayList{"trash", "-n"} << 2 << none << "lumivane-cli trash: Unknown option 'n'\\." + helpHint;
        QTest::newRow("scan without FOLDER")
            << QByteArrayList{"scan", "--json"} << 2 << none << "lumivane-cli scan: missing FOLDER" + helpHint;
        QTest::newRow("trash without PATH")
            << QByteArrayList{"trash", "--dry-run"} << 2 << none << "lumivane-cli trash: missing PATH" + helpHint;
        QTest::newRow("scan with two folders") << QByteArrayList{"scan", "%home", "second"} << 2 << none
                                               << "lumivane-cli scan: unexpected argument 'second'" + helpHint;
        // The second "%home" in the arguments is the unexpected one; matchesWhole expands it in
        // the expected message too.
        QTest::newRow("developer with two folders") << QByteArrayList{"developer", "%home", "%home"} << 2 << none
                                                    << "lumivane-cli developer: unexpected argument '%home'" + helpHint;
        // An empty FOLDER has its own message, separate from a missing one.
        QTest::newRow("empty FOLDER") << QByteArrayList{"scan", ""} << 2 << none
                                      << "lumivane-cli scan: an empty FOLDER names no folder" + helpHint;

        // System errors exit with 2 as well, but give the system's reason and no help hint.
        QTest::newRow("scan, no such folder")
            << QByteArrayList{"scan", "%home/gone"} << 2 << none
            << "lumivane-cli: cannot open folder %home/gone: No such file or directory\n";
        QTest::newRow("scan, a file") << QByteArrayList{"scan", "%home/notes.txt"} << 2 << none
                                      << "lumivane-cli: cannot open folder %home/notes.txt: Not a directory\n";
        QTest::newRow("developer, no such folder")
            << QByteArrayList{"developer", "%home/gone", "--json"} << 2 << none
            << "lumivane-cli: cannot open folder %home/gone: No such file or directory\n";
    }

    void conventions()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        TestHome home;
        // Lets the "scan, a file" row point at a regular file.
        writeFile(home.file("notes.txt"), 10);
        for (QByteArray& argument : arguments)
            argument.replace("%home", home.path());
        const CliRun run = CliRunner::inHome(home).run(arguments);
        // Only 2000 bytes go into the failure message, since help output can be long.
        QVERIFY2(matchesWhole(run.out, out, home.path()), run.out.left(2000).constData());
        QVERIFY2(matchesWhole(run.err, err, home.path()), run.err.constData());
        QCOMPARE(run.exitCode, exitCode);
    }

    // A folder the user may not list: the message says so, in the system's words. Run as an
    // unprivileged user, since root may list any folder.
    void unreadableFolderSaysPermissionDenied()
    {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        const QByteArray locked = root + "/locked";
        makeFolder(locked);
        // root must be traversable so that another user can reach locked.
        QCOMPARE(::chmod(root.constData(), 0755), 0);
        QCOMPARE(::chmod(locked.constData(), 0700), 0);
        QStringList wrapper;
        // Root may list any folder, so the CLI runs under setpriv with another user id and group
        // id and no groups. Otherwise mode 0 shuts out the owner.
        if (::geteuid() == 0) {
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                QSKIP("running as root without setpriv: no user to whom the folder is closed");
            wrapper = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                  QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
        } else {
            QCOMPARE(::chmod(locked.constData(), 0), 0);
        }
        CliRunner runner;
        // The temporary folder serves as HOME.
        runner.setVariable(QStringLiteral("HOME"), root);
        QProcess process;
        // The wrapper, when set, comes before the program on the command line.
        QVERIFY(runner.start(process, {"scan", locked}, wrapper));
        QVERIFY(process.waitForFinished(30000));
        // Compared byte for byte, which includes the system's exact wording.
        QCOMPARE(process.readAllStandardError(),
                 "lumivane-cli: cannot open folder " + locked + ": Permission denied\n");
        QCOMPARE(process.exitCode(), 2);
        ::chmod(locked.constData(), 0700);
    }

    // After "--" every argument is a path, a name that begins with "-" too, and each reaches the
    // Trash with exactly its bytes, whether or not they are UTF-8.
    void pathsAfterDoubleDashAreExactBytes()
    {
        // The first two names look like options; the others are byte sequences that are not valid
        // UTF-8.
        const QByteArrayList names{"-n",
                                   "--json",
                                   "-caf\xe9",                   // Latin-1, not UTF-8
                                   "\xed\xb2\x80 surrogate",     // an encoded surrogate is not UTF-8
                                   "smile \xf0\x9f\x98\x80\xff", // valid, then a stray byte
                                   "cut \xe2\x82"};              // a sequence cut short
        TestHome home;
        // A separate XDG_DATA_HOME, so the home trash is created under data.
        QTemporaryDir data;
        const QByteArray folder = home.file("Downloads");
        for (const QByteArray& name : names)
            writeFile(folder + '/' + name, 100);
        CliRunner runner = CliRunner::inHome(home);
        runner.setVariable(QStringLiteral("XDG_DATA_HOME"), QFile::encodeName(data.path()));
        // With Downloads as the working folder, each name is passed as a relative path.
        runner.setWorkingFolder(folder);
        const CliRun run = runner.run(QByteArrayList{"trash", "--"} + names);
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        for (const QByteArray& name : names) {
            // existsNoFollow checks each name exactly, without following links. The file has to be
            // gone from Downloads and present under Trash/files with the same bytes.
            QVERIFY2(!existsNoFollow(folder + '/' + name), name.constData());
            QVERIFY2(existsNoFollow(QFile::encodeName(data.path()) + "/Trash/files/" + name), name.constData());
        }
        removeTree(QFile::encodeName(data.path()) + "/Trash"); // QTemporaryDir skips names that are not UTF-8
    }

    // Scripts read the format's version before anything else.
    void jsonReportsCarryTheirFormatVersion_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::newRow("scan") << QByteArrayList{"scan", "%home", "--json"};
        QTest::newRow("scan --duplicates") << QByteArrayList{"scan", "--duplicates", "--json", "%home"};
        QTest::newRow("developer") << QByteArrayList{"developer", "--json"};
    }

    void jsonReportsCarryTheirFormatVersion()
    {
        QFETCH(QByteArrayList, arguments);
        TestHome home;
        for (QByteArray& argument : arguments)
            argument.replace("%home", home.path());
        const CliRun run = CliRunner::inHome(home).run(arguments);
        QCOMPARE(run.exitCode, 0);
        // A missing key, or output that is not JSON, gives 0 here, so both fail the comparison.
        QCOMPARE(QJsonDocument::fromJson(run.out).object().value("formatVersion").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(CommandLineConventionsTest)
#include "CommandLineConventionsTest.moc"
