#!/usr/bin/env python3
"""quillet-cli run end to end, on a pseudo-terminal of the test's that plays the
user's terminal: the screen is what its master reads, the keys are what is
written to it. run relays run_fixture.py (a program steered by the test that
records every byte it reads), a real PAM login (pam_conversation.c with the
tests' PAM module), or Debian's telnet client talking to a server of the test's
own. Every session has a home and a seed book of its own, and no display unless
the dialog is what is tested.

The PAM, telnet and tmux cases need PAM's headers, the telnet client and tmux
(scripts/deps.sh); without them they are skipped, except under CI=true, where
nothing skips.

usage: run_test.py GROUP QUILLET_CLI FIXTURE PAM_PROGRAM PAM_MODULE VECTORS_TSV
GROUP is answer, left-alone, hostile, dialog, process, pam, telnet or tmux.
PAM_PROGRAM and PAM_MODULE are empty when they were not built.
"""

import fcntl
import json
import os
import select
import shlex
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

TIMEOUT = 30
# Far longer than the quiet time after which run takes a challenge as asked:
# a challenge that run wrongly took for a live one has been announced by then.
SETTLE = 1.0

KEY = b"\x1c"
PASS_PHRASE = "This is a test."
CHALLENGE = "otp-md5 99 TeSt"
PROMPT = "otp-md5 99 TeSt ext, Response: "
HOST = "fixture.example"
# What run writes before a question of its own, whatever the program left the
# terminal in: attributes off (concealed text too), the cursor shown, local echo off.
RESET = b"\r\n\x1b[0m\x1b[?25h\x1b[12h"
NOTHING_TYPED = b"; nothing was typed"

CLI = FIXTURE = PAM_PROGRAM = PAM_MODULE = VECTORS = ""
# The sessions of the case being run, for the screen a failure shows.
SESSIONS = []


class Failure(Exception):
    pass


def title(challenge, key="^\\"):
    return f"\x1b]2;Quillet: {key} answers {challenge}\x07".encode()


def question(challenge):
    return f"Pass phrase for {challenge} (Enter alone: nothing): ".encode()


