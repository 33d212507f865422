#pragma once

// A program run in a pseudo-terminal of its own, with everything relayed both
// ways byte for byte while the user's terminal is in raw mode, so that the
// program behaves as it would without the relay: editors, pagers, colours, job
// control inside it, tmux or screen around it.
//
// - The window size is copied at the start and on every SIGWINCH. SIGHUP,
//   SIGTERM, SIGINT, SIGQUIT and SIGCONT sent to us reach the program (its
//   process group, and the foreground group of its terminal if that is
//   another); one the shell had us ignore (nohup) stays ignored. Ctrl-C and
//   Ctrl-Z are bytes for the pseudo-terminal, as in any terminal.
// - One key of the user's (Ctrl-\ by default) is never passed on: it calls
//   IRelayHooks::OnKey with the relay paused; what was typed after it before
//   the hook ran is dropped when the hook throws the user's input away
//   (FlushUserInput, as before a question), and passed on otherwise. Pressed
//   twice in a row (within 300 ms), it is passed on once.
// - The program ends the relay once its output is out: when its terminal
//   closes, or shortly after the program if descendants keep it open.
// - The user's terminal mode is restored on every way out: the program's end,
//   however it ends, a signal that ends us, an exception.
// - The exit status is the program's, or 128 plus the signal that ended it.
// - From Start to the end of Run, the process's handlers of those signals, of
//   SIGCHLD and of the fatal ones are the relay's: one relay at a time.

#include "core/wipe.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <termios.h>

/** What the relay tells the one who watches it; each is called on the relay's thread. */
class IRelayHooks {
public:
    virtual ~IRelayHooks() = default;
    /** Output of the program, just written to the user's terminal. */
    virtual void OnOutput(std::string_view bytes) = 0;
    /** Bytes the user typed, just passed on to the program (never the key itself). */
    virtual void OnTyped(std::string_view bytes) = 0;
    /**
     * The key was pressed. The relay is paused until this returns: nothing of the
     * program's reaches the user's terminal meanwhile (it waits in the
     * pseudo-terminal), and nothing typed reaches the program. The hook may put
     * the user's terminal in its own mode (PtyRelay::CookedUserTerminal) and may
     * type to the program (PtyRelay::TypeToProgram).
     */
    virtual void OnKey() = 0;
    /** About every 50 ms while the relay waits, so quiet output can be noticed. */
    virtual void OnTick() = 0;
};

struct PtyRelayOptions {
    unsigned char key = 0x1c;  // Ctrl-\ .
};

class PtyRelay {
public:
    PtyRelay(const PtyRelay&) = delete;
    PtyRelay& operator=(const PtyRelay&) = delete;
    ~PtyRelay();

    /**
     * Starts `argv` (searched in PATH) in a new session on a new pseudo-terminal,
     * with the user's terminal `userTerminal` (standard input, a terminal) as the
     * model for its mode and size, and `environment` ("NAME=value") added to
     * ours. Null, with `error` set to one line ("cannot run NAME: reason"),
     * when it cannot, an exec that fails included. Otherwise the user's
     * terminal is in raw mode from here on.
     */
    [[nodiscard]] static std::unique_ptr<PtyRelay> Start(const std::vector<std::string>& argv,
                                                         const PtyRelayOptions& options,
                                                         const std::vector<std::string>& environment, int userTerminal,
                                                         std::string& error);

    /** Relays until the program ends, its terminal closes; returns the exit status. */
    [[nodiscard]] int Run(IRelayHooks& hooks);

    /** Types `bytes` into the program's terminal, as the user's keys would be; whether all went. */
    [[nodiscard]] bool TypeToProgram(std::string_view bytes);

    /** Whether echo is off on the program's terminal now (a password is being asked). */
    [[nodiscard]] bool EchoOff() const;

    /** Whether the program has output waiting that the relay has not read yet (while it is paused). */
    [[nodiscard]] bool OutputPending() const;

    /** The process group in the foreground of the program's terminal now; -1 when unknown. */
    [[nodiscard]] pid_t ForegroundGroup() const;

    /**
     * The user's terminal in the mode it had before the relay, for a question of
     * our own, but with no keys that signal: Ctrl-C there is a key, not the end.
     */
    void CookedUserTerminal();
    /** The user's terminal back in the relay's raw mode. */
    void RawUserTerminal();
    /** Throws away what the user typed that no one has read yet. */
    void FlushUserInput();

    [[nodiscard]] int UserTerminal() const noexcept;

private:
    using Clock = std::chrono::steady_clock;

    PtyRelay() = default;

    void RelayOutput(Clock::time_point now);
    void RelayInput(Clock::time_point now);
    void TakeTyped(const std::uint8_t* data, std::size_t size, Clock::time_point now);
    /** Calls the hook; whether it threw away what the user typed ahead. */
    bool PressKey();
    /** Writes to the program's terminal; with `wait`, waits while it is full, up to a stall. How much went. */
    std::size_t WriteToProgram(const std::uint8_t* data, std::size_t size, bool wait);
    /** Passes on what the user typed that the program has not taken yet; with `wait`, all of it or nothing more. */
    bool SendPending(bool wait);
    void WriteToUser(const char* data, std::size_t size);
    void HandleSignals();
    void Forward(int sig) const;
    void CopyWindowSize() const;
    void ReapIfEnded();
    void SetUserMode(bool raw) noexcept;
    /** The user's terminal as it was and our signal handlers gone: nothing is relayed any more. */
    void EndRelay() noexcept;
    /** The program's terminal closed, and the program given a moment to end. */
    void HangUp() noexcept;

    int m_user = -1;
    int m_master = -1;
    pid_t m_child = -1;
    unsigned char m_key = 0x1c;
    termios m_cooked{};  // the user's terminal as it was
    termios m_raw{};

    bool m_userRaw = false;   // the relay's raw mode is on the user's terminal now
    bool m_userGone = false;  // hung up or failing: nothing more is read from it or written to it
    bool m_masterDone = false;
    bool m_reaped = false;
    bool m_handlersInstalled = false;
    int m_status = 0;
    IRelayHooks* m_hooks = nullptr;  // while Run runs

    // Typed by the user and not yet taken by the program; wiped once it is.
    ByteString m_pending;
    std::size_t m_pendingSent = 0;

    // A lone key at the end of a read: the next read says whether it was doubled.
    bool m_keyPending = false;
    bool m_flushed = false;  // the hook threw away the user's input during OnKey
    Clock::time_point m_keyDeadline{};
    Clock::time_point m_lastOutput{};
    Clock::time_point m_endedAt{};
};
