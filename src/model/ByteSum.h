// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <limits>

// Every byte total is summed with this. Sizes are never negative, but sparse files can each
// claim exabytes, so a plain sum can pass the largest qint64 and wrap to a negative total: a
// sum that would pass it stays at the largest value instead.
constexpr qint64 addBytes(qint64 total, qint64 bytes)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(total, bytes, &sum))
        return bytes > 0 ? std::numeric_limits<qint64>::max() : 0;
    return sum;
}
