#!/usr/bin/env python3
"""A program for quillet-cli run to relay, steered by run_test.py: it prints what
it is told, turns its terminal's echo on and off, hands the foreground to a
process group of its own, and records every byte it reads, as it reads it.

Its terminal is raw (no line editing, no signals from keys, no carriage-return
translation), so what it records is exactly what reached it. Echo starts off.

usage: run_fixture.py CONTROL RECORD ACKS

CONTROL is a FIFO of JSON lines, each a command:
  ["print", TEXT]     writes TEXT to the terminal in one write
  ["echo", ON]        turns echo on or off
  ["foreground"]      a child in a new process group takes the foreground and
                      carries on; this process waits for it and ends as it ends
  ["exit", STATUS]    reads what is still waiting, then exits with STATUS
  ["kill", SIGNAL]    reads what is still waiting, then kills itself with SIGNAL
                      (one whose action is the default: SIGTERM, SIGKILL)
A line is appended to ACKS once a command is done, so the test can wait for it.
"""

import json
import os
import select
import signal
import sys
import termios
import tty


def set_echo(on):
    attributes = termios.tcgetattr(0)
    attributes[3] = attributes[3] | termios.ECHO if on else attributes[3] & ~termios.ECHO
    termios.tcsetattr(0, termios.TCSANOW, attributes)


def read_waiting(record):
    """Records what the terminal holds now; False once it has closed."""
    while select.select([0], [], [], 0)[0]:
        try:
            data = os.read(0, 4096)
        except OSError:
            return False
        if not data:
            return False
        os.write(record, data)
    return True


def take_foreground():
    """Returns in the child, now in the foreground; the parent ends with it."""
    child = os.fork()
    if child:
        _, status = os.waitpid(child, 0)
        code = os.waitstatus_to_exitcode(status)
        if code < 0:
            os.kill(os.getpid(), -code)
        os._exit(code)
    os.setpgid(0, 0)
    # Asking for the foreground from the background would stop us otherwise.
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, os.getpgrp())


def main():
    control_path, record_path, acks_path = sys.argv[1:4]
    control = os.open(control_path, os.O_RDWR)
    record = os.open(record_path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    tty.setraw(0)
    pending = b""
    while True:
        ready, _, _ = select.select([0, control], [], [])
        if 0 in ready and not read_waiting(record):
            return 0
        if control not in ready:
            continue
        pending += os.read(control, 4096)
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            command = json.loads(line)
            if command[0] == "print":
                os.write(1, command[1].encode())
            elif command[0] == "echo":
                set_echo(command[1])
            elif command[0] == "foreground":
                take_foreground()
            elif command[0] in ("exit", "kill"):
                read_waiting(record)
            with open(acks_path, "a", encoding="utf-8") as acks:
                acks.write(command[0] + "\n")
            if command[0] == "exit":
                os._exit(command[1])
            if command[0] == "kill":
                os.kill(os.getpid(), command[1])


if __name__ == "__main__":
    sys.exit(main())
