#pragma once

#include "model/FileItem.h"

// How good a place a copy sits in, higher is better: favours Documents and Desktop,
// penalises Downloads, caches, temporary folders and long paths. Pure; any thread.
int keeperScore(const FileItem& item);

// The group sorted by keeperScore descending, stable: the first member is the keeper.
FileList keeperOrder(const FileList& group);

// Every member of every group but its keeper: the copies a cleanup may offer. Pure.
FileList duplicateCopies(const QList<FileList>& groups);
