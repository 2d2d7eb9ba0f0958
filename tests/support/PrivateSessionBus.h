#pragma once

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

private:
    QProcess m_daemon;
    QString m_address;
};
