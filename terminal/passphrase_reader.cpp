#include "terminal/passphrase_reader.h"

#include "terminal/write_all.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

constexpr std::size_t kLineReserve = 128;
// Larger than a terminal's line and than most pass phrases from a pipe.
constexpr std::size_t kReadBlock = 4096;

// Signals that would leave the shell with echo off if they ended or stopped us
// mid-read.
constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};

// The signal handler can reach only plain globals; one terminal read at a time.
int g_ttyFd = -1;
termios g_savedMode{};
termios g_quietMode{};
struct sigaction g_previous[std::size(kRestoringSignals)]{};
bool g_installed[std::size(kRestoringSignals)]{};

void SetMode(const termios& mode, int when) noexcept
{
    while (tcsetattr(g_ttyFd, when, &mode) != 0 && errno == EINTR) {}
}

extern "C" void OnRestoringSignal(int sig)
{
    const int savedErrno = errno;
    SetMode(g_savedMode, TCSANOW);

    // Let the signal's own action (end or stop) happen with the terminal as it was.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    struct sigaction mine {};
    sigaction(sig, &byDefault, &mine);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);

    // Continued after a stop: the read goes on, so echo goes off again.
    sigprocmask(SIG_BLOCK, &only, nullptr);
    sigaction(sig, &mine, nullptr);
    SetMode(g_quietMode, TCSANOW);
    errno = savedErrno;
}

/** Echo off on a terminal for its lifetime; the old mode comes back on every exit. */
class QuietTerminal {
public:
    explicit QuietTerminal(int fd) noexcept
    {
        if (tcgetattr(fd, &g_savedMode) != 0) {
            return;
        }
        g_ttyFd = fd;
        g_quietMode = g_savedMode;
        g_quietMode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);

        struct sigaction mine {};
        mine.sa_handler = OnRestoringSignal;
        sigemptyset(&mine.sa_mask);
        mine.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
            // A signal the shell told us to ignore stays ignored.
            if (sigaction(kRestoringSignals[i], nullptr, &g_previous[i]) == 0 && g_previous[i].sa_handler != SIG_IGN) {
                g_installed[i] = sigaction(kRestoringSignals[i], &mine, nullptr) == 0;
            }
        }
        SetMode(g_quietMode, TCSAFLUSH);
        m_active = true;
    }

    ~QuietTerminal()
    {
        if (!m_active) {
            return;
        }
        // Mode first: a signal between the two steps then finds nothing left to undo.
        SetMode(g_savedMode, TCSAFLUSH);
        for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
            if (g_installed[i]) {
                sigaction(kRestoringSignals[i], &g_previous[i], nullptr);
                g_installed[i] = false;
            }
        }
        g_ttyFd = -1;
    }

    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    bool m_active = false;
};

/** Where the prompt goes: the controlling terminal, else standard error. */
class PromptTarget {
public:
    PromptTarget() noexcept : m_fd(open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC)) {}
    ~PromptTarget()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    PromptTarget(const PromptTarget&) = delete;
    PromptTarget& operator=(const PromptTarget&) = delete;

    [[nodiscard]] int Fd() const noexcept { return m_fd >= 0 ? m_fd : STDERR_FILENO; }

private:
    int m_fd;
};

/**
 * Takes bytes up to the first LF of [data, end) into `line`. Returns where the rest
 * starts, just past the LF, or null when there was no LF (all taken) or the line
 * grew too long (`tooLong` set, nothing taken).
 */
const std::uint8_t* TakeLine(const std::uint8_t* data, const std::uint8_t* end, std::size_t start, ByteString& line,
                             bool& tooLong)
{
    const std::uint8_t* lf = std::find(data, end, std::uint8_t('\n'));
    // One byte over the limit may be the CR of a CR LF.
    if (line.size() - start + static_cast<std::size_t>(lf - data) > kPassPhraseMaxBytes + 1) {
        tooLong = true;
        return nullptr;
    }
    line.insert(line.end(), data, lf);
    return lf == end ? nullptr : lf + 1;
}

PassPhraseRead ReadLine(int fd, ByteString& line, ByteString& ahead)
{
    const std::size_t start = line.size();
    line.reserve(start + kLineReserve);
    bool any = false;
    bool endedByLf = false;
    bool tooLong = false;
    PassPhraseRead outcome = PassPhraseRead::Ok;

    // What an earlier line read past comes first.
    if (!ahead.empty()) {
        any = true;
        const std::uint8_t* rest = TakeLine(ahead.data(), ahead.data() + ahead.size(), start, line, tooLong);
        if (rest != nullptr) {
            endedByLf = true;
            const auto used = static_cast<std::size_t>(rest - ahead.data());
            // Moves the rest to the front; the bytes left behind stay in the buffer until it is wiped.
            ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(used));
        } else {
            WipeSpaces(ahead);
            ahead.clear();
        }
    }

    std::uint8_t block[kReadBlock];
    while (!endedByLf && !tooLong) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            outcome = PassPhraseRead::Failed;
            break;
        }
        if (got == 0) {
            break;
        }
        any = true;
        const std::uint8_t* end = block + got;
        const std::uint8_t* rest = TakeLine(block, end, start, line, tooLong);
        if (rest == nullptr) {
            continue;
        }
        endedByLf = true;
        // Whatever came after the line is not this line's: a file gets it back, so a
        // script can read on from there; from a pipe it waits for the next line.
        const auto after = static_cast<off_t>(end - rest);
        if (after > 0 && lseek(fd, -after, SEEK_CUR) < 0) {
            ahead.insert(ahead.end(), rest, end);
        }
    }
    WipeBytes(block, sizeof block);
    if (outcome != PassPhraseRead::Ok) {
        return outcome;
    }
    if (!any) {
        return PassPhraseRead::NoInput;
    }
    if (endedByLf && line.size() > start && line.back() == '\r') {
        WipeBytes(&line.back(), 1);
        line.pop_back();
    }
    if (tooLong || line.size() - start > kPassPhraseMaxBytes) {
        WipeSpaces(line);
        return PassPhraseRead::TooLong;
    }
    return PassPhraseRead::Ok;
}

}  // namespace

PassPhraseRead PassPhraseReader::Read(ByteString& line, std::string_view prompt)
{
    if (!isatty(m_fd)) {
        return ReadLine(m_fd, line, m_ahead);
    }
    const PromptTarget target;
    PassPhraseRead outcome;
    {
        const QuietTerminal quiet(m_fd);
        WriteAll(target.Fd(), prompt);
        outcome = ReadLine(m_fd, line, m_ahead);
    }
    // The Enter key was not echoed either.
    WriteAll(target.Fd(), "\n");
    return outcome;
}

std::size_t DecodePassPhrase(const ByteString& line, std::u16string& text)
{
    text.reserve(text.size() + line.size());
    return DecodeUtf8(line, text);
}

std::size_t DecodeUtf8(const ByteString& bytes, std::u16string& text)
{
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        }

        bool valid = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const std::uint8_t next = bytes[i + k];
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Over-long forms, UTF-16 surrogates and values past U+10FFFF are not text.
        if (valid
            && ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
                || (code >= 0xD800 && code <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            length = 1;
            code = lead;
        }

        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FFu)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        WipeBytes(&code, sizeof code);
        i += length;
        ++characters;
    }
    return characters;
}
