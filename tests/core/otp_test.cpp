/*
 * Tests the text-level OTP interface: challenge parsing, server-line splitting, count parsing,
 * CalculateOtp, CalculateOtpSeries, OtpWordIndices, COtpStepper and CheckOtpRequest. Expected
 * responses are mostly built by ExpectedResponse straight from a generator, so each test compares
 * the request path with the raw chain over the same bytes, with the RFC 2289 rows as fixed points.
 * Beside the values, the tests pin what becomes of the request's pass phrase: emptied on Ok,
 * overwritten with spaces of its length on an unknown method or a cancel, and left as given on a
 * bad challenge. CollectingSink and RecordingObserver record what a series or chain hands out and
 * can stop it at a chosen point.
 */
#include "core_test_util.h"
#include "rfc2289_vectors.h"

#include "core/challenge.h"
#include "core/otp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Method index 1, the MD5 generator in the method table.
constexpr std::int32_t kMd5 = 1;

/** The response CalculateOtp should give: the generator's words, each with one space behind. */
std::u16string ExpectedResponse(std::int32_t method, std::int32_t count, const std::u16string& seed,
                                const std::u16string& passPhrase)
{
    // Each UTF-16 unit keeps only its low byte, the conversion CalculateOtp is expected to make
    // (see PassPhraseTakesTheLowByteOfEachUnit).
    ByteString seedBytes, passBytes;
    for (const char16_t c : seed)
        seedBytes.push_back(std::uint8_t(c));
    for (const char16_t c : passPhrase)
        passBytes.push_back(std::uint8_t(c));
    WordList indices;
    // Default fold order, as CalculateOtp uses when given none.
    CreateOtpGenerator(method)->Generate(count, seedBytes, passBytes, indices);
    std::u16string response;
    for (const std::uint32_t index : indices)
        response += std::u16string(GetOtpWord(std::int32_t(index))) + u' ';
    return response;
}

/** The response spelt from a folded value the way CalculateOtp spells it. */
std::u16string ResponseOf(std::uint64_t value)
{
    // Spells the 64-bit value through OtpWordIndices, with a trailing space after each word like
    // ExpectedResponse.
    std::u16string response;
    for (const std::uint16_t index : OtpWordIndices(value))
        response += std::u16string(GetOtpWord(index)) + u' ';
    return response;
}

struct SeriesEntry {
    std::int32_t count;
    // The folded value as one 64-bit number, turned back into words by ResponseOf.
    std::uint64_t value;
};

/** Keeps what a series hands over, and stops it after `stopAfter` entries. */
class CollectingSink final : public IOtpSeriesSink {
public:
    // The default SIZE_MAX never stops the series.
    explicit CollectingSink(std::size_t stopAfter = SIZE_MAX) : m_stopAfter(stopAfter) {}
    bool OnOtpSeriesEntry(std::int32_t count, std::uint64_t value) override
    {
        entries.push_back({count, value});
        // False once stopAfter entries are in: with 2, the first entry returns true and the second
        // false.
        return entries.size() < m_stopAfter;
    }
    std::vector<SeriesEntry> entries;

private:
    std::size_t m_stopAfter;
};

// ---------------------------------------------------------------------------
// Challenge text

struct ChallengeCase {
    const char* name;
    std::u16string challenge;
    bool ok;
    std::int32_t count;
    // `next` is the challenge CalculateOtp should offer after this one.
    std::u16string seed, next;
};

class ChallengeTest : public testing::TestWithParam<ChallengeCase> {};

TEST_P(ChallengeTest, CountSeedAndNextChallenge)
{
    const ChallengeCase& c = GetParam();
    const auto parsed = ParseOtpChallenge(c.challenge);
    // The parser and CalculateOtp must agree on which texts are challenges.
    ASSERT_EQ(parsed.has_value(), c.ok);
    OtpRequest request{kMd5, c.challenge, u"pass phrase"};
    const OtpResult result = CalculateOtp(request);
    // A bad challenge ends before the pass phrase is touched: it stays as given, and no words are
    // made.
    if (!c.ok) {
        EXPECT_EQ(result.outcome, OtpOutcome::BadChallenge);
        EXPECT_EQ(request.passPhrase, u"pass phrase");
        EXPECT_TRUE(result.response.empty());
        EXPECT_TRUE(result.nextChallenge.empty());
        return;
    }
    EXPECT_EQ(parsed->count, c.count);
    EXPECT_EQ(parsed->seed, c.seed);
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    EXPECT_EQ(result.nextChallenge, c.next);
    // The response must equal the generator's own words for the parsed count and seed.
    EXPECT_EQ(result.response, ExpectedResponse(kMd5, c.count, c.seed, u"pass phrase"));
    // On Ok the pass phrase is emptied.
    EXPECT_TRUE(request.passPhrase.empty());
}

