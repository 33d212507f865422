// The seed book's rules, its check and its text: everything a front end shares.

#include "tests/core/core_test_util.h"

#include "core/challenge.h"
#include "core/otp.h"
#include "core/pbkdf2.h"
#include "book/seed_book.h"
#include "book/seed_book_messages.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// GCC 12 at -O3 (a packager's Release build) takes the std::string inside the
// brace-built answers below for uninitialised when it inlines their destructors,
// and a string concatenation for an overlapping copy: both are false alarms.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

constexpr std::int32_t kMd4 = 0;
constexpr std::int32_t kMd5 = 1;

std::string Hex(const std::uint8_t* bytes, std::size_t n)
{
    std::string hex;
    char digits[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", unsigned(bytes[i]));
        hex += digits;
    }
    return hex;
}

// ---- PBKDF2-HMAC-SHA1 ------------------------------------------------------

struct Pbkdf2Vector {
    std::string password;
    std::string salt;
    std::uint32_t iterations;
    std::string key;  // hex; its length is dkLen
};

TEST(Pbkdf2HmacSha1, MatchesRfc6070)
{
    using namespace std::string_literals;
    // RFC 6070's vectors, less the one of 16,777,216 rounds.
    const Pbkdf2Vector vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Pbkdf2Vector& v : vectors) {
        std::vector<std::uint8_t> key(v.key.size() / 2);
        Pbkdf2HmacSha1(reinterpret_cast<const std::uint8_t*>(v.password.data()), v.password.size(),
                       reinterpret_cast<const std::uint8_t*>(v.salt.data()), v.salt.size(), v.iterations, key.data(),
                       key.size());
        EXPECT_EQ(Hex(key.data(), key.size()), v.key) << v.password << " / " << v.iterations;
    }
}

TEST(Pbkdf2HmacSha1, MatchesOpensslAtBlockEdges)
{
    // Passwords around the HMAC key block (a longer key is hashed first) and
    // salts whose first round spills into one or two more blocks.
    for (const std::size_t passwordLength : {0, 1, 55, 63, 64, 65, 200}) {
        for (const std::size_t saltLength : {0, 16, 51, 52, 55, 56, 119, 130}) {
            std::vector<std::uint8_t> password(passwordLength), salt(saltLength);
            for (std::size_t i = 0; i < passwordLength; ++i)
                password[i] = std::uint8_t(i * 7 + 1);
            for (std::size_t i = 0; i < saltLength; ++i)
                salt[i] = std::uint8_t(255 - i);
            std::uint8_t ours[45], theirs[45];
            Pbkdf2HmacSha1(password.data(), password.size(), salt.data(), salt.size(), 3, ours, sizeof ours);
            ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), int(password.size()),
                                             salt.data(), int(salt.size()), 3, int(sizeof theirs), theirs),
                      1);
            EXPECT_EQ(Hex(ours, sizeof ours), Hex(theirs, sizeof theirs))
                << "password " << passwordLength << ", salt " << saltLength;
        }
    }
}

// ---- The check -------------------------------------------------------------

const SeedBookSalt kSaltA = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const SeedBookSalt kSaltB = {0xf0, 0xe1, 0xd2, 0xc3, 0xb4, 0xa5, 0x96, 0x87,
                             0x78, 0x69, 0x5a, 0x4b, 0x3c, 0x2d, 0x1e, 0x0f};

TEST(SeedBookCheck, IsTheFirstSixteenBitsOfPbkdf2OverTheChainsBytes)
{
    // The chain hashes the low 8 bits of each unit; so does the check: U+0170
    // is the byte 0x70, "p".
    const std::u16string typed = u"\u0170ass phrase \u00e9";
    const std::string bytes = "pass phrase \xe9";
    std::uint8_t theirs[2];
    ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(bytes.data(), int(bytes.size()), kSaltA.data(), int(kSaltA.size()),
                                     int(kSeedBookCheckIterations), 2, theirs),
              1);
    EXPECT_EQ(SeedBookCheck(typed, kSaltA), theirs[0] << 8 | theirs[1]);
}

