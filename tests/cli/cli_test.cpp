// quillet-cli's tables run RunCli in this process, with string streams for its
// output; only what needs a process of its own starts the built program: the
// terminal, and an output device that refuses the write.

#include "process.h"

#include "cli/cli.h"
#include "cli/reinit.h"
#include "core/otp.h"
#include "tests/core/rfc2289_vectors.h"

#include <quillet/version.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;

constexpr const char* kPassPhrase = "This is a test.";
constexpr const char* kInput = "This is a test.\n";
// otp-md5, count 99, seed TeSt, from RFC 2289's examples.
constexpr const char* kMd5Words = "BAIL TUFT BITS GANG CHEF THY";
constexpr const char* kMd5Hex = "50FE 1962 C496 5880";

// Each UTF-16 code unit becomes one char, so only ASCII text comes through unchanged; it is used
// here on the core's responses of capital words.
std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

/** The response the core gives for one request, with single spaces between the words. */
std::string CoreWords(std::int32_t method, const std::u16string& challenge, const std::u16string& passPhrase)
{
    // The request holds the method, the challenge text "COUNT SEED" and the pass phrase, as
    // CalculateOtp takes them.
    OtpRequest request{method, challenge, passPhrase};
    const OtpResult result = CalculateOtp(request);
    // EXPECT_EQ only records a failure in the running test, so the words are still returned and
    // compared even when the outcome is not Ok.
    EXPECT_EQ(result.outcome, OtpOutcome::Ok);
    std::string words = Narrow(result.response);
    // Drops the response's last character, so that adding "\n" gives the line the CLI prints; an
    // empty response is left as it is.
    if (!words.empty()) {
        words.pop_back();
    }
    return words;
}

/** Rows print as their names in test output. */
template <class Case>
requires requires(const Case& c)
{
    // The constraint limits this overload to row types that have a `name` member. gtest finds it
    // through argument-dependent lookup for the row structs declared in this namespace.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

/** Names each row of a table after its `name`. */
struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        // gtest needs each name to be unique within an instantiation and made only of letters,
        // digits and underscores, so every table's names are written that way.
        return row.param.name;
    }
};

std::string Grouped(const std::string& hex)
{
    // Splits sixteen hex digits into four groups of four: "50FE1962C4965880" becomes "50FE 1962
    // C496 5880", the form "-x" prints.
    return hex.substr(0, 4) + ' ' + hex.substr(4, 4) + ' ' + hex.substr(8, 4) + ' ' + hex.substr(12, 4);
}

// ---------------------------------------------------------------------------
// RFC 2289's examples, in words and in hex.

using quillet_test::LoadRfcVectors;
using quillet_test::RfcVector;

// Rows come from the vector loaders in rfc2289_vectors.h; each row gives method, count, seed, pass
// phrase and the expected words and hex.
class CliRfcVectorTest : public testing::TestWithParam<RfcVector> {};

TEST_P(CliRfcVectorTest, GivesWordsAndHex)
{
    const RfcVector& v = GetParam();
    // The book has tests of its own (book_test.cpp); without it, counts 0 and 1
    // still bring the note on the last logins.
    Args args{"--no-book", v.method, std::to_string(v.count), v.seed};
    // The logins-left note is expected only for counts of 10 or less. For count 3 the line reads
    // "...after this one: 3. ..."; for count 99 standard error must be empty.
    const std::string note = v.count > 10 ? ""
                                          : "quillet-cli: note: Logins left on this seed after this one: "
                                                + std::to_string(v.count)
                                                + ". \"quillet-cli --init\" re-initialises it.\n";
    // The SHA-1 vectors need the RFC's order, since CliSha1Test shows that the plain fold gives
    // other words for the same challenge.
    if (v.method == "otp-sha1") {
        args.insert(args.begin(), "--sha1-rfc-order");
    }
    // Standard input carries the pass phrase as one line, as a pipe would.
    const std::string input = v.passPhrase + "\n";

    const CliRun words = RunCliInProcess(args, input);
    EXPECT_EQ(words.status, 0);
    EXPECT_EQ(words.out, v.words + "\n");
    EXPECT_EQ(words.err, note);

    // The same request with "-x" in front must give the hex form and the same note, so the note
    // does not depend on the output form.
    args.insert(args.begin(), "-x");
    const CliRun hex = RunCliInProcess(args, input);
    EXPECT_EQ(hex.status, 0);
    EXPECT_EQ(hex.out, Grouped(v.hex) + "\n");
    EXPECT_EQ(hex.err, note);
}

std::string VectorName(const testing::TestParamInfo<RfcVector>& row)
{
    // Builds method_seed_count and turns every character that is not a letter or digit into '_':
    // "otp-md5", "TeSt", 99 gives "otp_md5_TeSt_99", which satisfies gtest's naming rule.
    std::string name = row.param.method + "_" + row.param.seed + "_" + std::to_string(row.param.count);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(CliRfc2289, CliRfcVectorTest, testing::ValuesIn(LoadRfcVectors()), VectorName);
// The same test also runs over a second table from the vectors header, under its own prefix.
INSTANTIATE_TEST_SUITE_P(CliSeedCase, CliRfcVectorTest, testing::ValuesIn(quillet_test::LoadSeedCaseVectors()),
                         VectorName);

// ---------------------------------------------------------------------------
// Every method, the window's SHA-1 fold included, answers as the core does.

struct CoreCase {
    const char* name;
    // Serves both as the core's method number and as the index into kOtpMethodNames for the method
    // operand, so the two must stay in step.
    std::int32_t method;
    // Count and seed are kept as text because they are passed as operands unchanged.
    const char* count;
    const char* seed;
};

class CliSameAsCoreTest : public testing::TestWithParam<CoreCase> {};

TEST_P(CliSameAsCoreTest, GivesTheCoresWords)
{
    const CoreCase& c = GetParam();
    // No --sha1-rfc-order here, so the SHA-1 rows check the plain fold against the core.
    const CliRun run = RunCliInProcess({kOtpMethodNames[c.method], c.count, c.seed}, kInput);
    std::u16string challenge;
    // Widens each char of "COUNT", " " and "SEED" into the challenge: {"99", " ", "alpha1"} gives
    // u"99 alpha1".
    for (const char* p : {c.count, " ", c.seed}) {
        challenge.append(p, p + std::char_traits<char>::length(p));
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, CoreWords(c.method, challenge, u"This is a test.") + "\n");
}

INSTANTIATE_TEST_SUITE_P(CliMethods, CliSameAsCoreTest,
                         testing::Values(CoreCase{"Sha1Count0", 2, "0", "TeSt"}, CoreCase{"Sha1Count1", 2, "1", "TeSt"},
                                         CoreCase{"Sha1Count99", 2, "99", "alpha1"},
                                         CoreCase{"Rmd160Count0", 3, "0", "TeSt"},
                                         CoreCase{"Rmd160Count99", 3, "99", "correct"},
                                         CoreCase{"Md4Count5", 0, "5", "ke1234"}),
                         ByName());

TEST(CliSha1Test, RfcOrderDiffersFromPlainFold)
{
    // The two runs differ only in the flag, so any difference in output comes from the SHA-1 byte
    // order alone.
    const CliRun plain = RunCliInProcess({"otp-sha1", "99", "TeSt"}, kInput);
    const CliRun rfc = RunCliInProcess({"--sha1-rfc-order", "otp-sha1", "99", "TeSt"}, kInput);
    // With the flag the answer must be exactly these words; without it, it only has to differ.
    EXPECT_EQ(rfc.out, "GAFF WAIT SKID GIG SKY EYED\n");
    EXPECT_NE(plain.out, rfc.out);
}

TEST(CliSKeyTest, OldServerLineIsMd4)
{
    // RFC 2289 Appendix C, otp-md4, "This is a test." with "TeSt" at 99.
    for (const Args& args : {Args{"s/key", "99", "TeSt"}, Args{"s/key", "99", "TeSt", "ext"},
                             Args{"-m", "otp-md4", "s/key", "99", "TeSt"}}) {
        // "s/key" is accepted in place of a method, with or without "ext", and also alongside "-m
        // otp-md4". A different -m method is refused as "two methods" in the error table.
        const CliRun run = RunCliInProcess(args, kInput);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "NOTE OUT IBIS SINK NAVE MODE\n");
    }
}

