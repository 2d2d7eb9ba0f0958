#include "support/TestSupport.h"

#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

bool existsNoFollow(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// lumivane-cli with a temporary home, data home and settings folder.
class CliFixture {
public:
    ~CliFixture() { removeTree(QFile::encodeName(m_dir.path())); } // the Trash holds a non-UTF-8 name
    QByteArray dataHome() const { return QFile::encodeName(m_dir.path()) + "/data"; }
    QByteArray trashFiles() const { return dataHome() + "/Trash/files"; }
    const TestHome& home() const { return m_home; }

    CliRun run(const QByteArrayList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QFile::decodeName(m_home.path()));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QFile::decodeName(dataHome()));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        process.setProcessEnvironment(env);
        // QProcess passes arguments as text; bash hands the exact bytes over from a file.
        QFile list(m_dir.filePath(QStringLiteral("arguments")));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        for (const QByteArray& a : arguments)
            list.write(a + '\0');
        list.close();
        process.start(QStringLiteral("bash"),
                      {QStringLiteral("-c"), QStringLiteral("mapfile -d '' args < \"$1\"; exec \"$0\" \"${args[@]}\""),
                       qEnvironmentVariable("LUMIVANE_CLI"), list.fileName()});
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

private:
    TestHome m_home;
    QTemporaryDir m_dir;
};

} // namespace

class TrashCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesFilesAndFolders()
    {
        CliFixture fx;
        const QByteArray file = fx.home().file("Downloads/old \xff installer.dmg");
        const QByteArray folder = fx.home().file("Projects/old build");
        writeFile(file, 2000);
        writeFile(folder + "/out/a.o", 3000);
        const CliRun run = fx.run({"trash", file, folder});
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QVERIFY(!existsNoFollow(file));
        QVERIFY(!existsNoFollow(folder));
        QVERIFY(existsNoFollow(fx.trashFiles() + "/old \xff installer.dmg"));
        QVERIFY(existsNoFollow(fx.trashFiles() + "/old build/out/a.o"));
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "Moved to Trash: " + QString::fromUtf8(file).toUtf8()); // shown with U+FFFD
        QCOMPARE(lines[1], "Moved to Trash: " + folder);
        QVERIFY2(lines[2].startsWith("Moved 2 item(s) (") && lines[2].endsWith(") to Trash, 0 left in place."),
                 lines[2].constData());
    }

    void leavesRefusedItemsInPlace()
    {
        CliFixture fx;
        const QByteArray fine = fx.home().file("Documents/fine.txt");
        const QByteArray library = fx.home().file("Library/Preferences/app.plist");
        const QByteArray viaLink = fx.home().file("Documents/prefs/app.plist");
        const QByteArray missing = fx.home().file("Documents/missing.txt");
        writeFile(fine, 10);
        writeFile(library, 10);
        QVERIFY(::symlink(fx.home().file("Library/Preferences").constData(), fx.home().file("Documents/prefs").constData()) == 0);
        const CliRun run = fx.run({"trash", fine, library, viaLink, missing, fx.home().file("Library"), fx.home().path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!existsNoFollow(fine));
        QVERIFY(existsNoFollow(library));
        QVERIFY(existsNoFollow(fx.home().file("Documents/prefs")));
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], "Moved to Trash: " + fine);
        const QByteArray libraryText = "Application data in your Library should be managed by the app that created it.";
        QVERIFY(lines[1].startsWith("Left in place: " + library + " — " + libraryText));
        QVERIFY(lines[2].startsWith("Left in place: " + viaLink + " — " + libraryText));
        QCOMPARE(lines[3], "Left in place: " + missing + " — Could not move missing.txt to Trash: The item does not exist.");
        QVERIFY(lines[4].startsWith("Left in place: " + fx.home().file("Library") + " — " + libraryText));
        QVERIFY(lines[5].startsWith("Left in place: " + fx.home().path() + " — " + libraryText));
        QCOMPARE(lines[6], "Moved 1 item(s) (10 bytes) to Trash, 5 left in place.");
    }

    void dryRunMovesNothing()
    {
        CliFixture fx;
        const QByteArray fine = fx.home().file("Documents/fine.txt");
        const QByteArray restricted = fx.home().file("Library/x.txt");
        writeFile(fine, 10);
        writeFile(restricted, 10);
        CliRun run = fx.run({"trash", "--dry-run", fine});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Would move to Trash: " + fine +
                              "\nDry run: 1 item(s) (10 bytes) would move to Trash, 0 would be left in place.\n");
        run = fx.run({"trash", "--dry-run", fine, restricted});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(existsNoFollow(fine));
        QVERIFY(existsNoFollow(restricted));
        QVERIFY(!existsNoFollow(fx.dataHome()));
    }

    void usageErrors()
    {
        CliFixture fx;
        QCOMPARE(fx.run({"trash"}).exitCode, 2);
        QCOMPARE(fx.run({"trash", "--dry-run"}).exitCode, 2);
        QCOMPARE(fx.run({"trash", "--force", "x"}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TrashCommandTest)
#include "TrashCommandTest.moc"
