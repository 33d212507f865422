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
//
// A round's two messages are each a 20-byte digest after the key block: one
// block whose last eleven words never change. The rounds keep the digests as
// SHA-1's words, never as bytes, and hand the compression a block read at
// constant indices, as the OTP chain's pass does, so that the constant words
// fold into the steps. WebAssembly has no byte swap: turning each digest into
// big-endian bytes and reading them back cost it more than the rounds did.

namespace {

constexpr std::size_t kBlock = 64;
constexpr std::size_t kHashSize = 20;
constexpr std::size_t kWords = kHashSize / 4;

/**
 * Rounds per call of RunRounds. V8 (node's and Chromium's WebAssembly engine)
 * moves a function to its optimising compiler between calls, not in the middle
 * of one: a check that ran all its rounds in one call would run them all
 * unoptimised the first time in a page, ten times slower. Calls this short
 * leave the first tier after a few, and still cost nothing beside their rounds.
 */
constexpr std::uint32_t kRoundsPerCall = 4096;

void StartState(std::uint32_t* state) noexcept
{
    std::copy(std::begin(Sha1Compression::kInitial), std::end(Sha1Compression::kInitial), state);
}

void StoreState(const std::uint32_t* state, std::uint8_t* out) noexcept
{
    for (std::size_t i = 0; i < kWords; ++i) {
        out[4 * i] = std::uint8_t(state[i] >> 24);
        out[4 * i + 1] = std::uint8_t(state[i] >> 16);
        out[4 * i + 2] = std::uint8_t(state[i] >> 8);
        out[4 * i + 3] = std::uint8_t(state[i]);
    }
}

/**
 * The one block of a 20-byte message after the key block, as SHA-1's words:
 * the digest's five, the padding's first bit, zeros, and the bit length of the
 * key block and the message, (64 + 20) * 8.
 */
struct DigestBlock {
    const std::uint32_t (&digest)[kWords];

    constexpr std::uint32_t operator[](int i) const noexcept
    {
        if (i < int(kWords))
            return digest[i];
        if (i == int(kWords))
            return 0x80000000u;
        if (i == 15)
            return (kBlock + kHashSize) * 8;
        return 0;
    }
};

/**
 * `rounds` more rounds of the iteration on the keyed states `innerKey` and
 * `outerKey`: each the HMAC of `u`, which takes its place and is added into
 * `t`. Out of line, so that what the rounds leave lies below the caller for
 * WipeCallTraces.
 */
[[gnu::noinline]] void RunRounds(const std::uint32_t* innerKey, const std::uint32_t* outerKey, std::uint32_t* u,
                                 std::uint32_t* t, std::uint32_t rounds) noexcept
{
    // Copies of everything the rounds read and write, so that it stays in
    // registers as far as it goes, where through the pointers every round would
    // load and store it all again.
    std::uint32_t inner[kWords], outer[kWords], message[kWords], sum[kWords];
    std::copy_n(innerKey, kWords, inner);
    std::copy_n(outerKey, kWords, outer);
    std::copy_n(u, kWords, message);
    std::copy_n(t, kWords, sum);
    for (; rounds != 0; --rounds) {
        std::uint32_t digest[kWords];
        std::copy_n(inner, kWords, digest);
        Sha1Compression::Compress(digest, DigestBlock{message});
        std::copy_n(outer, kWords, message);
        Sha1Compression::Compress(message, DigestBlock{digest});
        for (std::size_t i = 0; i < kWords; ++i)
            sum[i] ^= message[i];
    }
    std::copy_n(message, kWords, u);
    std::copy_n(sum, kWords, t);
}

/**
 * RunRounds is called through this pointer, which no optimiser may read ahead
 * of time: binaryen, which emscripten runs over clang's WebAssembly, inlines a
 * function of one caller whatever its size or attributes, and the rounds would
 * be one long call again.
 */
void (*volatile const kRunRounds)(const std::uint32_t*, const std::uint32_t*, std::uint32_t*, std::uint32_t*,
                                  std::uint32_t) noexcept = RunRounds;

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

    /** HMAC of any message, as SHA-1's words. */
    void Mac(const std::uint8_t* message, std::size_t length, std::uint32_t (&mac)[kWords]) const
    {
        std::uint32_t inner[kWords];
        Finish(m_inner, message, length, inner);
        std::copy_n(m_outer, kWords, mac);
        Sha1Compression::Compress(mac, DigestBlock{inner});
        WipeBytes(inner, sizeof inner, 0);
    }

    /** `rounds` rounds after the first, as RunRounds runs them. */
    void Iterate(std::uint32_t* u, std::uint32_t* t, std::uint32_t rounds) const noexcept
    {
        while (rounds != 0) {
            const std::uint32_t now = std::min(rounds, kRoundsPerCall);
            kRunRounds(m_inner, m_outer, u, t, now);
            rounds -= now;
        }
    }

private:
    /** SHA-1 of (a key block already in `keyed`) || message, as its words in `state`. */
    static void Finish(const std::uint32_t* keyed, const std::uint8_t* message, std::size_t length,
                       std::uint32_t* state)
    {
        std::copy_n(keyed, kWords, state);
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
        WipeBytes(tail, sizeof tail, 0);
    }

    std::uint32_t m_inner[kWords];
    std::uint32_t m_outer[kWords];
};

}  // namespace

void Pbkdf2HmacSha1(const std::uint8_t* password, std::size_t passwordLength, const std::uint8_t* salt,
                    std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out, std::size_t length)
{
    iterations = std::max<std::uint32_t>(iterations, 1);
    CKeyedSha1 keyed(password, passwordLength);
    ByteString first(salt, salt + saltLength);
    first.resize(saltLength + 4);
    std::uint32_t u[kWords];
    std::uint32_t t[kWords];
    std::uint8_t bytes[kHashSize];
    for (std::uint32_t index = 1; length != 0; ++index) {
        first[saltLength] = std::uint8_t(index >> 24);
        first[saltLength + 1] = std::uint8_t(index >> 16);
        first[saltLength + 2] = std::uint8_t(index >> 8);
        first[saltLength + 3] = std::uint8_t(index);
        keyed.Mac(first.data(), first.size(), u);
        std::copy_n(u, kWords, t);
        keyed.Iterate(u, t, iterations - 1);
        StoreState(t, bytes);
        const std::size_t piece = std::min(length, kHashSize);
        std::memcpy(out, bytes, piece);
        out += piece;
        length -= piece;
    }
    WipeBytes(u, sizeof u, 0);
    WipeBytes(t, sizeof t, 0);
    WipeBytes(bytes, sizeof bytes, 0);
    // The rounds' working copies of the digests and keyed states, and whatever the
    // compressions spilled, lie below this frame or in registers.
    WipeCallTraces();
}
