// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/VerifiedIdentities.h"
#include "model/FileItem.h"

// How good a place a copy sits in, higher is better: favours Documents and Desktop,
// penalises Downloads, caches, temporary folders and long paths. The user's documents,
// desktop and download folders count by whatever name they have, as the scan that found the
// item read them (an item made outside a scan goes by the names alone). Pure; any thread.
int keeperScore(const FileItem& item);

// The group sorted by keeperScore descending, stable: the first member is the keeper.
FileList keeperOrder(const FileList& group);

// Every member of every group but its keeper, except those whose move frees no space (their
// file has another name): the copies a cleanup may offer. Pure.
FileList duplicateCopies(const QList<FileList>& groups, const VerifiedIdentities& identities);

// A group's copies that a cleanup may offer, in keeper order. Pure.
FileList duplicateCopies(const FileList& group, const VerifiedIdentities& identities);
