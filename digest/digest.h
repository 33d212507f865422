#pragma once

// The four message digests as components with the IDigest interface. The OTP
// generators keep one as a local object for the first pass of a chain, on the
// seed and pass phrase, and read DigestBytes(); the passes after it call the
// digest's compression (compression.h) directly.
//
// One engine template, CDigestEngine, does what all four share: the bit
// count, the 64-byte block, the padding, the results and the component
// plumbing. The engine classes CMDDigest, CSHADigest and CRIPEMDDigest fix
// its state size and word order; each concrete digest names its compression
// (its type's static functions, which its Transform calls), its initial state
// and its names.

#include "digest/component.h"
#include "digest/compression.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace digest_detail {

/** Bytes of the message waiting in the block, read from the bit count. */
[[nodiscard]] inline std::uint32_t Buffered(const std::uint32_t (&count)[2]) noexcept
{
    return (count[0] >> 3) & (kBlockSize - 1);
}

/** Adds `length` bytes to a 64-bit bit count kept as two words, low first. */
inline void AddBits(std::uint32_t (&count)[2], std::uint32_t length) noexcept
{
    const std::uint32_t low = count[0] + (length << 3);
    if (low < count[0]) {
        ++count[1];
    }
    count[0] = low;
    count[1] += length >> 29;
}

/** Byte-swaps the four words at `words` in place with one 16-byte read and write where the host has SSE2. */
inline void ByteSwap4(std::uint32_t* words) noexcept
{
#if defined(__SSE2__)
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
    v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words), v);
#else
    for (int i = 0; i < 4; ++i) {
        words[i] = ByteSwap(words[i]);
    }
#endif
}

/**
 * Sets the marker byte 0x80 right after the `index` message bytes of the
 * block and zeros everything from there up to word `endWord` (14 when the
 * length follows in this block, 16 when it needs a block of its own). The
 * marker goes in with one write of its whole word, keeping the message bytes
 * before it: the compression reads the block word by word straight after,
 * and a word put together from a byte write and a wider one could not be
 * served from the store buffer; it would wait for the cache.
 */
inline void Pad(std::uint32_t* words, std::uint32_t index, std::uint32_t endWord) noexcept
{
    static_assert(std::endian::native == std::endian::little);
    const std::uint32_t word = index / 4;
    const std::uint32_t shift = 8 * (index % 4);
    const std::uint32_t kept = shift == 0 ? 0 : words[word] & ((std::uint32_t(1) << shift) - 1);
    words[word] = kept | (std::uint32_t(0x80) << shift);
    std::memset(words + word + 1, 0, (endWord - word - 1) * sizeof(std::uint32_t));
}

/** Writes 2n upper-case hex digits of `bytes` and a terminating zero into `out` (2n+1 bytes). */
void WriteHex(const std::uint8_t* bytes, std::int32_t n, char* out) noexcept;

}  // namespace digest_detail

/**
 * The Merkle-Damgard engine shared by every digest: counts the message in
 * bits, gathers it into 64-byte blocks, pads the last one with the marker
 * and the bit count, and shows the chaining state as the digest. It is
 * parameterised by the number of 32-bit chaining words and by the order in
 * which the algorithm reads words from bytes, which is also the order of the
 * bit count at the end and of the digest bytes.
 *
 * Two compressions come from the digest: Transform, for the block in
 * m_buffer, and TransformBlocks, for whole blocks of the caller's message.
 */
template <std::size_t kStateWords, std::endian kWordOrder>
class CDigestEngine : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = static_cast<std::int32_t>(4 * kStateWords);

    // The IDigest side of the component answers with CComponent's one count.
    std::int32_t QueryInterface(std::uint32_t id, void** out) override { return CComponent::QueryInterface(id, out); }
    std::int32_t AddRef() override { return CComponent::AddRef(); }
    std::int32_t Release() override { return CComponent::Release(); }
    IComponent* FindInterface(std::uint32_t id) override;
    const char* GetVendor() override { return "Marrowby"; }
    std::int32_t GetVersion() override { return 1000000; }

    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

    /**
     * Hands the chaining state, the bit count and the block buffer to `wipe(p, n)`.
     * In a chain of one-time passwords they hold passes still to be used, and the
     * object's end is no wipe: a store right before it may be left out.
     */
    template <class Wipe>
    void WipeWith(Wipe wipe) noexcept
    {
        wipe(m_state, sizeof m_state);
        wipe(m_count, sizeof m_count);
        wipe(m_buffer, sizeof m_buffer);
    }

