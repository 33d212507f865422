#pragma once

// The seed book's storage warnings (book/seed_book_file.h) in the window's language.

#include <QString>

#include <string>

/**
 * A storage warning of the seed book in the language loaded. The core fills its
 * English texts in; the path and the system's reason are taken back out of it
 * and put into the translation. A text the window does not know stays as it is.
 */
[[nodiscard]] QString TranslateBookWarning(const std::string& warning);
