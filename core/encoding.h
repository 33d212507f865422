#pragma once

// The six-word encoding of RFC 2289, written once for every caller: the
// generators' Encode and the calculation's OtpWordIndices.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

/**
 * Hands `out` the word indices of the 32-bit words `value[0..words)`: each word's
 * bytes, least significant first, make one big-endian number of 32 × `words`
 * bits; a 2-bit checksum (the sum of every 2-bit field, modulo 4) goes behind
 * it, and the whole is cut into 11-bit indices from the most significant end.
 * A folded pass is two words, h0 and h1, and gives six indices. The number is
 * held in 96 bits: more than three words throw std::out_of_range.
 */
template <class Out>
void EncodeOtpIndices(const std::uint32_t* value, std::size_t words, Out out)
{
    constexpr std::int64_t kAccumulatorBits = 96;
    constexpr std::int64_t kIndexBits = 11;

    // Three 32-bit words, least significant first: bits 0-95.
    std::uint32_t accumulator[3] = {};
    std::uint32_t checksum = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const std::uint32_t word = value[w];
        for (int shift = 0; shift < 32; shift += 8) {
            accumulator[2] = accumulator[2] << 8 | accumulator[1] >> 24;
            accumulator[1] = accumulator[1] << 8 | accumulator[0] >> 24;
            accumulator[0] = accumulator[0] << 8 | ((word >> shift) & 0xFFu);
        }
        for (int field = 0; field < 32; field += 2)
            checksum += (word >> field) & 3u;
    }
    checksum &= 3u;

    auto bitAt = [&accumulator](std::int64_t position) -> std::uint32_t {
        if (position < 0)
            return 0;
        if (position >= kAccumulatorBits)
            throw std::out_of_range("invalid bitset<N> position");
        return (accumulator[position / 32] >> (position % 32)) & 1u;
    };

    const std::int64_t bits = 32 * static_cast<std::int64_t>(words);
    for (std::int64_t n = bits; n > 0; n -= kIndexBits) {
        std::uint32_t index = 0;
        for (std::int64_t i = 1; i <= kIndexBits; ++i)
            index = index << 1 | bitAt(n - i);
        if (n < kIndexBits)
            index |= checksum;
        out(index);
    }
}