// The text splits at the first plain space: a count parsed from what precedes it, the trimmed rest
// as seed. The next challenge is the count less one, held at 0, so "0 Seed" and "-3 Seed" both
// give "0 Seed". A leading space leaves an empty count of 0 and " 12 seed" keeps "12 seed" as
// seed; a server line is not split here, so its method name parses as count 0. Tab and U+00A0 are
// no separators, though Unicode white space is trimmed from the seed and skipped before the count.
// Counts below INT_MIN saturate.
INSTANTIATE_TEST_SUITE_P(
    Table, ChallengeTest,
    testing::Values(ChallengeCase{"plain", u"99 seed", true, 99, u"seed", u"98 seed"},
                    ChallengeCase{"one", u"1 Seed", true, 1, u"Seed", u"0 Seed"},
                    ChallengeCase{"zero", u"0 Seed", true, 0, u"Seed", u"0 Seed"},
                    ChallengeCase{"negative", u"-3 Seed", true, -3, u"Seed", u"0 Seed"},
                    ChallengeCase{"noDigits", u"abc seed", true, 0, u"seed", u"0 seed"},
                    ChallengeCase{"stopsAtNonDigit", u"12x seed", true, 12, u"seed", u"11 seed"},
                    ChallengeCase{"trimmedCaseKept", u"12   MySeed  ", true, 12, u"MySeed", u"11 MySeed"},
                    ChallengeCase{"leadingSpace", u" 12 seed", true, 0, u"12 seed", u"0 12 seed"},
                    ChallengeCase{"innerSpace", u"12 seed ext", true, 12, u"seed ext", u"11 seed ext"},
                    ChallengeCase{"serverLine", u"otp-md5 499 ke1234", true, 0, u"499 ke1234", u"0 499 ke1234"},
                    ChallengeCase{"emptySeed", u"12 ", true, 12, u"", u"11 "},
                    ChallengeCase{"noSpace", u"12", false, 0, u"", u""},
                    ChallengeCase{"empty", u"", false, 0, u"", u""},
                    ChallengeCase{"tabIsNoSeparator", u"12\tseed", false, 0, u"", u""},
                    ChallengeCase{"noBreakSpaceIsNoSeparator", u"12\u00A0seed", false, 0, u"", u""},
                    ChallengeCase{"unicodeSpaceTrimmed", u"7 \u00A0\u3000seed\u2029\t", true, 7, u"seed", u"6 seed"},
                    ChallengeCase{"leadingWhiteSpaceInCount", u"\u00A0\t+8 s", true, 8, u"s", u"7 s"},
                    ChallengeCase{"intMin", u"-2147483648 s", true, INT_MIN, u"s", u"0 s"},
                    ChallengeCase{"belowIntMin", u"-99999999999 s", true, INT_MIN, u"s", u"0 s"}),
    [](const testing::TestParamInfo<ChallengeCase>& row) { return row.param.name; });

struct ServerLineCase {
    const char* name;
    std::u16string line;
    std::int32_t method;  // -1: not a server line
    std::u16string challenge;
};

class ServerLineTest : public testing::TestWithParam<ServerLineCase> {};

TEST_P(ServerLineTest, MethodAndChallengeSplitOff)
{
    const ServerLineCase& c = GetParam();
    const auto split = SplitOtpServerLine(c.line);
    // A split exists exactly when the case names a method.
    ASSERT_EQ(split.has_value(), c.method >= 0);
    if (split) {
        EXPECT_EQ(split->method, c.method);
        EXPECT_EQ(split->challenge, c.challenge);
    }
}