def vector(method, seed, count):
    """The pass phrase, hex and words of a row of RFC 2289's table."""
    with open(VECTORS, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == method and fields[2] == seed and fields[3] == str(count):
                return fields[1], fields[4], fields[5]
    raise LookupError(f"{method} {count} {seed} is not in {VECTORS}")


def phrase_and_words(method, seed, count):
    pass_phrase, _, words = vector(method, seed, count)
    return pass_phrase, words


def computed(challenge, pass_phrase):
    """The six words quillet-cli itself gives for the challenge."""
    done = subprocess.run([CLI, "--no-book", *challenge.split()], input=pass_phrase + "\n", capture_output=True,
                          text=True, timeout=TIMEOUT, check=True)
    return done.stdout.strip()


def wait_for(condition, what, session=None):
    """Waits for `condition`, reading the session's screen meanwhile; fails at once if run has ended."""
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        if session is None:
            time.sleep(0.02)
            continue
        session.poll()
        if session.status is not None and not condition():
            raise Failure(f"run ended with status {session.status} while waiting for {what}")
        session._read(0.02)


def environment(folder, **extra):
    """Ours without a display or an outer run, with a home and a seed book of the case's own."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QUILLET_RUN")}
    for name in ("home", "state", "config"):
        os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
    env.update(HOME=os.path.join(folder, "home"), XDG_STATE_HOME=os.path.join(folder, "state"),
               XDG_CONFIG_HOME=os.path.join(folder, "config"), LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="xterm")
    env.update(extra)
    return env


class Session:
    """A program on a new pseudo-terminal, in a session of its own, as a login shell would start it."""

    def __init__(self, argv, env):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.close(master)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(slave)
        self.fd = master
        self.screen = b""
        self.cursor = 0
        self.status = None
        SESSIONS.append(self)

    def _read(self, wait):
        ready, _, _ = select.select([self.fd], [], [], wait)
        if not ready:
            return True
        try:
            chunk = os.read(self.fd, 4096)
        except OSError:
            chunk = b""
        self.screen += chunk
        return bool(chunk)

    def read_until(self, *needles):
        """The screen from where the last read_until stopped up to the first of `needles` to show."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            found = [(at, n) for n in needles if (at := self.screen.find(n, self.cursor)) >= 0]
            if found:
                at, needle = min(found)
                before = self.screen[self.cursor:at]
                self.cursor = at + len(needle)
                return needle, before
            if time.monotonic() > deadline or not self._read(min(0.2, max(0, deadline - time.monotonic()))):
                raise Failure(f"the screen never showed {' or '.join(repr(n) for n in needles)}")

    def type(self, data):
        os.write(self.fd, data.encode() if isinstance(data, str) else data)

    def press(self, key=KEY):
        """The key, once run relays again: the user's terminal raw, as it is between questions."""
        wait_for(lambda: not termios.tcgetattr(self.fd)[3] & termios.ICANON, "the user's terminal to be raw", self)
        self.type(key)

    def poll(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)

    def finish(self):
        """The exit status, once the program has ended; the screen read to the end."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            self.poll()
            if self.status is not None:
                break
            if time.monotonic() > deadline:
                raise Failure("quillet-cli run did not end")
            self._read(0.05)
        while self._read(0.05) and select.select([self.fd], [], [], 0)[0]:
            pass
        return self.status

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            except OSError:
                pass
        os.close(self.fd)


class Fixture:
    """run_fixture.py's control FIFO and its record of what it read."""

    def __init__(self, folder):
        self.control = os.path.join(folder, "control")
        self.record = os.path.join(folder, "record")
        self.acks = os.path.join(folder, "acks")
        os.mkfifo(self.control, 0o600)
        open(self.record, "wb").close()
        # Read and write, so opening never waits for the reader.
        self.fd = os.open(self.control, os.O_RDWR)
        self.sent = 0
        self.session = None

    def argv(self):
        return [sys.executable, FIXTURE, self.control, self.record, self.acks]

    def do(self, *command):
        os.write(self.fd, json.dumps(list(command)).encode() + b"\n")
        self.sent += 1
        wait_for(lambda: self._acked() >= self.sent, f"the fixture to do {command}", self.session)

    def _acked(self):
        try:
            with open(self.acks, encoding="utf-8") as f:
                return len(f.readlines())
        except FileNotFoundError:
            return 0

    def recorded(self):
        with open(self.record, "rb") as f:
            return f.read()

    def wait_recorded(self, expected):
        wait_for(lambda: self.recorded() == expected, f"the program to read exactly {expected!r}", self.session)

    def close(self):
        os.close(self.fd)


class Case:
    """A session of quillet-cli run around the fixture, with what every case checks at its end."""

    def __init__(self, folder, options=(), env=None, cli=None):
        self.fixture = Fixture(folder)
        argv = [cli or CLI, "run", "--host", HOST, *options, "--", *self.fixture.argv()]
        self.session = Session(argv, env or environment(folder))
        self.fixture.session = self.session

    def live(self, text=PROMPT, challenge=CHALLENGE, key="^\\"):
        """Prints a challenge run must take as live, and waits for run to announce it."""
        self.fixture.do("print", text)
        _, before = self.session.read_until(title(challenge, key))
        if b"\x07" not in before:
            raise Failure("no BEL before the title")

    def answer(self, pass_phrase=PASS_PHRASE, challenge=CHALLENGE, key=KEY):
        self.session.press(key)
        self.session.read_until(RESET)
        self.session.read_until(f"Quillet: {challenge} for {HOST}".encode())
        self.session.read_until(question(challenge))
        self.session.type(pass_phrase + "\r")

    def refused(self, pass_phrase=PASS_PHRASE):
        """The key pressed for a challenge run must not answer: whether or not it asks, nothing is typed."""
        self.session.press()
        shown, _ = self.session.read_until(b"Quillet: no live challenge in view", NOTHING_TYPED, b"Pass phrase for")
        if shown == b"Pass phrase for":
            self.session.type(pass_phrase + "\r")
            self.session.read_until(NOTHING_TYPED)

    def end(self, typed, status=0):
        """Ends the program; it must have read exactly `typed`, and the pass phrase was never shown."""
        self.fixture.do("exit", status)
        got = self.session.finish()
        if got != status:
            raise Failure(f"exit status {got}, not {status}")
        if self.fixture.recorded() != typed:
            raise Failure(f"the program read {self.fixture.recorded()!r}, not {typed!r}")
        if PASS_PHRASE.encode() in self.session.screen:
            raise Failure("the pass phrase was shown")

    def close(self):
        self.session.close()
        self.fixture.close()


CASES = {}


def case(group):
    def register(function):
        CASES.setdefault(group, []).append(function)
        return function
    return register


def skip(reason):
    if os.environ.get("CI") == "true":
        raise Failure(f"cannot run: {reason} (CI=true: nothing skips)")
    print(f"skipped: {reason}")
    sys.exit(0)


# --- Answering -------------------------------------------------------------------------------------------------

@case("answer")
def live_challenges_answered_once(folder):
    # run's options, what the program prints, the challenge run names, the pass phrase and the words typed.
    table = [
        ([], PROMPT, CHALLENGE, *phrase_and_words("otp-md5", "TeSt", 99)),
        ([], "Last login: never\r\notp-md5 99 TeSt\r\nPassword: ", CHALLENGE, *phrase_and_words("otp-md5", "TeSt", 99)),
        ([], "s/key 99 alpha1\r\n", "otp-md4 99 alpha1", *phrase_and_words("otp-md4", "alpha1", 99)),
        (["--sha1-rfc-order"], "otp-sha1 99 correct ext\r\nS/Key Password:", "otp-sha1 99 correct",
         *phrase_and_words("otp-sha1", "correct", 99)),
    ]
    for number, (options, text, challenge, pass_phrase, words) in enumerate(table):
        sub = os.path.join(folder, str(number))
        os.makedirs(sub)
        run = Case(sub, options)
        try:
            run.live(text, challenge)
            run.answer(pass_phrase, challenge)
            run.session.read_until(b"Quillet: answered")
            run.fixture.wait_recorded(f"{words}\r".encode())
            # The same showing again: nothing more is typed.
            run.session.press()
            run.session.read_until(b"Quillet: this challenge was answered already" + NOTHING_TYPED)
            run.end(f"{words}\r".encode())
            if pass_phrase.encode() in run.session.screen:
                raise Failure(f"{text!r}: the pass phrase was shown")
        except Failure as failure:
            raise Failure(f"{text!r}: {failure}") from None
        finally:
            run.close()


@case("answer")
def nothing_typed_for_an_empty_line(folder):
    run = Case(folder)
    try:
        run.live()
        run.answer("")
        run.session.read_until(b"Quillet: nothing was typed")
        # Not answered: the key asks again, and this time answers.
        run.answer()
        run.session.read_until(b"Quillet: answered")
        run.end(f"{vector('otp-md5', 'TeSt', 99)[2]}\r".encode())
    finally:
        run.close()


@case("answer")
def key_with_no_challenge_and_key_twice(folder):
    run = Case(folder)
    try:
        run.fixture.do("print", "$ ")
        run.session.press()
        run.session.read_until(b"\r\nQuillet: no live challenge in view\r\n")
        # The relay goes on both ways.
        run.fixture.do("print", "still here")
        run.session.read_until(b"still here")
        run.session.type("ls\r")
        run.fixture.wait_recorded(b"ls\r")
        # Keys typed right behind the key, with nothing asked, are the program's.
        run.session.press(KEY + b"pwd\r")
        run.session.read_until(b"\r\nQuillet: no live challenge in view\r\n")
        run.fixture.wait_recorded(b"ls\rpwd\r")
        # Twice in a row: the program gets the key's byte, once.
        run.session.press(KEY + KEY)
        run.fixture.wait_recorded(b"ls\rpwd\r" + KEY)
        run.end(b"ls\rpwd\r" + KEY)
    finally:
        run.close()


@case("answer")
def key_of_ones_own(folder):
    run = Case(folder, ["--key", "^]"])
    try:
        run.live(key="^]")
        run.answer(key=b"\x1d")
        run.session.read_until(b"Quillet: answered")
        words = f"{vector('otp-md5', 'TeSt', 99)[2]}\r".encode()
        run.fixture.wait_recorded(words)
        # Ctrl-\ is now a key like any other.
        run.session.press(KEY)
        run.fixture.wait_recorded(words + KEY)
        run.end(words + KEY)
    finally:
        run.close()


# --- What run leaves alone -------------------------------------------------------------------------------------

# What the program does, as fixture commands, with ("type", TEXT) for the user's
# keys: before it (nothing run must announce), once run has announced the
# challenge, and while run's question is open; and what the program reads.
LEFT_ALONE = [
    ("echo on", [("echo", True), ("print", PROMPT)], [], [], b""),
    ("on the alternate screen", [("print", "\x1b[?1049h\r\n" + PROMPT)], [], [], b""),
    ("concealed", [("print", "\x1b[8m" + PROMPT)], [], [], b""),
    ("in the middle of the output", [("print", PROMPT + "\r\nLast login: never\r\n$ ")], [], [], b""),
    ("followed by more output", [("print", PROMPT)], [("print", "\r\nmore\r\n")], [], b""),
    ("another process group in the foreground", [("print", PROMPT)], [("foreground",)], [], b""),
    ("keys typed by hand after it", [("print", PROMPT)], [("type", "abc")], [], b"abc"),
    ("more output during the question", [("print", PROMPT)], [], [("print", "\r\nmore\r\n")], b""),
    ("echo back on during the question", [("print", PROMPT)], [], [("echo", True)], b""),
    ("another foreground during the question", [("print", PROMPT)], [], [("foreground",)], b""),
]


@case("left-alone")
def challenges_left_alone(folder):
    failures = []
    for number, (name, before, after, during, typed) in enumerate(LEFT_ALONE):
        sub = os.path.join(folder, str(number))
        os.makedirs(sub)
        run = Case(sub)
        try:
            def steps(commands, shown):
                for command in commands:
                    if command[0] == "type":
                        run.session.type(command[1])
                        run.fixture.wait_recorded(command[1].encode())
                        continue
                    run.fixture.do(*command)
                    if command[0] == "print" and shown:
                        run.session.read_until(command[1].encode())
            steps(before, True)
            if after or during:
                run.session.read_until(title(CHALLENGE))
                steps(after, True)
            else:
                time.sleep(SETTLE)
            if during:
                run.session.press()
                run.session.read_until(question(CHALLENGE))
                # The relay is paused: the program's output waits, unseen.
                steps(during, False)
                run.session.type(PASS_PHRASE + "\r")
                run.session.read_until(NOTHING_TYPED)
            else:
                run.refused()
            run.end(typed)
            if b"Quillet: answered" in run.session.screen:
                raise Failure("run said it answered")
            print(f"ok: left alone: {name}")
        except Failure as failure:
            failures.append(f"{name}: {failure}\n  screen: {run.session.screen[-600:]!r}")
        finally:
            run.close()
    if failures:
        raise Failure("\n".join(failures))


@case("left-alone")
def nothing_asked_without_the_key(folder):
    run = Case(folder)
    try:
        run.live()
        time.sleep(SETTLE)
        run.end(b"")
        if b"Pass phrase for" in run.session.screen or b"Quillet: " + CHALLENGE.encode() in run.session.screen:
            raise Failure("run asked without the key")
    finally:
        run.close()


# --- A hostile program -----------------------------------------------------------------------------------------

@case("hostile")
def hostile_terminal_state_and_late_reply(folder):
    run = Case(folder)
    try:
        # The terminal's own echo on, then after the challenge: text concealed from
        # here on, the cursor hidden, and a query whose reply comes only once run asks.
        run.live("\x1b[12l\r\n" + PROMPT + "\x1b[8m\x1b[?25l\x1b[6n")
        run.session.press()
        _, before = run.session.read_until(RESET)
        if b"Quillet:" in before:
            raise Failure("run spoke before resetting the terminal")
        run.session.read_until(f"Quillet: {CHALLENGE} for {HOST}".encode())
        run.session.read_until(question(CHALLENGE))
        run.session.type("\x1b[24;1R")
        run.session.type(PASS_PHRASE + "\r")
        run.session.read_until(NOTHING_TYPED)
        if b"Quillet: answered" in run.session.screen:
            raise Failure("a line with the terminal's reply in it was answered")
        # Nothing reached the program, and the same challenge can still be answered.
        run.answer()
        run.session.read_until(b"Quillet: answered")
        run.end(f"{vector('otp-md5', 'TeSt', 99)[2]}\r".encode())
    finally:
        run.close()


# --- The dialog ------------------------------------------------------------------------------------------------

def without_helper_beside(folder):
    """quillet-cli where no quillet-askpass is beside it, as run looks there first."""
    if not os.path.exists(os.path.join(os.path.dirname(CLI), "quillet-askpass")):
        return CLI
    copy = os.path.join(folder, "cli", "quillet-cli")
    os.makedirs(os.path.dirname(copy))
    shutil.copy2(CLI, copy)
    return copy


def stand_in(folder, output):
    """A quillet-askpass that logs its arguments and prints `output`; its folder and its log."""
    folder = os.path.join(folder, "bin")
    os.makedirs(folder)
    log = os.path.join(folder, "log")
    with open(os.path.join(folder, "output"), "w", encoding="utf-8") as f:
        f.write(output)
    path = os.path.join(folder, "quillet-askpass")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$#:$*\" >> {shlex.quote(log)}\n"
                f"cat {shlex.quote(os.path.join(folder, 'output'))}\n")
    os.chmod(path, 0o755)
    return folder, log


