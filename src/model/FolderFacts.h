#pragma once

#include <QtGlobal>

// Why the application refuses to move a file, tested in this order.
enum class Restriction : quint8 { None, Simulator, SystemLocation, Library, NodeModules };

// What the rules conclude from a file's folder alone. Every path rule of a file depends
// only on its folder, because the prefixes end with "/" and a name holds no "/".
struct FolderFacts {
    Restriction restriction = Restriction::None;
    bool planFolder = false;  // below Desktop, Documents, Downloads, Movies, Music or Pictures
    bool inDownloads = false; // below the home's Downloads folder
};
