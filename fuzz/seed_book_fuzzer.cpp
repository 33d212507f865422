// The seed book's text as it may be found on disk or in a browser's storage:
// any bytes read without a crash, every entry read back from what is written,
// and an answer merged in by the rules whatever the book held.

#include "fuzz_driver.h"

#include "book/seed_book.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool SameEntry(const SeedBookEntry& a, const SeedBookEntry& b)
{
    return a.method == b.method && a.seed == b.seed && a.last == b.last && a.when == b.when && a.userHost == b.userHost
        && a.check == b.check && a.confirmed == b.confirmed && a.givenAway == b.givenAway && a.hasCheck == b.hasCheck
        && a.start == b.start && a.lowered == b.lowered && a.forgotten == b.forgotten;
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    // The answer's numbers come from the end of the input, the book's text is the rest.
    FuzzedDataProvider input(data, size);
    const SeedBookSalt salt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    SeedBookChallenge challenge;
    challenge.method = input.ConsumeIntegralInRange(0, 3);
    challenge.count = input.ConsumeIntegral<std::int32_t>();
    challenge.check = input.ConsumeIntegral<std::uint16_t>();
    const auto kind = static_cast<SeedBookAnswerKind>(input.ConsumeIntegralInRange(0, 2));
    const auto pick = input.ConsumeIntegral<std::uint16_t>();
    const std::string userHost = input.ConsumeBool() ? "alice@host" : "";
    challenge.hasCheck = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();

    SeedBookText read = ParseSeedBook(text, salt);
    if (read.status == SeedBookText::Status::TooNew)
        return;
    FUZZ_CHECK(read.fresh || read.status == SeedBookText::Status::Damaged || !text.empty());
    FUZZ_CHECK((read.dropped == 0) == (read.status == SeedBookText::Status::Ok));
    // One entry for each method and seed, however many lines named it.
    for (const SeedBookEntry& entry : read.book.entries) {
        FUZZ_CHECK(read.book.Find(entry.method, entry.seed) == (entry.forgotten ? nullptr : &entry));
        // A forgotten entry keeps its times and nothing else.
        FUZZ_CHECK(!entry.forgotten || (!entry.hasCheck && !entry.givenAway && !entry.lowered));
    }
    // Without a salt read, no check is kept.
    if (read.fresh)
        FUZZ_CHECK(std::none_of(read.book.entries.begin(), read.book.entries.end(),
                                [](const SeedBookEntry& e) { return e.hasCheck; }));

    // What is written reads back whole and unchanged.
    const std::string written = FormatSeedBook(read.book);
    const SeedBookText again = ParseSeedBook(written, salt);
    FUZZ_CHECK(again.status == SeedBookText::Status::Ok);
    FUZZ_CHECK(again.book.salt == read.book.salt);
    FUZZ_CHECK(again.book.entries.size() == read.book.entries.size());
    for (std::size_t i = 0; i < read.book.entries.size(); ++i)
        FUZZ_CHECK(SameEntry(again.book.entries[i], read.book.entries[i]));
    FUZZ_CHECK(FormatSeedBook(again.book) == written);

    // An answer merged in, on an entry of the book or a new one: `last` only goes
    // down, except where --init starts again.
    if (!read.book.entries.empty() && pick % 2 == 1) {
        const SeedBookEntry& entry = read.book.entries[pick / 2 % read.book.entries.size()];
        challenge.method = entry.method;
        challenge.seed = entry.seed;
    } else {
        challenge.seed = "ke" + std::to_string(pick);
    }
    if (challenge.seed.size() > kSeedBookMaxSeed) {
        // An entry of a longer seed, read from an older book, is never answered into.
        const std::string unchanged = FormatSeedBook(read.book);
        MergeSeedBook(read.book, {challenge, kind, userHost, 1});
        FUZZ_CHECK(FormatSeedBook(read.book) == unchanged);
        return;
    }
    const SeedBookEntry* before = read.book.Find(challenge.method, challenge.seed);
    const std::int32_t count = challenge.count < 0 ? 0 : challenge.count;
    const std::int32_t expected =
        before == nullptr || kind == SeedBookAnswerKind::Init ? count : std::min(before->last, count);
    // The merge moves entries: what is wanted of `before` is read now.
    const std::int64_t startBefore = before == nullptr ? -1 : before->start;
    MergeSeedBook(read.book, {challenge, kind, userHost, 1});
    const SeedBookEntry* after = read.book.Find(challenge.method, challenge.seed);
    FUZZ_CHECK(after != nullptr);
    FUZZ_CHECK(after->last == expected);
    // Only --init starts an entry anew; an answer after a forget keeps the forget's start.
    FUZZ_CHECK(kind == SeedBookAnswerKind::Init ? after->start == 1 : startBefore < 0 || after->start == startBefore);
    // No check is ever confirmed, and an answer with a check always leaves one.
    FUZZ_CHECK(after->hasCheck || !after->confirmed);
    FUZZ_CHECK(after->hasCheck || !challenge.hasCheck);
    FUZZ_CHECK(read.book.entries.size() <= kSeedBookMaxEntries);
    FUZZ_CHECK(ParseSeedBook(FormatSeedBook(read.book), salt).status == SeedBookText::Status::Ok);
}
