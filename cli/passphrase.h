#pragma once

// The pass phrase on its way in: read as bytes into wiping storage, then decoded.

#include "core/wipe.h"

#include <cstddef>
#include <string>

enum class PassPhraseRead { Ok, NoInput, TooLong, Failed };

/** The longest pass-phrase line taken, in bytes, without its line ending. */
inline constexpr std::size_t kPassPhraseMaxBytes = 65536;

/**
 * Appends one line read from `fd` to `line`, without its LF or CR LF. When `fd` is a
 * terminal, "Pass phrase: " is shown on the terminal and echo stays off until the
 * line is in, whatever ends the read; otherwise nothing is shown. NoInput: the input
 * ended before its first byte. TooLong: the line runs past kPassPhraseMaxBytes; reading
 * stops there and `line` comes back as spaces. Input is read in blocks: what follows
 * the line is given back where the input can seek, and wiped where it cannot.
 */
[[nodiscard]] PassPhraseRead ReadPassPhrase(int fd, ByteString& line);

/**
 * Appends the UTF-16 form of the UTF-8 `bytes` to `text` and returns the number of
 * characters. A byte that starts no valid sequence stands for U+0000-U+00FF, so text
 * in a Latin-1 terminal still gives the bytes typed. `text` grows by at most
 * bytes.size() units: reserve that much and it never reallocates.
 */
std::size_t DecodeUtf8(const ByteString& bytes, std::u16string& text);
