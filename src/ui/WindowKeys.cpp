// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

WindowKeys::WindowKeys(QQuickWindow* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || m_pressing)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Whether the press of Alt itself carries its modifier depends on the platform.
        m_altAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                     (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
        return enter && others == Qt::NoModifier && !key->isAutoRepeat() && pressFocusedButton();
    }
    case QEvent::ShortcutOverride:
        // Another key with Alt held (Alt+Left) may be taken as a shortcut before its KeyPress.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            m_altAlone = false;
        return false;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone) {
            m_altAlone = false;
            openMenuBar();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::FocusOut: m_altAlone = false; return false;
    default: return false;
    }
}

// Space pressed and let go on the button: what a button does for Space, it does for Enter.
bool WindowKeys::pressFocusedButton()
{
    QQuickItem* focused = m_window->activeFocusItem();
    if (!focused || !focused->inherits("QQuickAbstractButton") || !focused->isEnabled())
        return false;
    m_pressing = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(m_window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(m_window, &release);
    m_pressing = false;
    return true;
}

void WindowKeys::openMenuBar()
{
    QObject* menuBar = m_window->property("menuBar").value<QObject*>();
    if (menuBar && menuBar->metaObject()->indexOfMethod("openFirstMenu()") >= 0)
        QMetaObject::invokeMethod(menuBar, "openFirstMenu");
}
