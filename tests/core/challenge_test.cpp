// The seed and method-name rules that every front end takes from the core.

#include "core/challenge.h"
#include "core/generator.h"

#include <gtest/gtest.h>

namespace {

TEST(SeedRules, SameSeedLowerCasesOnlyAsciiLetters)
{
    // Case folding covers ASCII letters only; two empty seeds compare equal.
    EXPECT_TRUE(SameOtpSeed(u"KE1234", u"ke1234"));
    EXPECT_TRUE(SameOtpSeed(u"", u""));
    EXPECT_FALSE(SameOtpSeed(u"ke1234", u"ke12345"));
    EXPECT_FALSE(SameOtpSeed(u"ke1234", u"ke1235"));
    // The generators leave every other character as it is.
    EXPECT_FALSE(SameOtpSeed(u"\u00C9t\u00E9", u"\u00E9t\u00E9"));
    // '[' and '{' differ by the same bit as letter case, but they are not letters, so they stay
    // distinct.
    EXPECT_FALSE(SameOtpSeed(u"[", u"{"));
}

TEST(SeedRules, TrimTakesWhiteSpaceOfAnyKindFromBothEnds)
{
    // Tab, U+3000, no-break space and em space are all trimmed; the space inside the seed stays.
    EXPECT_EQ(TrimOtpSeed(u" \t\u3000ke 1234\u00A0\u2003"), u"ke 1234");
    // U+0085 counts as white space, so a seed made only of white space trims to empty.
    EXPECT_EQ(TrimOtpSeed(u" \u0085 "), u"");
}

TEST(SeedRules, Rfc2289SeedIsOneToSixteenAsciiLettersAndDigits)
{
    EXPECT_TRUE(IsRfc2289Seed(u"a"));
    EXPECT_TRUE(IsRfc2289Seed(u"abcdefghijklmnoP"));
    EXPECT_FALSE(IsRfc2289Seed(u""));
    // Seventeen characters is one over the limit.
    EXPECT_FALSE(IsRfc2289Seed(u"abcdefghijklmnopq"));
    EXPECT_FALSE(IsRfc2289Seed(u"ke-1234"));
    EXPECT_FALSE(IsRfc2289Seed(u"k\u00EB1234"));
}

TEST(MethodNames, ServerLinesAloneKnowSKey)
{
    EXPECT_EQ(FindOtpMethodIndex(u"otp-rmd160"), kOtpRmd160Method);
    // Index lookup needs the exact lower-case name; "s/key" is known only to the server lookup,
    // which maps it to MD4.
    EXPECT_EQ(FindOtpMethodIndex(u"s/key"), -1);
    EXPECT_EQ(FindOtpMethodIndex(u"OTP-MD5"), -1);
    EXPECT_EQ(FindOtpMethodIndex(u"otp-md"), -1);
    EXPECT_EQ(FindOtpServerMethod(u"s/key"), kOtpMd4Method);
    EXPECT_EQ(FindOtpServerMethod(u"otp-sha1"), kOtpSha1Method);
}

}  // namespace
