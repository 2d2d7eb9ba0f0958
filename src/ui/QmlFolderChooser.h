#pragma once

#include "platform/FolderChooser.h"

#include <QPointer>

#include <QQmlEngine>
#include <QWindow>

// The window's folder chooser: the Qt Quick folder dialog, run modally in a nested event
// loop so that the choice can be returned. Main thread only.
class QmlFolderChooser final : public FolderChooser {
public:
    explicit QmlFolderChooser(QQmlEngine* engine) : m_engine(engine) {}
    void setParentWindow(QWindow* window) { m_parent = window; }

    std::optional<QByteArray> chooseFolder(const QString& message) override;

private:
    QPointer<QQmlEngine> m_engine;
    QPointer<QWindow> m_parent;
};