// ---------------------------------------------------------------------------
// Ways of writing the same request: pasted server lines, options, line endings.

struct FormCase {
    const char* name;
    Args args;
    std::string input;
};

class CliRequestFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(CliRequestFormTest, GivesTheSameAnswer)
{
    // Every row must give the otp-md5 words and nothing on standard error, so the rows with no
    // method also show that md5 is the default.
    const CliRun run = RunCliInProcess(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(kMd5Words) + "\n");
    EXPECT_EQ(run.err, "");
}

// OptionAndSameOperand shows that naming the same method twice is allowed; only differing methods
// are refused. CountWithLeadingZeros reads "0099" as 99. OnlyFirstLineCounts shows that input
// after the first line is ignored.
INSTANTIATE_TEST_SUITE_P(
    CliForms, CliRequestFormTest,
    testing::Values(FormCase{"ServerLine", {"otp-md5", "99", "TeSt"}, kInput},
                    FormCase{"ServerLineWithExt", {"otp-md5", "99", "TeSt", "ext"}, kInput},
                    FormCase{"DefaultMethod", {"99", "TeSt"}, kInput},
                    FormCase{"DefaultMethodWithExt", {"99", "TeSt", "ext"}, kInput},
                    FormCase{"ShortMethodOption", {"-m", "otp-md5", "99", "TeSt"}, kInput},
                    FormCase{"AttachedMethodOption", {"-motp-md5", "99", "TeSt"}, kInput},
                    FormCase{"LongMethodOptionWithEquals", {"--method=otp-md5", "99", "TeSt"}, kInput},
                    FormCase{"OptionAndSameOperand", {"--method", "otp-md5", "otp-md5", "99", "TeSt", "ext"}, kInput},
                    FormCase{"OptionAfterOperands", {"99", "TeSt", "-m", "otp-md5"}, kInput},
                    FormCase{"CountWithLeadingZeros", {"0099", "TeSt"}, kInput},
                    FormCase{"CrLfLineEnd", {"99", "TeSt"}, "This is a test.\r\n"},
                    FormCase{"NoLineEnd", {"99", "TeSt"}, "This is a test."},
                    FormCase{"OnlyFirstLineCounts", {"99", "TeSt"}, "This is a test.\nsomething else\n"}),
    ByName());

// ---------------------------------------------------------------------------
// -e and -n.

struct ExtendedCase {
    const char* name;
    Args args;
    std::string out;
};

class CliExtendedTest : public testing::TestWithParam<ExtendedCase> {};

TEST_P(CliExtendedTest, PrefixesTheResponse)
{
    // Uses kInput for every row, so only the flags change the prefix.
    const CliRun run = RunCliInProcess(GetParam().args, kInput);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, GetParam().out);
}

// "-xe" bundles -x and -e. With "-e -n 1" the count prefix "99: " comes before the RFC 2243
// "word:" tag.
INSTANTIATE_TEST_SUITE_P(
    CliRfc2243, CliExtendedTest,
    testing::Values(ExtendedCase{"Words", {"-e", "99", "TeSt"}, std::string("word:") + kMd5Words + "\n"},
                    ExtendedCase{"Hex", {"--extended", "--hex", "99", "TeSt"}, std::string("hex:") + kMd5Hex + "\n"},
                    ExtendedCase{"BundledFlags", {"-xe", "99", "TeSt"}, std::string("hex:") + kMd5Hex + "\n"},
                    ExtendedCase{
                        "Numbered", {"-e", "-n", "1", "99", "TeSt"}, std::string("99: word:") + kMd5Words + "\n"}),
    ByName());

struct SeriesCase {
    // Names the row. The other fields are flags put before -n, the method operand, the starting
    // count, and N, the number of responses asked for.
    const char* name;
    Args flags;
    const char* method;
    int count;
    int responses;
};

class CliSeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(CliSeriesTest, MatchesSeparateRuns)
{
    const SeriesCase& c = GetParam();
    Args args = c.flags;
    // The seed is always alpha1; the flags stay in front so that the separate runs below get the
    // same options.
    args.insert(args.end(), {"-n", std::to_string(c.responses), c.method, std::to_string(c.count), "alpha1"});
    const CliRun series = RunCliInProcess(args, kInput);

    std::string expected;
    // Counts down from c.count, stopping after c.responses lines or at zero, whichever comes
    // first. ThreeOfFive gives 5, 4, 3; StopsAtZero (count 2, ten asked) gives only 2, 1, 0.
    for (int count = c.count; count >= 0 && count > c.count - c.responses; --count) {
        Args single = c.flags;
        single.insert(single.end(), {c.method, std::to_string(count), "alpha1"});
        // Each line of the series must equal "COUNT: " followed by the output of a separate run at
        // that count with the same flags.
        expected += std::to_string(count) + ": " + RunCliInProcess(single, kInput).out;
    }
    EXPECT_EQ(series.status, 0);
    EXPECT_EQ(series.out, expected);
}

TEST(CliSeriesTest, LongListMatchesSeparateRunsAtItsEndsAndBetween)
{
    // Long enough that the chain is walked back in many pieces.
    constexpr int kCount = 5000;
    constexpr int kResponses = 4500;
    // 4500 responses from count 5000 run down to count 501. Each line is "COUNT: " plus four hex
    // groups because of -x.
    const CliRun series =
        RunCliInProcess({"-x", "-n", std::to_string(kResponses), "otp-md4", std::to_string(kCount), "ke1234"}, kInput);
    ASSERT_EQ(series.status, 0) << series.err;
    std::vector<std::string> lines;
    // Splits at each '\n'; text after the last newline would be left out, and the size check below
    // would then catch it.
    for (std::size_t from = 0, to; (to = series.out.find('\n', from)) != std::string::npos; from = to + 1) {
        lines.push_back(series.out.substr(from, to - from));
    }
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kResponses));
    for (int i = 0; i < kResponses; ++i) {
        // The first and last few, and a spread between that falls on no round step.
        if (i > 2 && i < kResponses - 3 && i % 97 != 0) {
            continue;
        }
        const int count = kCount - i;
        const CliRun single = RunCliInProcess({"-x", "otp-md4", std::to_string(count), "ke1234"}, kInput);
        // The streamed `<< i` names the failing line's index in the test output.
        EXPECT_EQ(lines[i] + "\n", std::to_string(count) + ": " + single.out) << i;
    }
}

