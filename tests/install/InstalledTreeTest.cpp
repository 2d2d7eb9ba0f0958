#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

    // AppStream accepts the metainfo (without the network), which names the same id and
    // desktop entry, and lists this version as its newest release.
    void metainfoIsValidAndMatchesTheBuild()
    {
        const QString file = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(m_id));
        const Run validation = runProgram(tool(QStringLiteral("appstreamcli"), QStringLiteral("appstream")),
                                          {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
        QVERIFY2(validation.exitCode == 0, validation.out + validation.err);
        QCOMPARE(elementTexts(file, QStringLiteral("id")), QStringList{m_id});
        QCOMPARE(elementTexts(file, QStringLiteral("launchable")), QStringList{m_id + QStringLiteral(".desktop")});
        QCOMPARE(elementTexts(file, QStringLiteral("release"), QStringLiteral("version")).value(0), m_version);
        for (const QString& binary : elementTexts(file, QStringLiteral("binary")))
            QVERIFY2(QFile::exists(installed(QStringLiteral("bin/") + binary)), qPrintable(binary));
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

    // bash offers the commands, each command's own options (read from the installed program's
    // help), and no option after "--".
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

    void bashCompletesCommandsAndOptions_data()
    {
        QTest::addColumn<QString>("line"); // the words typed, the last one being completed
        QTest::addColumn<QString>("offered");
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
    }

    void bashCompletesCommandsAndOptions()
    {
        QFETCH(QString, line);
        QFETCH(QString, offered);
        const QString library = QStringLiteral("/usr/share/bash-completion/bash_completion");
        QVERIFY2(QFile::exists(library), "install the Debian package bash-completion (./test.sh does)");
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString script =
            QStringLiteral(
                "PATH=%5:$PATH; source %1; source %2; COMP_WORDS=(%3); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                "COMP_LINE='%3'; COMP_POINT=${#COMP_LINE}; cd /nonexistent 2>/dev/null; %4; "
                "printf '%s\\n' \"${COMPREPLY[@]}\"")
                .arg(library, installed(QStringLiteral("share/bash-completion/completions/") + command), line,
                     command == QStringLiteral("lumivane") ? QStringLiteral("_lumivane")
                                                           : QStringLiteral("_lumivane_cli"),
                     installed(QStringLiteral("bin")));
        const Run bash = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        QCOMPARE(bash.exitCode, 0);
        QCOMPARE(QString::fromUtf8(bash.out).trimmed(), offered);
    }
};

QTEST_GUILESS_MAIN(InstalledTreeTest)
#include "InstalledTreeTest.moc"