protected:
    /** Compresses the block in m_buffer (for big-endian words, already turned around) into m_state. */
    virtual void Transform() = 0;

    /**
     * Compresses `count` whole blocks of message bytes at `data` into m_state.
     * This one copies each into m_buffer for Transform; the digests replace it
     * with a compression that reads the bytes where they lie.
     */
    virtual void TransformBlocks(const std::uint8_t* data, std::size_t count);

    /**
     * Begins a message at the chaining values `initial`, one argument a word;
     * the buffer keeps what it holds. Each word is its own store of a
     * constant: an array of them, copied, was kept on the stack at -O2 and
     * read back on every pass of a chain.
     */
    template <class... Words>
    void Start(Words... initial) noexcept
    {
        static_assert(sizeof...(Words) == kStateWords);
        std::size_t i = 0;
        ((m_state[i++] = initial), ...);
        m_count[0] = 0;
        m_count[1] = 0;
    }

    /** Start with the values of a compression's kInitial. */
    void StartAt(const std::uint32_t (&initial)[kStateWords]) noexcept
    {
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            Start(initial[I]...);
        }
        (std::make_index_sequence<kStateWords>{});
    }

    std::uint32_t m_state[kStateWords];
    std::uint32_t m_count[2];
    // The block is filled byte-wise and compressed word-wise; keeping both
    // views in one union gives the words real uint32_t storage, and the byte
    // view, being a character type, may alias them.
    union {
        std::uint8_t m_buffer[digest_detail::kBlockSize];
        std::uint32_t m_words[digest_detail::kBlockSize / 4];
    };

private:
    static constexpr bool kBigEndian = kWordOrder == std::endian::big;
    static_assert(kBigEndian || kWordOrder == std::endian::little);

    /** Transform on the block in m_buffer, its words first read in the algorithm's order. */
    void CompressBuffer()
    {
        if constexpr (kBigEndian) {
            ConvertBlock(16);
        }
        Transform();
    }

    /** Turns the first `words` 4-byte groups of the block into big-endian-read words, in place. */
    void ConvertBlock(std::uint32_t words) noexcept
    {
        // A whole block of message bytes goes four words at a time: fewer
        // instructions, and 16-byte writes that later reads are served from
        // without a stall. The last block of a message goes word by word: it
        // was just written in small pieces (a short message, the padding),
        // which a 16-byte read could not be served from.
        if (words == 16) {
            for (std::uint32_t i = 0; i < 16; i += 4) {
                digest_detail::ByteSwap4(m_words + i);
            }
            return;
        }
        // Unrolled even at -O2, which would otherwise keep this loop of a
        // chain pass's last block as a loop.
#pragma GCC unroll 16
        for (std::uint32_t i = 0; i < words; ++i) {
            m_words[i] = digest_detail::ByteSwap(m_words[i]);
        }
    }
};

template <std::size_t kStateWords, std::endian kWordOrder>
IComponent* CDigestEngine<kStateWords, kWordOrder>::FindInterface(std::uint32_t id)
{
    if (id == IID_COMPONENT || id == IID_DIGEST) {
        return static_cast<IDigest*>(this);
    }
    return nullptr;
}

template <std::size_t kStateWords, std::endian kWordOrder>
QUILLET_DIGEST_INLINE void CDigestEngine<kStateWords, kWordOrder>::Update(const std::uint8_t* data,
                                                                          std::uint32_t length)
{
    using digest_detail::kBlockSize;
    if (length == 0) {
        return;
    }
    const std::uint32_t index = digest_detail::Buffered(m_count);
    digest_detail::AddBits(m_count, length);
    if (index != 0) {
        const std::uint32_t room = kBlockSize - index;
        if (length < room) {
            std::memcpy(m_buffer + index, data, length);
            return;
        }
        std::memcpy(m_buffer + index, data, room);
        CompressBuffer();
        data += room;
        length -= room;
    }
    // Whole blocks are compressed where they lie: a copy through the buffer
    // would cost a read and a write of every byte, and the state would go
    // through memory once a block.
    if (length >= kBlockSize) {
        TransformBlocks(data, length / kBlockSize);
        data += length & ~(kBlockSize - 1);
        length &= kBlockSize - 1;
    }
    std::memcpy(m_buffer, data, length);
}

