// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;

// Keys that the window answers the desktop's way, whatever control has the focus:
// - Enter (Return) presses the focused button, as Space does (Qt Quick's buttons take Space
//   only). A dialog's own Enter (ConfirmDialog's Shortcut) is matched before it reaches here.
// - Alt pressed and let go alone opens the menu bar (the QML menu bar's openFirstMenu()).
// Main thread only; installs itself as the window's event filter.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    explicit WindowKeys(QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressFocusedButton();
    void openMenuBar();

    QPointer<QQuickWindow> m_window;
    bool m_altAlone = false;
    bool m_pressing = false; // the Space that stands in for an Enter is on its way
};
