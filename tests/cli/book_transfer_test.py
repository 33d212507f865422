#!/usr/bin/env python3
"""quillet-cli book as a person uses it, on pseudo-terminals of the test's own.

question: `book import` with the lines on standard input asks on its terminal
  (/dev/tty, here the pseudo-terminal that is the program's controlling
  terminal); "n" writes nothing, "yes" writes the changes.
qr: `book export --qr` on a terminal is turned into an image (each half block
  two rows of pixels, four pixels a module), read back by zbarimg, a reader
  that is not ours, to the exact lines, and those are imported into a second
  book; on a narrow terminal the codes fit its width, and the lines they hold,
  imported in reverse order, give the same book.

Every book lives in a folder of the test's own (HOME and XDG_STATE_HOME).
Without zbarimg (zbar-tools) the qr group is skipped, except under CI=true.

usage: book_transfer_test.py GROUP QUILLET_CLI
"""

import fcntl
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time

TIMEOUT = 30
PASS_PHRASE = b"This is a test.\n"
CLI = ""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def environment(home):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_STATE_HOME=os.path.join(home, "state"), TZ="UTC", LC_ALL="C.UTF-8")
    return env


def book(home, *args, stdin=b""):
    """quillet-cli ARGS with pipes all round and no controlling terminal."""
    result = subprocess.run([CLI, *args], input=stdin, capture_output=True, env=environment(home),
                            timeout=TIMEOUT, start_new_session=True, check=False)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def answer(home, *challenge):
    status, _, err = book(home, *challenge, stdin=PASS_PHRASE)
    check(status == 0, f"answering {challenge} failed: {err}")


def seeds(home):
    """The list's method, seed and counts, one tuple a seed."""
    status, out, err = book(home, "book", "list")
    check(status == 0, f"book list failed: {err}")
    return sorted(tuple(row.split()[:4]) for row in out.splitlines()[1:])


class Terminal:
    """A pseudo-terminal of `columns` whose slave is the controlling terminal of one program."""

    def __init__(self, columns, rows=50):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.screen = b""

    def start(self, home, args, stdin=None, stdout=None):
        slave = self.slave

        def controlling():
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)

        process = subprocess.Popen(  # pylint: disable=subprocess-popen-preexec-fn
            [CLI, *args], stdin=stdin if stdin is not None else slave,
            stdout=stdout if stdout is not None else slave, stderr=subprocess.PIPE, env=environment(home),
            start_new_session=True, preexec_fn=controlling)
        os.close(self.slave)
        return process

    def read_until(self, wanted, process=None):
        """Reads the screen until `wanted` shows, or to its end when None."""
        deadline = time.monotonic() + TIMEOUT
        while wanted is None or wanted not in self.screen:
            left = deadline - time.monotonic()
            check(left > 0, f"waited in vain for {wanted!r}; the screen: {self.screen!r}")
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                continue
            try:
                got = os.read(self.master, 65536)
            except OSError:
                got = b""
            if not got:
                check(wanted is None, f"the terminal closed before {wanted!r}; the screen: {self.screen!r}")
                return self.screen
            self.screen += got
        return self.screen

    def type(self, keys):
        os.write(self.master, keys)

    def close(self):
        os.close(self.master)


def test_question(tmp):
    here, there = os.path.join(tmp, "here"), os.path.join(tmp, "there")
    answer(here, "otp-md5", "99", "ke1234")
    answer(here, "otp-md5", "98", "ke1234")
    status, lines, err = book(here, "book", "export")
    check(status == 0, f"export failed: {err}")
    path = os.path.join(tmp, "lines.txt")
    with open(path, "w", encoding="ascii") as f:
        f.write(lines)
    book_file = os.path.join(there, "state", "quillet", "seed-book")

    for keys, status_wanted, said in ((b"n\r", 1, b"no: nothing was written"), (b"yes\r", 0, b"yes")):
        terminal = Terminal(80)
        # The lines on standard input, the question on the terminal.
        with open(path, "rb") as stdin:
            process = terminal.start(there, ["book", "import"], stdin=stdin)
        terminal.read_until(b"Import these changes? (y/N, typing hidden) ")
        terminal.type(keys)
        terminal.read_until(said)
        err = process.stderr.read().decode()
        status = process.wait(TIMEOUT)
        terminal.close()
        check(status == status_wanted, f"answered {keys!r}: status {status}, {err}")
        check("  otp-md5 ke1234: new, lowest count 98\n" in err, f"the change was not shown: {err}")
        if status_wanted:
            check(not os.path.exists(book_file), "a declined import wrote the book")
    check(seeds(there) == [("otp-md5", "ke1234", "98", "98")], f"after yes: {seeds(there)}")


BLOCKS = {" ": (0, 0), "\u2580": (1, 0), "\u2584": (0, 1), "\u2588": (1, 1)}
ROW = re.compile("^\x1b\\[30;47m(.*)\x1b\\[0m$")
SCALE = 4