TEST(SeedBookCheck, DependsOnTheSaltAndThePassPhraseOnly)
{
    const ByteString pass = Bytes("This is a test.");
    // Two books, two salts: two checks (these salts are picked to differ).
    EXPECT_NE(SeedBookCheck(pass, kSaltA, 1000), SeedBookCheck(pass, kSaltB, 1000));
    EXPECT_NE(SeedBookCheck(pass, kSaltA, 1000), SeedBookCheck(Bytes("This is a test!"), kSaltA, 1000));
    // The same pass phrase on every entry of a book, whatever the seed, method and count.
    SeedBook book;
    book.salt = kSaltA;
    const std::uint16_t check = SeedBookCheck(pass, book.salt, 1000);
    const SeedBookChallenge challenges[] = {
        {kMd4, "tst10", 99, check}, {kMd5, "tst10", 5, check}, {kMd5, "alpha1", 499, check}, {2, "x", 0, check}};
    for (const SeedBookChallenge& challenge : challenges)
        MergeSeedBook(book, {challenge, SeedBookAnswerKind::Plain, "", 1});
    ASSERT_EQ(book.entries.size(), 4u);
    for (const SeedBookEntry& entry : book.entries)
        EXPECT_EQ(entry.check, check);
    // What the ssh helper asks of text typed into a plain prompt.
    EXPECT_TRUE(book.HasCheck(check));
    EXPECT_FALSE(book.HasCheck(check ^ 1));
    // At most 16 bits reach the text: four hex digits.
    const std::string text = FormatSeedBook(book);
    char field[8];
    std::snprintf(field, sizeof field, " %04x ", unsigned(check));
    EXPECT_NE(text.find(field), std::string::npos) << text;
}

// ---- The rules -------------------------------------------------------------

constexpr std::uint16_t kCheck = 0x1111;
constexpr std::uint16_t kOther = 0x2222;

struct Entry {
    std::int32_t last;
    bool confirmed;
    bool givenAway = false;
};

struct RuleCase {
    const char* name;
    std::optional<Entry> before;  // the entry of otp-md5 ke1234, check kCheck
    std::int32_t count;
    std::uint16_t check;
    // The verdict
    bool checkFailed, replacesCheck, askSkipped;
    std::int64_t skipped;
    bool lowCount, aboveLast, givenAway;
    // The answer, and the entry it leaves
    SeedBookAnswerKind kind;
    std::int32_t last;
    std::uint16_t recordedCheck;
    bool confirmed, marked;
};

using K = SeedBookAnswerKind;

// clang-format off
const RuleCase kRuleCases[] = {
    // name                          before              count check  failed repl  ask   skip low   above away  kind       last check   conf   marked
    {"new seed",                     std::nullopt,       99,   kCheck, false, false, false, 0,  false, false, false, K::Plain,  99,  kCheck, false, false},
    {"new seed at a low count",      std::nullopt,       5,    kCheck, false, false, false, 0,  true,  false, false, K::Plain,  5,   kCheck, false, false},
    {"login tried again",            Entry{50, true},    50,   kCheck, false, false, false, 0,  false, false, false, K::Plain,  50,  kCheck, true,  false},
    {"next count confirms",          Entry{50, false},   49,   kCheck, false, false, false, 0,  false, false, false, K::Plain,  49,  kCheck, true,  false},
    {"confirmed check fails",        Entry{50, true},    49,   kOther, true,  false, false, 0,  false, false, false, K::Forced, 49,  kCheck, true,  false},
    {"unconfirmed, same count",      Entry{50, false},   50,   kOther, false, true,  false, 0,  false, false, false, K::Plain,  50,  kOther, false, false},
    {"unconfirmed, lower count",     Entry{50, false},   49,   kOther, true,  false, false, 0,  false, false, false, K::Forced, 49,  kOther, false, false},
    {"confirmed, same count",        Entry{50, true},    50,   kOther, true,  false, false, 0,  false, false, false, K::Forced, 50,  kCheck, true,  false},
    {"9 skipped",                    Entry{50, true},    40,   kCheck, false, false, false, 9,  false, false, false, K::Plain,  40,  kCheck, true,  false},
    {"10 skipped",                   Entry{50, true},    39,   kCheck, false, false, false, 10, false, false, false, K::Plain,  39,  kCheck, true,  false},
    {"11 skipped, forced",           Entry{50, true},    38,   kCheck, false, false, true,  11, false, false, false, K::Forced, 38,  kCheck, true,  true},
    {"many skipped and a bad check", Entry{500, true},   2,    kOther, true,  false, true,  497, true, false, false, K::Forced, 2,   kCheck, true,  true},
    {"low count",                    Entry{9, true},     8,    kCheck, false, false, false, 0,  true,  false, false, K::Plain,  8,   kCheck, true,  false},
    {"last login",                   Entry{1, true},     0,    kCheck, false, false, false, 0,  true,  false, false, K::Plain,  0,   kCheck, true,  false},
    {"negative count is 0",          Entry{50, true},    -3,   kCheck, false, false, true,  49, true,  false, false, K::Forced, 0,   kCheck, true,  true},
    {"above last never raises it",   Entry{50, false},   60,   kCheck, false, false, false, 0,  false, true,  false, K::Plain,  50,  kCheck, false, false},
    {"marked entry notes it",        Entry{50, true, true}, 49, kCheck, false, false, false, 0, false, false, true,  K::Plain,  49,  kCheck, true,  true},
    {"init starts again",            Entry{50, true, true}, 499, kOther, true, false, false, 0, false, true,  true,  K::Init,   499, kOther, false, false},
    {"init on a new seed",           std::nullopt,       499,  kOther, false, false, false, 0,  false, false, false, K::Init,   499, kOther, false, false},
};
// clang-format on

