#include "core/pbkdf2.h"

#include "core/wipe.h"
#include "digest/compression.h"
#include "digest/digest.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

// The rounds run on the SHA-1 compression itself, from inner and outer states
// keyed once: that is how anyone guessing pass phrases against a check would
// run them, so the iteration count prices a guess at what it costs here.

namespace {

constexpr std::size_t kBlock = 64;
constexpr std::size_t kHashSize = 20;

void StartState(std::uint32_t* state) noexcept
{
    std::copy(std::begin(Sha1Compression::kInitial), std::end(Sha1Compression::kInitial), state);
}

void StoreState(const std::uint32_t* state, std::uint8_t* out) noexcept
{
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = std::uint8_t(state[i] >> 24);
        out[4 * i + 1] = std::uint8_t(state[i] >> 16);
        out[4 * i + 2] = std::uint8_t(state[i] >> 8);
        out[4 * i + 3] = std::uint8_t(state[i]);
    }
}

class CKeyedSha1 {
public:
    CKeyedSha1(const std::uint8_t* password, std::size_t length)
    {
        // The key block: the password, or its digest when it is longer than a block.
        std::uint8_t key[kBlock] = {};
        if (length > kBlock) {
            CSHA1Digest digest;
            digest.Init();
            for (std::size_t done = 0; done < length;) {
                const auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(length - done, 1u << 30));
                digest.Update(password + done, piece);
                done += piece;
            }
            digest.Final();
            std::memcpy(key, digest.DigestBytes(), kHashSize);
            digest.WipeWith([](void* p, std::size_t n) { WipeBytes(p, n, 0); });
        } else if (length != 0) {
            std::memcpy(key, password, length);
        }
        std::uint8_t pad[kBlock];
        for (std::size_t i = 0; i < kBlock; ++i)
            pad[i] = key[i] ^ 0x36;
        StartState(m_inner);
        Sha1Compression::CompressBlocks(m_inner, pad, 1);
        for (std::size_t i = 0; i < kBlock; ++i)
            pad[i] = key[i] ^ 0x5c;
        StartState(m_outer);
        Sha1Compression::CompressBlocks(m_outer, pad, 1);
        WipeBytes(key, sizeof key, 0);
        WipeBytes(pad, sizeof pad, 0);
    }
    CKeyedSha1(const CKeyedSha1&) = delete;
    CKeyedSha1& operator=(const CKeyedSha1&) = delete;
    ~CKeyedSha1()
    {
        WipeBytes(m_inner, sizeof m_inner, 0);
        WipeBytes(m_outer, sizeof m_outer, 0);
    }

    /** HMAC of any message. */
    void Mac(const std::uint8_t* message, std::size_t length, std::uint8_t* mac)
    {
        std::uint8_t inner[kHashSize];
        Finish(m_inner, message, length, inner);
        Finish(m_outer, inner, kHashSize, mac);
        WipeBytes(inner, sizeof inner, 0);
    }

    /**
     * HMAC of a 20-byte message, a round of the iteration: each side is then
     * one block of the message, its padding and the bit length of the key
     * block and the message, (64 + 20) * 8. `block` comes from Prepare.
     */
    void Round(std::uint8_t* block, std::uint8_t* mac)
    {
        std::uint32_t state[5];
        std::memcpy(state, m_inner, sizeof state);
        Sha1Compression::CompressBlocks(state, block, 1);
        StoreState(state, block);
        std::memcpy(state, m_outer, sizeof state);
        Sha1Compression::CompressBlocks(state, block, 1);
        StoreState(state, mac);
        StoreState(state, block);
        WipeBytes(state, sizeof state, 0);
    }

    /** A block whose first 20 bytes take the round's message: padding and length already in. */
    static void Prepare(std::uint8_t* block, const std::uint8_t* message)
    {
        constexpr std::uint32_t kBits = (kBlock + kHashSize) * 8;
        std::memcpy(block, message, kHashSize);
        std::memset(block + kHashSize, 0, kBlock - kHashSize);
        block[kHashSize] = 0x80;
        block[kBlock - 2] = std::uint8_t(kBits >> 8);
        block[kBlock - 1] = std::uint8_t(kBits & 0xff);
    }

private:
    /** SHA-1 of (a key block already in `keyed`) || message. */
    void Finish(const std::uint32_t* keyed, const std::uint8_t* message, std::size_t length, std::uint8_t* out)
    {
        std::uint32_t state[5];
        std::memcpy(state, keyed, sizeof state);
        const std::size_t whole = length / kBlock;
        if (whole != 0)
            Sha1Compression::CompressBlocks(state, message, whole);
        const std::size_t rest = length % kBlock;
        std::uint8_t tail[2 * kBlock] = {};
        std::memcpy(tail, message + whole * kBlock, rest);
        tail[rest] = 0x80;
        const std::size_t tailBlocks = rest + 1 + 8 <= kBlock ? 1 : 2;
        const std::uint64_t bits = (std::uint64_t(kBlock) + length) * 8;
        for (int i = 0; i < 8; ++i)
            tail[tailBlocks * kBlock - 1 - i] = std::uint8_t(bits >> (8 * i));
        Sha1Compression::CompressBlocks(state, tail, tailBlocks);
        StoreState(state, out);
        WipeBytes(tail, sizeof tail, 0);
        WipeBytes(state, sizeof state, 0);
    }

    std::uint32_t m_inner[5];
    std::uint32_t m_outer[5];
};

}  // namespace

void Pbkdf2HmacSha1(const std::uint8_t* password, std::size_t passwordLength, const std::uint8_t* salt,
                    std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out, std::size_t length)
{
    iterations = std::max<std::uint32_t>(iterations, 1);
    CKeyedSha1 keyed(password, passwordLength);
    ByteString first(salt, salt + saltLength);
    first.resize(saltLength + 4);
    std::uint8_t u[kHashSize];
    std::uint8_t t[kHashSize];
    std::uint8_t block[kBlock];
    for (std::uint32_t index = 1; length != 0; ++index) {
        first[saltLength] = std::uint8_t(index >> 24);
        first[saltLength + 1] = std::uint8_t(index >> 16);
        first[saltLength + 2] = std::uint8_t(index >> 8);
        first[saltLength + 3] = std::uint8_t(index);
        keyed.Mac(first.data(), first.size(), u);
        std::memcpy(t, u, kHashSize);
        CKeyedSha1::Prepare(block, u);
        for (std::uint32_t round = 1; round < iterations; ++round) {
            keyed.Round(block, u);
            for (std::size_t i = 0; i < kHashSize; ++i)
                t[i] ^= u[i];
        }
        const std::size_t piece = std::min(length, kHashSize);
        std::memcpy(out, t, piece);
        out += piece;
        length -= piece;
    }
    WipeBytes(u, sizeof u, 0);
    WipeBytes(t, sizeof t, 0);
    WipeBytes(block, sizeof block, 0);
}