// CountZero asks for four responses at count 0 and must get only the "0: " line. RfcSha1 checks
// that the series honours --sha1-rfc-order.
INSTANTIATE_TEST_SUITE_P(CliCounts, CliSeriesTest,
                         testing::Values(SeriesCase{"ThreeOfFive", {}, "otp-md5", 5, 3},
                                         SeriesCase{"StopsAtZero", {"-x"}, "otp-sha1", 2, 10},
                                         SeriesCase{"CountZero", {}, "otp-rmd160", 0, 4},
                                         SeriesCase{"One", {}, "otp-md4", 3, 1},
                                         SeriesCase{"RfcSha1", {"--sha1-rfc-order"}, "otp-sha1", 4, 5}),
                         ByName());

// ---------------------------------------------------------------------------
// Bytes of the pass phrase become the same text the window would hand over.

struct TextCase {
    const char* name;
    // The raw bytes given on standard input.
    std::string input;
    // The UTF-16 text the core must receive for those bytes.
    std::u16string passPhrase;
};

class CliPassPhraseTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(CliPassPhraseTextTest, GivesTheCoresWordsForTheText)
{
    // No method is named, so the default method's answer is compared with the core's method 1 for
    // the expected text.
    const CliRun run = RunCliInProcess({"99", "TeSt"}, GetParam().input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, CoreWords(1, u"99 TeSt", GetParam().passPhrase) + "\n");
}

// Well-formed UTF-8 is decoded; FourBytes becomes a surrogate pair in the u16string. Each byte of
// a malformed sequence (overlong, encoded surrogate, cut off at the end), and a lone Latin-1 byte,
// becomes the code unit of the same value: "\xC0\xAF" gives U+00C0 U+00AF.
INSTANTIATE_TEST_SUITE_P(CliUtf8, CliPassPhraseTextTest,
                         testing::Values(TextCase{"TwoByteLetter", "caf\xC3\xA9 au lait\n", u"caf\u00E9 au lait"},
                                         TextCase{"Latin1Byte", "caf\xE9 au lait\n", u"caf\u00E9 au lait"},
                                         TextCase{"AboveLatin1", "\xC5\x81ukasz pass\n", u"\u0141ukasz pass"},
                                         TextCase{"ThreeBytes", "\xE2\x82\xAC for a pass\n", u"\u20AC for a pass"},
                                         TextCase{"FourBytes", "\xF0\x9F\x98\x80 smile key\n", u"\U0001F600 smile key"},
                                         TextCase{"OverLong", "\xC0\xAF over long\n", u"\u00C0\u00AF over long"},
                                         TextCase{"EncodedSurrogate", "\xED\xA0\x80 surrogate\n",
                                                  u"\u00ED\u00A0\u0080 surrogate"},
                                         TextCase{"CutAtEnd", "pass phrase \xE2\x82", u"pass phrase \u00E2\u0082"}),
                         ByName());

// ---------------------------------------------------------------------------
// --init: RFC 2243's re-initialisation line.

constexpr const char* kNewPassPhrase = "a new pass phrase";

/** "init-word:CURRENT:ALG COUNT SEED:NEW\n" cut at its colons; empty when it has not four fields and a line end. */
std::vector<std::string> InitFields(const std::string& line)
{
    // Requires exactly one '\n' and requires it to be last, so two lines or a missing line end
    // give an empty result.
    if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1) {
        return {};
    }
    std::vector<std::string> fields;
    std::size_t from = 0;
    // Cuts at every colon. "init-hex:A:md5 1 x:B\n" gives "init-hex", "A", "md5 1 x", and then the
    // last field below.
    for (std::size_t colon; (colon = line.find(':', from)) != std::string::npos; from = colon + 1) {
        fields.push_back(line.substr(from, colon - from));
    }
    // The last field stops before the '\n'.
    fields.push_back(line.substr(from, line.size() - 1 - from));
    // A colon inside any field makes more than four fields, and that also yields the empty result.
    return fields.size() == 4 ? fields : std::vector<std::string>{};
}

/** Six words of one to four capitals, or four groups of four upper-case hex digits; single spaces between. */
bool IsOtpText(const std::string& text, bool hex)
{
    std::vector<std::string> parts;
    std::istringstream split(text);
    // Splits at single spaces. Two adjacent spaces, or a leading space, give an empty part that
    // fails the size checks below.
    for (std::string part; std::getline(split, part, ' ');) {
        parts.push_back(part);
    }
    const auto partIs = [hex](const std::string& part) {
        const auto allOf = [&part](auto is) { return std::all_of(part.begin(), part.end(), is); };
        // Hex parts must be exactly four digits, with upper-case A to F only. Word parts must be
        // one to four capitals.
        return hex ? part.size() == 4 && allOf([](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); })
                   : part.size() >= 1 && part.size() <= 4 && allOf([](char c) { return c >= 'A' && c <= 'Z'; });
    };
    // Requires six parts in word form and four in hex form.
    return parts.size() == (hex ? 4u : 6u) && std::all_of(parts.begin(), parts.end(), partIs);
}

/** RFC 2243's new-params: "md4", "md5" or "sha1", a count of up to four digits, a seed of 1 to 16 letters and digits. */
bool IsNewParams(const std::string& text)
{
    std::istringstream split(text);
    std::string algorithm, count, seed, more;
    // Takes the first three space-separated fields; a missing field stays empty and fails the
    // checks below.
    std::getline(split, algorithm, ' ');
    std::getline(split, count, ' ');
    std::getline(split, seed, ' ');
    const auto digits = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    const auto alnum = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    // The final comparison rebuilds the text from the three fields. It rejects what the field
    // checks let through, such as a trailing space: "md5 499 x " splits into valid fields but is
    // not equal to "md5 499 x".
    return (algorithm == "md4" || algorithm == "md5" || algorithm == "sha1") && !count.empty() && count.size() <= 4
           && digits(count) && !seed.empty() && seed.size() <= 16 && alnum(seed) && !std::getline(split, more)
           && algorithm + ' ' + count + ' ' + seed == text;
}

TEST(CliInitTest, RfcExamplesOfBothForms)
{
    // RFC 2243's examples: the current pass phrase kept (empty second line), a new seed.
    const std::string input = std::string(kInput) + "\n";
    // "ext" is accepted with --init as it is without it.
    const CliRun words = RunCliInProcess({"--init", "--new-seed", "ke1235", "otp-md5", "499", "ke1234", "ext"}, input);
    EXPECT_EQ(words.status, 0) << words.err;
    EXPECT_EQ(words.out, "init-word:BOND FOGY DRAB NE RISE MART:md5 499 ke1235:RED HERD NOW BEAN PA BURG\n");
    EXPECT_EQ(words.err, "");
    // "--new-seed=" takes its value attached, like the other long options.
    const CliRun hex = RunCliInProcess({"--init", "-x", "--new-seed=ke1235", "otp-md5", "499", "ke1234"}, input);
    EXPECT_EQ(hex.status, 0) << hex.err;
    EXPECT_EQ(hex.out, "init-hex:5BF0 75D9 959D 036F:md5 499 ke1235:3712 DCB4 AA53 16C1\n");
}

