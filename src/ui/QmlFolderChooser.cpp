// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlFolderChooser.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {
// Quits `loop` when `dialog` emits `signature` (the dialog type is QML's, so its signals are
// found by name).
void quitOn(QObject* dialog, const char* signature, QEventLoop& loop)
{
    const QMetaObject* meta = dialog->metaObject();
    const QMetaMethod signal = meta->method(meta->indexOfSignal(signature));
    const QMetaMethod quit = loop.metaObject()->method(loop.metaObject()->indexOfSlot("quit()"));
    QObject::connect(dialog, signal, &loop, quit);
}
} // namespace

std::optional<QByteArray> QmlFolderChooser::chooseFolder(const QString& message)
{
    const PortalFolderChooser::Choice choice = m_portal.chooseFolder(message, m_startFolder, portalParentWindow());
    switch (choice.outcome) {
    case PortalFolderChooser::Outcome::Chosen: return choice.folder;
    case PortalFolderChooser::Outcome::Cancelled: return std::nullopt;
    case PortalFolderChooser::Outcome::Unavailable: break;
    }
    return chooseWithQuickDialog(message);
}

// The portal keeps its dialog over a window it can name; only X11 windows are named by
// their id alone (a Wayland window would need an exported handle).
QString QmlFolderChooser::portalParentWindow() const
{
    if (!m_parent || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return {};
    return QStringLiteral("x11:") + QString::number(m_parent->winId(), 16);
}

std::optional<QByteArray> QmlFolderChooser::chooseWithQuickDialog(const QString& message)
{
    if (!m_engine)
        return std::nullopt;
    QQmlComponent component(m_engine);
    component.setData("import QtQuick.Dialogs\nFolderDialog {}\n",
                      QUrl(QStringLiteral("qrc:/Lumivane/FolderChooser.qml")));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
        {{QStringLiteral("title"), message},
         {QStringLiteral("currentFolder"), QUrl::fromLocalFile(QFile::decodeName(m_startFolder))},
         {QStringLiteral("parentWindow"), QVariant::fromValue<QWindow*>(m_parent.data())}}));
    if (!dialog)
        return std::nullopt;
    // A child of the window, so that the window's tests find it by name.
    dialog->setObjectName(QStringLiteral("folderDialog"));
    dialog->setParent(m_parent);

    QEventLoop loop;
    quitOn(dialog.get(), "accepted()", loop);
    quitOn(dialog.get(), "rejected()", loop);
    QMetaObject::invokeMethod(dialog.get(), "open");
    // Without its QML modules the dialog never shows: do not wait for it then.
    if (!dialog->property("visible").toBool())
        return std::nullopt;
    loop.exec();

    constexpr int kAccepted = 1;
    const QUrl folder = dialog->property("selectedFolder").toUrl();
    if (dialog->property("result").toInt() != kAccepted || !folder.isLocalFile())
        return std::nullopt;
    return QFile::encodeName(folder.toLocalFile());
}
