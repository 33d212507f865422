#pragma once

// quillet-cli's and quillet-askpass's terminal texts in the user's language, by
// gettext's conventions: glibc's dgettext with our own text domain, "quillet",
// whose catalogues (<localedir>/<language>/LC_MESSAGES/quillet.mo) the build
// makes from the window's Qt Linguist files, so each language has one source.
//
// How a text is marked: every Tr("Context", "text") call is one, and lupdate
// reads it as it reads QCoreApplication::translate (scripts/update-translations.sh
// passes -tr-function-alias translate+=Tr); a text that must be a constant first
// (a table, a default argument) is marked with QT_TRANSLATE_NOOP("Context",
// "text") and looked up with Tr("Context", constant) where it is shown. The
// terminal's own texts are in context "Terminal"; the seed book's come from the
// window's context, kSeedBookContext, and from quillet-askpass's dialog's, kAskpassContext.
//
// Placeholders are %1, %2, ... filled in by FillPlaceholders (core/placeholders.h),
// never printf formats, so a translation cannot read arguments that are not there.

#include <string_view>

// Qt's own definition, word for word, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

/** The context of the window's seed-book texts (app/pendra_view.cpp), which the terminal shares. */
inline constexpr char kSeedBookContext[] = "CPendraView";
/** The context of quillet-askpass's dialog: its refusals and the seed book's questions of where an answer goes. */
inline constexpr char kAskpassContext[] = "Askpass";

/**
 * Takes LC_MESSAGES and LC_CTYPE (the catalogue's language and the terminal's
 * character set) from the environment, and nothing else: numbers, sorting and
 * case stay the C locale's. Binds the text domain to the install folder, or to
 * $QUILLET_LOCALEDIR, which only the tests set, to reach the build's catalogues.
 * English first in LANGUAGE means English, as it does for the window. Once, at
 * the start of main(); until then every text is the English one.
 */
void StartTranslations();

/** `text` of `context` in the user's language, or `text` itself where there is none. */
[[nodiscard]] const char* Tr(const char* context, const char* text);
[[nodiscard]] std::string_view Tr(const char* context, std::string_view text);

/** The seed book's English text in the user's language: for SeedBookQuestions and the like. */
[[nodiscard]] const char* TrSeedBook(const char* text);
