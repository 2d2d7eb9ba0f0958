#pragma once

#include <QtGlobal>

#include <vector>

// The positions 0..n-1 of `values` ordered by value, smallest first, equal values in
// position order: a stable sort that returns the permutation rather than moving the values,
// handed back in the buffer the values came in. Each value is packed with its position into
// one 64-bit key, which makes every key unique, and the keys are radix-sorted in place from
// the highest byte down, skipping bytes that all keys in a range share: no second buffer the
// size of the list. Values too spread out to share 64 bits with a position are compared as
// wide keys. At most 2^32 values. Pure; any thread.
std::vector<quint64> stableOrder(std::vector<quint64> values);