TEST(SeedBookRules, Table)
{
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        std::optional<SeedBookEntry> before;
        if (c.before) {
            before = SeedBookEntry{kMd5, "ke1234", c.before->last,      100,
                                   "",   kCheck,   c.before->confirmed, c.before->givenAway};
        }
        const SeedBookChallenge challenge{kMd5, "ke1234", c.count, c.check};
        const SeedBookEntry* entry = before ? &*before : nullptr;

        const SeedBookVerdict v = JudgeSeedBook(entry, challenge);
        EXPECT_EQ(v.known, c.before.has_value());
        EXPECT_EQ(v.checkFailed, c.checkFailed);
        EXPECT_EQ(v.replacesCheck, c.replacesCheck);
        EXPECT_EQ(v.askSkipped, c.askSkipped);
        EXPECT_EQ(v.skipped, c.skipped);
        EXPECT_EQ(v.lowCount, c.lowCount);
        EXPECT_EQ(v.aboveLast, c.aboveLast);
        EXPECT_EQ(v.givenAway, c.givenAway);
        EXPECT_EQ(v.Asks(), c.checkFailed || c.askSkipped);

        const SeedBookEntry after = RecordSeedBook(entry, {challenge, c.kind, "", 200, true});
        EXPECT_EQ(after.method, kMd5);
        EXPECT_EQ(after.seed, "ke1234");
        EXPECT_EQ(after.last, c.last);
        EXPECT_EQ(after.check, c.recordedCheck);
        EXPECT_EQ(after.confirmed, c.confirmed);
        EXPECT_EQ(after.givenAway, c.marked);
        EXPECT_EQ(after.when, 200);
    }
}

TEST(SeedBookRules, AnUnconfirmedCheckIsReplacedOnlyUntilALowerCountConfirmsIt)
{
    // First use with a typo at 50: the server refuses and asks 50 again; the
    // right pass phrase replaces the check, and 49 confirms it.
    SeedBook book;
    MergeSeedBook(book, {{kMd5, "ke1234", 50, kOther}, K::Plain, "", 1});
    EXPECT_TRUE(JudgeSeedBook(book.Find(kMd5, "ke1234"), {kMd5, "ke1234", 50, kCheck}).replacesCheck);
    MergeSeedBook(book, {{kMd5, "ke1234", 50, kCheck}, K::Plain, "", 2});
    MergeSeedBook(book, {{kMd5, "ke1234", 49, kCheck}, K::Plain, "", 3, true});
    const SeedBookEntry* entry = book.Find(kMd5, "ke1234");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->confirmed);
    // The typo again, at the count already answered, is now caught.
    EXPECT_TRUE(JudgeSeedBook(entry, {kMd5, "ke1234", 49, kOther}).checkFailed);
}

