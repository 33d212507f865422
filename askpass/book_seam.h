#pragma once

// SEED BOOK SEAM. The helper's own questions about where an answer goes, and
// its refusal of a plain prompt's text that matches a pass phrase, depend on
// the seed book. The book is not part of the helper: main() hands one over
// through this interface with askpass::SetBook (flows.h) before anything is
// asked. With none, nothing is asked and nothing refused.

#include <QString>

#include <cstdint>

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
    /** After an answer has been computed and printed: the book records the count and the user@host. */
    virtual void Answered(const AnswerTarget& target) = 0;
    /** A plain prompt's text, before it is sent: true when it passes the book's check of a pass phrase. */
    virtual bool LooksLikePassPhrase(const QString& typed) = 0;

protected:
    ~IAskpassBook() = default;
};

}  // namespace askpass
