// quillet-cli and the seed book: what each run gets on its two streams and what
// it leaves in the book, run after run from no book at all (book_home.cpp gives
// each test a folder of its own).

#include "process.h"

#include "book/seed_book_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Args = std::vector<std::string>;

constexpr std::int32_t kMd5 = 1;
constexpr const char* kPass = "This is a test.\n";
constexpr const char* kOther = "Not the pass phrase\n";
constexpr const char* kFresh = "A brand new pass phrase\n";
constexpr const char* kRefused = "Use --force to answer anyway.";

std::string Folder()
{
    return DefaultSeedBookFolder();
}

std::optional<SeedBookEntry> EntryOf(const std::string& seed)
{
    const SeedBookLoad load = LoadSeedBookFile(Folder());
    EXPECT_EQ(load.warning, "");
    const SeedBookEntry* entry = load.book.Find(kMd5, seed);
    return entry != nullptr ? std::optional<SeedBookEntry>(*entry) : std::nullopt;
}

std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct BookRun {
    Args args;
    std::string input;
    int status;
    // Standard error: nothing, or one line that holds this. A refusal's line
    // also names --force, and nothing goes to standard output.
    const char* says;
};

struct BookCase {
    const char* name;
    std::vector<BookRun> runs;
    // The otp-md5 entry of `seed` they leave.
    const char* seed;
    std::int32_t last;
    bool confirmed;
    bool givenAway;
};

void PrintTo(const BookCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kInit = std::string(kPass) + kFresh;

const BookCase kCases[] = {
    {"FailedCheckIsRefused",
     {{{"99", "ke1234"}, kPass, 0, nullptr},
      {{"98", "ke1234"}, kOther, 2, "This is not the pass phrase you used for this seed before."}},
     "ke1234",
     99,
     false,
     false},
    {"ForcedPastAFailedCheckKeepsTheConfirmedCheck",
     {{{"99", "ke1234"}, kPass, 0, nullptr},
      {{"98", "ke1234"}, kPass, 0, nullptr},
      {{"--force", "97", "ke1234"}, kOther, 0, nullptr},
      {{"96", "ke1234"}, kPass, 0, nullptr},
      {{"95", "ke1234"}, kOther, 2, "This is not the pass phrase"}},
     "ke1234",
     96,
     true,
     false},
    {"MoreThanTenSkippedIsRefusedThenForcedAndMarked",
     {{{"99", "ke1234"}, kPass, 0, nullptr},
      {{"87", "ke1234"},
       kPass,
       2,
       "The server asks for count 87, but count 99 was already answered for this seed. This answer would give "
       "away 11 logins"},
      // The forced answer itself is the one that gives them away, and says so.
      {{"87", "ke1234", "--force"},
       kPass,
       0,
       "note: An answer on this seed was given past the skipped-counts warning, so the answers above it were "
       "given away."},
      {{"86", "ke1234"},
       kPass,
       0,
       "note: An answer on this seed was given past the skipped-counts warning, so the answers above it were "
       "given away."}},
     "ke1234",
     86,
     true,
     true},
    {"TenSkippedPassSilently",
     {{{"99", "ke1234"}, kPass, 0, nullptr}, {{"88", "ke1234"}, kPass, 0, nullptr}},
     "ke1234",
     88,
     true,
     false},
    {"LowCountComesWithANote",
     {{{"10", "ke1234"},
       kPass,
       0,
       "note: Logins left on this seed after this one: 10. \"quillet-cli --init\" re-initialises it."}},
     "ke1234",
     10,
     false,
     false},
    {"CountAboveTheLastComesWithANote",
     {{{"50", "ke1234"}, kPass, 0, nullptr},
      {{"60", "ke1234"}, kPass, 0, "note: Count 60 is above the lowest count answered for this seed (50)."}},
     "ke1234",
     50,
     false,
     false},
    {"ListIsJudgedAndKeptAtItsLowestCount",
     {{{"-n", "5", "99", "ke1234"}, kPass, 0, nullptr},  // 99 down to 95
      // 94 down to 83: 11 counts below 95 skipped.
      {{"-n", "12", "94", "ke1234"}, kPass, 2, "The server asks for count 83, but count 95"},
      {{"-n", "2", "94", "ke1234"}, kPass, 0, nullptr}},
     "ke1234",
     93,
     // No server asked for a list's lowest count: it confirms nothing.
     false,
     false},
    // An old pass phrase answered at 50, which the server refuses, and a list
    // with it from 49: the right pass phrase must still get through.
    {"AListDoesNotConfirmAWrongCheck",
     {{{"50", "ke1234"}, kOther, 0, nullptr},
      {{"-n", "5", "49", "ke1234"}, kOther, 0, nullptr},
      {{"50", "ke1234"}, kPass, 2, "This is not the pass phrase you used for this seed before."},
      {{"--force", "50", "ke1234"}, kPass, 0, "note: Count 50 is above the lowest count answered"},
      {{"44", "ke1234"}, kPass, 0, nullptr}},
     "ke1234",
     44,
     true,
     false},
    // --force is recorded as forced: past a check not yet confirmed, it takes the new one.
    {"ForcedPastAFailedCheckReplacesAnUnconfirmedOne",
     {{{"50", "ke1234"}, kOther, 0, nullptr},
      {{"--force", "45", "ke1234"}, kPass, 0, nullptr},
      {{"44", "ke1234"}, kPass, 0, nullptr}},
     "ke1234",
     44,
     true,
     false},
    // A typo the server refused and asked for again proves nothing.
    {"TheSameCountAgainDoesNotConfirm",
     {{{"50", "ke1234"}, kPass, 0, nullptr}, {{"50", "ke1234"}, kPass, 0, nullptr}},
     "ke1234",
     50,
     false,
     false},
    {"NoBookNeitherReadsNorWrites",
     {{{"99", "ke1234"}, kPass, 0, nullptr},
      {{"--no-book", "98", "ke1234"}, kOther, 0, nullptr},
      // Running out needs no book: the low-count note comes all the same.
      {{"--no-book", "5", "ke1234"}, kPass, 0, "note: Logins left on this seed after this one: 5."}},
     "ke1234",
     99,
     false,
     false},
    // The new seed had an entry, confirmed with the old pass phrase: --init
    // replaces it, and the first login on the new count is checked.
    {"InitStartsTheNewSeedWithTheNewCheck",
     {{{"50", "ab1234"}, kPass, 0, nullptr},
      {{"49", "ab1234"}, kPass, 0, nullptr},
      {{"99", "ke1234"}, kPass, 0, nullptr},
      {{"--init", "--new-seed", "AB1234", "--new-count", "400", "98", "ke1234"},
       std::string(kOther) + kFresh,
       2,
       "This is not the pass phrase"},
      {{"--init", "--new-seed", "AB1234", "--new-count", "400", "98", "ke1234"}, kInit, 0, nullptr},
      {{"399", "ab1234"}, kPass, 2, "This is not the pass phrase"},
      {{"399", "ab1234"}, kFresh, 0, nullptr}},
     "ab1234",
     399,
     true,
     false},
};

class CliSeedBookTest : public testing::TestWithParam<BookCase> {};

TEST_P(CliSeedBookTest, AnswersRefusesAndNotes)
{
    const BookCase& c = GetParam();
    for (const BookRun& run : c.runs) {
        std::string shown;
        for (const std::string& arg : run.args) {
            shown += arg + ' ';
        }
        SCOPED_TRACE(shown);
        const CliRun result = RunCliInProcess(run.args, run.input);
        EXPECT_EQ(result.status, run.status);
        if (run.status == 2) {
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(Lines(result.err), 1u) << result.err;
            EXPECT_NE(result.err.find(kRefused), std::string::npos) << result.err;
        } else {
            EXPECT_NE(result.out, "");
        }
        if (run.says == nullptr) {
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_EQ(Lines(result.err), 1u) << result.err;
            EXPECT_EQ(result.err.rfind(std::string("quillet-cli: ") + run.says, 0), 0u) << result.err;
        }
    }
    const std::optional<SeedBookEntry> entry = EntryOf(c.seed);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->last, c.last);
    EXPECT_EQ(entry->confirmed, c.confirmed);
    EXPECT_EQ(entry->givenAway, c.givenAway);
}

