// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LargeBlocks.h"

#include <atomic>
#include <cstdint>
#include <sys/mman.h>

namespace largeblocks {

namespace {
std::atomic<size_t> blocksInUse{0};
} // namespace

void* allocate()
{
    // Twice the size mapped, then trimmed to the one aligned block inside it: a huge page
    // needs its virtual range aligned to its size.
    const size_t mapped = 2 * kBlockBytes;
    void* memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~std::uintptr_t(kBlockBytes - 1);
    if (aligned > start)
        ::munmap(memory, aligned - start);
    if (const std::uintptr_t end = start + mapped; end > aligned + kBlockBytes)
        ::munmap(reinterpret_cast<void*>(aligned + kBlockBytes), end - aligned - kBlockBytes);
    auto* block = reinterpret_cast<void*>(aligned);
    // Only advice: where huge pages are off, the block fills a page at a time as before.
    ::madvise(block, kBlockBytes, MADV_HUGEPAGE);
    blocksInUse.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void release(void* block)
{
    if (!block)
        return;
    ::munmap(block, kBlockBytes);
    blocksInUse.fetch_sub(1, std::memory_order_relaxed);
}

size_t inUse()
{
    return blocksInUse.load(std::memory_order_relaxed);
}

} // namespace largeblocks
