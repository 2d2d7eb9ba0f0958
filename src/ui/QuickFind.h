// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QQuickWindow;

// Objects of a window by objectName: items, list delegates (which are not QObject children
// of their view), popups and their contents. In tree order; main thread only.
QList<QObject*> findQuickObjects(QQuickWindow* window, const QString& objectName);
// The first of them, or null.
QObject* findQuickObject(QQuickWindow* window, const QString& objectName);
