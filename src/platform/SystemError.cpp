// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemError.h"

#include <QCoreApplication>

#include <cstring>

QString systemErrorText(int error)
{
    // GNU strerror_r may return a static string and leave `buffer` untouched; only the returned
    // pointer is used.
    char buffer[256];
    // GNU strerror_r: returns the message, possibly not in `buffer`.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

// Texts are looked up under the "SystemError" translation context.
std::optional<QString> deleteRefusalText(filesystem::DeleteRefusal refusal)
{
    using filesystem::DeleteRefusal;
    switch (refusal) {
    case DeleteRefusal::Missing: return QCoreApplication::translate("SystemError", "It does not exist.");
    case DeleteRefusal::ReadOnlyFileSystem:
        return QCoreApplication::translate("SystemError",
                                           "It is on a read-only file system, where nothing can be moved.");
    case DeleteRefusal::FolderNotSearchable:
        return QCoreApplication::translate(
            "SystemError", "Your account may not open a folder on its path, so it cannot be checked or moved.");
    case DeleteRefusal::PathTooLong:
        return QCoreApplication::translate(
            "SystemError", "Its path is longer than the system can handle; move a folder that holds it instead.");
    // Refusals about whose the item is get no text here; the caller supplies it.
    default: return std::nullopt;
    }
}
