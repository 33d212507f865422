#include "book/seed_book.h"
#include "book/seed_book_messages.h"
#include "book/seed_book_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::int32_t kMd5 = 1;
constexpr std::int64_t kNow = 1765620000;  // 2025-12-13
const SeedBookSalt kSaltA = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const SeedBookSalt kSaltB = {0xf0, 0xe1, 0xd2, 0xc3, 0xb4, 0xa5, 0x96, 0x87,
                             0x78, 0x69, 0x5a, 0x4b, 0x3c, 0x2d, 0x1e, 0x0f};

SeedBookEntry Entry(std::string seed, std::int32_t last, std::int64_t start = 0, std::string host = "")
{
    SeedBookEntry entry;
    entry.method = kMd5;
    entry.seed = std::move(seed);
    entry.last = last;
    entry.when = kNow - 1000;
    entry.start = start;
    entry.userHost = std::move(host);
    entry.check = 0x3fa1;
    return entry;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

SeedBookImport Import(const SeedBook& book, const std::string& text)
{
    return ImportSeedBook(book, ParseSeedBookTransfer(text, kNow));
}

/** What merging promises, per entry: the start and lowest count, the mark, the forget. */
std::map<std::tuple<std::int32_t, std::string>, std::tuple<std::int64_t, std::int32_t, bool, bool>>
Counts(const SeedBook& book)
{
    std::map<std::tuple<std::int32_t, std::string>, std::tuple<std::int64_t, std::int32_t, bool, bool>> counts;
    for (const SeedBookEntry& e : book.entries)
        counts[{e.method, e.seed}] = {e.start, e.forgotten ? 0 : e.last, e.givenAway && !e.forgotten, e.forgotten};
    return counts;
}

/** A book of `n` entries with seeds, hosts and flags of every kind, from a fixed random source. */
SeedBook RandomBook(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    SeedBook book;
    book.salt = kSaltA;
    for (std::size_t i = 0; i < n; ++i) {
        std::string key = "s" + std::to_string(i);
        // Bytes a chain hashes, though no RFC 2289 seed has them.
        if (i % 7 == 0)
            key += std::string(1, char(random() % 256 | 0x80)) + ":% ";
        SeedBookEntry e = Entry(key.substr(0, kSeedBookMaxSeed), std::int32_t(random() % 10000),
                                i % 5 == 0 ? kNow - std::int64_t(random() % 100000) : 0,
                                i % 3 == 0 ? "User" + std::to_string(i) + "@Host.example:22" : "");
        e.method = std::int32_t(i % 4);
        e.givenAway = i % 11 == 0;
        e.forgotten = i % 13 == 0;
        if (e.forgotten) {
            e.last = 0;
            e.hasCheck = false;
            e.userHost.clear();
        }
        book.entries.push_back(e);
    }
    return book;
}

}  // namespace

TEST(SeedBookTransfer, HasTheDocumentedForm)
{
    SeedBook book;
    book.salt = kSaltA;
    book.entries = {Entry("ke1234", 98, 0, "alice@host"), Entry("a:b", 5, 1765000000)};
    book.entries[1].givenAway = true;
    book.entries[1].confirmed = true;
    EXPECT_EQ(Joined(ExportSeedBook(book, {})),
              "QUILLET-SEEDS:1 MD5:KE1234:98:1765619000:0::: MD5:A%3AB:5:1765619000:1765000000:G::\n");
    EXPECT_EQ(Joined(ExportSeedBook(book, {true, true})),
              "QUILLET-SEEDS:1 SALT:0102030405060708090A0B0C0D0E0F10 MD5:KE1234:98:1765619000:0::3FA1:ALICE%40HOST "
              "MD5:A%3AB:5:1765619000:1765000000:G:3FA1:\n");
    EXPECT_TRUE(ExportSeedBook(SeedBook{}, {true, true}).empty());
}

