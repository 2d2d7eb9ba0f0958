#pragma once

#include "model/FileItem.h"

#include <QString>

// Files whose name, or else whose path, contains the text (case-insensitive); all files
// when the text is empty. Pure; any thread.
FileList filterFiles(const FileList& files, const QString& searchText);
