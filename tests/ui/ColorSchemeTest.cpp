// SPDX-License-Identifier: GPL-3.0-or-later
// The window follows the desktop's colour scheme while it runs: a settings portal on a private
// session bus announces a change, and the window's colours change with it.

#include "Appearance.h"
#include "LumivaneApp.h"
#include "support/PrivateSessionBus.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQuickWindow>
#include <QtTest>

using namespace testsupport;

namespace {
// The names a desktop settings portal has on the session bus. The window looks for its colour
// scheme there.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings portal: ReadOne answers the scheme it was told last.
class SettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The portal's color-scheme value: 1 asks for dark and 2 for light, as the loop below pairs
    // them. The test starts it at light.
    uint scheme = 2; // prefer light
public Q_SLOTS:
    // Any other namespace or key is answered with an empty string. Only the appearance colour
    // scheme carries a value.
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == QStringLiteral("org.freedesktop.appearance") && key == QStringLiteral("color-scheme"))
            return QDBusVariant(scheme);
        return QDBusVariant(QString());
    }
};
} // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The bus and the portal must be up before the application first touches the session bus or
    // its style. Otherwise it would read the scheme from elsewhere.
    void initTestCase()
    {
        // Before anything asks for the session bus or the window's look.
        if (!m_bus.start())
            QSKIP("no dbus-daemon to run a private session bus");
        m_portalBus = std::make_unique<QDBusConnection>(m_bus.connectAs(QStringLiteral("portal")));
        QVERIFY(m_portalBus->isConnected());
        // Keeps the portal object served on the portal's connection for as long as m_served lives.
        m_served = std::make_unique<ServedObject>(*m_portalBus, kPortalService, kPortalPath, &m_portal);
        QVERIFY(m_served->isServed());
        LumivaneApp::prepareStyle();
    }

    void windowFollowsTheDesktopWhileRunning()
    {
        TestHome home;
        LumivaneApp app(home.services());
        QVERIFY(app.start());
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        const auto background = [&] { return app.window()->color(); };
        // Waits for light to be read first, so the switch to dark below is a real change and not
        // the starting state.
        QVERIFY(waitUntil([&] { return Appearance::instance()->scheme() == ColorScheme::Light; }));
        QVERIFY(waitUntil([&] {
            return background() == paletteColor(QStringLiteral("windowBackground"), ColorScheme::Light);
        }));

        // Dark, then back to light. The portal's answer is updated before the signal, so a ReadOne
        // prompted by the signal returns the same value.
        for (const auto& [value, expected] : {std::pair{1u, ColorScheme::Dark}, std::pair{2u, ColorScheme::Light}}) {
            m_portal.scheme = value;
            announce(value);
            QVERIFY2(waitUntil([&] {
                         return background() == paletteColor(QStringLiteral("windowBackground"), expected);
                     }),
                     qPrintable(background().name()));
        }
    }

private:
    // Sends SettingChanged with the namespace, the key and the value wrapped as a D-Bus variant,
    // as the portal interface does.
    void announce(uint value)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(m_portalBus->send(signal));
    }

    // Members are destroyed in reverse order. The served object therefore goes before the portal
    // object and its connection, and the bus goes last.
    PrivateSessionBus m_bus;
    std::unique_ptr<QDBusConnection> m_portalBus;
    SettingsPortal m_portal;
    std::unique_ptr<ServedObject> m_served;
};

QTEST_MAIN(ColorSchemeTest)
#include "ColorSchemeTest.moc"
