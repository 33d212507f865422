#pragma once

// Each digest's block compression as a static function of a type, in the
// manner of a Merkle-Damgard hash that calls its MD::compress_n: Md4Compression,
// Md5Compression, Sha1Compression and Rmd160Compression. Two callers build on
// them. The components (digest.h) buffer a message of any length and compress
// its blocks. The OTP chain (core/generator.cpp) is a template on the
// compression: a pass digests exactly 8 bytes, whose block, padding and length
// included, is constant but for two words, so it calls Compress on those words
// with no buffer and no virtual call, and the compiler folds the constant words
// into the steps.
//
// Compress takes one block as words already read in the algorithm's order,
// through `w[i]`; CompressBlocks takes whole blocks of message bytes where they lie.

#include "digest/sha1_compress.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// MD4, MD5 and RIPEMD-160 read their words least significant byte first, and
// the engines rely on the block and the state lying in memory that way.
static_assert(std::endian::native == std::endian::little, "the digests assume a little-endian host");

// A compression must inline into the OTP chain's pass at every optimisation
// level: only there are the constant words of the 8-byte message's block folded
// into its steps, and its chaining values kept in registers.
#if defined(__GNUC__)
#define QUILLET_DIGEST_INLINE inline __attribute__((always_inline))
#else
#define QUILLET_DIGEST_INLINE inline
#endif

