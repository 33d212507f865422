#include "digest/digest.h"
#include "digest/sha1_compress.h"

#include <bit>
#include <cstring>

namespace {

using std::rotl;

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

} // namespace

IComponent* CSHADigest::FindInterface(std::uint32_t id)
{
    if (id == IID_COMPONENT || id == IID_DIGEST) {
        return static_cast<IDigest*>(this);
    }
    return nullptr;
}

std::int32_t CSHADigest::GetHexDigest(char* buffer, std::int32_t size)
{
    if (size == 2 * kDigestSize + 1) {
        digest_detail::WriteHex(DigestBytes(), kDigestSize, buffer);
    }
    return 2 * kDigestSize + 1;
}

std::int32_t CSHADigest::GetDigest(std::uint8_t* buffer, std::int32_t size)
{
    if (size == kDigestSize) {
        std::memcpy(buffer, DigestBytes(), kDigestSize);
    }
    return kDigestSize;
}

std::int32_t CSHA1Digest::QueryInterface(std::uint32_t id, void** out) { return CComponent::QueryInterface(id, out); }
std::int32_t CSHA1Digest::AddRef() { return CComponent::AddRef(); }
std::int32_t CSHA1Digest::Release() { return CComponent::Release(); }
const char* CSHA1Digest::GetName() { return "SHA-1"; }
const char* CSHA1Digest::GetVendor() { return "Marrowby"; }
std::int32_t CSHA1Digest::GetVersion() { return 1000000; }

const char* CSHA1Digest::GetDescription()
{
    return "SHA-1 algorithm as developed by NIST.";
}

void CSHA1Digest::Transform()
{
    // Decided once per process; the branch then always goes the same way.
    static const bool accelerated = digest_detail::Sha1HasShaExtensions();
    if (accelerated) {
        digest_detail::Sha1CompressShaExtensions(m_state, m_block);
    } else {
        digest_detail::Sha1CompressPortable(m_state, m_block);
    }
}

void digest_detail::Sha1CompressPortable(std::uint32_t* state, std::uint32_t* block) noexcept
{
    std::uint32_t w0 = block[0], w1 = block[1], w2 = block[2], w3 = block[3], w4 = block[4], w5 = block[5];
    std::uint32_t w6 = block[6], w7 = block[7], w8 = block[8], w9 = block[9], w10 = block[10], w11 = block[11];
    std::uint32_t w12 = block[12], w13 = block[13], w14 = block[14], w15 = block[15];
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

    // The schedule was worked in registers; the block ends up holding its last
    // sixteen words, as an in-place schedule leaves it.
    block[0] = w0, block[1] = w1, block[2] = w2, block[3] = w3, block[4] = w4, block[5] = w5;
    block[6] = w6, block[7] = w7, block[8] = w8, block[9] = w9, block[10] = w10, block[11] = w11;
    block[12] = w12, block[13] = w13, block[14] = w14, block[15] = w15;
}
