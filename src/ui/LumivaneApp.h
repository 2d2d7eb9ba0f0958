// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlatformServices.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlApplicationEngine;
#include <QQuickWindow>
class QmlFolderChooser;
class ScanModel;
class SettingsState;
class ShellState;
class Workspace;

// The application: one ScanModel for the life of the process, the main window (ContentView)
// and the settings window (SettingsView). Construct it after the QGuiApplication; main
// thread only.
class LumivaneApp : public QObject {
    Q_OBJECT
public:
    // Without a folder chooser in `services`, the window's own folder dialog is used.
    explicit LumivaneApp(PlatformServices services = PlatformServices::forCurrentUser(), QObject* parent = nullptr);
    ~LumivaneApp() override;

    // Pins the Controls style; call before the first QML engine exists.
    static void prepareStyle();

    // Loads and shows the main window, and scans `folder` (absolute) when one is given, as
    // `lumivane FOLDER` and a file manager's "Open With" ask; false when the window could not
    // be created.
    bool start(const QByteArray& folder = {});

    ScanModel& scan() const { return *m_scan; }
    ShellState& shell() const { return *m_shell; }
    SettingsState& settings() const { return *m_settings; }
    Workspace& workspace() const { return *m_workspace; }
    QQmlApplicationEngine& engine() const { return *m_engine; }
    QQuickWindow* window() const { return m_window; }
    QQuickWindow* settingsWindow() const { return m_settingsWindow; }

    // Shows the settings window (created on first use).
    QQuickWindow* openSettings();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::shared_ptr<QmlFolderChooser> m_folderChooser;
    Workspace* m_workspace = nullptr;
    std::unique_ptr<ScanModel> m_scan;
    SettingsState* m_settings = nullptr;
    ShellState* m_shell = nullptr;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickWindow> m_settingsWindow;
};
