#include "digest/digest.h"
#include "digest/sha1_compress.h"

#include <bit>
#include <cstddef>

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
QUILLET_DIGEST_INLINE bool Accelerated() noexcept
{
    static const bool accelerated = digest_detail::Sha1HasShaExtensions();
    return accelerated;
}

}  // namespace

const char* CSHA1Digest::GetName()
{
    return "SHA-1";
}

const char* CSHA1Digest::GetDescription()
{
    return "SHA-1 algorithm as developed by NIST.";
}

void CSHA1Digest::Transform()
{
    if (Accelerated()) {
        digest_detail::Sha1CompressShaExtensions(m_state, m_block);
    } else {
        digest_detail::Sha1CompressPortable(m_state, m_block);
    }
}

void CSHA1Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    if (Accelerated()) {
        digest_detail::Sha1CompressBlocksShaExtensions(m_state, data, count);
    } else {
        digest_detail::Sha1CompressBlocksPortable(m_state, data, count);
    }
}

void digest_detail::Sha1CompressPortable(std::uint32_t* state, std::uint32_t* block) noexcept
{
    Sha1Block(
        state, [block](int i) { return block[i]; }, block);
}

void digest_detail::Sha1CompressBlocksPortable(std::uint32_t* state, const std::uint8_t* data,
                                               std::size_t count) noexcept
{
    for (; count != 0; --count, data += kBlockSize) {
        Sha1Block(
            state, [data](int i) { return ByteSwap(LoadLe32(data + 4 * i)); }, nullptr);
    }
}
