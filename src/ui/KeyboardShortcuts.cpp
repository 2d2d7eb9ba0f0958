// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardShortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QVariantMap>

#include <algorithm>

namespace {
using Binding = KeyboardShortcut::Binding;

const KeyboardShortcut* find(const QString& id)
{
    // A linear search of the table; with a repeated id the first entry wins, and an unknown id
    // gives null.
    const std::span<const KeyboardShortcut> table = keyboardShortcuts();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&id](const KeyboardShortcut& shortcut) { return id == QLatin1String(shortcut.id); });
    return it == table.end() ? nullptr : &*it;
}

QString nativeText(const QStringList& sequences)
{
    QStringList texts;
    for (const QString& sequence : sequences) {
        // A modifier alone ("Alt") is no key sequence: it is shown as written.
        const QKeySequence keys(sequence, QKeySequence::PortableText);
        // Each portable sequence is parsed and written back in the platform's native form, for
        // example "Ctrl+F" as the desktop spells Ctrl.
        texts << (keys.isEmpty() ? sequence : keys.toString(QKeySequence::NativeText));
    }
    // The separator is translated too, so {"Backspace", "Alt+Left"} reads "Backspace or Alt+Left"
    // in English.
    return texts.join(QCoreApplication::translate("KeyboardShortcuts", " or "));
}
} // namespace

std::span<const KeyboardShortcut> keyboardShortcuts()
{
    // A function-local static, built once on first call; the span returned points at it and stays
    // valid for the whole process. Window entries are bound by the window through sequences(id);
    // Local entries only appear in the list. The table order is the order of rows().
    static const KeyboardShortcut table[] = {
        {"chooseFolder",
         {QStringLiteral("Ctrl+O")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Choose a folder to scan"),
         Binding::Window},
        {"scanAgain",
         {QStringLiteral("F5")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Scan the folder again"),
         Binding::Window},
        {"search",
         {QStringLiteral("Ctrl+F")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Search all files"),
         Binding::Window},
        {"back",
         {QStringLiteral("Backspace"), QStringLiteral("Alt+Left")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Back from a category, or up one folder"),
         Binding::Window},
        {"settings", {QStringLiteral("Ctrl+,")}, QT_TRANSLATE_NOOP("KeyboardShortcuts", "Settings"), Binding::Window},
        {"shortcuts",
         {QStringLiteral("Ctrl+?")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Keyboard Shortcuts"),
         Binding::Window},
        {"quit", {QStringLiteral("Ctrl+Q")}, QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quit Lumivane"), Binding::Window},
        {"menuBar",
         {QStringLiteral("F10"), QStringLiteral("Alt")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open the menu bar"),
         Binding::Local},
        {"itemMenu",
         {QStringLiteral("Menu"), QStringLiteral("Shift+F10")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open the menu of the current row"),
         Binding::Local},
        {"rowMove",
         {QStringLiteral("Up"), QStringLiteral("Down")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Move to the previous or next row"),
         Binding::Local},
        {"rowSelect",
         {QStringLiteral("Space")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Select or deselect the current row"),
         Binding::Local},
        {"rowOpen",
         {QStringLiteral("Return")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open the current row"),
         Binding::Local},
        {"rowTrash",
         {QStringLiteral("Del")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Move the current row to Trash"),
         Binding::Local},
        {"press",
         {QStringLiteral("Space"), QStringLiteral("Return"), QStringLiteral("Enter")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Press the focused button"),
         Binding::Local},
        {"nextControl",
         {QStringLiteral("Tab"), QStringLiteral("Shift+Tab")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Go to the next or previous control"),
         Binding::Local},
        {"escape",
         {QStringLiteral("Esc")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Clear the search, or close a dialog"),
         Binding::Local},
        {"closeSettings",
         {QStringLiteral("Ctrl+W")},
         QT_TRANSLATE_NOOP("KeyboardShortcuts", "Close Settings"),
         Binding::Local},
    };
    return table;
}

QVariantList KeyboardShortcuts::rows() const
{
    QVariantList rows;
    // The descriptions are only marked by QT_TRANSLATE_NOOP, so they are translated here, at read
    // time, in the same "KeyboardShortcuts" context that marked them.
    for (const KeyboardShortcut& shortcut : keyboardShortcuts())
        rows.append(QVariantMap{
            {QStringLiteral("keys"), nativeText(shortcut.sequences)},
            {QStringLiteral("action"), QCoreApplication::translate("KeyboardShortcuts", shortcut.description)}});
    return rows;
}

QStringList KeyboardShortcuts::sequences(const QString& id) const
{
    const KeyboardShortcut* shortcut = find(id);
    // An unknown id gives an empty list, so a Shortcut bound to it has no keys.
    return shortcut ? shortcut->sequences : QStringList();
}

QString KeyboardShortcuts::sequence(const QString& id) const
{
    // value(0) gives an empty string for an unknown id, where first() would need a non-empty list.
    return sequences(id).value(0);
}

QString KeyboardShortcuts::keysText(const QString& id) const
{
    const KeyboardShortcut* shortcut = find(id);
    // Unknown ids give an empty text.
    return shortcut ? nativeText(shortcut->sequences) : QString();
}
