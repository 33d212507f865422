#pragma once

// The seed book's entries as a table the user reads before moving the book to
// another device: what each seed has left and where it was answered.

#include <QString>

#include <string_view>

class QTableWidget;
struct SeedBook;

/**
 * A seed or user@host of the book as the user reads it: bytes outside printable
 * ASCII as \xNN, so that nothing imported can start a line of its own or pass
 * for another seed.
 */
[[nodiscard]] QString ShownBookBytes(std::string_view bytes);

/** The table's columns, in order. */
enum class SeedListColumn { Method, Seed, Lowest, LoginsLeft, When, Host, GivenAway, Confirmed, Imported, Count };

/**
 * Fills `table` with the book's entries in the book's order, the latest answered
 * last. Forgotten entries are left out: they are only there to keep an older
 * copy from bringing their seed back.
 */
void FillSeedList(QTableWidget& table, const SeedBook& book);
