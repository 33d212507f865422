#pragma once

// quillet-cli's output: one-time passwords on standard output, a block at a time,
// and the lines on standard error that both commands share.

#include "cli/cli.h"

#include "core/otp.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ChainProgress;
struct Invocation;

inline constexpr std::string_view kProgram = "quillet-cli";

/**
 * The text with its control bytes written as escapes (\n, \t, \r, \xHH), so that
 * an argument or a path repeated in an error keeps the error on one line and
 * cannot send the terminal escape sequences.
 */
[[nodiscard]] std::string Printable(std::string_view text);

/** "quillet-cli: <text>" on its own line; gives `status`, for a return. */
CliStatus Say(std::ostream& err, std::string_view text, CliStatus status = CliStatus::Failed);

/** RFC 2289's advice, once the input is known to be good: bad input gets its one line alone. */
void WarnAboutRfc2289(std::string_view seed, bool shortPassPhrase, std::ostream& err);

/** Where the progress line of a long chain goes: standard error when it is a terminal, unless quiet; -1 for nowhere. */
[[nodiscard]] int ProgressFd(bool quiet, int errFd) noexcept;

/**
 * quillet-cli's standard output: lines are put together in one block and written
 * when it fills, never as a string of their own.
 */
class BlockWriter {
public:
    static constexpr std::size_t kBlock = std::size_t(1) << 16;
    // "2147483647: word:" and six words of up to four letters fit many times over.
    static constexpr std::size_t kLineRoom = 128;

    explicit BlockWriter(std::ostream& out) : m_out(out), m_block(kBlock) {}

    /** Makes room for one more line; false once the stream has failed. */
    bool Reserve();
    void Put(char c) noexcept { m_block[m_used++] = c; }
    void Put(std::string_view text) noexcept;
    void PutDecimal(std::int64_t value) noexcept;
    /** The six words, separated by single spaces, or with `hex` "50FE 1962 C496 5880". */
    void PutOtp(std::uint64_t value, bool hex) noexcept;
    bool Flush();

private:
    std::ostream& m_out;
    std::vector<char> m_block;
    std::size_t m_used = 0;
};

/** Prints each response as the core hands it over, after the progress line is gone. */
class ResponsePrinter final : public IOtpSeriesSink {
public:
    ResponsePrinter(const Invocation& invocation, std::ostream& out, ChainProgress& progress)
        : m_invocation(invocation), m_writer(out), m_progress(progress)
    {}

    bool OnOtpSeriesEntry(std::int32_t count, std::uint64_t value) override;

    /** Writes out what is left; false when any write failed. */
    bool Finish() { return !m_writeFailed && m_writer.Flush(); }

    [[nodiscard]] bool WriteFailed() const noexcept { return m_writeFailed; }
    [[nodiscard]] std::uint64_t Printed() const noexcept { return m_printed; }

private:
    const Invocation& m_invocation;
    BlockWriter m_writer;
    ChainProgress& m_progress;
    bool m_writeFailed = false;
    std::uint64_t m_printed = 0;
};
