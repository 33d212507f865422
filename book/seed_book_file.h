#pragma once

// The desktop's seed book: one text file (the format is in book/seed_book.h) in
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
// - A sync tool that keeps the folder on several devices leaves a conflict copy
//   beside the book when two of them wrote it in between
//   ("seed-book.sync-conflict-..." or "seed-book (conflicted copy ...)"). Each
//   write under the lock merges every such copy that passes the book's own
//   checks (owner, mode, no link) and has the book's salt, as another copy of
//   the same book (MergeSeedBookEntries, except that a copy never changes a
//   start), and renames it aside with ".merged" added; a copy that fails them
//   is left where it is, with a warning.
// - Nothing here ever costs the answer: each call gives one line of warning for
//   the front end to show beside it (an empty one when all went well), and the
//   calculation goes on. Show the first warning of a calculation only.

#include "book/seed_book.h"
#include "book/seed_book_transfer.h"

#include <cstdint>
#include <string>
#include <string_view>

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

struct SeedBookImportFile {
    SeedBookImport import;  // as merged into the book as it stood under the lock
    std::string warning;    // one line, or empty when it was written
};

/**
 * Writes an import the user agreed to: under the lock, ImportSeedBook on the
 * book as it is now (the same changes as shown, unless another writer came in
 * between), and writes it when it changes anything.
 */
[[nodiscard]] SeedBookImportFile ImportSeedBookFile(const std::string& folder, const SeedBookTransfer& transfer);

/** Forgets one seed under the lock (ForgetSeedBookEntry). Returns the warning, or empty; `found` says whether the book had it. */
[[nodiscard]] std::string ForgetSeedBookEntryFile(const std::string& folder, std::int32_t method,
                                                  std::string_view seedKey, std::int64_t now, bool& found);

/** "Forget all seeds": under the lock, every entry goes; the salt stays. Returns the warning, or empty. */
[[nodiscard]] std::string ForgetSeedBookFile(const std::string& folder);