template <std::size_t kStateWords, std::endian kWordOrder>
QUILLET_DIGEST_INLINE void CDigestEngine<kStateWords, kWordOrder>::Final()
{
    const std::uint32_t index = digest_detail::Buffered(m_count);
    if (index < 56) {
        digest_detail::Pad(m_words, index, 14);
    } else {
        digest_detail::Pad(m_words, index, 16);
        CompressBuffer();
        std::memset(m_words, 0, 56);
    }
    if constexpr (kBigEndian) {
        ConvertBlock(14);
        m_words[14] = m_count[1];
        m_words[15] = m_count[0];
    } else {
        m_words[14] = m_count[0];
        m_words[15] = m_count[1];
    }
    Transform();
    if constexpr (kBigEndian) {
        // From here on m_state holds the digest bytes in their standard order,
        // so the generators can read them without knowing the word order.
        std::size_t i = 0;
        for (; i + 4 <= kStateWords; i += 4) {
            digest_detail::ByteSwap4(m_state + i);
        }
        for (; i < kStateWords; ++i) {
            m_state[i] = digest_detail::ByteSwap(m_state[i]);
        }
    }
    std::memset(m_buffer, 0, sizeof m_buffer);
}

template <std::size_t kStateWords, std::endian kWordOrder>
void CDigestEngine<kStateWords, kWordOrder>::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    for (; count != 0; --count, data += digest_detail::kBlockSize) {
        std::memcpy(m_buffer, data, digest_detail::kBlockSize);
        CompressBuffer();
    }
}

template <std::size_t kStateWords, std::endian kWordOrder>
std::int32_t CDigestEngine<kStateWords, kWordOrder>::GetHexDigest(char* buffer, std::int32_t size)
{
    if (size == 2 * kDigestSize + 1) {
        digest_detail::WriteHex(DigestBytes(), kDigestSize, buffer);
    }
    return 2 * kDigestSize + 1;
}

template <std::size_t kStateWords, std::endian kWordOrder>
std::int32_t CDigestEngine<kStateWords, kWordOrder>::GetDigest(std::uint8_t* buffer, std::int32_t size)
{
    if (size == kDigestSize) {
        std::memcpy(buffer, DigestBytes(), kDigestSize);
    }
    return kDigestSize;
}

/** MD4 and MD5 engine: four chaining words, little-endian words, length and output. */
class CMDDigest : public CDigestEngine<4, std::endian::little> {
public:
    void Init() override { StartAt(Md4Compression::kInitial); }
};

class CMD4Digest final : public CMDDigest {
public:
    using Compression = Md4Compression;

    const char* GetName() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
    void TransformBlocks(const std::uint8_t* data, std::size_t count) override;
};

class CMD5Digest final : public CMDDigest {
public:
    using Compression = Md5Compression;

    const char* GetName() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
    void TransformBlocks(const std::uint8_t* data, std::size_t count) override;
};

/** SHA engine: five chaining words, big-endian words, length and output. */
class CSHADigest : public CDigestEngine<5, std::endian::big> {
public:
    CSHADigest() noexcept : m_block(m_words) {}

protected:
    // Transform reads the block's words through m_block and works the
    // message schedule in them.
    std::uint32_t* m_block;
};

class CSHA1Digest final : public CSHADigest {
public:
    using Compression = Sha1Compression;

    const char* GetName() override;
    const char* GetDescription() override;
    void Init() override { StartAt(Compression::kInitial); }

protected:
    void Transform() override;
    void TransformBlocks(const std::uint8_t* data, std::size_t count) override;
};

/** RIPEMD engine: five chaining words, little-endian words, length and output. */
class CRIPEMDDigest : public CDigestEngine<5, std::endian::little> {
public:
    CRIPEMDDigest() noexcept : m_block(m_words) {}

protected:
    // Transform reads the block's words through m_block and never writes them.
    const std::uint32_t* m_block;
};

class CRIPEMD160Digest final : public CRIPEMDDigest {
public:
    using Compression = Rmd160Compression;

    const char* GetName() override;
    const char* GetDescription() override;
    void Init() override { StartAt(Compression::kInitial); }

protected:
    void Transform() override;
    void TransformBlocks(const std::uint8_t* data, std::size_t count) override;
};