// The name must be lower case and followed by white space; "s/key" is taken as method 0. After the
// name, white-space runs are skipped and line ends trimmed, while inner spaces stay. A word "ext",
// or one starting "ext," with extension sets, is dropped with the rest of the line only when it
// comes after two words: "otp-md5 99 ext" keeps "ext" as the seed, and "next" is no ext word. A
// plain challenge without a name is no server line.
INSTANTIATE_TEST_SUITE_P(
    Table, ServerLineTest,
    testing::Values(ServerLineCase{"md4", u"otp-md4 99 TeSt", 0, u"99 TeSt"},
                    ServerLineCase{"md5WithExt", u"otp-md5 99 TeSt ext", 1, u"99 TeSt"},
                    ServerLineCase{"sha1", u"otp-sha1 42 ke1234", 2, u"42 ke1234"},
                    ServerLineCase{"rmd160ExtAndLineEnd", u"otp-rmd160 7 seed\text\r\n", 3, u"7 seed"},
                    ServerLineCase{"whiteSpaceRunAfterTheName", u"otp-md5\t \u00A099 TeSt", 1, u"99 TeSt"},
                    ServerLineCase{"innerSpacesKeptLineEndTrimmed", u"otp-md5 99  TeSt \r\n", 1, u"99  TeSt"},
                    ServerLineCase{"extAsTheSeedStays", u"otp-md5 99 ext", 1, u"99 ext"},
                    ServerLineCase{"extOnlyAsAWord", u"otp-md5 99 next", 1, u"99 next"},
                    ServerLineCase{"extWithExtensionSets", u"otp-md5 123 mi1234 ext,foo,x-bar", 1, u"123 mi1234"},
                    ServerLineCase{"extAlone", u"otp-md5 ext", 1, u"ext"},
                    ServerLineCase{"nameAlone", u"otp-md5 ", 1, u""},
                    ServerLineCase{"noWhiteSpaceAfterTheName", u"otp-md5", -1, u""},
                    ServerLineCase{"longerName", u"otp-md55 99 TeSt", -1, u""},
                    ServerLineCase{"upperCase", u"OTP-MD5 99 TeSt", -1, u""},
                    ServerLineCase{"leadingSpace", u" otp-md5 99 TeSt", 1, u"99 TeSt"},
                    ServerLineCase{"whiteSpaceAround", u"\t\u00A0 otp-sha1 42 ke1234 ext \n", 2, u"42 ke1234"},
                    ServerLineCase{"lineEndAfterTheName", u"otp-md5\n", 1, u""},
                    ServerLineCase{"whiteSpaceOnly", u" \t\r\n", -1, u""},
                    ServerLineCase{"leadingSpacePlainChallenge", u" 99 TeSt", -1, u""},
                    ServerLineCase{"unknownMethod", u"otp-sha256 99 TeSt", -1, u""},
                    ServerLineCase{"plainChallenge", u"99 TeSt ext", -1, u""},
                    ServerLineCase{"sKeyIsMd4", u"s/key 99 ke1234", 0, u"99 ke1234"},
                    ServerLineCase{"sKeyWithExtAndTab", u"s/key\t99 ke1234 ext", 0, u"99 ke1234"},
                    ServerLineCase{"sKeyUpperCase", u"S/KEY 99 ke1234", -1, u""},
                    ServerLineCase{"sKeyAlone", u"s/key", -1, u""},
                    ServerLineCase{"sKeyLonger", u"s/keys 99 ke1234", -1, u""},
                    ServerLineCase{"namePrefixOnly", u"otp- 99 ke1234", -1, u""}),
    [](const testing::TestParamInfo<ServerLineCase>& row) { return row.param.name; });

struct CountCase {
    std::u16string text;
    std::int32_t count;
};

class ParseOtpCountTest : public testing::TestWithParam<CountCase> {};