namespace digest_detail {

inline constexpr std::uint32_t kBlockSize = 64;

[[nodiscard]] constexpr std::uint32_t ByteSwap(std::uint32_t x) noexcept
{
    return __builtin_bswap32(x);
}

/** The little-endian word at `bytes`, which need not be aligned. */
[[nodiscard]] inline std::uint32_t LoadLe32(const std::uint8_t* bytes) noexcept
{
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/**
 * Sixteen little-endian words read straight from the bytes of a block, which
 * may be the caller's message where it lies: no alignment is needed, and each
 * w[i] is a single load.
 */
struct LittleEndianBlock {
    const std::uint8_t* bytes;
    std::uint32_t operator[](int i) const noexcept { return LoadLe32(bytes + 4 * i); }
};

}  // namespace digest_detail

namespace digest_steps {

using std::rotl;

// The round steps of RFC 1320 (MD4) and RFC 1321 (MD5). Each is written out
// once per step with its word, rotation and constant, so the whole block stays
// in registers and no table is read at run time.

inline void Md4F(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s)
{
    a = rotl(a + (d ^ (b & (c ^ d))) + x, s);
}

inline void Md4G(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s)
{
    // The majority is c & d where c and d agree and b where they differ: two
    // parts with disjoint bits, so an addition serves for the or, and all but
    // b & (c ^ d) is summed before b, the newest value, is ready.
    a = rotl(a + x + 0x5a827999 + (c & d) + (b & (c ^ d)), s);
}

inline void Md4H(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s)
{
    a = rotl(a + (b ^ c ^ d) + x + 0x6ed9eba1, s);
}

inline void Md5F(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                 std::uint32_t t)
{
    a = b + rotl(a + (d ^ (b & (c ^ d))) + x + t, s);
}

inline void Md5G(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                 std::uint32_t t)
{
    // (b & d) | (c & ~d) with disjoint bits, so an addition serves for the or and
    // the part without b is summed before b is ready.
    a = b + rotl(a + x + t + (c & ~d) + (b & d), s);
}

inline void Md5H(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                 std::uint32_t t)
{
    a = b + rotl(a + (b ^ c ^ d) + x + t, s);
}

inline void Md5I(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
                 std::uint32_t t)
{
    a = b + rotl(a + (c ^ (b | ~d)) + x + t, s);
}

/** The 48 steps of MD4 on one block's words w. */
template <class Words>
QUILLET_DIGEST_INLINE void Md4Steps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                                    const Words& w) noexcept
{
    const std::uint32_t x0 = w[0], x1 = w[1], x2 = w[2], x3 = w[3], x4 = w[4], x5 = w[5], x6 = w[6], x7 = w[7];
    const std::uint32_t x8 = w[8], x9 = w[9], x10 = w[10], x11 = w[11], x12 = w[12], x13 = w[13], x14 = w[14],
                        x15 = w[15];

    // clang-format off
    Md4F(a, b, c, d, x0, 3);
    Md4F(d, a, b, c, x1, 7);
    Md4F(c, d, a, b, x2, 11);
    Md4F(b, c, d, a, x3, 19);
    Md4F(a, b, c, d, x4, 3);
    Md4F(d, a, b, c, x5, 7);
    Md4F(c, d, a, b, x6, 11);
    Md4F(b, c, d, a, x7, 19);
    Md4F(a, b, c, d, x8, 3);
    Md4F(d, a, b, c, x9, 7);
    Md4F(c, d, a, b, x10, 11);
    Md4F(b, c, d, a, x11, 19);
    Md4F(a, b, c, d, x12, 3);
    Md4F(d, a, b, c, x13, 7);
    Md4F(c, d, a, b, x14, 11);
    Md4F(b, c, d, a, x15, 19);

    Md4G(a, b, c, d, x0, 3);
    Md4G(d, a, b, c, x4, 5);
    Md4G(c, d, a, b, x8, 9);
    Md4G(b, c, d, a, x12, 13);
    Md4G(a, b, c, d, x1, 3);
    Md4G(d, a, b, c, x5, 5);
    Md4G(c, d, a, b, x9, 9);
    Md4G(b, c, d, a, x13, 13);
    Md4G(a, b, c, d, x2, 3);
    Md4G(d, a, b, c, x6, 5);
    Md4G(c, d, a, b, x10, 9);
    Md4G(b, c, d, a, x14, 13);
    Md4G(a, b, c, d, x3, 3);
    Md4G(d, a, b, c, x7, 5);
    Md4G(c, d, a, b, x11, 9);
    Md4G(b, c, d, a, x15, 13);

    Md4H(a, b, c, d, x0, 3);
    Md4H(d, a, b, c, x8, 9);
    Md4H(c, d, a, b, x4, 11);
    Md4H(b, c, d, a, x12, 15);
    Md4H(a, b, c, d, x2, 3);
    Md4H(d, a, b, c, x10, 9);
    Md4H(c, d, a, b, x6, 11);
    Md4H(b, c, d, a, x14, 15);
    Md4H(a, b, c, d, x1, 3);
    Md4H(d, a, b, c, x9, 9);
    Md4H(c, d, a, b, x5, 11);
    Md4H(b, c, d, a, x13, 15);
    Md4H(a, b, c, d, x3, 3);
    Md4H(d, a, b, c, x11, 9);
    Md4H(c, d, a, b, x7, 11);
    Md4H(b, c, d, a, x15, 15);
    // clang-format on
}

/** The 64 steps of MD5 on one block's words w. */
template <class Words>
QUILLET_DIGEST_INLINE void Md5Steps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                                    const Words& w) noexcept
{
    const std::uint32_t x0 = w[0], x1 = w[1], x2 = w[2], x3 = w[3], x4 = w[4], x5 = w[5], x6 = w[6], x7 = w[7];
    const std::uint32_t x8 = w[8], x9 = w[9], x10 = w[10], x11 = w[11], x12 = w[12], x13 = w[13], x14 = w[14],
                        x15 = w[15];

    // clang-format off
    Md5F(a, b, c, d, x0, 7, 0xd76aa478);
    Md5F(d, a, b, c, x1, 12, 0xe8c7b756);
    Md5F(c, d, a, b, x2, 17, 0x242070db);
    Md5F(b, c, d, a, x3, 22, 0xc1bdceee);
    Md5F(a, b, c, d, x4, 7, 0xf57c0faf);
    Md5F(d, a, b, c, x5, 12, 0x4787c62a);
    Md5F(c, d, a, b, x6, 17, 0xa8304613);
    Md5F(b, c, d, a, x7, 22, 0xfd469501);
    Md5F(a, b, c, d, x8, 7, 0x698098d8);
    Md5F(d, a, b, c, x9, 12, 0x8b44f7af);
    Md5F(c, d, a, b, x10, 17, 0xffff5bb1);
    Md5F(b, c, d, a, x11, 22, 0x895cd7be);
    Md5F(a, b, c, d, x12, 7, 0x6b901122);
    Md5F(d, a, b, c, x13, 12, 0xfd987193);
    Md5F(c, d, a, b, x14, 17, 0xa679438e);
    Md5F(b, c, d, a, x15, 22, 0x49b40821);

    Md5G(a, b, c, d, x1, 5, 0xf61e2562);
    Md5G(d, a, b, c, x6, 9, 0xc040b340);
    Md5G(c, d, a, b, x11, 14, 0x265e5a51);
    Md5G(b, c, d, a, x0, 20, 0xe9b6c7aa);
    Md5G(a, b, c, d, x5, 5, 0xd62f105d);
    Md5G(d, a, b, c, x10, 9, 0x02441453);
    Md5G(c, d, a, b, x15, 14, 0xd8a1e681);
    Md5G(b, c, d, a, x4, 20, 0xe7d3fbc8);
    Md5G(a, b, c, d, x9, 5, 0x21e1cde6);
    Md5G(d, a, b, c, x14, 9, 0xc33707d6);
    Md5G(c, d, a, b, x3, 14, 0xf4d50d87);
    Md5G(b, c, d, a, x8, 20, 0x455a14ed);
    Md5G(a, b, c, d, x13, 5, 0xa9e3e905);
    Md5G(d, a, b, c, x2, 9, 0xfcefa3f8);
    Md5G(c, d, a, b, x7, 14, 0x676f02d9);
    Md5G(b, c, d, a, x12, 20, 0x8d2a4c8a);

    Md5H(a, b, c, d, x5, 4, 0xfffa3942);
    Md5H(d, a, b, c, x8, 11, 0x8771f681);
    Md5H(c, d, a, b, x11, 16, 0x6d9d6122);
    Md5H(b, c, d, a, x14, 23, 0xfde5380c);
    Md5H(a, b, c, d, x1, 4, 0xa4beea44);
    Md5H(d, a, b, c, x4, 11, 0x4bdecfa9);
    Md5H(c, d, a, b, x7, 16, 0xf6bb4b60);
    Md5H(b, c, d, a, x10, 23, 0xbebfbc70);
    Md5H(a, b, c, d, x13, 4, 0x289b7ec6);
    Md5H(d, a, b, c, x0, 11, 0xeaa127fa);
    Md5H(c, d, a, b, x3, 16, 0xd4ef3085);
    Md5H(b, c, d, a, x6, 23, 0x04881d05);
    Md5H(a, b, c, d, x9, 4, 0xd9d4d039);
    Md5H(d, a, b, c, x12, 11, 0xe6db99e5);
    Md5H(c, d, a, b, x15, 16, 0x1fa27cf8);
    Md5H(b, c, d, a, x2, 23, 0xc4ac5665);

    Md5I(a, b, c, d, x0, 6, 0xf4292244);
    Md5I(d, a, b, c, x7, 10, 0x432aff97);
    Md5I(c, d, a, b, x14, 15, 0xab9423a7);
    Md5I(b, c, d, a, x5, 21, 0xfc93a039);
    Md5I(a, b, c, d, x12, 6, 0x655b59c3);
    Md5I(d, a, b, c, x3, 10, 0x8f0ccc92);
    Md5I(c, d, a, b, x10, 15, 0xffeff47d);
    Md5I(b, c, d, a, x1, 21, 0x85845dd1);
    Md5I(a, b, c, d, x8, 6, 0x6fa87e4f);
    Md5I(d, a, b, c, x15, 10, 0xfe2ce6e0);
    Md5I(c, d, a, b, x6, 15, 0xa3014314);
    Md5I(b, c, d, a, x13, 21, 0x4e0811a1);
    Md5I(a, b, c, d, x4, 6, 0xf7537e82);
    Md5I(d, a, b, c, x11, 10, 0xbd3af235);
    Md5I(c, d, a, b, x2, 15, 0x2ad7d2bb);
    Md5I(b, c, d, a, x9, 21, 0xeb86d391);
    // clang-format on
}

