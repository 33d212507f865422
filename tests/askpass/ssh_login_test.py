#!/usr/bin/env python3
"""A real login: OpenSSH's ssh against its own sshd on 127.0.0.1, with a private
configuration, host key and port, keyboard-interactive through PAM into the
tests' own module (pam_otp_test.c), which challenges like a one-time-password
server and takes only the six words of RFC 2289's table. quillet-askpass answers
as SSH_ASKPASS: the pass phrase typed into its dialog on a private X server, and
separately on a pseudo-terminal.

Placing the PAM service needs root. Elsewhere the test says so and skips,
except under CI=true, where nothing skips.

usage: ssh_login_test.py ASKPASS PAM_MODULE VECTORS_TSV
"""

import os
import pty
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30


def skip(reason):
    if os.environ.get("CI") == "true":
        print(f"ssh login test cannot run: {reason} (CI=true: nothing skips)")
        sys.exit(1)
    print(f"check skipped: {reason}")
    sys.exit(0)


def fail(message, logs=()):
    print(f"FAIL: {message}")
    for path in logs:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                print(f"--- {os.path.basename(path)}\n{f.read()}")
        except OSError:
            pass
    sys.exit(1)


def row(vectors, method, seed, count):
    """The pass phrase and the words of one row of RFC 2289's table."""
    with open(vectors, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == method and fields[2] == seed and fields[3] == str(count):
                return fields[1], fields[5]
    raise LookupError(f"{method} {count} {seed} is not in {vectors}")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, sshd):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if sshd.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return True
        except OSError:
            time.sleep(0.1)
    return False


def ssh_command(port, user):
    return ["ssh", "-F", "/dev/null", "-p", str(port),
            "-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null",
            "-o", "PreferredAuthentications=keyboard-interactive", "-o", "NumberOfPasswordPrompts=1",
            "-o", "LogLevel=ERROR", f"{user}@127.0.0.1", "echo", "LOGGED-IN"]


def login_in_dialog(command, env, display, typed, logs):
    """ssh with no terminal: the helper's dialog comes up, and a person types into it."""
    env = dict(env, DISPLAY=display)
    ssh = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, start_new_session=True)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillet$"],
                               env=env, capture_output=True, text=True, timeout=TIMEOUT)
        window = found.stdout.split()[0] if found.stdout.split() else None
        if window is None:
            ssh.kill()
            out, err = ssh.communicate()
            fail(f"the helper's dialog did not come up (xdotool: {found.stderr.strip()}; ssh: {err.decode()})", logs)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True, timeout=TIMEOUT)
        for text in typed:
            subprocess.run(["xdotool", "type", "--delay", "15", text], env=env, check=True, timeout=TIMEOUT)
            subprocess.run(["xdotool", "key", "Tab"], env=env, check=True, timeout=TIMEOUT)
        subprocess.run(["xdotool", "key", "shift+Tab", "Return"], env=env, check=True, timeout=TIMEOUT)
        out, err = ssh.communicate(timeout=TIMEOUT)
    finally:
        if ssh.poll() is None:
            ssh.kill()
    return ssh.returncode, out.decode(errors="replace"), err.decode(errors="replace")


