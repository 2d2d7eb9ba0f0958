// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Workspace.h"

#include "platform/Paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A file URL that keeps every byte of the path, valid UTF-8 or not.
QString fileUrl(const QByteArray& path)
{
    // Every byte but unreserved characters and '/' is percent-encoded, so the text is ASCII and
    // fromLatin1 keeps it byte for byte.
    return QString::fromLatin1("file://" + path.toPercentEncoding("/"));
}

void launchProcess(const QString& program, const QStringList& arguments, Workspace::Finished done)
{
    // Has no parent and deletes itself through deleteLater once it has finished or failed to
    // start.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    QObject::connect(process, &QProcess::finished, process, [process, done](int code, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && code == 0, process->readAllStandardOutput());
        process->deleteLater();
    });
    // Only FailedToStart is handled here, since a program that never started emits no finished();
    // that keeps `done` to one call.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            done(false, {});
            process->deleteLater();
        }
    });
    process->start();
}

// Detached, so that closing Lumivane leaves the terminal open.
bool launchDetached(const QString& program, const QStringList& arguments, const QString& folder)
{
    // A local object is enough: startDetached does not tie the child to it.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    return process.startDetached();
}

bool onSearchPath(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
} // namespace

// Defaults are the real launchers and PATH lookup; the setters replace them. $TERMINAL is read
// once, here.
Workspace::Workspace(QObject* parent)
    : QObject(parent), m_launcher(launchProcess), m_detachedLauncher(launchDetached), m_onPath(onSearchPath),
      m_terminalVariable(qEnvironmentVariable("TERMINAL"))
{
}

QString Workspace::ownDesktopEntry()
{
    return QStringLiteral(LUMIVANE_APP_ID ".desktop");
}

void Workspace::launch(const QString& program, const QStringList& arguments, Finished done)
{
    // Emitted before the start, so also for a launch that then fails.
    Q_EMIT launched(program, arguments);
    m_launcher(program, arguments, std::move(done));
}

Workspace::Finished Workspace::reportingFailure(Request request, const QByteArray& path)
{
    // The Workspace is held weakly: a launch that ends after it is destroyed reports nothing. The
    // output is ignored.
    return [self = QPointer<Workspace>(this), request, path](bool ok, const QByteArray&) {
        if (!ok && self)
            Q_EMIT self->unhandled(request, path, Failure::Failed);
    };
}

void Workspace::askFileManager(const QString& method, const QStringList& uris, std::function<void()> fallback)
{
    // Without the service, or without a session bus, the fallback runs at once, before this
    // returns.
    if (!m_useFileManagerService || !QDBusConnection::sessionBus().isConnected()) {
        fallback();
        return;
    }
    // Nothing here waits on the bus: the bus starts the file manager when it is activatable,
    // and answers with an error when it is neither running nor activatable, which runs the
    // fallback, as does a file manager that fails or does not answer in time.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kFileManagerService, QStringLiteral("/org/freedesktop/FileManager1"),
                                       kFileManagerService, method);
    // The list of URIs and an empty second string are the call's arguments.
    call << uris << QString();
    // Replies after 4000 ms count as errors and run the fallback; the watcher is parented to this
    // object and deleted once answered.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 4000), this);
    // Connected with this object as context, so neither the reply nor the fallback runs after it
    // is destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, fallback = std::move(fallback)] {
        if (watcher->isError())
            fallback();
        watcher->deleteLater();
    });
}

void Workspace::showFolder(const QByteArray& folder, Request request, const QByteArray& reported)
{
    const QPointer<Workspace> self(this);
    launch(QStringLiteral("xdg-mime"),
           {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("inode/directory")},
           [self, folder, request, reported](bool ok, const QByteArray& output) {
               // The Workspace may be gone when xdg-mime ends.
               if (!self)
                   return;
               const QString handler = QString::fromUtf8(output).trimmed();
               // xdg-mime failing, printing nothing, or naming our own entry ends here, before
               // xdg-open could hand the folder back to this program.
               if (!ok || handler.isEmpty() || handler == ownDesktopEntry()) {
                   Q_EMIT self->unhandled(request, reported, Failure::NoFileManager);
                   return;
               }
               // Failures of the opening are reported on `reported`, which may differ from
               // `folder`.
               self->launch(QStringLiteral("xdg-open"), {fileUrl(folder)}, self->reportingFailure(request, reported));
           });
}

void Workspace::reveal(const QByteArray& path)
{
    // The fallback opens the item's parent folder, while failures still name the item.
    askFileManager(QStringLiteral("ShowItems"), {fileUrl(path)},
                   [this, path] { showFolder(paths::parent(path), Request::Reveal, path); });
}

void Workspace::open(const QByteArray& path)
{
    launch(QStringLiteral("xdg-open"), {fileUrl(path)}, reportingFailure(Request::Open, path));
}

void Workspace::openAddress(const QString& address)
{
    // The address's UTF-8 bytes stand where a path would in unhandled().
    launch(QStringLiteral("xdg-open"), {address}, reportingFailure(Request::Open, address.toUtf8()));
}

void Workspace::openFolder(const QByteArray& folder)
{
    askFileManager(QStringLiteral("ShowFolders"), {fileUrl(folder)},
                   [this, folder] { showFolder(folder, Request::Open, folder); });
}

void Workspace::openTrash(const QByteArray& homeTrashFiles)
{
    askFileManager(QStringLiteral("ShowFolders"), {QStringLiteral("trash:///")},
                   [this, homeTrashFiles] { showFolder(homeTrashFiles, Request::OpenTrash, homeTrashFiles); });
}

QStringList Workspace::terminalCommand(const std::function<bool(const QString&)>& onPath,
                                       const QString& terminalVariable)
{
    // xdg-terminal-exec is preferred, then x-terminal-emulator; $TERMINAL is used only when
    // neither is on the PATH.
    for (const QString& program : {QStringLiteral("xdg-terminal-exec"), QStringLiteral("x-terminal-emulator")}) {
        if (onPath(program))
            return {program};
    }
    // splitCommand honours quoting in the variable; an empty variable gives an empty list.
    return QProcess::splitCommand(terminalVariable);
}

void Workspace::openTerminal(const QByteArray& folder)
{
    const QString folderText = QFile::decodeName(folder);
    const QStringList command = terminalCommand(m_onPath, m_terminalVariable);
    // The name must survive decoding and re-encoding unchanged, or the terminal would start in a
    // folder with other bytes in its name.
    if (command.isEmpty() || QFile::encodeName(folderText) != folder) {
        Q_EMIT unhandled(Request::OpenTerminal, folder, Failure::Failed);
        return;
    }
    Q_EMIT launched(command.constFirst(), command.mid(1));
    // A failed detached start is reported before this returns.
    if (!m_detachedLauncher(command.constFirst(), command.mid(1), folderText))
        Q_EMIT unhandled(Request::OpenTerminal, folder, Failure::Failed);
}
