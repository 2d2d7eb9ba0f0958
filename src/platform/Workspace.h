#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop around the application: reveal an item in the file manager, open an item with
// its default application, open the Trash. Main thread only; a request that nothing on the
// desktop could handle is reported by unhandled(), later.
class Workspace : public QObject {
    Q_OBJECT
public:
    // Starts a program with arguments, no shell; calls `done` with whether it exited 0.
    using Launcher =
        std::function<void(const QString& program, const QStringList& arguments, std::function<void(bool ok)> done)>;

    enum class Request { Reveal, Open, OpenTrash };
    Q_ENUM(Request)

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
    // Every way of doing `request` for `path` failed (for OpenTrash, `path` is the Trash's folder).
    void unhandled(Workspace::Request request, const QByteArray& path);

private:
    void launch(const QString& program, const QStringList& arguments, std::function<void(bool)> done);
    void openFolderOf(const QByteArray& path);
    // What a launch reports: nothing when it worked, unhandled() when it did not.
    std::function<void(bool)> reportingFailure(Request request, const QByteArray& path);

    Launcher m_launcher;
    bool m_useFileManagerService = true;
};
