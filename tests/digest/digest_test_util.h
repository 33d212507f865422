/*
 * Shared digest-test helpers: hex conversion both ways, loading the tab-separated rows of
 * digest-vectors.tsv, and expanding their repeat:<count>:<hex> message field. They also include a
 * dispatcher that runs a test body on a fresh local object of the class a row names, plus
 * per-class traits giving size and name, which also name the typed tests. A row goes through
 * LoadDigestVectors, ExpandMessage and WithDigest, and DigestHex reads the result back through
 * GetDigest to compare with the row's expected hex.
 */
#pragma once

// Small helpers shared by the digest tests.

#include "digest/digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quillet_test {

// Reads two digits at a time; with an odd length the last digit is ignored, so "ABC" gives the one
// byte 0xAB.
inline std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Writes the high nibble first in upper case, so 0x0A becomes "0A": leading zeros stay and the
// text is always 2n characters.
inline std::string ToHex(const std::uint8_t* bytes, std::size_t n)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes)
{
    return ToHex(bytes.data(), bytes.size());
}

/** One row of digest-vectors.tsv. */
struct DigestVector {
    std::string algorithm;
    std::string message;   // repeat:<count>:<hex>, also shown in test names
    std::string expected;  // upper-case hex
};

inline void PrintTo(const DigestVector& v, std::ostream* os)
{
    *os << v.algorithm << ' ' << v.message.substr(0, 40);
}

// The first line is dropped as a header. If the file cannot be opened, the first getline fails and
// the result is empty; a short row leaves its later fields empty.
inline std::vector<DigestVector> LoadDigestVectors()
{
    std::ifstream in(QUILLET_TEST_DATA "/digest-vectors.tsv");
    std::vector<DigestVector> vectors;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        DigestVector v;
        std::getline(fields, v.algorithm, '\t');
        std::getline(fields, v.message, '\t');
        std::getline(fields, v.expected, '\t');
        vectors.push_back(v);
    }
    return vectors;
}

/** The message a repeat:<count>:<hex> field stands for. */
inline std::vector<std::uint8_t> ExpandMessage(const std::string& field)
{
    // Example: "repeat:3:6162" gives count 3 and unit {0x61, 0x62}, so the message is "ababab", 6
    // bytes.
    const auto first = field.find(':');
    const auto second = field.find(':', first + 1);
    const std::size_t count = std::stoul(field.substr(first + 1, second - first - 1));
    const std::vector<std::uint8_t> unit = FromHex(field.substr(second + 1));
    std::vector<std::uint8_t> message;
    message.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        message.insert(message.end(), unit.begin(), unit.end());
    }
    return message;
}

/** Runs `body` on a local digest object of the algorithm named as in the vector file. */
template <class Body>
void WithDigest(std::string_view algorithm, Body body)
{
    // Each call builds a new object, so nothing carries over between rows. An unknown name records
    // a non-fatal failure and the test goes on.
    if (algorithm == "MD4") {
        CMD4Digest digest;
        body(digest);
    } else if (algorithm == "MD5") {
        CMD5Digest digest;
        body(digest);
    } else if (algorithm == "SHA-1") {
        CSHA1Digest digest;
        body(digest);
    } else if (algorithm == "RIPEMD-160") {
        CRIPEMD160Digest digest;
        body(digest);
    } else {
        ADD_FAILURE() << "unknown algorithm " << algorithm;
    }
}

/** The digest length n of each concrete class, with its name as the vector file spells it. */
template <class D>
struct DigestTraits;

// kSize is the digest length in bytes. kName is spelled as the vector file and WithDigest spell
// it.
template <>
struct DigestTraits<CMD4Digest> {
    static constexpr std::int32_t kSize = 16;
    static constexpr std::string_view kName = "MD4";
};

template <>
struct DigestTraits<CMD5Digest> {
    static constexpr std::int32_t kSize = 16;
    static constexpr std::string_view kName = "MD5";
};

template <>
struct DigestTraits<CSHA1Digest> {
    static constexpr std::int32_t kSize = 20;
    static constexpr std::string_view kName = "SHA-1";
};

template <>
struct DigestTraits<CRIPEMD160Digest> {
    static constexpr std::int32_t kSize = 20;
    static constexpr std::string_view kName = "RIPEMD-160";
};

using AllDigests = testing::Types<CMD4Digest, CMD5Digest, CSHA1Digest, CRIPEMD160Digest>;

// Name generator for the typed suites: it turns '-' into '_', so "SHA-1" becomes "SHA_1", a valid
// test name. The type index argument is not used.
struct DigestNames {
    template <class D>
    static std::string GetName(int)
    {
        std::string name(DigestTraits<D>::kName);
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    }
};

/** The digest bytes as upper-case hex, read through GetDigest. */
template <class D>
std::string DigestHex(D& digest)
{
    // Asks for exactly kSize bytes, the only size GetDigest fills; the result is 32 or 40 hex
    // digits.
    std::vector<std::uint8_t> bytes(DigestTraits<D>::kSize);
    digest.GetDigest(bytes.data(), DigestTraits<D>::kSize);
    return ToHex(bytes);
}

}  // namespace quillet_test
