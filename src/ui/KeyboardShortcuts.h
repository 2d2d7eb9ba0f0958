// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <span>

// Every key the window answers, in one table that both binds them and lists them (QML
// singleton "Shortcuts"): the menus' entries, the window's Shortcut items and the Keyboard
// Shortcuts window read their keys from here, so what is shown cannot drift from what works.
struct KeyboardShortcut {
    // How the key is bound: by a menu entry or Shortcut item reading sequences(id) (Window),
    // or by the keys of a list, a dialog or a control (Local: listed only).
    enum class Binding { Window, Local };
    const char* id;
    // Portable key sequences (QKeySequence::PortableText), the first one the main one.
    QStringList sequences;
    const char* description; // for tr() in the context "KeyboardShortcuts"
    Binding binding;
};

std::span<const KeyboardShortcut> keyboardShortcuts();

class KeyboardShortcuts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shortcuts)
    QML_SINGLETON
    // One map per key, in table order: {keys: "Ctrl+F", action: "Search …"}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    using QObject::QObject;

    QVariantList rows() const;
    // The portable sequences of `id` (for a Shortcut's `sequences`); empty for an unknown id.
    Q_INVOKABLE QStringList sequences(const QString& id) const;
    // The main sequence of `id` (for an Action's `shortcut`).
    Q_INVOKABLE QString sequence(const QString& id) const;
    // The keys of `id` as the desktop writes them ("Ctrl+F", "Backspace or Alt+Left").
    Q_INVOKABLE QString keysText(const QString& id) const;
};
