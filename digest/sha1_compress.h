#pragma once

// The SHA-1 block compression in its two forms, each for one block of words
// and for whole blocks of message bytes. CSHA1Digest picks a form once per
// process; the tests hold the two against each other.

#include <cstddef>
#include <cstdint>

namespace digest_detail {

/**
 * FIPS 180-1 compression of the sixteen words of `block` (already read
 * big-endian) into the five words of `state`. The schedule is worked in place:
 * the block ends up holding its last sixteen words, W[64] to W[79].
 */
void Sha1CompressPortable(std::uint32_t* state, std::uint32_t* block) noexcept;

/**
 * The same compression with the processor's SHA instructions. It leaves the
 * block as it was. Call it only where Sha1HasShaExtensions() is true.
 */
void Sha1CompressShaExtensions(std::uint32_t* state, const std::uint32_t* block) noexcept;

/**
 * Sha1CompressPortable over `count` blocks of message bytes at `data`, each
 * word read big-endian where it lies; only `state` is written.
 */
void Sha1CompressBlocksPortable(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;

/** Sha1CompressBlocksPortable with the SHA instructions, on the same terms as Sha1CompressShaExtensions. */
void Sha1CompressBlocksShaExtensions(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept;

/** Whether this processor has the SHA instructions (and the SSE4.1 they are used with). */
bool Sha1HasShaExtensions() noexcept;

}  // namespace digest_detail