struct InitCase {
    const char* name;
    // Output flags that both the --init run and the comparison runs get.
    Args flags;  // -x, --sha1-rfc-order
    const char* method;
    const char* count;
    const char* newMethod;  // nullptr: the challenge's
    const char* newCount;   // nullptr: the default
    // The algorithm name expected in new-params, without the "otp-" prefix.
    const char* algorithm;
    // The count expected in new-params; it must match newCount when one is given, and is 499
    // otherwise in the rows below.
    const char* expectedCount;
};

class CliInitGrammarTest : public testing::TestWithParam<InitCase> {};

TEST_P(CliInitGrammarTest, FieldsFollowRfc2243AndTheChain)
{
    const InitCase& c = GetParam();
    Args args = c.flags;
    // The new seed is fixed so that new-params can be compared exactly.
    args.insert(args.end(), {"--init", "--new-seed", "Fresh99"});
    if (c.newMethod != nullptr) {
        args.insert(args.end(), {"--new-method", c.newMethod});
    }
    if (c.newCount != nullptr) {
        args.insert(args.end(), {"--new-count", c.newCount});
    }
    args.insert(args.end(), {c.method, c.count, "ke1234"});
    // Standard input gives the current pass phrase on the first line and the new one on the
    // second.
    const CliRun run = RunCliInProcess(args, std::string(kInput) + kNewPassPhrase + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Several rows use counts of 10 or less and standard error must still be empty, so --init
    // brings no logins-left note.
    EXPECT_EQ(run.err, "");

    // Hex form is chosen by "-x" among the row's flags; --sha1-rfc-order alone leaves words.
    const bool hex = std::find(c.flags.begin(), c.flags.end(), "-x") != c.flags.end();
    const std::vector<std::string> fields = InitFields(run.out);
    ASSERT_EQ(fields.size(), 4u) << run.out;
    EXPECT_EQ(fields[0], hex ? "init-hex" : "init-word");
    EXPECT_TRUE(IsOtpText(fields[1], hex)) << fields[1];
    EXPECT_TRUE(IsNewParams(fields[2])) << fields[2];
    EXPECT_TRUE(IsOtpText(fields[3], hex)) << fields[3];
    EXPECT_EQ(fields[2], std::string(c.algorithm) + " " + c.expectedCount + " Fresh99");
    // CURRENT at the challenge's count with the current pass phrase, NEW at the new
    // count itself with the new one, both as the plain calculation gives them.
    Args current = c.flags;
    current.insert(current.end(), {c.method, c.count, "ke1234"});
    // CURRENT must equal a plain run of the challenge with the same flags and the current pass
    // phrase.
    EXPECT_EQ(fields[1] + "\n", RunCliInProcess(current, kInput).out);
    Args next = c.flags;
    // NEW uses the new method, or the challenge's own method when none is given, at the expected
    // count with seed Fresh99. In Md5ToSha1RfcOrder the flag makes the new SHA-1 part follow the
    // RFC's order too.
    next.insert(next.end(), {c.newMethod != nullptr ? c.newMethod : c.method, c.expectedCount, "Fresh99"});
    EXPECT_EQ(fields[3] + "\n", RunCliInProcess(next, std::string(kNewPassPhrase) + "\n").out);
}

// Rows without --new-count expect 499. SKeyToMd4 shows that an s/key challenge re-initialises as
// md4. Md5Hex and Sha1Words check new counts of 100 and 9999.
INSTANTIATE_TEST_SUITE_P(
    CliRfc2243, CliInitGrammarTest,
    testing::Values(InitCase{"Md4Words", {}, "otp-md4", "12", nullptr, nullptr, "md4", "499"},
                    InitCase{"Md5Hex", {"-x"}, "otp-md5", "7", nullptr, "100", "md5", "100"},
                    InitCase{"Sha1Words", {}, "otp-sha1", "3", nullptr, "9999", "sha1", "9999"},
                    InitCase{"Sha1RfcOrderHex", {"-x", "--sha1-rfc-order"}, "otp-sha1", "99", nullptr, "1", "sha1",
                             "1"},
                    InitCase{"Sha1RfcOrderToMd5", {"--sha1-rfc-order"}, "otp-sha1", "5", "otp-md5", nullptr, "md5",
                             "499"},
                    InitCase{"Md5ToSha1RfcOrder", {"--sha1-rfc-order"}, "otp-md5", "0", "otp-sha1", nullptr, "sha1",
                             "499"},
                    InitCase{"SKeyToMd4", {}, "s/key", "40", nullptr, nullptr, "md4", "499"}),
    ByName());

TEST(CliInitTest, FromAFileTakesTwoLinesAndLeavesTheRest)
{
    // A real file, not a pipe, so that the offset left behind shows exactly how far RunCli read.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string content = std::string(kInput) + "\nfor the next program\n";
    ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), file), content.size());
    ASSERT_EQ(std::fflush(file), 0);
    const int fd = fileno(file);
    // Rewinds to the start, since the fwrite above left the offset at the end.
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);

    const std::vector<std::string_view> args{"--init", "--new-seed", "ke1235", "otp-md5", "499", "ke1234"};
    std::ostringstream out;
    std::ostringstream err;
    // RunCli reads the descriptor itself; out and err are string streams, so nothing reaches the
    // real terminal.
    EXPECT_EQ(RunCli(args, fd, out, err), CliStatus::Ok) << err.str();
    EXPECT_EQ(out.str(), "init-word:BOND FOGY DRAB NE RISE MART:md5 499 ke1235:RED HERD NOW BEAN PA BURG\n");
    // Zeroed and read into at most 63 bytes, so EXPECT_STREQ always finds a terminator.
    char rest[64] = {};
    // 21 is the length of "for the next program\n"; any read past the two lines RunCli needs would
    // leave fewer bytes here.
    EXPECT_EQ(read(fd, rest, sizeof rest - 1), 21);
    EXPECT_STREQ(rest, "for the next program\n");
    std::fclose(file);
}

TEST(CliInitTest, EmptyNewPassPhraseKeepsTheCurrentOne)
{
    // "\r\n" alone counts as an empty line, so the current pass phrase is kept.
    const CliRun kept = RunCliInProcess({"--init", "--new-seed", "ke1235", "99", "ke1234"}, std::string(kInput) + "\r\n");
    // Typing the current pass phrase again as the new one must give the same line as keeping it.
    const CliRun same = RunCliInProcess({"--init", "--new-seed", "ke1235", "99", "ke1234"}, std::string(kInput) + kInput);
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, same.out);
}

