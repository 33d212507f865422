// The live-challenge watch: only the challenge a program is asking about right
// now, at the end of what the terminal shows, quiet, on the main screen, in
// plain ASCII. Every case is fed whole and one byte at a time, which must not
// change what the watch sees.

#include "terminal/live_challenge.h"

#include "core/methods.h"
#include "tests/support/freed_heap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = LiveChallengeWatch::Clock;

// A fixed point in time rather than the current time, so every run sees the same gaps.
const Clock::time_point kStart = Clock::time_point(1h);
// The earliest moment at which output written at kStart counts as quiet. OnlyAfterTheQuietTime
// checks this boundary to the millisecond.
const Clock::time_point kQuietAfterStart = kStart + kLiveChallengeQuiet;

enum class Feed { Whole, ByteByByte };

// ByteByByte splits every escape sequence and multi-byte UTF-8 character across calls, so the
// watch must carry its parse state from one Output call to the next.
void Give(LiveChallengeWatch& watch, std::string_view output, Feed feed, Clock::time_point at = kStart)
{
    if (feed == Feed::Whole) {
        watch.Output(output, at);
        return;
    }
    for (std::size_t i = 0; i < output.size(); ++i)
        watch.Output(output.substr(i, 1), at);
}

struct Case {
    const char* name;
    std::vector<std::string> pieces;  // as the program wrote them, all at kStart
    // Null when the case expects no challenge; ExpectCases compares that as the empty string Seen
    // returns.
    const char* live;                 // the canonical challenge, or null for none
};

/** What the watch makes of `c`: its live challenge (checked to be the same fed whole or byte by byte) or "". */
std::string Seen(const Case& c)
{
    // Two watches get the same pieces in the two ways, and every result either exposes must agree.
    LiveChallengeWatch whole;
    LiveChallengeWatch bytes;
    for (const std::string& piece : c.pieces) {
        Give(whole, piece, Feed::Whole);
        Give(bytes, piece, Feed::ByteByByte);
    }
    // All pieces were written at kStart, so this is the first moment they count as quiet.
    const std::optional<LiveChallenge> a = whole.Live(kQuietAfterStart);
    const std::optional<LiveChallenge> b = bytes.Live(kQuietAfterStart);
    EXPECT_EQ(a.has_value(), b.has_value()) << c.name;
    if (a && b) {
        EXPECT_EQ(a->Canonical(), b->Canonical()) << c.name;
        EXPECT_EQ(a->seenAt, b->seenAt) << c.name;
        // seenAt is an offset into the output given so far, so it can never exceed the total size.
        EXPECT_LE(a->seenAt, whole.OutputSize()) << c.name;
    }
    EXPECT_EQ(whole.OutputSize(), bytes.OutputSize()) << c.name;
    EXPECT_EQ(whole.AlternateScreen(), bytes.AlternateScreen()) << c.name;
    return a ? a->Canonical() : std::string();
}

void ExpectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Seen(c), c.live ? c.live : "") << c.name;
}

