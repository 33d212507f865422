#!/usr/bin/env python3
"""quillet-cli's and quillet-askpass's terminal texts in each language, as the
built programs show them with the build's gettext catalogues (QUILLET_LOCALEDIR),
and the catalogues against the code:

  locales     makes the locales the other groups need (de_DE, fr_FR, es_ES,
              pt_BR, ja_JP and tr_TR, UTF-8) with localedef into a folder of
              the build, used as LOCPATH, unless the system has them all
  catalogues  every text the terminal code marks, and every seed-book text it
              looks up, is in the Linguist files and in each built catalogue,
              translated, with its placeholders, the words that must stay
              (options, methods, commands) and, for --help, its layout
  cli         quillet-cli in each language: --help, an error, the pass phrase
              asked on a terminal and run's question answered with the
              language's yes word; English under LANG=C and with English first
              in LANGUAGE; what a script reads is the same in every language
  askpass     quillet-askpass on a terminal in each language
  vectors     RFC 2289's vectors and the seed-case vectors under tr_TR.UTF-8,
              whose case rules would lower-case I to a dotless i

usage: l10n_test.py GROUP --build-locales DIR [--cli PATH] [--askpass PATH]
           [--localedir DIR] [--source DIR] [--lupdate PATH] [--fixture PATH]
"""

import argparse
import gettext
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

TIMEOUT = 30
LANGUAGES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "pt_BR": "pt_BR", "ja": "ja_JP"}
LOCALES = [f"{name}.UTF-8" for name in LANGUAGES.values()] + ["tr_TR.UTF-8"]
PASS_PHRASE = "This is a test."
ANSWER = "BAIL TUFT BITS GANG CHEF THY"  # otp-md5 99 TeSt
ARGS = None


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- the catalogues, read as gettext reads them -----------------------------------------------

def catalogue(language):
    with open(os.path.join(ARGS.localedir, language, "LC_MESSAGES", "quillet.mo"), "rb") as f:
        return gettext.GNUTranslations(f)


def tr(language, text, context="Terminal"):
    """The text as the programs look it up: lconvert writes a Qt context as msgctxt "<context>|"."""
    if language is None:
        return text
    return catalogue(language).pgettext(context + "|", text)


def fill(text, *args):
    """%1, %2, ... in one pass, as FillPlaceholders does."""
    return re.sub(r"%([1-9])", lambda m: args[int(m.group(1)) - 1] if int(m.group(1)) <= len(args) else m.group(0),
                  text)


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


# --- processes --------------------------------------------------------------------------------

def uses_locpath():
    return os.path.exists(os.path.join(ARGS.build_locales, "in-use"))


