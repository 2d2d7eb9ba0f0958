// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalFolderChooser.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QUuid>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The call itself only opens the dialog; a portal that does not answer it by then is not there.
constexpr int kCallTimeoutMs = 5000;
// Response codes of org.freedesktop.portal.Request.
constexpr uint kResponseSuccess = 0;

// Where the portal will put the request for `token`: known before the call, so that the
// Response cannot arrive before it is listened for.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1); // the leading ':'
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') + token;
}

// The portal's paths are NUL-terminated byte strings.
QByteArray portalBytes(const QByteArray& path)
{
    QByteArray bytes = path;
    bytes.append('\0');
    return bytes;
}

// The local path of a file URI, every byte of it, whether the name is valid UTF-8 or not.
QByteArray localPath(const QString& uri)
{
    const QString prefix = QStringLiteral("file://");
    if (!uri.startsWith(prefix))
        return {};
    QByteArray rest = uri.mid(prefix.size()).toUtf8();
    if (!rest.startsWith('/')) // file://host/path: only this host's files are ours
        return {};
    return QByteArray::fromPercentEncoding(rest);
}

} // namespace

PortalFolderChooser::Choice PortalFolderChooser::chooseFolder(const QString& title, const QByteArray& startFolder,
                                                              const QString& parentWindow)
{
    if (!m_bus.isConnected())
        return {};
    const QString token = QStringLiteral("lumivane") + QUuid::createUuid().toString(QUuid::Id128);
    const QString handle = requestPath(m_bus, token);

    QEventLoop loop;
    m_waiting = &loop;
    m_answered = false;
    m_bus.connect(kService, handle, kRequestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
    const auto stopListening = qScopeGuard([&] {
        m_waiting = nullptr;
        m_bus.disconnect(kService, handle, kRequestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
    });

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("OpenFile"));
    const QVariantMap options = {
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("multiple"), false},
        {QStringLiteral("directory"), true},
        {QStringLiteral("current_folder"), portalBytes(startFolder)},
    };
    call << parentWindow << title << options;
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};

    // A portal that goes away while its dialog is open answers nothing more.
    QDBusServiceWatcher watcher(kService, m_bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    if (!m_answered)
        loop.exec();
    if (!m_answered)
        return {};
    if (m_response != kResponseSuccess)
        return {Outcome::Cancelled, {}};
    const QStringList uris = m_results.value(QStringLiteral("uris")).toStringList();
    const QByteArray folder = uris.isEmpty() ? QByteArray() : localPath(uris.constFirst());
    if (folder.isEmpty())
        return {Outcome::Cancelled, {}};
    return {Outcome::Chosen, folder};
}

void PortalFolderChooser::onResponse(uint response, const QVariantMap& results)
{
    if (!m_waiting)
        return;
    m_answered = true;
    m_response = response;
    m_results = results;
    m_waiting->quit();
}
