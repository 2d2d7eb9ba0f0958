// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <QString>

// Files whose name, or else whose path, contains the text, as searchFolded() compares text:
// canonically equivalent forms alike, and full case folding. All files when the text is
// empty. Pure; any thread.
FileList filterFiles(const FileList& files, const QString& searchText);