def environment(folder, **settings):
    """A home of the case's own, no display, no language set but `settings`, the build's catalogues."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QUILLET_RUN", "SSH_ASKPASS_PROMPT", "LANGUAGE", "LANG",
                        "LOCPATH") and not k.startswith("LC_")}
    for name in ("home", "state", "config"):
        os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
    env.update(HOME=os.path.join(folder, "home"), XDG_STATE_HOME=os.path.join(folder, "state"),
               XDG_CONFIG_HOME=os.path.join(folder, "config"), QUILLET_LOCALEDIR=ARGS.localedir, TERM="xterm")
    if uses_locpath():
        env["LOCPATH"] = ARGS.build_locales
    env.update(settings)
    return env


def in_language(folder, language):
    return environment(folder, LANG=LANGUAGES[language] + ".UTF-8")


def run(argv, env, stdin=""):
    done = subprocess.run(argv, input=stdin.encode(), capture_output=True, env=env, timeout=TIMEOUT)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


class Terminal:
    """A program whose controlling terminal, standard input and error are a new pseudo-terminal; its output is piped."""

    def __init__(self, argv, env):
        import fcntl
        import termios
        master, slave = os.openpty()
        out_read, out_write = os.pipe()
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.close(master)
                os.close(out_read)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                os.dup2(slave, 0)
                os.dup2(out_write, 1)
                os.dup2(slave, 2)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(slave)
        os.close(out_write)
        self.fd = master
        self.out = out_read
        self.screen = b""
        self.cursor = 0
        self.printed = b""
        self.status = None

    def read_until(self, text):
        """Waits for `text` on the screen after what was read up to before; returns what came before it."""
        needle = text.encode() if isinstance(text, str) else text
        deadline = time.monotonic() + TIMEOUT
        while (at := self.screen.find(needle, self.cursor)) < 0:
            if time.monotonic() > deadline:
                raise Failure(f"the screen never showed {needle.decode()!r}; it shows {self.screen.decode()!r}")
            ready, _, _ = select.select([self.fd], [], [], 0.2)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise Failure(f"the terminal closed before {needle.decode()!r}; it showed {self.screen.decode()!r}")
                self.screen += chunk
        before = self.screen[self.cursor:at]
        self.cursor = at + len(needle)
        return before.decode()

    def type(self, text):
        os.write(self.fd, text.encode())

    def finish(self):
        """The exit status once the program has ended, and all it printed."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            ready, _, _ = select.select([self.out, self.fd], [], [], 0.1)
            if self.fd in ready:
                try:
                    self.screen += os.read(self.fd, 4096)
                except OSError:
                    pass
            if self.out in ready:
                chunk = os.read(self.out, 4096)
                self.printed += chunk
                if not chunk:
                    break
            if time.monotonic() > deadline:
                raise Failure("the program did not end")
        _, status = os.waitpid(self.pid, 0)
        self.status = os.waitstatus_to_exitcode(status)
        return self.status

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, 9)
                os.waitpid(self.pid, 0)
            except OSError:
                pass
        os.close(self.fd)
        os.close(self.out)


# --- locales ----------------------------------------------------------------------------------

def group_locales():
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    normalized = {name.lower().replace("-", "") for name in have}
    missing = [name for name in LOCALES if name.lower().replace("-", "") not in normalized]
    marker = os.path.join(ARGS.build_locales, "in-use")
    if not missing:
        if os.path.exists(marker):
            os.remove(marker)
        print("the system has every locale needed")
        return
    # LOCPATH replaces the system's folder, so every locale the tests use is made here.
    localedef = shutil.which("localedef")
    if localedef is None:
        raise Failure(f"the system lacks {', '.join(missing)}, and localedef is missing too (Debian: locales)")
    os.makedirs(ARGS.build_locales, exist_ok=True)
    for name in LOCALES:
        folder = os.path.join(ARGS.build_locales, name)
        if os.path.exists(os.path.join(folder, "LC_CTYPE")):
            continue
        source, charmap = name.split(".")
        done = subprocess.run([localedef, "-i", source, "-f", charmap, folder], capture_output=True, text=True)
        # localedef warns about some sources and still writes them (status 1).
        check(os.path.exists(os.path.join(folder, "LC_CTYPE")), f"localedef made no {name}: {done.stderr}")
    open(marker, "w").close()
    print(f"made {', '.join(LOCALES)} in {ARGS.build_locales}")


# --- catalogues -------------------------------------------------------------------------------

# What a translation must keep word for word when its English text has it.
KEPT = re.compile(r"--[a-z0-9][a-z0-9-]*|otp-(?:md4|md5|sha1|rmd160)|quillet-(?:cli|askpass)|RFC \d{4}|"
                  r"\$XDG_STATE_HOME|~/\.local/state|\b(?:METHOD|COUNT|SEED|COMMAND|KEY|NAME)\b|"
                  r"(?:init-)?(?:word|hex):\.\.\.|Ctrl-[A-Z\\]|\^[\\\]X]|lo1052|ke1234|telnet:router1|user@host|"
                  r"%[1-9]")


# Words a language writes as English does: the y of (y/N) in Japanese, no in Spanish, and book list's headings.
SAME = {("ja", "y"), ("es", "no"), ("de", "SEED"), ("de", "HOST"), ("es", "HOST"), ("pt_BR", "HOST")}


