#pragma once

#include <QByteArray>
#include <QDateTime>

// A small home folder for pictures of the window: Downloads with old installers and archives,
// documents, photos, movies, music, an application cache, exact duplicates, projects'
// dependencies and npm and Gradle caches. Files are sparse, so the tree takes almost no disk
// space whatever sizes it shows — except the two caches (about 42 MB), which are measured
// by the disk space they take.
// Returns false when a file could not be written.
bool writeDemoHome(const QByteArray& home, const QDateTime& now);
