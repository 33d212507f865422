#pragma once

// The web boundary's result codes, result fields and values, listed here alone. The
// module returns them; the build writes the JavaScript constants the page and
// its worker use from these same lists (tools/codes.cpp), so no number is ever
// written out twice.

#include "core/messages.h"
#include "book/seed_book_messages.h"

#include <cstdint>

/** The refusal only the web module has: its exchange area sets the longest pass phrase. */
inline constexpr std::int32_t kPassPhraseMaxUnits = 65536;
inline constexpr char kPassPhraseTooLongMessage[] = "The password must not be longer than 65536 characters!";
/**
 * And of the seed book: only so much of it goes into the exchange area. A book
 * Quillet writes now never comes near that (RFC 2289's seeds, 1000 entries);
 * an earlier one, or another program's, might. %1 the book's name.
 */
inline constexpr char kSeedBookTooLargeMessage[] =
    "The seed book %1 is too large to read; it is neither used nor changed.";

// X(name, value, message): the message the page shows for the code, or an empty one.
#define QUILLET_RESULT_CODES(X)                                                                                        \
    X(Ok, 0, "")   /* done as asked */                                                                                 \
    X(More, 1, "") /* a step ran; passes are still due */                                                              \
    X(Done, 2, "") /* every pass is done: finish gives the result */                                                   \
    X(BadChallenge, 3, kOtpBadChallengeMessage)                                                                        \
    X(UnknownMethod, 4, kOtpUnknownMethodMessage)                                                                      \
    X(PassPhraseTooLong, 5, kPassPhraseTooLongMessage)                                                                 \
    X(Cancelled, 6, "")                           /* finished before every pass was done */                            \
    X(Misuse, 7, "")                              /* a call out of turn, or text that does not fit */                  \
    X(Asks, 8, "")                                /* the seed book asks before answering: the values say why */        \
    X(BookDamaged, 9, kSeedBookDamagedMessage)    /* read all the same; the Dropped value says how many lines went */  \
    X(BookTooNew, 10, kSeedBookTooNewMessage)     /* neither used nor to be written over */                            \
    X(BookTooLarge, 11, kSeedBookTooLargeMessage) /* nor this: it does not fit the input area */

// X(name, value): the texts a calculation handle holds for the caller to read.
#define QUILLET_RESULT_FIELDS(X)                                                                                       \
    X(Response, 0)      /* six words, each followed by one space */                                                    \
    X(NextChallenge, 1) /* "<max(count-1, 0)> <seed>" */                                                               \
    X(LineChallenge, 2) /* a pasted server line's challenge */                                                         \
    X(BookText, 3)      /* the seed book's text after a merge, a forget or an import, to be stored */                  \
    X(Export, 4)        /* the book's transfer lines, each followed by "\n" */                                         \
    X(EntrySeed, 5)     /* an entry's seed, as the chain hashes it */                                                  \
    X(EntryHost, 6)     /* where its latest answer went, empty when not known */                                       \
    X(ChangeSeed, 7)    /* the seed an import's change is about */

// X(name, value): the numbers a handle holds about its seed book, 0 and 1 for no and yes.
#define QUILLET_RESULT_VALUES(X)                                                                                       \
    X(Dropped, 0)         /* damaged lines the last book read dropped */                                               \
    X(Known, 1)           /* the book has an entry for the method and seed */                                          \
    X(Last, 2)            /* its lowest count answered */                                                              \
    X(Count, 3)           /* the count asked, 0 for one below 0 */                                                     \
    X(CheckFailed, 4)     /* a question: not the pass phrase used for the seed before */                               \
    X(AskSkipped, 5)      /* a question: more than 10 counts skipped */                                                \
    X(Skipped, 6)         /* the logins the answer gives away */                                                       \
    X(LowCount, 7)        /* a note: 10 or fewer logins left */                                                        \
    X(AboveLast, 8)       /* a note: the count is above the lowest answered */                                         \
    X(GivenAway, 9)       /* a note: an answer was given past the skipped-counts question, before or now */            \
    X(Unrecorded, 10)     /* a note: the seed is too long for the book to keep */                                      \
    X(EntryMethod, 11)    /* an entry's method index */                                                                \
    X(EntryLast, 12)      /* its lowest count answered: the logins left on it */                                       \
    X(EntryHasCheck, 13)  /* it holds a check of the pass phrase */                                                    \
    X(EntryConfirmed, 14) /* that check is confirmed */                                                                \
    X(EntryGivenAway, 15) /* answers above its count were given away */                                                \
    X(EntryLowered, 16)   /* its count came from an import */                                                          \
    X(Lines, 17)          /* transfer lines an import read */                                                          \
    X(Refused, 18)        /* of them, refused: damaged, or dated ahead of the clock */                                 \
    X(Newer, 19)          /* of them, of a later version, skipped */                                                   \
    X(Changes, 20)        /* the changes the import makes; none: nothing to write */                                   \
    X(Full, 21)           /* new seeds left out: the book is full */                                                   \
    X(TookChecks, 22)     /* the book had no checks and took the lines' */                                             \
    X(ChangeKind, 23)     /* a change's kind (QUILLET_CHANGE_KINDS) */                                                 \
    X(ChangeMethod, 24)   /* its method index */                                                                       \
    X(ChangeBefore, 25)   /* the count before it */                                                                    \
    X(ChangeAfter, 26)    /* and after it */                                                                          \
    X(ImportedLast, 27)   /* a note: the lowest count came from an import */

// X(name, value): what one change of an import does, SeedBookChange::Kind.
#define QUILLET_CHANGE_KINDS(X)                                                                                        \
    X(Added, 0)     /* a seed the book did not know */                                                                 \
    X(Lowered, 1)   /* a lower count: before, after */                                                                 \
    X(Restarted, 2) /* started anew elsewhere: the entry is replaced (before, after: the counts) */                    \
    X(Forgotten, 3) /* forgotten elsewhere */                                                                          \
    X(GivenAway, 4) /* marked as given away elsewhere */

// X(name, message): the seed book's questions, notes and storage warnings, which
// the page translates and fills in (%1, %2, %3 as noted in seed_book_messages.h).
#define QUILLET_BOOK_TEXTS(X)                                                                                          \
    X(CheckFailed, kSeedBookCheckFailedMessage)                                                                        \
    X(Skipped, kSeedBookSkippedMessage)                                                                                \
    X(LowCount, kSeedBookLowCountMessage)                                                                              \
    X(AboveLast, kSeedBookAboveLastMessage)                                                                            \
    X(GivenAway, kSeedBookGivenAwayMessage)                                                                            \
    X(LongSeed, kSeedBookLongSeedMessage)                                                                              \
    X(ImportedCount, kSeedBookImportedCountMessage)                                                                    \
    X(Unreadable, kSeedBookUnreadableMessage)                                                                          \
    X(Unwritable, kSeedBookUnwritableMessage)

#define QUILLET_ENUMERATOR(name, value, ...) name = value,
enum class QuilletCode : std::int32_t { QUILLET_RESULT_CODES(QUILLET_ENUMERATOR) };
enum class QuilletField : std::int32_t { QUILLET_RESULT_FIELDS(QUILLET_ENUMERATOR) };
enum class QuilletValue : std::int32_t { QUILLET_RESULT_VALUES(QUILLET_ENUMERATOR) };
enum class QuilletChangeKind : std::int32_t { QUILLET_CHANGE_KINDS(QUILLET_ENUMERATOR) };
#undef QUILLET_ENUMERATOR
