// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` to its end with `environment` (the test's own when empty).
Run runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000))
        return {};
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A tool the checks need; the test fails when it is missing (./test.sh installs it).
QString tool(const QString& name, const QString& package)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing: install the Debian package %s (./test.sh does)", qPrintable(name),
                 qPrintable(package));
    return path;
}

// key=value lines of the desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& file)
{
    QMap<QString, QString> keys;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// The text of each element named `name`, in document order.
QStringList elementTexts(const QString& file, const QString& name, const QString& attribute = {})
{
    QStringList texts;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            texts.append(attribute.isEmpty() ? xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                             : xml.attributes().value(attribute).toString());
    }
    return xml.hasError() ? QStringList{QStringLiteral("XML error: ") + xml.errorString()} : texts;
}

// The environment the programs' help texts are read in: English, whatever the desktop's language.
QProcessEnvironment englishEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The long options (--name) in `text`, a roff source where "\-" stands for "-".
QSet<QString> longOptionsIn(QString text)
{
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z0-9-]*"));
    QSet<QString> options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options.insert(match.captured());
    return options;
}

// What a --help text lists: the long options of its option column and, under "Commands:",
// the commands.
struct HelpText {
    QSet<QString> options;
    QSet<QString> commands;
};

HelpText parseHelp(const QByteArray& help)
{
    HelpText parsed;
    static const QRegularExpression optionRow(QStringLiteral("^  (?:-\\w, )?(--[a-z][a-z0-9-]*)"));
    static const QRegularExpression commandRow(QStringLiteral("^  ([a-z][a-z0-9-]*)\\s"));
    bool inCommands = false;
    for (const QString& line : QString::fromUtf8(help).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || !line.startsWith(QLatin1Char(' ')))
            inCommands = line == QStringLiteral("Commands:");
        else if (const QRegularExpressionMatch option = optionRow.match(line); option.hasMatch())
            parsed.options.insert(option.captured(1));
        else if (const QRegularExpressionMatch command = commandRow.match(line); inCommands && command.hasMatch())
            parsed.commands.insert(command.captured(1));
    }
    return parsed;
}

// What a manual page documents, read from its roff source: the options tagged in OPTIONS (a
// .TP paragraph's tag), each command tagged in COMMANDS with the options tagged in its
// indented block (.RS ... .RE), and the options each command's SYNOPSIS line names.
struct ManPage {
    QSet<QString> options;
    QMap<QString, QSet<QString>> commandOptions;
    QMap<QString, QSet<QString>> synopsisOptions;
};

ManPage parseManPage(const QString& file, const QString& program)
{
    ManPage page;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return page;
    QString section;
    QString command;
    std::optional<QString> synopsisCommand; // the command whose SYNOPSIS line is being read
    int depth = 0;
    bool tagFollows = false;
    const QString name = QString(program).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    const QRegularExpression synopsisStart(QStringLiteral("^\\.B %1(?: (.*))?$").arg(QRegularExpression::escape(name)));
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const bool isTag = tagFollows;
        tagFollows = line == QStringLiteral(".TP");
        if (line.startsWith(QStringLiteral(".SH "))) {
            section = line.mid(4).remove(QLatin1Char('"'));
            depth = 0;
        } else if (line.startsWith(QStringLiteral(".RS"))) {
            ++depth;
        } else if (line.startsWith(QStringLiteral(".RE"))) {
            --depth;
        } else if (section == QStringLiteral("SYNOPSIS")) {
            if (const QRegularExpressionMatch start = synopsisStart.match(line); start.hasMatch()) {
                synopsisCommand = start.captured(1).trimmed();
                page.synopsisOptions[*synopsisCommand];
            } else if (line == QStringLiteral(".br")) {
                synopsisCommand.reset();
            } else if (synopsisCommand) {
                page.synopsisOptions[*synopsisCommand] += longOptionsIn(line);
            }
        } else if (isTag && section == QStringLiteral("OPTIONS") && depth == 0) {
            page.options += longOptionsIn(line);
        } else if (isTag && section == QStringLiteral("COMMANDS") && depth == 0) {
            command = line.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char('"'));
            page.commandOptions[command];
        } else if (isTag && section == QStringLiteral("COMMANDS") && depth > 0) {
            page.commandOptions[command] += longOptionsIn(line);
        }
    }
    return page;
}

// "only in --help: ...; only in the manual: ..." for two sets that differ, empty when equal.
QString difference(const QSet<QString>& help, const QSet<QString>& manual)
{
    auto sorted = [](const QSet<QString>& set) {
        QStringList list(set.cbegin(), set.cend());
        list.sort();
        return list.join(QLatin1Char(' '));
    };
    if (help == manual)
        return {};
    return QStringLiteral("only in --help: [%1]; only in the manual: [%2]")
        .arg(sorted(help - manual), sorted(manual - help));
}

} // namespace

