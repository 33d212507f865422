#include "digest/digest.h"

#include <bit>
#include <cstring>

namespace {

using std::rotl;

// One step of either line: a takes the new value and c its 10-bit rotation;
// the caller renames the five variables for the next step instead of moving
// them. Rmd1..Rmd5 are the paper's f1..f5; the left line runs them upwards,
// the right line downwards.

inline void Rmd1(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e,
                 std::uint32_t x, int s, std::uint32_t k)
{
    a = rotl(a + (b ^ c ^ d) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd2(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e,
                 std::uint32_t x, int s, std::uint32_t k)
{
    a = rotl(a + (d ^ (b & (c ^ d))) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd3(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e,
                 std::uint32_t x, int s, std::uint32_t k)
{
    a = rotl(a + ((b | ~c) ^ d) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd4(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e,
                 std::uint32_t x, int s, std::uint32_t k)
{
    a = rotl(a + (c ^ (d & (b ^ c))) + x + k, s) + e;
    c = rotl(c, 10);
}

inline void Rmd5(std::uint32_t& a, std::uint32_t b, std::uint32_t& c, std::uint32_t d, std::uint32_t e,
                 std::uint32_t x, int s, std::uint32_t k)
{
    a = rotl(a + (b ^ (c | ~d)) + x + k, s) + e;
    c = rotl(c, 10);
}

} // namespace

IComponent* CRIPEMDDigest::FindInterface(std::uint32_t id)
{
    if (id == IID_COMPONENT || id == IID_DIGEST) {
        return static_cast<IDigest*>(this);
    }
    return nullptr;
}

std::int32_t CRIPEMDDigest::GetHexDigest(char* buffer, std::int32_t size)
{
    if (size == 2 * kDigestSize + 1) {
        digest_detail::WriteHex(DigestBytes(), kDigestSize, buffer);
    }
    return 2 * kDigestSize + 1;
}

std::int32_t CRIPEMDDigest::GetDigest(std::uint8_t* buffer, std::int32_t size)
{
    if (size == kDigestSize) {
        std::memcpy(buffer, DigestBytes(), kDigestSize);
    }
    return kDigestSize;
}

std::int32_t CRIPEMD160Digest::QueryInterface(std::uint32_t id, void** out) { return CComponent::QueryInterface(id, out); }
std::int32_t CRIPEMD160Digest::AddRef() { return CComponent::AddRef(); }
std::int32_t CRIPEMD160Digest::Release() { return CComponent::Release(); }
const char* CRIPEMD160Digest::GetName() { return "RIPEMD-160"; }
const char* CRIPEMD160Digest::GetVendor() { return "Marrowby"; }
std::int32_t CRIPEMD160Digest::GetVersion() { return 1000000; }

const char* CRIPEMD160Digest::GetDescription()
{
    return "A digest algorithm developed in Europe by Hans Dobbertin, Antoon Bosselaers and Bart Preneel.  "
           "Has similarities with MD5 and SHA-1";
}

void CRIPEMD160Digest::Transform()
{
    const std::uint32_t* const w = m_block;
    const std::uint32_t x0 = w[0], x1 = w[1], x2 = w[2], x3 = w[3], x4 = w[4], x5 = w[5], x6 = w[6], x7 = w[7];
    const std::uint32_t x8 = w[8], x9 = w[9], x10 = w[10], x11 = w[11], x12 = w[12], x13 = w[13], x14 = w[14],
                        x15 = w[15];
    std::uint32_t al = m_state[0], bl = m_state[1], cl = m_state[2], dl = m_state[3], el = m_state[4];
    std::uint32_t ar = al, br = bl, cr = cl, dr = dl, er = el;

    // clang-format off
    Rmd1(al, bl, cl, dl, el, x0, 11, 0);
    Rmd1(el, al, bl, cl, dl, x1, 14, 0);
    Rmd1(dl, el, al, bl, cl, x2, 15, 0);
    Rmd1(cl, dl, el, al, bl, x3, 12, 0);
    Rmd1(bl, cl, dl, el, al, x4, 5, 0);
    Rmd1(al, bl, cl, dl, el, x5, 8, 0);
    Rmd1(el, al, bl, cl, dl, x6, 7, 0);
    Rmd1(dl, el, al, bl, cl, x7, 9, 0);
    Rmd1(cl, dl, el, al, bl, x8, 11, 0);
    Rmd1(bl, cl, dl, el, al, x9, 13, 0);
    Rmd1(al, bl, cl, dl, el, x10, 14, 0);
    Rmd1(el, al, bl, cl, dl, x11, 15, 0);
    Rmd1(dl, el, al, bl, cl, x12, 6, 0);
    Rmd1(cl, dl, el, al, bl, x13, 7, 0);
    Rmd1(bl, cl, dl, el, al, x14, 9, 0);
    Rmd1(al, bl, cl, dl, el, x15, 8, 0);

    Rmd2(el, al, bl, cl, dl, x7, 7, 0x5a827999);
    Rmd2(dl, el, al, bl, cl, x4, 6, 0x5a827999);
    Rmd2(cl, dl, el, al, bl, x13, 8, 0x5a827999);
    Rmd2(bl, cl, dl, el, al, x1, 13, 0x5a827999);
    Rmd2(al, bl, cl, dl, el, x10, 11, 0x5a827999);
    Rmd2(el, al, bl, cl, dl, x6, 9, 0x5a827999);
    Rmd2(dl, el, al, bl, cl, x15, 7, 0x5a827999);
    Rmd2(cl, dl, el, al, bl, x3, 15, 0x5a827999);
    Rmd2(bl, cl, dl, el, al, x12, 7, 0x5a827999);
    Rmd2(al, bl, cl, dl, el, x0, 12, 0x5a827999);
    Rmd2(el, al, bl, cl, dl, x9, 15, 0x5a827999);
    Rmd2(dl, el, al, bl, cl, x5, 9, 0x5a827999);
    Rmd2(cl, dl, el, al, bl, x2, 11, 0x5a827999);
    Rmd2(bl, cl, dl, el, al, x14, 7, 0x5a827999);
    Rmd2(al, bl, cl, dl, el, x11, 13, 0x5a827999);
    Rmd2(el, al, bl, cl, dl, x8, 12, 0x5a827999);

    Rmd3(dl, el, al, bl, cl, x3, 11, 0x6ed9eba1);
    Rmd3(cl, dl, el, al, bl, x10, 13, 0x6ed9eba1);
    Rmd3(bl, cl, dl, el, al, x14, 6, 0x6ed9eba1);
    Rmd3(al, bl, cl, dl, el, x4, 7, 0x6ed9eba1);
    Rmd3(el, al, bl, cl, dl, x9, 14, 0x6ed9eba1);
    Rmd3(dl, el, al, bl, cl, x15, 9, 0x6ed9eba1);
    Rmd3(cl, dl, el, al, bl, x8, 13, 0x6ed9eba1);
    Rmd3(bl, cl, dl, el, al, x1, 15, 0x6ed9eba1);
    Rmd3(al, bl, cl, dl, el, x2, 14, 0x6ed9eba1);
    Rmd3(el, al, bl, cl, dl, x7, 8, 0x6ed9eba1);
    Rmd3(dl, el, al, bl, cl, x0, 13, 0x6ed9eba1);
    Rmd3(cl, dl, el, al, bl, x6, 6, 0x6ed9eba1);
    Rmd3(bl, cl, dl, el, al, x13, 5, 0x6ed9eba1);
    Rmd3(al, bl, cl, dl, el, x11, 12, 0x6ed9eba1);
    Rmd3(el, al, bl, cl, dl, x5, 7, 0x6ed9eba1);
    Rmd3(dl, el, al, bl, cl, x12, 5, 0x6ed9eba1);

    Rmd4(cl, dl, el, al, bl, x1, 11, 0x8f1bbcdc);
    Rmd4(bl, cl, dl, el, al, x9, 12, 0x8f1bbcdc);
    Rmd4(al, bl, cl, dl, el, x11, 14, 0x8f1bbcdc);
    Rmd4(el, al, bl, cl, dl, x10, 15, 0x8f1bbcdc);
    Rmd4(dl, el, al, bl, cl, x0, 14, 0x8f1bbcdc);
    Rmd4(cl, dl, el, al, bl, x8, 15, 0x8f1bbcdc);
    Rmd4(bl, cl, dl, el, al, x12, 9, 0x8f1bbcdc);
    Rmd4(al, bl, cl, dl, el, x4, 8, 0x8f1bbcdc);
    Rmd4(el, al, bl, cl, dl, x13, 9, 0x8f1bbcdc);
    Rmd4(dl, el, al, bl, cl, x3, 14, 0x8f1bbcdc);
    Rmd4(cl, dl, el, al, bl, x7, 5, 0x8f1bbcdc);
    Rmd4(bl, cl, dl, el, al, x15, 6, 0x8f1bbcdc);
    Rmd4(al, bl, cl, dl, el, x14, 8, 0x8f1bbcdc);
    Rmd4(el, al, bl, cl, dl, x5, 6, 0x8f1bbcdc);
    Rmd4(dl, el, al, bl, cl, x6, 5, 0x8f1bbcdc);
    Rmd4(cl, dl, el, al, bl, x2, 12, 0x8f1bbcdc);

    Rmd5(bl, cl, dl, el, al, x4, 9, 0xa953fd4e);
    Rmd5(al, bl, cl, dl, el, x0, 15, 0xa953fd4e);
    Rmd5(el, al, bl, cl, dl, x5, 5, 0xa953fd4e);
    Rmd5(dl, el, al, bl, cl, x9, 11, 0xa953fd4e);
    Rmd5(cl, dl, el, al, bl, x7, 6, 0xa953fd4e);
    Rmd5(bl, cl, dl, el, al, x12, 8, 0xa953fd4e);
    Rmd5(al, bl, cl, dl, el, x2, 13, 0xa953fd4e);
    Rmd5(el, al, bl, cl, dl, x10, 12, 0xa953fd4e);
    Rmd5(dl, el, al, bl, cl, x14, 5, 0xa953fd4e);
    Rmd5(cl, dl, el, al, bl, x1, 12, 0xa953fd4e);
    Rmd5(bl, cl, dl, el, al, x3, 13, 0xa953fd4e);
    Rmd5(al, bl, cl, dl, el, x8, 14, 0xa953fd4e);
    Rmd5(el, al, bl, cl, dl, x11, 11, 0xa953fd4e);
    Rmd5(dl, el, al, bl, cl, x6, 8, 0xa953fd4e);
    Rmd5(cl, dl, el, al, bl, x15, 5, 0xa953fd4e);
    Rmd5(bl, cl, dl, el, al, x13, 6, 0xa953fd4e);

    Rmd5(ar, br, cr, dr, er, x5, 8, 0x50a28be6);
    Rmd5(er, ar, br, cr, dr, x14, 9, 0x50a28be6);
    Rmd5(dr, er, ar, br, cr, x7, 9, 0x50a28be6);
    Rmd5(cr, dr, er, ar, br, x0, 11, 0x50a28be6);
    Rmd5(br, cr, dr, er, ar, x9, 13, 0x50a28be6);
    Rmd5(ar, br, cr, dr, er, x2, 15, 0x50a28be6);
    Rmd5(er, ar, br, cr, dr, x11, 15, 0x50a28be6);
    Rmd5(dr, er, ar, br, cr, x4, 5, 0x50a28be6);
    Rmd5(cr, dr, er, ar, br, x13, 7, 0x50a28be6);
    Rmd5(br, cr, dr, er, ar, x6, 7, 0x50a28be6);
    Rmd5(ar, br, cr, dr, er, x15, 8, 0x50a28be6);
    Rmd5(er, ar, br, cr, dr, x8, 11, 0x50a28be6);
    Rmd5(dr, er, ar, br, cr, x1, 14, 0x50a28be6);
    Rmd5(cr, dr, er, ar, br, x10, 14, 0x50a28be6);
    Rmd5(br, cr, dr, er, ar, x3, 12, 0x50a28be6);
    Rmd5(ar, br, cr, dr, er, x12, 6, 0x50a28be6);

    Rmd4(er, ar, br, cr, dr, x6, 9, 0x5c4dd124);
    Rmd4(dr, er, ar, br, cr, x11, 13, 0x5c4dd124);
    Rmd4(cr, dr, er, ar, br, x3, 15, 0x5c4dd124);
    Rmd4(br, cr, dr, er, ar, x7, 7, 0x5c4dd124);
    Rmd4(ar, br, cr, dr, er, x0, 12, 0x5c4dd124);
    Rmd4(er, ar, br, cr, dr, x13, 8, 0x5c4dd124);
    Rmd4(dr, er, ar, br, cr, x5, 9, 0x5c4dd124);
    Rmd4(cr, dr, er, ar, br, x10, 11, 0x5c4dd124);
    Rmd4(br, cr, dr, er, ar, x14, 7, 0x5c4dd124);
    Rmd4(ar, br, cr, dr, er, x15, 7, 0x5c4dd124);
    Rmd4(er, ar, br, cr, dr, x8, 12, 0x5c4dd124);
    Rmd4(dr, er, ar, br, cr, x12, 7, 0x5c4dd124);
    Rmd4(cr, dr, er, ar, br, x4, 6, 0x5c4dd124);
    Rmd4(br, cr, dr, er, ar, x9, 15, 0x5c4dd124);
    Rmd4(ar, br, cr, dr, er, x1, 13, 0x5c4dd124);
    Rmd4(er, ar, br, cr, dr, x2, 11, 0x5c4dd124);

    Rmd3(dr, er, ar, br, cr, x15, 9, 0x6d703ef3);
    Rmd3(cr, dr, er, ar, br, x5, 7, 0x6d703ef3);
    Rmd3(br, cr, dr, er, ar, x1, 15, 0x6d703ef3);
    Rmd3(ar, br, cr, dr, er, x3, 11, 0x6d703ef3);
    Rmd3(er, ar, br, cr, dr, x7, 8, 0x6d703ef3);
    Rmd3(dr, er, ar, br, cr, x14, 6, 0x6d703ef3);
    Rmd3(cr, dr, er, ar, br, x6, 6, 0x6d703ef3);
    Rmd3(br, cr, dr, er, ar, x9, 14, 0x6d703ef3);
    Rmd3(ar, br, cr, dr, er, x11, 12, 0x6d703ef3);
    Rmd3(er, ar, br, cr, dr, x8, 13, 0x6d703ef3);
    Rmd3(dr, er, ar, br, cr, x12, 5, 0x6d703ef3);
    Rmd3(cr, dr, er, ar, br, x2, 14, 0x6d703ef3);
    Rmd3(br, cr, dr, er, ar, x10, 13, 0x6d703ef3);
    Rmd3(ar, br, cr, dr, er, x0, 13, 0x6d703ef3);
    Rmd3(er, ar, br, cr, dr, x4, 7, 0x6d703ef3);
    Rmd3(dr, er, ar, br, cr, x13, 5, 0x6d703ef3);

    Rmd2(cr, dr, er, ar, br, x8, 15, 0x7a6d76e9);
    Rmd2(br, cr, dr, er, ar, x6, 5, 0x7a6d76e9);
    Rmd2(ar, br, cr, dr, er, x4, 8, 0x7a6d76e9);
    Rmd2(er, ar, br, cr, dr, x1, 11, 0x7a6d76e9);
    Rmd2(dr, er, ar, br, cr, x3, 14, 0x7a6d76e9);
    Rmd2(cr, dr, er, ar, br, x11, 14, 0x7a6d76e9);
    Rmd2(br, cr, dr, er, ar, x15, 6, 0x7a6d76e9);
    Rmd2(ar, br, cr, dr, er, x0, 14, 0x7a6d76e9);
    Rmd2(er, ar, br, cr, dr, x5, 6, 0x7a6d76e9);
    Rmd2(dr, er, ar, br, cr, x12, 9, 0x7a6d76e9);
    Rmd2(cr, dr, er, ar, br, x2, 12, 0x7a6d76e9);
    Rmd2(br, cr, dr, er, ar, x13, 9, 0x7a6d76e9);
    Rmd2(ar, br, cr, dr, er, x9, 12, 0x7a6d76e9);
    Rmd2(er, ar, br, cr, dr, x7, 5, 0x7a6d76e9);
    Rmd2(dr, er, ar, br, cr, x10, 15, 0x7a6d76e9);
    Rmd2(cr, dr, er, ar, br, x14, 8, 0x7a6d76e9);

    Rmd1(br, cr, dr, er, ar, x12, 8, 0);
    Rmd1(ar, br, cr, dr, er, x15, 5, 0);
    Rmd1(er, ar, br, cr, dr, x10, 12, 0);
    Rmd1(dr, er, ar, br, cr, x4, 9, 0);
    Rmd1(cr, dr, er, ar, br, x1, 12, 0);
    Rmd1(br, cr, dr, er, ar, x5, 5, 0);
    Rmd1(ar, br, cr, dr, er, x8, 14, 0);
    Rmd1(er, ar, br, cr, dr, x7, 6, 0);
    Rmd1(dr, er, ar, br, cr, x6, 8, 0);
    Rmd1(cr, dr, er, ar, br, x2, 13, 0);
    Rmd1(br, cr, dr, er, ar, x13, 6, 0);
    Rmd1(ar, br, cr, dr, er, x14, 5, 0);
    Rmd1(er, ar, br, cr, dr, x0, 15, 0);
    Rmd1(dr, er, ar, br, cr, x3, 13, 0);
    Rmd1(cr, dr, er, ar, br, x9, 11, 0);
    Rmd1(br, cr, dr, er, ar, x11, 11, 0);
    // clang-format on

    const std::uint32_t h0 = m_state[0];
    m_state[0] = m_state[1] + cl + dr;
    m_state[1] = m_state[2] + dl + er;
    m_state[2] = m_state[3] + el + ar;
    m_state[3] = m_state[4] + al + br;
    m_state[4] = h0 + bl + cr;
}
