#include "platform/Sha256MultiBuffer.h"

// GCC 12 takes the deliberately undefined source operand inside the AVX-512 intrinsics for
// an uninitialized read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <immintrin.h>

#include <algorithm>

// Every function touching 512-bit registers is compiled for AVX-512 alone, so the rest of the
// program keeps running on processors without it; compress() is only called once available()
// said yes.
#define SHA256_MB_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))
#define SHA256_MB_INLINE SHA256_MB_AVX512 __attribute__((always_inline)) inline

namespace sha256multibuffer {
namespace {

alignas(64) constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Stands in for the block of a message that has none left, so that every lane loads something.
alignas(64) constexpr unsigned char kIdleBlock[kBlockBytes] = {};

// Ternary-logic tables: bit (a << 2 | b << 1 | c) of the constant is the result for those inputs.
constexpr int kXor3 = 0x96;
constexpr int kChoose = 0xca;   // a ? b : c
constexpr int kMajority = 0xe8; // at least two of a, b, c

SHA256_MB_INLINE __m512i xor3(__m512i a, __m512i b, __m512i c)
{
    return _mm512_ternarylogic_epi32(a, b, c, kXor3);
}

SHA256_MB_INLINE __m512i smallSigma0(__m512i x)
{
    return xor3(_mm512_ror_epi32(x, 7), _mm512_ror_epi32(x, 18), _mm512_srli_epi32(x, 3));
}

SHA256_MB_INLINE __m512i smallSigma1(__m512i x)
{
    return xor3(_mm512_ror_epi32(x, 17), _mm512_ror_epi32(x, 19), _mm512_srli_epi32(x, 10));
}

SHA256_MB_INLINE __m512i bigSigma0(__m512i x)
{
    return xor3(_mm512_ror_epi32(x, 2), _mm512_ror_epi32(x, 13), _mm512_ror_epi32(x, 22));
}

SHA256_MB_INLINE __m512i bigSigma1(__m512i x)
{
    return xor3(_mm512_ror_epi32(x, 6), _mm512_ror_epi32(x, 11), _mm512_ror_epi32(x, 25));
}

// Turns sixteen rows (one block per lane, as loaded) into sixteen columns (word t of every
// lane's block), each word made big-endian as the standard reads it.
SHA256_MB_INLINE void transposeBlocks(__m512i rows[16])
{
    const __m512i bigEndian =
        _mm512_set4_epi32(0x0c0d0e0f, 0x08090a0b, 0x04050607, 0x00010203); // bytes of each word reversed
    __m512i t[16];
    for (int p = 0; p < 8; ++p) {
        t[2 * p] = _mm512_unpacklo_epi32(rows[2 * p], rows[2 * p + 1]);
        t[2 * p + 1] = _mm512_unpackhi_epi32(rows[2 * p], rows[2 * p + 1]);
    }
    // u[4q + k] holds, in its 128-bit part L, word 4L + k of rows 4q .. 4q + 3.
    __m512i u[16];
    for (int q = 0; q < 4; ++q) {
        u[4 * q] = _mm512_unpacklo_epi64(t[4 * q], t[4 * q + 2]);
        u[4 * q + 1] = _mm512_unpackhi_epi64(t[4 * q], t[4 * q + 2]);
        u[4 * q + 2] = _mm512_unpacklo_epi64(t[4 * q + 1], t[4 * q + 3]);
        u[4 * q + 3] = _mm512_unpackhi_epi64(t[4 * q + 1], t[4 * q + 3]);
    }
    for (int k = 0; k < 4; ++k) {
        const __m512i evenParts = _mm512_shuffle_i32x4(u[k], u[4 + k], 0x88); // parts 0, 2 of each
        const __m512i oddParts = _mm512_shuffle_i32x4(u[k], u[4 + k], 0xdd);  // parts 1, 3 of each
        const __m512i evenParts2 = _mm512_shuffle_i32x4(u[8 + k], u[12 + k], 0x88);
        const __m512i oddParts2 = _mm512_shuffle_i32x4(u[8 + k], u[12 + k], 0xdd);
        rows[k] = _mm512_shuffle_epi8(_mm512_shuffle_i32x4(evenParts, evenParts2, 0x88), bigEndian);
        rows[8 + k] = _mm512_shuffle_epi8(_mm512_shuffle_i32x4(evenParts, evenParts2, 0xdd), bigEndian);
        rows[4 + k] = _mm512_shuffle_epi8(_mm512_shuffle_i32x4(oddParts, oddParts2, 0x88), bigEndian);
        rows[12 + k] = _mm512_shuffle_epi8(_mm512_shuffle_i32x4(oddParts, oddParts2, 0xdd), bigEndian);
    }
}

// One round on the working variables v[0..7] = a..h, rotated in place.
SHA256_MB_INLINE void round(__m512i v[8], __m512i word, int t)
{
    const __m512i k = _mm512_set1_epi32(int(kRoundConstants[t]));
    const __m512i t1 = _mm512_add_epi32(_mm512_add_epi32(v[7], bigSigma1(v[4])),
                                        _mm512_add_epi32(_mm512_ternarylogic_epi32(v[4], v[5], v[6], kChoose),
                                                         _mm512_add_epi32(k, word)));
    const __m512i t2 = _mm512_add_epi32(bigSigma0(v[0]), _mm512_ternarylogic_epi32(v[0], v[1], v[2], kMajority));
    v[7] = v[6];
    v[6] = v[5];
    v[5] = v[4];
    v[4] = _mm512_add_epi32(v[3], t1);
    v[3] = v[2];
    v[2] = v[1];
    v[1] = v[0];
    v[0] = _mm512_add_epi32(t1, t2);
}

// Compresses one block of every lane into `state` (word j of every lane in state[j]); lanes
// outside `active` keep their state.
SHA256_MB_AVX512 void compressBlock(__m512i state[8], const unsigned char* const rowsAt[kLanes], __mmask16 active)
{
    __m512i w[16];
    for (int lane = 0; lane < kLanes; ++lane)
        w[lane] = _mm512_loadu_si512(rowsAt[lane]);
    transposeBlocks(w);

    __m512i v[8];
    std::copy(state, state + 8, v);
#pragma GCC unroll 16
    for (int t = 0; t < 16; ++t)
        round(v, w[t], t);
#pragma GCC unroll 48
    for (int t = 16; t < 64; ++t) {
        // The schedule kept as a ring of the last sixteen words.
        __m512i& slot = w[t & 15];
        slot = _mm512_add_epi32(_mm512_add_epi32(smallSigma1(w[(t - 2) & 15]), w[(t - 7) & 15]),
                                _mm512_add_epi32(smallSigma0(w[(t - 15) & 15]), slot));
        round(v, slot, t);
    }
    for (int j = 0; j < 8; ++j)
        state[j] = _mm512_mask_add_epi32(state[j], active, state[j], v[j]);
}

SHA256_MB_AVX512 void compressAvx512(std::uint32_t* const states[], const unsigned char* const data[],
                                     const std::size_t blocks[], int count)
{
    alignas(64) std::uint32_t words[8][kLanes] = {};
    std::size_t most = 0;
    for (int lane = 0; lane < count; ++lane) {
        for (int j = 0; j < 8; ++j)
            words[j][lane] = states[lane][j];
        most = std::max(most, blocks[lane]);
    }
    __m512i state[8];
    for (int j = 0; j < 8; ++j)
        state[j] = _mm512_load_si512(words[j]);

    const unsigned char* rowsAt[kLanes];
    for (std::size_t block = 0; block < most; ++block) {
        __mmask16 active = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            const bool has = lane < count && block < blocks[lane];
            rowsAt[lane] = has ? data[lane] + block * kBlockBytes : kIdleBlock;
            active |= __mmask16(has ? 1u << lane : 0u);
        }
        compressBlock(state, rowsAt, active);
    }

    for (int j = 0; j < 8; ++j)
        _mm512_store_si512(words[j], state[j]);
    for (int lane = 0; lane < count; ++lane) {
        for (int j = 0; j < 8; ++j)
            states[lane][j] = words[j][lane];
    }
}

} // namespace

bool available()
{
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl");
    }();
    return supported;
}

void compress(std::uint32_t* const states[], const unsigned char* const data[], const std::size_t blocks[], int count)
{
    compressAvx512(states, data, blocks, std::min(count, kLanes));
}

} // namespace sha256multibuffer

#pragma GCC diagnostic pop
