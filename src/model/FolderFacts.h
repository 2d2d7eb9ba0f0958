// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Why the application refuses to move a file, tested in this order.
enum class Restriction : quint8 { None, Simulator, SystemLocation, Library, NodeModules };

// What the rules conclude from a file's folder alone. Every path rule of a file depends
// only on its folder, because the prefixes end with "/" and a name holds no "/" — except
// that a hidden name of the file itself in the home restricts it as its folder would.
struct FolderFacts {
    Restriction restriction = Restriction::None;
    bool planFolder = false;     // below one of the six plan folders (their own names or the user's)
    bool inDownloads = false;    // below ~/Downloads or the user's download folder
    bool keeperFavoured = false; // below the user's documents or desktop folder
    bool inHome = false;         // the home folder itself or below it
};
