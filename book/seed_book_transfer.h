#pragma once

// Moving the seed book between devices: the book as lines of text short enough
// for one QR code each, and the rules of what such lines may change.
//
// The book holds no secret, and merging two copies of it (for each entry the
// later start, then the lower count) gives the same book in any order, any
// number of times. So each line is a self-contained part of the book: lines
// can be read in any order, repeated, or only some of them.
//
// A line, at most kSeedBookTransferLineMax characters, all from QR's
// alphanumeric set (0-9, A-Z, space and $ % * + - . / :), so that one fits a
// QR code of version 20 or less at error-correction level M:
//
//   QUILLET-SEEDS:1 [SALT:<32 hex digits>] <entry> <entry> ...
//
// and each entry, its fields separated by ":" (an empty field is "none"):
//
//   <method>:<seed>:<last>:<when>:<start>:<flags>:<check>:<user@host>
//
// - method: MD4, MD5, SHA1 or RMD160;
// - seed and user@host: a-z written as A-Z (a seed as the chain hashes it has
//   no upper-case letters), 0-9, "." and "-" as they stand, every other byte
//   as %XX (two hex digits), so that upper-case letters in a user@host survive;
// - last, when and start: as in the book's own text (book/seed_book.h);
// - flags: "G" given away, "F" forgotten; "C" (confirmed) is never written and
//   never taken;
// - check: four hex digits, only in a line with a SALT, which only
//   `withChecks` writes; user@host only with `withHosts`.
//
// Hex digits are upper-case on writing and either case on reading. A line of a
// later version (QUILLET-SEEDS:2 and on) is skipped; one of ours that does not
// parse, or that names a time more than a day ahead, is refused whole.

#include "book/seed_book.h"
#include "book/seed_book_messages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/** The longest line written: 970 characters fit version 20 at level M, with room to spare. */
inline constexpr std::size_t kSeedBookTransferLineMax = 900;
/** A time further ahead of the reader's clock than this refuses its line. */
inline constexpr std::int64_t kSeedBookTransferClockSlack = 24 * 60 * 60;

struct SeedBookExportOptions {
    bool withHosts = false;   // where each seed was answered: a map of the user's accounts
    bool withChecks = false;  // the checks and their salt: narrows a guess at the pass phrase 65,536-fold
};

/** The book as transfer lines, without line ends; none for a book with no entries. */
[[nodiscard]] std::vector<std::string> ExportSeedBook(const SeedBook& book, const SeedBookExportOptions& options);

/** What transfer lines held. */
struct SeedBookTransfer {
    std::vector<SeedBookEntry> entries;  // no entry twice (copies merged as the book merges them); never confirmed
    std::optional<SeedBookSalt> salt;    // the salt of the lines with checks (lines with another salt are refused)
    std::size_t lines = 0;               // lines taken (of ours, read whole)
    std::size_t refused = 0;             // lines of ours that did not parse, or named a time ahead
    std::size_t newer = 0;               // lines of a later version, skipped
};

/**
 * Reads every transfer line in `text`; other text around them is ignored, and
 * a line may carry anything before its marker (a prompt, a quote mark).
 * `now` is the reader's clock in seconds since the epoch.
 */
[[nodiscard]] SeedBookTransfer ParseSeedBookTransfer(std::string_view text, std::int64_t now);

/** One change an import makes, for the question before it is written. */
struct SeedBookChange {
    enum class Kind {
        Added,      // a seed the book did not know
        Lowered,    // a lower count: `before` → `after`
        Restarted,  // a later start: the entry is replaced (`before` → `after`, the counts)
        Forgotten,  // a later forget
        GivenAway,  // the given-away mark
    };
    Kind kind = Kind::Added;
    std::int32_t method = 0;
    std::string seed;
    std::int32_t before = 0;
    std::int32_t after = 0;
};

/** An import worked out on a book. */
struct SeedBookImport {
    SeedBook book;                        // the book with the import merged in
    std::vector<SeedBookChange> changes;  // empty, and no checks taken: nothing to write
    bool tookChecks = false;              // the book had no checks and took the lines' salt and checks
    std::size_t full = 0;                 // new seeds left out: the book was full
};

/**
 * Merges `transfer` into `book` by the rules for text anyone could have made:
 * the later start, then the lower count, as a copy would, but a lowered or
 * restarted entry is marked `lowered`; no check is confirmed; the host of an
 * entry the book has is never changed; an entry of the book is never evicted
 * (new seeds beyond kSeedBookMaxEntries are left out); the given-away mark of
 * either side stays. Checks come in only with their salt into a book that has
 * none. Applying the same import twice changes nothing the second time.
 */
[[nodiscard]] SeedBookImport ImportSeedBook(const SeedBook& book, const SeedBookTransfer& transfer);

/** The words of DescribeSeedBookChange, filled in by FormatSeedBookMessage: %1 the count before or the only one, %2 after. */
inline constexpr char kSeedBookChangeAddedMessage[] = "new, lowest count %1";
inline constexpr char kSeedBookChangeRestartedMessage[] = "started anew, %1 \u2192 %2";
inline constexpr char kSeedBookChangeForgottenMessage[] = "forgotten";
inline constexpr char kSeedBookChangeGivenAwayMessage[] = "answers given away";

/**
 * One change as a line for the user: "otp-md5 ab1111: 99 → 85". In English, or
 * through `translate` (quillet-cli); the window and the web app word their own.
 */
[[nodiscard]] std::string DescribeSeedBookChange(const SeedBookChange& change, SeedBookTranslate translate = nullptr);