// Counts saturate at the int32 ends; leading zeros and one sign directly before the digits are
// allowed, leading Unicode white space is skipped, and the first unit that is not an ASCII digit
// ends the number. Text without digits gives 0.
TEST_P(ParseOtpCountTest, SaturatesAndStopsAtNonDigits)
{
    EXPECT_EQ(ParseOtpCount(GetParam().text), GetParam().count) << Narrow(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseOtpCountTest,
                         testing::Values(CountCase{u"2147483647", INT_MAX}, CountCase{u"2147483648", INT_MAX},
                                         CountCase{u"99999999999999999999999", INT_MAX},
                                         CountCase{u"-2147483648", INT_MIN}, CountCase{u"-2147483649", INT_MIN},
                                         CountCase{u"-000000000000000000000012", -12}, CountCase{u"+", 0},
                                         CountCase{u"- 5", 0}, CountCase{u"--5", 0}, CountCase{u"\u200A\u2028-5", -5},
                                         // Only ASCII digits count: Arabic-Indic and full-width digits stop the number.
                                         CountCase{u"1\u0662", 1}, CountCase{u"\uFF13", 0},
                                         // U+200B is not white space.
                                         CountCase{u"\u200B5", 0}));

// ---------------------------------------------------------------------------
// CalculateOtp

TEST(CalculateOtp, RfcVectorThroughTheWholeRequest)
{
    // The RFC 2289 Appendix C md5 row for count 99, seed "TeSt" and "This is a test.".
    OtpRequest request{kMd5, u"99 TeSt", u"This is a test."};
    const OtpResult result = CalculateOtp(request);
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    EXPECT_EQ(result.response, u"BAIL TUFT BITS GANG CHEF THY ");
    EXPECT_EQ(result.nextChallenge, u"98 TeSt");
    EXPECT_TRUE(request.passPhrase.empty());
}

TEST(CalculateOtp, RfcSha1OrderAnswersTheRfcSha1RowsAndLeavesTheOtherMethods)
{
    for (const auto& [challenge, response] :
         {std::pair{u"0 TeSt", u"MILT VARY MAST OK SEES WENT "}, std::pair{u"1 TeSt", u"CART OTTO HIVE ODE VAT NUT "},
          std::pair{u"99 TeSt", u"GAFF WAIT SKID GIG SKY EYED "}}) {
        // Method 2 in the RFC order must give the RFC's otp-sha1 words for counts 0, 1 and 99.
        OtpRequest request{2, challenge, u"This is a test."};
        const OtpResult result = CalculateOtp(request, nullptr, OtpFoldOrder::RfcSha1);
        ASSERT_EQ(result.outcome, OtpOutcome::Ok);
        EXPECT_EQ(result.response, response);
        EXPECT_TRUE(request.passPhrase.empty());
    }
    // For the other methods the RFC order changes nothing.
    for (const std::int32_t method : {0, 1, 3}) {
        OtpRequest rfc{method, u"7 seed", u"pass phrase"};
        OtpRequest plain{method, u"7 seed", u"pass phrase"};
        EXPECT_EQ(CalculateOtp(rfc, nullptr, OtpFoldOrder::RfcSha1).response, CalculateOtp(plain).response) << method;
    }
}

TEST(CalculateOtp, UnknownMethodLeavesSpacesOfThePassPhraseLength)
{
    for (const std::int32_t method : {-1, 4, INT_MIN}) {
        OtpRequest request{method, u"99 seed", u"secret"};
        const OtpResult result = CalculateOtp(request);
        EXPECT_EQ(result.outcome, OtpOutcome::UnknownMethod) << method;
        // "secret" has six units, so six spaces replace it; both outputs stay empty.
        EXPECT_EQ(request.passPhrase, u"      ") << method;
        EXPECT_TRUE(result.response.empty());
        EXPECT_TRUE(result.nextChallenge.empty());
    }
}

TEST(CalculateOtp, PassPhraseTakesTheLowByteOfEachUnit)
{
    // U+0141 keeps its low byte 0x41, 'A', and U+FF00 keeps 0x00, so the wide text hashes as "Ab"
    // followed by a NUL byte, which is kept rather than taken as an end.
    OtpRequest wide{kMd5, u"5 seed", u"\u0141b\uFF00"};
    OtpRequest narrow{kMd5, u"5 seed", std::u16string(u"Ab\0", 3)};
    EXPECT_EQ(CalculateOtp(wide).response, CalculateOtp(narrow).response);
}

TEST(CalculateOtp, EmptyPassPhraseAndSeedAreComputed)
{
    // "0 " is a valid challenge with an empty seed; the next challenge stays "0 " since count 0 is
    // not lowered.
    OtpRequest request{0, u"0 ", u""};
    const OtpResult result = CalculateOtp(request);
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    EXPECT_EQ(result.response, ExpectedResponse(0, 0, u"", u""));
    EXPECT_EQ(result.nextChallenge, u"0 ");
}

TEST(CalculateOtp, ResponseIsSixUpperCaseWordsEachFollowedByASpace)
{
    // For each method: six upper-case words, no leading space, and a space after each word, the
    // last included.
    for (std::int32_t method = 0; method < 4; ++method) {
        OtpRequest request{method, u"3 seed", u"pass phrase"};
        const std::u16string response = CalculateOtp(request).response;
        std::size_t spaces = 0;
        for (const char16_t c : response) {
            spaces += c == u' ';
            EXPECT_TRUE(c == u' ' || (c >= u'A' && c <= u'Z')) << method;
        }
        EXPECT_EQ(spaces, 6u) << method;
        ASSERT_FALSE(response.empty());
        EXPECT_NE(response.front(), u' ');
        EXPECT_EQ(response.back(), u' ');
    }
}

// ---------------------------------------------------------------------------
// Observer and series

class RecordingObserver final : public IChainObserver {
public:
    explicit RecordingObserver(std::uint64_t stopAt = 0) : m_stopAt(stopAt) {}
    bool OnChainProgress(std::uint64_t done, std::uint64_t due) override
    {
        // Each report is (passes done, passes due).
        reports.push_back({done, due});
        return done != m_stopAt;
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;

private:
    std::uint64_t m_stopAt;
};

TEST(CalculateOtp, ObserverSeesProgressAndTheSameResult)
{
    constexpr std::uint64_t every = IChainObserver::kChainReportEvery;
    // 2 * every + 5 passes go past two periodic reports without the last pass landing on one.
    const std::int32_t count = 2 * every + 5;
    const std::string text = std::to_string(count) + " seed";
    const std::u16string challenge(text.begin(), text.end());

    RecordingObserver observer;
    OtpRequest watched{3, challenge, u"pass phrase"};
    OtpRequest plain{3, challenge, u"pass phrase"};
    const OtpResult result = CalculateOtp(watched, &observer);
    const OtpResult expected = CalculateOtp(plain);
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    EXPECT_EQ(result.response, expected.response);
    EXPECT_EQ(result.nextChallenge, expected.nextChallenge);
    // Count n is n + 1 passes, all of them due from the start.
    const std::uint64_t due = count + 1;
    // A report at each multiple of kChainReportEvery, then one at the last pass.
    EXPECT_EQ(observer.reports, (decltype(observer.reports){{every, due}, {2 * every, due}, {due, due}}));
}

TEST(CalculateOtp, ObserverCancelLeavesSpacesAndNoOutput)
{
    // Each stop falls on the observer's first report: for 20000 the periodic report at
    // kChainReportEvery, for count 0 the single report at pass 1.
    for (const std::uint64_t stopAt : {std::uint64_t(IChainObserver::kChainReportEvery), std::uint64_t(1)}) {
        RecordingObserver observer(stopAt);
        OtpRequest request{1, stopAt == 1 ? u"0 seed" : u"20000 seed", u"secret"};
        const OtpResult result = CalculateOtp(request, &observer);
        EXPECT_EQ(result.outcome, OtpOutcome::Cancelled) << stopAt;
        // A cancel overwrites the pass phrase with spaces, as an unknown method does.
        EXPECT_EQ(request.passPhrase, u"      ");
        EXPECT_TRUE(result.response.empty());
        EXPECT_TRUE(result.nextChallenge.empty());
        // After the observer says stop, no further report comes.
        EXPECT_EQ(observer.reports.size(), 1u) << "the chain goes on after a stop";
    }
}

struct SeriesCase {
    const char* name;
    std::int32_t method;
    std::u16string challenge;
    std::uint32_t responses;
    // The counts the sink must receive, in order.
    std::vector<std::int32_t> counts;
};

class SeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTest, OneChainEqualsSeparateCalculations)
{
    const SeriesCase& c = GetParam();
    OtpRequest request{c.method, c.challenge, u"pass phrase"};
    OtpSeriesOptions options;
    options.responses = c.responses;
    CollectingSink sink;
    const OtpSeriesResult series = CalculateOtpSeries(request, options, sink);
    ASSERT_EQ(series.outcome, OtpOutcome::Ok);
    EXPECT_TRUE(request.passPhrase.empty());

    OtpRequest single{c.method, c.challenge, u"pass phrase"};
    // The series' next challenge is the one a single calculation gives, whatever the number of
    // responses.
    EXPECT_EQ(series.nextChallenge, CalculateOtp(single).nextChallenge);

    ASSERT_EQ(sink.entries.size(), c.counts.size());
    const std::u16string seed = ParseOtpChallenge(c.challenge)->seed;
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
        EXPECT_EQ(sink.entries[i].count, c.counts[i]);
        // Each entry must spell what a separate calculation for its own count spells.
        EXPECT_EQ(ResponseOf(sink.entries[i].value), ExpectedResponse(c.method, c.counts[i], seed, u"pass phrase"))
            << c.counts[i];
    }
}