TEST(SeedBookRules, AnEntryWithoutACheckTakesTheNextAnswers)
{
    // A writer whose check was made with another book's salt records its count alone.
    SeedBookChallenge unchecked{kMd5, "ke1234", 50, kOther, false};
    SeedBook book;
    MergeSeedBook(book, {unchecked, K::Plain, "", 1});
    SeedBookEntry entry = book.entries.at(0);
    EXPECT_FALSE(entry.hasCheck);
    EXPECT_EQ(entry.last, 50);
    EXPECT_FALSE(book.HasCheck(0));
    EXPECT_FALSE(book.HasCheck(kOther));
    // It judges no pass phrase, but counts as ever; the next answer's check is taken, unconfirmed.
    SeedBookVerdict verdict = JudgeSeedBook(&entry, {kMd5, "ke1234", 30, kCheck});
    EXPECT_FALSE(verdict.checkFailed);
    EXPECT_FALSE(verdict.replacesCheck);
    EXPECT_TRUE(verdict.askSkipped);
    entry = RecordSeedBook(&entry, {{kMd5, "ke1234", 49, kCheck}, K::Plain, "", 2});
    EXPECT_TRUE(entry.hasCheck);
    EXPECT_EQ(entry.check, kCheck);
    EXPECT_FALSE(entry.confirmed);
    EXPECT_EQ(entry.last, 49);

    // An answer without a check leaves a confirmed check as it was, and confirms nothing.
    entry.confirmed = true;
    unchecked.count = 48;
    EXPECT_FALSE(JudgeSeedBook(&entry, unchecked).Asks());
    const SeedBookEntry after = RecordSeedBook(&entry, {unchecked, K::Plain, "", 3});
    EXPECT_TRUE(after.hasCheck && after.confirmed);
    EXPECT_EQ(after.check, kCheck);
    EXPECT_EQ(after.last, 48);
    entry.confirmed = false;
    EXPECT_FALSE(RecordSeedBook(&entry, {unchecked, K::Plain, "", 3}).confirmed);
}

TEST(SeedBookRules, SeedsAreKeptAsTheChainHashesThem)
{
    EXPECT_EQ(SeedBookKey(u"KE1234"), "ke1234");
    // Only A-Z fold, after the low 8 bits are taken: U+0141 is "A" to the chain, U+00C4 stays.
    EXPECT_EQ(SeedBookKey(u"\u0141\u00c4z"), std::string("a\xc4z"));
    // And that is the chain's own view: the two spellings give one answer.
    OtpRequest upper{kMd5, u"99 KE\u01411", u"pass phrase"};
    OtpRequest lower{kMd5, u"99 kea1", u"pass phrase"};
    EXPECT_EQ(CalculateOtp(upper).response, CalculateOtp(lower).response);

    // s/key is otp-md4: one entry; otp-md5 on the same seed is another.
    const auto skey = SplitOtpServerLine(u"s/key 99 KE1234");
    ASSERT_TRUE(skey.has_value());
    SeedBook book;
    const auto seedOf = [](const std::u16string& challenge) { return SeedBookKey(challenge.substr(3)); };
    MergeSeedBook(book, {{skey->method, seedOf(skey->challenge), 99, kCheck}, K::Plain, "", 1});
    EXPECT_NE(book.Find(kMd4, "ke1234"), nullptr);
    EXPECT_EQ(book.Find(kMd5, "ke1234"), nullptr);
    EXPECT_TRUE(JudgeSeedBook(book.Find(kMd4, SeedBookKey(u"ke1234")), {kMd4, "ke1234", 98, kCheck}).known);
    MergeSeedBook(book, {{kMd5, "ke1234", 99, kCheck}, K::Plain, "", 1});
    EXPECT_EQ(book.entries.size(), 2u);
}

