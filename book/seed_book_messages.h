#pragma once

// What the seed book tells the user, word for word the same in every front end.
// %1, %2 and %3 stand for the numbers and names noted beside each text, in the
// manner of QString::arg, so a translated text can put them where its
// language needs them; FormatSeedBookMessage fills them in outside Qt.

#include "core/placeholders.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/** The check failed: a question. */
inline constexpr char kSeedBookCheckFailedMessage[] = "This is not the pass phrase you used for this seed before.";

/** More than 10 counts skipped, a question: %1 the count asked, %2 the lowest count answered, %3 the counts skipped. */
inline constexpr char kSeedBookSkippedMessage[] =
    "The server asks for count %1, but count %2 was already answered for this seed. This answer would give away "
    "%3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low "
    "count to collect many logins at once.";

/** A count of 10 or less, a note: %1 the logins left after this one. */
inline constexpr char kSeedBookLowCountMessage[] =
    "Logins left on this seed after this one: %1. \"quillet-cli --init\" re-initialises it.";

/** A count above the lowest answered, a note: %1 the count asked, %2 the lowest count answered. */
inline constexpr char kSeedBookAboveLastMessage[] =
    "Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed "
    "and pass phrase, answers already sent are valid again.";

/** The entry is marked, a note. */
inline constexpr char kSeedBookGivenAwayMessage[] =
    "An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. "
    "\"quillet-cli --init\" re-initialises the seed.";

/** A seed longer than the book keeps, a note. */
inline constexpr char kSeedBookLongSeedMessage[] =
    "This seed is longer than 16 characters, so the seed book does not keep it.";

/** The lowest count came from an import and let this answer through without a question, a note: %1 that count. */
inline constexpr char kSeedBookImportedCountMessage[] =
    "The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this "
    "device. Import only seed books you exported yourself.";

/** The ssh helper's question: %1 where the seed was last answered, %2 where this answer goes. */
inline constexpr char kSeedBookOtherHostMessage[] =
    "This seed was last answered for %1, not for %2. A compromised host can show you another host's live "
    "challenge.";

/** The ssh helper's question when this prompt or the latest answer named no user@host. */
inline constexpr char kSeedBookUnknownHostMessage[] =
    "This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised "
    "host can show you another host's live challenge.";

/** The ssh helper's question for a seed the book does not know: %1 the count asked. */
inline constexpr char kSeedBookNewLowCountMessage[] =
    "Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low "
    "count to collect many logins at once.";

/** Storage warnings, one line with the answer: %1 the book's path (or name), %2 the system's reason. */
inline constexpr char kSeedBookUnreadableMessage[] =
    "The seed book %1 cannot be read (%2); this answer is not checked.";
inline constexpr char kSeedBookUnwritableMessage[] =
    "The seed book %1 cannot be written (%2); this answer is not recorded.";
/** %1 the book's path (or name). */
inline constexpr char kSeedBookUnsafeMessage[] =
    "The seed book %1 is not used: it or its folder is not owned by you or is writable by others.";
/** %1 the book's path (or name), %2 the lines dropped. */
inline constexpr char kSeedBookDamagedMessage[] = "The seed book %1 was damaged; %2 lines of it were dropped.";
/** %1 the book's path (or name). */
inline constexpr char kSeedBookTooNewMessage[] =
    "The seed book %1 was written by a newer Quillet; it is neither used nor changed.";
/** %1 the book's path (or name): another writer started the book with another salt in the meantime. */
inline constexpr char kSeedBookRaceMessage[] =
    "The seed book %1 was started by another Quillet at the same time; this answer is not recorded.";

/** A sync tool's copy left alone: %1 the copy's path. */
inline constexpr char kSeedBookCopyUnsafeMessage[] =
    "The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.";
/** A sync tool's copy of another book: %1 the copy's path. */
inline constexpr char kSeedBookCopyOtherSaltMessage[] =
    "The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).";

struct SeedBookVerdict;

/** A front end's translation of one of the texts above, without Qt: the English text in, its translation out. */
using SeedBookTranslate = const char* (*)(const char* english);

/**
 * The questions of a verdict, filled in: the check first, then the skipped
 * counts. Empty when it asks nothing. In English, or through `translate`
 * (quillet-cli and the ssh helper on a terminal, with gettext); the window and
 * the web app translate the texts above and fill them in themselves.
 */
[[nodiscard]] std::vector<std::string> SeedBookQuestions(const SeedBookVerdict& verdict,
                                                         SeedBookTranslate translate = nullptr);
/** The notes that come with the answer, filled in, as the questions: given away, low count, above last. */
[[nodiscard]] std::vector<std::string> SeedBookNotes(const SeedBookVerdict& verdict,
                                                     SeedBookTranslate translate = nullptr);

/**
 * A storage warning that the book's file functions filled in, in English,
 * through `translate`: the path and the system's reason are taken back out of
 * it and put into the translation, in one pass. A warning of another text stays as it is.
 */
[[nodiscard]] std::string TranslateSeedBookWarning(const std::string& warning, SeedBookTranslate translate);

/** `text` with %1, %2, ... replaced by `args` in order; other % signs stay (FillPlaceholders, core/placeholders.h). */
[[nodiscard]] inline std::string FormatSeedBookMessage(std::string_view text,
                                                       std::initializer_list<std::string_view> args)
{
    return FillPlaceholders(text, args);
}
