// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The version the build was made as ("0.1.0"), from the project's CMake version.
QString productVersion();

// The project's home page ("https://…"), from the build's LUMIVANE_HOMEPAGE.
QString productHomePage();
