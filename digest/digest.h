#pragma once

// The four message digests. Each is a component with the IDigest interface;
// the OTP generators keep one as a local object and call Init, Update and
// Final on it directly, then read DigestBytes().
//
// Update and Final are defined here rather than in the sources: on a local
// object of a final class the compiler then inlines them and calls Transform
// directly, which is what keeps the 8-byte passes of an OTP chain fast.

#include "digest/component.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// MD4, MD5 and RIPEMD-160 read their words least significant byte first, and
// the engines rely on the block and the state lying in memory that way.
static_assert(std::endian::native == std::endian::little, "the digests assume a little-endian host");

// Update and Final must inline into the OTP chain at every optimisation level:
// only there does the compiler know the object's class, call Transform
// directly and fold the 8-byte message's padding into constants. -O2 would
// otherwise keep SHA's Final out of line, with a virtual call per pass.
#if defined(__GNUC__)
#define QUILLET_DIGEST_INLINE inline __attribute__((always_inline))
#else
#define QUILLET_DIGEST_INLINE inline
#endif

namespace digest_detail {

inline constexpr std::uint32_t kBlockSize = 64;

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

/**
 * Feeds `length` bytes through the 64-byte block. Every full block is first
 * copied into `block` and then handed to `process`, so the compression only
 * ever sees the object's own buffer; the tail stays there for the next call.
 */
template <class Process>
inline void Absorb(std::uint8_t* block, std::uint32_t index, const std::uint8_t* data, std::uint32_t length,
                   Process process)
{
    if (index != 0) {
        const std::uint32_t room = kBlockSize - index;
        if (length < room) {
            std::memcpy(block + index, data, length);
            return;
        }
        std::memcpy(block + index, data, room);
        process();
        data += room;
        length -= room;
    }
    while (length >= kBlockSize) {
        std::memcpy(block, data, kBlockSize);
        process();
        data += kBlockSize;
        length -= kBlockSize;
    }
    std::memcpy(block, data, length);
}

[[nodiscard]] constexpr std::uint32_t ByteSwap(std::uint32_t x) noexcept { return __builtin_bswap32(x); }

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

/**
 * Update of every engine: counts the bytes and feeds them through the block,
 * each full block to `process` (which, for SHA, first turns its words around).
 */
template <class Process>
QUILLET_DIGEST_INLINE void UpdateBlocks(std::uint32_t (&count)[2], std::uint8_t (&block)[kBlockSize],
                                        const std::uint8_t* data, std::uint32_t length, Process process)
{
    if (length == 0) {
        return;
    }
    const std::uint32_t index = Buffered(count);
    AddBits(count, length);
    Absorb(block, index, data, length, process);
}

/**
 * Final of an engine with little-endian words: pads, appends the bit count
 * low word first, compresses and wipes the block.
 */
template <class Transform>
QUILLET_DIGEST_INLINE void FinalLittleEndian(const std::uint32_t (&count)[2], std::uint32_t (&words)[16],
                                             Transform transform)
{
    const std::uint32_t index = Buffered(count);
    if (index < 56) {
        Pad(words, index, 14);
    } else {
        Pad(words, index, 16);
        transform();
        std::memset(words, 0, 56);
    }
    words[14] = count[0];
    words[15] = count[1];
    transform();
    std::memset(words, 0, sizeof words);
}

/** Writes 2n upper-case hex digits of `bytes` and a terminating zero into `out` (2n+1 bytes). */
void WriteHex(const std::uint8_t* bytes, std::int32_t n, char* out) noexcept;

} // namespace digest_detail

/** MD4 and MD5 engine: buffering, length count, padding, little-endian output. */
class CMDDigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 16;

    IComponent* FindInterface(std::uint32_t id) override;
    void Init() override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 16 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses m_buffer into m_state. */
    virtual void Transform() = 0;

    std::uint32_t m_state[4];
    std::uint32_t m_count[2];
    // The block is filled byte-wise and compressed word-wise; keeping both
    // views in one union gives the words real uint32_t storage, and the byte
    // view, being a character type, may alias them.
    union {
        std::uint8_t m_buffer[64];
        std::uint32_t m_words[16];
    };
};

