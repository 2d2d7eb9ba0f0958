// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FolderArgument.h"

#include "cli/CliOutput.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"

#include <QCoreApplication>

namespace cli {

// An empty argument stays empty so the caller can refuse it; anything else goes through
// paths::absolute().
QByteArray folderArgument(const QByteArray& argument)
{
    return argument.isEmpty() ? QByteArray() : paths::absolute(argument);
}

bool canOpenFolder(const QByteArray& folder)
{
    // Zero means the folder opened; any other value is an error number, shown as the system's
    // error text.
    const int error = filesystem::folderOpenError(folder);
    if (error == 0)
        return true;
    printError(QCoreApplication::translate("FolderArgument", "lumivane-cli: cannot open folder %1: %2")
                   .arg(oneLinePath(folder), systemErrorText(error)));
    return false;
}

} // namespace cli
