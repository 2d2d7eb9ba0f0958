// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumivaneApp.h"

#include "WindowKeys.h"

#include "QmlFolderChooser.h"
#include "SettingsState.h"
#include "ShellState.h"
#include "SymbolImageProvider.h"
#include "platform/Workspace.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML module in, so "import Lumivane" in the window sources resolves.
Q_IMPORT_QML_PLUGIN(LumivanePlugin)

namespace {
// The module is imported by name, explicitly, from the resources.
const QByteArray kMainWindow = "import Lumivane\nContentView {}\n";
const QByteArray kSettingsWindow = "import Lumivane\nSettingsView {}\n";
} // namespace

void LumivaneApp::prepareStyle()
{
    // One style everywhere, so the window looks the same on every desktop and in pictures.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

LumivaneApp::LumivaneApp(PlatformServices services, QObject* parent)
    : QObject(parent), m_engine(std::make_unique<QQmlApplicationEngine>())
{
    // The module lives in the resources, so the resource root must be an import path before
    // anything is loaded.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    // The fallback chooser needs the engine, and is kept here as well so that start() can give it
    // the main window as its parent.
    if (!services.folderChooser) {
        m_folderChooser = std::make_shared<QmlFolderChooser>(m_engine.get(), services.home);
        services.folderChooser = m_folderChooser;
    }
    m_workspace = new Workspace(this);
    m_settings = new SettingsState(services.preferences, this);
    // `services` is moved into the ScanModel here, so the chooser and preferences are taken from
    // it before this line.
    m_scan = std::make_unique<ScanModel>(std::move(services));
    m_shell = new ShellState(m_scan.get(), m_workspace, this);
    m_shell->attach(m_engine.get());
    connect(m_shell, &ShellState::settingsRequested, this, [this] { openSettings(); });
}

LumivaneApp::~LumivaneApp()
{
    // Windows and bindings go before the objects they read.
    delete m_settingsWindow;
    // The settings window goes first and then the engine, while the models it reads still exist;
    // the remaining members are destroyed after this body.
    m_engine.reset();
}

bool LumivaneApp::start(const QByteArray& folder)
{
    m_engine->loadData(kMainWindow, QUrl(QStringLiteral("qrc:/Lumivane/main.qml")));
    const QList<QObject*> roots = m_engine->rootObjects();
    // The root object must be a QQuickWindow; anything else, or a load that made no root, fails
    // start().
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (!m_window)
        return false;
    if (m_folderChooser)
        m_folderChooser->setParentWindow(m_window);
    new WindowKeys(m_window);
    m_window->show();
    // The scan starts only after the window is shown, so its progress has a window to appear in.
    if (!folder.isEmpty())
        m_scan->scan(folder);
    return true;
}

QQuickWindow* LumivaneApp::openSettings()
{
    if (!m_settingsWindow) {
        QQmlComponent component(m_engine.get());
        component.setData(kSettingsWindow, QUrl(QStringLiteral("qrc:/Lumivane/settings.qml")));
        // The settings state is given as an initial property, so the window's bindings see it from
        // creation on.
        QObject* created = component.createWithInitialProperties({{QStringLiteral("settings"),
                                                                   QVariant::fromValue<QObject*>(m_settings)}});
        m_settingsWindow = qobject_cast<QQuickWindow*>(created);
        if (!m_settingsWindow) {
            qWarning().noquote() << component.errorString();
            // An object that is not a window is deleted and m_settingsWindow stays null, so the
            // next call tries again.
            delete created;
            return nullptr;
        }
    }
    // Reloaded on every open, so the window shows the current preferences even when it already
    // existed.
    m_settings->reload();
    // A dialog of the main window: kept above it, and opened over its middle.
    if (m_window && !m_settingsWindow->isVisible()) {
        m_settingsWindow->setTransientParent(m_window);
        QRect frame(QPoint(), m_settingsWindow->size());
        frame.moveCenter(m_window->geometry().center());
        m_settingsWindow->setPosition(frame.topLeft());
    }
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->requestActivate();
    return m_settingsWindow;
}
