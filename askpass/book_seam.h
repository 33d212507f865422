#pragma once

// The seed book as the helper asks it: its own questions about where an answer
// goes, the book's questions and notes on the pass phrase typed (the window's
// and quillet-cli's), and its refusal of a plain prompt's text that matches a
// pass phrase. main() hands the book over with askpass::SetBook (flows.h)
// before anything is asked; the tests hand over others. With none, nothing is
// asked, noted or refused.

#include "book/seed_book.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace askpass {

/** One challenge the helper is about to answer, and where the answer goes. */
struct AnswerTarget {
    QString userHost;  // empty: ssh gave no "(user@host) "
    std::int32_t method;
    std::int32_t count;
    QString seed;  // as the server wrote it
};

/** What the helper must ask before it takes a pass phrase; every question's default answers nothing. */
enum class BookQuestion {
    None,
    AnsweredForAnotherHost,  // the book has this seed answered for another user@host
    AnsweredWithoutHost,     // the book has this seed, or this prompt has no user@host, with no host to compare
    UnknownSeedLowCount,     // a seed the book does not know, at a count of 10 or less
};

class IAskpassBook {
public:
    /** Asked before the pass phrase is; `otherHost` names the host the book has, for AnsweredForAnotherHost. */
    virtual BookQuestion QuestionFor(const AnswerTarget& target, QString& otherHost) = 0;
    /**
     * The book's verdict on the pass phrase typed for `target`: its questions
     * (a failed check, more than 10 counts skipped) and its notes. Called before
     * the calculation wipes the pass phrase; the book keeps nothing of it but its
     * 16-bit check, for Answered.
     */
    virtual SeedBookVerdict JudgePassPhrase(const AnswerTarget& target, std::u16string_view passPhrase) = 0;
    /**
     * After an answer has been computed and printed: the book records the count,
     * the check and the user@host. `forced`: the user went on past the verdict's
     * questions.
     */
    virtual void Answered(const AnswerTarget& target, bool forced) = 0;
    /** A plain prompt's text, before it is sent: true when it passes the book's check of a pass phrase. */
    virtual bool LooksLikePassPhrase(const QString& typed) = 0;
    /** The first warning of a book that could not be read or written, once; then empty. */
    virtual std::string TakeWarning() = 0;

protected:
    ~IAskpassBook() = default;
};

}  // namespace askpass
