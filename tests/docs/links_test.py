#!/usr/bin/env python3
"""Every relative link in README.md and docs/*.md leads somewhere: the file or
folder exists inside the repository, and an anchor (#heading) names a heading
of the page it points into, made into an anchor as GitHub does it. Links to
http, https and mailto are taken as written, never fetched.

usage: links_test.py ROOT          checks ROOT/README.md and ROOT/docs/*.md
       links_test.py --self-test   the checker on small pages of its own
"""

import glob
import os
import re
import sys
import tempfile
import unicodedata
import unittest
import urllib.parse

EXTERNAL = ("http", "https", "mailto")

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
ATX = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
CODE_SPAN = re.compile(r"(`+)(.+?)(?<!`)\1(?!`)")
# The target of an inline link or image; one level of parentheses may sit in it.
INLINE = re.compile(r"\]\(\s*(<[^>\n]*>|(?:[^\s()]|\([^\s()]*\))*)(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML_ANCHOR = re.compile(r"<a\s[^>]*\b(?:id|name)\s*=\s*[\"']([^\"']+)[\"']", re.IGNORECASE)
SCHEME = re.compile(r"^([A-Za-z][A-Za-z0-9+.-]*):")


def heading_text(markdown):
    """What a heading shows: code spans, links and images reduced to their text."""
    text = CODE_SPAN.sub(lambda m: m.group(2).strip(), markdown)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    return text.strip()


def slug(text):
    """GitHub's anchor for a heading's text: lower case, each space a "-", and
    every character but letters, digits, marks, "-" and "_" dropped."""
    kept = []
    for c in text.lower():
        if c == " ":
            kept.append("-")
        elif c in "-_" or unicodedata.category(c)[0] in "LNM":
            kept.append(c)
    return "".join(kept)


class Slugger:
    """A repeated heading gets -1, -2, ... and a made-up name never takes one
    that is already in use, as on GitHub."""

    def __init__(self):
        self.occurrences = {}

    def __call__(self, text):
        original = result = slug(text)
        while result in self.occurrences:
            self.occurrences[original] += 1
            result = f"{original}-{self.occurrences[original]}"
        self.occurrences[result] = 0
        return result


def outside_code(lines):
    """(line number, line) of the lines not in a fenced code block."""
    fence = None
    for number, line in enumerate(lines, 1):
        match = FENCE.match(line)
        if fence is None:
            if match:
                fence = match.group(1)
                continue
            yield number, line
        elif match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence) \
                and not line.strip().lstrip(fence[0]):
            fence = None


def anchors(text):
    slugger = Slugger()
    found = set()
    previous = None
    for number, line in outside_code(text.split("\n")):
        atx = ATX.match(line)
        if atx:
            found.add(slugger(heading_text(atx.group(2) or "")))
            previous = None
            continue
        # A paragraph's line over === or --- is a heading too (a table's ruler has bars).
        if SETEXT.match(line) and previous is not None and previous[0] == number - 1:
            found.add(slugger(heading_text(previous[1])))
            previous = None
            continue
        found.update(HTML_ANCHOR.findall(line))
        previous = (number, line) if line.strip() else None
    return found


def links(text):
    """(line number, target) of every link and image outside code."""
    for number, line in outside_code(text.split("\n")):
        plain = CODE_SPAN.sub("code", line)
        reference = REFERENCE.match(plain)
        if reference:
            yield number, reference.group(1)
        for match in INLINE.finditer(plain):
            yield number, match.group(1)


