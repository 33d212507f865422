// Each digest of any message, fed in any split, equals the digest of the same
// message in one Update; a restarted object forgets everything before Init.

#include "fuzz_driver.h"

#include "digest/digest.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxPieces = 16;
constexpr std::int32_t kMaxDigestSize = 20;

struct Digest {
    std::vector<std::uint8_t> bytes;
    std::vector<char> hex;
};

Digest Read(IDigest& digest)
{
    Digest out;
    const std::int32_t size = digest.GetDigest(nullptr, 0);
    FUZZ_CHECK(size == 16 || size == kMaxDigestSize);
    out.bytes.resize(static_cast<std::size_t>(size));
    FUZZ_CHECK(digest.GetDigest(out.bytes.data(), size) == size);
    const std::int32_t hexSize = digest.GetHexDigest(nullptr, 0);
    FUZZ_CHECK(hexSize == 2 * size + 1);
    out.hex.resize(static_cast<std::size_t>(hexSize));
    FUZZ_CHECK(digest.GetHexDigest(out.hex.data(), hexSize) == hexSize);
    return out;
}

void CheckHexMatchesBytes(const Digest& d)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < d.bytes.size(); ++i) {
        FUZZ_CHECK(d.hex[2 * i] == kDigits[d.bytes[i] >> 4]);
        FUZZ_CHECK(d.hex[2 * i + 1] == kDigits[d.bytes[i] & 0xF]);
    }
    FUZZ_CHECK(d.hex.back() == '\0');
}

template <class TDigest>
void CheckSplits(const std::vector<std::uint8_t>& message, const std::vector<std::size_t>& pieces)
{
    TDigest oneShot;
    oneShot.Init();
    oneShot.Update(message.data(), static_cast<std::uint32_t>(message.size()));
    oneShot.Final();
    const Digest expected = Read(oneShot);
    CheckHexMatchesBytes(expected);

    // Each piece in a heap block of its own size, so a read past its end is caught.
    TDigest split;
    split.Init();
    split.Update(reinterpret_cast<const std::uint8_t*>("left over"), 9);
    split.Init();
    std::size_t at = 0;
    for (const std::size_t length : pieces) {
        const std::vector<std::uint8_t> piece(message.begin() + static_cast<std::ptrdiff_t>(at),
                                              message.begin() + static_cast<std::ptrdiff_t>(at + length));
        split.Update(piece.data(), static_cast<std::uint32_t>(piece.size()));
        at += length;
    }
    const std::vector<std::uint8_t> rest(message.begin() + static_cast<std::ptrdiff_t>(at), message.end());
    split.Update(rest.data(), static_cast<std::uint32_t>(rest.size()));
    split.Final();
    const Digest got = Read(split);
    FUZZ_CHECK(got.bytes == expected.bytes);
    FUZZ_CHECK(got.hex == expected.hex);
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int count = input.ConsumeIntegralInRange(0, kMaxPieces);
    std::vector<std::size_t> cuts;
    for (int i = 0; i < count; ++i) {
        cuts.push_back(input.ConsumeIntegral<std::uint16_t>());
    }
    const std::vector<std::uint8_t> message = input.ConsumeRemainingBytes<std::uint8_t>();

    std::vector<std::size_t> pieces;
    std::size_t left = message.size();
    for (const std::size_t cut : cuts) {
        pieces.push_back(cut % (left + 1));
        left -= pieces.back();
    }

    CheckSplits<CMD4Digest>(message, pieces);
    CheckSplits<CMD5Digest>(message, pieces);
    CheckSplits<CSHA1Digest>(message, pieces);
    CheckSplits<CRIPEMD160Digest>(message, pieces);
}
