#pragma once

#include <QByteArray>
#include <QDateTime>

// A small home folder for pictures of the window: Downloads with old installers and archives,
// documents, photos, movies, music, an application cache and a project's dependencies.
// Files are sparse, so the tree takes almost no disk space whatever sizes it shows.
// Returns false when a file could not be written.
bool writeDemoHome(const QByteArray& home, const QDateTime& now);
