#pragma once

// The seed book: what a server keeps about each seed, kept on this side too, so
// that a mistyped pass phrase, a challenge that would give many logins away and
// a chain running out are caught before the login.
//
// This file is the rules alone: the entry, the check of a pass phrase, what a
// challenge gets (Judge) and what an answer leaves behind (Record), and the
// book's text. It touches no file, clock or environment, so every front end
// (the browser's too) runs the same rules; where the text is kept is the
// front end's (book/seed_book_file.h on the desktop).
//
// The book's text, one line each, every line ending in "\n":
//
//   quillet-seed-book 2
//   salt <32 lower-case hex digits: 16 random bytes>
//   <method> <seed> <last> <when> <check> <flags> <user@host> <start>
//   ...
//
// - method: otp-md4, otp-md5, otp-sha1 or otp-rmd160 ("s/key" is otp-md4);
// - seed: the seed as the chain hashes it (the low 8 bits of each character,
//   A-Z lower-cased);
// - last: the lowest count answered, a decimal from 0 to 2147483647;
// - when: the time of the latest answer on the entry, in seconds since
//   1970-01-01 UTC;
// - check: four lower-case hex digits, the 16-bit check of the pass phrase, or
//   "-" for none yet (the next answer's check is taken, unconfirmed);
// - flags: "-" for none, or any of, in this order: "c" when the check is
//   confirmed (never without a check), "g" when answers above `last` were
//   given away, "i" when `last` was lowered by an import and no answer here
//   has gone lower since, "f" when the seed was forgotten (alone: a forgotten
//   entry keeps only its start, so that an older copy merged later does not
//   bring the seed back);
// - user@host: where the latest answer went, "-" when not known;
// - start: when the entry was last started anew (quillet-cli --init, a
//   forget), in seconds since 1970-01-01 UTC; 0 for never. When two copies of
//   an entry meet, the later start wins, then the lower count.
//
// Version 1 books have no start field (every start is 0) and no "i" or "f";
// they are read as they stand and written as version 2.
//
// Seed and user@host are written with every byte outside "!" to "~" and every
// "%" as %XX (two upper-case hex digits); an empty one is written "-", and a
// lone "-" as %2D. RFC 2289's seeds (1 to 16 letters and digits) are written
// as they stand. Fields are separated by one space.
//
// Reading keeps every line that parses. A line that does not (binary garbage,
// a last line cut short without its newline) is dropped, and the reader says
// how many were. Two lines for the same method and seed count as one dropped:
// they are merged as copies are (the later start, then the lower count, which
// stands with its own check; a "g" on either stays). A salt line
// that does not parse takes only the checks with it: the entries are kept
// without them, and the book gets a new salt. A first line that does not
// parse loses the whole book, since nothing says the rest is one; a later
// version's header is left alone.

#include "core/wipe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/** More skipped counts than this ask before answering. */
inline constexpr std::int32_t kSeedBookSkipLimit = 10;
/** Counts up to this one come with the note of how many logins are left. */
inline constexpr std::int32_t kSeedBookLowCount = 10;
/** The most entries a book keeps; the oldest (by `when`) go first. */
inline constexpr std::size_t kSeedBookMaxEntries = 1000;
/**
 * The longest seed the book records, RFC 2289's 16 characters. A longer one is
 * answered but not recorded: nothing bounds what a challenge field or a server
 * sends, and one pasted seed must not make the book too large to read.
 */
inline constexpr std::size_t kSeedBookMaxSeed = 16;
/**
 * PBKDF2 rounds of the check: about 70 ms on the machine Quillet is developed on
 * (69 to 74 ms of CPU time in quillet-bench's seed_book/check, SHA instructions
 * in use; OpenSSL's PBKDF2 takes more than twice that). A fixed constant: a book's checks were all
 * made with it, and a check made with another count would fail.
 */
inline constexpr std::uint32_t kSeedBookCheckIterations = 800000;

using SeedBookSalt = std::array<std::uint8_t, 16>;

