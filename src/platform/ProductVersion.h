#pragma once

#include <QString>

// The version the build was made as ("0.1.0"), from the project's CMake version.
QString productVersion();