// Each expected value is canonical: a count's leading zeros are dropped (0099 gives 99, 000 gives
// 0), an extension list after the seed is dropped, s/key is read as otp-md4, and the seed's case
// is kept. 16 characters is the longest seed and 2147483647 the largest count.
TEST(LiveChallengeWatch, AnswersThePromptsProgramsAsk)
{
    // clang-format off
    ExpectCases({
        {"login", {"otp-md5 99 ke1234\r\nPassword: "}, "otp-md5 99 ke1234"},
        {"PAM's message, then its prompt", {"otp-md5 99 ke1234 ext\r\n", "Password: "}, "otp-md5 99 ke1234"},
        {"telnet router", {"\r\nUser Access Verification\r\n\r\nUsername: jo\r\ns/key 9796 en29000000\r\nPassword:"},
         "otp-md4 9796 en29000000"},
        {"ssh keyboard-interactive", {"(jo@host) otp-md5 499 ke1234 ext, Response: "}, "otp-md5 499 ke1234"},
        {"colours around it",
         {"\x1b[1;31motp-md5\x1b[0m \x1b[38;5;8m99\x1b[m \x1b[48;2;0;8;0mke1234\x1b[0m\r\n\x1b[32mPassword: \x1b[m"},
         "otp-md5 99 ke1234"},
        {"leading zeros in the count", {"otp-md5 0099 ke1234\r\nPassword: "}, "otp-md5 99 ke1234"},
        {"count zero, longest seed, case kept", {"otp-sha1 000 ABCdef0123456789\r\nS/Key Password:"},
         "otp-sha1 0 ABCdef0123456789"},
        {"largest count", {"otp-rmd160 2147483647 x\r\nOTP Response: "}, "otp-rmd160 2147483647 x"},
        {"extension list and several lines", {"otp-md5 5 ke1234 ext,hex,word\r\n\r\n\r\nOne-Time Password : "},
         "otp-md5 5 ke1234"},
        {"no prompt word", {"otp-md5 99 ke1234 "}, "otp-md5 99 ke1234"},
        {"a seed that reads ext", {"otp-md5 99 ext\r\nPass Phrase: "}, "otp-md5 99 ext"},
        {"8-bit and UTF-8 forms of CSI", {"\x9b" "1motp-md5 99 ke1234\xc2\x9b" "0m\r\nPassphrase: "},
         "otp-md5 99 ke1234"},
        {"titles and a hidden cursor",
         {"\x1b]0;otp-md5 1 fake\x07\x1b[?2004l\x1b[?25lotp-md5 99 ke1234\r\n\x1b]2;t\x1b\\Password: \x1b[?25h"},
         "otp-md5 99 ke1234"},
        {"concealment ended", {"\x1b[8mhidden\x1b[28m\r\notp-md5 99 \x1b[8;1mx\x1b[0m\rotp-md5 99 ke1234\r\nPassword: "},
         "otp-md5 99 ke1234"},
        {"a line redrawn", {"Connecting to host...\r\x1b[Kotp-md5 99 ke1234\r\nPassword: "}, "otp-md5 99 ke1234"},
        {"backspace corrects", {"otp-md5 99 ke1239\b4\r\nPassword: x\b \b"}, "otp-md5 99 ke1234"},
        {"line feeds that keep the column", {"login: \notp-md5 99 ke1234\n\rPassword: "}, "otp-md5 99 ke1234"},
        {"tabs read as blanks", {"otp-md5\t99\tke1234\r\nPassword:\t"}, "otp-md5 99 ke1234"},
        {"other characters on earlier lines", {"Grüße, Jürgen 日本 ❝quoted❞\r\notp-md5 99 ke1234\r\nPassword: "},
         "otp-md5 99 ke1234"},
        {"the screen cleared first", {"\x1b[H\x1b[2J$ su\r\notp-md5 99 ke1234\r\nPassword: "}, "otp-md5 99 ke1234"},
        {"after an editor, printed anew",
         {"$ vi\r\n\x1b[?1049h\x1b[Hotp-md5 98 ke1234\x1b[?1049l\r\notp-md5 99 ke1234\r\nPassword: "},
         "otp-md5 99 ke1234"},
        {"after a full reset", {"\x1b[?1049h\x1b[8m\x1b(0\x1b" "cotp-md5 99 ke1234\r\nPassword: "},
         "otp-md5 99 ke1234"},
        {"line drawing designated away again", {"\x1b(0lqqk\x1b(B\r\notp-md5 99 ke1234\r\nPassword: "},
         "otp-md5 99 ke1234"},
    });
    // clang-format on
}