TEST(SeedBookTransfer, LinesFitOneQrCodeEach)
{
    SeedBook book = RandomBook(kSeedBookMaxEntries, 1);
    // A host as long as any a line can hold, and longer.
    book.entries[1].userHost = std::string(400, '\x01');
    const std::vector<std::string> lines = ExportSeedBook(book, {true, true});
    ASSERT_GT(lines.size(), 10u);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), kSeedBookTransferLineMax);
        EXPECT_EQ(line.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"), std::string::npos)
            << line;
    }
}

TEST(SeedBookTransfer, AnyOrderAnyRepeatsAnySubsetMergesTheSame)
{
    // Together under the most a book keeps, so that nothing is left out for room.
    const SeedBook theirs = RandomBook(600, 2);
    std::vector<std::string> lines = ExportSeedBook(theirs, {true, false});
    std::mt19937 random(3);

    // Shuffled and repeated, into an empty book: every entry arrives as it was.
    std::vector<std::string> scrambled = lines;
    scrambled.insert(scrambled.end(), lines.begin(), lines.begin() + 3);
    std::shuffle(scrambled.begin(), scrambled.end(), random);
    SeedBook empty;
    empty.salt = kSaltB;
    const SeedBookImport all = Import(empty, Joined(scrambled));
    SeedBook expected = theirs;
    // A forget of a seed this book never had brings nothing.
    std::erase_if(expected.entries, [](const SeedBookEntry& e) { return e.forgotten; });
    EXPECT_EQ(Counts(all.book), Counts(expected));
    EXPECT_EQ(all.book.salt, kSaltB);
    const SeedBookEntry* host = all.book.Find(3, "s3");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->userHost, "User3@Host.example:22");

    // Into a book of its own: the same as merging the books entry by entry, whichever way round.
    const SeedBook ours = RandomBook(300, 4);
    const SeedBookImport merged = Import(ours, Joined(scrambled));
    const SeedBookImport other = Import(theirs, Joined(ExportSeedBook(ours, {})));
    for (const SeedBookEntry& e : merged.book.entries) {
        const SeedBookEntry* a = &e;
        const auto b = std::find_if(other.book.entries.begin(), other.book.entries.end(),
                                    [&](const SeedBookEntry& x) { return x.method == e.method && x.seed == e.seed; });
        if (b == other.book.entries.end()) {
            // Only a forget of a seed the other book never had stays out of it.
            EXPECT_TRUE(e.forgotten) << e.seed;
            continue;
        }
        EXPECT_EQ(std::tie(a->start, a->last, a->forgotten), std::tie(b->start, b->last, b->forgotten)) << e.seed;
    }

    // Some lines only, then the rest: the same as all at once; and once more changes nothing.
    const std::size_t half = scrambled.size() / 2;
    SeedBookImport step = Import(
        ours, Joined(std::vector<std::string>(scrambled.begin(), scrambled.begin() + std::ptrdiff_t(half))));
    step = Import(step.book, Joined(std::vector<std::string>(scrambled.begin() + std::ptrdiff_t(half), scrambled.end())));
    EXPECT_EQ(Counts(step.book), Counts(merged.book));
    EXPECT_TRUE(Import(step.book, Joined(lines)).changes.empty());
}

