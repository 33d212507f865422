#include "terminal/pty_relay.h"

#include "core/placeholders.h"
#include "terminal/translation.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kTick = 50ms;
// Long enough for a key pressed twice on purpose, short enough to go unnoticed when pressed once.
constexpr auto kDoubleKeyWindow = 300ms;
// Descendants of the program may keep its terminal open after it ended (a daemon that did not
// let go of it): what they write right away is still shown, then the relay ends without them.
constexpr auto kQuietAfterEnd = 200ms;
constexpr auto kLongestAfterEnd = 2s;
// A program that takes nothing typed for this long will not take the rest either.
constexpr auto kTypingStall = 5s;
// A pseudo-terminal hands over at most about this much per read.
constexpr std::size_t kBlock = 4096;

// The signals the relay acts on, from its loop: they only leave a byte in the self-pipe.
constexpr int kRelayedSignals[] = {SIGWINCH, SIGCHLD, SIGCONT, SIGHUP, SIGTERM, SIGINT, SIGQUIT};
// The ones that end us by default: the user's terminal must not stay raw after them.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

// What the handlers reach: plain globals, so one relay at a time.
bool g_relayRunning = false;
int g_signalPipe[2] = {-1, -1};
volatile sig_atomic_t g_rawFd = -1;  // the user's terminal while the relay's raw mode is on it
termios g_cookedMode{};
struct sigaction g_previousRelayed[std::size(kRelayedSignals)]{};
bool g_relayedInstalled[std::size(kRelayedSignals)]{};
struct sigaction g_previousFatal[std::size(kFatalSignals)]{};
bool g_fatalInstalled[std::size(kFatalSignals)]{};

extern "C" void OnRelayedSignal(int sig)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(sig);
    // A full pipe already wakes the relay.
    [[maybe_unused]] const ssize_t ignored = write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}

extern "C" void OnFatalSignal(int sig)
{
    const int fd = g_rawFd;
    if (fd >= 0) {
        tcsetattr(fd, TCSANOW, &g_cookedMode);
    }
    // Blocked until we return: then the default action, with the shell's terminal back as it was.
    signal(sig, SIG_DFL);
    raise(sig);
}

/** Whether a signal the shell told us to ignore (nohup, a background job) stays ignored. */
bool KeepsIgnored(int sig)
{
    return sig == SIGHUP || sig == SIGTERM || sig == SIGINT || sig == SIGQUIT;
}

void InstallHandlers()
{
    struct sigaction relayed {};
    relayed.sa_handler = OnRelayedSignal;
    sigemptyset(&relayed.sa_mask);
    // The loop's poll wakes anyway; everything else the hooks call should not see EINTR for it.
    relayed.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    for (std::size_t i = 0; i < std::size(kRelayedSignals); ++i) {
        const int sig = kRelayedSignals[i];
        if (sigaction(sig, nullptr, &g_previousRelayed[i]) != 0) {
            continue;
        }
        if (KeepsIgnored(sig) && g_previousRelayed[i].sa_handler == SIG_IGN) {
            continue;
        }
        g_relayedInstalled[i] = sigaction(sig, &relayed, nullptr) == 0;
    }

    struct sigaction fatal {};
    fatal.sa_handler = OnFatalSignal;
    sigemptyset(&fatal.sa_mask);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        g_fatalInstalled[i] = sigaction(kFatalSignals[i], &fatal, &g_previousFatal[i]) == 0;
    }
}

void RemoveHandlers() noexcept
{
    for (std::size_t i = 0; i < std::size(kRelayedSignals); ++i) {
        if (g_relayedInstalled[i]) {
            sigaction(kRelayedSignals[i], &g_previousRelayed[i], nullptr);
            g_relayedInstalled[i] = false;
        }
    }
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (g_fatalInstalled[i]) {
            sigaction(kFatalSignals[i], &g_previousFatal[i], nullptr);
            g_fatalInstalled[i] = false;
        }
    }
}

void CloseFd(int& fd) noexcept
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

class OwnedFd {
public:
    OwnedFd() = default;
    ~OwnedFd() { CloseFd(m_fd); }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;

    int& Fd() noexcept { return m_fd; }

private:
    int m_fd = -1;
};