TEST(SeedBookRules, WhereTheAnswerWent)
{
    const SeedBookEntry alice{kMd5, "ke1234", 50, 1, "alice@host", kCheck, true, false};
    const SeedBookEntry nowhere{kMd5, "ke1234", 50, 1, "", kCheck, true, false};
    EXPECT_EQ(JudgeSeedBookHost(nullptr, "alice@host"), SeedBookHost::New);
    EXPECT_EQ(JudgeSeedBookHost(&alice, "alice@host"), SeedBookHost::Same);
    EXPECT_EQ(JudgeSeedBookHost(&alice, "alice@other"), SeedBookHost::Other);
    EXPECT_EQ(JudgeSeedBookHost(&alice, ""), SeedBookHost::Unknown);
    EXPECT_EQ(JudgeSeedBookHost(&nowhere, "alice@host"), SeedBookHost::Unknown);
    // The latest answer's user@host is kept; one whose user@host is not known leaves the entry's as it was.
    EXPECT_EQ(RecordSeedBook(&alice, {{kMd5, "ke1234", 49, kCheck}, K::Plain, "bob@host", 2}).userHost, "bob@host");
    EXPECT_EQ(RecordSeedBook(&alice, {{kMd5, "ke1234", 49, kCheck}, K::Plain, "", 2}).userHost, "alice@host");
}

TEST(SeedBookRules, TheBookKeepsTheNewestThousand)
{
    SeedBook book;
    for (std::int32_t i = 0; i < 1001; ++i)
        MergeSeedBook(book, {{kMd5, "s" + std::to_string(i), 99, kCheck}, K::Plain, "", 1000 + i});
    ASSERT_EQ(book.entries.size(), kSeedBookMaxEntries);
    EXPECT_EQ(book.Find(kMd5, "s0"), nullptr);
    EXPECT_NE(book.Find(kMd5, "s1"), nullptr);
    // An old entry used again is new again: the next one to go is s2.
    MergeSeedBook(book, {{kMd5, "s1", 98, kCheck}, K::Plain, "", 5000});
    MergeSeedBook(book, {{kMd5, "fresh", 99, kCheck}, K::Plain, "", 5001});
    ASSERT_EQ(book.entries.size(), kSeedBookMaxEntries);
    EXPECT_NE(book.Find(kMd5, "s1"), nullptr);
    EXPECT_EQ(book.Find(kMd5, "s2"), nullptr);
    EXPECT_NE(book.Find(kMd5, "fresh"), nullptr);
}

TEST(SeedBookMessages, FillsNumberedPlaces)
{
    EXPECT_EQ(FormatSeedBookMessage(kSeedBookLowCountMessage, {"3"}),
              "Logins left on this seed after this one: 3. \"quillet-cli --init\" re-initialises it.");
    EXPECT_EQ(FormatSeedBookMessage("%2 of %1, 100% %3", {"a", "b"}), "b of a, 100% %3");
    EXPECT_STREQ(kSeedBookCheckFailedMessage, "This is not the pass phrase you used for this seed before.");
}

TEST(SeedBookMessages, SayWhatTheVerdictFound)
{
    const SeedBookEntry entry{kMd5, "ke1234", 500, 1, "", kCheck, true, true};
    const SeedBookVerdict verdict = JudgeSeedBook(&entry, {kMd5, "ke1234", 7, kOther});
    EXPECT_EQ(SeedBookQuestions(verdict),
              (std::vector<std::string>{
                  "This is not the pass phrase you used for this seed before.",
                  "The server asks for count 7, but count 500 was already answered for this seed. This answer would "
                  "give away 492 logins: whoever sees it can compute the answers for every count above it. A fake "
                  "server asks for a low count to collect many logins at once."}));
    EXPECT_EQ(SeedBookNotes(verdict),
              (std::vector<std::string>{kSeedBookGivenAwayMessage,
                                        "Logins left on this seed after this one: 7. \"quillet-cli --init\" "
                                        "re-initialises it."}));
    const SeedBookVerdict above = JudgeSeedBook(&entry, {kMd5, "ke1234", 600, kCheck});
    EXPECT_TRUE(SeedBookQuestions(above).empty());
    EXPECT_EQ(SeedBookNotes(above).back(),
              "Count 600 is above the lowest count answered for this seed (500). If the server was reset with the "
              "same seed and pass phrase, answers already sent are valid again.");
}

// ---- The text --------------------------------------------------------------

