#pragma once

// The helper's seed book: the desktop's book file, shared with the window and
// quillet-cli, as the helper asks it.

#include "askpass/book_seam.h"
#include "book/seed_book.h"

#include <optional>
#include <string>

namespace askpass {

class SeedBookAskpass final : public IAskpassBook {
public:
    /**
     * The book in `folder` (DefaultSeedBookFolder()). With `remember` off (the
     * window's "Remember seeds"), the book is neither read nor written, nothing
     * is asked or refused, and only the low-count note is left, which needs no book.
     */
    SeedBookAskpass(std::string folder, bool remember);

    BookQuestion QuestionFor(const AnswerTarget& target, QString& otherHost) override;
    SeedBookVerdict JudgePassPhrase(const AnswerTarget& target, std::u16string_view passPhrase) override;
    void Answered(const AnswerTarget& target, bool forced) override;
    bool LooksLikePassPhrase(const QString& typed) override;
    std::string TakeWarning() override;

private:
    /** The book as read once per run; its load warning is kept as the run's first. */
    const SeedBook& Loaded();
    void Warn(std::string warning);

    std::string m_folder;
    bool m_remember;
    std::optional<SeedBook> m_book;
    std::optional<SeedBookChallenge> m_judged;  // the challenge JudgePassPhrase saw, with its check
    std::string m_warning;
    bool m_warned = false;
};

}  // namespace askpass
