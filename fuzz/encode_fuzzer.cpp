// Encode on any value list of up to three words against a bit-by-bit reading
// of the six-word scheme, and GetOtpWord on any index.

#include "fuzz_driver.h"

#include "core/dictionary.h"
#include "core/generator.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kMaxWords = 3;
constexpr int kIndexBits = 11;

/** Any generator will do: Encode is shared by all of them. */
class EncodeOnly final : public COtpGenerator {
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override {}
};

/**
 * The value's bytes as one bit string, each word least significant byte first and
 * each byte most significant bit first; cut into 11-bit groups from the front, the
 * last one padded with zeros and the checksum ORed into it.
 */
WordList Reference(const WordList& value)
{
    std::vector<int> bits;
    std::uint32_t checksum = 0;
    for (const std::uint32_t word : value) {
        for (int byte = 0; byte < 4; ++byte) {
            for (int bit = 7; bit >= 0; --bit) {
                bits.push_back(static_cast<int>((word >> (8 * byte + bit)) & 1u));
            }
        }
        for (int field = 0; field < 32; field += 2) {
            checksum += (word >> field) & 3u;
        }
    }
    WordList indices;
    for (std::size_t start = 0; start < bits.size(); start += kIndexBits) {
        std::uint32_t index = 0;
        for (std::size_t i = start; i < start + kIndexBits; ++i) {
            index = index << 1 | static_cast<std::uint32_t>(i < bits.size() ? bits[i] : 0);
        }
        if (start + kIndexBits > bits.size()) {
            index |= checksum % 4;
        }
        indices.push_back(index);
    }
    return indices;
}

void CheckWord(std::int32_t index)
{
    const char16_t* word = GetOtpWord(index);
    FUZZ_CHECK(word != nullptr);
    FUZZ_CHECK(word == g_otpDictionary[((index % 2048) + 2048) % 2048]);
    std::size_t length = 0;
    while (word[length] != u'\0') {
        FUZZ_CHECK(word[length] >= u'A' && word[length] <= u'Z');
        FUZZ_CHECK(++length <= 4);
    }
    FUZZ_CHECK(length >= 1);
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CheckWord(input.ConsumeIntegral<std::int32_t>());

    const int words = input.ConsumeIntegralInRange(0, kMaxWords + 2);
    const int before = input.ConsumeIntegralInRange(0, 3);
    WordList value;
    for (int i = 0; i < words; ++i) {
        value.push_back(input.ConsumeIntegral<std::uint32_t>());
    }
    WordList indices(static_cast<std::size_t>(before), 0xDEADBEEF);

    EncodeOnly generator;
    if (words > kMaxWords) {
        bool threw = false;
        try {
            generator.Encode(value, indices);
        } catch (const std::out_of_range&) {
            threw = true;
        }
        FUZZ_CHECK(threw);
        return;
    }

    generator.Encode(value, indices);
    const WordList expected = Reference(value);
    FUZZ_CHECK(indices.size() == static_cast<std::size_t>(before) + expected.size());
    for (int i = 0; i < before; ++i) {
        FUZZ_CHECK(indices[static_cast<std::size_t>(i)] == 0xDEADBEEF);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint32_t index = indices[static_cast<std::size_t>(before) + i];
        FUZZ_CHECK(index == expected[i]);
        FUZZ_CHECK(index < 2048);
        CheckWord(static_cast<std::int32_t>(index));
    }
}