/** A read buffer that does not keep what it held: typed input may be a pass phrase. */
struct Block {
    std::uint8_t bytes[kBlock];
    Block() = default;
    ~Block() { WipeBytes(bytes, sizeof bytes); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};

std::string_view View(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

bool OpenPseudoTerminal(int& master, int& slave, const termios& mode, const winsize* size)
{
    // Non-blocking: a program that takes no input must not stop its output from being relayed.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master < 0) {
        return false;
    }
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        return false;
    }
    slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0 || tcsetattr(slave, TCSANOW, &mode) != 0) {
        return false;
    }
    return size == nullptr || ioctl(slave, TIOCSWINSZ, size) == 0;
}

/** Our environment with `added` in it: an entry replaces ours of the same name. */
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& added)
{
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> merged;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view ours(*entry);
        const bool replaced =
            std::any_of(added.begin(), added.end(), [&](const std::string& a) { return nameOf(a) == nameOf(ours); });
        if (!replaced) {
            merged.emplace_back(ours);
        }
    }
    merged.insert(merged.end(), added.begin(), added.end());
    return merged;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

[[noreturn]] void FailInChild(int report)
{
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = write(report, &error, sizeof error);
    _exit(127);
}

/**
 * The forked child's way to the program. Only async-signal-safe calls: we may have
 * threads, and one of them may have held a lock at the fork.
 */
[[noreturn]] void BecomeProgram(int slave, int report, int openMax, char* const argv[], char** envp)
{
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
        sigaction(sig, &byDefault, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    if (setsid() < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) {
        FailInChild(report);
    }
    for (int fd = 0; fd <= 2; ++fd) {
        // dup2 onto itself would keep close-on-exec.
        if (dup2(slave, fd) < 0 || fcntl(fd, F_SETFD, 0) != 0) {
            FailInChild(report);
        }
    }
    // Closed by the exec, so the report pipe stays open until the exec has worked.
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (int fd = 3; fd < openMax; ++fd) {
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    environ = envp;
    execvp(argv[0], argv);
    FailInChild(report);
}

/** Restores the signal mask the thread had, once the relay it guards is settled. */
class MaskGuard {
public:
    explicit MaskGuard(const sigset_t& blocked) noexcept { pthread_sigmask(SIG_BLOCK, &blocked, &m_before); }
    ~MaskGuard() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    MaskGuard(const MaskGuard&) = delete;
    MaskGuard& operator=(const MaskGuard&) = delete;

private:
    sigset_t m_before{};
};

}  // namespace

std::unique_ptr<PtyRelay> PtyRelay::Start(const std::vector<std::string>& argv, const PtyRelayOptions& options,
                                          const std::vector<std::string>& environment, int userTerminal,
                                          std::string& error)
{
    error.clear();
    if (argv.empty()) {
        error = Tr("Terminal", "nothing to run");
        return nullptr;
    }
    const auto cannot = [&argv](std::string_view why) {
        //: %1 the command, %2 why not.
        return FillPlaceholders(Tr("Terminal", "cannot run %1: %2"), {argv[0], why});
    };
    if (g_relayRunning) {
        error = cannot(Tr("Terminal", "another program is relayed already"));
        return nullptr;
    }

    std::vector<std::string> arguments = argv;
    std::vector<char*> argp = Pointers(arguments);
    std::vector<std::string> variables = MergedEnvironment(environment);
    std::vector<char*> envp = Pointers(variables);
    const long openMax = sysconf(_SC_OPEN_MAX);

    // Signals that come before the relay is ready wait, and reach the relay; the
    // guard lets them in only once the relay is set up or gone again.
    sigset_t relayed;
    sigemptyset(&relayed);
    for (const int sig : kRelayedSignals) {
        sigaddset(&relayed, sig);
    }
    const MaskGuard mask(relayed);

    std::unique_ptr<PtyRelay> relay(new PtyRelay());
    relay->m_user = userTerminal;
    relay->m_key = options.key;
    if (tcgetattr(userTerminal, &relay->m_cooked) != 0) {
        error = cannot(Tr("Terminal", "standard input is not a terminal"));
        return nullptr;
    }
    relay->m_raw = relay->m_cooked;
    cfmakeraw(&relay->m_raw);

    winsize size{};
    const bool sized = ioctl(userTerminal, TIOCGWINSZ, &size) == 0;
    OwnedFd slave;
    if (!OpenPseudoTerminal(relay->m_master, slave.Fd(), relay->m_cooked, sized ? &size : nullptr)) {
        //: %1 the system's reason.
        error = cannot(FillPlaceholders(Tr("Terminal", "no pseudo-terminal: %1"), {std::strerror(errno)}));
        return nullptr;
    }

    OwnedFd reportRead;
    OwnedFd reportWrite;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        error = cannot(std::strerror(errno));
        return nullptr;
    }
    reportRead.Fd() = report[0];
    reportWrite.Fd() = report[1];
    if (report[1] <= 2) {
        // The child's standard descriptors will be the terminal's.
        reportWrite.Fd() = fcntl(report[1], F_DUPFD_CLOEXEC, 3);
        close(report[1]);
        if (reportWrite.Fd() < 0) {
            error = cannot(std::strerror(errno));
            return nullptr;
        }
    }

    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = cannot(std::strerror(errno));
        return nullptr;
    }
    InstallHandlers();
    relay->m_handlersInstalled = true;
    g_relayRunning = true;

    const pid_t child = fork();
    if (child == 0) {
        BecomeProgram(slave.Fd(), reportWrite.Fd(), static_cast<int>(openMax), argp.data(), envp.data());
    }
    if (child < 0) {
        error = cannot(std::strerror(errno));
        return nullptr;
    }
    relay->m_child = child;
    CloseFd(slave.Fd());
    CloseFd(reportWrite.Fd());

    int execError = 0;
    ssize_t got = 0;
    do {
        got = read(reportRead.Fd(), &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        relay->m_reaped = true;
        error = cannot(std::strerror(execError));
        return nullptr;
    }

    relay->SetUserMode(true);
    return relay;
}

