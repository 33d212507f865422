#pragma once

// The desktop's seed book: one text file (the format is in core/seed_book.h) in
// a folder of the user's own, shared by the window, quillet-cli and the ssh
// helper.
//
// - The folder is $XDG_STATE_HOME/quillet, or ~/.local/state/quillet, made with
//   mode 0700; the book is "seed-book" in it, mode 0600.
// - A writer holds an exclusive lock on "seed-book.lock" for the whole read,
//   merge and write, so writers at once each land their own entry (a lock on
//   the book itself would be lost when the new book is renamed over it). The
//   new book is written to a temporary file made exclusively with mode 0600,
//   flushed to disk, renamed over the book, and the folder flushed: a reader
//   sees the old book or the new one, never half of one.
// - A book, lock or folder that is not the user's own, or that others may
//   write, is not used at all; nor is a symbolic link in their place.
// - A book over 4 MiB (never one Quillet wrote) is read as damaged: its header,
//   salt and as much of its end as fits are kept, since the newest entries are
//   the last lines, and the next write leaves it at that.
// - Nothing here ever costs the answer: each call gives one line of warning for
//   the front end to show beside it (an empty one when all went well), and the
//   calculation goes on. Show the first warning of a calculation only.

#include "core/seed_book.h"

#include <string>

/** The book's folder from the environment (XDG_STATE_HOME when it is an absolute path, else HOME); empty when neither is set. */
[[nodiscard]] std::string DefaultSeedBookFolder();

/** The book's own path in `folder`, for messages. */
[[nodiscard]] std::string SeedBookPath(const std::string& folder);

struct SeedBookLoad {
    // The book as read; an empty book with a new salt when there is none yet or
    // it could not be read. Checks are made with its salt.
    SeedBook book;
    std::string warning;  // one line, or empty
};

/** Reads the book without a lock (a reader always sees a whole book). */
[[nodiscard]] SeedBookLoad LoadSeedBookFile(const std::string& folder);

/**
 * Records an answer: under the lock, reads the book as it is now, merges the
 * answer into it (MergeSeedBook) and writes it back. `salt` is the salt the
 * answer's check was made with, the loaded book's; should the book on disk have
 * another one by now (another process started it first), the answer is recorded
 * without its check, which means nothing there, and the entry takes the next
 * answer's. Damage found here is repaired without a second warning: the load
 * before it has already told. Returns the warning, empty when it was recorded.
 */
[[nodiscard]] std::string RecordSeedBookFile(const std::string& folder, const SeedBookAnswer& answer,
                                             const SeedBookSalt& salt);

/** "Forget all seeds": under the lock, every entry goes; the salt stays. Returns the warning, or empty. */
[[nodiscard]] std::string ForgetSeedBookFile(const std::string& folder);