TEST(CliInitTest, DrawnSeedIsInTheServersPatternAndNew)
{
    // Two lower-case letters and four or five digits.
    const auto inPattern = [](const std::string& seed) {
        // Seeds must be six or seven characters, two lower-case letters followed by digits only.
        const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
        return (seed.size() == 6 || seed.size() == 7) && lower(seed[0]) && lower(seed[1])
               && std::all_of(seed.begin() + 2, seed.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<std::string> seeds;
    for (int i = 0; i < 20; ++i) {
        // No --new-seed, so every run draws its own seed.
        const CliRun run = RunCliInProcess({"--init", "otp-md5", "9", "ke1234"}, std::string(kInput) + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> fields = InitFields(run.out);
        ASSERT_EQ(fields.size(), 4u) << run.out;
        // Default new count 499 with method md5; the seed is whatever follows "md5 499 ", eight
        // characters in.
        ASSERT_EQ(fields[2].rfind("md5 499 ", 0), 0u) << fields[2];
        const std::string seed = fields[2].substr(8);
        EXPECT_TRUE(inPattern(seed)) << seed;
        // A drawn seed must differ from the current one.
        EXPECT_NE(seed, "ke1234");
        seeds.push_back(seed);
    }
    std::sort(seeds.begin(), seeds.end());
    // About 10^-8 for a fair source to repeat a seed in 20.
    EXPECT_EQ(std::unique(seeds.begin(), seeds.end()), seeds.end());
}

/** Gives the bytes it was made with, then runs dry. */
class ScriptedBytes final : public IRandomBytes {
public:
    explicit ScriptedBytes(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    // Hands out the scripted bytes in order and returns false once all are used, which lets
    // FreshSeed's handling of a source that runs dry be tested.
    bool Next(std::uint8_t& byte) noexcept override
    {
        if (m_next == m_bytes.size()) {
            return false;
        }
        byte = m_bytes[m_next++];
        return true;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    // Index of the next byte to hand out; it equals m_bytes.size() once the source is dry.
    std::size_t m_next = 0;
};

TEST(CliInitTest, DrawnSeedIsDrawnAgainWhenItIsTheCurrentOneInAnyCase)
{
    // Letters are bytes mod 26, the digit count 4 + byte mod 2, digits bytes mod 10;
    // a byte past the last whole multiple is skipped (250 for a letter).
    const std::vector<std::uint8_t> keThenAb{250, 10, 4, 0, 1, 2, 3, 4, 0, 1, 1, 5, 6, 7, 8, 9};
    ScriptedBytes again(keThenAb);
    EXPECT_EQ(FreshSeed(u"KE1234", again), "ab56789");
    ScriptedBytes first(keThenAb);
    // Against "KE1235" the first draw, "ke1234", differs and is kept.
    EXPECT_EQ(FreshSeed(u"KE1235", first), "ke1234");
    ScriptedBytes dry({10, 4, 0, 1, 2, 3, 4});
    // The first draw repeats the current seed and no bytes are left for a second draw, so there is
    // no seed.
    EXPECT_EQ(FreshSeed(u"ke1234", dry), std::nullopt);
}

// ---------------------------------------------------------------------------
// Warnings: the answer is still given.

struct WarningCase {
    const char* name;
    Args args;
    std::string input;
    std::string err;
};

class CliWarningTest : public testing::TestWithParam<WarningCase> {};

TEST_P(CliWarningTest, WarnsAndAnswers)
{
    const CliRun run = RunCliInProcess(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 0);
    // The only '\n' must be the last character. With no newline at all, npos + 1 wraps to 0, so
    // this check passes only for empty output, which the next check then refuses.
    EXPECT_EQ(run.out.size(), run.out.find('\n') + 1) << run.out;
    EXPECT_GT(run.out.size(), 1u);
    EXPECT_EQ(run.err, GetParam().err);
}

// Counts above 10, so that no note of the seed book's comes with the warnings.
const std::string kSeedWarning = "quillet-cli: warning: the seed should be 1 to 16 letters and digits (RFC 2289)\n";
// Counted in characters, not bytes; the NineCharactersInMoreBytes row below checks this.
const std::string kShortWarning = "quillet-cli: warning: the pass phrase is shorter than 10 characters (RFC 2289)\n";
// Comes after the seed warning for a seed of 17 characters; 16 brings neither.
const std::string kLongSeedNote =
    "quillet-cli: note: This seed is longer than 16 characters, so the seed book does not keep it.\n";

// The rows test each boundary from both sides: seeds of 16 and 17 characters, pass phrases of 10
// and 9 characters, and nine "é" (18 bytes) still warned of as short. Both expects the seed
// warning before the short warning.
INSTANTIATE_TEST_SUITE_P(CliRfc2289Rules, CliWarningTest,
                         testing::Values(WarningCase{"SeedOf16", {"99", "abcdefghijklmnop"}, kInput, ""},
                                         WarningCase{"SeedOf17",
                                                     {"99", "abcdefghijklmnopq"},
                                                     kInput,
                                                     kSeedWarning + kLongSeedNote},
                                         WarningCase{"SeedWithDash", {"99", "ke-1234"}, kInput, kSeedWarning},
                                         WarningCase{"SeedWithSpace", {"99", "ke 1234"}, kInput, kSeedWarning},
                                         WarningCase{"SeedNotAscii",
                                                     {"99",
                                                      "k\xC3\xAB"
                                                      "1234"},
                                                     kInput,
                                                     kSeedWarning},
                                         WarningCase{"PassPhraseOf10", {"99", "ke1234"}, "1234567890\n", ""},
                                         WarningCase{"InitNewPassPhraseOf10",
                                                     {"--init", "--new-seed", "ke1235", "99", "ke1234"},
                                                     std::string(kInput) + "1234567890\n",
                                                     ""},
                                         WarningCase{"PassPhraseOf9", {"99", "ke1234"}, "123456789\n", kShortWarning},
                                         WarningCase{"NineCharactersInMoreBytes",
                                                     {"99", "ke1234"},
                                                     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n",
                                                     kShortWarning},
                                         WarningCase{"EmptyPassPhrase", {"99", "ke1234"}, "\n", kShortWarning},
                                         WarningCase{
                                             "Both", {"99", "ke_1234"}, "short\n", kSeedWarning + kShortWarning}),
                         ByName());

// ---------------------------------------------------------------------------
// Bad input: status 2, one line on standard error, nothing on standard output.

struct ErrorCase {
    const char* name;
    Args args;
    std::string input;
    const char* message;  // part of the line on standard error
};

class CliBadInputTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliBadInputTest, RejectsWithOneLine)
{
    // Every row expects status 2 and empty standard output, so a refused request never prints a
    // partial answer.
    const CliRun run = RunCliInProcess(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The line must begin with the program's prefix and end with its only newline.
    EXPECT_EQ(run.err.rfind("quillet-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // Only part of the message is checked, so wording around it may change.
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Notable rows: COUNT past INT32_MAX is refused. Blank seeds count as empty, including Unicode and
// lone Latin-1 no-break spaces. The current seed is trimmed and compared regardless of case
// against --new-seed. When an error follows, a seed warning is not printed, so the output stays
// one line.
INSTANTIATE_TEST_SUITE_P(
    CliErrors, CliBadInputTest,
    testing::Values(
        ErrorCase{"UnknownLongOption", {"--frobnicate", "99", "TeSt"}, kInput, "unknown option '--frobnicate'"},
        ErrorCase{"UnknownShortOption", {"-xz", "99", "TeSt"}, kInput, "unknown option '-z'"},
        ErrorCase{"FlagWithValue", {"--hex=yes", "99", "TeSt"}, kInput, "takes no value"},
        ErrorCase{"UnknownMethodOperand", {"otp-sha256", "99", "TeSt"}, kInput, "unknown method 'otp-sha256'"},
        ErrorCase{"MethodWithoutPrefix", {"md5", "99", "TeSt"}, kInput, "unknown method 'md5'"},
        ErrorCase{"UnknownMethodOption", {"-m", "OTP-MD5", "99", "TeSt"}, kInput, "unknown method"},
        ErrorCase{"MethodOptionWithoutValue", {"99", "TeSt", "-m"}, kInput, "needs a value"},
        ErrorCase{"TwoMethods", {"-m", "otp-md4", "otp-md5", "99", "TeSt"}, kInput, "two methods"},
        ErrorCase{"NothingGiven", {}, kInput, "COUNT is missing"},
        ErrorCase{"OnlyMethod", {"otp-md5"}, kInput, "COUNT is missing"},
        ErrorCase{"NoSeed", {"99"}, kInput, "SEED is missing"},
        ErrorCase{"NoSeedAfterMethod", {"otp-md5", "99"}, kInput, "SEED is missing"},
        ErrorCase{"CountNotANumber", {"abc", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountWithSuffix", {"12x", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountNegative", {"-1", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountWithPlus", {"+5", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountWithSpace", {" 5", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountEmpty", {"", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountHex", {"0x10", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountPastInt32", {"2147483648", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"CountPastUint64", {"99999999999999999999", "TeSt"}, kInput, "COUNT"},
        ErrorCase{"SeedEmpty", {"99", ""}, kInput, "SEED is empty"},
        ErrorCase{"SeedBlank", {"99", " \t"}, kInput, "SEED is empty"},
        ErrorCase{"SeedIdeographicSpace", {"99", "\xE3\x80\x80"}, kInput, "SEED is empty"},
        ErrorCase{"SeedNoBreakSpaceAndNextLine", {"99", "\xC2\xA0\xC2\x85"}, kInput, "SEED is empty"},
        ErrorCase{"SeedLatin1NoBreakSpace", {"99", "\xA0"}, kInput, "SEED is empty"},
        ErrorCase{"NumberZero", {"-n", "0", "99", "TeSt"}, kInput, "N must"},
        ErrorCase{"NumberNegative", {"-n", "-1", "99", "TeSt"}, kInput, "N must"},
        ErrorCase{"NumberNotANumber", {"--number=two", "99", "TeSt"}, kInput, "N must"},
        ErrorCase{"NumberWithoutValue", {"99", "TeSt", "-n"}, kInput, "needs a value"},
        ErrorCase{"ExtraOperand", {"99", "TeSt", "extra"}, kInput, "unexpected argument 'extra'"},
        ErrorCase{"ExtAndMore", {"otp-md5", "99", "TeSt", "ext", "ext"}, kInput, "unexpected argument"},
        ErrorCase{"NoPassPhrase", {"99", "TeSt"}, "", "no pass phrase"},
        ErrorCase{"SKeyAndAnotherMethod", {"-m", "otp-md5", "s/key", "99", "TeSt"}, kInput, "two methods"},
        ErrorCase{"InitNewSeedTooLong", {"--init", "--new-seed", "abcdefghijklmnopq", "9", "ke1234"}, kInput,
                  "new seed must be 1 to 16 letters and digits"},
        ErrorCase{"InitNewSeedWithDash", {"--init", "--new-seed=ke-1235", "9", "ke1234"}, kInput, "new seed must"},
        ErrorCase{"InitNewSeedEmpty", {"--init", "--new-seed=", "9", "ke1234"}, kInput, "new seed must"},
        ErrorCase{"InitNewSeedNotAscii", {"--init", "--new-seed", "k\xC3\xAB" "1235", "9", "ke1234"}, kInput,
                  "new seed must"},
        ErrorCase{"InitNewSeedSameButCase", {"--init", "--new-seed", "KE1234", "9", "ke1234"}, kInput,
                  "must differ from the current seed"},
        ErrorCase{"InitNewSeedSameAsTrimmed", {"--init", "--new-seed", "ke1234", "9", " Ke1234 "}, kInput,
                  "must differ from the current seed"},
        ErrorCase{"InitNewCountZero", {"--init", "--new-count", "0", "9", "ke1234"}, kInput, "new count must"},
        ErrorCase{"InitNewCount10000", {"--init", "--new-count=10000", "9", "ke1234"}, kInput, "new count must"},
        ErrorCase{"InitNewCountSigned", {"--init", "--new-count", "+5", "9", "ke1234"}, kInput, "new count must"},
        ErrorCase{"InitRmd160Challenge", {"--init", "otp-rmd160", "9", "ke1234"}, kInput, "otp-rmd160"},
        ErrorCase{"InitRmd160ChallengeToMd5", {"--init", "--new-method", "otp-md5", "otp-rmd160", "9", "ke1234"},
                  kInput, "otp-rmd160"},
        ErrorCase{"InitRmd160New", {"--init", "--new-method", "otp-rmd160", "9", "ke1234"}, kInput, "otp-rmd160"},
        ErrorCase{"InitUnknownNewMethod", {"--init", "--new-method", "md5", "9", "ke1234"}, kInput, "unknown method"},
        ErrorCase{"InitWithExtended", {"--init", "-xe", "9", "ke1234"}, kInput, "'-e' cannot be used with --init"},
        ErrorCase{"InitWithNumber", {"--number=2", "--init", "9", "ke1234"}, kInput,
                  "'--number' cannot be used with --init"},
        ErrorCase{"NewCountWithoutInit", {"--new-count", "5", "9", "ke1234"}, kInput, "needs --init"},
        ErrorCase{"InitNoNewPassPhraseLine", {"--init", "9", "ke1234"}, kInput, "no new pass phrase"},
        ErrorCase{"InitNewPassPhraseOf9", {"--init", "9", "ke1234"}, std::string(kInput) + "123456789\n",
                  "new pass phrase is shorter than 10 characters"},
        ErrorCase{"InitShortNewAndBadSeedGiveOneLine", {"--init", "9", "ke_1234"}, "short\nshort\n",
                  "new pass phrase is shorter"},
        ErrorCase{"NoPassPhraseForSeedThatWarns", {"99", "a b"}, "", "no pass phrase"}),
    ByName());

// ---------------------------------------------------------------------------

TEST(CliInfoTest, VersionIsTheVersionBlocks)
{
    const CliRun run = RunCliInProcess({"--version"}, "");
    EXPECT_EQ(run.status, 0);
    // The text must be the version header's kText after the program name.
    EXPECT_EQ(run.out, std::string("quillet-cli ") + quillet::version::kText + "\n");
}

TEST(CliInfoTest, HelpWinsOverTheRest)
{
    // The last set shows that --help before a bad option still wins and leaves standard error
    // empty.
    for (const Args& args : {Args{"-h"}, Args{"--help"}, Args{"99", "--help", "--bad"}}) {
        const CliRun run = RunCliInProcess(args, "");
        EXPECT_EQ(run.status, 0);
        // Only the start of the help text is fixed: its usage line.
        EXPECT_EQ(run.out.rfind("Usage: quillet-cli [options] [METHOD] COUNT SEED [ext]\n", 0), 0u);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliOutputTest, WriteFailureIsNoSuccess)
{
    // Writes to /dev/full fail with ENOSPC on Linux; where the device is missing the test is
    // skipped.
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    CliOptions options;
    options.outPath = "/dev/full";
    // Runs the built program as its own process with standard output opened on outPath, since the
    // write failure must come from a real descriptor.
    const CliRun run = RunCliProcess({"99", "TeSt"}, kInput, options);
    // A failed write gives status 1, apart from the status 2 used for bad input.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillet-cli: cannot write the result\n");
}

// ---------------------------------------------------------------------------
// On a terminal: prompt on the terminal, no echo, and the mode restored however
// the read ends. Ctrl-Z hands the terminal back as it was while the program is
// stopped; once it goes on, echo is off again before the line is typed.

enum class Ending { Line, EndOfInput, Interrupt, SuspendAndResume };

struct TerminalCase {
    const char* name;
    Ending ending;
    // Exit status, or the negated signal number when the program was killed.
    int status;
    // Expected start of standard output and standard error together, as both go to the same pipe.
    std::string out;
};

/** Everything left to read on `fd`, which it then closes. */
std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[256];
    // Reads until end of file or an error, so it blocks until every write end of the pipe is
    // closed: the program, the leader and the test's own copy.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

/** The program and the session leader that holds the terminal for it, as a shell would. */
struct Job {
    pid_t leader = -1;
    // Stays -1 when the pipe, the fork or the terminal open fails; the tests assert it is positive
    // before going on.
    pid_t program = -1;
    int report = -1;  // the leader writes the program's wait status here
};

template <class Param>
class TerminalFixture : public testing::TestWithParam<Param> {
protected:
    void SetUp() override
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling
        // terminal.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(m_master, 0);
        ASSERT_EQ(grantpt(m_master), 0);
        ASSERT_EQ(unlockpt(m_master), 0);
        // ptsname's result is copied at once, as a later call may overwrite its buffer.
        m_slavePath = ptsname(m_master);
        // Held open so that the terminal outlives the child and its mode can be read after.
        m_slave = open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(m_slave, 0);
    }

    void TearDown() override
    {
        if (m_slave >= 0) {
            close(m_slave);
        }
        if (m_master >= 0) {
            close(m_master);
        }
    }

    /**
     * Starts quillet-cli as a shell starts a foreground job: a session leader
     * takes the terminal as its controlling one, and the program runs in a
     * process group of its own in the foreground. Only such a group stops on
     * Ctrl-Z; the kernel ignores stop signals sent to an orphaned one.
     */
    Job StartJob(int out, char** argv) const
    {
        int report[2];
        Job job;
        // On failure the Job keeps -1 in every field and nothing is forked.
        if (pipe2(report, O_CLOEXEC) != 0) {
            return job;
        }
        job.leader = fork();
        if (job.leader == 0) {
            // A new session has no controlling terminal, so opening the slave without O_NOCTTY
            // below makes it the controlling one on Linux.
            setsid();
            const int tty = open(m_slavePath.c_str(), O_RDWR);
            // If the terminal cannot be opened, no program is forked and the leader reports -1.
            const pid_t program = tty < 0 ? -1 : fork();
            if (program == 0) {
                // Its own process group, so the terminal's stop and interrupt characters reach
                // only the program.
                setpgid(0, 0);
                // Taking the terminal from the leader's group is no background write.
                signal(SIGTTOU, SIG_IGN);
                tcsetpgrp(tty, getpid());
                signal(SIGTTOU, SIG_DFL);
                // Standard input is the terminal; standard output and error go to the pipe, so
                // whatever shows up on the master was written to the terminal itself.
                dup2(tty, STDIN_FILENO);
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
                execv(argv[0], argv);
                // Reached only if execv fails; 127 is the shell's status for a command that cannot
                // run.
                _exit(127);
            }
            // The leader drops its copy of the pipe so ReadToEnd sees end of file once the program
            // ends.
            close(out);
            int status = -1;
            // The program's pid goes first, so the test can signal it and read its state; its wait
            // status follows once it has ended.
            if (write(report[1], &program, sizeof program) == static_cast<ssize_t>(sizeof program)) {
                // Retries waitpid when a signal interrupts it, so the status written is the
                // program's real one.
                while (program > 0 && waitpid(program, &status, 0) < 0 && errno == EINTR) {}
                [[maybe_unused]] const ssize_t sent = write(report[1], &status, sizeof status);
            }
            _exit(0);
        }
        // Closing the test's write end lets the read below see end of file if the leader dies
        // before reporting.
        close(report[1]);
        if (job.leader < 0 || read(report[0], &job.program, sizeof job.program) != sizeof job.program) {
            close(report[0]);
            return job;
        }
        job.report = report[0];
        return job;
    }

    /** The wait status of the job's program, once it has ended. */
    static int Finish(Job& job)
    {
        int status = -1;
        // Blocks until the leader has reaped the program; a short read leaves the status at -1.
        if (job.report >= 0 && read(job.report, &status, sizeof status) != sizeof status) {
            status = -1;
        }
        close(job.report);
        if (job.leader > 0) {
            // Reaps the leader, which exits right after writing the status.
            waitpid(job.leader, nullptr, 0);
        }
        return status;
    }

    /** Reads the terminal's output until `text` has appeared or nothing comes for a while. */
    bool ReadTerminalUntil(std::string_view text)
    {
        // m_screen keeps everything read so far, so text already seen is found at once, and a
        // later prompt must not already appear in earlier output.
        while (m_screen.find(text) == std::string::npos) {
            pollfd fd{m_master, POLLIN, 0};
            // Waits up to 20 seconds for each piece of output; a silent program makes this return
            // false instead of hanging.
            if (poll(&fd, 1, 20000) <= 0) {
                return false;
            }
            char buffer[256];
            const ssize_t got = read(m_master, buffer, sizeof buffer);
            if (got <= 0) {
                return false;
            }
            m_screen.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    /** Takes what the terminal holds now; the child has ended, so nothing more comes. */
    void DrainTerminal()
    {
        pollfd fd{m_master, POLLIN, 0};
        char buffer[256];
        // A poll timeout of 0 never blocks, so the loop stops as soon as nothing more is buffered.
        for (ssize_t got; poll(&fd, 1, 0) > 0 && (got = read(m_master, buffer, sizeof buffer)) > 0;) {
            m_screen.append(buffer, static_cast<std::size_t>(got));
        }
    }

    /** Waits until `done` holds; gives up after a while, so a fault fails the test instead of hanging it. */
    template <class Condition>
    static bool Await(Condition done)
    {
        // Checks every 5 ms for up to 20 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    /** The state letter of /proc/PID/stat: 'T' while stopped. */
    static char State(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Searches from the end for ')' because the command name in parentheses may itself contain
        // ')' or spaces; the state letter follows ") ".
        const std::size_t paren = all.rfind(')');
        // Gives '?' when the stat file cannot be read, for example once the process is gone.
        return paren != std::string::npos && paren + 2 < all.size() ? all[paren + 2] : '?';
    }

    [[nodiscard]] bool Echoing() const
    {
        termios mode{};
        // Reads the mode through the slave the fixture holds open, which works even after the
        // program has ended.
        return tcgetattr(m_slave, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_screen;
};

class CliTerminalTest : public TerminalFixture<TerminalCase> {};

TEST_P(CliTerminalTest, ReadsWithoutEchoAndRestoresTheMode)
{
    int outPipe[2];
    ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    // Path of the built program, set by the build.
    std::string program = QUILLET_CLI_PATH;
    std::string count = "99";
    std::string seed = "TeSt";
    // execv takes non-const char*, so the strings are kept in named variables and their buffers
    // are passed.
    char* argv[] = {program.data(), count.data(), seed.data(), nullptr};
    Job job = StartJob(outPipe[1], argv);
    // The test's copy of the write end must be closed here, or ReadToEnd below would never see end
    // of file.
    close(outPipe[1]);
    ASSERT_GT(job.program, 0);

    const bool prompted = ReadTerminalUntil("Pass phrase: ");
    termios during{};
    // The mode while the program waits for the line, with echo expected off.
    tcgetattr(m_slave, &during);
    bool stopped = false;
    bool echoWhileStopped = false;
    bool quietAgain = false;
    if (prompted) {
        switch (GetParam().ending) {
        case Ending::SuspendAndResume:
            // Typing the terminal's suspend character makes the line discipline send SIGTSTP to
            // the foreground group, which is the program's own.
            ASSERT_EQ(write(m_master, &during.c_cc[VSUSP], 1), 1);
            stopped = Await([&] { return State(job.program) == 'T'; });
            // While the program is stopped, the terminal must be back in the mode it had before.
            echoWhileStopped = Echoing();
            kill(job.program, SIGCONT);
            // After SIGCONT, echo must go off again before the line is typed.
            quietAgain = Await([&] { return !Echoing(); });
            [[fallthrough]];
        case Ending::Line:
            ASSERT_EQ(write(m_master, kInput, std::char_traits<char>::length(kInput)),
                      static_cast<ssize_t>(std::char_traits<char>::length(kInput)));
            break;
        case Ending::EndOfInput:
            // The end-of-file character at the start of a line makes the read return nothing,
            // which the program treats as no pass phrase.
            ASSERT_EQ(write(m_master, &during.c_cc[VEOF], 1), 1);
            break;
        case Ending::Interrupt:
            // The program dies of SIGINT; the mode must still be restored, which is checked with
            // `after`.
            kill(job.program, SIGINT);
            break;
        }
    } else {
        // Without a prompt the program is killed, so the reads below end and the ASSERT on
        // `prompted` reports the failure.
        kill(job.program, SIGKILL);
    }

    // Blocks until the program has ended, so `after` below is read only once the program is done
    // with the terminal.
    const std::string out = ReadToEnd(outPipe[0]);
    const int status = Finish(job);
    termios after{};
    tcgetattr(m_slave, &after);

    ASSERT_TRUE(prompted) << m_screen;
    EXPECT_EQ(during.c_lflag & ECHO, 0u);
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    if (GetParam().ending == Ending::SuspendAndResume) {
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(echoWhileStopped);
        EXPECT_TRUE(quietAgain);
    }
    // Exit codes compare as they are; a death by signal compares as the negated signal number, for
    // example -SIGINT for the Interrupt row.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), GetParam().status);
    EXPECT_EQ(out.substr(0, GetParam().out.size()), GetParam().out);
    DrainTerminal();
    // The typed pass phrase must never show on the terminal, whichever way the read ended.
    EXPECT_EQ(m_screen.find(kPassPhrase), std::string::npos) << m_screen;
}

// EndOfInput expects status 2 and the no-pass-phrase message. Interrupt expects death by SIGINT
// and no output.
INSTANTIATE_TEST_SUITE_P(
    CliEndings, CliTerminalTest,
    testing::Values(TerminalCase{"Line", Ending::Line, 0, std::string(kMd5Words) + "\n"},
                    TerminalCase{"EndOfInput", Ending::EndOfInput, 2, "quillet-cli: no pass phrase"},
                    TerminalCase{"Interrupt", Ending::Interrupt, -SIGINT, ""},
                    TerminalCase{"SuspendAndResume", Ending::SuspendAndResume, 0, std::string(kMd5Words) + "\n"}),
    ByName());

// --init on a terminal: three prompts, each read without echo; the new pass phrase
// is asked again unless it is empty or refused already.

struct InitTerminalCase {
    const char* name;
    // Each prompt is waited for before its line is typed.
    std::vector<std::pair<std::string, std::string>> exchange;  // prompt, then the line typed
    int status;
    std::string out;  // standard output and standard error, as they start
};

class CliInitTerminalTest : public TerminalFixture<InitTerminalCase> {};

TEST_P(CliInitTerminalTest, AsksForEachPassPhraseWithoutEcho)
{
    int outPipe[2];
    ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    std::vector<std::string> args{QUILLET_CLI_PATH, "--init", "--new-seed", "ke1235", "otp-md5", "499", "ke1234"};
    // The pointers point into args, which must stay alive until the fork; the null entry ends the
    // list as execv requires.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    Job job = StartJob(outPipe[1], argv.data());
    close(outPipe[1]);
    ASSERT_GT(job.program, 0);

    bool prompted = true;
    bool quiet = true;
    for (const auto& [prompt, typed] : GetParam().exchange) {
        // Once a prompt is missed, no further prompt is waited for.
        prompted = prompted && ReadTerminalUntil(prompt);
        if (!prompted) {
            kill(job.program, SIGKILL);
            break;
        }
        // Echo is checked after each prompt appears and before its line is typed.
        quiet = quiet && !Echoing();
        const std::string line = typed + "\n";
        ASSERT_EQ(write(m_master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

    const std::string out = ReadToEnd(outPipe[0]);
    const int status = Finish(job);
    ASSERT_TRUE(prompted) << m_screen;
    EXPECT_TRUE(quiet);
    // When the program ends, echo must be on again.
    EXPECT_TRUE(Echoing());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), GetParam().status);
    EXPECT_EQ(out.substr(0, GetParam().out.size()), GetParam().out) << out;
    DrainTerminal();
    // No prompt beyond the exchange, and nothing typed shown.
    EXPECT_EQ(m_screen.find(GetParam().exchange.size() == 3 ? "again: New" : "again"), std::string::npos)
        << m_screen;
    for (const auto& [prompt, typed] : GetParam().exchange) {
        // Empty lines are skipped, since find("") would always match at the start.
        if (!typed.empty()) {
            EXPECT_EQ(m_screen.find(typed), std::string::npos) << m_screen;
        }
    }
}

// The first exchange in every row: the current pass phrase typed at the first prompt.
const std::pair<std::string, std::string> kCurrentTyped{"Pass phrase: ", kPassPhrase};

// Mismatch differs only in the case of one letter, so the two new pass phrases are compared
// exactly. ShortRefusedAtOnce ends with status 2 without asking again.
INSTANTIATE_TEST_SUITE_P(
    CliInitPrompts, CliInitTerminalTest,
    testing::Values(
        InitTerminalCase{"Matching",
                         {kCurrentTyped,
                          {"New pass phrase: ", "correct horse"},
                          {"New pass phrase again: ", "correct horse"}},
                         0,
                         // The new part is otp-md5 499 ke1235 for "correct horse".
                         "init-word:BOND FOGY DRAB NE RISE MART:md5 499 ke1235:BEAK COG DARE ALUM DEW HICK\n"},
        InitTerminalCase{"Mismatch",
                         {kCurrentTyped,
                          {"New pass phrase: ", "correct horse"},
                          {"New pass phrase again: ", "correct horsE"}},
                         2,
                         "quillet-cli: the two new pass phrases differ\n"},
        InitTerminalCase{"EmptyKeepsTheCurrent",
                         {kCurrentTyped, {"New pass phrase: ", ""}},
                         0,
                         "init-word:BOND FOGY DRAB NE RISE MART:md5 499 ke1235:RED HERD NOW BEAN PA BURG\n"},
        InitTerminalCase{"ShortRefusedAtOnce",
                         {kCurrentTyped, {"New pass phrase: ", "too short"}},
                         2,
                         "quillet-cli: the new pass phrase is shorter than 10 characters (RFC 2289)\n"}),
    ByName());

}  // namespace