TEST(SeedBookTransfer, TheLaterStartWinsThenTheLowerCount)
{
    // The desk answered down to 20; the phone re-initialised the seed at 99 since.
    SeedBook desk;
    desk.entries = {Entry("ke1234", 20, 0, "bob@desk")};
    SeedBook phone;
    phone.entries = {Entry("ke1234", 99, kNow - 50)};
    const std::string older = Joined(ExportSeedBook(desk, {true, false}));

    const SeedBookImport restarted = Import(desk, Joined(ExportSeedBook(phone, {})));
    ASSERT_EQ(restarted.changes.size(), 1u);
    EXPECT_EQ(restarted.changes[0].kind, SeedBookChange::Kind::Restarted);
    EXPECT_EQ(DescribeSeedBookChange(restarted.changes[0]), "otp-md5 ke1234: started anew, 20 \u2192 99");
    const SeedBookEntry* entry = restarted.book.Find(kMd5, "ke1234");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->last, 99);
    EXPECT_EQ(entry->start, kNow - 50);
    EXPECT_EQ(entry->userHost, "bob@desk");
    // The old pass phrase's check says nothing of the new chain.
    EXPECT_FALSE(entry->hasCheck);
    // The older copy, lower count and all, is not taken back.
    EXPECT_TRUE(Import(restarted.book, older).changes.empty());

    // A forget on the phone, later still, wins too, and the older copy stays out.
    ASSERT_TRUE(ForgetSeedBookEntry(phone, kMd5, "ke1234", kNow));
    const SeedBookImport forgotten = Import(restarted.book, Joined(ExportSeedBook(phone, {})));
    ASSERT_EQ(forgotten.changes.size(), 1u);
    EXPECT_EQ(forgotten.changes[0].kind, SeedBookChange::Kind::Forgotten);
    EXPECT_EQ(forgotten.book.Find(kMd5, "ke1234"), nullptr);
    EXPECT_TRUE(Import(forgotten.book, older).changes.empty());
    EXPECT_EQ(Import(forgotten.book, older).book.Find(kMd5, "ke1234"), nullptr);

    // The next answer after a forget starts from the forget, so older copies stay out after it too.
    SeedBook after = forgotten.book;
    MergeSeedBook(after, {{kMd5, "ke1234", 99, 0x1111}, SeedBookAnswerKind::Plain, "", kNow + 1, true});
    entry = after.Find(kMd5, "ke1234");
    ASSERT_NE(entry, nullptr);
    EXPECT_GE(entry->start, kNow);
    EXPECT_TRUE(Import(after, older).changes.empty());
}

TEST(SeedBookTransfer, DamagedLinesAreRefusedWholeAndOtherTextIgnored)
{
    const std::string good = "QUILLET-SEEDS:1 MD5:KE1234:98:1765619000:0:::";
    const std::string text = "Here are my seeds:\n"
                             "> " + good + "\r\n"  // quoted in a mail, with a CR
                             "QUILLET-SEEDS:1 MD5:GOOD:5:1:0::: MD5:ke1234:5:1:0:::\n"  // lower case: not ours
                             "QUILLET-SEEDS:1 MD5:ZZ1:5:1:0::\n"              // a field short
                             "QUILLET-SEEDS:1 MD5:ZZ2:5:1:0:::::\n"           // fields over
                             "QUILLET-SEEDS:1 MD9:ZZ3:5:1:0:::\n"             // no such method
                             "QUILLET-SEEDS:1 MD5:ZZ4:-5:1:0:::\n"            // a count below 0
                             "QUILLET-SEEDS:1 MD5:ZZ5:2147483648:1:0:::\n"    // beyond 32 bits
                             "QUILLET-SEEDS:1 MD5:ZZ6:5:1:0:X::\n"            // unknown flag
                             "QUILLET-SEEDS:1 MD5:ZZ7%4:5:1:0:::\n"           // a cut escape
                             "QUILLET-SEEDS:1 MD5:ZZ8:5:1:0::3FA1:\n"         // a check without a salt
                             "QUILLET-SEEDS:1 MD5::5:1:0:::\n"                // no seed
                             "QUILLET-SEEDS:1 MD5:ABCDEFGHIJKLMNOPQ:5:1:0:::\n"  // longer than the book keeps
                             "QUILLET-SEEDS:1 MD5:ZZ9:5:1:0:::  MD5:ZZA:5:1:0:::\n"  // two spaces
                             "QUILLET-SEEDS:1\n"                              // nothing
                             "QUILLET-SEEDS:X MD5:ZZB:5:1:0:::\n"             // no version
                             "QUILLET-SEEDS:1 SALT:0102 MD5:ZZC:5:1:0:::\n"   // a short salt
                             "QUILLET-SEEDS:2 MD5:NEWER:5:1:0:::\n"           // a later version
                             "QUILLET-SEEDS:1 MD5:ABC:7:1:0:::";              // the last line, without its end
    const SeedBookTransfer transfer = ParseSeedBookTransfer(text, kNow);
    EXPECT_EQ(transfer.lines, 2u);
    EXPECT_EQ(transfer.refused, 15u);
    EXPECT_EQ(transfer.newer, 1u);
    ASSERT_EQ(transfer.entries.size(), 2u);
    EXPECT_EQ(transfer.entries[0].seed, "ke1234");
    EXPECT_EQ(transfer.entries[1].seed, "abc");
}

