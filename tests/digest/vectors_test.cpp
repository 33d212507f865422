// Published digests of the four algorithms, each through one Update and
// through GetDigest and GetHexDigest.

#include "tests/digest/digest_test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Vector {
    std::string algorithm;
    std::string message;  // the file's repeat:<count>:<hex> field, for the test name
    std::string expected; // upper-case hex
};

void PrintTo(const Vector& v, std::ostream* os)
{
    *os << v.algorithm << ' ' << v.message.substr(0, 40);
}

std::vector<Vector> LoadVectors()
{
    std::ifstream in(QUILLET_TEST_DATA "/digest-vectors.tsv");
    std::vector<Vector> vectors;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Vector v;
        std::getline(fields, v.algorithm, '\t');
        std::getline(fields, v.message, '\t');
        std::getline(fields, v.expected, '\t');
        vectors.push_back(v);
    }
    return vectors;
}

std::vector<std::uint8_t> Expand(const std::string& field)
{
    // repeat:<count>:<hex>
    const auto first = field.find(':');
    const auto second = field.find(':', first + 1);
    const std::size_t count = std::stoul(field.substr(first + 1, second - first - 1));
    const std::vector<std::uint8_t> unit = quillet_test::FromHex(field.substr(second + 1));
    std::vector<std::uint8_t> message;
    message.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        message.insert(message.end(), unit.begin(), unit.end());
    }
    return message;
}

class PublishedVector : public testing::TestWithParam<Vector> {};

TEST_P(PublishedVector, MatchesInOneUpdate)
{
    const Vector& v = GetParam();
    const std::vector<std::uint8_t> message = Expand(v.message);
    quillet_test::WithDigest(v.algorithm, [&](auto& digest) {
        digest.Init();
        digest.Update(message.data(), static_cast<std::uint32_t>(message.size()));
        digest.Final();

        std::vector<std::uint8_t> bytes(v.expected.size() / 2);
        ASSERT_EQ(digest.GetDigest(bytes.data(), static_cast<std::int32_t>(bytes.size())),
                  static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(quillet_test::ToHex(bytes), v.expected);

        std::string hex(v.expected.size() + 1, 'x');
        ASSERT_EQ(digest.GetHexDigest(hex.data(), static_cast<std::int32_t>(hex.size())),
                  static_cast<std::int32_t>(hex.size()));
        EXPECT_EQ(hex.back(), '\0');
        hex.pop_back();
        EXPECT_EQ(hex, v.expected);
    });
}

INSTANTIATE_TEST_SUITE_P(DigestVectors, PublishedVector, testing::ValuesIn(LoadVectors()),
                         [](const testing::TestParamInfo<Vector>& row) {
                             std::string name = row.param.algorithm + "_" + std::to_string(row.index);
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(DigestVectors, FileHasEveryRow)
{
    // A truncated or unreadable file would otherwise pass with fewer cases.
    EXPECT_EQ(LoadVectors().size(), 63u);
}

} // namespace