// Entries run from the challenge's count downwards and end at count 0: "3 seed" asked for 10 gives
// four. A negative count gives one entry with that count; asking for none gives none and still
// ends Ok.
INSTANTIATE_TEST_SUITE_P(Table, SeriesTest,
                         testing::Values(SeriesCase{"md4", 0, u"20 seed", 4, {20, 19, 18, 17}},
                                         SeriesCase{"md5", 1, u"3 seed", 10, {3, 2, 1, 0}},
                                         SeriesCase{"sha1", 2, u"1 seed", 1, {1}},
                                         SeriesCase{"rmd160", 3, u"9 Seed", 2, {9, 8}},
                                         SeriesCase{"negativeCount", 1, u"-4 seed", 3, {-4}},
                                         SeriesCase{"noneAsked", 1, u"5 seed", 0, {}}),
                         [](const testing::TestParamInfo<SeriesCase>& row) { return row.param.name; });

struct WalkCase {
    const char* name;
    std::int32_t count;
    std::uint32_t responses;
};

class SeriesWalkTest : public testing::TestWithParam<WalkCase> {};

// The series walks the chain back in pieces; one chain run keeping c.responses pairs must give the
// same values, count by count.
TEST_P(SeriesWalkTest, WalkedBackInPiecesEqualsTheWholeChainKept)
{
    const WalkCase& c = GetParam();
    const std::string text = std::to_string(c.count) + " Seed";
    OtpRequest request{kMd5, std::u16string(text.begin(), text.end()), u"pass phrase"};
    OtpSeriesOptions options;
    options.responses = c.responses;
    CollectingSink sink;
    ASSERT_EQ(CalculateOtpSeries(request, options, sink).outcome, OtpOutcome::Ok);

    WordList kept;
    // The seed is passed as in the challenge; the generator lower-cases it either way.
    ASSERT_TRUE(FindOtpChain(kMd5)(c.count, Bytes("Seed"), Bytes("pass phrase"), c.responses, kept, nullptr));
    // One entry per kept pair of words.
    ASSERT_EQ(sink.entries.size(), kept.size() / 2);
    for (std::size_t i = 0; i < sink.entries.size(); ++i) {
        std::uint64_t value = 0;
        // The value's top byte is the low byte of the first word: words 0x44332211 and 0x88776655
        // make 0x1122334455667788.
        for (const std::uint32_t half : {kept[2 * i], kept[2 * i + 1]})
            for (int shift = 0; shift < 32; shift += 8)
                value = value << 8 | ((half >> shift) & 0xFFu);
        // Entry i is count c.count - i.
        EXPECT_EQ(sink.entries[i].count, c.count - static_cast<std::int32_t>(i)) << i;
        EXPECT_EQ(sink.entries[i].value, value) << i;
    }
}

