#pragma once

// The pass phrase on its way in from a terminal or a pipe: read as bytes into
// wiping storage, then decoded. Shared by quillet-cli and quillet-askpass.

#include "core/wipe.h"
#include "terminal/translation.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class PassPhraseRead { Ok, NoInput, TooLong, Failed };

/** RFC 2289's shortest pass phrase, in characters: a shorter one is warned about, a new one refused. */
inline constexpr std::size_t kPassPhraseMinLength = 10;

/** The longest pass-phrase line taken, in bytes, without its line ending. */
inline constexpr std::size_t kPassPhraseMaxBytes = 65536;

/** The prompt of the one pass phrase a calculation needs, in English (Tr("Terminal", ...) translates it). */
inline constexpr std::string_view kPassPhrasePrompt = QT_TRANSLATE_NOOP("Terminal", "Pass phrase: ");

/**
 * Reads pass-phrase lines from one input, one after the other. Input is read in
 * blocks: what follows a line is given back where the input can seek; where it
 * cannot, it is kept, in wiping storage, for the next line, and wiped when the
 * reader goes.
 */
class PassPhraseReader {
public:
    explicit PassPhraseReader(int fd) noexcept : m_fd(fd) {}
    ~PassPhraseReader() { WipeSpaces(m_ahead); }
    PassPhraseReader(const PassPhraseReader&) = delete;
    PassPhraseReader& operator=(const PassPhraseReader&) = delete;

    /**
     * Appends the next line to `line`, without its LF or CR LF. When the input is a
     * terminal, `prompt` is shown on the terminal and echo stays off until the line
     * is in, whatever ends the read; otherwise nothing is shown. NoInput: the input
     * ended before the line's first byte. TooLong: the line runs past
     * kPassPhraseMaxBytes; reading stops there and `line` comes back as spaces.
     */
    [[nodiscard]] PassPhraseRead Read(ByteString& line, std::string_view prompt = kPassPhrasePrompt);

private:
    int m_fd;
    ByteString m_ahead;  // read past the last line from an input that cannot seek
};

/**
 * Decodes `line` into `text`, reserved in full first so that the text never moves
 * and leaves no unwiped copy behind; returns the number of characters.
 */
std::size_t DecodePassPhrase(const ByteString& line, std::u16string& text);

/**
 * Appends the UTF-16 form of the UTF-8 `bytes` to `text` and returns the number of
 * characters. A byte that starts no valid sequence stands for U+0000-U+00FF, so text
 * in a Latin-1 terminal still gives the bytes typed. `text` grows by at most
 * bytes.size() units: reserve that much and it never reallocates.
 */
std::size_t DecodeUtf8(const ByteString& bytes, std::u16string& text);
