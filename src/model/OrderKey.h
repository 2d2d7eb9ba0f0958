// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// One item's place in an order: its key, then its position, so that sorting the keys with
// a plain sort keeps equal keys in the list's order. Sorting these, never the items, reads
// each item's record once, in the list's order: at millions of files a comparison that
// followed two item pointers would miss the cache on most of its reads.
#pragma pack(push, 4)
struct OrderKey {
    quint64 key;
    quint32 position;
    bool operator<(const OrderKey& other) const
    {
        return key != other.key ? key < other.key : position < other.position;
    }
};
#pragma pack(pop)

// A signed value as an unsigned key of the same order, and of the opposite order.
constexpr quint64 ascending(qint64 value)
{
    return quint64(value) ^ (quint64(1) << 63);
}
constexpr quint64 descending(qint64 value)
{
    return ~ascending(value);
}
