// A server's prompt as a person sees it: what, made plain, reads as a
// one-time-password prompt without holding a challenge, and what is shown
// escaped so that nothing in it can hide, reorder or overwrite the rest.

#include "core/challenge.h"
#include "core/prompt_scan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LookCase {
    const char* name;
    std::u16string prompt;
    bool looksLikeOne;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class LookalikeTest : public testing::TestWithParam<LookCase> {};

TEST_P(LookalikeTest, DisguisedPromptsLookLikeOnePlainOnesDoNot)
{
    const LookCase& c = GetParam();
    // None of them holds a challenge Quillet would answer: that is plain ASCII.
    EXPECT_TRUE(FindOtpServerLines(c.prompt).empty());
    EXPECT_EQ(LooksLikeOtpPrompt(c.prompt), c.looksLikeOne);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LookalikeTest,
    testing::Values(
        // What shows nothing, inside the method's name.
        LookCase{"inhibitSymmetricSwapping", u"(alice@host) otp\u206A-md5 499 ke1234 ext, Response: ", true},
        LookCase{"mongolianVariationSelector", u"otp\u180B-md5 499 ke1234", true},
        LookCase{"mongolianVowelSeparator", u"ot\u180Ep-md5 499 ke1234", true},
        LookCase{"wordJoiner", u"o\u2060tp-md5 499 ke1234", true},
        LookCase{"byteOrderMark", u"otp-\uFEFFmd5 499 ke1234", true},
        LookCase{"shorthandFormatOverlap", u"otp\U0001BCA0-md5 499 ke1234", true},
        LookCase{"languageTag", u"otp\U000E0001-md5 499 ke1234", true},
        LookCase{"rightToLeftOverride", u"ot\u202Ep-md5 499 ke1234", true},
        LookCase{"escapeInSKey", u"S\x1B/Key pass phrase: ", true},
        LookCase{"zeroWidthSpaceInSKey", u"S\u200B/Key: ", true},
        // Letters and dashes that only look like the name's.
        LookCase{"nonBreakingHyphen", u"otp\u2011md5 499 ke1234 ext, Response: ", true},
        LookCase{"emDash", u"otp\u2014md5 499 ke1234", true},
        LookCase{"minusSign", u"otp\u2212md5 499 ke1234", true},
        LookCase{"cyrillicO", u"\u043Etp-md5 499 ke1234", true},
        LookCase{"fullwidthOtp", u"\uFF4F\uFF54\uFF50-md5 499 ke1234", true},
        LookCase{"cyrillicCapitals", u"\u041E\u0422\u0420-MD5 499 ke1234", true},
        LookCase{"cyrillicSKey", u"\u0455/\u043A\u0435\u0443 99 ke1234", true},
        LookCase{"combiningMarkOnALetter", u"ot\u0301p-md5 499 ke1234", true},
        LookCase{"upperCaseAscii", u"OTP-MD5 499 ke1234", true},
        LookCase{"cyrillicEInResponse", u"R\u0435sponse: ", true},
        // Slash-like characters in "s/key": NFKC takes the fullwidth one, the skeleton the others.
        LookCase{"fractionSlash", u"s\u2044key 99 ke1234", true},
        LookCase{"divisionSlash", u"s\u2215key 99 ke1234", true},
        LookCase{"bigSolidus", u"s\u29F8key 99 ke1234", true},
        LookCase{"fullwidthSolidus", u"s\uFF0Fkey 99 ke1234", true},
        LookCase{"philippinePunctuation", u"s\u1735key 99 ke1234", true},
        // As servers write them, without a challenge in the prompt.
        LookCase{"sKeyPassPhrase", u"S/Key pass phrase: ", true},
        LookCase{"badCount", u"otp-md5 -1 TeSt", true},
        LookCase{"bareResponse", u"  Response: \n", true},
        // Plain prompts stay plain, "m" read as "rn" included.
        LookCase{"password", u"Password: ", false},
        LookCase{"verificationCode", u"Verification code: ", false},
        LookCase{"keyPassphrase", u"Enter passphrase for key '/home/alice/.ssh/id_ed25519': ", false},
        LookCase{"otpWithoutDash", u"Your OTP code: ", false},
        LookCase{"topLevel", u"Top-level password: ", false},
        LookCase{"responseInASentence", u"Response: required for alice", false},
        LookCase{"nonAsciiElsewhere", u"Mot de passe pour l'\u00E9quipe\u00A0: ", false},
        LookCase{"empty", u"", false}),
    [](const testing::TestParamInfo<LookCase>& row) { return row.param.name; });

TEST(PlainOtpPromptText, MakesTheDisguisesPlain)
{
    // ICU's own ways, as the check meets them: case kept by the skeleton and folded
    // after it, a lower-case "m" as "rn", and a Cyrillic letter with no ASCII prototype
    // left as it is.
    EXPECT_EQ(PlainOtpPromptText(u"\u041E\u0422\u0420-MD5"), u"otp-md5");
    EXPECT_EQ(PlainOtpPromptText(u"otp-md5"), u"otp-rnd5");
    EXPECT_EQ(PlainOtpPromptText(u"\u0455/\u043A\u0435\u0443"), u"s/\u0138ey");
    EXPECT_EQ(PlainOtpPromptText(u"S\x1B/\u2060K\u0435y"), u"s/key");
    EXPECT_EQ(PlainOtpPromptText(u"otp\u2014"), u"otp-");
}

