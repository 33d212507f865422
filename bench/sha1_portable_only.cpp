// Stands in for the SHA-instruction path in quillet-chain-native, the native
// side of the web benchmark: WebAssembly has no SHA instructions, so its SHA-1
// chain is held against the portable compression.

#include "digest/sha1_compress.h"

#include <cstring>

namespace digest_detail {

void Sha1CompressShaExtensions(std::uint32_t* state, const std::uint32_t* block) noexcept
{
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
