#include "digest/digest.h"

#include <cstddef>

namespace {

/** `count` blocks at `data`; the chaining values stay in registers from one block to the next. */
template <class TCompression>
QUILLET_DIGEST_INLINE void CompressEach(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    std::uint32_t h[TCompression::kStateWords];
    std::memcpy(h, state, sizeof h);
    for (; count != 0; --count, data += digest_detail::kBlockSize)
        TCompression::Compress(h, digest_detail::LittleEndianBlock{data});
    std::memcpy(state, h, sizeof h);
}

}  // namespace

void Md4Compression::CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    CompressEach<Md4Compression>(state, data, count);
}

void Md5Compression::CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    CompressEach<Md5Compression>(state, data, count);
}

void Rmd160Compression::CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t count) noexcept
{
    CompressEach<Rmd160Compression>(state, data, count);
}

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
    Md4Compression::Compress(m_state, digest_detail::LittleEndianBlock{m_buffer});
}

void CMD4Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    Md4Compression::CompressBlocks(m_state, data, count);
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
    Md5Compression::Compress(m_state, digest_detail::LittleEndianBlock{m_buffer});
}

void CMD5Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    Md5Compression::CompressBlocks(m_state, data, count);
}
