// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

// A small Linux home folder for pictures of the window: Downloads with old .deb and .rpm
// packages, an AppImage and archives, documents, photos, videos, music, a snap's data, exact
// duplicates, projects' dependencies, the package caches of pip, Cargo, Maven, npm and
// Gradle, and the desktop's user-dirs.dirs. Files are sparse, so the tree takes almost no
// disk space whatever sizes it shows — except the caches (about 34 MB), which are measured
// by the disk space they take.
// Returns false when a file could not be written.
bool writeDemoHome(const QByteArray& home, const QDateTime& now);
