// quillet-cli book in this process: the seed book moved between two books of the
// test's own (book_home.cpp gives each test a folder, and the second book sits
// inside it), what each command says on its two streams, and what it leaves in
// the book. The question on a terminal and the QR codes are run_book_test.py's.

#include "process.h"

#include "book/seed_book_file.h"
#include "cli/book_command.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The method codes that SeedBook::Find takes in these tests. An s/key answer is stored under kMd4,
// as the import's "otp-md4 zz9" line shows. otp-md5 is stored under kMd5 and otp-sha1 under kSha1.
constexpr std::int32_t kMd4 = 0;
constexpr std::int32_t kMd5 = 1;
constexpr std::int32_t kSha1 = 2;
// kPass is the pass phrase Answer gives by default. kOther is a different one, used wherever the
// check against the pass phrase recorded for a seed must fail.
constexpr const char* kPass = "This is a test.\n";
constexpr const char* kOther = "Not the pass phrase\n";

// The result of one in-process book command. status starts at -1, so a run that never reached
// RunBookCommand (pipe2 failed) differs from any status the command returns.
struct BookRun {
    int status = -1;
    std::string out;
    std::string err;
    bool asked = false;  // the terminal was opened for the question
};

/** quillet-cli book ARGS with `input` on standard input and, for the question, no terminal. */
BookRun Book(const Args& args, std::string_view input = "")
{
    // The input goes through a real pipe, so the command reads standard input from a file
    // descriptor. O_CLOEXEC keeps both ends out of any process started while they are open.
    BookRun run;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    // The write end is non-blocking, so an input larger than the pipe's buffer makes write return
    // short or -1 instead of hanging the test. Closing the write end before the command runs gives
    // the command end of file after the input.
    const ssize_t written = input.empty() ? 0 : ::write(ends[1], input.data(), input.size());
    ::close(ends[1]);
    EXPECT_EQ(written, static_cast<ssize_t>(input.size())) << "the input does not fit in a pipe";
    // The views point into `args`, which outlives the call.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    // The callback is called when the command wants a terminal for its question. It records that
    // it was asked and returns -1, so no terminal is opened.
    run.status = RunBookCommand(views, {ends[0], out, err, -1, [&run] {
                                            run.asked = true;
                                            return -1;
                                        }});
    ::close(ends[0]);
    run.out = out.str();
    run.err = err.str();
    return run;
}

/** The test's two books: "this device" and, inside its folder, "the other one". */
class BookTransferTest : public testing::Test {
protected:
    void SetUp() override
    {
        // XDG_STATE_HOME already names the folder book_home.cpp made for this test. The other
        // book's folder goes inside it, so both are removed when the test ends.
        m_here = std::getenv("XDG_STATE_HOME");
        m_there = m_here + "/other";
        // A fatal assert in SetUp ends the test before its body, so no test runs with both books
        // in one folder.
        ASSERT_EQ(::mkdir(m_there.c_str(), 0700), 0);
    }

    // Every later Book, RunCliInProcess, Load and BookExists call works on the book selected last.
    // The selection stays until the next switch.
    void Here() const { ::setenv("XDG_STATE_HOME", m_here.c_str(), 1); }
    void There() const { ::setenv("XDG_STATE_HOME", m_there.c_str(), 1); }

    /** Answers on this device's book. */
    void Answer(const Args& args, const char* passPhrase = kPass) const
    {
        // Answer always switches to this device, so a test that was on the other book stays here
        // afterwards too.
        Here();
        const CliRun run = RunCliInProcess(args, passPhrase);
        // This assert returns from this helper only; the test itself goes on after a failed
        // answer.
        ASSERT_EQ(run.status, 0) << run.err;
    }

    static SeedBook Load()
    {
        // Any load warning fails the test without stopping it, so a book that loads with problems
        // cannot pass unseen.
        const SeedBookLoad load = LoadSeedBookFile(DefaultSeedBookFolder());
        EXPECT_EQ(load.warning, "");
        return load.book;
    }

    // Only the book file is checked, not its folder. Refused imports use this to show that nothing
    // was written.
    static bool BookExists() { return ::access(SeedBookPath(DefaultSeedBookFolder()).c_str(), F_OK) == 0; }

