#pragma once

// quillet-cli book: the seed book listed, moved to another device as lines of
// text or QR codes (book/seed_book_transfer.h), taken in from one, and a seed
// forgotten. The book is the one the calculation keeps (book/seed_book_file.h).

#include <functional>
#include <ostream>
#include <span>
#include <string_view>

/** Where `quillet-cli book` reads, writes and asks. */
struct BookCommandStreams {
    int inFd = 0;  // the lines of an import without FILE, or with "-"
    std::ostream& out;
    std::ostream& err;
    // Standard output's descriptor: on a terminal, QR codes are fitted to its width.
    int outFd = -1;
    // Opens the terminal for the import's question, -1 when there is none; the
    // caller closes it. The process's own terminal when not given.
    std::function<int()> openTerminal;
};

/** `quillet-cli book ARGS...`, `args` without "book"; returns the exit status. */
[[nodiscard]] int RunBookCommand(std::span<const std::string_view> args, const BookCommandStreams& streams);
