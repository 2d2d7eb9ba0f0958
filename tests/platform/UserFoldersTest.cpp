// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

using namespace testsupport;

namespace {
// The home passed to parseUserFolders in every row, so "$HOME" in a value expands to "/home/ann",
// the same prefix the defaults use.
const QByteArray kHome = "/home/ann";

// The folders parseUserFolders should give when no line names them. parse starts from these and
// replaces only the download folder, so each row also checks that the other five keep their
// defaults.
UserFolders defaults()
{
    return {"/home/ann/Desktop", "/home/ann/Documents", "/home/ann/Downloads",
            "/home/ann/Videos",  "/home/ann/Music",     "/home/ann/Pictures"};
}
} // namespace

class UserFoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("download"); // what the download folder becomes
        // A null text stands for a missing file, so every folder keeps its default.
        QTest::newRow("no file") << QByteArray() << QByteArray("/home/ann/Downloads");
        QTest::newRow("renamed below the home")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n") << QByteArray("/home/ann/Descargas");
        QTest::newRow("absolute path") << QByteArray("XDG_DOWNLOAD_DIR=\"/data/dl/\"\n") << QByteArray("/data/dl");
        // "$HOME/" gives the home itself with the trailing slash dropped, just as "/data/dl/"
        // above becomes "/data/dl".
        QTest::newRow("switched off: the home itself")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/\"\n") << QByteArray("/home/ann");
        // In the text the parser sees \" and \$. It must turn them into a plain quote and a plain
        // dollar, and must not expand "$x".
        QTest::newRow("escaped quote and dollar")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/My \\\"dl\\\" \\$x\"\n") << QByteArray("/home/ann/My \"dl\" $x");
        QTest::newRow("comments and other names are skipped")
            << QByteArray("# XDG_DOWNLOAD_DIR=\"$HOME/no\"\nXDG_TEMPLATES_DIR=\"$HOME/T\"\n")
            << QByteArray("/home/ann/Downloads");
        QTest::newRow("the last line for a name wins")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"\n") << QByteArray("/home/ann/b");
        // A value that starts with neither "$HOME/" nor "/" is expected to be ignored, leaving the
        // default.
        QTest::newRow("relative value is not allowed")
            << QByteArray("XDG_DOWNLOAD_DIR=\"dl\"\n") << QByteArray("/home/ann/Downloads");
        // "$HOME" counts only when a '/' follows it, so "$HOMEDIR" makes the line ignored rather
        // than expanded.
        QTest::newRow("a longer variable is not $HOME")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOMEDIR/dl\"\n") << QByteArray("/home/ann/Downloads");
        // "$HOME/x/../dl" resolves to "/home/ann/dl".
        QTest::newRow("dot segments resolved")
            << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/x/../dl\"\n") << QByteArray("/home/ann/dl");
        // Paths are compared as raw bytes, so a value that is not valid UTF-8 must come back
        // unchanged rather than replaced or dropped.
        QTest::newRow("bytes that are not UTF-8 kept") << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/T\xe9l\xe9"
                                                                     "chargements\"\n")
                                                       << QByteArray("/home/ann/T\xe9l\xe9"
                                                                     "chargements");
        // There is an unknown name, a line with an empty value and a line with no '='. Each must
        // be skipped without touching the download default.
        QTest::newRow("malformed lines") << QByteArray("XDG_DIR=\"/x\"\nXDG_=\nXDG_DOWNLOAD_DIR\n")
                                         << QByteArray("/home/ann/Downloads");
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, download);
        // Only the download member differs from the defaults, so one comparison covers all six
        // folders.
        UserFolders expected = defaults();
        expected.download = download;
        QCOMPARE(parseUserFolders(text, kHome), expected);
    }

    // The file a desktop writes, read from the configuration folder of a real home.
    void readsTheConfigurationFolder()
    {
        // Before any user-dirs.dirs exists, readUserFolders falls back to the defaults under this
        // home.
        TestHome home;
        QCOMPARE(readUserFolders(home.path(), home.file(".config")).videos, home.file("Videos"));
        // writeFile creates the missing .config folder along with an empty file, which QFile then
        // overwrites. QFile alone would not create the folder.
        writeFile(home.file(".config/user-dirs.dirs"), 0);
        // decodeName turns the byte path into the QString that QFile needs.
        QFile file(QFile::decodeName(home.file(".config/user-dirs.dirs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The videos line holds non-ASCII UTF-8 bytes, which must come back byte for byte.
        file.write("# This file is written by xdg-user-dirs-update\n"
                   "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
                   "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n"
                   "XDG_VIDEOS_DIR=\"$HOME/V\xc3\xad"
                   "deos\"\n");
        file.close();
        const UserFolders folders = readUserFolders(home.path(), home.file(".config"));
        QCOMPARE(folders.desktop, home.file("Escritorio"));
        QCOMPARE(folders.download, home.file("Descargas"));
        QCOMPARE(folders.videos, home.file("V\xc3\xad"
                                           "deos"));
        // Documents is not named in the file, so it keeps its default below this home.
        QCOMPARE(folders.documents, home.file("Documents"));
        // The same through the services a model is given.
        QCOMPARE(home.services().userFolders(), folders);
    }

    // The history's folder: $XDG_STATE_HOME only when it is absolute, as XDG Base Directory says.
    void stateHomeFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("expected");
        // With the variable unset, the state home is the home plus "/.local/state".
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/ann/.local/state");
        QTest::newRow("absolute") << QByteArray("/srv/state") << QByteArray("/srv/state");
        // A relative value is ignored, just like an unset one.
        QTest::newRow("relative") << QByteArray("state") << QByteArray("/home/ann/.local/state");
    }

    void stateHomeFollowsTheEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, expected);
        // Both the value and whether it was set are saved, because an empty value and an unset
        // variable are different states.
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        if (variable.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", variable);
        const QByteArray found = stateHomeFor("/home/ann");
        // The variable is restored before QCOMPARE, because a failing QCOMPARE returns at once and
        // would leave a changed environment for the next row.
        if (wasSet)
            qputenv("XDG_STATE_HOME", saved);
        else
            qunsetenv("XDG_STATE_HOME");
        QCOMPARE(found, expected);
    }
};

QTEST_GUILESS_MAIN(UserFoldersTest)
#include "UserFoldersTest.moc"