TEST(SeedBookTransfer, ChecksMoveOnlyWithTheirSaltIntoABookWithoutChecks)
{
    SeedBook phone;
    phone.salt = kSaltA;
    phone.entries = {Entry("ke1234", 98), Entry("lo1052", 40)};
    phone.entries[0].confirmed = true;
    const std::string withChecks = Joined(ExportSeedBook(phone, {false, true}));

    // A new device: the salt and the checks come along, unconfirmed.
    SeedBook fresh;
    fresh.salt = kSaltB;
    SeedBookImport taken = Import(fresh, withChecks);
    EXPECT_TRUE(taken.tookChecks);
    EXPECT_EQ(taken.book.salt, kSaltA);
    for (const SeedBookEntry& e : taken.book.entries) {
        EXPECT_TRUE(e.hasCheck);
        EXPECT_EQ(e.check, 0x3fa1);
        EXPECT_FALSE(e.confirmed);
    }
    // Entries without checks take them as well.
    SeedBook unchecked = fresh;
    unchecked.entries = {Entry("ke1234", 90)};
    unchecked.entries[0].hasCheck = false;
    taken = Import(unchecked, withChecks);
    EXPECT_TRUE(taken.tookChecks);
    EXPECT_TRUE(taken.book.Find(kMd5, "ke1234")->hasCheck);

    // A book with checks of its own keeps its salt and its checks, and takes the counts only.
    SeedBook own;
    own.salt = kSaltB;
    own.entries = {Entry("ke1234", 99)};
    own.entries[0].check = 0x1111;
    const SeedBookImport kept = Import(own, withChecks);
    EXPECT_FALSE(kept.tookChecks);
    EXPECT_EQ(kept.book.salt, kSaltB);
    EXPECT_EQ(kept.book.Find(kMd5, "ke1234")->check, 0x1111);
    const SeedBookEntry* added = kept.book.Find(kMd5, "lo1052");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->hasCheck);

    // Lines of two salts: the first salt's line stands, the other is refused.
    SeedBook other = phone;
    other.salt = kSaltB;
    const SeedBookTransfer mixed = ParseSeedBookTransfer(withChecks + Joined(ExportSeedBook(other, {false, true})), kNow);
    EXPECT_EQ(mixed.lines, 1u);
    EXPECT_EQ(mixed.refused, 1u);
}