// One step of FIPS 180-1: e takes the new value and b its 30-bit rotation, and
// the caller renames the five variables for the next step instead of moving them.

template <std::uint32_t K>
inline void ShaCh(std::uint32_t a, std::uint32_t& b, std::uint32_t c, std::uint32_t d, std::uint32_t& e,
                  std::uint32_t w)
{
    e += rotl(a, 5) + (d ^ (b & (c ^ d))) + w + K;
    b = rotl(b, 30);
}

template <std::uint32_t K>
inline void ShaParity(std::uint32_t a, std::uint32_t& b, std::uint32_t c, std::uint32_t d, std::uint32_t& e,
                      std::uint32_t w)
{
    e += rotl(a, 5) + (b ^ c ^ d) + w + K;
    b = rotl(b, 30);
}

template <std::uint32_t K>
inline void ShaMaj(std::uint32_t a, std::uint32_t& b, std::uint32_t c, std::uint32_t d, std::uint32_t& e,
                   std::uint32_t w)
{
    e += rotl(a, 5) + ((b & c) | (d & (b | c))) + w + K;
    b = rotl(b, 30);
}

// W[t] replaces W[t-16] in the same slot, so sixteen words carry the whole
// schedule: slot holds W[t-16], the others W[t-3], W[t-8] and W[t-14].
inline std::uint32_t Schedule(std::uint32_t& slot, std::uint32_t w3, std::uint32_t w8, std::uint32_t w14)
{
    slot = rotl(slot ^ w3 ^ w8 ^ w14, 1);
    return slot;
}

/**
 * One block of FIPS 180-1: its sixteen words come from `load(i)`, already
 * read big-endian. A non-null `schedule` receives the last sixteen words of
 * the message schedule.
 */
