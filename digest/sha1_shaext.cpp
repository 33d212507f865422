// SHA-1 compression on the processor's SHA extensions (SHA1RNDS4, SHA1NEXTE,
// SHA1MSG1, SHA1MSG2). Only this file is compiled for them, through target
// attributes, so the library still runs on any x86-64; the caller checks
// Sha1HasShaExtensions() before it comes here.

#include "digest/sha1_compress.h"

// QUILLET_SHA1_PORTABLE_ONLY takes the other branch on x86 too: the web
// benchmark's native side, held against WebAssembly, which has no SHA instructions.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(QUILLET_SHA1_PORTABLE_ONLY)

#include <cpuid.h>
#include <immintrin.h>

#include <cstddef>
#include <utility>

#define QUILLET_SHA_TARGET __attribute__((target("sha,sse4.1")))
// The helpers below must inline into both compressions at every optimisation
// level: out of line, the four message vectors and the chaining values would
// go through memory at each call, and -O2 keeps them out of line once two
// functions call them.
#define QUILLET_SHA_INLINE inline __attribute__((target("sha,sse4.1"), always_inline))

namespace digest_detail {
namespace {

// One group of four rounds, g = 0 to 19. Each vector of the message holds four
// schedule words, the first in the top lane; msg[g % 4] carries W[4g..4g+3].
// Around the rounds, the words of later groups are built from those in hand:
// group g + 3 gets W[t-16] ^ W[t-14] (MSG1), group g + 2 adds W[t-8] (XOR),
// and group g + 1 adds W[t-3] and rotates (MSG2).
template <int g>
QUILLET_SHA_INLINE void Group(__m128i& abcd, __m128i& e, __m128i (&msg)[4]) noexcept
{
    __m128i ew;
    if constexpr (g == 0) {
        ew = _mm_add_epi32(e, msg[0]);
    } else {
        // e holds A of four rounds back: rotated by 30 it is this group's E.
        ew = _mm_sha1nexte_epu32(e, msg[g % 4]);
    }
    if constexpr (g >= 3 && g <= 18) {
        msg[(g + 1) % 4] = _mm_sha1msg2_epu32(msg[(g + 1) % 4], msg[g % 4]);
    }
    e = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, ew, g / 5);
    if constexpr (g >= 1 && g <= 16) {
        msg[(g + 3) % 4] = _mm_sha1msg1_epu32(msg[(g + 3) % 4], msg[g % 4]);
    }
    if constexpr (g >= 2 && g <= 17) {
        msg[(g + 2) % 4] = _mm_xor_si128(msg[(g + 2) % 4], msg[g % 4]);
    }
}

template <std::size_t... G>
QUILLET_SHA_INLINE void AllGroups(__m128i& abcd, __m128i& e, __m128i (&msg)[4], std::index_sequence<G...>) noexcept
{
    (Group<static_cast<int>(G)>(abcd, e, msg), ...);
}

/** SHA lanes run high to low: word 0 goes to the top lane. */
QUILLET_SHA_INLINE __m128i LoadReversed(const std::uint32_t* words) noexcept
{
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words)), 0x1B);
}

/**
 * Four block words into one message vector, word 0 in the top lane, read one
 * word at a time. The engine has just written the block in pieces (converted
 * words, padding, the length); a 16-byte read across several such writes
 * cannot be forwarded from the store buffer and would stall until they reach
 * the cache. Word-sized reads each come straight from their write.
 */
QUILLET_SHA_INLINE __m128i LoadMessage(const std::uint32_t* words) noexcept
{
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(words[3]));
    v = _mm_insert_epi32(v, static_cast<int>(words[2]), 1);
    v = _mm_insert_epi32(v, static_cast<int>(words[1]), 2);
    return _mm_insert_epi32(v, static_cast<int>(words[0]), 3);
}

/**
 * Four message words at `bytes`, read big-endian, word 0 in the top lane: one
 * 16-byte read and a reversal of its bytes. It serves the caller's message,
 * which was not just written in small pieces (see LoadMessage).
 */
QUILLET_SHA_INLINE __m128i LoadMessageBytes(const std::uint8_t* bytes) noexcept
{
    const __m128i reversed = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), reversed);
}

/** The 80 rounds of one block on the chaining values held as ABCD and E (in its top lane). */
QUILLET_SHA_INLINE void Block(__m128i& abcd, __m128i& e, __m128i (&msg)[4]) noexcept
{
    const __m128i abcdSaved = abcd;
    const __m128i eSaved = e;
    AllGroups(abcd, e, msg, std::make_index_sequence<20>{});

    // A of round 76, rotated, is the last E; the chaining values absorb both.
    // The lanes below E stay zero, as group 0 of the next block needs them.
    e = _mm_sha1nexte_epu32(e, eSaved);
    abcd = _mm_add_epi32(abcd, abcdSaved);
}

QUILLET_SHA_INLINE void StoreState(std::uint32_t* state, __m128i abcd, __m128i e) noexcept
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e, 3));
}

}  // namespace

QUILLET_SHA_TARGET void Sha1CompressShaExtensions(std::uint32_t* state, const std::uint32_t* block) noexcept
{
    __m128i abcd = LoadReversed(state);
    __m128i e = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    __m128i msg[4] = {LoadMessage(block), LoadMessage(block + 4), LoadMessage(block + 8), LoadMessage(block + 12)};
    Block(abcd, e, msg);
    StoreState(state, abcd, e);
}

QUILLET_SHA_TARGET void Sha1CompressBlocksShaExtensions(std::uint32_t* state, const std::uint8_t* data,
                                                        std::size_t count) noexcept
{
    // The chaining values stay in registers from one block to the next.
    __m128i abcd = LoadReversed(state);
    __m128i e = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (; count != 0; --count, data += 64) {
        __m128i msg[4] = {LoadMessageBytes(data), LoadMessageBytes(data + 16), LoadMessageBytes(data + 32),
                          LoadMessageBytes(data + 48)};
        Block(abcd, e, msg);
    }
    StoreState(state, abcd, e);
}

bool Sha1HasShaExtensions() noexcept
{
    static const bool has = [] {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || (ecx & bit_SSE4_1) == 0) {
            return false;
        }
        if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) {
            return false;
        }
        return (ebx & bit_SHA) != 0;
    }();
    return has;
}

}  // namespace digest_detail

#else

#include <cstring>

namespace digest_detail {

void Sha1CompressShaExtensions(std::uint32_t* state, const std::uint32_t* block) noexcept
{
    // No SHA instructions on this processor family: the portable code, on a copy
    // so that the block stays as it was.
    std::uint32_t copy[16];
    std::memcpy(copy, block, sizeof copy);
    Sha1CompressPortable(state, copy);
}

void Sha1CompressBlocksShaExtensions(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    Sha1CompressBlocksPortable(state, data, count);
}

bool Sha1HasShaExtensions() noexcept
{
    return false;
}

}  // namespace digest_detail

#endif
