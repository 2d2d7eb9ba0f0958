#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop around the application: reveal an item in the file manager, open an item with
// its default application, open the Trash. Main thread only; results are not reported.
class Workspace : public QObject {
    Q_OBJECT
public:
    // Starts a program with arguments, no shell; calls `done` with whether it exited 0.
    using Launcher =
        std::function<void(const QString& program, const QStringList& arguments, std::function<void(bool ok)> done)>;

    explicit Workspace(QObject* parent = nullptr);
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Reveal through org.freedesktop.FileManager1 over D-Bus; off in tests.
    void setUseFileManagerService(bool use) { m_useFileManagerService = use; }

    void reveal(const QByteArray& path);
    void open(const QByteArray& path);
    void openTrash(const QByteArray& homeTrashFiles);

Q_SIGNALS:
    // For tests and diagnostics: what was finally asked of the desktop.
    void launched(const QString& program, const QStringList& arguments);

private:
    void launch(const QString& program, const QStringList& arguments, std::function<void(bool)> done);
    void openFolderOf(const QByteArray& path);

    Launcher m_launcher;
    bool m_useFileManagerService = true;
};
