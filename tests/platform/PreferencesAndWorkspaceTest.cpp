// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Preferences.h"
#include "platform/Workspace.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// A file manager on the bus that records what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown += uris;
    }
    void ShowFolders(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown += uris;
    }
};

const QString kQueryFolderHandler = QStringLiteral("xdg-mime query default inode/directory");
// What `xdg-mime query default inode/directory` prints where a file manager opens folders.
const QByteArray kFileManagerEntry = "org.example.Files.desktop\n";
} // namespace

class PreferencesAndWorkspaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void absentValues()
    {
        QTemporaryDir dir;
        Preferences preferences(dir.filePath("p.ini"));
        QCOMPARE(preferences.boolValue(Preferences::kShareAnonymousImpact), false);
        QCOMPARE(preferences.stringValue(Preferences::kImpactInstallationId), std::nullopt);
        QCOMPARE(preferences.includeHiddenFiles(), true);
    }

    void valuesSurviveAnotherStore()
    {
        QTemporaryDir dir;
        {
            Preferences writer(dir.filePath("p.ini"));
            writer.setBool(Preferences::kShareAnonymousImpact, true);
            writer.setString(Preferences::kImpactInstallationId, "ABC");
        }
        // A new store reads the file back the way a new process does: booleans as text.
        Preferences reader(dir.filePath("p.ini"));
        QCOMPARE(reader.boolValue(Preferences::kShareAnonymousImpact), true);
        QCOMPARE(reader.stringValue(Preferences::kImpactInstallationId), std::optional<QString>("ABC"));
        reader.setBool(Preferences::kShareAnonymousImpact, false);
        QCOMPARE(Preferences(dir.filePath("p.ini")).boolValue(Preferences::kShareAnonymousImpact), false);
        // A switch that is on when absent stays off once turned off, in a new process too.
        reader.setIncludeHiddenFiles(false);
        QCOMPARE(Preferences(dir.filePath("p.ini")).includeHiddenFiles(), false);
    }

    // Each launch ends as `answers` says, in turn ("ok" or "failed", then what it printed);
    // when the last way fails, the request is reported as unhandled, once, with the reason.
    // A folder goes to the folder handler only when that is not Lumivane itself.
    // The desktop's terminal: the first of xdg-terminal-exec and x-terminal-emulator on the PATH,
    // else what $TERMINAL names (with its arguments); nothing without any of them.
    void terminalIsTheDesktopsOwn_data()
    {
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QString>("terminalVariable");
        QTest::addColumn<QStringList>("command");
        const QStringList both{"xdg-terminal-exec", "x-terminal-emulator"};
        QTest::newRow("both") << both << "kitty" << QStringList{"xdg-terminal-exec"};
        QTest::newRow("Debian's alternative")
            << QStringList{"x-terminal-emulator"} << "kitty" << QStringList{"x-terminal-emulator"};
        QTest::newRow("TERMINAL with arguments")
            << QStringList{} << "foot --app-id \"my term\"" << QStringList{"foot", "--app-id", "my term"};
        QTest::newRow("none") << QStringList{} << "" << QStringList{};
    }
    void terminalIsTheDesktopsOwn()
    {
        QFETCH(QStringList, onPath);
        QFETCH(QString, terminalVariable);
        QFETCH(QStringList, command);
        const auto present = [&](const QString& program) { return onPath.contains(program); };
        QCOMPARE(Workspace::terminalCommand(present, terminalVariable), command);

        Workspace workspace;
        workspace.setTerminalLookup(present, terminalVariable);
        QStringList started;
        workspace.setDetachedLauncher([&](const QString& program, const QStringList& args, const QString& folder) {
            started = QStringList{program} + args + QStringList{folder};
            return true;
        });
        QSignalSpy reported(&workspace, &Workspace::unhandled);
        workspace.openTerminal("/data/a b");
        QCOMPARE(started, command.isEmpty() ? QStringList{} : command + QStringList{"/data/a b"});
        QCOMPARE(reported.count(), command.isEmpty() ? 1 : 0);
    }

    // A terminal that does not start, or a folder the system cannot be given as text, is
    // reported; nothing starts somewhere else instead.
    void terminalFailuresAreReported()
    {
        Workspace workspace;
        workspace.setTerminalLookup([](const QString&) { return true; }, QString());
        int starts = 0;
        bool starting = false;
        workspace.setDetachedLauncher([&](const QString&, const QStringList&, const QString&) {
            ++starts;
            return starting;
        });
        QSignalSpy reported(&workspace, &Workspace::unhandled);
        workspace.openTerminal("/data/caf\xe9");
        QCOMPARE(starts, 0);
        workspace.openTerminal("/data/gone");
        QCOMPARE(starts, 1);
        QCOMPARE(reported.count(), 2);
        QCOMPARE(reported.at(1).at(0).value<Workspace::Request>(), Workspace::Request::OpenTerminal);
        starting = true;
        workspace.openTerminal("/data/here");
        QCOMPARE(reported.count(), 2);
    }

    void workspaceAsksTheDesktop_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected"); // "program args..." per launch
        QTest::addColumn<int>("failure");          // -1: handled, else a Workspace::Failure
        const int handled = -1;
        const int failed = int(Workspace::Failure::Failed);
        const int noFileManager = int(Workspace::Failure::NoFileManager);
        const QString ownEntry = QStringLiteral("ok ") + Workspace::ownDesktopEntry() + QLatin1Char('\n');
        const QString otherEntry = QStringLiteral("ok ") + QString::fromUtf8(kFileManagerEntry);
        const QString openFolder = QStringLiteral("xdg-open file:///data/a%20b");
        const QString openTrashFolder = QStringLiteral("xdg-open file:///home/u/.local/share/Trash/files");
        QTest::newRow("reveal without a file manager service")
            << "reveal" << QStringList{otherEntry, "ok"} << QStringList{kQueryFolderHandler, openFolder} << handled;
        QTest::newRow("reveal, nothing opens the folder")
            << "reveal" << QStringList{otherEntry, "failed"} << QStringList{kQueryFolderHandler, openFolder} << failed;
        QTest::newRow("reveal, Lumivane opens folders")
            << "reveal" << QStringList{ownEntry} << QStringList{kQueryFolderHandler} << noFileManager;
        QTest::newRow("reveal, nothing opens folders")
            << "reveal" << QStringList{"ok \n"} << QStringList{kQueryFolderHandler} << noFileManager;
        QTest::newRow("reveal, no xdg-mime")
            << "reveal" << QStringList{"failed"} << QStringList{kQueryFolderHandler} << noFileManager;
        QTest::newRow("open keeps bytes")
            << "open" << QStringList{"ok"} << QStringList{"xdg-open file:///data/a%20b/caf%E9.txt"} << handled;
        QTest::newRow("open, no application for it")
            << "open" << QStringList{"failed"} << QStringList{"xdg-open file:///data/a%20b/caf%E9.txt"} << failed;
        QTest::newRow("open a folder") << "folder" << QStringList{otherEntry, "ok"}
                                       << QStringList{kQueryFolderHandler, openFolder} << handled;
        QTest::newRow("open a folder, Lumivane opens folders")
            << "folder" << QStringList{ownEntry} << QStringList{kQueryFolderHandler} << noFileManager;
        QTest::newRow("trash folder without a file manager service")
            << "trash" << QStringList{otherEntry, "ok"} << QStringList{kQueryFolderHandler, openTrashFolder} << handled;
        QTest::newRow("trash folder does not open") << "trash" << QStringList{otherEntry, "failed"}
                                                    << QStringList{kQueryFolderHandler, openTrashFolder} << failed;
        QTest::newRow("trash, Lumivane opens folders")
            << "trash" << QStringList{ownEntry} << QStringList{kQueryFolderHandler} << noFileManager;
    }
    void workspaceAsksTheDesktop()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        QFETCH(int, failure);
        Workspace workspace;
        workspace.setUseFileManagerService(false);
        QSignalSpy reported(&workspace, &Workspace::unhandled);
        QStringList launched;
        workspace.setLauncher([&](const QString& program, const QStringList& args, Workspace::Finished done) {
            launched << (QStringList{program} + args).join(' ');
            const QString answer = answers.value(launched.size() - 1, QStringLiteral("failed"));
            done(answer.startsWith(QLatin1String("ok")), answer.mid(3).toUtf8());
        });
        if (action == "reveal")
            workspace.reveal("/data/a b/file.txt");
        else if (action == "open")
            workspace.open("/data/a b/caf\xe9.txt");
        else if (action == "folder")
            workspace.openFolder("/data/a b");
        else
            workspace.openTrash("/home/u/.local/share/Trash/files");
        QCOMPARE(launched, expected);
        QCOMPARE(reported.count(), failure == -1 ? 0 : 1);
        if (failure != -1)
            QCOMPARE(reported.constFirst().at(2).value<Workspace::Failure>(), Workspace::Failure(failure));
    }

    // On a private session bus where no file manager is activatable: the file manager shows the
    // item, or the Trash (trash:///), when it is there; otherwise the bus's error opens the
    // folder, through the folder handler. Neither call waits.
    void fileManagerIsAskedOverTheBus_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("fileManagerRunning");
        QTest::addColumn<QStringList>("shown");    // what the file manager was asked to show
        QTest::addColumn<QStringList>("launched"); // what ran instead
        QTest::newRow("reveal, file manager running")
            << false << true << QStringList{"file:///data/a%20b/file.txt"} << QStringList{};
        QTest::newRow("reveal, no file manager")
            << false << false << QStringList{} << QStringList{kQueryFolderHandler, "xdg-open file:///data/a%20b"};
        QTest::newRow("trash, file manager running") << true << true << QStringList{"trash:///"} << QStringList{};
        QTest::newRow("trash, no file manager")
            << true << false << QStringList{}
            << QStringList{kQueryFolderHandler, "xdg-open file:///home/u/.local/share/Trash/files"};
    }
    void fileManagerIsAskedOverTheBus()
    {
        QFETCH(bool, trash);
        QFETCH(bool, fileManagerRunning);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, launched);
        if (!m_bus.start())
            QSKIP("no dbus-daemon to run a private session bus");
        // The fake file manager answers on this process's own connection, through the bus.
        QDBusConnection other = QDBusConnection::sessionBus();
        if (other.interface()->activatableServiceNames().value().contains(
                QStringLiteral("org.freedesktop.FileManager1")))
            QSKIP("a file manager is installed as an activatable service: the bus would start it");
        FakeFileManager fileManager;
        std::optional<ServedObject> served;
        if (fileManagerRunning) {
            served.emplace(other, QStringLiteral("org.freedesktop.FileManager1"),
                           QStringLiteral("/org/freedesktop/FileManager1"), &fileManager);
            QVERIFY(served->isServed());
        }

        Workspace workspace;
        QStringList ran;
        workspace.setLauncher([&](const QString& program, const QStringList& args, Workspace::Finished done) {
            ran << (QStringList{program} + args).join(' ');
            done(true, program == QLatin1String("xdg-mime") ? kFileManagerEntry : QByteArray());
        });
        if (trash)
            workspace.openTrash("/home/u/.local/share/Trash/files");
        else
            workspace.reveal("/data/a b/file.txt");
        QCOMPARE(ran, QStringList{}); // an absent file manager is known only from the bus's answer
        if (fileManagerRunning) {
            QTRY_COMPARE(fileManager.shown, shown);
            QTest::qWait(50);
            QCOMPARE(ran, QStringList{});
        } else {
            QTRY_COMPARE(ran, launched);
        }
    }

private:
    PrivateSessionBus m_bus;
};

QTEST_GUILESS_MAIN(PreferencesAndWorkspaceTest)
#include "PreferencesAndWorkspaceTest.moc"
