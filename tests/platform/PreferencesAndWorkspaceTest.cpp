#include "platform/Preferences.h"
#include "platform/Workspace.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class PreferencesAndWorkspaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void absentValues()
    {
        QTemporaryDir dir;
        Preferences preferences(dir.filePath("p.ini"));
        QCOMPARE(preferences.boolValue(Preferences::kShareAnonymousImpact), false);
        QCOMPARE(preferences.stringValue(Preferences::kImpactInstallationId), std::nullopt);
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
    }

    void workspaceAsksTheDesktop_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("firstSucceeds");
        QTest::addColumn<QStringList>("expected"); // "program args..." per launch
        QTest::newRow("reveal without a file manager service")
            << "reveal" << true << QStringList{"xdg-open file:///data/a%20b"};
        QTest::newRow("open keeps bytes") << "open" << true << QStringList{"xdg-open file:///data/a%20b/caf%E9.txt"};
        QTest::newRow("trash view") << "trash" << true << QStringList{"gio open trash:///"};
        QTest::newRow("trash folder when the view fails")
            << "trash" << false << QStringList{"gio open trash:///", "xdg-open file:///home/u/.local/share/Trash/files"};
    }
    void workspaceAsksTheDesktop()
    {
        QFETCH(QString, action);
        QFETCH(bool, firstSucceeds);
        QFETCH(QStringList, expected);
        Workspace workspace;
        workspace.setUseFileManagerService(false);
        QStringList launched;
        workspace.setLauncher([&](const QString& program, const QStringList& args, std::function<void(bool)> done) {
            launched << (QStringList{program} + args).join(' ');
            done(launched.size() == 1 ? firstSucceeds : true);
        });
        if (action == "reveal")
            workspace.reveal("/data/a b/file.txt");
        else if (action == "open")
            workspace.open("/data/a b/caf\xe9.txt");
        else
            workspace.openTrash("/home/u/.local/share/Trash/files");
        QCOMPARE(launched, expected);
    }
};

QTEST_GUILESS_MAIN(PreferencesAndWorkspaceTest)
#include "PreferencesAndWorkspaceTest.moc"
