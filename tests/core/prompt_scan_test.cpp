// Challenges found in an ssh server's prompt, which the server writes: what is
// a challenge, where it may stand, and what only looks like one.

#include "core/challenge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One row of the table: `found` lists, in the order the scan returns them, the (method, challenge)
// pairs expected. The rows expect method 0 for otp-md4 and s/key, 1 for otp-md5, 2 for otp-sha1
// and 3 for otp-rmd160.
struct ScanCase {
    // The naming lambda in INSTANTIATE_TEST_SUITE_P uses this as the test's name, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    std::u16string prompt;
    // A challenge is the count, one space and the seed, as the prompt spells it. When one repeats
    // with the seed in another case, the first spelling is kept: "98 Ke1" rather than "98 kE1".
    std::vector<std::pair<std::int32_t, std::u16string>> found;  // method, challenge
};

class PromptScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(PromptScanTest, FindsEachChallengeOnce)
{
    const ScanCase& c = GetParam();
    // Comparing the whole list checks both the order and that a repeat is reported once, while
    // different challenges are all kept.
    const std::vector<OtpServerLine> lines = FindOtpServerLines(c.prompt);
    std::vector<std::pair<std::int32_t, std::u16string>> got;
    // Only method and challenge are compared, because the table says nothing else about a line.
    for (const OtpServerLine& line : lines)
        got.emplace_back(line.method, line.challenge);
    EXPECT_EQ(got, c.found);
}

using Found = std::vector<std::pair<std::int32_t, std::u16string>>;

// Rows also mark the limits. A seed of 16 characters is accepted and one of 17 is not. The count
// must be unsigned ASCII digits, and the method name must be lower case and start a word.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptScanTest,
    testing::Values(
        // Where servers put it.
        ScanCase{"opensshOneLine", u"(alice@host) otp-md5 498 lo1052 ext, Response: ", Found{{1, u"498 lo1052"}}},
        ScanCase{"extWithoutComma", u"otp-md5 498 lo1052 ext Response: ", Found{{1, u"498 lo1052"}}},
        ScanCase{"commaAfterSeed", u"otp-sha1 7 ke1234, Response:", Found{{2, u"7 ke1234"}}},
        ScanCase{"challengeThenPromptLine", u"otp-rmd160 99 TeSt\nS/Key Password: ", Found{{3, u"99 TeSt"}}},
        ScanCase{"onALaterLine", u"Welcome.\r\nYour challenge:\r\n  otp-md4 12 ab34\r\nResponse: ",
                 Found{{0, u"12 ab34"}}},
        ScanCase{"sKeyIsMd4", u"s/key 99 ke1234\nPassword:", Found{{0, u"99 ke1234"}}},
        ScanCase{"extensionSets", u"otp-md5 123 mi1234 ext,hex,word Response:", Found{{1, u"123 mi1234"}}},
        ScanCase{"extAsTheSeed", u"otp-md5 99 ext", Found{{1, u"99 ext"}}},
        ScanCase{"sixteenCharacterSeed", u"otp-md5 5 abcdefghijklmnop", Found{{1, u"5 abcdefghijklmnop"}}},
        // Repeats and conflicts: the caller refuses two different ones.
        ScanCase{"sameTwiceGivenOnce", u"otp-md5 98 Ke1 otp-md5 98 kE1", Found{{1, u"98 Ke1"}}},
        ScanCase{"twoDifferentBothGiven", u"otp-md5 98 ke1\notp-md5 7 ke1", Found{{1, u"98 ke1"}, {1, u"7 ke1"}}},
        ScanCase{"sameSeedOtherMethod", u"otp-md5 98 ke1 s/key 98 ke1", Found{{1, u"98 ke1"}, {0, u"98 ke1"}}},
        // Looks like one, is not.
        ScanCase{"noCount", u"otp-md5 lo1052 Response:", Found{}}, ScanCase{"signedCount", u"otp-md5 +98 ke1", Found{}},
        ScanCase{"noSeed", u"otp-md5 98", Found{}}, ScanCase{"seedTooLong", u"otp-md5 5 abcdefghijklmnopq", Found{}},
        ScanCase{"seedWithSymbols", u"otp-md5 5 ke-12", Found{}},
        ScanCase{"nonAsciiDigits", u"otp-md5 \u0669\u0668 ke1", Found{}},
        ScanCase{"zeroWidthInName", u"otp-md5\u200B 98 ke1", Found{}},
        ScanCase{"nameInsideAWord", u"xotp-md5 98 ke1", Found{}}, ScanCase{"upperCaseName", u"OTP-MD5 98 ke1", Found{}},
        ScanCase{"sKeyWords", u"S/Key Password: ", Found{}},
        ScanCase{"bareResponse", u"(alice@host) Response: ", Found{}}, ScanCase{"empty", u"", Found{}}),
    [](const testing::TestParamInfo<ScanCase>& row) { return row.param.name; });

}  // namespace
