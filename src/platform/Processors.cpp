// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Processors.h"

#include <sched.h>
#include <thread>

int usableProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Pid 0 names the calling thread. CPU_COUNT counts the mask's set bits, e.g. taskset -c 0-3
    // gives 4.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    // hardware_concurrency reports 0 when it cannot tell.
    return hardware > 0 ? int(hardware) : 1;
}
