#include "cli/progress.h"
#include "core/placeholders.h"
#include "terminal/translation.h"
#include "terminal/write_all.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kStoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler can reach only plain globals; one ChainInterrupt at a time.
volatile std::sig_atomic_t g_pending = 0;
struct sigaction g_previous[std::size(kStoppingSignals)]{};
bool g_installed[std::size(kStoppingSignals)]{};

extern "C" void OnStoppingSignal(int sig)
{
    g_pending = sig;
}

/** "5 s", "2 min 05 s", "3 h 07 min": whole units, the larger ones only when needed. */
std::string FormatDuration(double seconds)
{
    const auto total = static_cast<unsigned long long>(std::max(seconds, 0.0) + 0.5);
    std::array<char, 48> text{};
    if (total < 60) {
        std::snprintf(text.data(), text.size(), "%llu s", total);
    } else if (total < 3600) {
        std::snprintf(text.data(), text.size(), "%llu min %02llu s", total / 60, total % 60);
    } else {
        std::snprintf(text.data(), text.size(), "%llu h %02llu min", total / 3600, total / 60 % 60);
    }
    return text.data();
}

}  // namespace

ChainInterrupt::ChainInterrupt() noexcept
{
    g_pending = 0;
    struct sigaction mine {};
    mine.sa_handler = OnStoppingSignal;
    sigemptyset(&mine.sa_mask);
    // No SA_RESTART: a write blocked on a full pipe gives up, and the work sees the signal.
    mine.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(kStoppingSignals); ++i) {
        if (sigaction(kStoppingSignals[i], nullptr, &g_previous[i]) == 0 && g_previous[i].sa_handler != SIG_IGN) {
            g_installed[i] = sigaction(kStoppingSignals[i], &mine, nullptr) == 0;
        }
    }
    m_active = true;
}

ChainInterrupt::~ChainInterrupt()
{
    Restore();
}

bool ChainInterrupt::Pending() noexcept
{
    return g_pending != 0;
}

void ChainInterrupt::Restore() noexcept
{
    if (!m_active) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kStoppingSignals); ++i) {
        if (g_installed[i]) {
            sigaction(kStoppingSignals[i], &g_previous[i], nullptr);
            g_installed[i] = false;
        }
    }
    m_active = false;
}

void ChainInterrupt::Deliver() noexcept
{
    Restore();
    const int sig = g_pending;
    if (sig == 0) {
        return;
    }
    g_pending = 0;
    // The old handler, if the caller had one, runs now; else the default action ends us.
    raise(sig);
}

std::string FormatProgress(std::uint64_t done, std::uint64_t due, double seconds)
{
    due = std::max<std::uint64_t>(due, 1);
    done = std::min(done, due);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    std::array<char, 32> rateText{};
    if (rate >= 1e6) {
        std::snprintf(rateText.data(), rateText.size(), "%.1fM/s", rate / 1e6);
    } else if (rate >= 1e3) {
        std::snprintf(rateText.data(), rateText.size(), "%.1fk/s", rate / 1e3);
    } else {
        std::snprintf(rateText.data(), rateText.size(), "%.0f/s", rate);
    }
    const std::string left = rate > 0 ? FormatDuration(static_cast<double>(due - done) / rate) : "?";
    //: The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes,
    //: %4 the passes per second ("1.5M/s"), %5 the time left ("2 min 05 s"). One short line.
    return FillPlaceholders(
        Tr("Terminal", "%1% %2/%3 passes, %4, %5 left"),
        {std::to_string(done * 100 / due), std::to_string(done), std::to_string(due), rateText.data(), left});
}

ChainProgress::ChainProgress(int fd, std::chrono::milliseconds showAfter,
                             std::chrono::milliseconds redrawEvery) noexcept
    : m_fd(fd), m_redrawEvery(redrawEvery), m_start(Clock::now()), m_next(m_start + showAfter)
{}

bool ChainProgress::OnChainProgress(std::uint64_t done, std::uint64_t due)
{
    if (ChainInterrupt::Pending()) {
        return false;
    }
    // Reports come every few milliseconds; the clock is read once per report only.
    if (m_fd < 0 || done >= due) {
        return true;
    }
    const Clock::time_point now = Clock::now();
    if (now < m_next) {
        return true;
    }
    m_next = now + m_redrawEvery;
    Draw(FormatProgress(done, due, std::chrono::duration<double>(now - m_start).count()));
    return true;
}

void ChainProgress::Draw(std::string_view text) noexcept
{
    // A line longer than the terminal would wrap, and the carriage return could
    // then no longer reach its start.
    winsize size{};
    // UTF-8 takes at least as many bytes as columns, so cutting bytes is safe;
    // the cut never splits a character of a translated line.
    if (ioctl(m_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1 && text.size() > std::size_t(size.ws_col) - 1) {
        std::size_t end = std::size_t(size.ws_col) - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text = text.substr(0, end);
    }
    std::array<char, 256> line{};
    std::size_t used = 0;
    line[used++] = '\r';
    const std::size_t columns = std::min(text.size(), line.size() - 1);
    std::copy_n(text.begin(), columns, line.begin() + used);
    used += columns;
    // Blanks over what is left of a longer line before.
    for (std::size_t i = columns; i < m_shown && used < line.size(); ++i) {
        line[used++] = ' ';
    }
    WriteAll(m_fd, std::string_view(line.data(), used));
    m_shown = columns;
}

void ChainProgress::Erase() noexcept
{
    if (m_fd < 0 || m_shown == 0) {
        return;
    }
    std::array<char, 258> line{};
    std::size_t used = 0;
    line[used++] = '\r';
    for (std::size_t i = 0; i < m_shown && used + 1 < line.size(); ++i) {
        line[used++] = ' ';
    }
    line[used++] = '\r';
    WriteAll(m_fd, std::string_view(line.data(), used));
    m_shown = 0;
}
