#include "digest/digest.h"

#include <bit>
#include <cstddef>

namespace {

using std::rotl;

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

/** RIPEMD-160 over `count` blocks at `data`; the chaining values stay in registers from one block to the next. */
QUILLET_DIGEST_INLINE void Rmd160Compress(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    std::uint32_t h0 = state[0], h1 = state[1], h2 = state[2], h3 = state[3], h4 = state[4];
    for (; count != 0; --count, data += digest_detail::kBlockSize) {
        // The two lines are independent, so each left step is followed by the right
        // step of the same number: the processor then works on both at once instead
        // of waiting out one long chain of dependent steps after the other.
        const digest_detail::LittleEndianBlock w{data};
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
    state[0] = h0;
    state[1] = h1;
    state[2] = h2;
    state[3] = h3;
    state[4] = h4;
}

}  // namespace

const char* CRIPEMD160Digest::GetName()
{
    return "RIPEMD-160";
}

const char* CRIPEMD160Digest::GetDescription()
{
    return "A digest algorithm developed in Europe by Hans Dobbertin, Antoon Bosselaers and Bart Preneel.  "
           "Has similarities with MD5 and SHA-1";
}

void CRIPEMD160Digest::Transform()
{
    Rmd160Compress(m_state, reinterpret_cast<const std::uint8_t*>(m_block), 1);
}

void CRIPEMD160Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    Rmd160Compress(m_state, data, count);
}