PtyRelay::~PtyRelay()
{
    EndRelay();
    HangUp();
}

int PtyRelay::Run(IRelayHooks& hooks)
{
    if (!m_handlersInstalled) {
        return m_status;
    }
    struct Ending {
        PtyRelay& relay;
        ~Ending()
        {
            relay.m_hooks = nullptr;
            relay.EndRelay();
        }
    } ending{*this};
    m_hooks = &hooks;

    const auto afterEnd = [this] {
        return std::min(std::max(m_lastOutput, m_endedAt) + kQuietAfterEnd, m_endedAt + kLongestAfterEnd);
    };
    auto now = Clock::now();
    auto nextTick = now + kTick;
    for (;;) {
        if (m_reaped && (m_masterDone || now >= afterEnd())) {
            break;
        }
        pollfd fds[3]{};
        fds[0] = {g_signalPipe[0], POLLIN, 0};
        nfds_t count = 1;
        int masterAt = -1;
        int userAt = -1;
        const bool pending = m_pendingSent < m_pending.size();
        if (!m_masterDone) {
            fds[count] = {m_master, static_cast<short>(POLLIN | (pending ? POLLOUT : 0)), 0};
            masterAt = static_cast<int>(count++);
            // Until the program takes what it has, the rest waits in the user's terminal.
            if (!m_userGone && !pending) {
                fds[count] = {m_user, POLLIN, 0};
                userAt = static_cast<int>(count++);
            }
        }
        auto wake = nextTick;
        if (m_keyPending) {
            wake = std::min(wake, m_keyDeadline);
        }
        if (m_reaped) {
            wake = std::min(wake, afterEnd());
        }
        const auto timeout = std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(wake - now).count());

        const int ready = poll(fds, count, static_cast<int>(timeout));
        now = Clock::now();
        if (ready > 0) {
            if (fds[0].revents != 0) {
                HandleSignals();
            }
            if (masterAt >= 0 && (fds[masterAt].revents & POLLOUT) != 0) {
                SendPending(false);
            }
            if (masterAt >= 0 && (fds[masterAt].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                RelayOutput(now);
            }
            if (userAt >= 0 && (fds[userAt].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                RelayInput(now);
            }
        }
        if (m_keyPending && now >= m_keyDeadline) {
            m_keyPending = false;
            PressKey();
            now = Clock::now();
        }
        if (now >= nextTick) {
            // Should a SIGCHLD have been lost to a full pipe.
            ReapIfEnded();
            hooks.OnTick();
            nextTick = now + kTick;
        }
    }
    return m_status;
}

void PtyRelay::RelayOutput(Clock::time_point now)
{
    Block block;
    const ssize_t got = read(m_master, block.bytes, sizeof block.bytes);
    if (got > 0) {
        m_lastOutput = now;
        const std::string_view output = View(block.bytes, static_cast<std::size_t>(got));
        WriteToUser(output.data(), output.size());
        m_hooks->OnOutput(output);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        // EIO: no one has the program's terminal open any more, and all it wrote is out.
        m_masterDone = true;
    }
}

void PtyRelay::RelayInput(Clock::time_point now)
{
    Block block;
    const ssize_t got = read(m_user, block.bytes, sizeof block.bytes);
    if (got > 0) {
        TakeTyped(block.bytes, static_cast<std::size_t>(got), now);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        m_userGone = true;
    }
}

void PtyRelay::TakeTyped(const std::uint8_t* data, std::size_t size, Clock::time_point now)
{
    const std::uint8_t* const end = data + size;
    const std::uint8_t* next = data;
    if (m_keyPending) {
        m_keyPending = false;
        if (*next == m_key) {
            m_pending.push_back(m_key);
            ++next;
        } else if (PressKey()) {
            return;
        }
    }
    while (next != end) {
        const std::uint8_t* key = std::find(next, end, m_key);
        m_pending.insert(m_pending.end(), next, key);
        if (key == end) {
            break;
        }
        next = key + 1;
        if (next == end) {
            m_keyPending = true;
            m_keyDeadline = now + kDoubleKeyWindow;
            break;
        }
        if (*next == m_key) {
            m_pending.push_back(m_key);
            ++next;
            continue;
        }
        if (PressKey()) {
            return;
        }
    }
    SendPending(false);
}

bool PtyRelay::PressKey()
{
    SendPending(true);
    m_flushed = false;
    m_hooks->OnKey();
    if (!m_userRaw) {
        SetUserMode(true);
    }
    // A hook that asked something threw away what was typed ahead of its
    // question; what came with the key is then gone too. One that asked
    // nothing leaves it for the program.
    return m_flushed;
}

std::size_t PtyRelay::WriteToProgram(const std::uint8_t* data, std::size_t size, bool wait)
{
    std::size_t done = 0;
    auto progress = Clock::now();
    while (done < size && !m_masterDone) {
        const ssize_t written = write(m_master, data + done, size - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            progress = Clock::now();
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EAGAIN && wait && Clock::now() - progress < kTypingStall) {
            pollfd room{m_master, POLLOUT, 0};
            poll(&room, 1, 100);
            continue;
        }
        break;
    }
    return done;
}

bool PtyRelay::SendPending(bool wait)
{
    const std::size_t from = m_pendingSent;
    m_pendingSent += WriteToProgram(m_pending.data() + from, m_pending.size() - from, wait);
    const bool all = m_pendingSent == m_pending.size();
    if (m_pendingSent > from && m_hooks != nullptr) {
        m_hooks->OnTyped(View(m_pending.data() + from, m_pendingSent - from));
    }
    if (all || wait || m_masterDone) {
        WipeSpaces(m_pending);
        m_pending.clear();
        m_pendingSent = 0;
    }
    return all;
}

void PtyRelay::WriteToUser(const char* data, std::size_t size)
{
    while (size > 0 && !m_userGone) {
        const ssize_t written = write(m_user, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EAGAIN) {
            // Someone made the terminal non-blocking; it is still there.
            pollfd room{m_user, POLLOUT, 0};
            if (poll(&room, 1, -1) >= 0 || errno == EINTR) {
                continue;
            }
        }
        // Hung up, most likely: the program's output is still read, so that it does not
        // stall on a full terminal while it ends, but it goes nowhere.
        m_userGone = true;
    }
}

void PtyRelay::HandleSignals()
{
    unsigned char signals[64];
    for (;;) {
        const ssize_t got = read(g_signalPipe[0], signals, sizeof signals);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            const int sig = signals[i];
            if (sig == SIGWINCH) {
                CopyWindowSize();
            } else if (sig == SIGCHLD) {
                ReapIfEnded();
            } else {
                if (sig == SIGCONT && m_userRaw) {
                    // Stopped from outside, the shell put its own mode back meanwhile.
                    SetUserMode(true);
                }
                Forward(sig);
            }
        }
    }
}

