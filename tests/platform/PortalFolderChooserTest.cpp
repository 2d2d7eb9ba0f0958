// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalFolderChooser.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The FileChooser of a portal, on a connection of its own as another process would be: it
// answers OpenFile with the request's handle, then, as a user would some time later, sends
// the request's Response with what it was told to answer.
class FileChooserPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    FileChooserPortal(QDBusConnection bus, uint response, QStringList uris, bool answers = true)
        : m_bus(std::move(bus)), m_response(response), m_uris(std::move(uris)), m_answers(answers)
    {
    }

    QString parentWindow;
    QString title;
    QVariantMap options;

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString& parent, const QString& dialogTitle, const QVariantMap& dialogOptions,
                             const QDBusMessage& call)
    {
        parentWindow = parent;
        title = dialogTitle;
        options = dialogOptions;
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') +
                               dialogOptions.value(QStringLiteral("handle_token")).toString();
        if (!m_answers)
            return QDBusObjectPath(handle);
        QTimer::singleShot(100, this, [this, handle] {
            QDBusMessage response = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            response << m_response << QVariantMap{{QStringLiteral("uris"), m_uris}};
            m_bus.send(response);
        });
        return QDBusObjectPath(handle);
    }

private:
    QDBusConnection m_bus;
    uint m_response;
    QStringList m_uris;
    bool m_answers;
};

using Outcome = PortalFolderChooser::Outcome;
} // namespace

class PortalFolderChooserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("no dbus-daemon to run a private session bus");
        m_portalBus = std::make_unique<QDBusConnection>(m_bus.connectAs(QStringLiteral("portal")));
        QVERIFY(m_portalBus->isConnected());
    }

    // What the user did in the desktop's dialog is what the chooser reports; names that are
    // not UTF-8 keep every byte.
    void reportsThePortalsAnswer_data()
    {
        QTest::addColumn<uint>("response");
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("chosen") << 0u << QStringList{QStringLiteral("file:///home/ada/My%20Projects")}
                                << Outcome::Chosen << QByteArray("/home/ada/My Projects");
        QTest::newRow("chosen, name not UTF-8") << 0u << QStringList{QStringLiteral("file:///home/ada/caf%E9")}
                                                << Outcome::Chosen << QByteArray("/home/ada/caf\xe9");
        QTest::newRow("cancelled") << 1u << QStringList() << Outcome::Cancelled << QByteArray();
        QTest::newRow("dialog ended otherwise") << 2u << QStringList() << Outcome::Cancelled << QByteArray();
        QTest::newRow("not a local folder")
            << 0u << QStringList{QStringLiteral("sftp://host/srv")} << Outcome::Cancelled << QByteArray();
    }
    void reportsThePortalsAnswer()
    {
        QFETCH(uint, response);
        QFETCH(QStringList, uris);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, folder);
        FileChooserPortal portal(*m_portalBus, response, uris);
        const ServedObject served(*m_portalBus, kPortalService, kPortalPath, &portal);
        QVERIFY(served.isServed());

        PortalFolderChooser chooser;
        const PortalFolderChooser::Choice choice =
            chooser.chooseFolder(QStringLiteral("Choose a folder"), "/home/ada", QStringLiteral("x11:2a"));
        QCOMPARE(choice.outcome, outcome);
        QCOMPARE(choice.folder, folder);

        // A folder, one only, starting in the folder asked for, over the window asked for.
        QCOMPARE(portal.title, QStringLiteral("Choose a folder"));
        QCOMPARE(portal.parentWindow, QStringLiteral("x11:2a"));
        QCOMPARE(portal.options.value(QStringLiteral("directory")).toBool(), true);
        QCOMPARE(portal.options.value(QStringLiteral("multiple")).toBool(), false);
        QCOMPARE(portal.options.value(QStringLiteral("current_folder")).toByteArray(), QByteArray("/home/ada\0", 10));
    }

    // A portal that goes away with its dialog open answers nothing more: the chooser does not
    // wait for it forever.
    void aPortalThatQuitsEndsTheWait()
    {
        FileChooserPortal portal(*m_portalBus, 0, {}, false);
        ServedObject served(*m_portalBus, kPortalService, kPortalPath, &portal);
        QVERIFY(served.isServed());
        QTimer::singleShot(200, this, [&] { served.withdraw(); });
        PortalFolderChooser chooser;
        QCOMPARE(chooser.chooseFolder(QStringLiteral("Choose"), "/home/ada").outcome, Outcome::Unavailable);
    }

    // Without a portal the chooser says so at once, and another dialog can ask instead.
    void withoutAPortalItIsUnavailable()
    {
        PortalFolderChooser chooser;
        QElapsedTimer timer;
        timer.start();
        const PortalFolderChooser::Choice choice = chooser.chooseFolder(QStringLiteral("Choose"), "/home/ada");
        QCOMPARE(choice.outcome, Outcome::Unavailable);
        QVERIFY(timer.elapsed() < 2000);

        PortalFolderChooser unconnected(QDBusConnection(QStringLiteral("no such bus")));
        QCOMPARE(unconnected.chooseFolder(QStringLiteral("Choose"), "/home/ada").outcome, Outcome::Unavailable);
    }

private:
    PrivateSessionBus m_bus;
    std::unique_ptr<QDBusConnection> m_portalBus;
};

QTEST_GUILESS_MAIN(PortalFolderChooserTest)
#include "PortalFolderChooserTest.moc"
