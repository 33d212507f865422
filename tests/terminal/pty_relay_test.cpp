// The relay between a user's terminal and a program on a pseudo-terminal of its
// own. The user's terminal is a pseudo-terminal made here: the relay runs in a
// forked child that has it as controlling terminal and standard input, the test
// types into and reads from its master, and the child's hooks report through a
// pipe.

#include "terminal/pty_relay.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Everything waited for comes long before this, even on a loaded machine.
constexpr auto kPatience = 20s;
// The byte the relay treats as its key: alone it calls OnKey, and doubled it reaches the program
// as one byte, as the tests below expect.
constexpr char kKey = 0x1c;

// Renders bytes as two-digit lowercase hex joined by single spaces, the form od -tx1 prints, so
// reports and shown output compare as text. For example, "ab" gives "61 62", and empty input gives
// an empty string.
std::string Hex(std::string_view bytes)
{
    std::string hex;
    // Room for a space, two digits and the terminating NUL.
    char two[4];
    for (const char c : bytes) {
        // The cast to unsigned char keeps bytes above 0x7f from sign-extending into eight digits,
        // so 0xff prints as ff.
        std::snprintf(two, sizeof two, "%s%02x", hex.empty() ? "" : " ", static_cast<unsigned char>(c));
        hex += two;
    }
    return hex;
}

// Writes all of text to fd, retrying after interrupts and continuing after partial writes. On any
// other error or a zero-byte write it gives up without a word, so a report pipe whose reader is
// gone does not stop the child.
void Say(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        // Drops what was written, so a partial write resumes where it stopped.
        text.remove_prefix(std::size_t(n));
    }
}

/** Reads what `fd` has into `into` until `done(into)` holds, EOF, or kPatience; whether it held. */
template <class Done>
bool ReadInto(int fd, std::string& into, Done done)
{
    // One deadline for the whole wait, not one per read, so a slow trickle of data cannot stretch
    // the wait past kPatience.
    const auto deadline = Clock::now() + kPatience;
    char buffer[4096];
    while (!done(into) && Clock::now() < deadline) {
        // Polling in 50 ms slices lets the deadline be checked even when nothing arrives.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // EOF or a read error ends the wait early; the result is still whatever done says about
        // what was read so far.
        if (n <= 0)
            break;
        // Appends rather than replaces, so the caller's buffer accumulates across calls and a
        // later wait also sees earlier text.
        into.append(buffer, std::size_t(n));
    }
    return done(into);
}

bool Contains(const std::string& text, std::string_view piece)
{
    return text.find(piece) != std::string::npos;
}

/** The field of the report line that starts with `name` and a space, e.g. "status". */
std::string Field(const std::string& report, std::string_view name)
{
    // Prefixing the report with a newline lets its first line match the same "\n<name> " pattern
    // as every other line.
    const std::string start = "\n" + std::string(name) + " ";
    const std::size_t at = ("\n" + report).find(start);
    if (at == std::string::npos)
        return "(none)";
    // at indexes the prefixed string, and the minus one maps it back to report. With report
    // "status 0\n" and name "status", at is 0 and start has 8 characters, so from is 7, the '0'.
    const std::size_t from = at + start.size() - 1;
    // With no later newline, find returns npos, the subtraction wraps, and substr takes the rest
    // of the report.
    return report.substr(from, report.find('\n', from) - from);
}

// Compares each flag word separately, so a failure names which part of the mode differs; the
// control characters are compared as one array.
void ExpectSameMode(const termios& before, const termios& after)
{
    EXPECT_EQ(before.c_iflag, after.c_iflag);
    EXPECT_EQ(before.c_oflag, after.c_oflag);
    EXPECT_EQ(before.c_cflag, after.c_cflag);
    EXPECT_EQ(before.c_lflag, after.c_lflag);
    EXPECT_TRUE(std::equal(std::begin(before.c_cc), std::end(before.c_cc), std::begin(after.c_cc)));
}

