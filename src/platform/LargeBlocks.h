// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Memory in blocks of 2 MiB, each aligned to its size, that the kernel may back with one
// huge page: filling a block then costs one page fault where it would cost 512. Meant for
// stores of many small records made in one go, such as a scan's file records.
namespace largeblocks {

inline constexpr size_t kBlockBytes = size_t(2) * 1024 * 1024;

// A new block, zero-filled as it is first touched; null when no memory could be mapped.
void* allocate();
void release(void* block);

// Blocks allocated and not yet released, in this process.
size_t inUse();

} // namespace largeblocks
