// Transfer lines as anyone may craft them, pasted or shown as a QR code: read
// without a crash, and merged into a book without confirming a check, moving a
// host, evicting a seed of the book's own or taking a time ahead; a second
// import of the same lines changes nothing, and what the book exports again
// reads back whole.

#include "fuzz_driver.h"

#include "book/seed_book.h"
#include "book/seed_book_transfer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t kNow = 1765620000;

SeedBook OwnBook()
{
    SeedBook book;
    book.salt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const char* seeds[] = {"ke1234", "ab1111", "lo1052"};
    for (std::int32_t i = 0; i < 3; ++i) {
        SeedBookEntry entry;
        entry.method = i;
        entry.seed = seeds[i];
        entry.last = 50 * (i + 1);
        entry.when = kNow - 100;
        entry.start = i == 2 ? kNow - 1000 : 0;
        entry.userHost = "alice@host";
        entry.check = 0x1234;
        entry.confirmed = i == 0;
        book.entries.push_back(entry);
    }
    return book;
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SeedBookTransfer transfer = ParseSeedBookTransfer(text, kNow);
    for (const SeedBookEntry& entry : transfer.entries) {
        FUZZ_CHECK(!entry.confirmed);
        FUZZ_CHECK(entry.when <= kNow + kSeedBookTransferClockSlack);
        FUZZ_CHECK(entry.start <= kNow + kSeedBookTransferClockSlack);
        FUZZ_CHECK(!entry.seed.empty() && entry.seed.size() <= kSeedBookMaxSeed);
    }

    const SeedBook own = OwnBook();
    const SeedBookImport result = ImportSeedBook(own, transfer);
    FUZZ_CHECK(result.book.entries.size() <= std::max(own.entries.size(), kSeedBookMaxEntries));
    FUZZ_CHECK(result.book.salt == own.salt);  // it has checks: no salt comes in
    for (const SeedBookEntry& before : own.entries) {
        const auto after = std::find_if(result.book.entries.begin(), result.book.entries.end(),
                                        [&](const SeedBookEntry& e) { return e.method == before.method && e.seed == before.seed; });
        FUZZ_CHECK(after != result.book.entries.end());
        FUZZ_CHECK(after->userHost == before.userHost || after->forgotten);
        FUZZ_CHECK(!after->confirmed || (after->check == before.check && before.confirmed));
        FUZZ_CHECK(after->start >= before.start);
        // A count only goes down, unless a later start replaced the entry; either way the user is asked.
        if (after->start == before.start && !after->forgotten)
            FUZZ_CHECK(after->last <= before.last);
        const bool changed = after->start != before.start || after->last != before.last
                             || after->forgotten != before.forgotten || after->givenAway != before.givenAway;
        const bool listed = std::any_of(result.changes.begin(), result.changes.end(), [&](const SeedBookChange& c) {
            return c.method == before.method && c.seed == before.seed;
        });
        FUZZ_CHECK(changed == listed);
    }
    FUZZ_CHECK(ImportSeedBook(result.book, transfer).changes.empty());

    for (const bool withHosts : {false, true}) {
        const std::vector<std::string> lines = ExportSeedBook(result.book, {withHosts, true});
        std::string again;
        for (const std::string& line : lines) {
            FUZZ_CHECK(line.size() <= kSeedBookTransferLineMax);
            FUZZ_CHECK(line.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:") == std::string::npos);
            again += line + "\n";
        }
        const SeedBookTransfer read = ParseSeedBookTransfer(again, kNow);
        FUZZ_CHECK(read.refused == 0 && read.lines == lines.size());
    }
}
