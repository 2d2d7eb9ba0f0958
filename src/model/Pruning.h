// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ScanCollections.h"

#include <QByteArrayList>
#include <QSet>
#include <QUuid>

// The snapshot without the removed files: those whose id is in `ids`, or whose path starts
// with one of `pathPrefixes` (character-wise). Lists are filtered, never recomputed; the
// totals are the sums of what is kept, and the folder totals are built anew from the kept
// files. Pure; any thread.
ScanCollections pruning(const ScanCollections& snapshot, const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes);