struct SeedBookEntry {
    std::int32_t method = 0;  // 0-3; "s/key" is 0, otp-md4
    std::string seed;         // as hashed: SeedBookKey()
    std::int32_t last = 0;    // the lowest count answered
    std::int64_t when = 0;    // the latest answer on the entry, seconds since the epoch
    std::string userHost;     // where the latest answer went; empty when not known
    std::uint16_t check = 0;  // SeedBookCheck() of the pass phrase
    bool confirmed = false;   // a lower count was asked since the check was taken
    bool givenAway = false;   // an answer was given past the skip question
    // False when the entry was recorded with no check (SeedBookChallenge::hasCheck):
    // it judges no pass phrase, and the next answer's check is taken, unconfirmed.
    bool hasCheck = true;
    std::int64_t start = 0;  // when the entry was last started anew; 0 for never
    bool lowered = false;    // `last` came from an import, and no answer here has gone lower since
    // Forgotten: only `start` (and `when`) mean anything; Find() does not see it,
    // and the next answer starts the entry again from here.
    bool forgotten = false;
};

struct SeedBook {
    SeedBookSalt salt{};
    std::vector<SeedBookEntry> entries;

    /** The entry of `method` and `seedKey` (SeedBookKey()), or null; a forgotten entry is null too. */
    [[nodiscard]] const SeedBookEntry* Find(std::int32_t method, std::string_view seedKey) const noexcept;
    /** Whether any entry with a check holds `check`: text typed somewhere else that matches looks like a pass phrase. */
    [[nodiscard]] bool HasCheck(std::uint16_t check) const noexcept;
};

/** The seed as the chain hashes it: the low 8 bits of each unit, only A-Z lower-cased. */
[[nodiscard]] std::string SeedBookKey(std::u16string_view seed);

/** A new salt from the system's random source (std::random_device). */
[[nodiscard]] SeedBookSalt NewSeedBookSalt();

/**
 * The check of a pass phrase: the first 16 bits (big-endian) of PBKDF2-HMAC-SHA1
 * of its bytes (the low 8 bits of each unit, as the chain hashes them) with the
 * book's salt, kSeedBookCheckIterations rounds. Nothing of seed, method or count
 * goes in, so one pass phrase has one check in a book however many seeds it
 * serves. Slow on purpose (about 70 ms): compute it once per pass phrase, before
 * CalculateOtp wipes it. Every working copy is wiped.
 */
[[nodiscard]] std::uint16_t SeedBookCheck(std::u16string_view passPhrase, const SeedBookSalt& salt);
[[nodiscard]] std::uint16_t SeedBookCheck(const ByteString& passPhrase, const SeedBookSalt& salt);
/** The same with another iteration count: for the tests and the benchmark. */
[[nodiscard]] std::uint16_t SeedBookCheck(const ByteString& passPhrase, const SeedBookSalt& salt,
                                          std::uint32_t iterations);

/** One challenge about to be answered. */
struct SeedBookChallenge {
    std::int32_t method = 0;  // 0-3
    std::string seed;         // SeedBookKey()
    // The count answered; for a list of answers (quillet-cli -n), the lowest it
    // prints, since that answer gives away every count above it. Below 0 counts
    // as 0, as the chain does.
    std::int32_t count = 0;
    std::uint16_t check = 0;  // SeedBookCheck() of the pass phrase
    // False when `check` was made with another salt than the book's (two first
    // writers at once, each with its own new salt): it says nothing here, so the
    // answer is recorded without one rather than lost.
    bool hasCheck = true;
};

/**
 * What the book says about a challenge; the front end asks and notes accordingly
 * (SeedBookQuestions and SeedBookNotes in book/seed_book_messages.h spell it out).
 * The ssh helper's own question of a seed it does not know at a low count is
 * `!known && lowCount`.
 */
struct SeedBookVerdict {
    bool known = false;      // the book has an entry for the method and seed
    std::int32_t last = 0;   // the entry's lowest count answered (when known)
    std::int32_t count = 0;  // the challenge's count, 0 for one below 0

    // Questions: answer nothing unless the user says to go on.
    bool checkFailed = false;  // kSeedBookCheckFailedMessage
    bool askSkipped = false;   // more than kSeedBookSkipLimit counts skipped: kSeedBookSkippedMessage
    std::int64_t skipped = 0;  // last - 1 - count when positive: the logins the answer gives away

    // Notes that come with the answer.
    bool lowCount = false;       // count <= kSeedBookLowCount: kSeedBookLowCountMessage
    bool aboveLast = false;      // count > last: kSeedBookAboveLastMessage
    bool givenAway = false;      // the entry is marked: kSeedBookGivenAwayMessage
    bool replacesCheck = false;  // an unconfirmed check at the same count failed: it is replaced, no question
    bool unrecorded = false;     // the seed is longer than kSeedBookMaxSeed: kSeedBookLongSeedMessage
    // The lowest count came from an import and no skip question came: kSeedBookImportedCountMessage.
    bool importedLast = false;

