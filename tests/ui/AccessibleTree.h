// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads a window the way a screen reader does: through the accessibility tree Qt builds from
// its items (QAccessible interfaces), not through the items themselves. The tree exists only
// while accessibility is active (QAccessible::setActive).

#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>
#include <QWindow>

#include <functional>

namespace accessible {

// Every shown element of the window's tree; hidden ones and their children are left out.
inline void forEachShown(QWindow* window, const std::function<void(QAccessibleInterface*)>& visit)
{
    // A platform without an accessibility bridge (offscreen) never reports a reader, so the
    // controls made since the last call are told here, as a reader starting up tells them.
    QAccessible::setActive(true);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* element = pending.takeLast();
        if (!element || !element->isValid() || element->state().invisible)
            continue;
        visit(element);
        for (int i = element->childCount() - 1; i >= 0; --i)
            pending.append(element->child(i));
    }
}

// Elements a person operates: what a reader must be able to name.
inline bool isInteractive(QAccessibleInterface* element)
{
    switch (element->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link: return true;
    case QAccessible::ListItem:
        return element->actionInterface() && !element->actionInterface()->actionNames().isEmpty();
    default: return false;
    }
}

inline QString describe(QAccessibleInterface* element)
{
    QString what = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()));
    if (QObject* object = element->object(); object && !object->objectName().isEmpty())
        what += QLatin1Char(' ') + object->objectName();
    else if (object)
        what += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
    return what;
}

// The interactive elements a reader would announce without a name.
inline QStringList unnamedControls(QWindow* window)
{
    QStringList found;
    forEachShown(window, [&](QAccessibleInterface* element) {
        if (isInteractive(element) && element->text(QAccessible::Name).trimmed().isEmpty())
            found << describe(element);
    });
    return found;
}

// The shown elements of `role` whose name is `name` (all of that role when `name` is empty).
inline QList<QAccessibleInterface*> elements(QWindow* window, QAccessible::Role role, const QString& name = {})
{
    QList<QAccessibleInterface*> found;
    forEachShown(window, [&](QAccessibleInterface* element) {
        if (element->role() == role && (name.isEmpty() || element->text(QAccessible::Name) == name))
            found << element;
    });
    return found;
}

} // namespace accessible