void PtyRelay::Forward(int sig) const
{
    if (m_reaped) {
        // Its process group may be someone else's by now.
        return;
    }
    kill(-m_child, sig);
    const pid_t foreground = ForegroundGroup();
    if (foreground > 0 && foreground != m_child) {
        kill(-foreground, sig);
    }
}

void PtyRelay::CopyWindowSize() const
{
    winsize size{};
    if (ioctl(m_user, TIOCGWINSZ, &size) == 0) {
        // The kernel tells the program's foreground group.
        ioctl(m_master, TIOCSWINSZ, &size);
    }
}

void PtyRelay::ReapIfEnded()
{
    if (m_reaped || m_child <= 0) {
        return;
    }
    int status = 0;
    pid_t got = 0;
    do {
        got = waitpid(m_child, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) {
        return;
    }
    m_reaped = true;
    m_endedAt = Clock::now();
    if (got < 0) {
        // Reaped behind our back: how it ended is lost.
        m_status = 1;
    } else if (WIFSIGNALED(status)) {
        m_status = 128 + WTERMSIG(status);
    } else {
        m_status = WEXITSTATUS(status);
    }
}

void PtyRelay::SetUserMode(bool raw) noexcept
{
    if (raw) {
        // Ready before the mode changes: a fatal signal in between finds something to undo.
        g_cookedMode = m_cooked;
        g_rawFd = m_user;
    }
    while (tcsetattr(m_user, TCSANOW, raw ? &m_raw : &m_cooked) != 0 && errno == EINTR) {}
    m_userRaw = raw;
    if (!raw) {
        g_rawFd = -1;
    }
}

void PtyRelay::EndRelay() noexcept
{
    if (m_userRaw) {
        SetUserMode(false);
    }
    m_keyPending = false;
    WipeSpaces(m_pending);
    m_pending.clear();
    m_pendingSent = 0;
    if (m_handlersInstalled) {
        RemoveHandlers();
        CloseFd(g_signalPipe[0]);
        CloseFd(g_signalPipe[1]);
        m_handlersInstalled = false;
        g_relayRunning = false;
    }
}

void PtyRelay::HangUp() noexcept
{
    CloseFd(m_master);
    if (m_child <= 0 || m_reaped) {
        return;
    }
    // As when a terminal window is closed; a program that stays is left to itself.
    kill(-m_child, SIGHUP);
    kill(-m_child, SIGCONT);
    for (int i = 0; i < 100; ++i) {
        const pid_t got = waitpid(m_child, nullptr, WNOHANG);
        if (got == m_child || (got < 0 && errno != EINTR)) {
            m_reaped = true;
            return;
        }
        usleep(10'000);
    }
}

bool PtyRelay::TypeToProgram(std::string_view bytes)
{
    // What the user typed before goes first.
    if (!SendPending(true)) {
        return false;
    }
    return WriteToProgram(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true) == bytes.size();
}

bool PtyRelay::EchoOff() const
{
    // The master's termios are the slave's.
    termios mode{};
    return m_master >= 0 && tcgetattr(m_master, &mode) == 0 && (mode.c_lflag & ECHO) == 0;
}

bool PtyRelay::OutputPending() const
{
    pollfd ready{m_master, POLLIN, 0};
    return m_master >= 0 && !m_masterDone && ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0;
}

pid_t PtyRelay::ForegroundGroup() const
{
    const pid_t group = m_master >= 0 ? tcgetpgrp(m_master) : -1;
    return group > 0 ? group : -1;
}

void PtyRelay::CookedUserTerminal()
{
    // The user's own mode for a question of ours, but for the keys that signal:
    // Ctrl-C or Ctrl-\ at the question would end the relay or reach the program.
    // A fatal signal meanwhile still puts back the user's mode itself.
    termios question = m_cooked;
    question.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    while (tcsetattr(m_user, TCSANOW, &question) != 0 && errno == EINTR) {}
    m_userRaw = false;
}

void PtyRelay::RawUserTerminal()
{
    SetUserMode(true);
}

void PtyRelay::FlushUserInput()
{
    tcflush(m_user, TCIFLUSH);
    m_flushed = true;
}

int PtyRelay::UserTerminal() const noexcept
{
    return m_user;
}