INSTANTIATE_TEST_SUITE_P(Runs, CliSeedBookTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BookCase>& row) { return std::string(row.param.name); });

TEST(CliSeedBookFileTest, NoBookMakesNoFolder)
{
    const CliRun run = RunCliInProcess({"--no-book", "99", "ke1234"}, kPass);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(::access(Folder().c_str(), F_OK), 0);
}

TEST(CliSeedBookFileTest, ABookThatCannotBeKeptCostsOnlyAWarning)
{
    const std::string book = SeedBookPath(Folder());
    // The folder is a file: neither read nor written.
    std::ofstream(Folder()) << "not a folder";
    CliRun run = RunCliInProcess({"99", "TeSt"}, kPass);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "BAIL TUFT BITS GANG CHEF THY\n");
    EXPECT_EQ(run.err,
              "quillet-cli: warning: The seed book " + book
                  + " cannot be read (Not a directory); this answer is not checked.\n");
    ASSERT_EQ(::unlink(Folder().c_str()), 0);

    // Read, but not written: the temporary file cannot be made.
    ASSERT_EQ(RunCliInProcess({"99", "TeSt"}, kPass).status, 0);
    ASSERT_EQ(::mkdir((Folder() + "/seed-book.new").c_str(), 0700), 0);
    run = RunCliInProcess({"98", "TeSt"}, kPass);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out, "");
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("quillet-cli: warning: The seed book " + book + " cannot be written (", 0), 0u) << run.err;
    EXPECT_EQ(EntryOf("test")->last, 99);
}

TEST(CliSeedBookFileTest, SixteenRunsAtOnceFromNoBookAllLand)
{
    // Each run loads the empty book and draws a salt of its own before any writes.
    constexpr int kRuns = 16;
    std::vector<CliRun> runs(kRuns);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRuns; ++i) {
        threads.emplace_back([&runs, i] {
            try {
                runs[static_cast<std::size_t>(i)] = RunCliProcess({"99", "seed" + std::to_string(i)}, kPass);
            } catch (const std::exception&) {
                // Left with status -1.
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(runs[static_cast<std::size_t>(i)].status, 0) << i;
        EXPECT_EQ(runs[static_cast<std::size_t>(i)].err, "") << i;
    }
    const SeedBookLoad load = LoadSeedBookFile(Folder());
    EXPECT_EQ(load.warning, "");
    EXPECT_EQ(load.book.entries.size(), std::size_t(kRuns));
    for (int i = 0; i < kRuns; ++i) {
        const SeedBookEntry* entry = load.book.Find(kMd5, "seed" + std::to_string(i));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->last, 99);
    }
}

}  // namespace
