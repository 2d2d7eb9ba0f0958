// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickFind.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {
// Walks depth first and tests the name before the children, so a parent comes before its
// descendants in `found`; a QQuickItem's visual children are walked before its QObject children,
// which reaches delegates that are parented only visually.
void collect(QObject* object, const QString& name, QSet<QObject*>& seen, QList<QObject*>& found)
{
    // `seen` stops an object that is both a visual child and a QObject child from being visited or
    // listed twice.
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (object->objectName() == name)
        found.append(object);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            collect(child, name, seen, found);
    }
    for (QObject* child : object->children())
        collect(child, name, seen, found);
}
} // namespace

QList<QObject*> findQuickObjects(QQuickWindow* window, const QString& objectName)
{
    QList<QObject*> found;
    if (!window)
        return found;
    QSet<QObject*> seen;
    // The content item goes first and leads the order; the window pass then adds only what hangs
    // off the window, because the content tree is already in `seen`.
    collect(window->contentItem(), objectName, seen, found);
    collect(window, objectName, seen, found);
    return found;
}

QObject* findQuickObject(QQuickWindow* window, const QString& objectName)
{
    const QList<QObject*> found = findQuickObjects(window, objectName);
    return found.isEmpty() ? nullptr : found.constFirst();
}
