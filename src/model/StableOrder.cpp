// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StableOrder.h"

#include "model/OrderKey.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <utility>
#include <vector>

namespace {
constexpr int kKeyDigitBits = 8;
constexpr size_t kKeyBuckets = size_t(1) << kKeyDigitBits;
// Ranges this short are finished by insertion: fewer moves than another pass of buckets.
constexpr size_t kInsertionRange = 32;

size_t digitOf(quint64 key, int shift)
{
    return size_t(key >> shift) & (kKeyBuckets - 1);
}

void insertionSort(quint64* keys, size_t n)
{
    for (size_t i = 1; i < n; ++i) {
        const quint64 key = keys[i];
        size_t j = i;
        for (; j > 0 && keys[j - 1] > key; --j)
            keys[j] = keys[j - 1];
        keys[j] = key;
    }
}

// Unique keys, sorted by their bits from the digit at `shift` down. The digit recursion is
// at most eight levels deep.
void sortFromDigit(quint64* keys, size_t n, int shift)
{
    if (n <= kInsertionRange) {
        insertionSort(keys, n);
        return;
    }
    std::array<size_t, kKeyBuckets> counts{};
    for (size_t i = 0; i < n; ++i)
        ++counts[digitOf(keys[i], shift)];
    // A digit every key shares moves nothing; keys are unique, so a lower digit differs.
    while (counts[digitOf(keys[0], shift)] == n) {
        shift -= kKeyDigitBits;
        counts.fill(0);
        for (size_t i = 0; i < n; ++i)
            ++counts[digitOf(keys[i], shift)];
    }
    std::array<size_t, kKeyBuckets> next;
    std::array<size_t, kKeyBuckets> end;
    size_t start = 0;
    for (size_t b = 0; b < kKeyBuckets; ++b) {
        next[b] = start;
        start += counts[b];
        end[b] = start;
    }
    // Each key is carried straight to the next free slot of its bucket, and the key found
    // there onwards, until a key of this slot's bucket comes back.
    for (size_t b = 0; b < kKeyBuckets; ++b) {
        while (next[b] < end[b]) {
            quint64 key = keys[next[b]];
            for (size_t d = digitOf(key, shift); d != b; d = digitOf(key, shift))
                std::swap(key, keys[next[d]++]);
            keys[next[b]++] = key;
        }
    }
    if (shift == 0)
        return;
    for (size_t b = 0, first = 0; b < kKeyBuckets; first += counts[b], ++b) {
        if (counts[b] > 1)
            sortFromDigit(keys + first, counts[b], shift - kKeyDigitBits);
    }
}

// Keys that do not pack: value and position side by side, 12 bytes each.
void orderByWideKeys(std::span<quint64> values)
{
    std::vector<OrderKey> keys(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        keys[i] = OrderKey{values[i], quint32(i)};
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i)
        values[i] = keys[i].position;
}
} // namespace

void stableOrder(std::span<quint64> values)
{
    const size_t n = values.size();
    if (n == 0)
        return;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const quint64 low = *lowest;
    const int valueBits = std::bit_width(*highest - low);
    const int positionBits = std::bit_width(quint64(n - 1));
    if (valueBits == 0) {
        std::iota(values.begin(), values.end(), quint64(0));
        return;
    }
    if (valueBits + positionBits > 64) {
        orderByWideKeys(values);
        return;
    }
    for (size_t i = 0; i < n; ++i)
        values[i] = ((values[i] - low) << positionBits) | quint64(i);
    const int topDigit = (valueBits + positionBits - 1) / kKeyDigitBits;
    sortFromDigit(values.data(), n, topDigit * kKeyDigitBits);
    const quint64 positionMask = (quint64(1) << positionBits) - 1;
    for (quint64& key : values)
        key &= positionMask;
}