// What OnKey does after reporting: nothing, type k to the program, throw out of Run, or abort the
// relay's process.
enum class KeyDoes { Report, TypeK, Throw, Abort };

// One relay run: the program's argv (by default a script for /bin/sh -c), what the key hook does,
// whether Run is called, and the environment handed to Start.
struct Scenario {
    Scenario(std::string script, KeyDoes key_ = KeyDoes::Report, bool run_ = true,
             std::vector<std::string> environment_ = {})
        : argv{"/bin/sh", "-c", std::move(script)}, key(key_), run(run_), environment(std::move(environment_))
    {}
    // For a program run directly rather than under a shell; the other fields keep the
    // constructor's defaults.
    static Scenario Program(std::vector<std::string> argv)
    {
        Scenario scenario("");
        scenario.argv = std::move(argv);
        return scenario;
    }

    std::vector<std::string> argv;
    KeyDoes key;
    bool run;  // false: the relay is dropped without Run
    // Passed to Start as its environment argument. The last test expects these entries to reach
    // the program alongside the relay's own variables.
    std::vector<std::string> environment;
};

/** The hooks in the relay's process: events go to the report pipe at once, the rest at the end. */
class ReportingHooks : public IRelayHooks {
public:
    // Holds a reference to the relay, which RelayInChild keeps alive for as long as Run calls
    // these hooks.
    ReportingHooks(int report, PtyRelay& relay, KeyDoes does) : m_report(report), m_relay(relay), m_does(does) {}

    // Output and typed bytes are only collected here and sent as hex in the final report, since
    // the report pipe is read line by line.
    void OnOutput(std::string_view bytes) override { output.append(bytes); }
    void OnTyped(std::string_view bytes) override { typed.append(bytes); }
    // Only the first tick is reported, so an idle relay does not flood the pipe.
    void OnTick() override
    {
        if (!m_ticked)
            Say(m_report, "ticking\n");
        m_ticked = true;
    }
    // Reports what the relay sees of the program's terminal when the key arrives: whether echo is
    // off and whether a foreground process group exists. It then acts as m_does says.
    void OnKey() override
    {
        ++keys;
        Say(m_report,
            "key echo-off=" + std::to_string(m_relay.EchoOff())
                + " foreground=" + std::to_string(m_relay.ForegroundGroup() > 0) + "\n");
        switch (m_does) {
        case KeyDoes::Report:
            break;
        case KeyDoes::TypeK:
            // Every second key asks, as it were, and throws away what was typed ahead.
            if (keys % 2 == 0)
                m_relay.FlushUserInput();
            // The result is reported so the test can wait for each key's handling by counting
            // k-typed lines.
            Say(m_report, m_relay.TypeToProgram("k") ? "k-typed\n" : "k-not-typed\n");
            break;
        case KeyDoes::Throw:
            throw std::runtime_error("from the hook");
        case KeyDoes::Abort:
            std::abort();
        }
    }

    // Public so RelayInChild can put them into the final report once Run returns.
    std::string output;
    std::string typed;
    int keys = 0;

private:
    int m_report;
    PtyRelay& m_relay;
    KeyDoes m_does;
    bool m_ticked = false;
};

