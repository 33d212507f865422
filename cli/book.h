#pragma once

// quillet-cli and the seed book (book/seed_book_file.h): the check and the
// verdict before an answer, the record after it, and what either says on
// standard error. Nothing here ever costs the answer: a book that cannot be
// read or written gives one line of warning beside it.

#include "cli/cli.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/** One run's use of the book. Off (--no-book), it neither reads nor writes it. */
class CliSeedBook {
public:
    /** Reads the book when `on`; what went wrong waits for Answered(). */
    explicit CliSeedBook(bool on);

    [[nodiscard]] bool On() const noexcept { return m_on; }

    /**
     * The check of `passPhrase` with this book's salt (about 100 ms), 0 when off.
     * Before the calculation: it wipes the pass phrase.
     */
    [[nodiscard]] std::uint16_t Check(std::u16string_view passPhrase) const;

    /**
     * The book's verdict on the answer about to be given. A question refuses it
     * unless `force`: one line on `err`, and the status to end with. Otherwise the
     * answer waits to be recorded by Answered(). `serverAsked` when the count is
     * the one the server asks for, not a list's lowest. Off, only the low-count
     * note is judged.
     */
    [[nodiscard]] std::optional<CliStatus> Judge(const SeedBookChallenge& challenge, bool serverAsked, bool force,
                                                 std::ostream& err);

    /** One more answer to record once the output is out: --init's new seed. */
    void AlsoRecord(const SeedBookChallenge& challenge, SeedBookAnswerKind kind);

    /**
     * After the answer is printed: the verdict's notes when `notes` (the
     * low-count note even with the book off), then the records, then the first
     * warning of the run, if any.
     */
    void Answered(std::ostream& err, bool notes = true);

private:
    bool m_on;
    std::string m_folder;
    SeedBookLoad m_load;
    SeedBookVerdict m_verdict;
    bool m_forced = false;
    std::vector<SeedBookAnswer> m_answers;
};
