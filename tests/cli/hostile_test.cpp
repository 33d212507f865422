// quillet-cli against hostile argument vectors and inputs: every run ends in a
// clear error (one line on standard error, nothing on standard output) or in
// the correct result, never in a signal or a hang.

#include "process.h"

#include "core/otp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr auto kRunLimit = std::chrono::seconds(20);

using In = CliStdin;
using Out = CliStdout;

/** What the core answers, words separated by single spaces, one line. */
std::string CoreLine(std::int32_t method, std::u16string challenge, std::u16string passPhrase)
{
    OtpRequest request{method, std::move(challenge), std::move(passPhrase)};
    const OtpResult result = CalculateOtp(request);
    std::string line(result.response.begin(), result.response.end());
    if (!line.empty()) {
        line.back() = '\n';
    }
    return line;
}

/** Bytes that are no valid UTF-8 stand for U+0000-U+00FF, one unit each. */
std::u16string Latin1(std::string_view bytes)
{
    std::u16string text;
    for (const char c : bytes) {
        text.push_back(static_cast<unsigned char>(c));
    }
    return text;
}

std::string MegabytePhrase()
{
    std::string phrase(1 << 20, 'a');
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        phrase[i] = static_cast<char>('a' + i % 26);
    }
    return phrase;
}

struct HostileCase {
    std::string name;
    std::vector<std::string> args;
    In in;
    std::string input;
    Out out;
    int status;
    std::string stdOut;        // the whole output on success; empty for an error
    std::string errPart = "";  // part of the error line, where its exact form matters
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kLine = "This is a test.\n";

std::vector<HostileCase> Cases()
{
    using namespace std::string_literals;
    const std::string nul = "pass\0phrase here"s;
    const std::string junk = "\xFF\xFE\x80\xBF\xC0 junk \xF8\x88\x80\x80\x80";
    const std::string huge = MegabytePhrase();
    const std::string limit = huge.substr(0, 65536);
    return {
        // Numbers: too large, signed, endless.
        {"CountOf4Pow16", {"4294967296", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"CountOfThousandDigits", {std::string(1000, '9'), "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NegativeCountAfterDashes", {"--", "-5", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"MostNegativeCount", {"--", "-2147483648", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberPastUint64", {"-n", "99999999999999999999", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberSigned", {"--number=+3", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberAtMostCountPlusOne",
         {"-n", "2147483647", "0", "TeSt"},
         In::Pipe,
         kLine,
         Out::Pipe,
         0,
         "0: " + CoreLine(1, u"0 TeSt", u"This is a test.")},
        // Options without values, or with odd ones.
        {"LongMethodAtEnd", {"99", "TeSt", "--method"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"LongNumberAtEnd", {"99", "TeSt", "--number"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"EmptyMethodValue", {"--method=", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"EmptyLongOption", {"--=x", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"OnlyDashes", {"--"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"LoneDashAsCount", {"-", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        // Arguments repeated in the error show their control bytes escaped.
        {"NewlineInCount", {"9\n9", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, "", "not '9\\n9'"},
        {"EscapeSequenceInOption",
         {"--\x1b]0;owned\x07", "99", "TeSt"},
         In::Pipe,
         kLine,
         Out::Pipe,
         2,
         "",
         "unknown option '--\\x1b]0;owned\\x07'"},
        {"ManyOperands", std::vector<std::string>(10000, "ext"), In::Pipe, kLine, Out::Pipe, 2, ""},
        {"HugeSeed",
         {"99", std::string(1 << 16, 'S')},
         In::Pipe,
         kLine,
         Out::Pipe,
         0,
         CoreLine(1, u"99 " + std::u16string(1 << 16, u'S'), u"This is a test.")},
        // Standard input.
        {"EmbeddedNul", {"99", "TeSt"}, In::Pipe, nul + "\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(nul))},
        {"InvalidUtf8", {"99", "TeSt"}, In::Pipe, junk + "\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(junk))},
        // Pass-phrase lines up to 64 KiB, line ending not counted; an endless one ends early.
        {"LineOf64KiB", {"99", "TeSt"}, In::Pipe, limit + "\r\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(limit))},
        {"LineOf64KiBWithoutLineEnd",
         {"otp-sha1", "3", "TeSt"},
         In::Pipe,
         limit,
         Out::Pipe,
         0,
         CoreLine(2, u"3 TeSt", Latin1(limit))},
        {"LineOneByteOver64KiB", {"99", "TeSt"}, In::Pipe, limit + "a\n", Out::Pipe, 2, "", "longer than 65536 bytes"},
        {"MegabyteLine", {"99", "TeSt"}, In::Pipe, huge + "\n", Out::Pipe, 2, "", "longer than 65536 bytes"},
        {"MegabyteWithoutLineEnd",
         {"otp-sha1", "3", "TeSt"},
         In::Pipe,
         huge,
         Out::Pipe,
         2,
         "",
         "longer than 65536 bytes"},
        {"MegabyteOfNul",
         {"99", "TeSt"},
         In::Pipe,
         std::string(1 << 20, '\0'),
         Out::Pipe,
         2,
         "",
         "longer than 65536 bytes"},
        {"StdinClosed", {"99", "TeSt"}, In::Closed, "", Out::Pipe, 1, ""},
        {"StdinIsADirectory", {"99", "TeSt"}, In::Directory, "", Out::Pipe, 1, ""},
        {"StdoutClosed", {"99", "TeSt"}, In::Pipe, kLine, Out::Closed, 1, ""},
    };
}

class CliHostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(CliHostileTest, ErrsClearlyOrAnswersRight)
{
    const HostileCase& c = GetParam();
    const CliRun run =
        RunCliProcess(c.args, c.input, {.in = c.in, .out = c.out, .outPath = nullptr, .limit = kRunLimit});
    ASSERT_FALSE(run.timedOut) << "still running after " << kRunLimit.count() << " s";
    ASSERT_GE(run.status, 0) << "ended by signal " << -run.status << "\n" << run.err;
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.out, c.stdOut);
        return;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quillet-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with('\n')) << run.err;
    // The line end is the only control byte: nothing raw reaches the terminal.
    EXPECT_EQ(std::count_if(run.err.begin(), run.err.end(),
                            [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }),
              1)
        << run.err;
    EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(CliHostile, CliHostileTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& row) { return row.param.name; });

}  // namespace