// Square, one over and one under a square, the whole chain, a short top piece.
INSTANTIATE_TEST_SUITE_P(Pieces, SeriesWalkTest,
                         testing::Values(WalkCase{"Square", 300, 100}, WalkCase{"OneOverASquare", 300, 101},
                                         WalkCase{"OneUnderASquare", 300, 99}, WalkCase{"WholeChain", 150, 151},
                                         WalkCase{"MoreThanTheChain", 20, 1000}, WalkCase{"Two", 7, 2},
                                         WalkCase{"CountZero", 0, 5}),
                         [](const testing::TestParamInfo<WalkCase>& row) { return row.param.name; });

TEST(CalculateOtpSeries, RfcSha1OrderGivesTheRfcRowsFromOneChain)
{
    OtpRequest request{2, u"99 TeSt", u"This is a test."};
    OtpSeriesOptions options;
    options.responses = 100;
    // The RFC order is asked for through the options, not a fold-order argument.
    options.sha1RfcOrder = true;
    CollectingSink sink;
    const OtpSeriesResult series = CalculateOtpSeries(request, options, sink);
    ASSERT_EQ(series.outcome, OtpOutcome::Ok);
    ASSERT_EQ(sink.entries.size(), 100u);
    // RFC 2289 Appendix C, otp-sha1, "This is a test." with "TeSt".
    EXPECT_EQ(sink.entries[0].value, 0x87FEC7768B73CCF9ull);
    EXPECT_EQ(ResponseOf(sink.entries[0].value), u"GAFF WAIT SKID GIG SKY EYED ");
    EXPECT_EQ(sink.entries[98].value, 0x63D936639734385Bull);
    EXPECT_EQ(sink.entries[99].value, 0xBB9E6AE1979D8FF4ull);
    // The last of 100 entries from count 99 is count 0.
    EXPECT_EQ(sink.entries[99].count, 0);
    // The next challenge follows the request's count, not the series length.
    EXPECT_EQ(series.nextChallenge, u"98 TeSt");
}

TEST(CalculateOtpSeries, RfcOrderIsForSha1OnlyAndFailsLikeCalculateOtp)
{
    OtpSeriesOptions rfc;
    rfc.sha1RfcOrder = true;
    OtpRequest md5{kMd5, u"4 seed", u"pass phrase"};
    OtpRequest md5Plain{kMd5, u"4 seed", u"pass phrase"};
    CollectingSink md5Sink;
    // sha1RfcOrder leaves md5 alone: with the options' default number of responses a single entry
    // comes, equal to the plain answer.
    ASSERT_EQ(CalculateOtpSeries(md5, rfc, md5Sink).outcome, OtpOutcome::Ok);
    ASSERT_EQ(md5Sink.entries.size(), 1u);
    EXPECT_EQ(ResponseOf(md5Sink.entries[0].value), CalculateOtp(md5Plain).response);

    CollectingSink none;
    OtpRequest unknown{4, u"4 seed", u"secret"};
    // An unknown method fails as in CalculateOtp, with spaces over the pass phrase.
    EXPECT_EQ(CalculateOtpSeries(unknown, rfc, none).outcome, OtpOutcome::UnknownMethod);
    EXPECT_EQ(unknown.passPhrase, u"      ");

    OtpRequest bad{kMd5, u"4", u"secret"};
    // A bad challenge leaves the pass phrase as given; neither failure reaches the sink.
    EXPECT_EQ(CalculateOtpSeries(bad, rfc, none).outcome, OtpOutcome::BadChallenge);
    EXPECT_EQ(bad.passPhrase, u"secret");
    EXPECT_TRUE(none.entries.empty());
}