    /** Whether the answer waits for the user's word. */
    [[nodiscard]] bool Asks() const noexcept { return checkFailed || askSkipped; }
};

/** The rules for one challenge. `entry` is the book's entry for its method and seed, or null. */
[[nodiscard]] SeedBookVerdict JudgeSeedBook(const SeedBookEntry* entry, const SeedBookChallenge& challenge) noexcept;

/**
 * Once the answer is given, before its notes: an answer forced past the
 * skipped-counts question is itself the one that gives the counts above it
 * away, so it carries that note, as every answer after it will.
 */
void NoteSeedBookAnswer(SeedBookVerdict& verdict, bool forced) noexcept;

/** Why an answer was given, for RecordSeedBook. */
enum class SeedBookAnswerKind {
    Plain,   // no question, or none asked
    Forced,  // the user went on past the verdict's questions (--force, "Answer anyway")
    Init,    // quillet-cli --init: a new seed or pass phrase starts at this count
};

/** What an answer leaves in the book. */
struct SeedBookAnswer {
    SeedBookChallenge challenge;
    SeedBookAnswerKind kind = SeedBookAnswerKind::Plain;
    std::string userHost;  // the ssh helper's user@host; empty elsewhere, or where it cannot be believed
    std::int64_t now = 0;  // seconds since the epoch
    // The challenge came from a server (typed or pasted from its prompt, or read
    // from ssh's), not a list's lower counts nor the next challenge Quillet
    // offered itself. Only such an answer shows that the server took the one before.
    bool serverAsked = false;
};

/**
 * The entry after an answer was computed, from the entry before (or null).
 * `last` only goes down; a lower count confirms a matching check; an
 * unconfirmed check that failed is replaced (at the same count, or when forced);
 * a confirmed one is kept, forced or not; an answer forced past the skip
 * question (however it got there) marks the entry. Init starts the entry again: its count, a new
 * unconfirmed check, no mark. An entry without a check takes the answer's, unconfirmed; an
 * answer without one leaves the entry's check as it was.
 */
[[nodiscard]] SeedBookEntry RecordSeedBook(const SeedBookEntry* entry, const SeedBookAnswer& answer);

/**
 * The entry `a` and its other copy `b` (the same method and seed) made one, the
 * same whichever comes first: the later start wins whole; at the same start, the
 * lower count stands with its own check, the given-away mark of either stays,
 * and `when` is the later one. For two lines of one book and for a sync tool's
 * copy of the book (whose salt is the book's); an import has rules of its own.
 */
[[nodiscard]] SeedBookEntry MergeSeedBookEntries(const SeedBookEntry& a, const SeedBookEntry& b);

/**
 * Forgets one seed: its entry stays as a forgotten one started anew at `now`,
 * so that no older copy brings it back. False when the book has no such entry.
 */
bool ForgetSeedBookEntry(SeedBook& book, std::int32_t method, std::string_view seedKey, std::int64_t now);

/**
 * The whole merge of a writer, on the book as it stands now: records `answer`
 * in its entry (made when missing), moves it to the end, and keeps the newest
 * kSeedBookMaxEntries by `when`. The check must have been made with `book.salt`.
 */
void MergeSeedBook(SeedBook& book, const SeedBookAnswer& answer);

/** The ssh helper's question of where an answer goes; the window and quillet-cli ask nothing of it. */
enum class SeedBookHost {
    New,      // the book does not know the seed
    Same,     // the latest answer went to this same user@host
    Other,    // it went to another user@host
    Unknown,  // this prompt or the latest answer had no user@host
};
[[nodiscard]] SeedBookHost JudgeSeedBookHost(const SeedBookEntry* entry, std::string_view userHost) noexcept;

/** The book read from its text. */
struct SeedBookText {
    enum class Status {
        Ok,       // header and every line read (a missing or empty text is an empty book with a new salt)
        Damaged,  // `dropped` lines were dropped, or the header was (the book starts again)
        TooNew,   // a later version's book: do not use it, and do not write over it
    };
    Status status = Status::Ok;
    std::size_t dropped = 0;  // damaged lines dropped; every line when the header is damaged
    bool fresh = true;        // no salt was read: `book.salt` is new
    SeedBook book;
};

/** Reads a book's text; an empty text is a new book with `newSalt`. */
[[nodiscard]] SeedBookText ParseSeedBook(std::string_view text, const SeedBookSalt& newSalt);
/** The text of a book, in the format above. */
[[nodiscard]] std::string FormatSeedBook(const SeedBook& book);