def log_lines(log):
    try:
        with open(log, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


@case("dialog")
def dialog_answers_typed_only_when_one_time_passwords(folder):
    # The display's variable, what the stand-in for quillet-askpass prints, and
    # what the program reads: only a one-time password is ever typed, and once.
    _, hex_99, words_99 = vector("otp-md5", "TeSt", 99)
    words = words_99.split()
    table = [
        ("DISPLAY", words_99 + "\n", words_99 + "\r"),
        ("WAYLAND_DISPLAY", hex_99.lower() + "\n", hex_99.lower() + "\r"),
        ("DISPLAY", "yes\n", ""),
        ("DISPLAY", PASS_PHRASE + "\n", ""),
        ("DISPLAY", " ".join(words[:5]) + "\n", ""),
        ("DISPLAY", " ".join(words[1::-1] + words[2:]) + "\n", ""),  # two words swapped: the checksum fails
        ("DISPLAY", hex_99[:15] + "\n", ""),
        ("DISPLAY", words_99 + "\x1b[A\n", ""),
        ("DISPLAY", "", ""),
    ]
    cli = without_helper_beside(folder)
    failures = []
    for number, (display, output, typed) in enumerate(table):
        sub = os.path.join(folder, str(number))
        os.makedirs(sub)
        bin_folder, log = stand_in(sub, output)
        env = environment(sub, **{display: ":99" if display == "DISPLAY" else "wayland-9"})
        env["PATH"] = bin_folder + os.pathsep + env.get("PATH", "")
        run = Case(sub, env=env, cli=cli)
        try:
            run.fixture.do("print", PROMPT)
            wait_for(lambda: log_lines(log), "quillet-askpass to be run")
            if typed:
                run.fixture.wait_recorded(typed.encode())
            time.sleep(SETTLE)
            run.end(typed.encode())
            if log_lines(log) != [f"1:{CHALLENGE}"]:
                raise Failure(f"quillet-askpass was run as {log_lines(log)}")
            print(f"ok: dialog: {output!r}")
        except Failure as failure:
            failures.append(f"{output!r}: {failure}\n  screen: {run.session.screen[-600:]!r}")
        finally:
            run.close()
    if failures:
        raise Failure("\n".join(failures))


@case("dialog")
def no_dialog_option(folder):
    bin_folder, log = stand_in(folder, vector("otp-md5", "TeSt", 99)[2] + "\n")
    env = environment(folder, DISPLAY=":99")
    env["PATH"] = bin_folder + os.pathsep + env.get("PATH", "")
    run = Case(folder, ["--no-dialog"], env=env, cli=without_helper_beside(folder))
    try:
        run.live()
        time.sleep(SETTLE)
        run.end(b"")
        if log_lines(log):
            raise Failure("quillet-askpass was run")
    finally:
        run.close()


# --- The process -----------------------------------------------------------------------------------------------

@case("process")
def exit_status_passes_through(folder):
    # How the program ends, and run's status.
    table = [(("exit", 0), 0), (("exit", 7), 7), (("kill", signal.SIGTERM), 128 + signal.SIGTERM),
             (("kill", signal.SIGKILL), 128 + signal.SIGKILL)]
    for number, (ending, status) in enumerate(table):
        sub = os.path.join(folder, str(number))
        os.makedirs(sub)
        run = Case(sub)
        try:
            run.fixture.do(*ending)
            got = run.session.finish()
            if got != status:
                raise Failure(f"{ending}: exit status {got}, not {status}")
        finally:
            run.close()


@case("process")
def refused_inside_run_and_without_a_terminal(folder):
    marker = os.path.join(folder, "ran")
    command = ["--", "/bin/sh", "-c", f"touch {shlex.quote(marker)}"]
    inner = Session([CLI, "run", "--", CLI, "run", *command], environment(folder))
    try:
        inner.read_until(b"quillet-cli: run: already inside quillet-cli run, ")
        status = inner.finish()
    finally:
        inner.close()
    if status != 2:
        raise Failure(f"run inside run: status {status}, not 2")
    done = subprocess.run([CLI, "run", *command], env=environment(folder), stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=TIMEOUT)
    if done.returncode != 2 or not done.stderr.startswith("quillet-cli: run: standard input is not a terminal; ") \
            or done.stderr.count("\n") != 1:
        raise Failure(f"without a terminal: status {done.returncode}, stderr {done.stderr!r}")
    if os.path.exists(marker):
        raise Failure("the command was run")


# --- A PAM login -----------------------------------------------------------------------------------------------

@case("pam")
def pam_login(folder):
    if not PAM_PROGRAM or not os.path.exists(PAM_PROGRAM) or not PAM_MODULE or not os.path.exists(PAM_MODULE):
        skip("the PAM login was not built (libpam0g-dev)")
    confdir = os.path.join(folder, "pam.d")
    os.makedirs(confdir)
    with open(os.path.join(confdir, "quillet-run-test"), "w", encoding="utf-8") as f:
        f.write(f"auth required {PAM_MODULE} vectors={VECTORS} method=otp-md5 count=99 seed=TeSt mode=info "
                f"prompt=Password\n")
    # The pass phrase typed, run's exit status (the login's), and what the login says.
    table = [(PASS_PHRASE, 0, b"pam_conversation: authenticated"),
             ("Not the phrase.", 1, b"pam_conversation: refused")]
    for number, (pass_phrase, status, said) in enumerate(table):
        sub = os.path.join(folder, str(number))
        os.makedirs(sub)
        session = Session([CLI, "run", "--no-dialog", "--", PAM_PROGRAM, confdir, "quillet-run-test", "quillet-test"],
                          environment(sub))
        try:
            session.read_until(b"otp-md5 99 TeSt ext\r\nPassword: ")
            session.read_until(title(CHALLENGE))
            session.press()
            session.read_until(f"Quillet: {CHALLENGE} for pam_conversation:{confdir}".encode())
            session.read_until(question(CHALLENGE))
            session.type(pass_phrase + "\r")
            session.read_until(b"Quillet: answered")
            session.read_until(said)
            got = session.finish()
            if got != status:
                raise Failure(f"{pass_phrase!r}: exit status {got}, not {status}")
            if pass_phrase.encode() in session.screen:
                raise Failure("the pass phrase was shown")
        except Failure as failure:
            raise Failure(f"{pass_phrase!r}: {failure}") from None
        finally:
            session.close()


# --- A telnet login --------------------------------------------------------------------------------------------

IAC, SB, WILL, WONT, DO, DONT, SE = 255, 250, 251, 252, 253, 254, 240
ECHO, SGA = 1, 3


class TelnetServer(threading.Thread):
    """One login on 127.0.0.1: the server echoes (so the client's terminal is raw and
    silent), asks `prompt`, and keeps the line it gets back."""

    def __init__(self, prompt):
        super().__init__(daemon=True)
        self.prompt = prompt
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(TIMEOUT)
        self.port = self.listener.getsockname()[1]
        self.line = None
        self.error = None
        self.expected = None

    def run(self):
        try:
            connection, _ = self.listener.accept()
            with connection:
                connection.settimeout(TIMEOUT)
                connection.sendall(bytes([IAC, WILL, ECHO, IAC, WILL, SGA]))
                events = self._events(connection)
                agreed = set()
                for kind, *rest in events:
                    if kind == "option" and rest[0] == DO:
                        agreed.add(rest[1])
                    if {ECHO, SGA} <= agreed:
                        break
                connection.sendall(self.prompt)
                line = bytearray()
                for kind, *rest in events:
                    if kind == "data" and rest[0] in b"\r\n":
                        break
                    if kind == "data" and rest[0] != 0:
                        line.append(rest[0])
                self.line = line.decode(errors="replace")
                connection.sendall(b"\r\nWelcome\r\n" if self.line == self.expected else b"\r\nLogin incorrect\r\n")
        except OSError as error:
            self.error = error
        finally:
            self.listener.close()

    @staticmethod
    def _events(connection):
        """The client's bytes as ("data", BYTE) and ("option", VERB, OPTION); subnegotiations left out."""
        state = None
        while chunk := connection.recv(1024):
            for byte in chunk:
                if state == "iac":
                    state = byte if byte in (WILL, WONT, DO, DONT) else "sb" if byte == SB else None
                    if byte == IAC:
                        yield ("data", IAC)
                elif state in (WILL, WONT, DO, DONT):
                    yield ("option", state, byte)
                    state = None
                elif state == "sb":
                    state = "sb-iac" if byte == IAC else "sb"
                elif state == "sb-iac":
                    state = None if byte == SE else "sb"
                elif byte == IAC:
                    state = "iac"
                else:
                    yield ("data", byte)


@case("telnet")
def telnet_login(folder):
    telnet = shutil.which("telnet")
    if not telnet:
        skip("the telnet client is not installed (scripts/deps.sh)")
    challenge = "otp-md4 9796 en29000000"
    pass_phrase = "A telnet pass phrase"
    server = TelnetServer(b"s/key 9796 en29000000\r\nPassword:")
    server.expected = computed(challenge, pass_phrase)
    # It listens already; its thread starts once the session is forked.
    session = Session([CLI, "run", "--no-dialog", "--", telnet, "127.0.0.1", str(server.port)], environment(folder))
    server.start()
    try:
        session.read_until(b"Password:")
        session.read_until(title(challenge))
        session.press()
        session.read_until(f"Quillet: {challenge} for telnet:127.0.0.1".encode())
        session.read_until(question(challenge))
        session.type(pass_phrase + "\r")
        session.read_until(b"Quillet: answered")
        session.read_until(b"Welcome", b"Login incorrect")
        server.join(TIMEOUT)
        if server.line != server.expected:
            raise Failure(f"the server got {server.line!r} (error: {server.error}), not {server.expected!r}")
        session.finish()
        if pass_phrase.encode() in session.screen:
            raise Failure("the pass phrase was shown")
    finally:
        session.close()


@case("tmux")
def answered_inside_tmux(folder):
    """run inside tmux, as many use it: the pane is the user's terminal, its size the program's."""
    tmux = shutil.which("tmux")
    if not tmux:
        skip("tmux is not installed (scripts/deps.sh)")
    env = environment(folder, TMUX_TMPDIR=folder)
    env.pop("TMUX", None)
    got = os.path.join(folder, "got")
    script = ("stty -echo; printf 'otp-md5 99 TeSt\\r\\nPassword: '; IFS= read -r line; "
              "printf %s \"$line\" > \"$0.part\"; stty size >> \"$0.part\"; mv \"$0.part\" \"$0\"")

    def tmux_do(*args):
        return subprocess.run([tmux, "-f", "/dev/null", *args], env=env, capture_output=True, text=True,
                              timeout=TIMEOUT).stdout

    tmux_do("new-session", "-d", "-x", "90", "-y", "30",
            shlex.join([CLI, "run", "--no-dialog", "--", "/bin/sh", "-c", script, got]))
    try:
        wait_for(lambda: "Password:" in tmux_do("capture-pane", "-p"), "the challenge inside tmux")
        # The key counts only once the challenge has been quiet for a moment: until then run says so.
        for _ in range(50):
            tmux_do("send-keys", "C-\\")
            wait_for(lambda: any(text in tmux_do("capture-pane", "-p")
                                 for text in ("Pass phrase for", "no live challenge")), "run's reply to the key")
            if "Pass phrase for" in tmux_do("capture-pane", "-p"):
                break
            time.sleep(0.2)
        tmux_do("send-keys", "-l", PASS_PHRASE)
        tmux_do("send-keys", "Enter")
        wait_for(lambda: os.path.exists(got), "the program's end")
        with open(got, encoding="utf-8") as f:
            text = f.read()
        expected = computed(CHALLENGE, PASS_PHRASE)
        if text != expected + "30 90\n":
            raise Failure(f"the program read and measured {text!r}, not {expected!r} in 30 rows of 90")
        if PASS_PHRASE in tmux_do("capture-pane", "-p"):
            raise Failure("the pass phrase was shown")
    finally:
        tmux_do("kill-server")


def main():
    global CLI, FIXTURE, PAM_PROGRAM, PAM_MODULE, VECTORS
    if len(sys.argv) != 7 or sys.argv[1] not in CASES:
        print(__doc__)
        sys.exit(2)
    group = sys.argv[1]
    CLI, FIXTURE, PAM_PROGRAM, PAM_MODULE, VECTORS = (os.path.abspath(a) if a else a for a in sys.argv[2:])
    failed = 0
    for function in CASES[group]:
        folder = tempfile.mkdtemp(prefix="quillet-run-")
        SESSIONS.clear()
        try:
            function(folder)
            print(f"ok: {function.__name__}")
        except Failure as failure:
            failed += 1
            print(f"FAIL: {function.__name__}: {failure}")
            if SESSIONS:
                print(f"  the last session's screen: {SESSIONS[-1].screen[-800:]!r}")
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