def marked_texts(scratch):
    """(context, text) of everything lupdate finds in the terminal code, with the options update-translations.sh uses."""
    ts = os.path.join(scratch, "terminal.ts")
    source = ARGS.source
    subprocess.run([ARGS.lupdate, "-silent", "-no-obsolete", "-locations", "none", "-tr-function-alias",
                    "translate+=Tr", os.path.join(source, "cli"), os.path.join(source, "terminal"),
                    os.path.join(source, "askpass", "terminal.cpp"), os.path.join(source, "askpass", "prompt.cpp"),
                    "-ts", ts], check=True, timeout=120)
    return ts_messages(ts)


def ts_messages(path):
    import xml.etree.ElementTree as ElementTree
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (translation.get("type"), translation.text or "")
    return found


def book_texts():
    """The seed book's texts (book/seed_book_messages.h), which the terminal looks up in the window's contexts."""
    with open(os.path.join(ARGS.source, "book", "seed_book_messages.h"), encoding="utf-8") as f:
        header = f.read()
    texts = {}
    for name, body in re.findall(r'inline constexpr char (k\w+Message)\[\] =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', header):
        texts[name] = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', body)).replace('\\"', '"')
    check(len(texts) >= 15, f"only {len(texts)} texts read from book/seed_book_messages.h")
    # The helper's questions of where an answer goes are its dialog's; the rest are the window's.
    askpass = {"kSeedBookOtherHostMessage", "kSeedBookUnknownHostMessage", "kSeedBookNewLowCountMessage"}
    return {("Askpass" if name in askpass else "CPendraView", text) for name, text in texts.items()}