SeedBook SampleBook()
{
    SeedBook book;
    book.salt = kSaltA;
    book.entries = {
        {kMd5, "ke1234", 98, 1765600000, "alice@host", 0x3fa1, true, false},
        {kMd4, "lo1052", 0, 7, "", 0x0001, false, true},
        {2, "tst10", 2147483647, 0, "alice:skey@host", 0xffff, true, true},
        {3, "", 5, 1, "-", 0, false, false},
        {kMd5, std::string("a b%c\n\x00\x7f\xff-", 10), 3, 2, "\r\n", 0xabcd, false, false},
        {kMd5, "-", 4, 3, "%2D", 0x00ff, false, false},
        {kMd4, "nocheck", 12, 4, "", 0, false, true, false},
        {kMd5, "restarted", 50, 9, "", 0x1234, false, true, true, 1765000000, true},
        {kMd5, "gone", 0, 10, "", 0, false, false, false, 1765000001, false, true},
    };
    return book;
}

TEST(SeedBookText, HasTheDocumentedForm)
{
    EXPECT_EQ(FormatSeedBook(SampleBook()),
              "quillet-seed-book 2\n"
              "salt 0102030405060708090a0b0c0d0e0f10\n"
              "otp-md5 ke1234 98 1765600000 3fa1 c alice@host 0\n"
              "otp-md4 lo1052 0 7 0001 g - 0\n"
              "otp-sha1 tst10 2147483647 0 ffff cg alice:skey@host 0\n"
              "otp-rmd160 - 5 1 0000 - %2D 0\n"
              "otp-md5 a%20b%25c%0A%00%7F%FF- 3 2 abcd - %0D%0A 0\n"
              "otp-md5 %2D 4 3 00ff - %252D 0\n"
              "otp-md4 nocheck 12 4 - g - 0\n"
              "otp-md5 restarted 50 9 1234 gi - 1765000000\n"
              "otp-md5 gone 0 10 - f - 1765000001\n");
}

TEST(SeedBookText, ReadsBackWhatItWrites)
{
    const SeedBook book = SampleBook();
    const SeedBookText read = ParseSeedBook(FormatSeedBook(book), kSaltB);
    EXPECT_EQ(read.status, SeedBookText::Status::Ok);
    EXPECT_FALSE(read.fresh);
    EXPECT_EQ(read.book.salt, kSaltA);
    ASSERT_EQ(read.book.entries.size(), book.entries.size());
    for (std::size_t i = 0; i < book.entries.size(); ++i) {
        const SeedBookEntry& a = book.entries[i];
        const SeedBookEntry& b = read.book.entries[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.method, a.method);
        EXPECT_EQ(b.seed, a.seed);
        EXPECT_EQ(b.last, a.last);
        EXPECT_EQ(b.when, a.when);
        EXPECT_EQ(b.userHost, a.userHost);
        EXPECT_EQ(b.check, a.check);
        EXPECT_EQ(b.confirmed, a.confirmed);
        EXPECT_EQ(b.givenAway, a.givenAway);
        EXPECT_EQ(b.hasCheck, a.hasCheck);
        EXPECT_EQ(b.start, a.start);
        EXPECT_EQ(b.lowered, a.lowered);
        EXPECT_EQ(b.forgotten, a.forgotten);
    }
    // A forgotten entry is there for merging only.
    EXPECT_EQ(read.book.Find(kMd5, "gone"), nullptr);
    EXPECT_NE(read.book.Find(kMd5, "restarted"), nullptr);
}

TEST(SeedBookText, ReadsTheFirstVersionAsItStands)
{
    const SeedBookText read = ParseSeedBook("quillet-seed-book 1\nsalt 0102030405060708090a0b0c0d0e0f10\n"
                                            "otp-md5 ke1234 98 1765600000 3fa1 cg alice@host\n"
                                            "otp-md5 new 98 1 3fa1 gi -\n"  // the later version's flags
                                            "otp-md5 gone 0 1 - f -\n"
                                            "otp-md5 long 98 1 3fa1 - - 0\n",  // the later version's field
                                            kSaltB);
    EXPECT_EQ(read.dropped, 3u);
    ASSERT_EQ(read.book.entries.size(), 1u);
    const SeedBookEntry& entry = read.book.entries[0];
    EXPECT_EQ(entry.start, 0);
    EXPECT_TRUE(entry.confirmed && entry.givenAway);
    EXPECT_EQ(FormatSeedBook(read.book), "quillet-seed-book 2\nsalt 0102030405060708090a0b0c0d0e0f10\n"
                                         "otp-md5 ke1234 98 1765600000 3fa1 cg alice@host 0\n");
}