template <class Load>
QUILLET_DIGEST_INLINE void Sha1Block(std::uint32_t* state, Load load, std::uint32_t* schedule) noexcept
{
    std::uint32_t w0 = load(0), w1 = load(1), w2 = load(2), w3 = load(3), w4 = load(4), w5 = load(5);
    std::uint32_t w6 = load(6), w7 = load(7), w8 = load(8), w9 = load(9), w10 = load(10), w11 = load(11);
    std::uint32_t w12 = load(12), w13 = load(13), w14 = load(14), w15 = load(15);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];

    // clang-format off
    ShaCh<0x5a827999>(a, b, c, d, e, w0);
    ShaCh<0x5a827999>(e, a, b, c, d, w1);
    ShaCh<0x5a827999>(d, e, a, b, c, w2);
    ShaCh<0x5a827999>(c, d, e, a, b, w3);
    ShaCh<0x5a827999>(b, c, d, e, a, w4);
    ShaCh<0x5a827999>(a, b, c, d, e, w5);
    ShaCh<0x5a827999>(e, a, b, c, d, w6);
    ShaCh<0x5a827999>(d, e, a, b, c, w7);
    ShaCh<0x5a827999>(c, d, e, a, b, w8);
    ShaCh<0x5a827999>(b, c, d, e, a, w9);
    ShaCh<0x5a827999>(a, b, c, d, e, w10);
    ShaCh<0x5a827999>(e, a, b, c, d, w11);
    ShaCh<0x5a827999>(d, e, a, b, c, w12);
    ShaCh<0x5a827999>(c, d, e, a, b, w13);
    ShaCh<0x5a827999>(b, c, d, e, a, w14);
    ShaCh<0x5a827999>(a, b, c, d, e, w15);
    ShaCh<0x5a827999>(e, a, b, c, d, Schedule(w0, w13, w8, w2));
    ShaCh<0x5a827999>(d, e, a, b, c, Schedule(w1, w14, w9, w3));
    ShaCh<0x5a827999>(c, d, e, a, b, Schedule(w2, w15, w10, w4));
    ShaCh<0x5a827999>(b, c, d, e, a, Schedule(w3, w0, w11, w5));

    ShaParity<0x6ed9eba1>(a, b, c, d, e, Schedule(w4, w1, w12, w6));
    ShaParity<0x6ed9eba1>(e, a, b, c, d, Schedule(w5, w2, w13, w7));
    ShaParity<0x6ed9eba1>(d, e, a, b, c, Schedule(w6, w3, w14, w8));
    ShaParity<0x6ed9eba1>(c, d, e, a, b, Schedule(w7, w4, w15, w9));
    ShaParity<0x6ed9eba1>(b, c, d, e, a, Schedule(w8, w5, w0, w10));
    ShaParity<0x6ed9eba1>(a, b, c, d, e, Schedule(w9, w6, w1, w11));
    ShaParity<0x6ed9eba1>(e, a, b, c, d, Schedule(w10, w7, w2, w12));
    ShaParity<0x6ed9eba1>(d, e, a, b, c, Schedule(w11, w8, w3, w13));
    ShaParity<0x6ed9eba1>(c, d, e, a, b, Schedule(w12, w9, w4, w14));
    ShaParity<0x6ed9eba1>(b, c, d, e, a, Schedule(w13, w10, w5, w15));
    ShaParity<0x6ed9eba1>(a, b, c, d, e, Schedule(w14, w11, w6, w0));
    ShaParity<0x6ed9eba1>(e, a, b, c, d, Schedule(w15, w12, w7, w1));
    ShaParity<0x6ed9eba1>(d, e, a, b, c, Schedule(w0, w13, w8, w2));
    ShaParity<0x6ed9eba1>(c, d, e, a, b, Schedule(w1, w14, w9, w3));
    ShaParity<0x6ed9eba1>(b, c, d, e, a, Schedule(w2, w15, w10, w4));
    ShaParity<0x6ed9eba1>(a, b, c, d, e, Schedule(w3, w0, w11, w5));
    ShaParity<0x6ed9eba1>(e, a, b, c, d, Schedule(w4, w1, w12, w6));
    ShaParity<0x6ed9eba1>(d, e, a, b, c, Schedule(w5, w2, w13, w7));
    ShaParity<0x6ed9eba1>(c, d, e, a, b, Schedule(w6, w3, w14, w8));
    ShaParity<0x6ed9eba1>(b, c, d, e, a, Schedule(w7, w4, w15, w9));

    ShaMaj<0x8f1bbcdc>(a, b, c, d, e, Schedule(w8, w5, w0, w10));
    ShaMaj<0x8f1bbcdc>(e, a, b, c, d, Schedule(w9, w6, w1, w11));
    ShaMaj<0x8f1bbcdc>(d, e, a, b, c, Schedule(w10, w7, w2, w12));
    ShaMaj<0x8f1bbcdc>(c, d, e, a, b, Schedule(w11, w8, w3, w13));
    ShaMaj<0x8f1bbcdc>(b, c, d, e, a, Schedule(w12, w9, w4, w14));
    ShaMaj<0x8f1bbcdc>(a, b, c, d, e, Schedule(w13, w10, w5, w15));
    ShaMaj<0x8f1bbcdc>(e, a, b, c, d, Schedule(w14, w11, w6, w0));
    ShaMaj<0x8f1bbcdc>(d, e, a, b, c, Schedule(w15, w12, w7, w1));
    ShaMaj<0x8f1bbcdc>(c, d, e, a, b, Schedule(w0, w13, w8, w2));
    ShaMaj<0x8f1bbcdc>(b, c, d, e, a, Schedule(w1, w14, w9, w3));
    ShaMaj<0x8f1bbcdc>(a, b, c, d, e, Schedule(w2, w15, w10, w4));
    ShaMaj<0x8f1bbcdc>(e, a, b, c, d, Schedule(w3, w0, w11, w5));
    ShaMaj<0x8f1bbcdc>(d, e, a, b, c, Schedule(w4, w1, w12, w6));
    ShaMaj<0x8f1bbcdc>(c, d, e, a, b, Schedule(w5, w2, w13, w7));
    ShaMaj<0x8f1bbcdc>(b, c, d, e, a, Schedule(w6, w3, w14, w8));
    ShaMaj<0x8f1bbcdc>(a, b, c, d, e, Schedule(w7, w4, w15, w9));
    ShaMaj<0x8f1bbcdc>(e, a, b, c, d, Schedule(w8, w5, w0, w10));
    ShaMaj<0x8f1bbcdc>(d, e, a, b, c, Schedule(w9, w6, w1, w11));
    ShaMaj<0x8f1bbcdc>(c, d, e, a, b, Schedule(w10, w7, w2, w12));
    ShaMaj<0x8f1bbcdc>(b, c, d, e, a, Schedule(w11, w8, w3, w13));

    ShaParity<0xca62c1d6>(a, b, c, d, e, Schedule(w12, w9, w4, w14));
    ShaParity<0xca62c1d6>(e, a, b, c, d, Schedule(w13, w10, w5, w15));
    ShaParity<0xca62c1d6>(d, e, a, b, c, Schedule(w14, w11, w6, w0));
    ShaParity<0xca62c1d6>(c, d, e, a, b, Schedule(w15, w12, w7, w1));
    ShaParity<0xca62c1d6>(b, c, d, e, a, Schedule(w0, w13, w8, w2));
    ShaParity<0xca62c1d6>(a, b, c, d, e, Schedule(w1, w14, w9, w3));
    ShaParity<0xca62c1d6>(e, a, b, c, d, Schedule(w2, w15, w10, w4));
    ShaParity<0xca62c1d6>(d, e, a, b, c, Schedule(w3, w0, w11, w5));
    ShaParity<0xca62c1d6>(c, d, e, a, b, Schedule(w4, w1, w12, w6));
    ShaParity<0xca62c1d6>(b, c, d, e, a, Schedule(w5, w2, w13, w7));
    ShaParity<0xca62c1d6>(a, b, c, d, e, Schedule(w6, w3, w14, w8));
    ShaParity<0xca62c1d6>(e, a, b, c, d, Schedule(w7, w4, w15, w9));
    ShaParity<0xca62c1d6>(d, e, a, b, c, Schedule(w8, w5, w0, w10));
    ShaParity<0xca62c1d6>(c, d, e, a, b, Schedule(w9, w6, w1, w11));
    ShaParity<0xca62c1d6>(b, c, d, e, a, Schedule(w10, w7, w2, w12));
    ShaParity<0xca62c1d6>(a, b, c, d, e, Schedule(w11, w8, w3, w13));
    ShaParity<0xca62c1d6>(e, a, b, c, d, Schedule(w12, w9, w4, w14));
    ShaParity<0xca62c1d6>(d, e, a, b, c, Schedule(w13, w10, w5, w15));
    ShaParity<0xca62c1d6>(c, d, e, a, b, Schedule(w14, w11, w6, w0));
    ShaParity<0xca62c1d6>(b, c, d, e, a, Schedule(w15, w12, w7, w1));
    // clang-format on

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;

    // The schedule was worked in registers; a block of words ends up holding
    // its last sixteen, as an in-place schedule leaves it.
    if (schedule != nullptr) {
        schedule[0] = w0, schedule[1] = w1, schedule[2] = w2, schedule[3] = w3, schedule[4] = w4, schedule[5] = w5;
        schedule[6] = w6, schedule[7] = w7, schedule[8] = w8, schedule[9] = w9, schedule[10] = w10;
        schedule[11] = w11, schedule[12] = w12, schedule[13] = w13, schedule[14] = w14, schedule[15] = w15;
    }
}

