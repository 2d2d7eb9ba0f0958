#pragma once

#include "model/FileItem.h"

// How good a place a copy sits in, higher is better: favours Documents and Desktop,
// penalises Downloads, caches, temporary folders and long paths. The user's documents,
// desktop and download folders count by whatever name they have, as the scan that found the
// item read them (an item made outside a scan goes by the names alone). Pure; any thread.
int keeperScore(const FileItem& item);

// The group sorted by keeperScore descending, stable: the first member is the keeper.
FileList keeperOrder(const FileList& group);

// Every member of every group but its keeper: the copies a cleanup may offer. Pure.
FileList duplicateCopies(const QList<FileList>& groups);
