#pragma once

// The web boundary's result codes and result fields, listed here alone. The
// module returns them; the build writes the JavaScript constants the page and
// its worker use from these same lists (tools/codes.cpp), so no number is ever
// written out twice.

#include "core/messages.h"

#include <cstdint>

/** The refusal only the web module has: its exchange area sets the longest pass phrase. */
inline constexpr std::int32_t kPassPhraseMaxUnits = 65536;
inline constexpr char kPassPhraseTooLongMessage[] = "The password must not be longer than 65536 characters!";

// X(name, value, message): the message the page shows for the code, or an empty one.
#define QUILLET_RESULT_CODES(X)                                                                                        \
    X(Ok, 0, "")   /* done as asked */                                                                                 \
    X(More, 1, "") /* a step ran; passes are still due */                                                              \
    X(Done, 2, "") /* every pass is done: finish gives the result */                                                   \
    X(BadChallenge, 3, kOtpBadChallengeMessage)                                                                        \
    X(UnknownMethod, 4, kOtpUnknownMethodMessage)                                                                      \
    X(PassPhraseTooLong, 5, kPassPhraseTooLongMessage)                                                                 \
    X(Cancelled, 6, "") /* finished before every pass was done */                                                      \
    X(Misuse, 7, "")    /* a call out of turn, or text that does not fit */

// X(name, value): the texts a calculation handle holds for the caller to read.
#define QUILLET_RESULT_FIELDS(X)                                                                                       \
    X(Response, 0)      /* six words, each followed by one space */                                                    \
    X(NextChallenge, 1) /* "<max(count-1, 0)> <seed>" */                                                               \
    X(LineChallenge, 2) /* a pasted server line's challenge */

#define QUILLET_ENUMERATOR(name, value, ...) name = value,
enum class QuilletCode : std::int32_t { QUILLET_RESULT_CODES(QUILLET_ENUMERATOR) };
enum class QuilletField : std::int32_t { QUILLET_RESULT_FIELDS(QUILLET_ENUMERATOR) };
#undef QUILLET_ENUMERATOR
