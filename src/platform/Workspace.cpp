#include "platform/Workspace.h"

#include "platform/Paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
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
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int code, QProcess::ExitStatus status) {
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

void Workspace::openFolderOf(const QByteArray& path)
{
    launch(QStringLiteral("xdg-open"), {fileUrl(paths::parent(path))}, [](bool) {});
}

void Workspace::reveal(const QByteArray& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    const bool available = m_useFileManagerService && bus.isConnected() && bus.interface() &&
                           (bus.interface()->isServiceRegistered(service).value() ||
                            bus.interface()->activatableServiceNames().value().contains(service));
    if (!available) {
        openFolderOf(path);
        return;
    }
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
    launch(QStringLiteral("xdg-open"), {fileUrl(path)}, [](bool) {});
}

void Workspace::openTrash(const QByteArray& homeTrashFiles)
{
    launch(QStringLiteral("gio"), {QStringLiteral("open"), QStringLiteral("trash:///")},
           [this, homeTrashFiles](bool ok) {
               if (!ok)
                   launch(QStringLiteral("xdg-open"), {fileUrl(homeTrashFiles)}, [](bool) {});
           });
}
