// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the real window in UI tests: finds items by objectName (list delegates included)
// and clicks and types the way a person would.

#include "FileEntry.h"
#include "QuickFind.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

class WindowDriver {
public:
    explicit WindowDriver(QQuickWindow* window) : m_window(window) {}

    QQuickWindow* window() const { return m_window; }

    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(findQuickObject(m_window, name)); }
    QObject* object(const QString& name) const { return findQuickObject(m_window, name); }

    // Shown: the item and every ancestor visible.
    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }

    QString text(const QString& name) const
    {
        QObject* found = object(name);
        return found ? found->property("text").toString() : QString();
    }

    static QString textOf(QObject* parent, const char* childName)
    {
        QObject* child = parent ? parent->findChild<QObject*>(QString::fromLatin1(childName)) : nullptr;
        return child ? child->property("text").toString() : QString();
    }

    // The shown rows of the file lists, by file name.
    QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> shown;
        for (QObject* found : findQuickObjects(m_window, QStringLiteral("fileRow"))) {
            auto* row = qobject_cast<QQuickItem*>(found);
            if (row && row->isVisible())
                shown.append(row);
        }
        // Views keep their delegates in any order; show them top to bottom.
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return shown;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (QQuickItem* row : rows())
            names.append(row->property("item").value<FileEntry>().name());
        return names;
    }
    QQuickItem* row(const QString& fileName) const
    {
        for (QQuickItem* found : rows()) {
            if (found->property("item").value<FileEntry>().name() == fileName)
                return found;
        }
        return nullptr;
    }
    static QQuickItem* child(QQuickItem* parent, const char* name)
    {
        return parent ? parent->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }

    bool click(QQuickItem* target) const
    {
        if (!target || !target->isVisible() || !target->isEnabled())
            return false;
        const QPointF center = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, center.toPoint());
        return true;
    }
    bool click(const QString& name) const { return click(item(name)); }

private:
    QQuickWindow* m_window;
};
