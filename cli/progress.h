#pragma once

// Long work in quillet-cli: a progress line on a terminal, and the signals that
// end the program stopping the chain first, so that the pass phrase is wiped
// before the process goes.

#include "core/generator.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/**
 * While alive, SIGINT, SIGTERM and SIGHUP are only noted (one that the shell told
 * us to ignore stays ignored); the work polls Pending() and winds down.
 */
class ChainInterrupt {
public:
    ChainInterrupt() noexcept;
    ~ChainInterrupt();
    ChainInterrupt(const ChainInterrupt&) = delete;
    ChainInterrupt& operator=(const ChainInterrupt&) = delete;

    [[nodiscard]] static bool Pending() noexcept;
    /** Puts the old handlers back, then lets a noted signal take its default action,
        which ends the process as the signal would have. */
    void Deliver() noexcept;

private:
    void Restore() noexcept;
    bool m_active = false;
};

/** "42% 42000000/100000001 passes, 11.2M/s, 5 s left": the text of one progress line. */
[[nodiscard]] std::string FormatProgress(std::uint64_t done, std::uint64_t due, double seconds);

/**
 * Watches a chain. Once it has run for kShowAfter, redraws one line in place on
 * the terminal `fd` (none when `fd` is -1); Erase() leaves the terminal as if the
 * line had never been there. Stops the chain when ChainInterrupt has a signal.
 */
class ChainProgress final : public IChainObserver {
public:
    static constexpr std::chrono::milliseconds kShowAfter{500};
    static constexpr std::chrono::milliseconds kRedrawEvery{200};

    /** The benchmark shortens the two delays to draw on every report. */
    explicit ChainProgress(int fd, std::chrono::milliseconds showAfter = kShowAfter,
                           std::chrono::milliseconds redrawEvery = kRedrawEvery) noexcept;
    ~ChainProgress() { Erase(); }
    ChainProgress(const ChainProgress&) = delete;
    ChainProgress& operator=(const ChainProgress&) = delete;

    bool OnChainProgress(std::uint64_t done, std::uint64_t due) override;
    void Erase() noexcept;

private:
    using Clock = std::chrono::steady_clock;

    void Draw(std::string_view text) noexcept;

    int m_fd;
    std::chrono::milliseconds m_redrawEvery;
    Clock::time_point m_start;
    Clock::time_point m_next;
    std::size_t m_shown = 0;  // columns the line on the terminal takes now
};
