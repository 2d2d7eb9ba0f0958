// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <span>

// Replaces `values` by their positions 0..n-1 ordered by value, smallest first, equal values
// in position order: a stable sort that gives the permutation rather than moving the values,
// in the values' own room, so a caller can keep one buffer for several orders (on this
// platform a fresh page costs a fault dearer than a sorting pass over it). Each value is
// packed with its position into one 64-bit key, which makes every key unique, and the keys
// are radix-sorted in place from the highest byte down, skipping bytes that all keys in a
// range share. Values too spread out to share 64 bits with a position are compared as wide
// keys. At most 2^32 values. Pure; any thread.
void stableOrder(std::span<quint64> values);
