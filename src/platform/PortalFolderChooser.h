// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QEventLoop;

// The desktop's own folder chooser: the FileChooser of the freedesktop portal, asked over
// D-Bus for one directory. The portal answers the call with a request object at once and
// the choice later, as that object's Response signal; this waits for it in a nested event
// loop, as a modal dialog does. Main thread only.
class PortalFolderChooser : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Chosen,
        Cancelled,
        Unavailable, // no portal on the bus, or none that answered: another chooser should ask
    };
    struct Choice {
        Outcome outcome = Outcome::Unavailable;
        QByteArray folder; // the chosen folder's path, when Chosen
    };

    explicit PortalFolderChooser(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr)
        : QObject(parent), m_bus(bus)
    {
    }

    // `parentWindow` is the portal's identifier of the window to stay over ("x11:<hex id>"),
    // empty when there is none to give; the chooser opens in `startFolder`.
    Choice chooseFolder(const QString& title, const QByteArray& startFolder, const QString& parentWindow = {});

private Q_SLOTS:
    // The request's Response(response, results); a slot because QtDBus delivers signals of
    // the bus only by slot name.
    void onResponse(uint response, const QVariantMap& results);

private:
    QDBusConnection m_bus;
    // While a choice is awaited: the loop that waits, and the answer once it came.
    QEventLoop* m_waiting = nullptr;
    bool m_answered = false;
    uint m_response = 0;
    QVariantMap m_results;
};