struct ShowCase {
    const char* name;
    std::u16string text;
    std::u16string shown;
};

void PrintTo(const ShowCase& c, std::ostream* os)
{
    *os << c.name;
}

class EscapeTest : public testing::TestWithParam<ShowCase> {};

TEST_P(EscapeTest, ShowsWhatCouldHideOrReorderAsCodePoints)
{
    EXPECT_EQ(EscapeForDisplay(GetParam().text), GetParam().shown);
}

// One row for each range: its first and last character, and the characters just outside it.
INSTANTIATE_TEST_SUITE_P(
    Table, EscapeTest,
    testing::Values(
        ShowCase{"c0Controls", std::u16string(u"\0\x1F", 2), u"<U+0000><U+001F>"},
        ShowCase{"tabEscaped", u"a\tb", u"a<U+0009>b"},
        ShowCase{"lineFeedKept", u"a\nb\n", u"a\nb\n"},
        ShowCase{"carriageReturn", u"a\rb", u"a<U+000D>b"},
        ShowCase{"carriageReturnBeforeLineFeed", u"a\r\nb", u"a<U+000D>\nb"},
        ShowCase{"asciiPrintableKept", u" ~", u" ~"},
        ShowCase{"deleteAndC1", u"\x7F\x80\x85\x9F", u"<U+007F><U+0080><U+0085><U+009F>"},
        ShowCase{"noBreakSpaceAfterC1", u"\u00A0\u00A1", u"<U+00A0>\u00A1"},
        ShowCase{"softHyphen", u"\u00AC\u00AD\u00AE", u"\u00AC<U+00AD>\u00AE"},
        ShowCase{"combiningGraphemeJoiner", u"a\u034F", u"a<U+034F>"},
        ShowCase{"arabicLetterMark", u"\u061C", u"<U+061C>"},
        ShowCase{"hangulFillers", u"\u115F\u1160\u3164\uFFA0", u"<U+115F><U+1160><U+3164><U+FFA0>"},
        ShowCase{"ogham", u"\u1680", u"<U+1680>"},
        ShowCase{"khmerInherentVowels", u"\u17B4\u17B5", u"<U+17B4><U+17B5>"},
        ShowCase{"mongolianSelectorsAndSeparator", u"\u180A\u180B\u180E\u180F\u1810",
                 u"\u180A<U+180B><U+180E><U+180F>\u1810"},
        ShowCase{"spacesAndZeroWidths", u"\u1FFF\u2000\u200A\u200B\u200F\u2010",
                 u"\u1FFF<U+2000><U+200A><U+200B><U+200F>\u2010"},
        ShowCase{"lineAndParagraphSeparators", u"\u2027\u2028\u2029", u"\u2027<U+2028><U+2029>"},
        ShowCase{"embeddingsAndOverrides", u"\u202A\u202E\u202F\u2030", u"<U+202A><U+202E><U+202F>\u2030"},
        ShowCase{"mediumMathematicalSpace", u"\u205E\u205F", u"\u205E<U+205F>"},
        ShowCase{"wordJoinerToInvisiblePlus", u"\u2060\u2064\u2065", u"<U+2060><U+2064><U+2065>"},
        ShowCase{"isolates", u"\u2066\u2067\u2068\u2069", u"<U+2066><U+2067><U+2068><U+2069>"},
        ShowCase{"deprecatedFormat", u"\u206A\u206F\u2070", u"<U+206A><U+206F>\u2070"},
        ShowCase{"ideographicSpace", u"\u3000\u3001", u"<U+3000>\u3001"},
        ShowCase{"variationSelectors", u"\uFDFF\uFE00\uFE0F\uFE10", u"\uFDFF<U+FE00><U+FE0F>\uFE10"},
        ShowCase{"byteOrderMark", u"\uFEFF", u"<U+FEFF>"},
        ShowCase{"interlinearAnnotation", u"\uFFF8\uFFF9\uFFFB\uFFFC", u"<U+FFF8><U+FFF9><U+FFFB>\uFFFC"},
        ShowCase{"shorthandFormat", u"\U0001BCA0\U0001BCA3", u"<U+1BCA0><U+1BCA3>"},
        ShowCase{"musicalFormat", u"\U0001D173\U0001D17A", u"<U+1D173><U+1D17A>"},
        ShowCase{"tags", u"\U000E0001\U000E007F\U000E0FFF", u"<U+E0001><U+E007F><U+E0FFF>"},
        ShowCase{"loneSurrogates", std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDFFF)},
                 u"a<U+D800>b<U+DFFF>"},
        ShowCase{"pairKept", u"\U0001F600 \u00E9\u65E5", u"\U0001F600 \u00E9\u65E5"}),
    [](const testing::TestParamInfo<ShowCase>& row) { return row.param.name; });

}  // namespace