class Checker:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.pages = {}

    def anchors_of(self, path):
        if path not in self.pages:
            with open(path, encoding="utf-8") as f:
                self.pages[path] = anchors(f.read())
        return self.pages[path]

    def problem(self, page, target):
        """Why target, written in page, leads nowhere; None when it resolves."""
        if target.startswith("<") and target.endswith(">"):
            target = target[1:-1]
        scheme = SCHEME.match(target)
        if scheme:
            if scheme.group(1).lower() in EXTERNAL:
                return None
            return f"{scheme.group(1)}: is not a link a reader can follow"
        if not target:
            return "empty link"
        path, _, fragment = target.partition("#")
        path = urllib.parse.unquote(path)
        if not path:
            resolved = page
        elif path.startswith("/"):
            resolved = os.path.join(self.root, path.lstrip("/"))
        else:
            resolved = os.path.join(os.path.dirname(page), path)
        resolved = os.path.realpath(resolved)
        if os.path.commonpath([resolved, self.root]) != self.root:
            return "leads out of the repository"
        if not os.path.exists(resolved):
            return "no such file"
        if fragment and os.path.isfile(resolved) and resolved.endswith(".md"):
            if urllib.parse.unquote(fragment) not in self.anchors_of(resolved):
                return f"no heading #{fragment} in {os.path.relpath(resolved, self.root)}"
        return None

    def check(self, pages):
        problems = []
        for page in pages:
            page = os.path.realpath(page)
            with open(page, encoding="utf-8") as f:
                text = f.read()
            for number, target in links(text):
                reason = self.problem(page, target)
                if reason:
                    problems.append((os.path.relpath(page, self.root), number, target, reason))
        return problems


def pages_of(root):
    return [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))


class SlugTest(unittest.TestCase):
    def test_headings_as_github_names_them(self):
        cases = [
            ("The seed book", "the-seed-book"),
            ("Serial logins: `quillet-cli run`", "serial-logins-quillet-cli-run"),
            ("Sanitizers, fuzzing and memcheck", "sanitizers-fuzzing-and-memcheck"),
            ("ssh logins: quillet-askpass", "ssh-logins-quillet-askpass"),
            ("What it keeps (and why) -- 2.0!", "what-it-keeps-and-why----20"),
            ("keep_under_scores and  two spaces", "keep_under_scores-and--two-spaces"),
            ("Übersetzung: Größe", "übersetzung-größe"),
            ("A [linked](other.md) **bold** heading", "a-linked-bold-heading"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(slug(heading_text(text)), expected)

    def test_repeated_headings_are_numbered(self):
        slugger = Slugger()
        names = [slugger(t) for t in ["Tests", "Tests", "Tests-1", "Tests", "Other"]]
        self.assertEqual(names, ["tests", "tests-1", "tests-1-1", "tests-2", "other"])


class CheckerTest(unittest.TestCase):
    PAGE = """\
# Guide

## Tests
## Tests
Setext heading
--------------

| a | b |
| --- | --- |

```sh
# not a heading
see [code](missing-in-fence.md)
```

[ok file](other.md) [ok anchor](other.md#far-away) [ok here](#tests-1) [ok setext](#setext-heading)
[ok folder](sub) [ok external](https://example.org/x#y) [ok mail](mailto:a@example.org)
[ok image](pic.png "title") [ok angle](<other.md#far-away>) `[in code](missing-in-span.md)`
<a name="made-by-hand"></a>[ok html](#made-by-hand)
[bad file](missing.md)
[bad anchor](other.md#nowhere) [bad here](#tests-2) [not a heading](#not-a-heading)
[bad case](#Tests)
[a link
over two lines](missing-too.md)
[out](../outside.md) [local](file:///etc/passwd)
[ref]: missing-ref.md
"""
    OTHER = "# Far away\n"

    def test_every_broken_link_is_found_and_only_those(self):
        with tempfile.TemporaryDirectory() as parent:
            root = os.path.join(parent, "repo")
            os.makedirs(os.path.join(root, "sub"))
            files = {"guide.md": self.PAGE, "other.md": self.OTHER, "pic.png": "", "../outside.md": "# Out\n"}
            for name, text in files.items():
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(text)
            found = [(line, target) for _, line, target, _ in Checker(root).check([os.path.join(root, "guide.md")])]
        self.assertEqual(found, [
            (20, "missing.md"),
            (21, "other.md#nowhere"), (21, "#tests-2"), (21, "#not-a-heading"),
            (22, "#Tests"),
            (24, "missing-too.md"),
            (25, "../outside.md"), (25, "file:///etc/passwd"),
            (26, "missing-ref.md"),
        ])


def main(argv):
    if argv[1:] == ["--self-test"]:
        program = unittest.main(argv=argv[:1], exit=False, verbosity=2)
        return 0 if program.result.wasSuccessful() else 1
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[1]
    pages = pages_of(root)
    problems = Checker(root).check(pages)
    for page, number, target, reason in problems:
        print(f"{page}:{number}: {target}: {reason}")
    print(f"{len(pages)} pages checked, {len(problems)} broken links")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
