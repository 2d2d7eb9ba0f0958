// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A folder named on the command line.
namespace cli {

// The folder's absolute, standardized path; an empty argument stays empty, so that it names
// no folder rather than the current one.
QByteArray folderArgument(const QByteArray& argument);

// True when the folder can be listed; otherwise says why on standard error ("cannot open
// folder X: Permission denied").
bool canOpenFolder(const QByteArray& folder);

} // namespace cli
