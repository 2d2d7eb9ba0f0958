// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopColorScheme.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {
// The name and object path under which the fake portals are served on the private bus.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The settings portal of version 2 and later: ReadOne gives the value itself.
class SettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit SettingsPortal(uint scheme) : m_scheme(scheme) {}
public Q_SLOTS:
    // Answers only the appearance color-scheme key, with the stored number. Any other key gets an
    // empty string, a value of the wrong type for a scheme.
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == QStringLiteral("org.freedesktop.appearance") && key == QStringLiteral("color-scheme"))
            return QDBusVariant(m_scheme);
        return QDBusVariant(QString());
    }

private:
    // The number reported as the color scheme, fixed at construction.
    uint m_scheme;
};

// A portal of version 1: only Read, whose value is wrapped in one more variant.
class OldSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit OldSettingsPortal(uint scheme) : m_scheme(scheme) {}
public Q_SLOTS:
    // Ignores the namespace and key and gives the stored number for every key, nested as a
    // QDBusVariant inside a QVariant inside a QDBusVariant.
    QDBusVariant Read(const QString&, const QString&)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
    }

private:
    uint m_scheme;
};

using Preference = DesktopColorScheme::Preference;
} // namespace

// Serves fake settings portals on a private session bus. Checks the preference DesktopColorScheme
// reads after start() and how it follows SettingChanged signals.
class DesktopColorSchemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips every test function, since each one needs the bus.
        if (!m_bus.start())
            QSKIP("no dbus-daemon to run a private session bus");
        // The portal answers from a connection of its own, as another process would.
        m_portalBus = std::make_unique<QDBusConnection>(m_bus.connectAs(QStringLiteral("portal")));
        QVERIFY(m_portalBus->isConnected());
    }

    void readsThePortalsSetting_data()
    {
        QTest::addColumn<bool>("oldPortal");
        QTest::addColumn<uint>("value");
        QTest::addColumn<Preference>("expected");
        // Values map as 1 to dark, 2 to light and 0 to no preference. An unknown value such as 7
        // must also map to no preference.
        QTest::newRow("prefers dark") << false << 1u << Preference::Dark;
        QTest::newRow("prefers light") << false << 2u << Preference::Light;
        QTest::newRow("no preference") << false << 0u << Preference::NoPreference;
        QTest::newRow("value from a newer portal") << false << 7u << Preference::NoPreference;
        QTest::newRow("version 1 portal, dark") << true << 1u << Preference::Dark;
    }
    void readsThePortalsSetting()
    {
        QFETCH(bool, oldPortal);
        QFETCH(uint, value);
        QFETCH(Preference, expected);
        SettingsPortal portal(value);
        OldSettingsPortal oldPortal_(value);
        // The portal is served only for this test's scope. Which of the two portal objects is
        // served depends on the row.
        const ServedObject served(*m_portalBus, kPortalService, kPortalPath,
                                  oldPortal ? static_cast<QObject*>(&oldPortal_) : &portal);
        QVERIFY(served.isServed());

        DesktopColorScheme scheme;
        QSignalSpy changed(&scheme, &DesktopColorScheme::preferenceChanged);
        scheme.start();
        // A preference of none emits no signal, so the test waits a fixed 200 ms and checks that
        // nothing arrived; any other row waits up to 3 seconds for the change.
        if (expected == Preference::NoPreference) {
            QTest::qWait(200);
            QCOMPARE(changed.count(), 0);
        } else {
            QVERIFY(changed.wait(3000));
        }
        QCOMPARE(scheme.preference(), expected);
    }

    // Without a portal the window decides from its palette; nothing waits or fails.
    void withoutAPortalThereIsNoPreference()
    {
        // No portal object is served at this point, so start() has nothing to read.
        DesktopColorScheme scheme;
        QSignalSpy changed(&scheme, &DesktopColorScheme::preferenceChanged);
        scheme.start();
        QTest::qWait(200);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(scheme.preference(), Preference::NoPreference);
    }

    // A change on the desktop while running is followed; other settings are not mistaken for it.
    void followsTheSettingWhileRunning()
    {
        // Starts at light (2), so the dark announcement later is a real change.
        SettingsPortal portal(2);
        const ServedObject served(*m_portalBus, kPortalService, kPortalPath, &portal);
        QVERIFY(served.isServed());
        DesktopColorScheme scheme;
        QSignalSpy changed(&scheme, &DesktopColorScheme::preferenceChanged);
        scheme.start();
        QVERIFY(changed.wait(3000));
        QCOMPARE(scheme.preference(), Preference::Light);

        // Two decoys: a different key in the right namespace, and the right key in another
        // namespace. Neither may change the preference.
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
        announce(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QVERIFY(changed.wait(3000));
        QCOMPARE(scheme.preference(), Preference::Dark);
        // A count of 2 shows the decoys emitted nothing: one signal for the initial read and one
        // for the real change.
        QCOMPARE(changed.count(), 2);
    }

    // A portal that is started by the bus on the first call, as on a desktop where nothing
    // asked it before: its later changes are followed too.
    void followsAPortalThatStartsLater()
    {
        // start() runs before any portal is served. The 100 ms waits let the bus deliver each step
        // before the next one begins.
        DesktopColorScheme scheme;
        QSignalSpy changed(&scheme, &DesktopColorScheme::preferenceChanged);
        scheme.start();
        QTest::qWait(100);
        SettingsPortal portal(2);
        const ServedObject served(*m_portalBus, kPortalService, kPortalPath, &portal);
        QVERIFY(served.isServed());
        QTest::qWait(100);
        // The served portal would answer light, so ending at Dark shows the signal was followed.
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QVERIFY(changed.wait(3000));
        QCOMPARE(scheme.preference(), Preference::Dark);
    }

private:
    // Sent from the portal's own connection and path. The value is wrapped in a QDBusVariant so
    // that it travels as a D-Bus variant.
    void announce(const QString& nameSpace, const QString& key, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(m_portalBus->send(signal));
    }

    // Started in initTestCase and kept for the whole test case.
    PrivateSessionBus m_bus;
    // The connection that plays the portal. It is held by pointer because it can only be made once
    // the bus is running.
    std::unique_ptr<QDBusConnection> m_portalBus;
};

QTEST_GUILESS_MAIN(DesktopColorSchemeTest)
#include "DesktopColorSchemeTest.moc"
