// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateSessionBus.h"

#include <QDBusConnection>

// Runs a private dbus-daemon and makes it the process's session bus through the environment.
// ServedObject exports an object under a name on a connection and takes both away again on
// withdraw() or destruction. The destructor kills the daemon and waits for it to end.
PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateSessionBus::start()
{
    // A known address means the bus was already started, so calling start again does nothing.
    if (!m_address.isEmpty())
        return true;
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000))
        return false;
    // With --print-address=1 the daemon writes its address as the first line of its standard
    // output.
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    // Read when the process first asks for its session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return !m_address.isEmpty() && QDBusConnection::sessionBus().isConnected();
}

ServedObject::ServedObject(QDBusConnection connection, QString service, QString path, QObject* object)
    : m_connection(std::move(connection)), m_service(std::move(service)), m_path(std::move(path))
{
    const bool registered = m_connection.registerObject(m_path, object, QDBusConnection::ExportAllSlots);
    m_served = registered && m_connection.registerService(m_service);
    // The object registration is rolled back when the name cannot be taken, so a failed
    // construction leaves nothing on the bus.
    if (registered && !m_served)
        m_connection.unregisterObject(m_path);
}

void ServedObject::withdraw()
{
    if (!m_served)
        return;
    // The flag is cleared first, so an explicit withdraw followed by the destructor unregisters
    // only once.
    m_served = false;
    m_connection.unregisterService(m_service);
    m_connection.unregisterObject(m_path);
}