    std::string m_here;
    std::string m_there;
};

// getline adds no empty line for a final newline. For example, "a\nb\n" gives two lines, while
// "a\n\nb" gives three with an empty one in the middle.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/** A transfer line made by hand: one entry of the given fields. */
std::string Crafted(const std::string& entry)
{
    // The entry is the colon-separated fields after the version prefix, one entry per line, in
    // upper case as exports write them.
    return "QUILLET-SEEDS:1 " + entry + "\n";
}

std::string Now(std::int64_t ahead = 0)
{
    // The current Unix time in seconds plus `ahead`, as text. For example, Now(-60) is a minute
    // ago: a recent time that is not in the future.
    return std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + ahead);
}

TEST_F(BookTransferTest, RoundTripCarriesCountsThenAForgetBack)
{
    // Four answers on three seeds: the two otp-md5 answers share ke1234, so the export holds three
    // entries, with ke1234 at its lowest count, 98.
    Answer({"otp-md5", "99", "ke1234"});
    Answer({"otp-md5", "98", "ke1234"});
    Answer({"otp-sha1", "50", "AB1111"});
    Answer({"s/key", "7", "zz9"});

    const BookRun exported = Book({"export"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Standard output is the lines alone; the rest is for the person.
    for (const std::string& line : LinesOf(exported.out)) {
        // rfind(prefix, 0) looks only at position 0, so comparing it with 0 tests for the prefix.
        EXPECT_EQ(line.rfind("QUILLET-SEEDS:1 ", 0), 0u) << line;
    }
    EXPECT_TRUE(Has(exported.err, "1 line: import them")) << exported.err;

    There();
    // The lines are found inside other text: a mail line before, a "> " quote prefix on the first
    // line, and a signature after. With --yes the import writes without asking.
    const BookRun imported = Book({"import", "--yes"}, "a mail around the lines\n> " + exported.out + "-- \nbye\n");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_FALSE(imported.asked);
    EXPECT_EQ(imported.out, "");
    // Seeds come back in lower case (AB1111 becomes ab1111), and the s/key seed is reported as
    // otp-md4.
    for (const char* said : {"read 1 line of a seed book", "  otp-md5 ke1234: new, lowest count 98\n",
                             "  otp-sha1 ab1111: new, lowest count 50\n", "  otp-md4 zz9: new, lowest count 7\n",
                             "imported: 3 changes written"}) {
        EXPECT_TRUE(Has(imported.err, said)) << said << " in\n" << imported.err;
    }
    SeedBook there = Load();
    ASSERT_EQ(there.entries.size(), 3u);
    ASSERT_NE(there.Find(kMd5, "ke1234"), nullptr);
    EXPECT_EQ(there.Find(kMd5, "ke1234")->last, 98);
    // An imported count is not confirmed, since no server on the other device has checked an
    // answer on it.
    EXPECT_FALSE(there.Find(kMd5, "ke1234")->confirmed);
    EXPECT_EQ(there.Find(kSha1, "ab1111")->last, 50);
    EXPECT_EQ(there.Find(kMd4, "zz9")->last, 7);

    // Twice is the same as once.
    const BookRun again = Book({"import", "--yes"}, exported.out);
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(Has(again.err, "nothing to import: the seed book already has all of it")) << again.err;

    // Forgotten on the other device, and the forget carried back.
    const BookRun forgot = Book({"forget", "otp-sha1", "AB1111"});
    ASSERT_EQ(forgot.status, 0) << forgot.err;
    EXPECT_EQ(Load().Find(kSha1, "ab1111"), nullptr);
    const BookRun listed = Book({"list"});
    EXPECT_FALSE(Has(listed.out, "ab1111")) << listed.out;
    EXPECT_TRUE(Has(listed.out, "ke1234")) << listed.out;
    // The export made after the forget carries the forget. Importing it here with "-" as the file
    // (standard input) removes ab1111 and leaves ke1234 at 98.
    const std::string back = Book({"export"}).out;
    Here();
    const BookRun returned = Book({"import", "--yes", "-"}, back);
    ASSERT_EQ(returned.status, 0) << returned.err;
    EXPECT_TRUE(Has(returned.err, "  otp-sha1 ab1111: forgotten\n")) << returned.err;
    EXPECT_EQ(Load().Find(kSha1, "ab1111"), nullptr);
    EXPECT_EQ(Load().Find(kMd5, "ke1234")->last, 98);
}

TEST_F(BookTransferTest, HostsAndChecksGoOnlyWhenAsked)
{
    Answer({"otp-md5", "99", "ke1234"});
    Here();
    // An entry with a host is written straight into this book with the book's existing salt. An
    // empty result from RecordSeedBookFile is taken as success.
    const SeedBookAnswer withHost{{kMd5, "ab1111", 60, 0, false}, SeedBookAnswerKind::Plain, "alice@router1", 1, true};
    ASSERT_EQ(RecordSeedBookFile(DefaultSeedBookFolder(), withHost, Load().salt), "");

    // By default an export carries neither hosts nor the SALT checks, and gives no warning about
    // them.
    const BookRun plain = Book({"export"});
    EXPECT_FALSE(Has(plain.out, "SALT:")) << plain.out;
    EXPECT_FALSE(Has(plain.out, "ROUTER1")) << plain.out;
    EXPECT_FALSE(Has(plain.err, "65,536")) << plain.err;

    const BookRun hosts = Book({"export", "--with-hosts"});
    ASSERT_EQ(hosts.status, 0) << hosts.err;
    // The host is written in upper case, with '@' percent-encoded as %40.
    EXPECT_TRUE(Has(hosts.out, "ALICE%40ROUTER1")) << hosts.out;
    EXPECT_FALSE(Has(hosts.out, "SALT:")) << hosts.out;
    EXPECT_FALSE(Has(hosts.err, "65,536")) << hosts.err;

    const BookRun checks = Book({"export", "--with-checks"});
    ASSERT_EQ(checks.status, 0) << checks.err;
    EXPECT_TRUE(Has(checks.out, "SALT:")) << checks.out;
    EXPECT_FALSE(Has(checks.out, "ROUTER1")) << checks.out;
    // Each option adds only its own part: --with-checks adds no hosts, and only it brings the
    // warning.
    EXPECT_TRUE(Has(checks.err, "narrows a guess at a pass phrase 65,536-fold")) << checks.err;

    There();
    // Importing both exports together gives the other book the host from one and the checks from
    // the other.
    const BookRun imported = Book({"import", "--yes"}, hosts.out + checks.out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(Has(imported.err, "takes the checks")) << imported.err;
    const BookRun listed = Book({"list"});
    EXPECT_TRUE(Has(listed.out, "alice@router1")) << listed.out;
    // The checks came along: the other device refuses a wrong pass phrase at once.
    const CliRun wrong = RunCliInProcess({"otp-md5", "98", "ke1234"}, kOther);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(Has(wrong.err, "This is not the pass phrase you used for this seed before.")) << wrong.err;
    EXPECT_EQ(RunCliInProcess({"otp-md5", "98", "ke1234"}, kPass).status, 0);
}

TEST_F(BookTransferTest, WithoutATerminalOrYesNothingIsWritten)
{
    Answer({"otp-md5", "99", "ke1234"});
    const std::string lines = Book({"export"}).out;
    There();
    // Without --yes the command asks through the callback, which returns -1. So it lists the
    // changes, refuses with status 2 and creates no book file.
    const BookRun run = Book({"import"}, lines);
    EXPECT_TRUE(run.asked);
    EXPECT_EQ(run.status, 2);
    // The changes were shown, then the way on.
    EXPECT_TRUE(Has(run.err, "  otp-md5 ke1234: new, lowest count 99\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "nothing was written; use --yes")) << run.err;
    EXPECT_FALSE(BookExists());
}

TEST_F(BookTransferTest, AnImportedCountIsMarkedAndNotedOnTheNextAnswer)
{
    Answer({"otp-md5", "99", "ke1234"});
    Here();
    // The crafted count, 90, is below this device's 99 and dated a minute ago. It lowers the
    // entry, sets `lowered`, and list shows it as "imported count".
    const BookRun imported = Book({"import", "--yes"}, Crafted("MD5:KE1234:90:" + Now(-60) + ":0:::"));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(Has(imported.err, "  otp-md5 ke1234: 99 \u2192 90\n")) << imported.err;
    EXPECT_TRUE(Load().Find(kMd5, "ke1234")->lowered);
    EXPECT_TRUE(Has(Book({"list"}).out, "imported count"));

    // An answer at 89, below 90, gives the note naming the import and clears the mark.
    const CliRun answered = RunCliInProcess({"otp-md5", "89", "ke1234"}, kPass);
    EXPECT_EQ(answered.status, 0) << answered.err;
    EXPECT_TRUE(Has(answered.err, "The lowest count answered for this seed, 90, came from an imported seed book"))
        << answered.err;
    // An answer of this device's own below it clears the mark.
    EXPECT_FALSE(Load().Find(kMd5, "ke1234")->lowered);
    EXPECT_FALSE(Has(Book({"list"}).out, "imported count"));
}

// An import input the command takes nothing from, with a part of the message it must give.
struct RefusedInput {
    const char* name;
    std::string input;
    const char* says;
};

TEST_F(BookTransferTest, InputWithNothingToTakeIsBadInputAndWritesNothing)
{
    // The cases are a time ahead of now, a count that is not a number, a line of a newer version,
    // and text with no seed book lines. Each must give status 2 and no book file.
    const RefusedInput cases[] = {
        {"DatedAhead", Crafted("MD5:KE1234:90:4102444800:0:::"),
         "read 1 line of a seed book: 0 taken, 1 refused (damaged, or dated ahead"},
        {"Damaged", Crafted("MD5:KE1234:ninety:" + Now() + ":0:::"), "0 taken, 1 refused"},
        {"Newer", "QUILLET-SEEDS:2 whatever comes then\n", "0 taken, 1 of a newer Quillet and skipped"},
        {"NoLines", "otp-md5 99 ke1234\n", "no seed book lines in the input"},
    };
    // All cases run on the same absent book, since none writes anything.
    for (const RefusedInput& c : cases) {
        SCOPED_TRACE(c.name);
        const BookRun run = Book({"import", "--yes"}, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(Has(run.err, c.says)) << run.err;
        EXPECT_FALSE(BookExists());
    }
    // One good line among them is taken, and the others counted.
    const BookRun mixed = Book({"import", "--yes"}, cases[0].input + Crafted("MD5:AB1111:40:" + Now() + ":0:::"));
    EXPECT_EQ(mixed.status, 0) << mixed.err;
    EXPECT_TRUE(Has(mixed.err, "read 2 lines of a seed book: 1 taken, 1 refused")) << mixed.err;
    EXPECT_EQ(Load().Find(kMd5, "ke1234"), nullptr);
    EXPECT_EQ(Load().Find(kMd5, "ab1111")->last, 40);
}

TEST_F(BookTransferTest, ListShowsEachSeedInColumnsAndItsNamesHarmless)
{
    Here();
    // An empty book lists nothing on standard output; the message goes to standard error.
    const BookRun empty = Book({"list"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_TRUE(Has(empty.err, "has no seeds")) << empty.err;

    // A seed and host of anyone's making, with an escape sequence in each (a line's
    // letters are upper case, and a host's read back as lower case unless escaped).
    const std::string when = "1797157800";  // 2026-12-13 10:30 UTC
    // The percent-encoded seed and host must be listed with each control byte written as \x..
    // text, never sent raw; the last check confirms this.
    ASSERT_EQ(Book({"import", "--yes"},
                   Crafted("SHA1:AB1111:400:" + when + ":0:G::BOB%40HOST%1B%5B2J")
                       + Crafted("MD5:X%1B%5D0%3BPWN%07:12:" + when + ":0:::"))
                  .status,
              0);
    // ke1234 is answered and then forgotten, so it must not be listed. ke1235 is answered at 60,
    // then 59, which confirms it.
    Answer({"otp-md5", "98", "ke1234"});
    ASSERT_EQ(Book({"forget", "otp-md5", "KE1234"}).status, 0);
    Answer({"otp-md5", "60", "ke1235"});
    Answer({"otp-md5", "59", "ke1235"});

    // TZ is UTC only for the list run, so the times print in UTC. Afterwards it is restored, or
    // unset if it had no value, so later tests see the zone they started with.
    const char* tz = std::getenv("TZ");
    const std::string savedTz = tz != nullptr ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const BookRun listed = Book({"list"});
    if (tz != nullptr) {
        ::setenv("TZ", savedTz.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> rows = LinesOf(listed.out);
    // A header row plus three seeds.
    ASSERT_EQ(rows.size(), 4u) << listed.out;
    EXPECT_EQ(rows[0], "METHOD    SEED             LOWEST  LEFT  WHEN              HOST             FLAGS");
    EXPECT_EQ(
        rows[1],
        "otp-sha1  ab1111              400   400  2026-12-13 10:30  bob@host\\x1b[2j  given away, imported count");
    EXPECT_EQ(rows[2], "otp-md5   x\\x1b]0;pwn\\x07      12    12  2026-12-13 10:30  -                imported count");
    // The forgotten seed is gone; this one's time is now's, so only the columns before it are checked.
    EXPECT_EQ(rows[3].substr(0, 41), "otp-md5   ke1235               59    59  ") << rows[3];
    EXPECT_TRUE(rows[3].ends_with("  -                confirmed")) << rows[3];
    // No raw escape byte reaches standard output.
    EXPECT_EQ(listed.out.find('\x1b'), std::string::npos);
}

TEST_F(BookTransferTest, ForgetTakesTheMethodAsTheCalculationDoes)
{
    // The s/key answer is stored under kMd4. Forgetting otp-md5 therefore finds nothing (status
    // 1), and an unknown method is a usage error (status 2).
    Answer({"s/key", "50", "KE1234"});
    const BookRun unknown = Book({"forget", "otp-md5", "ke1234"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(Has(unknown.err, "the seed book has no otp-md5 ke1234")) << unknown.err;
    const BookRun badMethod = Book({"forget", "md6", "ke1234"});
    EXPECT_EQ(badMethod.status, 2);
    EXPECT_TRUE(Has(badMethod.err, "unknown method 'md6'")) << badMethod.err;
    ASSERT_NE(Load().Find(kMd4, "ke1234"), nullptr);

    // Spaces around the seed and upper case are taken as they are for an answer.
    const BookRun forgot = Book({"forget", "s/key", " KE1234 "});
    EXPECT_EQ(forgot.status, 0) << forgot.err;
    EXPECT_EQ(Load().Find(kMd4, "ke1234"), nullptr);
    // The next answer starts the seed again, with no question of the old count.
    Answer({"s/key", "80", "ke1234"}, kOther);
}

TEST(BookCommandArguments, AreCheckedBeforeTheBookIsTouched)
{
    struct Case {
        Args args;
        int status;
        const char* says;
    };
    // Each case must fail with no output and a message that starts standard error. The unopenable
    // file gives status 1; the others are usage errors with status 2.
    const Case cases[] = {
        {{}, 2, "book: a command is needed"},
        {{"burn"}, 2, "book: unknown command 'burn'"},
        {{"export", "--qr", "--with-everything"}, 2, "book: unknown option '--with-everything'"},
        {{"export", "extra"}, 2, "book export: unexpected argument 'extra'"},
        {{"import", "a", "b"}, 2, "book import: unexpected argument 'b'"},
        {{"import", "--yes", "/nonexistent/lines"}, 1, "book import: cannot open /nonexistent/lines ("},
        {{"list", "--yes"}, 2, "book: unknown option '--yes'"},
        {{"forget", "otp-md5"}, 2, "book forget: METHOD and SEED are needed"},
        {{"forget", "otp-md5", "  "}, 2, "book forget: SEED is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const BookRun run = Book(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(std::string("quillet-cli: ") + c.says, 0), 0u) << run.err;
    }
    // None of the failed commands created the seed book folder.
    EXPECT_NE(::access(DefaultSeedBookFolder().c_str(), F_OK), 0);
    // --help goes to standard output with status 0.
    const BookRun help = Book({"import", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "quillet-cli book import [--yes] [FILE]")) << help.out;
}

}  // namespace