// Each row is text that is not, or is no longer, what the program is asking: output after the
// prompt, a lookalike or out-of-range character, concealed text, a cursor move the watch cannot
// follow, another screen or character set, an unfinished sequence, or text left over from a longer
// line.
TEST(LiveChallengeWatch, LeavesTextThatIsNotAsked)
{
    // clang-format off
    ExpectCases({
        {"more output after it", {"otp-md5 99 ke1234\r\nPassword: x"}, nullptr},
        {"in the middle of the output", {"$ cat notes\r\notp-md5 99 ke1234\r\nPassword: \r\n$ "}, nullptr},
        {"a prompt word not asked with", {"otp-md5 99 ke1234\r\nEnter your name: "}, nullptr},
        {"a prompt phrase twice", {"otp-md5 99 ke1234\r\nPassword: Password: "}, nullptr},
        {"two prompt phrases", {"otp-md5 99 ke1234\r\nResponse:\r\nPassword:"}, nullptr},
        {"cursor before the prompt's text", {"otp-md5 99 ke1234 Response: \r"}, nullptr},
        {"seed of 17 characters", {"otp-md5 99 abcdefghijklmnopq\r\nPassword: "}, nullptr},
        {"seed with other characters", {"otp-md5 99 ke_1234\r\nPassword: "}, nullptr},
        {"count above 2147483647", {"otp-md5 2147483648 ke1234\r\nPassword: "}, nullptr},
        {"count far above", {"otp-md5 000099999999999 ke1234\r\nPassword: "}, nullptr},
        {"count with a sign", {"otp-md5 +99 ke1234\r\nPassword: "}, nullptr},
        {"method glued to text", {"xotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"challenge across lines", {"otp-md5\r\n99 ke1234\r\nPassword: "}, nullptr},
        {"Cyrillic o in otp", {"\xd0\xbetp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"fullwidth digit", {"otp-md5 9\xef\xbc\x99 ke1234\r\nPassword: "}, nullptr},
        {"no-break spaces", {"otp-md5\xc2\xa0" "99\xc2\xa0ke1234\r\nPassword: "}, nullptr},
        {"combining mark on the seed", {"otp-md5 99 ke1234\xcc\x81\r\nPassword: "}, nullptr},
        {"stray byte in the seed", {"otp-md5 99 ke12\xff" "34\r\nPassword: "}, nullptr},
        {"concealed", {"\x1b[8motp-md5 99 ke1234\x1b[0m\r\nPassword: "}, nullptr},
        {"concealed seed", {"otp-md5 99 \x1b[1;8;32mke1234\x1b[m\r\nPassword: "}, nullptr},
        {"a colour's 0 ends no concealment", {"\x1b[8m\x1b[38;5;0;48;2;0;0;0motp-md5 99 ke1234\r\nPassword: "},
         nullptr},
        {"a reset among more parameters than a terminal keeps",
         {"\x1b[8m\x1b[" + std::string(80, ';') + "0motp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"over-long SGR", {"\x1b[" + std::string(200, '1') + "motp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"cursor addressing", {"\x1b[5;1Hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"cursor moved after the prompt", {"otp-md5 99 ke1234\r\nPassword: \x1b[1;1H"}, nullptr},
        {"cursor moved up", {"otp-md5 99 ke1234\r\n\x1b[APassword: "}, nullptr},
        {"column addressed", {"otp-md5 99 ke1234\r\nPassword: \x1b[12G"}, nullptr},
        {"saved and restored cursor", {"\x1b" "7otp-md5 99 ke1234\x1b" "8Password: "}, nullptr},
        {"CSI s and u", {"\x1b[sotp-md5 99 ke1234 Password: \x1b[u"}, nullptr},
        {"reverse index", {"otp-md5 99 ke1234\r\n\x1bMPassword: "}, nullptr},
        {"scrolling region", {"\x1b[1;5rotp-md5 99 ke1234 Password: "}, nullptr},
        {"display erased", {"otp-md5 99 ke1234 Password: \x1b[J"}, nullptr},
        {"line erased", {"otp-md5 99 ke1234 Password: \x1b[2K"}, nullptr},
        {"screen reset", {"otp-md5 99 ke1234\r\nPassword: \x1b" "c"}, nullptr},
        {"8-bit index", {"otp-md5 99 ke1234 Password: \x84"}, nullptr},
        {"alternate screen", {"\x1b[?1049hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"alternate screen among modes", {"\x1b[?1049;1hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"alternate screen 1047", {"\x1b[?1047hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"alternate screen 47", {"\x1b[?1;47hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"main screen shown again", {"otp-md5 99 ke1234\r\nPassword: \x1b[?1049h\x1b[?1049l"}, nullptr},
        {"synchronized output held", {"\x1b[?2026hotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"line drawing", {"\x1b(0otp-md5 99 ke1234\x1b(B\r\nPassword: "}, nullptr},
        {"line drawing shifted in", {"\x1b)0\x0eotp-md5 99 ke1234\x0f\r\nPassword: "}, nullptr},
        {"a line feed from an unknown column", {"\x1b[5;3Hx\notp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"a line feed from an unknown column, then back",
         {"\x1b[5;3Hx\n\rotp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"text left over after a carriage return",
         {"otp-md5 99 ke1234 Response: and more\rotp-md5 99 ke1234 Response: "}, nullptr},
        {"wide characters partly overwritten",
         {"日日日日日日日日日日日日日日日\rotp-md5 99 ke1234 Response: "}, nullptr},
        {"insert mode pushes old text right", {"XXXX\r\x1b[4hotp-md5 99 ke1234 Response: "}, nullptr},
        {"a tab skips over text", {"abcdefgXotp-md5 99 ke1234\rabcdefg\t\r\nPassword: "}, nullptr},
        {"unfinished escape sequence", {"otp-md5 99 ke1234\r\nPassword: \x1b["}, nullptr},
        {"unfinished title", {"\x1b]0;otp-md5 99 ke1234\r\nPassword: "}, nullptr},
        {"an image drawn", {"otp-md5 99 ke1234\r\nPassword: \x1bPq#0~-\x1b\\"}, nullptr},
        {"an over-long line", {std::string(300, 'x') + "\rotp-md5 99 ke1234 Response: "}, nullptr},
    });
    // clang-format on
}

TEST(LiveChallengeWatch, OnlyAfterTheQuietTime)
{
    for (const Feed feed : {Feed::Whole, Feed::ByteByByte}) {
        LiveChallengeWatch watch;
        EXPECT_FALSE(watch.Live(kQuietAfterStart));
        Give(watch, "otp-md5 99 ke1234\r\n", feed, kStart);
        // The prompt comes one second after the challenge. Quiet counts from the last output, so
        // kQuietAfterStart, which only covers the challenge's own output, is too early.
        const Clock::time_point prompted = kStart + 1s;
        Give(watch, "Password: ", feed, prompted);
        EXPECT_FALSE(watch.Live(kQuietAfterStart));
        EXPECT_FALSE(watch.Live(prompted));
        EXPECT_FALSE(watch.Live(prompted + kLiveChallengeQuiet - 1ms));
        // Exactly kLiveChallengeQuiet after the last output counts as quiet; 1 ms less does not.
        EXPECT_TRUE(watch.Live(prompted + kLiveChallengeQuiet));
        EXPECT_TRUE(watch.Live(prompted + 1h));
    }
}

TEST(LiveChallengeWatch, AlternateScreenComesAndGoes)
{
    for (const Feed feed : {Feed::Whole, Feed::ByteByByte}) {
        LiveChallengeWatch watch;
        EXPECT_FALSE(watch.AlternateScreen());
        // Mode 1049 set alongside mode 1 still counts, so the challenge drawn inside the pager is
        // not live.
        Give(watch, "$ less notes\r\n\x1b[?1049;1h\x1b[Hotp-md5 99 ke1234\r\nPassword: ", feed);
        EXPECT_TRUE(watch.AlternateScreen());
        EXPECT_FALSE(watch.Live(kQuietAfterStart));

        Give(watch, "\x1b[?1049l", feed);
        EXPECT_FALSE(watch.AlternateScreen());
        // Back on the main screen, nothing asked has been printed there yet, so there is still no
        // challenge.
        EXPECT_FALSE(watch.Live(kQuietAfterStart));
        Give(watch, "\r\notp-md5 99 ke1234\r\nPassword: ", feed);
        EXPECT_TRUE(watch.Live(kQuietAfterStart));

        // Mode 47 is the oldest of the three alternate screen modes tested here.
        Give(watch, "\x1b[?47h", feed);
        EXPECT_TRUE(watch.AlternateScreen());
        EXPECT_FALSE(watch.Live(kQuietAfterStart));
        Give(watch, "\033c", feed);  // a full reset ends it too
        EXPECT_FALSE(watch.AlternateScreen());
        Give(watch, "\x1b[?1047h\x1b[?1047l", feed);
        EXPECT_FALSE(watch.AlternateScreen());

        // Too many parameters for a terminal to be trusted to have left it.
        Give(watch, "\x1b[?1h\x1b[?1049h\x1b[?1" + std::string(40, ';') + "1049l", feed);
        // With 40 separators before it, the 1049 reset lies past the parameters the watch keeps,
        // so it is ignored and the alternate screen stays on.
        EXPECT_TRUE(watch.AlternateScreen());
    }
}

TEST(LiveChallengeWatch, SeenAtTellsOneShowingFromTheNext)
{
    LiveChallengeWatch watch;
    const std::string challenge = "otp-md5 99 ke1234 ext";
    watch.Output(challenge + "\r\n", kStart);
    watch.Output("Password: ", kStart);
    const std::optional<LiveChallenge> first = watch.Live(kQuietAfterStart);
    ASSERT_TRUE(first);
    // seenAt is the offset just past the challenge line's text, ext included: 7 + 1 + 2 + 1 + 6 +
    // 1 + 3 = 21.
    EXPECT_EQ(first->seenAt, challenge.size());

    // The answer's line end, a colour and a cursor shown change nothing that was asked.
    watch.Output("\r\n\x1b[0m\x1b[?25h", kStart + 1s);
    const std::optional<LiveChallenge> same = watch.Live(kStart + 1h);
    ASSERT_TRUE(same);
    // An unchanged seenAt is what marks this as the same showing of the prompt.
    EXPECT_EQ(same->seenAt, first->seenAt);

    // Refused and asked again: the same text is a new prompt.
    watch.Output("Login incorrect\r\n", kStart + 2s);
    // The new line after the answer leaves no challenge at the end of the output.
    EXPECT_FALSE(watch.Live(kStart + 1h));
    const std::uint64_t before = watch.OutputSize();
    watch.Output(challenge + "\r\nPassword: ", kStart + 2s);
    const std::optional<LiveChallenge> again = watch.Live(kStart + 1h);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Canonical(), first->Canonical());
    // The same text shown again gets a new seenAt: the output size before it plus 21.
    EXPECT_EQ(again->seenAt, before + challenge.size());

    // Redrawn in place, it is shown anew as well.
    const std::uint64_t redrawn = watch.OutputSize() + std::strlen("\r\x1b[K") + challenge.size();
    watch.Output("\r\x1b[K" + challenge + ", Response: ", kStart + 3s);
    const std::optional<LiveChallenge> redraw = watch.Live(kStart + 1h);
    ASSERT_TRUE(redraw);
    EXPECT_EQ(redraw->seenAt, redrawn);
}

TEST(LiveChallenge, Canonical)
{
    // Method, count and seed are joined by single spaces; the fourth field does not change the
    // text.
    EXPECT_EQ((LiveChallenge{kOtpMd5Method, 99, "Ke1234", 7}.Canonical()), "otp-md5 99 Ke1234");
    EXPECT_EQ((LiveChallenge{kOtpMd4Method, 0, "a", 0}.Canonical()), "otp-md4 0 a");
    EXPECT_EQ((LiveChallenge{kOtpRmd160Method, 2147483647, "x", 0}.Canonical()), "otp-rmd160 2147483647 x");
}

// Floods of output of every kind: the watch keeps only a bounded tail, and a
// challenge printed after the flood is still found.
TEST(LiveChallengeWatch, MemoryStaysBoundedAfterFloods)
{
    // 10 << 20 = 10,485,760 bytes per flood.
    constexpr std::size_t kFlood = 10u << 20;
    struct Flood {
        const char* name;
        std::string start;
        std::string block;  // repeated to kFlood bytes
        std::string end;
    };
    // Each start opens the state (a CSI, a title, a device control string, an escape) that the
    // repeated block keeps going, and each end closes it before the challenge is printed.
    const Flood floods[] = {
        {"lines of text", "", std::string(79, 'x') + "\r\n", ""},
        {"one endless line", "", std::string(4096, 'x'), "\r\n"},
        {"one line rewritten", "", std::string(100, 'x') + "\r", "\r\n"},
        {"characters outside ASCII", "", "\xe6\x97\xa5", "\r\n"},
        {"CSI parameters", "\x1b[", "1;", "m\x1b[m\r\n"},
        {"a title", "\x1b]0;", "otp-md5 99 ke1234 ", "\x07\r\n"},
        {"a device control string", "\x1bP", "q#0;2;0;0;0", "\x1b\\\r\n"},
        {"escape intermediates", "\x1b", " ", "F\r\n"},
    };
    const std::string challenge = "otp-md5 99 ke1234\r\nPassword: ";
    for (const Flood& flood : floods) {
        std::string block;
        // Repeated to at least 64 KiB, so the flood goes in large calls. For example, the 81-byte
        // line block repeats 810 times to 65,610 bytes, and 160 calls cover the 10 MiB.
        while (block.size() < (64u << 10))
            block += flood.block;
        LiveChallengeWatch watch;
        watch.Output(flood.start, kStart);
        // Every block of this test program is counted (quillet_freed_heap_new).
        const auto before = static_cast<long long>(freed_heap::g_blocks.live);
        for (std::size_t given = 0; given < kFlood; given += block.size())
            watch.Output(block, kStart);
        // Growth of under 64 KiB across 10 MiB of input means the watch kept only a bounded tail.
        EXPECT_LT(static_cast<long long>(freed_heap::g_blocks.live) - before, 64 << 10) << flood.name;
        // Even the title flood, whose block is challenge text, must not be live, since it sits
        // inside a title.
        EXPECT_FALSE(watch.Live(kStart + 1h)) << flood.name;

        watch.Output(flood.end + challenge, kStart);
        const std::optional<LiveChallenge> live = watch.Live(kQuietAfterStart);
        ASSERT_TRUE(live) << flood.name;
        EXPECT_EQ(live->Canonical(), "otp-md5 99 ke1234") << flood.name;
        // 17 is the length of "otp-md5 99 ke1234", so seenAt is just past the challenge's text.
        // The 29-byte string given puts it 12 bytes before the end of the output.
        EXPECT_EQ(live->seenAt, watch.OutputSize() - challenge.size() + 17) << flood.name;
    }
}

}  // namespace
