/*
 * Turns one-time passwords into lines on standard output, written in 64 KiB blocks, and formats
 * the lines that go to standard error. ResponsePrinter takes each count and value the core hands
 * over. It calls BlockWriter::Reserve before putting anything, because Put writes without bounds
 * checks, and then adds the count, the prefix and the password. Finish flushes whatever is left in
 * the block.
 */
#include "cli/output.h"

#include "cli/arguments.h"
#include "cli/progress.h"
#include "core/challenge.h"
#include "core/dictionary.h"
#include "terminal/translation.h"

#include <unistd.h>

#include <algorithm>
#include <array>

std::string Printable(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x80 and up pass through unchanged, so UTF-8 text stays readable; only bytes below
        // 0x20 and DEL are escaped, e.g. 0x1B becomes "\x1b".
        if (byte >= 0x20 && byte != 0x7F) {
            shown.push_back(c);
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            shown += "\\x";
            shown.push_back(kDigits[byte >> 4]);
            shown.push_back(kDigits[byte & 0x0F]);
        }
    }
    return shown;
}

CliStatus Say(std::ostream& err, std::string_view text, CliStatus status)
{
    err << kProgram << ": " << text << '\n';
    return status;
}

void WarnAboutRfc2289(std::string_view seed, bool shortPassPhrase, std::ostream& err)
{
    if (!IsRfc2289Seed(WidenArgument(seed))) {
        Say(err, Tr("Terminal", "warning: the seed should be 1 to 16 letters and digits (RFC 2289)"));
    }
    if (shortPassPhrase) {
        Say(err, Tr("Terminal", "warning: the pass phrase is shorter than 10 characters (RFC 2289)"));
    }
}

int ProgressFd(bool quiet, int errFd) noexcept
{
    return !quiet && errFd >= 0 && isatty(errFd) ? errFd : -1;
}

bool BlockWriter::Reserve()
{
    // Flushes when fewer than kLineRoom bytes remain, so any line of at most kLineRoom bytes put
    // after this call fits in the block.
    if (m_used + kLineRoom > m_block.size()) {
        return Flush();
    }
    return true;
}

void BlockWriter::Put(std::string_view text) noexcept
{
    std::copy(text.begin(), text.end(), m_block.begin() + static_cast<std::ptrdiff_t>(m_used));
    m_used += text.size();
}

void BlockWriter::PutDecimal(std::int64_t value) noexcept
{
    if (value < 0) {
        Put('-');
    }
    // Negating in unsigned arithmetic keeps INT64_MIN in range: its magnitude 9223372036854775808
    // has no int64 form but fits uint64, and any uint64 has at most 20 decimal digits.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[20];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0) {
        Put(digits[--n]);
    }
}

void BlockWriter::PutOtp(std::uint64_t value, bool hex) noexcept
{
    if (hex) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // Sixteen digits from the top nibble down, with a space after those ending at shifts 48,
        // 32 and 16, giving four groups of four.
        for (int shift = 60; shift >= 0; shift -= 4) {
            Put(kDigits[(value >> shift) & 0xF]);
            if (shift % 16 == 0 && shift != 0) {
                Put(' ');
            }
        }
        return;
    }
    const std::array<std::uint16_t, 6> indices = OtpWordIndices(value);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i != 0) {
            Put(' ');
        }
        // The dictionary is upper-case ASCII.
        for (const char16_t* unit = GetOtpWord(indices[i]); *unit != u'\0'; ++unit) {
            Put(static_cast<char>(*unit));
        }
    }
}

bool BlockWriter::Flush()
{
    if (m_used != 0) {
        m_out.write(m_block.data(), static_cast<std::streamsize>(m_used));
        // m_used is reset even when the write fails; the failure shows up through the stream's
        // state, which the return value reports.
        m_used = 0;
    }
    return m_out.flush().good();
}

bool ResponsePrinter::OnOtpSeriesEntry(std::int32_t count, std::uint64_t value)
{
    if (ChainInterrupt::Pending()) {
        return false;
    }
    // The progress line is erased only before the first response.
    if (m_printed == 0) {
        m_progress.Erase();
    }
    if (!m_writer.Reserve()) {
        m_writeFailed = true;
        return false;
    }
    // A count prefix appears only when a number of responses was given, e.g. "5: " followed by the
    // password.
    if (m_invocation.responses) {
        m_writer.PutDecimal(count);
        m_writer.Put(": ");
    }
    if (m_invocation.extended) {
        m_writer.Put(m_invocation.hex ? "hex:" : "word:");
    }
    m_writer.PutOtp(value, m_invocation.hex);
    m_writer.Put('\n');
    ++m_printed;
    return true;
}
