#include "platform/Workspace.h"

#include "platform/Paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace {
// A file URL that keeps every byte of the path, valid UTF-8 or not.
QString fileUrl(const QByteArray& path)
{
    return QString::fromLatin1("file://" + path.toPercentEncoding("/"));
}

void launchProcess(const QString& program, const QStringList& arguments, std::function<void(bool)> done)
{
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    QObject::connect(process, &QProcess::finished, process, [process, done](int code, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            done(false);
            process->deleteLater();
        }
    });
    process->start();
}
} // namespace

Workspace::Workspace(QObject* parent) : QObject(parent), m_launcher(launchProcess) {}

void Workspace::launch(const QString& program, const QStringList& arguments, std::function<void(bool)> done)
{
    Q_EMIT launched(program, arguments);
    m_launcher(program, arguments, std::move(done));
}

std::function<void(bool)> Workspace::reportingFailure(Request request, const QByteArray& path)
{
    return [self = QPointer<Workspace>(this), request, path](bool ok) {
        if (!ok && self)
            Q_EMIT self->unhandled(request, path);
    };
}

void Workspace::openFolderOf(const QByteArray& path)
{
    launch(QStringLiteral("xdg-open"), {fileUrl(paths::parent(path))}, reportingFailure(Request::Reveal, path));
}

void Workspace::reveal(const QByteArray& path)
{
    if (!m_useFileManagerService || !QDBusConnection::sessionBus().isConnected()) {
        openFolderOf(path);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Nothing here waits on the bus: the bus starts the file manager when it is activatable,
    // and answers with an error when it is neither running nor activatable, which opens the
    // folder instead, as does a file manager that fails or does not answer in time.
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       service, QStringLiteral("ShowItems"));
    call << QStringList{fileUrl(path)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 4000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path, watcher] {
        if (watcher->isError())
            openFolderOf(path);
        watcher->deleteLater();
    });
}

void Workspace::open(const QByteArray& path)
{
    launch(QStringLiteral("xdg-open"), {fileUrl(path)}, reportingFailure(Request::Open, path));
}

void Workspace::openTrash(const QByteArray& homeTrashFiles)
{
    launch(QStringLiteral("gio"), {QStringLiteral("open"), QStringLiteral("trash:///")},
           [this, homeTrashFiles](bool ok) {
               if (!ok)
                   launch(QStringLiteral("xdg-open"), {fileUrl(homeTrashFiles)},
                          reportingFailure(Request::OpenTrash, homeTrashFiles));
           });
}
