#pragma once

// The SHA-1 block compression in its two forms. CSHA1Digest::Transform picks
// one once per process; the tests hold the two against each other.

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

/** Whether this processor has the SHA instructions (and the SSE4.1 they are used with). */
bool Sha1HasShaExtensions() noexcept;

} // namespace digest_detail
