// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many processors this process may run on: its affinity mask (taskset, cgroup cpusets),
// not the machine's count. At least 1.
int usableProcessorCount();