def login_on_terminal(command, env, asked, typed):
    """ssh on a pseudo-terminal and no display: the helper asks on /dev/tty."""
    env = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    pid, fd = pty.fork()
    if pid == 0:
        os.execvpe(command[0], command, env)
    seen = b""
    answers = list(zip(asked, typed))
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
        if answers and answers[0][0].encode() in seen:
            os.write(fd, answers.pop(0)[1].encode() + b"\n")
    else:
        os.kill(pid, 9)
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    return os.waitstatus_to_exitcode(status), seen.decode(errors="replace")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    askpass, module, vectors = (os.path.abspath(a) if a else a for a in sys.argv[1:])
    if os.geteuid() != 0:
        skip("placing the PAM service needs root")
    for tool in ("/usr/sbin/sshd", shutil.which("ssh"), shutil.which("ssh-keygen"), shutil.which("Xvfb"),
                 shutil.which("xdotool")):
        if not tool or not os.path.exists(tool):
            skip("openssh-server, openssh-client, xvfb or xdotool is not installed (scripts/deps.sh)")
    if not module or not os.path.exists(module):
        skip("the PAM module was not built (libpam0g-dev)")

    work = tempfile.mkdtemp(prefix="quillet-ssh-")
    os.chmod(work, 0o755)
    # sshd names its PAM service after the name it runs under, so a link of our
    # own name gives a service of our own: the system's sshd service is never touched.
    service = f"quillet-askpass-test-{os.getpid()}"
    pam_file = f"/etc/pam.d/{service}"
    sshd_log = os.path.join(work, "sshd.log")
    processes = []
    xvfb_read = None
    try:
        link = os.path.join(work, service)
        os.symlink("/usr/sbin/sshd", link)
        subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", os.path.join(work, "host_key")],
                       check=True)
        os.makedirs("/run/sshd", mode=0o755, exist_ok=True)
        port = free_port()
        config = os.path.join(work, "sshd_config")
        with open(config, "w", encoding="utf-8") as f:
            f.write(f"""Port {port}
ListenAddress 127.0.0.1
HostKey {work}/host_key
PidFile {work}/sshd.pid
UsePAM yes
KbdInteractiveAuthentication yes
PasswordAuthentication no
PubkeyAuthentication no
AuthenticationMethods keyboard-interactive
PermitRootLogin yes
StrictModes no
AuthorizedKeysFile none
LogLevel VERBOSE
""")
        sshd = subprocess.Popen([link, "-D", "-e", "-f", config], stdout=subprocess.DEVNULL,
                                stderr=open(sshd_log, "w"))
        processes.append(sshd)
        if not wait_for_port(port, sshd):
            fail("sshd did not start", [sshd_log])

        xvfb_read, xvfb_write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(xvfb_write), "-nolisten", "tcp", "-screen", "0",
                                 "1024x768x24"], pass_fds=[xvfb_write], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        os.close(xvfb_write)
        # The number and its newline may come in two writes, and the X server ends
        # when the second finds the pipe closed: read up to the newline, keep it open.
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([xvfb_read], [], [], 0.5)
            chunk = os.read(xvfb_read, 64) if ready else b""
            if ready and not chunk:
                break
            number += chunk
        number = number.decode().strip()
        if not number:
            fail("Xvfb did not start")
        display = f":{number}"

        config_home = os.path.join(work, "config")
        os.makedirs(config_home)
        # The helper's seed book is the test's own, never the user's.
        state_home = os.path.join(work, "state")
        os.makedirs(state_home, mode=0o700)
        env = dict(os.environ, SSH_ASKPASS=askpass, SSH_ASKPASS_REQUIRE="force", XDG_CONFIG_HOME=config_home,
                   XDG_STATE_HOME=state_home, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        user = subprocess.run(["id", "-un"], capture_output=True, text=True, check=True).stdout.strip()
        command = ssh_command(port, user)

        # One seed book for all: each seed is new to it. At a count of 10 or less the
        # helper first asks whether to answer a seed it does not know (on the terminal: y).
        cases = [
            # mode, where, method, seed, count
            ("prompt", "dialog", "otp-md5", "TeSt", 99),
            ("info", "dialog", "otp-md4", "alpha1", 99),
            ("bare", "dialog", "otp-md5", "correct", 99),
            ("prompt", "terminal", "otp-md4", "TeSt", 1),
            ("info", "terminal", "otp-md5", "alpha1", 0),
            ("bare", "terminal", "otp-md4", "correct", 99),
        ]
        failures = []
        for mode, where, method, seed, count in cases:
            pass_phrase, _ = row(vectors, method, seed, count)
            with open(pam_file, "w", encoding="utf-8") as f:
                args = f"vectors={vectors} method={method} count={count} seed={seed} mode={mode}"
                f.write(f"auth required {module} {args}\naccount required {module}\n"
                        f"session required {module}\n")
            challenge = f"{method} {count} {seed}"
            name = f"{mode} challenge, {where}"
            if where == "dialog":
                typed = [challenge, pass_phrase] if mode == "bare" else [pass_phrase]
                status, out, err = login_in_dialog(command, env, display, typed, [sshd_log])
                seen = out + err
            else:
                if mode == "bare":
                    asked = ["Challenge, as the server shows it", f"Pass phrase for {challenge}: "]
                    typed = [challenge, pass_phrase]
                else:
                    asked, typed = [f"Pass phrase for {challenge}: "], [pass_phrase]
                if count <= 10:
                    # Before the pass phrase is asked for.
                    asked.insert(-1, "Answer anyway? (y/N, typing hidden) ")
                    typed.insert(-1, "y")
                status, seen = login_on_terminal(command, env, asked, typed)
                # OpenSSH 9.2 is the helper's parent: its "(user@host) " is believed.
                if f"Quillet: for {user}@127.0.0.1" not in seen:
                    failures.append(f"{name}: the host ssh named is not shown:\n{seen}")
            if status != 0 or "LOGGED-IN" not in seen:
                failures.append(f"{name}: ssh status {status}, output:\n{seen}")
            else:
                print(f"ok: {name}")
        # The book keeps where each answer went, and nothing of the pass phrase or answer.
        with open(os.path.join(state_home, "quillet", "seed-book"), encoding="utf-8") as f:
            book = f.read()
        for _, _, method, seed, count in cases:
            line = f"{method} {seed.lower()} {count} "
            if not any(l.startswith(line) and l.endswith(f" {user}@127.0.0.1 0") for l in book.splitlines()):
                failures.append(f"the seed book has no {line.strip()} answered for {user}@127.0.0.1:\n{book}")
        if not failures:
            print("ok: the seed book records where each answer went")
        # The same seed's challenge from another host (the same server, named
        # otherwise): asked, and by default nothing is answered, so the login fails.
        with open(pam_file, "w", encoding="utf-8") as f:
            f.write(f"auth required {module} vectors={vectors} method=otp-md5 count=99 seed=TeSt mode=prompt\n"
                    f"account required {module}\nsession required {module}\n")
        other = [f"{user}@localhost" if a == f"{user}@127.0.0.1" else a for a in command]
        status, seen = login_on_terminal(other[:1] + ["-4"] + other[1:], env, ["Answer anyway? (y/N, typing hidden) "], [""])
        if status != 255 or "LOGGED-IN" in seen or f"last answered for {user}@127.0.0.1" not in seen \
                or "Pass phrase for" in seen:
            failures.append(f"another host's challenge: ssh status {status}, output:\n{seen}")
        else:
            print("ok: a seed answered for another user@host is asked about, and not answered by default")
        # A wrong pass phrase is refused by the server: the module checks the words.
        with open(pam_file, "w", encoding="utf-8") as f:
            f.write(f"auth required {module} vectors={vectors} method=otp-md5 count=99 seed=TeSt mode=prompt\n"
                    f"account required {module}\nsession required {module}\n")
        status, seen = login_on_terminal(command, env, ["Pass phrase for otp-md5 99 TeSt: "], ["Not the phrase."])
        # Refused by the server, not cut off by the time limit.
        if status != 255 or "LOGGED-IN" in seen or "Permission denied" not in seen:
            failures.append(f"a wrong pass phrase: ssh status {status}, output:\n{seen}")
        else:
            print("ok: a wrong pass phrase is refused")
        if failures:
            fail("\n".join(failures), [sshd_log])
    finally:
        for process in processes:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        if xvfb_read is not None:
            os.close(xvfb_read)
        if os.path.exists(pam_file):
            os.remove(pam_file)
        shutil.rmtree(work, ignore_errors=True)
    print("ssh logins answered by quillet-askpass: all passed")


if __name__ == "__main__":
    main()