def group_catalogues():
    scratch = tempfile.mkdtemp(prefix="quillet-l10n-")
    try:
        marked = marked_texts(scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    wanted = set(marked) | book_texts()
    check(("Terminal", "Pass phrase: ") in wanted and ("Terminal", "yes") in wanted, "the marked texts were not found")
    problems = []
    for language in LANGUAGES:
        sources = ts_messages(os.path.join(ARGS.source, "translations", f"quillet_{language}.ts"))
        texts = catalogue(language)
        for context, text in sorted(wanted):
            kind, _ = sources.get((context, text), ("missing", ""))
            if kind is not None:
                problems.append(f"{language}: {context} {text!r} is {kind} in quillet_{language}.ts")
                continue
            translated = texts.pgettext(context + "|", text)
            where = f"{language}: {context} {text!r} -> {translated!r}"
            if translated == text and (language, text) not in SAME:
                problems.append(f"{where}: not translated in the catalogue")
                continue
            # A single word (a heading of book list) is a word of the language.
            if " " in text and set(KEPT.findall(text)) != set(KEPT.findall(translated)):
                problems.append(f"{where}: keeps {sorted(set(KEPT.findall(translated)))}, not "
                                f"{sorted(set(KEPT.findall(text)))}")
            # Prompts end in a space, texts may start with a blank line: the layout around them stays.
            lead = len(text) - len(text.lstrip(" \n"))
            trail = len(text) - len(text.rstrip(" \n"))
            if (translated[:lead], translated[len(translated) - trail:]) != (text[:lead], text[len(text) - trail:]) \
                    or translated.strip(" \n") != translated[lead:len(translated) - trail]:
                problems.append(f"{where}: the white space at its ends differs")
            if re.search(r"&[^&]", translated):
                problems.append(f"{where}: an access key in a terminal text")
            problems += layout_problems(where, text, translated)
        problems += yes_problems(language)
    check(not problems, "\n".join(problems))
    print(f"{len(wanted)} texts in {len(LANGUAGES)} languages")


def layout_problems(where, text, translated):
    """--help's texts: no line wider than 79 columns, an option's help 55, the second column where it was."""
    problems = []
    if text.startswith(("Usage: quillet-cli", "\nquillet-cli run [options]")):
        for line in translated.split("\n"):
            if columns(line) > 79:
                problems.append(f"{where}: a line of {columns(line)} columns")
            if re.match(r"  \S", line) and "  " in line[2:].rstrip():
                head = re.match(r"  \S+(?: \S+)*(?=  )", line)
                if head and len(line) - len(line[head.end():].lstrip(" ")) != 24:
                    problems.append(f"{where}: the second column of {line!r} moved")
    elif "\n" in text and not text.startswith("No challenge"):
        for line in translated.split("\n"):
            if columns(line) > 55:
                problems.append(f"{where}: an option's help line of {columns(line)} columns")
    return problems


def yes_problems(language):
    """The yes words are single words, shown in the question, and neither is the word for no."""
    letter, word = tr(language, "y"), tr(language, "yes")
    question = tr(language, "%1 (y/N, typing hidden)")
    problems = []
    for yes in (letter, word):
        if not yes or any(c.isspace() for c in yes) or yes != yes.lower():
            problems.append(f"{language}: the yes word {yes!r} is not one lower-case word")
    if f"({letter}/" not in question:
        problems.append(f"{language}: {question!r} does not show the yes letter {letter!r}")
    for no in (tr(language, "no"), tr(language, "no: nothing was typed"), tr(language, "no: nothing was sent")):
        if re.split(r"[\s:]", no)[0] in (letter, word):
            problems.append(f"{language}: {no!r} starts with a yes word")
    return problems


# --- quillet-cli ------------------------------------------------------------------------------

def group_cli():
    folder = tempfile.mkdtemp(prefix="quillet-l10n-")
    try:
        for language in [None, *LANGUAGES]:
            cli_texts(folder, language)
        english_first(folder)
        for language in LANGUAGES:
            cli_on_terminal(folder, language)
            run_question(folder, language, tr(language, "y"), answered=True)
        # A whole word only: the word with more after it is no, the English word is yes in any language.
        run_question(folder, "de", "jawohl", answered=False)
        run_question(folder, "fr", "yes", answered=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def cli_texts(folder, language):
    """--help, an error and a note in the language; what a script reads, the same in all of them."""
    name = language or "C"
    env = in_language(folder, language) if language else environment(folder, LANG="C")
    status, out, err = run([ARGS.cli, "--help"], env)
    _, english, _ = run([ARGS.cli, "--help"], environment(folder, LANG="C"))
    head = english[:english.index("  -m, --method")]
    check(status == 0 and out.startswith(tr(language, head)), f"{name}: --help starts otherwise:\n{out}")
    options = sorted(set(re.findall(r"(?<![\w-])--?[a-z0-9][a-z0-9-]*", english)))
    check(sorted(set(re.findall(r"(?<![\w-])--?[a-z0-9][a-z0-9-]*", out))) == options,
          f"{name}: --help names other options than {options}:\n{out}")
    first = tr(language, "print this help and exit")
    check(f"  -h, --help            {first}\n" in out, f"{name}: --help lacks {first!r} in its place:\n{out}")
    if language:
        check(out != english and all(columns(line) <= 79 for line in out.split("\n")), f"{name}: --help is\n{out}")

    status, out, err = run([ARGS.cli, "--bogus"], env)
    check((status, out, err) == (2, "", "quillet-cli: " + fill(tr(language, "unknown option '%1'"), "--bogus") + "\n"),
          f"{name}: --bogus gave {status} {out!r} {err!r}")

    # The answer, the response list and --init's line are the same words in every language.
    status, out, err = run([ARGS.cli, "--no-book", "otp-md5", "99", "TeSt"], env, PASS_PHRASE + "\n")
    check((status, out, err) == (0, ANSWER + "\n", ""), f"{name}: gave {status} {out!r} {err!r}")
    status, out, _ = run([ARGS.cli, "--no-book", "-e", "-n", "2", "otp-md5", "99", "TeSt"], env, PASS_PHRASE + "\n")
    check(status == 0 and out.startswith(f"99: word:{ANSWER}\n98: word:"), f"{name}: -e -n 2 gave {out!r}")
    status, out, _ = run([ARGS.cli, "--no-book", "--init", "--new-seed", "ab1234", "otp-md5", "99", "TeSt"], env,
                         PASS_PHRASE + "\n\n")
    check(status == 0 and re.fullmatch(rf"init-word:{ANSWER}:md5 499 ab1234:[A-Z]+( [A-Z]+){{5}}\n", out),
          f"{name}: --init gave {out!r}")

    # book: its list's headings, in columns that line up in any script, and its messages.
    book = dict(env, XDG_STATE_HOME=os.path.join(folder, f"book-{name}"))
    for challenge in (["otp-md5", "99", "TeSt"], ["otp-sha1", "50", "longerseed1"]):
        check(run([ARGS.cli, *challenge], book, PASS_PHRASE + "\n")[0] == 0, f"{name}: {challenge} failed")
    status, out, err = run([ARGS.cli, "book", "list"], book)
    rows = out.splitlines()
    headings = [tr(language, word) for word in ("METHOD", "SEED", "LOWEST", "LEFT", "WHEN", "HOST", "FLAGS")]
    check(status == 0 and len(rows) == 3 and re.fullmatch(" {2,}".join(map(re.escape, headings)), rows[0]) and rows[1].startswith("otp-md5 "),
          f"{name}: book list gave {status} {out!r} {err!r}")
    # Where each row's second field starts, in columns: after the first and its padding.
    starts = {columns(row[:len(row) - len(row.split(None, 1)[1])]) for row in rows}
    check(len(starts) == 1, f"{name}: book list's columns do not line up:\n{out}")
    status, _, err = run([ARGS.cli, "book", "forget", "otp-md5", "nosuch"], book)
    check((status, err) == (1, "quillet-cli: book forget: "
                            + fill(tr(language, "the seed book has no %1"), "otp-md5 nosuch") + "\n"),
          f"{name}: book forget gave {status} {err!r}")

    # A note of the seed book's, in the window's words, with the number filled in.
    status, _, err = run([ARGS.cli, "--no-book", "otp-md5", "3", "TeSt"], env, PASS_PHRASE + "\n")
    low = fill(tr(language, "Logins left on this seed after this one: %1. \"quillet-cli --init\" re-initialises it.",
                  "CPendraView"), "3")
    check(status == 0 and err == "quillet-cli: " + fill(tr(language, "note: %1"), low) + "\n",
          f"{name}: the low-count note is {err!r}")


def english_first(folder):
    """English first in LANGUAGE is English, as the window takes it, though a later language has a catalogue."""
    for settings in ({"LANG": "de_DE.UTF-8", "LANGUAGE": "en_GB:de"}, {"LANG": "fr_FR.UTF-8", "LANGUAGE": "en"},
                     {"LANG": "ja_JP.UTF-8", "LANGUAGE": "C"}, {"LANG": "C", "LANGUAGE": "de"}):
        status, _, err = run([ARGS.cli, "--bogus"], environment(folder, **settings))
        check(err == "quillet-cli: unknown option '--bogus'\n", f"{settings}: {err!r}")
    # A first language without a catalogue is passed over, as the window does.
    status, _, err = run([ARGS.cli, "--bogus"], environment(folder, LANG="fr_FR.UTF-8", LANGUAGE="it:de"))
    check(err == "quillet-cli: " + fill(tr("de", "unknown option '%1'"), "--bogus") + "\n", f"it:de: {err!r}")


def cli_on_terminal(folder, language):
    """The pass phrase asked on the terminal in the language, the answer printed as ever."""
    session = Terminal([ARGS.cli, "--no-book", "otp-md5", "99", "TeSt"], in_language(folder, language))
    try:
        session.read_until(tr(language, "Pass phrase: "))
        session.type(PASS_PHRASE + "\r")
        check(session.finish() == 0 and session.printed.decode() == ANSWER + "\n",
              f"{language}: on a terminal: {session.status} {session.printed!r}")
        check(PASS_PHRASE not in session.screen.decode(), f"{language}: the pass phrase was shown")
    finally:
        session.close()


def run_question(folder, language, typed, answered):
    """quillet-cli run in the language: a new seed at a low count asks first; `typed` answers the question."""
    sys.path.insert(0, os.path.join(ARGS.source, "tests", "cli"))
    import run_test
    run_test.CLI, run_test.FIXTURE = ARGS.cli, ARGS.fixture
    case_folder = tempfile.mkdtemp(dir=folder)
    challenge = "otp-md5 5 TeSt"
    case = run_test.Case(case_folder, options=["--no-dialog"],
                         env=dict(in_language(case_folder, language), LC_ALL=LANGUAGES[language] + ".UTF-8"))
    try:
        case.fixture.do("print", challenge + " ext, Response: ")
        session = case.session
        title = "\x1b]2;Quillet: " + fill(tr(language, "%1 answers %2"), "^\\", challenge) + "\x07"
        session.read_until(title.encode())
        session.press()
        session.read_until(run_test.RESET)
        shown = "Quillet: " + fill(tr(language, "%1 for %2"), challenge, run_test.HOST)
        session.read_until(shown.encode())
        question = fill(tr(language, run_test_text("kSeedBookNewLowCountMessage"), "Askpass"), "5")
        session.read_until(f"Quillet: {question}".encode())
        session.read_until(fill(tr(language, "%1 (y/N, typing hidden)"), tr(language, "Answer anyway?")).encode())
        session.type(typed + "\r")
        if not answered:
            session.read_until((tr(language, "no: nothing was typed") + "\r\n").encode())
            case.end(b"")
            check(typed.encode() not in session.screen, f"{language}: the answer to the question was shown")
            return
        session.read_until((tr(language, "yes") + "\r\n").encode())
        session.read_until(fill(tr(language, "Pass phrase for %1 (Enter alone: nothing): "), challenge).encode())
        session.type(PASS_PHRASE + "\r")
        session.read_until(("Quillet: " + tr(language, "answered")).encode())
        note = fill(tr(language, run_test_text("kSeedBookLowCountMessage"), "CPendraView"), "5")
        session.read_until(("Quillet: " + fill(tr(language, "note: %1"), note)).encode())
        case.end((run_test.computed(challenge, PASS_PHRASE) + "\r").encode())
    except run_test.Failure as failure:
        raise Failure(f"{language}, {typed!r}: {failure}; the screen: {case.session.screen[-600:]!r}")
    finally:
        case.close()


def run_test_text(name):
    """A text of book/seed_book_messages.h by its name."""
    with open(os.path.join(ARGS.source, "book", "seed_book_messages.h"), encoding="utf-8") as f:
        header = f.read()
    body = re.search(rf'inline constexpr char {name}\[\] =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', header).group(1)
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', body)).replace('\\"', '"')


# --- quillet-askpass --------------------------------------------------------------------------

def group_askpass():
    folder = tempfile.mkdtemp(prefix="quillet-l10n-")
    try:
        for language in [None, *LANGUAGES]:
            askpass_answers(folder, language)
            askpass_refuses(folder, language)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def askpass_env(folder, language):
    case = tempfile.mkdtemp(dir=folder)
    return in_language(case, language) if language else environment(case, LANG="C")


def askpass_answers(folder, language):
    """A challenge at a low count on a seed it does not know: the question, the yes word, the pass phrase."""
    session = Terminal([ARGS.askpass, "otp-md5 5 TeSt"], askpass_env(folder, language))
    try:
        session.read_until(tr(language, "The server's prompt:") + "\r\n")
        session.read_until(fill(tr(language, run_test_text("kSeedBookNewLowCountMessage"), "Askpass"), "5"))
        session.read_until(fill(tr(language, "%1 (y/N, typing hidden)"), tr(language, "Answer anyway?")))
        session.type(tr(language, "yes") + "\r")
        session.read_until(tr(language, "yes") + "\r\n")
        session.read_until(fill(tr(language, "Pass phrase for %1: "), "otp-md5 5 TeSt"))
        session.type(PASS_PHRASE + "\r")
        low = fill(tr(language, run_test_text("kSeedBookLowCountMessage"), "CPendraView"), "5")
        session.read_until("quillet-askpass: " + low)
        check(session.finish() == 0 and session.printed.decode().split() == subprocess.run(
            [ARGS.cli, "--no-book", "otp-md5", "5", "TeSt"], input=PASS_PHRASE + "\n", capture_output=True,
            text=True, env=environment(folder, LANG="C"), timeout=TIMEOUT).stdout.split(),
              f"{language or 'C'}: printed {session.printed!r}")
    finally:
        session.close()


def askpass_refuses(folder, language):
    """A prompt it refuses: the dialog's reason, from the catalogue's Askpass context, on the terminal."""
    session = Terminal([ARGS.askpass, "x" * 3000], askpass_env(folder, language))
    try:
        check(session.finish() == 1, f"{language}: status {session.status}")
        reason = tr(language, "The server's prompt is longer than 2 KiB.", "Askpass")
        said = "quillet-askpass: " + reason + " " + tr(language, "Nothing was answered.", "Askpass")
        check(said in session.screen.decode(), f"{language or 'C'}: the terminal shows {session.screen.decode()!r}")
    finally:
        session.close()


# --- RFC 2289's vectors under tr_TR ------------------------------------------------------------

def group_vectors():
    folder = tempfile.mkdtemp(prefix="quillet-l10n-")
    try:
        env = environment(folder, LC_ALL="tr_TR.UTF-8", LANG="tr_TR.UTF-8")
        rows = 0
        for name in ("rfc2289-vectors.tsv", "seed-case-vectors.tsv"):
            with open(os.path.join(ARGS.source, "tests", "data", name), encoding="utf-8") as f:
                lines = f.read().splitlines()[1:]
            for line in lines:
                method, pass_phrase, seed, count, hex_value, words = line.split("\t")
                for options, expected in (([], words), (["-x"], " ".join(
                        hex_value[i:i + 4] for i in range(0, 16, 4)))):
                    sha1 = ["--sha1-rfc-order"] if method == "otp-sha1" else []
                    status, out, err = run([ARGS.cli, "--no-book", *sha1, *options, method, count, seed], env,
                                           pass_phrase + "\n")
                    check(status == 0 and out == expected + "\n",
                          f"tr_TR: {method} {count} {seed} {options}: {status} {out!r} {err!r}")
                rows += 1
        # Turkish case rules would make I a dotless i and i a dotted I: seeds are lower-cased by ASCII's.
        answers = {seed: run([ARGS.cli, "--no-book", "otp-md5", "7", seed], env, PASS_PHRASE + "\n")[1]
                   for seed in ("iiii9", "IIII9", "IiIi9")}
        check(len(set(answers.values())) == 1 and answers["iiii9"].strip(), f"tr_TR: seeds by case: {answers}")
        c = run([ARGS.cli, "--no-book", "otp-md5", "7", "IIII9"], environment(folder, LANG="C"), PASS_PHRASE + "\n")
        check(c[1] == answers["IIII9"], f"tr_TR gives {answers['IIII9']!r}, the C locale {c[1]!r}")
        print(f"{rows} vectors")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


GROUPS = {"locales": group_locales, "catalogues": group_catalogues, "cli": group_cli, "askpass": group_askpass,
          "vectors": group_vectors}


def main():
    global ARGS
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("group", choices=GROUPS)
    for option in ("build-locales", "cli", "askpass", "localedir", "source", "lupdate", "fixture"):
        parser.add_argument(f"--{option}", default="")
    ARGS = parser.parse_args()
    try:
        GROUPS[ARGS.group]()
    except Failure as failure:
        print(f"FAIL: {ARGS.group}: {failure}")
        sys.exit(1)
    print(f"ok: {ARGS.group}")


if __name__ == "__main__":
    main()