TEST(SeedBookText, DropsEachDamagedLineAndKeepsEveryGoodOne)
{
    using namespace std::string_literals;
    const std::string header = "quillet-seed-book 2\nsalt 0102030405060708090a0b0c0d0e0f10\n";
    const std::string good1 = "otp-md5 ke1234 98 1765600000 3fa1 c alice@host 0\n";
    const std::string good2 = "otp-md4 lo1052 0 7 0001 g - 5\n";
    const std::string damaged[] = {
        "\x01\xfe\xff garbage \x00\x80\n"s,
        "otp-md5 ke1234 98 1765600000 3fa1 c -\n",      // a field short
        "otp-md5 ke1234 98 1765600000 3fa1 c a b 0\n",  // a field over
        "otp-md6 zz1 98 1 3fa1 c - 0\n",                // no such method
        "otp-md5 zz2 -98 1 3fa1 c - 0\n",               // a count below 0
        "otp-md5 zz3 2147483648 1 3fa1 c - 0\n",        // beyond 32 bits
        "otp-md5 zz4 98 1 3fa1z c - 0\n",               // a check of more than 16 bits
        "otp-md5 zz5 98 1 3fa c - 0\n",                 // too short a check
        "otp-md5 zz6 98 1 3fa1 x - 0\n",                // unknown flags
        "otp-md5 zz6 98 1 3fa1 gc - 0\n",               // flags out of order
        "otp-md5 zz6 98 1 - fg - 0\n",                  // forgotten with anything else
        "otp-md5 zz6 98 1 3fa1 f - 0\n",                // forgotten with a check
        "otp-md5 zz9 98 1 - c - 0\n",                   // confirmed without a check
        "otp-md5 zz7%4 98 1 3fa1 c - 0\n",              // a cut escape
        "otp-md5 zz8  98 1 3fa1 c - 0\n",               // two spaces
        "otp-md5  98 1 3fa1 c - 0\n",                   // no seed at all
        "otp-md5 zz9 98 1 3fa1 c - -1\n",               // a start below 0
        "\n",                                           // an empty line
    };
    std::string text = header + good1;
    for (const std::string& line : damaged)
        text += line;
    text += good2;
    text += "otp-md5 cut 98 1765600000 3fa1 c ali";  // the last line, cut short
    const SeedBookText read = ParseSeedBook(text, kSaltB);
    EXPECT_EQ(read.status, SeedBookText::Status::Damaged);
    EXPECT_EQ(read.dropped, std::size(damaged) + 1);
    EXPECT_EQ(read.book.salt, kSaltA);
    ASSERT_EQ(read.book.entries.size(), 2u);
    EXPECT_EQ(read.book.entries[1].seed, "lo1052");
    EXPECT_EQ(FormatSeedBook(read.book), header + good1 + good2);
}

TEST(SeedBookText, Headers)
{
    // Nothing yet: a new book with the new salt.
    SeedBookText read = ParseSeedBook("", kSaltB);
    EXPECT_EQ(read.status, SeedBookText::Status::Ok);
    EXPECT_TRUE(read.fresh);
    EXPECT_EQ(read.book.salt, kSaltB);
    // A first line that does not read loses the book: nothing says the rest is one.
    for (const std::string text :
         {"garbage\n", "garbage\nsalt 0102030405060708090a0b0c0d0e0f10\notp-md4 a 1 1 0001 - -\n",
          "quillet-seed-book 1\n",
          "quillet-seed-book 0\nsalt 0102030405060708090a0b0c0d0e0f10\n",
          "quillet-seed-book 1\nsalt 0102030405060708090a0b0c0d0e0f10"}) {
        SCOPED_TRACE(text);
        read = ParseSeedBook(text, kSaltB);
        EXPECT_EQ(read.status, SeedBookText::Status::Damaged);
        EXPECT_GE(read.dropped, 1u);
        EXPECT_TRUE(read.fresh);
        EXPECT_EQ(read.book.salt, kSaltB);
        EXPECT_TRUE(read.book.entries.empty());
    }
    // A later version is left alone.
    read = ParseSeedBook("quillet-seed-book 3\nwhatever comes\n", kSaltB);
    EXPECT_EQ(read.status, SeedBookText::Status::TooNew);
}