// Runs in the forked child and never returns. It makes userTerminal its controlling terminal and
// standard input, starts and runs the relay, reports the outcome on the pipe and exits. Exit
// codes: 0 after a completed or dropped run, 2 if Start fails, 3 if the terminal could not be set
// up, 4 if Run threw.
[[noreturn]] void RelayInChild(int userTerminal, int report, const Scenario& scenario)
{
    // Some state of ours the program must not get, and some it must.
    signal(SIGPIPE, SIG_IGN);
    // A variable the program is expected to inherit; the last test looks for ours=kept.
    setenv("QUILLET_RELAY_OURS", "kept", 1);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    // Ignoring SIGPIPE and blocking SIGUSR1 give the relay state the program must not inherit; the
    // grep test expects no blocked or ignored signals in it.
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
    // An abort leaves no core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // setsid leaves the child a session leader without a terminal, so TIOCSCTTY can make the
    // user's terminal its controlling one. dup2 must land on descriptor 0 because Start is given 0
    // as the user's terminal.
    if (::setsid() < 0 || ::ioctl(userTerminal, TIOCSCTTY, 0) != 0 || ::dup2(userTerminal, 0) != 0)
        ::_exit(3);
    ::close(userTerminal);

    std::string error;
    // Descriptor 0 and the empty second argument are the same for every scenario. On failure,
    // error receives Start's one-line message.
    auto relay = PtyRelay::Start(scenario.argv, {}, scenario.environment, 0, error);
    if (!relay) {
        Say(report, "start-failed " + error + "\n");
        ::_exit(2);
    }
    if (!scenario.run) {
        // A relay destroyed without Run must still leave the user's terminal in its mode, which
        // the dropped-without-running case checks.
        relay.reset();
        Say(report, "dropped\n");
        ::_exit(0);
    }
    // Built only after Start succeeds, since it holds a reference to the started relay.
    ReportingHooks hooks(report, *relay, scenario.key);
    int status = -1;
    try {
        status = relay->Run(hooks);
    } catch (const std::exception&) {
        // Left without the relay's destructor: Run itself must have put the mode back.
        Say(report, "threw\n");
        ::_exit(4);
    }
    // The final report has one field per line. typed and output are in hex, so newlines among the
    // bytes cannot break the line format that Field reads.
    Say(report,
        "status " + std::to_string(status) + "\ntyped " + Hex(hooks.typed) + "\noutput " + Hex(hooks.output) + "\nkeys "
            + std::to_string(hooks.keys) + "\n");
    // Destroyed explicitly because _exit skips the destructors of this frame.
    relay.reset();
    ::_exit(0);
}

