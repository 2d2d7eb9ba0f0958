// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <thread>
#include <utility>

// Work over [0, count) cut in two shares, for the few passes over millions of items that
// the machine's second core can halve. Share 0 comes before share 1.
struct Share {
    quint32 from;
    quint32 to;
};

inline Share shareOf(quint32 count, int share)
{
    const quint32 middle = count / 2;
    return share == 0 ? Share{0, middle} : Share{middle, count};
}

// Runs `work(0)` on this thread and `work(1)` on a thread of its own when `split`, else both
// here one after the other; returns when both have ended. The two must not write to the
// same memory.
template <typename Work>
void inTwoShares(bool split, Work&& work)
{
    if (!split) {
        work(0);
        work(1);
        return;
    }
    std::jthread second([&work] { work(1); });
    work(0);
}
