// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A session bus of the test's own (dbus-daemon with the standard session configuration),
// made the process's session bus. Start it before anything asks for the session bus;
// it stops with this object.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Starts the bus once; false when dbus-daemon cannot run here.
    bool start();
    QString address() const { return m_address; }
    // A connection of its own to this bus, as another process would have.
    QDBusConnection connectAs(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QProcess m_daemon;
    QString m_address;
};

// An object served under a well-known name on a connection, until withdrawn or destroyed:
// a fake peer a test puts on the bus and always takes away again.
class ServedObject {
public:
    ServedObject(QDBusConnection connection, QString service, QString path, QObject* object);
    ~ServedObject() { withdraw(); }
    ServedObject(const ServedObject&) = delete;
    ServedObject& operator=(const ServedObject&) = delete;

    bool isServed() const { return m_served; }
    void withdraw();

private:
    QDBusConnection m_connection;
    QString m_service;
    QString m_path;
    bool m_served = false;
};
