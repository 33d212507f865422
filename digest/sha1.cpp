#include "digest/digest.h"
#include "digest/sha1_compress.h"

#include <cstddef>

using digest_steps::Sha1Accelerated;
using digest_steps::Sha1Block;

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
    if (Sha1Accelerated()) {
        digest_detail::Sha1CompressShaExtensions(m_state, m_block);
    } else {
        digest_detail::Sha1CompressPortable(m_state, m_block);
    }
}

void CSHA1Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    Sha1Compression::CompressBlocks(m_state, data, count);
}

void Sha1Compression::CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    if (Sha1Accelerated()) {
        digest_detail::Sha1CompressBlocksShaExtensions(state, data, count);
    } else {
        digest_detail::Sha1CompressBlocksPortable(state, data, count);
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
