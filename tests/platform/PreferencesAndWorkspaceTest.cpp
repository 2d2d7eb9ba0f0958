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
};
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

    // Each launch ends as `answers` says, in turn ('y' worked, 'n' failed); when the last way
    // fails, the request is reported as unhandled, once.
    void workspaceAsksTheDesktop_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("expected"); // "program args..." per launch
        QTest::addColumn<bool>("unhandled");
        QTest::newRow("reveal without a file manager service")
            << "reveal"
            << "y" << QStringList{"xdg-open file:///data/a%20b"} << false;
        QTest::newRow("reveal, nothing opens the folder") << "reveal"
                                                          << "n" << QStringList{"xdg-open file:///data/a%20b"} << true;
        QTest::newRow("open keeps bytes") << "open"
                                          << "y" << QStringList{"xdg-open file:///data/a%20b/caf%E9.txt"} << false;
        QTest::newRow("open, no application for it")
            << "open"
            << "n" << QStringList{"xdg-open file:///data/a%20b/caf%E9.txt"} << true;
        QTest::newRow("trash view") << "trash"
                                    << "y" << QStringList{"gio open trash:///"} << false;
        QTest::newRow("trash folder when the view fails")
            << "trash"
            << "ny" << QStringList{"gio open trash:///", "xdg-open file:///home/u/.local/share/Trash/files"} << false;
        QTest::newRow("neither the view nor the folder opens")
            << "trash"
            << "nn" << QStringList{"gio open trash:///", "xdg-open file:///home/u/.local/share/Trash/files"} << true;
    }
    void workspaceAsksTheDesktop()
    {
        QFETCH(QString, action);
        QFETCH(QString, answers);
        QFETCH(QStringList, expected);
        QFETCH(bool, unhandled);
        Workspace workspace;
        workspace.setUseFileManagerService(false);
        QSignalSpy reported(&workspace, &Workspace::unhandled);
        QStringList launched;
        workspace.setLauncher([&](const QString& program, const QStringList& args, std::function<void(bool)> done) {
            launched << (QStringList{program} + args).join(' ');
            done(answers.at(launched.size() - 1) == QLatin1Char('y'));
        });
        if (action == "reveal")
            workspace.reveal("/data/a b/file.txt");
        else if (action == "open")
            workspace.open("/data/a b/caf\xe9.txt");
        else
            workspace.openTrash("/home/u/.local/share/Trash/files");
        QCOMPARE(launched, expected);
        QCOMPARE(reported.count(), unhandled ? 1 : 0);
    }

    // On a private session bus where no file manager is activatable: the file manager shows the item when
    // it is there; otherwise the bus's error opens the folder. reveal() itself never waits.
    void revealAsksTheFileManagerOverTheBus_data()
    {
        QTest::addColumn<bool>("fileManagerRunning");
        QTest::newRow("file manager running") << true;
        QTest::newRow("no file manager") << false;
    }
    void revealAsksTheFileManagerOverTheBus()
    {
        QFETCH(bool, fileManagerRunning);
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
        QStringList launched;
        workspace.setLauncher([&](const QString& program, const QStringList& args, std::function<void(bool)> done) {
            launched << (QStringList{program} + args).join(' ');
            done(true);
        });
        workspace.reveal("/data/a b/file.txt");
        QCOMPARE(launched, QStringList{}); // an absent file manager is known only from the bus's answer
        if (fileManagerRunning) {
            QTRY_COMPARE(fileManager.shown, QStringList{"file:///data/a%20b/file.txt"});
            QTest::qWait(50);
            QCOMPARE(launched, QStringList{});
        } else {
            QTRY_COMPARE(launched, QStringList{"xdg-open file:///data/a%20b"});
        }
    }

private:
    PrivateSessionBus m_bus;
};

QTEST_GUILESS_MAIN(PreferencesAndWorkspaceTest)
#include "PreferencesAndWorkspaceTest.moc"