inline void CMDDigest::Init()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_count[0] = 0;
    m_count[1] = 0;
}

QUILLET_DIGEST_INLINE void CMDDigest::Update(const std::uint8_t* data, std::uint32_t length)
{
    digest_detail::UpdateBlocks(m_count, m_buffer, data, length, [this] { Transform(); });
}

QUILLET_DIGEST_INLINE void CMDDigest::Final()
{
    digest_detail::FinalLittleEndian(m_count, m_words, [this] { Transform(); });
}

class CMD4Digest final : public CMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
};

class CMD5Digest final : public CMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
};

/** SHA engine: big-endian words, length and output. */
class CSHADigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 20;

    CSHADigest() noexcept;
    IComponent* FindInterface(std::uint32_t id) override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 20 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses the sixteen words at m_block into m_state, using the block as its schedule. */
    virtual void Transform() = 0;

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
        for (std::uint32_t i = 0; i < words; ++i) {
            m_words[i] = digest_detail::ByteSwap(m_words[i]);
        }
    }

    std::uint32_t m_state[5];
    std::uint32_t m_count[2];
    // Byte and word views of one block; see CMDDigest. m_block points at the
    // word view so that Transform reads (and rewrites) real uint32_t objects.
    union {
        std::uint8_t m_buffer[64];
        std::uint32_t m_words[16];
    };
    std::uint32_t* m_block;
};

inline CSHADigest::CSHADigest() noexcept : m_block(m_words) {}

QUILLET_DIGEST_INLINE void CSHADigest::Update(const std::uint8_t* data, std::uint32_t length)
{
    digest_detail::UpdateBlocks(m_count, m_buffer, data, length, [this] {
        ConvertBlock(16);
        Transform();
    });
}

QUILLET_DIGEST_INLINE void CSHADigest::Final()
{
    const std::uint32_t index = digest_detail::Buffered(m_count);
    if (index < 56) {
        digest_detail::Pad(m_words, index, 14);
    } else {
        digest_detail::Pad(m_words, index, 16);
        ConvertBlock(16);
        Transform();
        std::memset(m_buffer, 0, 56);
    }
    ConvertBlock(14);
    m_words[14] = m_count[1];
    m_words[15] = m_count[0];
    Transform();
    // From here on m_state holds the digest bytes in their standard order,
    // so the generators can read them without knowing the word order.
    digest_detail::ByteSwap4(m_state);
    m_state[4] = digest_detail::ByteSwap(m_state[4]);
    std::memset(m_buffer, 0, sizeof m_buffer);
}

class CSHA1Digest final : public CSHADigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;
    void Init() override;

protected:
    void Transform() override;
};

inline void CSHA1Digest::Init()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_state[4] = 0xc3d2e1f0;
    m_count[0] = 0;
    m_count[1] = 0;
}

/** RIPEMD engine: little-endian words, length and output. */
class CRIPEMDDigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 20;

    CRIPEMDDigest() noexcept;
    IComponent* FindInterface(std::uint32_t id) override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 20 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses the sixteen words at m_block into m_state; only reads the block. */
    virtual void Transform() = 0;

    std::uint32_t m_state[5];
    std::uint32_t m_count[2];
    // Byte and word views of one block; see CMDDigest.
    union {
        std::uint8_t m_buffer[64];
        std::uint32_t m_words[16];
    };
    const std::uint32_t* m_block;
};

inline CRIPEMDDigest::CRIPEMDDigest() noexcept : m_block(m_words) {}

QUILLET_DIGEST_INLINE void CRIPEMDDigest::Update(const std::uint8_t* data, std::uint32_t length)
{
    digest_detail::UpdateBlocks(m_count, m_buffer, data, length, [this] { Transform(); });
}

QUILLET_DIGEST_INLINE void CRIPEMDDigest::Final()
{
    digest_detail::FinalLittleEndian(m_count, m_words, [this] { Transform(); });
}

class CRIPEMD160Digest final : public CRIPEMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;
    void Init() override;

protected:
    void Transform() override;
};

inline void CRIPEMD160Digest::Init()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_state[4] = 0xc3d2e1f0;
    m_count[0] = 0;
    m_count[1] = 0;
}