/** Decided once per process; the branch then always goes the same way. */
QUILLET_DIGEST_INLINE bool Sha1Accelerated() noexcept
{
    static const bool accelerated = digest_detail::Sha1HasShaExtensions();
    return accelerated;
}

// One step of either line: a takes the new value and c its 10-bit rotation;
// the caller renames the five variables for the next step instead of moving
// them. Rmd1..Rmd5 are the paper's f1..f5; the left line runs them upwards,
// the right line downwards.

inline void Rmd1(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e, std::uint32_t x,
                 int s, std::uint32_t k)
{
    a = rotl(a + (b ^ c ^ d) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd2(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e, std::uint32_t x,
                 int s, std::uint32_t k)
{
    a = rotl(a + (d ^ (b & (c ^ d))) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd3(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e, std::uint32_t x,
                 int s, std::uint32_t k)
{
    a = rotl(a + ((b | ~c) ^ d) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd4(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e, std::uint32_t x,
                 int s, std::uint32_t k)
{
    // (b & d) | (c & ~d): the bits are disjoint, so an addition does for the or
    // and only b & d waits for b, the newest word.
    a = rotl(a + x + k + (c & ~d) + (b & d), s) + e;
    c = rotl(c, 10);
}

inline void Rmd5(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e, std::uint32_t x,
                 int s, std::uint32_t k)
{
    a = rotl(a + (b ^ (c | ~d)) + x + k, s) + e;
    c = rotl(c, 10);
}

/** One block of RIPEMD-160 on the chaining values h0 to h4 and the block's words w. */
template <class Words>
QUILLET_DIGEST_INLINE void Rmd160Block(std::uint32_t& h0, std::uint32_t& h1, std::uint32_t& h2, std::uint32_t& h3,
                                       std::uint32_t& h4, const Words& w) noexcept
{
    {
        // The two lines are independent, so each left step is followed by the right
        // step of the same number: the processor then works on both at once instead
        // of waiting out one long chain of dependent steps after the other.
        std::uint32_t al = h0, bl = h1, cl = h2, dl = h3, el = h4;
        std::uint32_t ar = al, br = bl, cr = cl, dr = dl, er = el;

        // clang-format off
        Rmd1(al, bl, cl, dl, el, w[0], 11, 0);
        Rmd5(ar, br, cr, dr, er, w[5], 8, 0x50a28be6);
        Rmd1(el, al, bl, cl, dl, w[1], 14, 0);
        Rmd5(er, ar, br, cr, dr, w[14], 9, 0x50a28be6);
        Rmd1(dl, el, al, bl, cl, w[2], 15, 0);
        Rmd5(dr, er, ar, br, cr, w[7], 9, 0x50a28be6);
        Rmd1(cl, dl, el, al, bl, w[3], 12, 0);
        Rmd5(cr, dr, er, ar, br, w[0], 11, 0x50a28be6);
        Rmd1(bl, cl, dl, el, al, w[4], 5, 0);
        Rmd5(br, cr, dr, er, ar, w[9], 13, 0x50a28be6);
        Rmd1(al, bl, cl, dl, el, w[5], 8, 0);
        Rmd5(ar, br, cr, dr, er, w[2], 15, 0x50a28be6);
        Rmd1(el, al, bl, cl, dl, w[6], 7, 0);
        Rmd5(er, ar, br, cr, dr, w[11], 15, 0x50a28be6);
        Rmd1(dl, el, al, bl, cl, w[7], 9, 0);
        Rmd5(dr, er, ar, br, cr, w[4], 5, 0x50a28be6);
        Rmd1(cl, dl, el, al, bl, w[8], 11, 0);
        Rmd5(cr, dr, er, ar, br, w[13], 7, 0x50a28be6);
        Rmd1(bl, cl, dl, el, al, w[9], 13, 0);
        Rmd5(br, cr, dr, er, ar, w[6], 7, 0x50a28be6);
        Rmd1(al, bl, cl, dl, el, w[10], 14, 0);
        Rmd5(ar, br, cr, dr, er, w[15], 8, 0x50a28be6);
        Rmd1(el, al, bl, cl, dl, w[11], 15, 0);
        Rmd5(er, ar, br, cr, dr, w[8], 11, 0x50a28be6);
        Rmd1(dl, el, al, bl, cl, w[12], 6, 0);
        Rmd5(dr, er, ar, br, cr, w[1], 14, 0x50a28be6);
        Rmd1(cl, dl, el, al, bl, w[13], 7, 0);
        Rmd5(cr, dr, er, ar, br, w[10], 14, 0x50a28be6);
        Rmd1(bl, cl, dl, el, al, w[14], 9, 0);
        Rmd5(br, cr, dr, er, ar, w[3], 12, 0x50a28be6);
        Rmd1(al, bl, cl, dl, el, w[15], 8, 0);
        Rmd5(ar, br, cr, dr, er, w[12], 6, 0x50a28be6);

        Rmd2(el, al, bl, cl, dl, w[7], 7, 0x5a827999);
        Rmd4(er, ar, br, cr, dr, w[6], 9, 0x5c4dd124);
        Rmd2(dl, el, al, bl, cl, w[4], 6, 0x5a827999);
        Rmd4(dr, er, ar, br, cr, w[11], 13, 0x5c4dd124);
        Rmd2(cl, dl, el, al, bl, w[13], 8, 0x5a827999);
        Rmd4(cr, dr, er, ar, br, w[3], 15, 0x5c4dd124);
        Rmd2(bl, cl, dl, el, al, w[1], 13, 0x5a827999);
        Rmd4(br, cr, dr, er, ar, w[7], 7, 0x5c4dd124);
        Rmd2(al, bl, cl, dl, el, w[10], 11, 0x5a827999);
        Rmd4(ar, br, cr, dr, er, w[0], 12, 0x5c4dd124);
        Rmd2(el, al, bl, cl, dl, w[6], 9, 0x5a827999);
        Rmd4(er, ar, br, cr, dr, w[13], 8, 0x5c4dd124);
        Rmd2(dl, el, al, bl, cl, w[15], 7, 0x5a827999);
        Rmd4(dr, er, ar, br, cr, w[5], 9, 0x5c4dd124);
        Rmd2(cl, dl, el, al, bl, w[3], 15, 0x5a827999);
        Rmd4(cr, dr, er, ar, br, w[10], 11, 0x5c4dd124);
        Rmd2(bl, cl, dl, el, al, w[12], 7, 0x5a827999);
        Rmd4(br, cr, dr, er, ar, w[14], 7, 0x5c4dd124);
        Rmd2(al, bl, cl, dl, el, w[0], 12, 0x5a827999);
        Rmd4(ar, br, cr, dr, er, w[15], 7, 0x5c4dd124);
        Rmd2(el, al, bl, cl, dl, w[9], 15, 0x5a827999);
        Rmd4(er, ar, br, cr, dr, w[8], 12, 0x5c4dd124);
        Rmd2(dl, el, al, bl, cl, w[5], 9, 0x5a827999);
        Rmd4(dr, er, ar, br, cr, w[12], 7, 0x5c4dd124);
        Rmd2(cl, dl, el, al, bl, w[2], 11, 0x5a827999);
        Rmd4(cr, dr, er, ar, br, w[4], 6, 0x5c4dd124);
        Rmd2(bl, cl, dl, el, al, w[14], 7, 0x5a827999);
        Rmd4(br, cr, dr, er, ar, w[9], 15, 0x5c4dd124);
        Rmd2(al, bl, cl, dl, el, w[11], 13, 0x5a827999);
        Rmd4(ar, br, cr, dr, er, w[1], 13, 0x5c4dd124);
        Rmd2(el, al, bl, cl, dl, w[8], 12, 0x5a827999);
        Rmd4(er, ar, br, cr, dr, w[2], 11, 0x5c4dd124);

        Rmd3(dl, el, al, bl, cl, w[3], 11, 0x6ed9eba1);
        Rmd3(dr, er, ar, br, cr, w[15], 9, 0x6d703ef3);
        Rmd3(cl, dl, el, al, bl, w[10], 13, 0x6ed9eba1);
        Rmd3(cr, dr, er, ar, br, w[5], 7, 0x6d703ef3);
        Rmd3(bl, cl, dl, el, al, w[14], 6, 0x6ed9eba1);
        Rmd3(br, cr, dr, er, ar, w[1], 15, 0x6d703ef3);
        Rmd3(al, bl, cl, dl, el, w[4], 7, 0x6ed9eba1);
        Rmd3(ar, br, cr, dr, er, w[3], 11, 0x6d703ef3);
        Rmd3(el, al, bl, cl, dl, w[9], 14, 0x6ed9eba1);
        Rmd3(er, ar, br, cr, dr, w[7], 8, 0x6d703ef3);
        Rmd3(dl, el, al, bl, cl, w[15], 9, 0x6ed9eba1);
        Rmd3(dr, er, ar, br, cr, w[14], 6, 0x6d703ef3);
        Rmd3(cl, dl, el, al, bl, w[8], 13, 0x6ed9eba1);
        Rmd3(cr, dr, er, ar, br, w[6], 6, 0x6d703ef3);
        Rmd3(bl, cl, dl, el, al, w[1], 15, 0x6ed9eba1);
        Rmd3(br, cr, dr, er, ar, w[9], 14, 0x6d703ef3);
        Rmd3(al, bl, cl, dl, el, w[2], 14, 0x6ed9eba1);
        Rmd3(ar, br, cr, dr, er, w[11], 12, 0x6d703ef3);
        Rmd3(el, al, bl, cl, dl, w[7], 8, 0x6ed9eba1);
        Rmd3(er, ar, br, cr, dr, w[8], 13, 0x6d703ef3);
        Rmd3(dl, el, al, bl, cl, w[0], 13, 0x6ed9eba1);
        Rmd3(dr, er, ar, br, cr, w[12], 5, 0x6d703ef3);
        Rmd3(cl, dl, el, al, bl, w[6], 6, 0x6ed9eba1);
        Rmd3(cr, dr, er, ar, br, w[2], 14, 0x6d703ef3);
        Rmd3(bl, cl, dl, el, al, w[13], 5, 0x6ed9eba1);
        Rmd3(br, cr, dr, er, ar, w[10], 13, 0x6d703ef3);
        Rmd3(al, bl, cl, dl, el, w[11], 12, 0x6ed9eba1);
        Rmd3(ar, br, cr, dr, er, w[0], 13, 0x6d703ef3);
        Rmd3(el, al, bl, cl, dl, w[5], 7, 0x6ed9eba1);
        Rmd3(er, ar, br, cr, dr, w[4], 7, 0x6d703ef3);
        Rmd3(dl, el, al, bl, cl, w[12], 5, 0x6ed9eba1);
        Rmd3(dr, er, ar, br, cr, w[13], 5, 0x6d703ef3);

        Rmd4(cl, dl, el, al, bl, w[1], 11, 0x8f1bbcdc);
        Rmd2(cr, dr, er, ar, br, w[8], 15, 0x7a6d76e9);
        Rmd4(bl, cl, dl, el, al, w[9], 12, 0x8f1bbcdc);
        Rmd2(br, cr, dr, er, ar, w[6], 5, 0x7a6d76e9);
        Rmd4(al, bl, cl, dl, el, w[11], 14, 0x8f1bbcdc);
        Rmd2(ar, br, cr, dr, er, w[4], 8, 0x7a6d76e9);
        Rmd4(el, al, bl, cl, dl, w[10], 15, 0x8f1bbcdc);
        Rmd2(er, ar, br, cr, dr, w[1], 11, 0x7a6d76e9);
        Rmd4(dl, el, al, bl, cl, w[0], 14, 0x8f1bbcdc);
        Rmd2(dr, er, ar, br, cr, w[3], 14, 0x7a6d76e9);
        Rmd4(cl, dl, el, al, bl, w[8], 15, 0x8f1bbcdc);
        Rmd2(cr, dr, er, ar, br, w[11], 14, 0x7a6d76e9);
        Rmd4(bl, cl, dl, el, al, w[12], 9, 0x8f1bbcdc);
        Rmd2(br, cr, dr, er, ar, w[15], 6, 0x7a6d76e9);
        Rmd4(al, bl, cl, dl, el, w[4], 8, 0x8f1bbcdc);
        Rmd2(ar, br, cr, dr, er, w[0], 14, 0x7a6d76e9);
        Rmd4(el, al, bl, cl, dl, w[13], 9, 0x8f1bbcdc);
        Rmd2(er, ar, br, cr, dr, w[5], 6, 0x7a6d76e9);
        Rmd4(dl, el, al, bl, cl, w[3], 14, 0x8f1bbcdc);
        Rmd2(dr, er, ar, br, cr, w[12], 9, 0x7a6d76e9);
        Rmd4(cl, dl, el, al, bl, w[7], 5, 0x8f1bbcdc);
        Rmd2(cr, dr, er, ar, br, w[2], 12, 0x7a6d76e9);
        Rmd4(bl, cl, dl, el, al, w[15], 6, 0x8f1bbcdc);
        Rmd2(br, cr, dr, er, ar, w[13], 9, 0x7a6d76e9);
        Rmd4(al, bl, cl, dl, el, w[14], 8, 0x8f1bbcdc);
        Rmd2(ar, br, cr, dr, er, w[9], 12, 0x7a6d76e9);
        Rmd4(el, al, bl, cl, dl, w[5], 6, 0x8f1bbcdc);
        Rmd2(er, ar, br, cr, dr, w[7], 5, 0x7a6d76e9);
        Rmd4(dl, el, al, bl, cl, w[6], 5, 0x8f1bbcdc);
        Rmd2(dr, er, ar, br, cr, w[10], 15, 0x7a6d76e9);
        Rmd4(cl, dl, el, al, bl, w[2], 12, 0x8f1bbcdc);
        Rmd2(cr, dr, er, ar, br, w[14], 8, 0x7a6d76e9);

        Rmd5(bl, cl, dl, el, al, w[4], 9, 0xa953fd4e);
        Rmd1(br, cr, dr, er, ar, w[12], 8, 0);
        Rmd5(al, bl, cl, dl, el, w[0], 15, 0xa953fd4e);
        Rmd1(ar, br, cr, dr, er, w[15], 5, 0);
        Rmd5(el, al, bl, cl, dl, w[5], 5, 0xa953fd4e);
        Rmd1(er, ar, br, cr, dr, w[10], 12, 0);
        Rmd5(dl, el, al, bl, cl, w[9], 11, 0xa953fd4e);
        Rmd1(dr, er, ar, br, cr, w[4], 9, 0);
        Rmd5(cl, dl, el, al, bl, w[7], 6, 0xa953fd4e);
        Rmd1(cr, dr, er, ar, br, w[1], 12, 0);
        Rmd5(bl, cl, dl, el, al, w[12], 8, 0xa953fd4e);
        Rmd1(br, cr, dr, er, ar, w[5], 5, 0);
        Rmd5(al, bl, cl, dl, el, w[2], 13, 0xa953fd4e);
        Rmd1(ar, br, cr, dr, er, w[8], 14, 0);
        Rmd5(el, al, bl, cl, dl, w[10], 12, 0xa953fd4e);
        Rmd1(er, ar, br, cr, dr, w[7], 6, 0);
        Rmd5(dl, el, al, bl, cl, w[14], 5, 0xa953fd4e);
        Rmd1(dr, er, ar, br, cr, w[6], 8, 0);
        Rmd5(cl, dl, el, al, bl, w[1], 12, 0xa953fd4e);
        Rmd1(cr, dr, er, ar, br, w[2], 13, 0);
        Rmd5(bl, cl, dl, el, al, w[3], 13, 0xa953fd4e);
        Rmd1(br, cr, dr, er, ar, w[13], 6, 0);
        Rmd5(al, bl, cl, dl, el, w[8], 14, 0xa953fd4e);
        Rmd1(ar, br, cr, dr, er, w[14], 5, 0);
        Rmd5(el, al, bl, cl, dl, w[11], 11, 0xa953fd4e);
        Rmd1(er, ar, br, cr, dr, w[0], 15, 0);
        Rmd5(dl, el, al, bl, cl, w[6], 8, 0xa953fd4e);
        Rmd1(dr, er, ar, br, cr, w[3], 13, 0);
        Rmd5(cl, dl, el, al, bl, w[15], 5, 0xa953fd4e);
        Rmd1(cr, dr, er, ar, br, w[9], 11, 0);
        Rmd5(bl, cl, dl, el, al, w[13], 6, 0xa953fd4e);
        Rmd1(br, cr, dr, er, ar, w[11], 11, 0);
        // clang-format on

        const std::uint32_t first = h0;
        h0 = h1 + cl + dr;
        h1 = h2 + dl + er;
        h2 = h3 + el + ar;
        h3 = h4 + al + br;
        h4 = first + bl + cr;
    }
}

}  // namespace digest_steps

/** MD4 of RFC 1320. */
struct Md4Compression {
    static constexpr std::size_t kStateWords = 4;
    static constexpr std::endian kWordOrder = std::endian::little;
    static constexpr std::uint32_t kInitial[kStateWords] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

    template <class Words>
    static QUILLET_DIGEST_INLINE void Compress(std::uint32_t* state, const Words& w) noexcept
    {
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        digest_steps::Md4Steps(a, b, c, d, w);
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    static void CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;
};

/** MD5 of RFC 1321: MD4's initial values, its own steps. */
struct Md5Compression {
    static constexpr std::size_t kStateWords = 4;
    static constexpr std::endian kWordOrder = std::endian::little;
    static constexpr std::uint32_t kInitial[kStateWords] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

    template <class Words>
    static QUILLET_DIGEST_INLINE void Compress(std::uint32_t* state, const Words& w) noexcept
    {
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        digest_steps::Md5Steps(a, b, c, d, w);
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    static void CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;
};

/**
 * SHA-1 of FIPS 180-1, on the processor's SHA instructions where it has them
 * (decided once per process) and in portable code elsewhere.
 */
struct Sha1Compression {
    static constexpr std::size_t kStateWords = 5;
    static constexpr std::endian kWordOrder = std::endian::big;
    static constexpr std::uint32_t kInitial[kStateWords] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u,
                                                            0xc3d2e1f0u};

    template <class Words>
    static QUILLET_DIGEST_INLINE void Compress(std::uint32_t* state, const Words& w) noexcept
    {
        if (digest_steps::Sha1Accelerated()) {
            std::uint32_t block[16];
            for (int i = 0; i < 16; ++i)
                block[i] = w[i];
            digest_detail::Sha1CompressShaExtensions(state, block);
        } else {
            digest_steps::Sha1Block(
                state, [&w](int i) { return w[i]; }, nullptr);
        }
    }
    static void CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;
};

/** RIPEMD-160: SHA-1's initial values, two lines of steps. */
struct Rmd160Compression {
    static constexpr std::size_t kStateWords = 5;
    static constexpr std::endian kWordOrder = std::endian::little;
    static constexpr std::uint32_t kInitial[kStateWords] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u,
                                                            0xc3d2e1f0u};

    template <class Words>
    static QUILLET_DIGEST_INLINE void Compress(std::uint32_t* state, const Words& w) noexcept
    {
        digest_steps::Rmd160Block(state[0], state[1], state[2], state[3], state[4], w);
    }
    static void CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;
};
