#include "digest/digest.h"

#include <bit>
#include <cstddef>

namespace {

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

/** One block's steps of MD4 or MD5 on the working values a to d and the block's words w. */
using MdSteps = void (*)(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                         digest_detail::LittleEndianBlock w);

/** The 48 steps of MD4 on one block's words w. */
QUILLET_DIGEST_INLINE void Md4Steps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                                    digest_detail::LittleEndianBlock w) noexcept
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
QUILLET_DIGEST_INLINE void Md5Steps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                                    digest_detail::LittleEndianBlock w) noexcept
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

/**
 * MD4 or MD5, as `Steps`, over `count` blocks at `data`; the chaining values
 * stay in registers from one block to the next.
 */
template <MdSteps Steps>
QUILLET_DIGEST_INLINE void MdCompress(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    std::uint32_t h0 = state[0], h1 = state[1], h2 = state[2], h3 = state[3];
    for (; count != 0; --count, data += digest_detail::kBlockSize) {
        std::uint32_t a = h0, b = h1, c = h2, d = h3;
        Steps(a, b, c, d, digest_detail::LittleEndianBlock{data});
        h0 += a;
        h1 += b;
        h2 += c;
        h3 += d;
    }
    state[0] = h0;
    state[1] = h1;
    state[2] = h2;
    state[3] = h3;
}

}  // namespace

// MD4

const char* CMD4Digest::GetName()
{
    return "MD4";
}

const char* CMD4Digest::GetDescription()
{
    return "Ron Rivest's MD4 algorithm. It produces 128-bit output like MD5, but is less secure. "
           "It should be used only for backward compatibility.";
}

void CMD4Digest::Transform()
{
    MdCompress<Md4Steps>(m_state, m_buffer, 1);
}

void CMD4Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    MdCompress<Md4Steps>(m_state, data, count);
}

// MD5

const char* CMD5Digest::GetName()
{
    return "MD5";
}

const char* CMD5Digest::GetDescription()
{
    return "Ron Rivest's MD5 algorithm. It produces 128-bit output. "
           "It is the successor to MD4, a similar yet less secure (less collision-resistant) algorithm.";
}

void CMD5Digest::Transform()
{
    MdCompress<Md5Steps>(m_state, m_buffer, 1);
}

void CMD5Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    MdCompress<Md5Steps>(m_state, data, count);
}
