#pragma once

#include <cstddef>
#include <cstdint>

// The SHA-256 compression function applied to many independent messages at once, one
// message per 32-bit lane of a 512-bit vector, the rounds of all of them in lockstep. Without
// SHA instructions in the processor, one message's rounds form a single chain of dependent
// steps; sixteen chains side by side keep the vector units busy, at about the cost of one.
//
// Only whole 64-byte blocks are compressed here: padding and the length belong to the
// caller (Sha256). Needs AVX-512 (F, BW, VL); available() says whether this processor has it.
namespace sha256multibuffer {

inline constexpr int kLanes = 16;
inline constexpr std::size_t kBlockBytes = 64;

// Whether the processor can run compress(). Asked of the processor once.
bool available();

// For each of the first `count` (at most kLanes) messages: compresses `blocks[i]` whole
// blocks starting at `data[i]` into the eight hash words at `states[i]`. Messages may have
// different block counts (zero too); the ones with fewer simply stop changing. Only when
// available().
void compress(std::uint32_t* const states[], const unsigned char* const data[], const std::size_t blocks[], int count);

} // namespace sha256multibuffer
