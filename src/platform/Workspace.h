// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop around the application: reveal an item in the file manager, open an item with
// its default application, open a folder or the Trash in the file manager, open a terminal in
// a folder. Main thread only;
// a request that nothing on the desktop could handle is reported by unhandled(), later.
//
// A folder is never handed to whatever opens folders without asking who that is first: our
// own desktop entry claims folders ("Open With Lumivane"), and a folder handed to Lumivane
// would open another Lumivane window instead of the file manager.
class Workspace : public QObject {
    Q_OBJECT
public:
    // Starts a program with arguments, no shell; calls `done` with whether it exited 0 and
    // what it wrote on its standard output.
    using Finished = std::function<void(bool ok, const QByteArray& output)>;
    using Launcher = std::function<void(const QString& program, const QStringList& arguments, Finished done)>;
    // Starts a program that outlives this one (a terminal) in `folder`; true when it started.
    using DetachedLauncher =
        std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;

    enum class Request { Reveal, Open, OpenTrash, OpenTerminal };
    Q_ENUM(Request)
    // Why a request was not handled: what was asked failed, or the desktop has no file
    // manager to ask (none, or only Lumivane, handles folders).
    enum class Failure { Failed, NoFileManager };
    Q_ENUM(Failure)

    explicit Workspace(QObject* parent = nullptr);
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    void setDetachedLauncher(DetachedLauncher launcher) { m_detachedLauncher = std::move(launcher); }
    // Where terminals are looked for: whether a program is on the PATH, and $TERMINAL.
    void setTerminalLookup(std::function<bool(const QString& program)> onPath, QString terminalVariable)
    {
        m_onPath = std::move(onPath);
        m_terminalVariable = std::move(terminalVariable);
    }
    // Reveal and Open Trash through org.freedesktop.FileManager1 over D-Bus; off in tests.
    void setUseFileManagerService(bool use) { m_useFileManagerService = use; }

    void reveal(const QByteArray& path);
    void open(const QByteArray& path);
    // A folder in the file manager, never in Lumivane itself.
    void openFolder(const QByteArray& folder);
    void openTrash(const QByteArray& homeTrashFiles);
    // A web address ("https://…") in the desktop's browser.
    void openAddress(const QString& address);
    // The desktop's terminal, started in `folder`. A folder whose name the system cannot be
    // given exactly as text (not valid UTF-8) is reported unhandled rather than opened elsewhere.
    void openTerminal(const QByteArray& folder);

    // The desktop's terminal as a command: `xdg-terminal-exec` where present, else
    // `x-terminal-emulator`, else the program (and arguments) $TERMINAL names; empty when none.
    static QStringList terminalCommand(const std::function<bool(const QString&)>& onPath,
                                       const QString& terminalVariable);

    // The desktop entry that is Lumivane's own (what `xdg-mime query default` names).
    static QString ownDesktopEntry();

Q_SIGNALS:
    // For tests and diagnostics: what was finally asked of the desktop.
    void launched(const QString& program, const QStringList& arguments);
    // Every way of doing `request` for `path` failed (for OpenTrash, `path` is the Trash's folder).
    void unhandled(Workspace::Request request, const QByteArray& path, Workspace::Failure failure);

private:
    void launch(const QString& program, const QStringList& arguments, Finished done);
    // Asks the file manager over D-Bus (`method` with `uris`); `fallback` runs when no file
    // manager answers.
    void askFileManager(const QString& method, const QStringList& uris, std::function<void()> fallback);
    // Hands `folder` to the desktop's folder handler after checking that it is not Lumivane;
    // failures are reported for `request` on `reported`.
    void showFolder(const QByteArray& folder, Request request, const QByteArray& reported);
    // What a launch reports: nothing when it worked, unhandled() when it did not.
    Finished reportingFailure(Request request, const QByteArray& path);

    Launcher m_launcher;
    DetachedLauncher m_detachedLauncher;
    std::function<bool(const QString&)> m_onPath;
    QString m_terminalVariable;
    bool m_useFileManagerService = true;
};