def codes_on(screen):
    """The codes drawn on `screen`: (label, rows of text) in order."""
    codes = []
    for line in screen.decode("utf-8").split("\r\n"):
        row = ROW.match(line)
        if re.fullmatch(r"\d+/\d+", line):
            codes.append((line, []))
        elif row:
            check(codes, f"a code's row before its label: {line!r}")
            codes[-1][1].append(row.group(1))
        else:
            check("\x1b" not in line and not set(line) & set(BLOCKS) - {" "}, f"a stray line: {line!r}")
    return codes


def read_code(rows, path):
    """The code drawn in `rows` as a PBM image, read by zbarimg."""
    width = len(rows[0])
    check(all(len(row) == width for row in rows), "the rows of a code differ in width")
    # Four light modules all round. A code's side is odd: the last row of
    # modules is the top half of a text row, whose bottom half starts the zone.
    quiet = rows[:2] + rows[-2:] + [row[:4] + row[-4:] for row in rows]
    check(all(set(row) == {" "} for row in quiet) and not set(rows[-3]) & {"\u2584", "\u2588"},
          "the quiet zone is not four modules")
    pixels = []
    for row in rows:
        halves = [BLOCKS[c] for c in row]
        for half in (0, 1):
            line = " ".join(str(h[half]) for h in halves for _ in range(SCALE))
            pixels.extend([line] * SCALE)
    with open(path, "w", encoding="ascii") as f:
        f.write(f"P1\n{width * SCALE} {len(pixels)}\n" + "\n".join(pixels) + "\n")
    result = subprocess.run(["zbarimg", "--raw", "-q", path], capture_output=True, timeout=TIMEOUT, check=False)
    check(result.returncode == 0, f"zbarimg read nothing in {path}: {result.stderr!r}")
    return result.stdout.decode().rstrip("\n")


def export_qr(home, columns, tmp):
    """The lines that `book export --qr` draws on a terminal `columns` wide, as zbarimg reads them."""
    terminal = Terminal(columns)
    process = terminal.start(home, ["book", "export", "--qr"])
    screen = terminal.read_until(None)
    err = process.stderr.read().decode()
    check(process.wait(TIMEOUT) == 0, f"export --qr failed: {err}")
    terminal.close()
    codes = codes_on(screen)
    check(codes, f"no code on the screen: {screen!r}")
    lines = []
    for i, (label, rows) in enumerate(codes):
        check(label == f"{i + 1}/{len(codes)}", f"code {i + 1} is labelled {label}")
        check(len(rows[0]) <= columns, f"code {label} is {len(rows[0])} columns wide on a terminal of {columns}")
        lines.append(read_code(rows, os.path.join(tmp, f"code{columns}-{i}.pbm")))
    check(f"{len(codes)} line" in err, f"the count of codes was not said: {err}")
    return lines


def test_qr(tmp):
    if shutil.which("zbarimg") is None:
        check(os.environ.get("CI") != "true", "zbarimg is missing (zbar-tools), and CI=true skips nothing")
        print("skipped: zbarimg is not installed")
        return
    here, there, third = (os.path.join(tmp, name) for name in ("here", "there", "third"))
    answer(here, "otp-md5", "99", "ke1234")
    answer(here, "otp-sha1", "400", "AB1111")
    answer(here, "s/key", "7", "zz9")
    status, plain, err = book(here, "book", "export")
    check(status == 0, f"export failed: {err}")

    wide = export_qr(here, 200, tmp)
    check(wide == plain.splitlines(), f"the codes hold {wide}, the export {plain.splitlines()}")
    status, _, err = book(there, "book", "import", "--yes", stdin="\n".join(wide).encode())
    check(status == 0, f"importing the codes failed: {err}")
    check(seeds(there) == seeds(here), f"{seeds(there)} after the import, {seeds(here)} exported")

    # Enough seeds for codes wider than a narrow terminal.
    now = int(time.time())
    crafted = "".join(f"QUILLET-SEEDS:1 MD5:SEED{i:03}:{900 - i}:{now}:0:::\n" for i in range(60))
    status, _, err = book(here, "book", "import", "--yes", stdin=crafted.encode())
    check(status == 0, f"importing the crafted seeds failed: {err}")
    narrow = export_qr(here, 60, tmp)
    check(len(narrow) > 1, f"{len(narrow)} code for 63 seeds on 60 columns")
    status, _, err = book(third, "book", "import", "--yes", stdin="\n".join(reversed(narrow)).encode())
    check(status == 0, f"importing the narrow codes failed: {err}")
    check(seeds(third) == seeds(here), f"{len(seeds(third))} seeds after the narrow codes, {len(seeds(here))} exported")


def main():
    global CLI  # pylint: disable=global-statement
    group, CLI = sys.argv[1], sys.argv[2]
    tests = {"question": test_question, "qr": test_qr}
    with tempfile.TemporaryDirectory(prefix="quillet-book-") as tmp:
        try:
            tests[group](tmp)
        except Failure as failure:
            print(f"FAIL {group}: {failure}")
            return 1
    print(f"{group}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