/** A user's terminal, 31 rows by 97 columns in its usual cooked mode, and the relay in a child on it. */
class RelaySession {
public:
    // Opens the pseudo-terminal at 31 by 97, saves its slave's mode as the baseline, then forks
    // the relay child. The parent keeps the master, the slave for mode checks, and the pipe's read
    // end. On a setup failure it records a test failure, and descriptors it never opened stay -1.
    explicit RelaySession(const Scenario& scenario)
    {
        winsize size{};
        size.ws_row = 31;
        size.ws_col = 97;
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        ::tcgetattr(m_slave, &m_before);
        int report[2];
        if (::pipe(report) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        m_report = report[0];
        // After the fork the parent closes its write end, so the report pipe reaches EOF once
        // every other holder of that end has closed it.
        m_relay = ::fork();
        // The child closes the ends it does not use; RelayInChild never returns.
        if (m_relay == 0) {
            ::close(m_master);
            ::close(report[0]);
            RelayInChild(m_slave, report[1], scenario);
        }
        ::close(report[1]);
    }

    // A child still running, for instance after an ASSERT left the test early, is killed and
    // reaped so no relay outlives the test.
    ~RelaySession()
    {
        if (m_relay > 0 && !m_ended) {
            ::kill(m_relay, SIGKILL);
            ::waitpid(m_relay, nullptr, 0);
        }
        for (const int fd : {m_master, m_slave, m_report})
            if (fd >= 0)
                ::close(fd);
    }

    RelaySession(const RelaySession&) = delete;
    RelaySession& operator=(const RelaySession&) = delete;

    /** Whether `text` has shown on the user's terminal. */
    bool WaitShown(std::string_view text)
    {
        // Everything read from the master accumulates in m_shown, so text already read by an
        // earlier wait is still found.
        return ReadInto(m_master, m_shown, [&](const std::string& s) { return Contains(s, text); });
    }
    /** Whether the hooks have reported `text`, `times` times. */
    bool WaitReported(std::string_view text, int times = 1)
    {
        // Counts overlapping occurrences across all reports so far, so waiting for the second
        // k-typed holds only once two have arrived.
        return ReadInto(m_report, m_reported, [&](const std::string& s) {
            int seen = 0;
            for (std::size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1))
                ++seen;
            return seen >= times;
        });
    }
    void Type(std::string_view bytes)
    {
        // Writing to the master is the user typing on their terminal.
        EXPECT_EQ(::write(m_master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void Resize(unsigned short rows, unsigned short columns)
    {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = columns;
        // Setting the size on the master makes the kernel send SIGWINCH to the terminal's
        // foreground process group. The relay is expected to pass the new size on to the program.
        EXPECT_EQ(::ioctl(m_master, TIOCSWINSZ, &size), 0);
    }
    /** The user's terminal closed, as when its window is. */
    void HangUp()
    {
        ::close(m_master);
        // -1 keeps the destructor from closing it again. Closing the only master hangs up the
        // slave side, which the relay holds.
        m_master = -1;
    }

    /** The relay's end: its wait status, once its report is complete. */
    int Finish()
    {
        // A predicate that never holds reads until EOF or kPatience, so the whole report is in
        // m_reported before the status is taken.
        ReadInto(m_report, m_reported, [](const std::string&) { return false; });
        int status = 0;
        const auto deadline = Clock::now() + kPatience;
        // Polling with WNOHANG lets a hung relay be caught at the deadline instead of blocking the
        // test.
        while (::waitpid(m_relay, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "the relay did not end";
                ::kill(m_relay, SIGKILL);
                ::waitpid(m_relay, &status, 0);
                break;
            }
            ::usleep(10'000);
        }
        // Marks the child as reaped, so the destructor does not kill a pid that may since have
        // been reused.
        m_ended = true;
        return status;
    }

    termios Mode() const
    {
        termios mode{};
        // Read through the slave, which the parent still holds, so it sees the mode the relay set
        // or restored.
        EXPECT_EQ(::tcgetattr(m_slave, &mode), 0);
        return mode;
    }
    void SetMode(const termios& mode) { EXPECT_EQ(::tcsetattr(m_slave, TCSANOW, &mode), 0); }
    /** The user's terminal back in the mode it had before the relay. */
    void ExpectModeRestored() const { ExpectSameMode(m_before, Mode()); }
    // Used to put the terminal back in cooked mode, as a job-control shell does while the relay is
    // stopped.
    const termios& ModeBefore() const { return m_before; }

    pid_t Relay() const { return m_relay; }
    const std::string& Shown() const { return m_shown; }
    const std::string& Reported() const { return m_reported; }

private:
    int m_master = -1;
    int m_slave = -1;
    int m_report = -1;
    pid_t m_relay = -1;
    bool m_ended = false;
    termios m_before{};
    std::string m_shown;
    std::string m_reported;
};

// Raw enough for relaying means no line editing, echo, signal characters or output processing;
// other flags are not checked.
bool IsRaw(const termios& mode)
{
    return (mode.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (mode.c_oflag & OPOST) == 0;
}

TEST(PtyRelay, RelaysEveryByteBothWaysWithTheUserTerminalRaw)
{
    // The program's own terminal is made raw too, so neither side's line discipline changes a
    // byte. dd reads exactly the eight typed bytes, and od prints them in hex.
    RelaySession session(
        {"stty raw -echo; echo ready; dd bs=1 count=8 2>/dev/null | od -An -v -tx1;"
         " printf 'out:\\000\\377\\003\\032\\r\\n\\033[1mZ'"});
    // Once ready appears, the program has set its terminal raw, so what is typed next cannot be
    // edited by a cooked line discipline.
    ASSERT_TRUE(session.WaitShown("ready\n")) << session.Shown();
    EXPECT_TRUE(IsRaw(session.Mode()));

    // NUL, 0xff, Ctrl-C and Ctrl-Z are bytes like any other for the program.
    const std::string typed(
        "\x00\xff\x03\x1a\r\n\x7f"
        "A",
        8);
    session.Type(typed);
    // Seeing od's line on the user's terminal shows each byte arrived unchanged, including 0x03
    // and 0x1a, which a cooked terminal would turn into signals.
    EXPECT_TRUE(session.WaitShown("00 ff 03 1a 0d 0a 7f 41"));
    // The length is given explicitly because the embedded NUL would end a C string.
    const std::string printed("out:\x00\xff\x03\x1a\r\n\x1b[1mZ", 15);
    EXPECT_TRUE(session.WaitShown(printed)) << Hex(session.Shown());

    const int status = session.Finish();
    // This is the child's own exit, 0 after a completed run; the program's status comes in the
    // report.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& report = session.Reported();
    EXPECT_EQ(Field(report, "status"), "0") << report;
    EXPECT_EQ(Field(report, "typed"), Hex(typed));
    // The hooks saw just what the user's terminal got.
    EXPECT_EQ(Field(report, "output"), Hex(session.Shown()));
    // kKey was never typed, so the hook never ran.
    EXPECT_EQ(Field(report, "keys"), "0");
    session.ExpectModeRestored();
}

TEST(PtyRelay, KeyCallsTheHookOncePausedAndPressedTwiceIsPassedOnOnce)
{
    RelaySession session({"stty raw -echo; echo ready; dd bs=1 count=7 2>/dev/null | od -An -tx1", KeyDoes::TypeK});
    ASSERT_TRUE(session.WaitShown("ready\n")) << session.Shown();

    // Last of its read: the hook once no second key follows.
    session.Type("x\x1c");
    // Waiting for each k-typed keeps the next write in a read of its own, so the key's position
    // within a read is as each comment says.
    ASSERT_TRUE(session.WaitReported("k-typed\n")) << session.Reported();
    // First of its read, and the hook throws typed input away: what came after it goes too.
    session.Type("\x1cyz");
    ASSERT_TRUE(session.WaitReported("k-typed\n", 2)) << session.Reported();
    // A hook that asks nothing leaves what came after it for the program.
    session.Type("\x1cw");
    ASSERT_TRUE(session.WaitReported("k-typed\n", 3)) << session.Reported();
    // Doubled: one key byte for the program.
    session.Type(std::string{kKey, kKey, 'c'});

    EXPECT_TRUE(session.WaitShown("78 6b 6b 6b 77 1c 63")) << session.Shown();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& report = session.Reported();
    EXPECT_EQ(Field(report, "status"), "0") << report;
    // The doubled key does not call the hook, so four key bytes make three keys.
    EXPECT_EQ(Field(report, "keys"), "3");
    // typed holds only the user's bytes that were passed on. The hook's k's and the flushed y and
    // z are absent, and the doubled key appears once.
    EXPECT_EQ(Field(report, "typed"), "78 77 1c 63");
}

TEST(PtyRelay, WindowSizeAtTheStartAndAfterEachResize)
{
    // The script prints its size at the start, then once more on SIGWINCH before exiting 0, so the
    // second size shows the resize reached the program.
    RelaySession session({"trap 'stty size; exit 0' WINCH; stty size; echo ready; while :; do sleep 0.1; done"});
    ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
    // 31 97 is the size RelaySession gave the user's terminal, copied to the program's terminal,
    // whose cooked output turns the newline into \r\n.
    EXPECT_TRUE(Contains(session.Shown(), "31 97\r\n")) << session.Shown();

    // An idle relay ticks.
    EXPECT_TRUE(session.WaitReported("ticking\n")) << session.Reported();
    // Changing the master's size stands for the user resizing the window.
    session.Resize(40, 120);
    EXPECT_TRUE(session.WaitShown("40 120\r\n")) << session.Shown();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Field(session.Reported(), "status"), "0") << session.Reported();
}

TEST(PtyRelay, ExitStatusIsTheProgramsAndTheModeComesBack)
{
    // The report's status is the program's; a program killed by a signal is reported as a shell
    // does, for example 137 for SIGKILL. The child itself is expected to exit 0 in every case.
    const struct {
        const char* script;
        const char* status;
    } cases[] = {
        {"echo ready", "0"},
        {"echo ready; exit 3", "3"},
        {"echo ready; kill -KILL $$", "137"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RelaySession session({c.script});
        EXPECT_TRUE(session.WaitShown("ready")) << session.Shown();
        const int status = session.Finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(Field(session.Reported(), "status"), c.status) << session.Reported();
        session.ExpectModeRestored();
    }
}

TEST(PtyRelay, SignalsToTheRelayReachTheProgram)
{
    // Each trap prints which signal arrived, restores the default action and sends that signal to
    // the shell itself. The reported status therefore shows death by that very signal.
    const char* script =
        "for s in TERM INT HUP; do trap \"echo got-$s; trap - $s; kill -$s \\$\\$\" $s; done;"
        " echo ready; while :; do sleep 0.1; done";
    const struct {
        int sig;
        const char* shown;
        const char* status;
    } cases[] = {
        {SIGTERM, "got-TERM", "143"},
        {SIGINT, "got-INT", "130"},
        {SIGHUP, "got-HUP", "129"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RelaySession session({script});
        ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
        // The signal goes to the relay's process, not the program's; the program must see it all
        // the same.
        ASSERT_EQ(::kill(session.Relay(), c.sig), 0);
        EXPECT_TRUE(session.WaitShown(c.shown)) << session.Shown();
        const int status = session.Finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(Field(session.Reported(), "status"), c.status) << session.Reported();
        session.ExpectModeRestored();
    }
}

TEST(PtyRelay, UserTerminalGoneTheRelayStillWaitsForTheProgram)
{
    // The program exits 7 on SIGHUP. Once the user's terminal hangs up, the relay must still wait
    // for the program and report 7.
    RelaySession session({"trap 'echo bye; exit 7' HUP; echo ready; while :; do sleep 0.1; done"});
    ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
    session.HangUp();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Field(session.Reported(), "status"), "7") << session.Reported();
    // Relayed, if to nowhere, after the terminal had failed.
    EXPECT_TRUE(Contains(Field(session.Reported(), "output"), Hex("bye"))) << session.Reported();
}

TEST(PtyRelay, ContinuedAfterAStopTheUserTerminalIsRawAgain)
{
    // Stops the relay, restores the cooked mode behind its back as a shell would, then continues
    // it. The relay must notice and make the user's terminal raw again.
    RelaySession session({"stty raw -echo; echo ready; dd bs=1 count=1 2>/dev/null | od -An -tx1"});
    ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
    ASSERT_EQ(::kill(session.Relay(), SIGSTOP), 0);
    int stopped = 0;
    // WUNTRACED makes waitpid return on the stop, so the mode is changed only while the relay
    // cannot run.
    ASSERT_EQ(::waitpid(session.Relay(), &stopped, WUNTRACED), session.Relay());
    ASSERT_TRUE(WIFSTOPPED(stopped));
    // What a shell does while its job is stopped.
    session.SetMode(session.ModeBefore());
    ASSERT_EQ(::kill(session.Relay(), SIGCONT), 0);

    const auto deadline = Clock::now() + kPatience;
    // Polled, because nothing tells the test when the relay has handled SIGCONT.
    while (!IsRaw(session.Mode()) && Clock::now() < deadline)
        ::usleep(10'000);
    EXPECT_TRUE(IsRaw(session.Mode()));
    // A typed q reaching dd and shown as 71 proves input flows again after the continue.
    session.Type("q");
    EXPECT_TRUE(session.WaitShown("71")) << session.Shown();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    session.ExpectModeRestored();
}

TEST(PtyRelay, EndsWithTheProgramOnceItsOutputIsOut)
{
    // Much more than the terminals hold at once, then a descendant that keeps the
    // program's terminal open for long after the program ended.
    RelaySession session({"head -c 100000 /dev/zero | tr '\\000' x; trap '' HUP; sleep 60 & echo \"bg=$!\"; echo end"});
    // On failure this prints how much was shown rather than 100000 bytes of it.
    EXPECT_TRUE(session.WaitShown("end\r\n")) << session.Shown().size();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Field(session.Reported(), "status"), "0");
    EXPECT_EQ(std::count(session.Shown().begin(), session.Shown().end(), 'x'), 100000);
    session.ExpectModeRestored();

    // The sleeper's pid, printed by the script, is killed here so it does not outlive the test.
    const std::size_t bg = session.Shown().find("bg=");
    if (bg != std::string::npos) {
        const pid_t sleeper = std::atoi(session.Shown().c_str() + bg + 3);
        if (sleeper > 0)
            ::kill(sleeper, SIGKILL);
    }
}

// The program must start with no signals blocked or ignored, despite the relay's SIGUSR1 mask and
// SIGPIPE setting. It must get the given environment on top of the relay's own, and lead its own
// session and foreground group.
TEST(PtyRelay, ProgramGetsItsOwnSessionAndNothingElseOfOurs)
{
    {
        // Not a shell: dash clears the signal mask it is given. Searched in PATH.
        RelaySession session(Scenario::Program({"grep", "-E", "^Sig(Blk|Ign)", "/proc/self/status"}));
        // grep reads its own status file, so these masks are the ones the program was started
        // with.
        EXPECT_TRUE(session.WaitShown("SigBlk:\t0000000000000000\r\nSigIgn:\t0000000000000000\r\n")) << session.Shown();
        const int status = session.Finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(Field(session.Reported(), "status"), "0") << session.Reported();
    }
    // In /proc/<pid>/stat the sixth field is the session and the eighth the terminal's foreground
    // group; both equal to the shell's pid makes it a foreground session leader. ls -m lists the
    // descriptors it holds.
    RelaySession session(
        {"echo \"var=$QUILLET_RELAY_TEST ours=$QUILLET_RELAY_OURS\";"
         " echo homes=$(tr '\\000' '\\n' < /proc/$$/environ | grep '^HOME=');"
         " read -r pid b c d e sid g fg rest < /proc/$$/stat; [ $sid = $pid ] && [ $fg = $pid ] && echo leader;"
         " ls -m /proc/$$/fd",
         KeyDoes::Report,
         true,
         {"QUILLET_RELAY_TEST=a b=c", "HOME=/nowhere"}});
    // ls runs last, so its line marking only descriptors 0, 1 and 2 also marks the end of the
    // output.
    EXPECT_TRUE(session.WaitShown("0, 1, 2\r\n")) << session.Shown();
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Field(session.Reported(), "status"), "0") << session.Reported();
    const std::string& shown = session.Shown();
    // A value containing a space and an '=' passes as one variable, and ours=kept shows the
    // relay's own variables are inherited along with it.
    EXPECT_TRUE(Contains(shown, "var=a b=c ours=kept\r\n")) << shown;
    // A second HOME would add a word before the line end, so this shows the given HOME replaced
    // the relay's.
    EXPECT_TRUE(Contains(shown, "homes=HOME=/nowhere\r\n")) << shown;
    EXPECT_TRUE(Contains(shown, "leader\r\n")) << shown;
}

TEST(PtyRelay, EchoOffFollowsTheProgramsTerminal)
{
    // The hook reads EchoOff and ForegroundGroup twice: first while the program has echo off and
    // waits in read, then after it has turned echo back on.
    RelaySession session({"stty -echo; echo off; read x; stty echo; echo on; read y"});
    ASSERT_TRUE(session.WaitShown("off")) << session.Shown();
    // Only the key is typed here, and the test expects read x to be still waiting until the line
    // that follows.
    session.Type(std::string{kKey});
    ASSERT_TRUE(session.WaitReported("key echo-off=1 foreground=1\n")) << session.Reported();
    session.Type("a\r");
    ASSERT_TRUE(session.WaitShown("on")) << session.Shown();
    session.Type(std::string{kKey});
    ASSERT_TRUE(session.WaitReported("key echo-off=0 foreground=1\n")) << session.Reported();
    session.Type("b\r");
    const int status = session.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Field(session.Reported(), "status"), "0") << session.Reported();
}

TEST(PtyRelay, UserTerminalModeComesBackOnEveryWayOut)
{
    // Three exits other than a normal end, each of which must leave the user's terminal in its
    // starting mode: Run left by an exception, the process killed by abort, and a relay destroyed
    // without Run.
    const char* script = "echo ready; while :; do sleep 0.1; done";
    {
        SCOPED_TRACE("an exception from a hook");
        RelaySession session({script, KeyDoes::Throw});
        ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
        session.Type(std::string{kKey});
        const int status = session.Finish();
        // Exit 4 is RelayInChild's code for an exception out of Run, after which _exit skips the
        // relay's destructor.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << status << session.Reported();
        session.ExpectModeRestored();
    }
    {
        SCOPED_TRACE("a fatal signal");
        RelaySession session({script, KeyDoes::Abort});
        ASSERT_TRUE(session.WaitShown("ready")) << session.Shown();
        session.Type(std::string{kKey});
        const int status = session.Finish();
        // abort runs no destructors, yet the test expects the mode back.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status << session.Reported();
        session.ExpectModeRestored();
    }
    {
        SCOPED_TRACE("dropped without running");
        RelaySession session({script, KeyDoes::Report, false});
        const int status = session.Finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << session.Reported();
        // This is the only report: Start succeeded and Run was never called.
        EXPECT_EQ(session.Reported(), "dropped\n");
        session.ExpectModeRestored();
    }
}

// Start runs in the test process itself. Each failure must leave no child, SIGTERM at its default
// action, SIGCHLD unblocked and the terminal's mode as it was.
TEST(PtyRelay, StartFailsInOneLineAndLeavesNothingBehind)
{
    int master = -1;
    int slave = -1;
    // A plain pseudo-terminal with no set size or mode; only its slave is given to Start.
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);

    const struct {
        const char* command;
        // Passed to Start as the user's terminal; the pipe end must be refused as not a terminal.
        int terminal;
        const char* error;
    } cases[] = {
        {"quillet-relay-test-no-such-program", slave,
         "cannot run quillet-relay-test-no-such-program: No such file or directory"},
        {"/", slave, "cannot run /: Permission denied"},
        {"true", pipeEnds[0], "cannot run true: standard input is not a terminal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::string error;
        EXPECT_TRUE(PtyRelay::Start({c.command}, {}, {}, c.terminal, error) == nullptr);
        EXPECT_EQ(error, c.error);
        // No child left to reap, our handlers and mask as they were.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        struct sigaction term {};
        ASSERT_EQ(::sigaction(SIGTERM, nullptr, &term), 0);
        EXPECT_EQ(term.sa_handler, SIG_DFL);
        sigset_t mask;
        ASSERT_EQ(::sigprocmask(SIG_BLOCK, nullptr, &mask), 0);
        EXPECT_FALSE(sigismember(&mask, SIGCHLD));
        termios after{};
        ASSERT_EQ(::tcgetattr(slave, &after), 0);
        ExpectSameMode(before, after);
    }
    for (const int fd : {master, slave, pipeEnds[0], pipeEnds[1]})
        ::close(fd);
}

}  // namespace