TEST(SeedBookText, TwoLinesForOneSeedKeepTheLowerCount)
{
    const std::string header = "quillet-seed-book 1\nsalt 0102030405060708090a0b0c0d0e0f10\n";
    struct Case {
        const char* name;
        std::string lines;
        std::int32_t last;
        std::uint16_t check;
        bool confirmed;
        bool givenAway;
    };
    const Case cases[] = {
        {"the lower first", "otp-md5 ke1234 40 5 aaaa c -\notp-md5 ke1234 90 6 bbbb - -\n", 40, 0xaaaa, true, false},
        // Merging appends, so a lower count further down is the newer answer.
        {"the lower second", "otp-md5 ke1234 90 5 aaaa c -\notp-md5 ke1234 40 6 bbbb - -\n", 40, 0xbbbb, false, false},
        // At the same count the confirmed check stands, whichever line comes first.
        {"the same count", "otp-md5 ke1234 40 5 aaaa - -\notp-md5 ke1234 40 6 bbbb c -\n", 40, 0xbbbb, true, false},
        {"given away on the higher", "otp-md5 ke1234 40 5 aaaa - -\notp-md5 ke1234 90 6 bbbb g -\n", 40, 0xaaaa,
         false, true},
        {"given away on the lower", "otp-md5 ke1234 90 5 aaaa - -\notp-md5 ke1234 40 6 bbbb g -\n", 40, 0xbbbb,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another seed between them and after them stays where it was.
        const SeedBookText read =
            ParseSeedBook(header + "otp-md4 lo1052 7 1 0001 - -\n" + c.lines + "otp-md5 ke1234 60 9 cccc - -\n",
                          kSaltB);
        EXPECT_EQ(read.status, SeedBookText::Status::Damaged);
        EXPECT_EQ(read.dropped, 2u);
        ASSERT_EQ(read.book.entries.size(), 2u);
        const SeedBookEntry* entry = read.book.Find(kMd5, "ke1234");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->last, c.last);
        EXPECT_EQ(entry->check, c.check);
        EXPECT_EQ(entry->confirmed, c.confirmed);
        EXPECT_EQ(entry->givenAway, c.givenAway);
    }
}

TEST(SeedBookText, ADamagedSaltKeepsTheCountsWithoutTheirChecks)
{
    const std::string entries = "otp-md5 ke1234 40 5 aaaa cg alice@host\notp-md4 lo1052 7 1 - - -\n";
    for (const std::string salt : {"salt 0102\n", "salt 0102030405060708090a0b0c0d0e0f1g\n", "\x01\xff\n", ""}) {
        SCOPED_TRACE(salt);
        const SeedBookText read = ParseSeedBook("quillet-seed-book 1\n" + salt + entries, kSaltB);
        EXPECT_EQ(read.status, SeedBookText::Status::Damaged);
        EXPECT_EQ(read.dropped, 1u);
        // A new salt, and with it no check: each would judge nothing under it.
        EXPECT_TRUE(read.fresh);
        EXPECT_EQ(read.book.salt, kSaltB);
        ASSERT_EQ(read.book.entries.size(), 2u);
        const SeedBookEntry& kept = read.book.entries[0];
        EXPECT_EQ(kept.last, 40);
        EXPECT_EQ(kept.when, 5);
        EXPECT_EQ(kept.userHost, "alice@host");
        EXPECT_TRUE(kept.givenAway);
        EXPECT_FALSE(kept.hasCheck);
        EXPECT_FALSE(kept.confirmed);
        EXPECT_EQ(read.book.entries[1].last, 7);
        // The next answer's check is taken; the count still asks about skipped logins.
        const SeedBookVerdict verdict = JudgeSeedBook(&kept, {kMd5, "ke1234", 20, 0x1111});
        EXPECT_FALSE(verdict.checkFailed);
        EXPECT_TRUE(verdict.askSkipped);
    }
}

}  // namespace