TEST(SeedBookTransfer, CraftedLinesChangeOnlyWhatTheUserIsAskedAbout)
{
    SeedBook book;
    book.entries = {Entry("ab1111", 99, 0, "alice@bank")};

    // A lower count: listed, marked, and named in the note of the answer it lets through.
    const SeedBookImport lowered =
        Import(book, "QUILLET-SEEDS:1 MD5:AB1111:85:1765619000:0:C::EVE%40ELSEWHERE\n");
    ASSERT_EQ(lowered.changes.size(), 1u);
    EXPECT_EQ(DescribeSeedBookChange(lowered.changes[0]), "otp-md5 ab1111: 99 \u2192 85");
    const SeedBookEntry* entry = lowered.book.Find(kMd5, "ab1111");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->last, 85);
    EXPECT_TRUE(entry->lowered);
    EXPECT_FALSE(entry->confirmed);                 // "C" is never taken
    EXPECT_EQ(entry->userHost, "alice@bank");       // nor a host for a seed the book has
    SeedBookVerdict verdict = JudgeSeedBook(entry, {kMd5, "ab1111", 80, 0x3fa1});
    EXPECT_FALSE(verdict.Asks());
    ASSERT_TRUE(verdict.importedLast);
    EXPECT_EQ(SeedBookNotes(verdict).back(),
              "The lowest count answered for this seed, 85, came from an imported seed book, not from an answer on "
              "this device. Import only seed books you exported yourself.");
    // An answer here below it makes the count this device's own again.
    SeedBook answered = lowered.book;
    MergeSeedBook(answered, {{kMd5, "ab1111", 80, 0x3fa1}, SeedBookAnswerKind::Plain, "", kNow, true});
    EXPECT_FALSE(answered.Find(kMd5, "ab1111")->lowered);
    EXPECT_FALSE(JudgeSeedBook(answered.Find(kMd5, "ab1111"), {kMd5, "ab1111", 79, 0x3fa1}).importedLast);

    // A new seed is marked as well, with the host the line names.
    const SeedBookImport added = Import(book, "QUILLET-SEEDS:1 MD5:NEW1:30:1765619000:0:::EVE%40ELSEWHERE\n");
    ASSERT_EQ(added.changes.size(), 1u);
    EXPECT_EQ(added.changes[0].kind, SeedBookChange::Kind::Added);
    EXPECT_TRUE(added.book.Find(kMd5, "new1")->lowered);
    EXPECT_EQ(added.book.Find(kMd5, "new1")->userHost, "eve@elsewhere");

    // A time more than a day ahead refuses its line, so that no copy wins every merge to come.
    for (const std::string line : {"QUILLET-SEEDS:1 MD5:AB1111:5:4102444800:0:::",        // when: 2100
                                   "QUILLET-SEEDS:1 MD5:AB1111:5:1765619000:4102444800:::",  // start: 2100
                                   "QUILLET-SEEDS:1 MD5:AB1111:5:1765619000:1765706401:::"}) {  // a day and a second
        const SeedBookTransfer transfer = ParseSeedBookTransfer(line, kNow);
        EXPECT_EQ(transfer.refused, 1u) << line;
        EXPECT_TRUE(ImportSeedBook(book, transfer).changes.empty());
    }
    EXPECT_EQ(ParseSeedBookTransfer("QUILLET-SEEDS:1 MD5:AB1111:5:1765619000:1765706400:::", kNow).lines, 1u);

    // The given-away mark comes along, and stays when the line lacks it.
    SeedBook marked = book;
    marked.entries[0].givenAway = true;
    EXPECT_TRUE(Import(marked, "QUILLET-SEEDS:1 MD5:AB1111:99:1765619000:0:::\n").changes.empty());
    const SeedBookImport given = Import(book, "QUILLET-SEEDS:1 MD5:AB1111:99:1765619000:0:G::\n");
    ASSERT_EQ(given.changes.size(), 1u);
    EXPECT_EQ(given.changes[0].kind, SeedBookChange::Kind::GivenAway);
    EXPECT_TRUE(given.book.Find(kMd5, "ab1111")->givenAway);
}

TEST(SeedBookTransfer, AFloodOfSeedsNeverEvictsThisDevicesOwn)
{
    SeedBook book = RandomBook(kSeedBookMaxEntries - 10, 5);
    SeedBook flood;
    for (int i = 0; i < 1000; ++i)
        flood.entries.push_back(Entry("flood" + std::to_string(i), 1));
    const SeedBookImport result = Import(book, Joined(ExportSeedBook(flood, {})));
    EXPECT_EQ(result.book.entries.size(), kSeedBookMaxEntries);
    EXPECT_EQ(result.full, 990u);
    EXPECT_EQ(result.changes.size(), 10u);
    for (const SeedBookEntry& e : book.entries)
        EXPECT_TRUE(std::any_of(result.book.entries.begin(), result.book.entries.end(),
                                [&](const SeedBookEntry& x) { return x.method == e.method && x.seed == e.seed; }));
}