// Installs the build into a temporary prefix, as `cmake --install` and the Debian package do,
// and checks what arrived: the files, what the desktop's validators say of them, the manual
// pages, and the installed programs.
class InstalledTreeTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_prefix;
    const QString m_id = qEnvironmentVariable("LUMIVANE_APP_ID");
    const QString m_version = qEnvironmentVariable("LUMIVANE_VERSION");

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QVERIFY(!m_id.isEmpty() && !m_version.isEmpty());
        const Run install = runProgram(qEnvironmentVariable("LUMIVANE_CMAKE"),
                                       {QStringLiteral("--install"), qEnvironmentVariable("LUMIVANE_BUILD_DIR"),
                                        QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(install.exitCode == 0, install.out + install.err);
    }

    // Every file a desktop needs, where the freedesktop.org specifications look for it, and
    // nothing more (no libraries, no test programs, no build files).
    void installsExactlyTheApplicationsFiles()
    {
        QStringList found;
        QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(m_prefix.path()).relativeFilePath(it.next()));
        found.sort();
        QStringList expected{QStringLiteral("bin/lumivane"),
                             QStringLiteral("bin/lumivane-cli"),
                             QStringLiteral("share/applications/%1.desktop").arg(m_id),
                             QStringLiteral("share/bash-completion/completions/lumivane"),
                             QStringLiteral("share/bash-completion/completions/lumivane-cli"),
                             QStringLiteral("share/doc/lumivane/LICENSE"),
                             QStringLiteral("share/doc/lumivane/LICENSE.icons"),
                             QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(m_id),
                             QStringLiteral("share/icons/hicolor/symbolic/apps/%1-symbolic.svg").arg(m_id),
                             QStringLiteral("share/man/man1/lumivane-cli.1"),
                             QStringLiteral("share/man/man1/lumivane.1"),
                             QStringLiteral("share/metainfo/%1.metainfo.xml").arg(m_id)};
        expected.sort();
        QCOMPARE(found, expected);
        for (const QString& program : {QStringLiteral("bin/lumivane"), QStringLiteral("bin/lumivane-cli")})
            QVERIFY2(QFileInfo(installed(program)).isExecutable(), qPrintable(program));
    }

    // The entry a file manager offers for folders, named by the application id, as the
    // validator accepts it.
    void desktopEntryIsValidAndOpensFolders()
    {
        const QString file = installed(QStringLiteral("share/applications/%1.desktop").arg(m_id));
        const Run validation =
            runProgram(tool(QStringLiteral("desktop-file-validate"), QStringLiteral("desktop-file-utils")), {file});
        QVERIFY2(validation.exitCode == 0 && validation.out.isEmpty(), validation.out + validation.err);
        const QMap<QString, QString> entry = desktopEntry(file);
        QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("lumivane %f"));
        QCOMPARE(entry.value(QStringLiteral("Icon")), m_id);
        QVERIFY(entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains("inode/directory"));
        QVERIFY(QFile::exists(installed(QStringLiteral("bin/") + entry.value(QStringLiteral("TryExec")))));
    }

    // Both AppStream validators accept the metainfo (without the network; appstreamcli also
    // pedantically), which names the same id, desktop entry and home page as the build, the
    // licences, and this version as its newest release.
    void metainfoIsValidAndMatchesTheBuild()
    {
        const QString file = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(m_id));
        const Run validation =
            runProgram(tool(QStringLiteral("appstreamcli"), QStringLiteral("appstream")),
                       {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"), file});
        QVERIFY2(validation.exitCode == 0, validation.out + validation.err);
        const Run strict = runProgram(tool(QStringLiteral("appstream-util"), QStringLiteral("appstream-util")),
                                      {QStringLiteral("validate"), QStringLiteral("--nonet"), file});
        QVERIFY2(strict.exitCode == 0, strict.out + strict.err);
        QCOMPARE(elementTexts(file, QStringLiteral("id")), QStringList{m_id});
        QCOMPARE(elementTexts(file, QStringLiteral("launchable")), QStringList{m_id + QStringLiteral(".desktop")});
        QCOMPARE(elementTexts(file, QStringLiteral("project_license")), QStringList{"GPL-3.0-or-later"});
        QCOMPARE(elementTexts(file, QStringLiteral("metadata_license")), QStringList{"CC0-1.0"});
        const QStringList urlTypes = elementTexts(file, QStringLiteral("url"), QStringLiteral("type"));
        QCOMPARE(elementTexts(file, QStringLiteral("url")).value(urlTypes.indexOf("homepage")),
                 qEnvironmentVariable("LUMIVANE_HOMEPAGE"));
        QCOMPARE(elementTexts(file, QStringLiteral("release"), QStringLiteral("version")).value(0), m_version);
        for (const QString& binary : elementTexts(file, QStringLiteral("binary")))
            QVERIFY2(QFile::exists(installed(QStringLiteral("bin/") + binary)), qPrintable(binary));
    }

    // The screenshots are the screen tour's pictures that the repository keeps in
    // data/screenshots, every one of them, each where the build says they are published.
    void metainfoShowsTheRepositorysScreenshots()
    {
        const QString folderUrl = qEnvironmentVariable("LUMIVANE_SCREENSHOT_FOLDER_URL");
        if (folderUrl.isEmpty())
            QSKIP("this build lists no screenshots (LUMIVANE_SCREENSHOT_FOLDER_URL is empty)");
        const QString file = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(m_id));
        QStringList listed = elementTexts(file, QStringLiteral("image"));
        listed.sort();
        QStringList expected = QDir(qEnvironmentVariable("LUMIVANE_SOURCE_DIR") + QStringLiteral("/data/screenshots"))
                                   .entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!expected.isEmpty());
        for (QString& name : expected)
            name.prepend(folderUrl);
        expected.sort();
        QCOMPARE(listed, expected);
        QCOMPARE(elementTexts(file, QStringLiteral("screenshot"), QStringLiteral("type")).count("default"), 1);
    }

    // The newest release has the same version and date in the build, the metainfo and the
    // Debian changelog, and the Debian package names the metainfo's home page.
    void releaseIsTheSameEverywhere()
    {
        const QString source = qEnvironmentVariable("LUMIVANE_SOURCE_DIR");
        const QString parser = tool(QStringLiteral("dpkg-parsechangelog"), QStringLiteral("dpkg-dev"));
        const QString changelog = source + QStringLiteral("/debian/changelog");
        auto field = [&](const QString& name) {
            return QString::fromUtf8(
                       runProgram(parser, {QStringLiteral("-l"), changelog, QStringLiteral("-S"), name}).out)
                .trimmed();
        };
        QCOMPARE(field(QStringLiteral("Version")), m_version);
        const QDateTime changed = QDateTime::fromString(field(QStringLiteral("Date")), Qt::RFC2822Date);
        QVERIFY(changed.isValid());
        const QString metainfo = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(m_id));
        QCOMPARE(elementTexts(metainfo, QStringLiteral("release"), QStringLiteral("date")).value(0),
                 changed.toUTC().date().toString(Qt::ISODate));

        QFile control(source + QStringLiteral("/debian/control"));
        QVERIFY(control.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression homepage(QStringLiteral("^Homepage: (\\S+)$"),
                                                 QRegularExpression::MultilineOption);
        QCOMPARE(homepage.match(QString::fromUtf8(control.readAll())).captured(1),
                 qEnvironmentVariable("LUMIVANE_HOMEPAGE"));
    }

    void iconsAreSvgDocuments_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("scalable") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(m_id);
        QTest::newRow("symbolic") << QStringLiteral("share/icons/hicolor/symbolic/apps/%1-symbolic.svg").arg(m_id);
    }

    void iconsAreSvgDocuments()
    {
        QFETCH(QString, relative);
        QFile in(installed(relative));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&in);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // man renders each page without a warning, with this version in its footer.
    void manPagesRender_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("lumivane") << QStringLiteral("lumivane");
        QTest::newRow("lumivane-cli") << QStringLiteral("lumivane-cli");
    }

    void manPagesRender()
    {
        QFETCH(QString, page);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        environment.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
        const Run man = runProgram(tool(QStringLiteral("man"), QStringLiteral("man-db")),
                                   {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                    installed(QStringLiteral("share/man/man1/%1.1").arg(page))},
                                   environment);
        QVERIFY2(man.exitCode == 0 && man.err.isEmpty(), man.err.constData());
        QVERIFY(man.out.contains("NAME"));
        QVERIFY(man.out.contains("SYNOPSIS"));
        QVERIFY2(man.out.contains(("Lumivane " + m_version).toUtf8()), man.out.right(300).constData());
    }

    // The installed programs answer --version and --help with no display at all, and name a
    // wrong option.
    void installedProgramsAnswerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out"); // the start of standard output
        QTest::addColumn<QByteArray>("err"); // the start of standard error
        const QByteArray version = qgetenv("LUMIVANE_VERSION") + '\n';
        QTest::newRow("lumivane --version")
            << "lumivane" << QStringList{"--version"} << 0 << "lumivane " + version << QByteArray();
        QTest::newRow("lumivane-cli --version")
            << "lumivane-cli" << QStringList{"--version"} << 0 << "lumivane-cli " + version << QByteArray();
        QTest::newRow("lumivane --help") << "lumivane" << QStringList{"--help"} << 0
                                         << QByteArray("Usage: lumivane [options] [FOLDER]\n") << QByteArray();
        QTest::newRow("lumivane, unknown option") << "lumivane" << QStringList{"--bogus"} << 2 << QByteArray()
                                                  << QByteArray("lumivane: Unknown option 'bogus'.\n");
        QTest::newRow("lumivane, two folders") << "lumivane" << QStringList{"/a", "/b"} << 2 << QByteArray()
                                               << QByteArray("lumivane: unexpected argument '/b'\n");
    }

    void installedProgramsAnswerWithoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        const Run run = runProgram(installed(QStringLiteral("bin/") + program), arguments, environment);
        QVERIFY2(run.out.startsWith(out), run.out.constData());
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QVERIFY(!out.isEmpty() || run.out.isEmpty());
        QVERIFY(!err.isEmpty() || run.err.isEmpty());
        QCOMPARE(run.exitCode, exitCode);
    }

    // The window without a display to open on keeps the manual's promise: one sentence and
    // exit status 1, not Qt's abort. With no display named at all, and with one that does not
    // answer.
    void windowWithoutADisplayExitsWithASentence_data()
    {
        QTest::addColumn<QString>("display"); // DISPLAY, or empty for none
        QTest::newRow("no display named") << QString();
        QTest::newRow("a display that does not answer") << QStringLiteral(":97");
    }

    void windowWithoutADisplayExitsWithASentence()
    {
        QFETCH(QString, display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        const Run run = runProgram(installed(QStringLiteral("bin/lumivane")), {m_prefix.path()}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("lumivane: cannot open the window: ") && run.err.endsWith(".\n") &&
                     run.err.count('\n') == 1,
                 run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

    // Each command and option that --help lists is documented in the manual page, and the page
    // documents none that --help does not list: the program's options in OPTIONS, each command
    // in COMMANDS with its own options, and each command's line in SYNOPSIS. Everything is read
    // from the installed program's help, so a command or option added later is held to it too.
    void manPagesDocumentWhatHelpLists_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("lumivane") << QStringLiteral("lumivane");
        QTest::newRow("lumivane-cli") << QStringLiteral("lumivane-cli");
    }

    void manPagesDocumentWhatHelpLists()
    {
        QFETCH(QString, program);
        const QString binary = installed(QStringLiteral("bin/") + program);
        const Run help = runProgram(binary, {QStringLiteral("--help")}, englishEnvironment());
        QCOMPARE(help.exitCode, 0);
        const HelpText top = parseHelp(help.out);
        QVERIFY(top.options.contains(QStringLiteral("--version")));
        const ManPage page = parseManPage(installed(QStringLiteral("share/man/man1/%1.1").arg(program)), program);

        QStringList problems;
        auto check = [&problems](const QString& what, const QSet<QString>& inHelp, const QSet<QString>& inManual) {
            if (const QString differs = difference(inHelp, inManual); !differs.isEmpty())
                problems.append(what + QStringLiteral(": ") + differs);
        };
        check(QStringLiteral("options"), top.options, page.options);
        const QList<QString> documented = page.commandOptions.keys();
        check(QStringLiteral("commands"), top.commands, QSet<QString>(documented.cbegin(), documented.cend()));
        QSet<QString> inSynopsis;
        for (const QString& command : page.synopsisOptions.keys())
            if (!command.isEmpty())
                inSynopsis.insert(command);
        check(QStringLiteral("commands in SYNOPSIS"), top.commands, inSynopsis);
        for (const QString& command : top.commands) {
            const Run commandHelp = runProgram(binary, {command, QStringLiteral("--help")}, englishEnvironment());
            QCOMPARE(commandHelp.exitCode, 0);
            // A command also has the program's own options, which OPTIONS documents once.
            const QSet<QString> own = parseHelp(commandHelp.out).options - top.options;
            check(command + QStringLiteral(" options"), own, page.commandOptions.value(command));
            check(command + QStringLiteral(" options in SYNOPSIS"), own, page.synopsisOptions.value(command));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // bash completes what each word is, as the installed program's help says: commands, each
    // command's own options (none after "--"), an option's value by its kind (a number, a
    // folder), and arguments by theirs (FOLDER: folders; PATH: files and folders). The words
    // are typed in a folder that holds a folder "docs" and a file "notes.txt".
    void bashCompletesEachWordByItsKind_data()
    {
        QTest::addColumn<QString>("line"); // the words typed, the last one (maybe empty) being completed
        QTest::addColumn<QString>("offered");
        const QString digits = QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
        QTest::newRow("command") << "lumivane-cli sc"
                                 << "scan";
        QTest::newRow("options before the command") << "lumivane-cli --v"
                                                    << "--version";
        QTest::newRow("option of scan") << "lumivane-cli scan --d"
                                        << "--depth\n--duplicates";
        QTest::newRow("option of trash") << "lumivane-cli trash --dr"
                                         << "--dry-run";
        QTest::newRow("option of restore") << "lumivane-cli restore --dr"
                                           << "--dry-run";
        QTest::newRow("no option after --") << "lumivane-cli trash -- --dr"
                                            << "";
        QTest::newRow("the window's options") << "lumivane --scr"
                                              << "--screenshots";
        QTest::newRow("--depth takes a number") << "lumivane-cli scan --depth " << digits;
        QTest::newRow("--depth, a number begun") << "lumivane-cli scan --json --depth 2"
                                                 << "2";
        QTest::newRow("--depth=") << "lumivane-cli scan --depth=" << digits;
        QTest::newRow("--screenshots=") << "lumivane --screenshots="
                                        << "docs";
        QTest::newRow("no value after an option that takes none") << "lumivane-cli scan --json="
                                                                  << "";
        QTest::newRow("scan's FOLDER after a value") << "lumivane-cli scan --depth 2 "
                                                     << "docs";
        QTest::newRow("developer's FOLDER") << "lumivane-cli developer --json "
                                            << "docs";
        QTest::newRow("trash's PATH") << "lumivane-cli trash --dry-run "
                                      << "docs\nnotes.txt";
        QTest::newRow("trash's PATH after --") << "lumivane-cli trash -- n"
                                               << "notes.txt";
        QTest::newRow("restore's PATH") << "lumivane-cli restore "
                                        << "docs\nnotes.txt";
        QTest::newRow("the window's FOLDER") << "lumivane "
                                             << "docs";
        QTest::newRow("--screenshots takes a folder") << "lumivane --screenshots "
                                                      << "docs";
        QTest::newRow("an option without a value") << "lumivane-cli scan --json "
                                                   << "docs";
    }

    void bashCompletesEachWordByItsKind()
    {
        QFETCH(QString, line);
        QFETCH(QString, offered);
        const QString library = QStringLiteral("/usr/share/bash-completion/bash_completion");
        QVERIFY2(QFile::exists(library), "install the Debian package bash-completion (./test.sh does)");
        QTemporaryDir typedIn;
        QVERIFY(QDir(typedIn.path()).mkdir(QStringLiteral("docs")));
        QFile file(typedIn.filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // The words as bash splits the line: at spaces, and around "=" (a word of its own); a
        // line that ends in a space or "=" completes an empty word.
        QStringList words;
        for (const QString& typed : line.split(QLatin1Char(' '))) {
            const qsizetype equals = typed.indexOf(QLatin1Char('='));
            const QStringList parts = equals < 0
                                          ? QStringList{typed}
                                          : QStringList{typed.left(equals), QStringLiteral("="), typed.mid(equals + 1)};
            for (const QString& word : parts)
                words.append(QLatin1Char('\'') + word + QLatin1Char('\''));
        }
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString script =
            QStringLiteral(
                "PATH=%5:$PATH; source %1; source %2; COMP_WORDS=(%3); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                "COMP_LINE='%6'; COMP_POINT=${#COMP_LINE}; cd %7 || exit 1; %4; "
                "printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
                .arg(library, installed(QStringLiteral("share/bash-completion/completions/") + command),
                     words.join(QLatin1Char(' ')),
                     command == QStringLiteral("lumivane") ? QStringLiteral("_lumivane")
                                                           : QStringLiteral("_lumivane_cli"),
                     installed(QStringLiteral("bin")), line, typedIn.path());
        // A desktop in another language completes the same words.
        QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
        german.remove(QStringLiteral("LC_ALL"));
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        const Run bash = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script}, german);
        QCOMPARE(bash.exitCode, 0);
        QCOMPARE(QString::fromUtf8(bash.out).trimmed(), offered);
    }
};

QTEST_GUILESS_MAIN(InstalledTreeTest)
#include "InstalledTreeTest.moc"
