// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FolderChooser.h"
#include "platform/PortalFolderChooser.h"

#include <QPointer>

#include <QQmlEngine>
#include <QWindow>

// The window's folder chooser: the desktop's own through its portal, else the Qt Quick folder
// dialog, run modally in a nested event loop so that the choice can be returned. Both open in
// `startFolder`. Main thread only.
class QmlFolderChooser final : public FolderChooser {
public:
    QmlFolderChooser(QQmlEngine* engine, QByteArray startFolder,
                     const QDBusConnection& bus = QDBusConnection::sessionBus())
        : m_engine(engine), m_startFolder(std::move(startFolder)), m_portal(bus)
    {
    }
    void setParentWindow(QWindow* window) { m_parent = window; }

    std::optional<QByteArray> chooseFolder(const QString& message) override;

private:
    std::optional<QByteArray> chooseWithQuickDialog(const QString& message);
    QString portalParentWindow() const;

    QPointer<QQmlEngine> m_engine;
    QByteArray m_startFolder;
    PortalFolderChooser m_portal;
    QPointer<QWindow> m_parent;
};