TEST(CalculateOtpSeries, SinkStopEndsTheSeriesAsCancelled)
{
    OtpRequest request{kMd5, u"9 seed", u"secret"};
    OtpSeriesOptions options;
    options.responses = 5;
    // The sink says stop at its second entry, so of five asked only two arrive; the series ends
    // Cancelled with no next challenge and a spaced pass phrase.
    CollectingSink sink(2);
    const OtpSeriesResult series = CalculateOtpSeries(request, options, sink);
    EXPECT_EQ(series.outcome, OtpOutcome::Cancelled);
    EXPECT_EQ(sink.entries.size(), 2u);
    EXPECT_TRUE(series.nextChallenge.empty());
    EXPECT_EQ(request.passPhrase, u"      ");
}

TEST(OtpWordIndices, AgreesWithEncode)
{
    // The ends of the range, single bits at the field boundaries, and a spread of others.
    std::vector<std::uint64_t> values = {0, ~0ull, 1, 1ull << 63, 0x8000000000000200ull, 0x50FE1962C4965880ull};
    // Fixed start for a xorshift sequence, so the 200 extra values are the same on every run.
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 200; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        values.push_back(x);
    }
    const auto generator = CreateOtpGenerator(kMd5);
    for (const std::uint64_t value : values) {
        // (h0, h1) carry x0..x7 with x0, the most significant byte of the value, lowest.
        std::uint32_t halves[2] = {};
        // Byte b, counted from the value's top, goes to half b/4 at bit 8*(b%4):
        // 0x1122334455667788 becomes halves 0x44332211 and 0x88776655.
        for (int b = 0; b < 8; ++b)
            halves[b / 4] |= std::uint32_t((value >> (56 - 8 * b)) & 0xFF) << (8 * (b % 4));
        WordList indices;
        // Encode turns the folded halves into six word indices, which OtpWordIndices must match
        // for the same value.
        generator->Encode({halves[0], halves[1]}, indices);
        const std::array<std::uint16_t, 6> fast = OtpWordIndices(value);
        EXPECT_EQ(WordList(fast.begin(), fast.end()), indices) << std::hex << value;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// COtpStepper

struct StepperCase {
    const char* name;
    std::int32_t method;
    std::u16string challenge;
    // Passes asked of each Step call.
    std::uint64_t stepPasses;
};

class StepperTest : public testing::TestWithParam<StepperCase> {};

TEST_P(StepperTest, StepsGiveWhatOneCalculationGives)
{
    const StepperCase& c = GetParam();
    OtpRequest whole{c.method, c.challenge, u"pass phrase"};
    const OtpResult expected = CalculateOtp(whole);

    OtpRequest request{c.method, c.challenge, u"pass phrase"};
    COtpStepper stepper;
    // Start takes the request as CalculateOtp does and empties the pass phrase at once.
    ASSERT_EQ(stepper.Start(request), OtpOutcome::Ok);
    EXPECT_TRUE(request.passPhrase.empty());
    std::uint64_t steps = 0;
    // Step returns true once the last pass is done; the bound keeps a stepper that never finishes
    // from hanging the test.
    while (!stepper.Step(c.stepPasses))
        ASSERT_LT(++steps, 100000u);
    EXPECT_EQ(stepper.PassesDone(), stepper.PassesDue());
    const OtpResult result = stepper.Finish();
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    EXPECT_EQ(result.response, expected.response);
    EXPECT_EQ(result.nextChallenge, expected.nextChallenge);
}

// Step sizes range from one pass to more than the whole chain; "-5 seed" is a single pass like
// count 0.
INSTANTIATE_TEST_SUITE_P(Table, StepperTest,
                         testing::Values(StepperCase{"md4_one_pass", 0, u"0 seed", 1},
                                         StepperCase{"md5_negative_count", 1, u"-5 seed", 7},
                                         StepperCase{"sha1_one_pass_a_step", 2, u"99 TeSt", 1},
                                         StepperCase{"rmd160_uneven_steps", 3, u"1000 Ke1234", 333},
                                         StepperCase{"md5_steps_beyond_the_block", 1, u"2000 x", 700},
                                         StepperCase{"md4_all_at_once", 0, u"600 seed", 1u << 20}),
                         [](const testing::TestParamInfo<StepperCase>& row) { return std::string(row.param.name); });

TEST(COtpStepper, RfcSha1OrderGivesTheRfcRows)
{
    for (const quillet_test::RfcVector& v : quillet_test::LoadRfcVectors()) {
        if (v.method != "otp-sha1")
            continue;
        const std::string text = std::to_string(v.count) + " " + v.seed;
        OtpRequest request{kOtpSha1Method, {text.begin(), text.end()}, {v.passPhrase.begin(), v.passPhrase.end()}};
        COtpStepper stepper;
        ASSERT_EQ(stepper.Start(request, OtpFoldOrder::RfcSha1), OtpOutcome::Ok);
        // One step of 1000 passes is expected to finish each row.
        ASSERT_TRUE(stepper.Step(1000));
        const std::u16string response = stepper.Finish().response;
        // The response carries the trailing space the RFC's words lack.
        EXPECT_EQ(std::string(response.begin(), response.end()), v.words + " ") << v.count;
    }
}

TEST(CalculateOtp, SeedsAreLowerCasedFromAToZ)
{
    for (const quillet_test::RfcVector& v : quillet_test::LoadSeedCaseVectors()) {
        SCOPED_TRACE(v.method + " " + v.seed);
        const std::string text = std::to_string(v.count) + " " + v.seed;
        // Method index from the vector's name; an unknown name gives the array's length, which
        // would fail as UnknownMethod.
        const auto method = std::int32_t(std::find(std::begin(kOtpMethodNames), std::end(kOtpMethodNames), v.method)
                                         - std::begin(kOtpMethodNames));
        OtpRequest request{method, {text.begin(), text.end()}, {v.passPhrase.begin(), v.passPhrase.end()}};
        // The RFC order, so the otp-sha1 rows compare with the RFC's words.
        const OtpResult result = CalculateOtp(request, nullptr, OtpFoldOrder::RfcSha1);
        ASSERT_EQ(result.outcome, OtpOutcome::Ok);
        EXPECT_EQ(std::string(result.response.begin(), result.response.end()), v.words + " ");
    }
}

TEST(COtpStepper, FailuresEndAsCalculateOtpEnds)
{
    OtpRequest bad{1, u"99", u"secret"};
    COtpStepper stepper;
    // Bad challenge: the pass phrase is left as given.
    EXPECT_EQ(stepper.Start(bad), OtpOutcome::BadChallenge);
    EXPECT_EQ(bad.passPhrase, u"secret");

    OtpRequest unknown{7, u"99 seed", u"secret"};
    // The same stepper reused: an unknown method spaces the pass phrase, and afterwards Step does
    // nothing and Finish reports Cancelled.
    EXPECT_EQ(stepper.Start(unknown), OtpOutcome::UnknownMethod);
    EXPECT_EQ(unknown.passPhrase, u"      ");
    EXPECT_FALSE(stepper.Step(10));
    EXPECT_EQ(stepper.Finish().outcome, OtpOutcome::Cancelled);
}

TEST(CheckOtpRequest, DecidesAsTheCalculationsDoWithoutThePassPhrase)
{
    // The challenge is judged before the method: a bad challenge with an unknown method is a bad challenge.
    const struct {
        std::int32_t method;
        std::u16string challenge;
        OtpOutcome outcome;
    } cases[] = {
        {1, u"99 seed", OtpOutcome::Ok},
        {3, u"0 ", OtpOutcome::Ok},
        {1, u"99", OtpOutcome::BadChallenge},
        {1, u"", OtpOutcome::BadChallenge},
        {1, u"99\tseed", OtpOutcome::BadChallenge},
        {7, u"99", OtpOutcome::BadChallenge},
        {-1, u"99 seed", OtpOutcome::UnknownMethod},
        {4, u"99 seed", OtpOutcome::UnknownMethod},
    };
    // Each case must get the same outcome from CheckOtpRequest, which takes no pass phrase, from
    // CalculateOtp and from Start.
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.method) + " " + std::string(c.challenge.begin(), c.challenge.end());
        EXPECT_EQ(CheckOtpRequest(c.method, c.challenge), c.outcome) << label;
        OtpRequest whole{c.method, c.challenge, u"secret"};
        EXPECT_EQ(CalculateOtp(whole).outcome, c.outcome) << label;
        OtpRequest stepped{c.method, c.challenge, u"secret"};
        EXPECT_EQ(COtpStepper().Start(stepped), c.outcome) << label;
    }
}

TEST(COtpStepper, AbandonedOrUnfinishedGivesNoResult)
{
    OtpRequest request{1, u"5000 seed", u"secret"};
    COtpStepper stepper;
    ASSERT_EQ(stepper.Start(request), OtpOutcome::Ok);
    EXPECT_FALSE(stepper.Step(100));
    // After Step(100), 101 passes count as done, of 5001 due for count 5000.
    EXPECT_EQ(stepper.PassesDone(), 101u);
    EXPECT_EQ(stepper.PassesDue(), 5001u);
    // Abandon ends the calculation: later Steps do nothing and Finish reports Cancelled.
    stepper.Abandon();
    EXPECT_FALSE(stepper.Step(10000));
    EXPECT_EQ(stepper.Finish().outcome, OtpOutcome::Cancelled);

    // Finish before the last pass is a cancel too, and ends the calculation.
    ASSERT_EQ(stepper.Start(request = OtpRequest{1, u"5000 seed", u"secret"}), OtpOutcome::Ok);
    stepper.Step(10);
    // Finishing after only part of the passes is a cancel; PassesDue then reads 0.
    EXPECT_EQ(stepper.Finish().outcome, OtpOutcome::Cancelled);
    EXPECT_EQ(stepper.PassesDue(), 0u);
}
