#!/usr/bin/python3
"""The built site in a real browser: the same tests in each engine.

    e2e_test.py --engine chromium|webkit --dist DIR --axe axe.min.js --web-source DIR [--screenshot PNG] [unittest args]

Each test serves the site on 127.0.0.1 from a server of its own, which it can
stop, and starts a browser with a new empty profile.

Chromium runs headless under chromedriver. WebKitGTK is MiniBrowser under
WebKitWebDriver, on the display it is given (Xvfb). What an engine cannot
check is skipped there with the reason, or left out of a test with a comment:
- only Chromium tells which requests a page sent, whether the page is
  installable, and emulates touch and the dark theme;
- WebKitGTK's window is at least 447 px wide, so its phone layout is checked in
  a 360 px frame, without touch or the dark theme; it takes the page's
  languages from the system's locale, which a test cannot set for one browser;
  WebDriver gives no console there, so errors and policy violations are the
  page's own events, watched from just after each load, and the console at a
  load is MiniBrowser's own output when run by itself, read in a test of its own.
"""

import argparse
import base64
import functools
import hashlib
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGS = None
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
VIOLATIONS = (
    "window.__violations = [];"
    "document.addEventListener('securitypolicyviolation',"
    " (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI));"
)
# Errors and policy violations as the page itself sees them; for engines whose
# driver shows no console.
WATCH_ERRORS = (
    "window.__errors = window.__errors || [];"
    "if (!window.__watching) { window.__watching = true;"
    " window.addEventListener('error', (e) => window.__errors.push('error: ' + e.message));"
    " window.addEventListener('unhandledrejection', (e) => window.__errors.push('rejection: ' + e.reason));"
    " document.addEventListener('securitypolicyviolation',"
    " (e) => window.__errors.push('policy: ' + e.violatedDirective + ' ' + e.blockedURI)); }"
)

BAD_CHALLENGE = "Challenge must be in the format of [iter] <space> [seed]!"
UNKNOWN_METHOD = "Unknown OTP generation method!"
PASS_PHRASE_TOO_LONG = "The password must not be longer than 65536 characters!"
RFC_ANSWER = "BAIL TUFT BITS GANG CHEF THY "
BOOK_HEADER = re.compile(r"quillet-seed-book 2\nsalt [0-9a-f]{32}\n")
CHECK_FAILED = "This is not the pass phrase you used for this seed before."
GIVEN_AWAY = (
    "An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. "
    '"quillet-cli --init" re-initialises the seed.'
)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        # Files come from the service worker's caches or from here, never from the
        # browser's own cache, which would hide a file the service worker lost.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        if self.path == "/phone-frame.html":
            # The page in a frame of a phone's size, for an engine whose window cannot be that narrow.
            body = (
                b'<!doctype html><meta charset="utf-8"><style>body{margin:0}iframe{border:0}</style>'
                b'<iframe id="phone" src="./" width="360" height="640"></iframe>'
            )
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


class Site:
    """The folder served on 127.0.0.1 at a port that stays the same across restarts."""

    def __init__(self, folder):
        self.folder = folder
        self.server = None
        self.port = 0

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.folder)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


def new_browser(profile, width=1024, height=768, language=None, flags=()):
    if ARGS.engine == "webkit":
        return new_webkit(profile, width, height, language)
    if ARGS.engine == "firefox":
        return FirefoxDriver(profile, width, height, language)
    options = webdriver.ChromeOptions()
    if language:
        options.add_argument(f"--lang={language}")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.binary_location = "/usr/bin/chromium"
    for flag in (
        "--headless=new",
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-dev-shm-usage",
        f"--window-size={width},{height}",
        f"--user-data-dir={profile}",
        *flags,
    ):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class FirefoxElement:
    """An element as the tests use one, found afresh by a script on every use."""

    def __init__(self, driver, locate):
        self.driver = driver
        self.locate = locate

    def _run(self, body):
        return self.driver.execute_script(f"const e = {self.locate}; {body}")

    def get_property(self, name):
        return self._run(f"return e[{json.dumps(name)}];")

    def get_attribute(self, name):
        return self._run(f"return e.getAttribute({json.dumps(name)});")

    @property
    def text(self):
        return self._run("return e.innerText.trim();")

    def is_selected(self):
        return self._run("return Boolean(e.checked || e.selected);")

    def clear(self):
        self._run("e.value = ''; e.dispatchEvent(new Event('input', {bubbles: true})); e.dispatchEvent(new Event('change', {bubbles: true}));")

    def click(self):
        self.driver.call("click", target=self.locate)

    def send_keys(self, *values):
        self.driver.call("keys", target=self.locate, text="".join(values))


class FirefoxSwitch:
    def __init__(self, driver):
        self.driver = driver

    @property
    def active_element(self):
        return FirefoxElement(self.driver, "document.activeElement")

    def default_content(self):
        pass


class FirefoxDriver:
    """What the tests ask of a Selenium driver, done by puppeteer-core over WebDriver BiDi (firefox_bridge.mjs)."""

    def __init__(self, profile, width, height, language):
        self.process = subprocess.Popen(
            [ARGS.node, os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_bridge.mjs"),
             ARGS.npm, profile, str(width), str(height), language or ""],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
        )
        self.next_id = 0
        hello = self.process.stdout.readline()
        if not hello:
            raise RuntimeError("Firefox did not start")
        self.switch_to = FirefoxSwitch(self)

    def call(self, op, **fields):
        self.next_id += 1
        self.process.stdin.write(json.dumps({"id": self.next_id, "op": op, **fields}) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise WebDriverException(f"{op}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.call("get", url=url)

    def execute_script(self, body, *args):
        return self.call("evaluate", expression=f"(function () {{ {body}\n}}).apply(null, {json.dumps(args)})")

    def execute_async_script(self, body, *args):
        return self.call(
            "evaluate",
            expression=f"new Promise((done) => (function () {{ {body}\n}}).apply(null, [...{json.dumps(args)}, done]))",
        )

    def set_script_timeout(self, seconds):
        pass

    def find_element(self, by, value):
        assert by == By.ID
        return FirefoxElement(self, f"document.getElementById({json.dumps(value)})")

    def find_elements(self, by, value):
        selector = value if by == By.CSS_SELECTOR else value.lower()
        count = self.execute_script("return document.querySelectorAll(arguments[0]).length", selector)
        return [FirefoxElement(self, f"document.querySelectorAll({json.dumps(selector)})[{i}]") for i in range(count)]

    def select(self, element_id, text):
        self.call("select", target=f"#{element_id}", value=text)

    def preload(self, source):
        self.call("preload", source=source)

    def set_viewport(self, width, height):
        self.call("viewport", width=width, height=height)

    def get_log(self, kind):
        assert kind == "browser"
        return [{"level": "SEVERE", "message": m} for m in self.call("errors")]

    def get_cookies(self):
        return self.call("cookies")

    def save_screenshot(self, file):
        self.call("screenshot", file=file)

    def quit(self):
        try:
            self.call("quit")
        finally:
            self.process.wait(30)


def new_webkit(profile, width, height, language):
    os.makedirs(profile, exist_ok=True)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    # MiniBrowser keeps its data under XDG_DATA_HOME and XDG_CACHE_HOME, and
    # takes the page's languages from the environment's.
    saved = dict(os.environ)
    os.environ.update(XDG_DATA_HOME=os.path.join(profile, "data"), XDG_CACHE_HOME=os.path.join(profile, "cache"))
    if language:
        os.environ["LANGUAGE"] = ":".join(tag.replace("-", "_") for tag in language.split(","))
    try:
        driver = webdriver.WebKitGTK(
            executable_path="/usr/bin/WebKitWebDriver", options=options, service_log_path=os.path.join(profile, "driver.log")
        )
    finally:
        os.environ.clear()
        os.environ.update(saved)
    driver.set_window_size(width, height)
    return driver


class WebAppTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quillet-web-")
        self.site = Site(ARGS.dist)
        self.site.start()
        self.driver = new_browser(os.path.join(self.folder, "profile"))
        self.chromium = ARGS.engine == "chromium"
        # Engines whose console the driver reads; the others' is the page's own events.
        self.console = ARGS.engine in ("chromium", "firefox")
        # Policy violations anywhere in the page are collected from the start.
        if self.chromium:
            self.watch_from_the_start()
        elif ARGS.engine == "firefox":
            self.driver.preload(VIOLATIONS)

    def watch_from_the_start(self):
        self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument",
            {
                "source": VIOLATIONS
            },
        )

    def tearDown(self):
        try:
            self.driver.switch_to.default_content()
            if self.console:
                errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
            else:
                errors = self.page_errors()
            violations = self.driver.execute_script("return window.__violations || []")
        finally:
            self.driver.quit()
            self.site.stop()
            shutil.rmtree(self.folder, ignore_errors=True)
        self.assertEqual(errors, [], "errors in the console")
        self.assertEqual(violations, [], "content security policy violations")

    # -- helpers --

    def page_errors(self):
        try:
            return self.driver.execute_script("return window.__errors || []")
        except Exception:  # a page that is gone has nothing to say
            return []

    def open(self, url=None):
        if not self.console:
            # What the page leaving saw; the next one is watched afresh.
            self.assertEqual(self.page_errors(), [], "errors in the page")
        self.driver.get(url or self.site.url)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.readyState === 'complete' && document.body.dataset.ready === 'true'")
        )
        if not self.console:
            self.driver.execute_script(WATCH_ERRORS)

    def needs(self, engines, what):
        if ARGS.engine not in engines:
            self.skipTest(f"{ARGS.engine} cannot check {what}")

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.el(element_id).get_property("value")

    def method(self):
        return self.driver.execute_script("return document.getElementById('method').selectedIndex")

    def fill(self, method, challenge, password):
        if method is not None:
            self.choose(method)
        field = self.el("challenge")
        field.clear()
        field.send_keys(challenge)
        field = self.el("password")
        field.clear()
        field.send_keys(password)

    def choose(self, method):
        if ARGS.engine == "firefox":
            self.driver.select("method", method)
        else:
            Select(self.el("method")).select_by_visible_text(method)

    def wait_for(self, condition, timeout=20):
        WebDriverWait(self.driver, timeout).until(lambda d: condition())

    def wait_for_result(self, previous=""):
        self.wait_for(lambda: self.value("result") != previous)
        self.wait_until_idle()
        return self.value("result")

    def wait_until_idle(self):
        """Until the page is done with a calculation, the seed book written."""
        self.wait_for(lambda: self.el("form").get_attribute("aria-busy") == "false")

    def storage(self):
        return self.driver.execute_script(
            "const all = {}; for (let i = 0; i < localStorage.length; ++i) {"
            " const k = localStorage.key(i); all[k] = localStorage.getItem(k); } return all;"
        )

    def dialog_open(self, element_id):
        return self.driver.execute_script(f"return document.getElementById('{element_id}').open")

    def wait_for_service_worker(self):
        self.wait_for(
            lambda: self.driver.execute_script(
                "return navigator.serviceWorker.controller !== null"
                " && navigator.serviceWorker.controller.state === 'activated'"
            ),
            timeout=30,
        )

    def axe(self, what):
        with open(ARGS.axe, encoding="utf-8") as f:
            source = f.read()
        self.driver.execute_script(source)
        self.driver.set_script_timeout(60)
        results = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {resultTypes: ['violations']})"
            ".then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' '))))"
            ".catch((e) => done(['axe failed: ' + e]));"
        )
        self.assertEqual(results, [], f"axe on {what}")

    # -- the form --

    def test_rfc_example_typed_and_answered_with_enter(self):
        self.open()
        self.assertEqual(self.method(), 0, "otp-md4 on the first visit")
        self.assertEqual(self.value("challenge"), "")
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("password").send_keys(Keys.ENTER)
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        self.assertEqual(self.value("challenge"), "98 TeSt")
        self.assertEqual(self.value("password"), "")
        self.assertEqual(self.method(), 1)
        # Read as its text: a hidden element has no rendered text in every engine.
        self.assertEqual(self.el("announce").get_property("textContent").strip(), "Result: " + RFC_ANSWER.strip())

    def test_seeds_of_every_case_answer_as_in_lower_case(self):
        self.open()
        with open(os.path.join(ARGS.data, "seed-case-vectors.tsv"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f][1:]
        for method, pass_phrase, seed, count, _, words in rows:
            if method != "otp-md5":
                continue
            previous = self.value("result")
            self.fill(method, f"{count} {seed}", pass_phrase)
            self.el("calculate").click()
            self.assertEqual(self.wait_for_result(previous), words + " ", f"{method} {count} {seed}")

    def test_copy_gives_the_answer_without_the_trailing_space(self):
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        # What the clipboard is given, through the clipboard's own call and through
        # the older copy command a browser without it falls back to.
        for refused in (False, True):
            with self.subTest(clipboard_refused=refused):
                self.driver.execute_script(
                    "window.__copied = [];"
                    "navigator.clipboard.writeText = (text) => arguments[0]"
                    " ? Promise.reject(new DOMException('refused', 'NotAllowedError'))"
                    " : (window.__copied.push(text), Promise.resolve());"
                    "if (arguments[0]) document.addEventListener('copy', (e) => { const r = document.getElementById('result');"
                    " window.__copied.push(r.value.slice(r.selectionStart, r.selectionEnd)); }, { once: true });",
                    refused,
                )
                self.el("copy").click()
                self.wait_for(lambda: self.driver.execute_script("return window.__copied.length") > 0)
                self.assertEqual(self.driver.execute_script("return window.__copied"), [RFC_ANSWER.strip()])
        self.assertEqual(self.value("result"), RFC_ANSWER, "the field shows the answer as it was")

    def test_next_challenge_and_settings_survive_a_reload_and_nothing_else_is_kept(self):
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for_result()
        self.open()
        self.assertEqual(self.method(), 1)
        self.assertEqual(self.value("challenge"), "98 TeSt")
        self.assertEqual(self.value("password"), "")
        self.assertEqual(self.value("result"), "")
        stored = self.storage()
        book = stored.pop("SeedBook")
        self.assertEqual(stored, {"Settings/LastMethod": "1", "Settings/LastChallenge": "98 TeSt"})
        # The seed book: its salt and the entry, with no pass phrase and no answer in it.
        header = BOOK_HEADER.match(book)
        self.assertTrue(header, book)
        self.assertRegex(book[header.end():], r"^otp-md5 test 99 [0-9]+ [0-9a-f]{4} - - 0\n$")
        for secret in ["This is a test.", *RFC_ANSWER.split()]:
            self.assertNotIn(secret.lower(), book.lower())
        self.assertEqual(self.driver.get_cookies(), [])
        self.assertEqual(self.driver.execute_script("return sessionStorage.length"), 0)
        # Choosing a method is stored at once; calculating does not store it.
        self.choose("otp-rmd160")
        self.assertEqual(self.storage()["Settings/LastMethod"], "3")

    def test_pasted_server_line_selects_its_method(self):
        self.open()
        self.fill("otp-md4", "otp-md5 99 TeSt ext", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        self.assertEqual(self.method(), 1)
        self.assertEqual(self.value("challenge"), "98 TeSt")
        self.assertEqual(self.storage()["Settings/LastMethod"], "1")

    def test_bad_challenge_and_unknown_method_show_the_fixed_messages(self):
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for_result()
        self.fill(None, "99", "secret typed")
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("message"))
        self.assertEqual(self.el("message-body").text, BAD_CHALLENGE)
        self.assertEqual(self.el("message").get_attribute("role"), "alertdialog")
        self.axe("a message")
        self.el("message-ok").send_keys(Keys.ENTER)
        self.wait_for(lambda: not self.dialog_open("message"))
        # The form keeps what was typed, and nothing is stored.
        self.assertEqual(self.value("challenge"), "99")
        self.assertEqual(self.value("password"), "secret typed")
        self.assertEqual(self.value("result"), RFC_ANSWER)
        self.assertEqual(self.storage()["Settings/LastChallenge"], "98 TeSt")

        # A stored method outside the list leaves it without a selection.
        self.driver.execute_script("localStorage.setItem('Settings/LastMethod', '7')")
        self.open()
        self.assertEqual(self.method(), -1)
        self.fill(None, "98 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("message"))
        self.assertEqual(self.el("message-body").text, UNKNOWN_METHOD)
        self.el("message-ok").click()
        self.assertEqual(self.value("password"), "This is a test.")
        self.choose("otp-md5")
        self.el("calculate").click()
        self.wait_for(lambda: self.value("challenge") == "97 TeSt")
        self.assertNotEqual(self.value("result"), RFC_ANSWER)

        # A pass phrase longer than the module takes: a message of its own, and the field keeps it.
        self.driver.execute_script("document.getElementById('password').value = 'x'.repeat(131072)")
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("message"))
        self.assertEqual(self.el("message-body").text, PASS_PHRASE_TOO_LONG)
        self.el("message-ok").click()
        self.assertEqual(self.driver.execute_script("return document.getElementById('password').value"), "x" * 131072)
        self.assertEqual(self.value("challenge"), "97 TeSt")

    def test_sha1_as_rfc_2289_is_stored_at_once_and_answers_the_rfc_vectors(self):
        self.open()
        self.assertFalse(self.el("sha1-rfc").is_selected())
        self.fill("otp-sha1", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        form_order = self.wait_for_result()
        self.assertNotEqual(form_order, self.rfc_sha1_words(99, "TeSt"))
        self.el("sha1-rfc").click()
        self.assertEqual(self.storage().get("Settings/Sha1RfcOrder"), "1")
        self.fill(None, "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(form_order), self.rfc_sha1_words(99, "TeSt"))
        self.open()
        self.assertTrue(self.el("sha1-rfc").is_selected())
        self.el("sha1-rfc").click()
        self.assertEqual(self.storage().get("Settings/Sha1RfcOrder"), "0")
        self.open()
        self.assertFalse(self.el("sha1-rfc").is_selected(), "a stored 0 read as on")

    # -- the seed book --

    def book_entries(self):
        book = self.storage().get("SeedBook", "")
        header = BOOK_HEADER.match(book)
        self.assertTrue(header, book)
        return header.group(0), book[header.end():].splitlines()

    @staticmethod
    def book_check(pass_phrase, header):
        """The book's check of a pass phrase with the salt of `header`, by Python's own PBKDF2."""
        salt = bytes.fromhex(header.split()[-1])
        key = hashlib.pbkdf2_hmac("sha1", bytes(ord(c) & 0xFF for c in pass_phrase), salt, 800000, 2)
        return key.hex()

    def test_seed_book_questions_answer_nothing_by_default_and_answering_anyway_records(self):
        self.open()
        self.assertTrue(self.el("remember-seeds").is_selected())
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        self.assertEqual(self.el("notes").text, "")
        header, entries = self.book_entries()

        # Another pass phrase: a question whose default, Enter, answers nothing.
        self.fill(None, "98 TeSt", "This is a tesT.")
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("question"))
        self.assertEqual(self.el("question-body").text, CHECK_FAILED)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "question-cancel")
        self.assertEqual(self.el("question").get_attribute("role"), "alertdialog")
        self.axe("a question")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: not self.dialog_open("question"))
        self.wait_until_idle()
        self.assertEqual(self.value("result"), RFC_ANSWER)
        self.assertEqual(self.value("challenge"), "98 TeSt")
        self.assertEqual(self.book_entries(), (header, entries))

        # 48 counts skipped: Escape answers nothing either; "Answer anyway" answers, says on this very
        # answer that it gave the counts above away, and records it as forced: the check of the
        # unconfirmed entry is replaced by the new pass phrase's.
        skipped = (
            "The server asks for count 50, but count 99 was already answered for this seed. This answer would "
            "give away 48 logins: whoever sees it can compute the answers for every count above it. A fake "
            "server asks for a low count to collect many logins at once."
        )
        for go_on, pass_phrase, questions in (
            (False, "This is a test.", [skipped]),
            (True, "This is a tesT.", [CHECK_FAILED, skipped]),
        ):
            self.fill(None, "50 TeSt", pass_phrase)
            self.el("calculate").click()
            self.wait_for(lambda: self.dialog_open("question"))
            # One paragraph each, read as such: engines join paragraphs' text differently.
            paragraphs = self.driver.execute_script(
                "return Array.from(document.querySelectorAll('#question-body p'), (p) => p.textContent)"
            )
            self.assertEqual(paragraphs, questions)
            if go_on:
                self.el("question-go").click()
                self.wait_for(lambda: self.value("challenge") == "49 TeSt")
            else:
                self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                self.wait_for(lambda: not self.dialog_open("question"))
                self.wait_until_idle()
                self.assertEqual(self.value("challenge"), "50 TeSt")
                self.assertEqual(self.book_entries(), (header, entries))
        self.assertNotEqual(self.value("result"), RFC_ANSWER)
        self.assertEqual(self.el("notes").text, GIVEN_AWAY)
        self.wait_for(lambda: self.book_entries()[1][0].startswith("otp-md5 test 50 "))
        self.assertRegex(self.book_entries()[1][0], rf" {self.book_check('This is a tesT.', header)} g - 0$")

        # A low count of a seed the book does not know: answered, with its note.
        self.fill(None, "3 other", "This is a test.")
        self.el("calculate").click()
        self.wait_for(lambda: self.value("challenge") == "2 other")
        self.assertEqual(
            self.el("notes").text,
            'Logins left on this seed after this one: 3. "quillet-cli --init" re-initialises it.',
        )
        self.wait_for(lambda: len(self.book_entries()[1]) == 2)
        self.assertEqual(self.book_entries()[0], header)

        # The next challenge the page filled in, answered as it stands, is no sign that the server
        # took the answer before: the check stays unconfirmed. Typed, the same challenge is.
        check = self.book_check("This is a test.", header)
        for count, typed, flags in ((2, False, "-"), (1, True, "c")):
            if typed:
                self.fill(None, f"{count} other", "This is a test.")
            else:
                self.assertEqual(self.value("challenge"), f"{count} other")
                self.el("password").send_keys("This is a test.")
            self.el("calculate").click()
            self.wait_for(lambda: self.value("challenge") == f"{count - 1} other")
            self.wait_until_idle()
            self.assertRegex(self.book_entries()[1][-1], rf"^otp-md5 other {count} \d+ {check} {flags} - 0$")

    def test_seed_book_is_written_only_while_no_other_page_reads_it(self):
        self.open()
        # Another page reading the book, stood in for by a shared hold of the lock.
        self.driver.execute_script(
            "navigator.locks.request('quillet-seed-book', {mode: 'shared'},"
            " () => new Promise((release) => { window.__release = release; }));"
        )
        self.wait_for(lambda: self.driver.execute_script("return typeof window.__release === 'function'"))
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        # The answer is shown; recording it waits for the lock alone.
        self.wait_for(lambda: self.value("result") == RFC_ANSWER)
        self.driver.set_script_timeout(20)
        self.wait_for(
            lambda: self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "navigator.locks.query().then((s) => done(s.pending.some("
                " (l) => l.name === 'quillet-seed-book' && l.mode === 'exclusive')));"
            )
        )
        self.assertNotIn("SeedBook", self.storage())
        self.assertEqual(self.el("form").get_attribute("aria-busy"), "true")
        self.driver.execute_script("window.__release()")
        self.wait_until_idle()
        self.assertEqual(len(self.book_entries()[1]), 1)

    def test_remember_seeds_off_writes_nothing_and_forget_all_seeds_keeps_the_salt(self):
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for_result()
        header, entries = self.book_entries()
        self.assertEqual(len(entries), 1)
        self.el("forget-seeds").click()
        self.wait_for(lambda: self.book_entries()[1] == [])
        self.assertEqual(self.book_entries()[0], header)

        # A damaged line: dropped with one warning, and the book written again without it.
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", header + "garbage\n")
        self.fill(None, "12 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for_result(RFC_ANSWER)
        self.assertEqual(self.el("notes").text, "The seed book SeedBook was damaged; 1 lines of it were dropped.")
        self.assertEqual(self.book_entries()[0], header)
        self.assertEqual(len(self.book_entries()[1]), 1)

        # A book too large for the calculator (a long seed an earlier Quillet kept): answered without
        # it, with a warning, and left as it is; "Forget all seeds" clears it, its salt kept.
        too_large = f"{self.storage()['SeedBook']}otp-md5 {'%25' * 50000} 99 1600000000 - - - 0\n"
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", too_large)
        self.fill(None, "11 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for(lambda: self.value("challenge") == "10 TeSt")
        self.wait_until_idle()
        self.assertEqual(
            self.el("notes").text, "The seed book SeedBook is too large to read; it is neither used nor changed."
        )
        self.assertEqual(self.storage()["SeedBook"], too_large)
        self.el("forget-seeds").click()
        self.wait_for(lambda: self.storage()["SeedBook"] == header)
        newer = too_large.replace("seed-book 2", "seed-book 3")
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", newer)
        self.el("forget-seeds").click()
        self.wait_for(lambda: "SeedBook" not in self.storage())

        self.el("remember-seeds").click()
        self.assertEqual(self.storage().get("Settings/RememberSeeds"), "0")
        book = self.storage().get("SeedBook")
        self.fill(None, "5 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for(lambda: self.value("challenge") == "4 TeSt")
        self.assertEqual(
            self.el("notes").text,
            'Logins left on this seed after this one: 5. "quillet-cli --init" re-initialises it.',
            "a book that is off still notes what the count says",
        )
        self.assertEqual(self.storage().get("SeedBook"), book)
        self.open()
        self.assertFalse(self.el("remember-seeds").is_selected())

    # -- the seed book between devices --

    PHONE_BOOK = (
        "quillet-seed-book 2\nsalt 000102030405060708090a0b0c0d0e0f\n"
        "otp-md5 ab1111 85 1765618400 3fa1 c alice@host.example 0\n"
        "otp-sha1 xy9 40 1765618700 - g - 0\n"
    )
    DESK_HEADER = "quillet-seed-book 2\nsalt ffeeddccbbaa99887766554433221100\n"

    def open_seed_book(self, rows):
        self.el("book-open").click()
        # The dialog comes into the page with its script, when first opened.
        self.wait_for(lambda: self.driver.execute_script("return document.getElementById('book')?.open === true"))
        self.wait_for(lambda: self.driver.execute_script("return document.querySelectorAll('#book-entries tr').length") == rows)

    def seed_book_rows(self):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#book-entries tr'),"
            " (r) => Array.from(r.cells, (c) => c.textContent))"
        )

    def import_question(self):
        self.wait_for(lambda: self.dialog_open("import-question"))
        return self.driver.execute_script(
            "const all = (s) => Array.from(document.querySelectorAll(s), (e) => e.textContent);"
            "return [all('#import-question-body p'), all('#import-changes li')]"
        )

    def test_seed_book_exported_as_text_and_file_and_imported_pasted_and_from_a_file_after_the_question(self):
        self.open()
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", self.PHONE_BOOK)
        self.open_seed_book(2)
        # The latest answered first; no host leaves the device unless asked for.
        rows = self.seed_book_rows()
        self.assertEqual([r[:4] + r[5:] for r in rows], [
            ["otp-sha1", "xy9", "40", "40", "", "given away"],
            ["otp-md5", "ab1111", "85", "85", "alice@host.example", "check confirmed"],
        ])
        lines = self.value("export-text").split("\n")
        self.assertTrue(all(l.startswith("QUILLET-SEEDS:1 ") for l in lines), lines)
        self.assertNotIn("ALICE", self.value("export-text"))
        self.assertNotIn("SALT", self.value("export-text"))
        for option, shown in (("export-hosts", "ALICE%40HOST.EXAMPLE"), ("export-checks", "SALT:")):
            self.el(option).click()
            self.wait_for(lambda: shown in self.value("export-text"))
            self.assertEqual(self.el("export-checks-warning").get_property("hidden"), option != "export-checks")
            self.el(option).click()
            self.wait_for(lambda: shown not in self.value("export-text"))
        text = "".join(l + "\n" for l in lines)

        # Copy and "Save as a file" give the lines alone, each ended by a newline.
        self.driver.execute_script(
            "window.__copied = []; navigator.clipboard.writeText = (t) => (window.__copied.push(t), Promise.resolve());"
            "window.__saved = []; const made = URL.createObjectURL;"
            "URL.createObjectURL = (blob) => { blob.text().then((t) => window.__saved.push(t)); return made(blob); };"
            "HTMLAnchorElement.prototype.click = function () { window.__saved.push(this.download); };"
        )
        self.el("export-copy").click()
        self.el("export-file").click()
        self.wait_for(lambda: len(self.driver.execute_script("return window.__saved")) == 2)
        self.assertEqual(self.driver.execute_script("return window.__copied"), [text])
        self.assertEqual(sorted(self.driver.execute_script("return window.__saved")), sorted(["quillet-seed-book.txt", text]))
        self.el("book-close").click()

        # Another device's book: the lines lower one count and add a seed, and nothing is written on Cancel.
        desk = self.DESK_HEADER + "otp-md5 ab1111 90 1765600000 - - - 0\n"
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", desk)
        self.open_seed_book(1)
        self.driver.execute_script(
            "const f = document.getElementById('import-text'); f.value = arguments[0];"
            " f.dispatchEvent(new Event('input', {bubbles: true}));",
            "From my phone:\n" + text + "-- \nsent from a phone",
        )
        self.el("import-pasted").click()
        said, changes = self.import_question()
        self.assertEqual(said, ["Lines read: 1.", "Import these changes into the seed book?"])
        self.assertEqual(changes, ["otp-md5 ab1111: 90 → 85", "otp-sha1 xy9: new seed, count 40"])
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "import-cancel")
        self.axe("the import's question")
        self.el("import-cancel").click()
        self.wait_for(lambda: not self.dialog_open("import-question"))
        self.assertEqual(self.storage()["SeedBook"], desk)

        # From a file, the same question; the yes writes it.
        self.driver.execute_script(
            "const t = new DataTransfer(); t.items.add(new File([arguments[0]], 'seeds.txt', {type: 'text/plain'}));"
            "const i = document.getElementById('import-file'); i.files = t.files;"
            "i.dispatchEvent(new Event('change', {bubbles: true}));",
            text,
        )
        self.assertEqual(self.import_question()[1], changes)
        self.el("import-go").click()
        self.wait_for(lambda: len(self.seed_book_rows()) == 2)
        book = self.storage()["SeedBook"]
        self.assertTrue(book.startswith(self.DESK_HEADER), book)
        self.assertRegex(book, r"\notp-md5 ab1111 85 \d+ - i - 0\n")
        marks = {r[1]: r[6] for r in self.seed_book_rows()}
        self.assertEqual(marks, {"ab1111": "count imported", "xy9": "given away, count imported"})

        # Again: nothing to import, said so, and nothing written.
        self.driver.execute_script("document.getElementById('import-text').value = arguments[0]", text)
        self.el("import-pasted").click()
        self.assertEqual(self.import_question(), [["Lines read: 1.", "Nothing to import: the seed book already has all of it."], []])
        self.assertTrue(self.el("import-go").get_property("hidden"))
        self.el("import-ok").click()
        self.wait_for(lambda: not self.dialog_open("import-question"))
        self.assertEqual(self.storage()["SeedBook"], book)

    def test_seed_book_qr_codes_read_by_zbar_and_by_the_camera(self):
        self.needs(["chromium"], "a camera of its own (a video file)")
        if not shutil.which("zbarimg"):
            self.skipTest("zbarimg is not installed")
        # Enough seeds for several codes.
        entries = "".join(f"otp-md5 seed{i:04} {100 + i} {1765600000 + i} - - - 0\n" for i in range(60))
        self.open()
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", self.DESK_HEADER + entries)
        self.open_seed_book(60)
        lines = self.value("export-text").split("\n")
        self.assertGreater(len(lines), 1)
        self.el("export-qr").click()
        self.wait_for(lambda: self.driver.execute_script("return document.querySelectorAll('#export-codes canvas').length") == len(lines))
        captions = self.driver.execute_script("return Array.from(document.querySelectorAll('#export-codes figcaption'), (c) => c.textContent)")
        self.assertEqual(captions, [f"{i + 1}/{len(lines)}" for i in range(len(lines))])
        # Each code as the page drew it, read by an independent reader (by its QR reader alone: the others
        # now and then see a 1-D code in a QR code's modules).
        pictures = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#export-codes canvas'), (c) => c.toDataURL('image/png'))"
        )
        for i, picture in enumerate(pictures):
            png = os.path.join(self.folder, f"code{i}.png")
            with open(png, "wb") as f:
                f.write(base64.b64decode(picture.split(",", 1)[1]))
            read = subprocess.run(["zbarimg", "--raw", "-q", "-Sdisable", "-Sqrcode.enable", png], capture_output=True, text=True, check=True).stdout
            self.assertEqual(read.rstrip("\n"), lines[i])

        # The codes as a camera would film them, in turn, shuffled: a video file for Chromium's fake camera.
        side = 640
        lumas = self.driver.execute_script(
            "const side = arguments[0];"
            "return Array.from(document.querySelectorAll('#export-codes canvas'), (code) => {"
            " const c = document.createElement('canvas'); c.width = side; c.height = side;"
            " const x = c.getContext('2d'); x.fillStyle = '#fff'; x.fillRect(0, 0, side, side);"
            " x.imageSmoothingEnabled = false; x.drawImage(code, 20, 20, side - 40, side - 40);"
            " const d = x.getImageData(0, 0, side, side).data; let s = '';"
            " for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i]);"
            " return btoa(s); })",
            side,
        )
        video = os.path.join(self.folder, "codes.y4m")
        with open(video, "wb") as f:
            f.write(f"YUV4MPEG2 W{side} H{side} F10:1 Ip A1:1 C420jpeg\n".encode())
            chroma = bytes([128]) * (side // 2) * (side // 2) * 2
            for luma in reversed(lumas):
                for _ in range(6):
                    f.write(b"FRAME\n" + base64.b64decode(luma) + chroma)
        self.driver.quit()
        self.driver = new_browser(
            os.path.join(self.folder, "camera"),
            flags=("--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream",
                   f"--use-file-for-fake-video-capture={video}"),
        )
        self.watch_from_the_start()
        self.open()
        self.driver.execute_script("localStorage.setItem('SeedBook', arguments[0])", self.DESK_HEADER)
        self.open_seed_book(0)
        self.el("import-scan").click()
        self.wait_for(lambda: self.el("scan-count").text == f"{len(lines)} codes read", timeout=90)
        self.el("scan-done").click()
        said, changes = self.import_question()
        self.assertEqual(said, [f"Lines read: {len(lines)}.", "Import these changes into the seed book?"])
        self.assertEqual(len(changes), 60)
        self.el("import-go").click()
        self.wait_for(lambda: len(self.seed_book_rows()) == 60)
        self.assertEqual(self.storage()["SeedBook"].count(" i - 0\n"), 60)

    @staticmethod
    def rfc_sha1_words(count, seed):
        with open(os.path.join(ARGS.data, "rfc2289-vectors.tsv"), encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "otp-sha1" and fields[2] == seed and fields[3] == str(count):
                    return fields[5] + " "
        raise KeyError(seed)

    def test_about_box_has_the_texts_and_the_version(self):
        self.open()
        self.el("about-open").click()
        self.wait_for(lambda: self.dialog_open("about"))
        lines = [p.text for p in self.driver.find_elements(By.CSS_SELECTOR, "#about .about-lines p")]
        self.assertEqual(lines, ["Quillet Version 0.1", "S/Key compatible", "OTP generator.", f"Build {ARGS.version}"])
        self.assertEqual(self.el("about-title").text, "About Quillet")
        self.axe("the About box")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: not self.dialog_open("about"))

    def test_long_chain_shows_progress_and_cancel_leaves_the_form(self):
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.wait_for_result()
        if self.chromium:
            self.driver.get_log("performance")  # what loading the page asked for
        self.fill("otp-sha1", "100000000 seed", "a pass phrase")
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("progress"), timeout=5)
        # The page answers while the chain runs: the bar moves, a script runs at once.
        first = self.driver.execute_script("return document.getElementById('progress-bar').value")
        self.wait_for(
            lambda: self.driver.execute_script("return document.getElementById('progress-bar').value") > first
            or self.driver.execute_script("return document.getElementById('progress-bar').value") > 0,
            timeout=10,
        )
        started = time.monotonic()
        self.driver.execute_script("return 1")
        self.assertLess(time.monotonic() - started, 1.0)
        self.axe("a long chain")
        if self.chromium:  # the only engine that tells
            requests = [
                e for e in self.driver.get_log("performance")
                if json.loads(e["message"])["message"]["method"] == "Network.requestWillBeSent"
            ]
            self.assertEqual(requests, [], "requests while the chain ran")
        self.el("progress-cancel").click()
        started = time.monotonic()
        self.wait_for(lambda: not self.dialog_open("progress"), timeout=5)
        self.assertLess(time.monotonic() - started, 1.0, "Cancel took effect late")
        # The form as typed, but for the pass phrase, which the module took and wiped.
        self.assertEqual(self.value("challenge"), "100000000 seed")
        self.assertEqual(self.method(), 2)
        self.assertEqual(self.value("result"), RFC_ANSWER)
        self.assertEqual(self.storage()["Settings/LastChallenge"], "98 TeSt")
        self.assertFalse(self.el("calculate").get_property("disabled"))

    # -- offline, installable, the build's files --

    def test_reloads_and_calculates_with_the_server_stopped(self):
        self.open()
        self.wait_for_service_worker()
        self.site.stop()
        self.open()
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        if self.console:
            self.driver.get_log("browser")  # the failed background checks of sw.js are expected

    def test_installable_without_errors(self):
        self.needs(["chromium"], "whether a page is installable")
        self.open()
        self.wait_for_service_worker()
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])

    def second_build(self):
        """The site built again from changed sources: the same files, other hashes and another build id."""
        source = os.path.join(self.folder, "web")
        shutil.copytree(ARGS.web_source, source)
        for name in ("app.js", "worker.js"):
            with open(os.path.join(source, name), "a", encoding="utf-8") as f:
                f.write("\n// the next build\n")
        second = os.path.join(self.folder, "dist")
        wasm, book_wasm = (
            next(os.path.join(ARGS.dist, f) for f in os.listdir(ARGS.dist) if f.startswith(name) and f.endswith(".wasm"))
            for name in ("quillet.", "quillet_book.")
        )
        subprocess.run(
            [
                "cmake",
                f"-DSOURCE={source}",
                f"-DWASM={wasm}",
                f"-DBOOK_WASM={book_wasm}",
                f"-DTRANSLATIONS={os.path.join(os.path.dirname(os.path.abspath(ARGS.dist)), 'web', 'translations.js')}",
                f"-DOUT={second}",
                "-P",
                os.path.join(source, "assemble.cmake"),
            ],
            check=True,
        )
        self.site.stop()
        self.site.folder = second
        self.site.start()
        return second

    def test_new_build_replaces_the_old_one_whole(self):
        self.open()
        self.wait_for_service_worker()
        old_files = set(self.driver.execute_script("return performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)"))
        second = self.second_build()
        # The first visit after it still shows the old build and fetches the new one...
        self.driver.get(self.site.url)
        new_app = next(f for f in os.listdir(second) if f.startswith("app."))
        # The new build is fetched in the background; a loaded machine may take its time.
        self.wait_for(lambda: self._cached_has(new_app), timeout=120)
        # ...the next one is the new build, and only the new build.
        self.open()
        loaded = set(self.driver.execute_script("return performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)"))
        scripts = [s.get_attribute("src").rsplit("/", 1)[-1] for s in self.driver.find_elements(By.TAG_NAME, "script")]
        self.assertEqual(scripts, [new_app])
        second_files = {"/" + os.path.relpath(os.path.join(d, f), second) for d, _, fs in os.walk(second) for f in fs}
        self.assertTrue(loaded <= second_files, f"files of another build: {sorted(loaded - second_files)}")
        self.assertTrue(loaded - old_files, "nothing new was loaded")
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        # With no page of it open, the old build's files are gone.
        self.open()
        self.wait_for(lambda: not any(self._cached_has(f) for f in old_files if f.startswith("/app.")), timeout=30)

    def test_page_of_an_old_build_calculates_after_a_new_build_takes_over(self):
        self.open()
        self.wait_for_service_worker()
        self.fill("otp-sha1", "100000000 seed", "a pass phrase")
        second = self.second_build()
        new_app = next(f for f in os.listdir(second) if f.startswith("app."))
        # The new build installs and takes over while the old page stays open.
        self.driver.execute_script("navigator.serviceWorker.getRegistration().then((r) => r.update())")
        # The new build is fetched in the background; a loaded machine may take its time.
        self.wait_for(lambda: self._cached_has(new_app), timeout=120)
        self.wait_for(
            lambda: self.driver.execute_script(
                "return navigator.serviceWorker.getRegistration()"
                ".then((r) => r.active !== null && r.active.state === 'activated' && !r.installing && !r.waiting)"
            ),
            timeout=30,
        )
        self.el("calculate").click()
        self.wait_for(lambda: self.dialog_open("progress"), timeout=5)
        self.el("progress-cancel").click()
        self.wait_for(lambda: not self.dialog_open("progress"), timeout=5)
        self.assertEqual(self.method(), 2)
        self.assertEqual(self.value("challenge"), "100000000 seed")
        # The page started a new calculator from its own build's files.
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)

    def _cached_has(self, name):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.keys().then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys()))))"
            ".then((lists) => done(lists.flat().some((r) => r.url.endsWith(arguments[0]))));",
            name,
        )

    def test_console_is_quiet_at_a_load(self):
        # WebKitGTK's driver gives no console, and MiniBrowser under it writes
        # none out; run by itself it writes it to its standard error.
        self.needs(["webkit"], "its console apart from its driver (the others' is read in every test)")
        profile = os.path.join(self.folder, "console")
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(profile, "data"), XDG_CACHE_HOME=os.path.join(profile, "cache"))
        browser = subprocess.Popen(
            [MINIBROWSER, "--enable-write-console-messages-to-stdout=true", self.site.url],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True,
        )
        try:
            time.sleep(8)  # the page loads, its worker starts and the service worker installs
        finally:
            browser.terminate()
            output = browser.communicate(timeout=10)[1]
        self.assertEqual([l for l in output.splitlines() if l.startswith("CONSOLE")], [], "the console at a load")

    # -- languages --

    def test_follows_the_browsers_language_with_the_windows_translations(self):
        # WebKitGTK takes its languages from the system's locale, which a test cannot set for one browser.
        self.needs(["chromium", "firefox"], "a browser's own languages")
        for language, method, calculate, message in (
            ("de-DE,de", "Verfahren", "Berechnen", "Die Challenge muss das Format [iter] <space> [seed] haben!"),
            ("ja", None, "計算(C)", None),
            ("it-IT,en", "Method", "Calculate", "Challenge must be in the format of [iter] <space> [seed]!"),
            # English first means English, whatever follows it.
            ("en-US,de", "Method", "Calculate", "Challenge must be in the format of [iter] <space> [seed]!"),
        ):
            with self.subTest(language=language):
                self.driver.quit()
                self.driver = new_browser(os.path.join(self.folder, language), language=language)
                self.open()
                self.assertEqual(self.el("calculate").text, calculate)
                if method:
                    self.assertEqual(self.el("method").get_attribute("aria-label"), method)
                html_lang = self.driver.execute_script("return document.documentElement.lang")
                self.assertEqual(html_lang, "en" if "en" in language else language.split("-")[0])
                if message:
                    self.fill("otp-md5", "99", "secret")
                    self.el("calculate").click()
                    self.wait_for(lambda: self.dialog_open("message"))
                    self.assertEqual(self.el("message-body").text, message)
                    self.el("message-ok").click()
                self.fill("otp-md5", "99 TeSt", "This is a test.")
                self.el("calculate").click()
                self.assertEqual(self.wait_for_result(), RFC_ANSWER)
                self.assertEqual(self.value("challenge"), "98 TeSt")
                self.axe(f"the form in {language}")

    # -- the phone --

    def test_phone_layout_at_360_by_640_with_touch(self):
        if self.chromium:
            self.driver.execute_cdp_cmd(
                "Emulation.setDeviceMetricsOverride",
                {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True},
            )
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            self.open()
        elif ARGS.engine == "firefox":
            # WebDriver BiDi sets the size, but has no touch.
            self.driver.set_viewport(360, 640)
            self.open()
        else:
            # A window this narrow is not to be had: the page in a frame of the phone's size, without touch.
            self.driver.get(self.site.url + "phone-frame.html")
            self.driver.switch_to.frame(self.el("phone"))
            self.wait_for(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"))
            self.driver.execute_script(WATCH_ERRORS)
        self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), 360)
        # A check box is touched through its label.
        small = self.driver.execute_script(
            "return [...document.querySelectorAll('select, input, textarea, button')]"
            ".filter((e) => e.getClientRects().length)"
            ".map((e) => e.type === 'checkbox' ? e.closest('label') : e)"
            ".map((e) => [e.id || e.htmlFor || e.textContent, e.getBoundingClientRect().width, e.getBoundingClientRect().height])"
            ".filter(([, w, h]) => w < 48 || h < 48)"
        )
        self.assertEqual(small, [], "controls smaller than 48 x 48")
        tiny_text = self.driver.execute_script(
            "return [...document.querySelectorAll('label, select, input, textarea, button, p, h1')]"
            ".filter((e) => e.getClientRects().length && !e.closest('.visually-hidden'))"
            ".map((e) => [e.id || e.tagName, parseFloat(getComputedStyle(e).fontSize)])"
            ".filter(([, size]) => size < 16)"
        )
        self.assertEqual(tiny_text, [], "text under 16 px")
        for field in ("challenge", "password"):
            attributes = self.driver.execute_script(
                "const e = document.getElementById(arguments[0]);"
                "return Object.fromEntries(['autocapitalize', 'autocorrect', 'spellcheck', 'autocomplete']"
                ".map((a) => [a, e.getAttribute(a)]))",
                field,
            )
            self.assertEqual(attributes, {"autocapitalize": "off", "autocorrect": "off", "spellcheck": "false", "autocomplete": "off"})
        self.axe("the form")
        self.fill("otp-md5", "99 TeSt", "This is a test.")
        self.el("calculate").click()
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), 360)
        if not self.chromium:  # the only engine here that emulates the dark theme
            self.assertEqual(self.page_errors(), [], "errors in the page")
            return
        # The dark theme follows the system's, and reads as well.
        self.driver.execute_cdp_cmd(
            "Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]}
        )
        background = self.driver.execute_script("return getComputedStyle(document.body).backgroundColor")
        self.assertEqual(background, "rgb(15, 20, 20)")
        self.axe("the form in the dark theme")
        self.driver.execute_cdp_cmd(
            "Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "light"}]}
        )
        if ARGS.screenshot:
            self.driver.execute_script("document.activeElement.blur()")
            self.driver.save_screenshot(ARGS.screenshot)

    def test_labels_are_the_windows_names_and_the_flow_works_from_the_keyboard(self):
        self.open()
        names = self.driver.execute_script(
            "return ['method', 'challenge', 'password', 'result'].map((id) => document.getElementById(id).getAttribute('aria-label'))"
        )
        self.assertEqual(names, ["Method", "Challenge", "Password", "Result"])
        labels = [l.text for l in self.driver.find_elements(By.CSS_SELECTOR, "form label")]
        self.assertEqual(labels, ["Method:", "Challenge:", "Password:", "Result:", "SHA-1 as RFC 2289", "Remember seeds"])
        self.assertEqual(self.el("calculate").text, "Calculate")
        options = self.driver.execute_script("return [...document.getElementById('method').options].map((o) => o.text)")
        self.assertEqual(options, ["otp-md4", "otp-md5", "otp-sha1", "otp-rmd160"])
        # Tab order is the form's order; everything by keys alone.
        self.el("method").click()
        active = lambda: self.driver.switch_to.active_element.get_attribute("id")
        self.el("method").send_keys(Keys.ESCAPE)
        self.driver.execute_script("document.getElementById('method').focus()")
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), "challenge")
        self.driver.switch_to.active_element.send_keys("99 TeSt", Keys.TAB)
        self.assertEqual(active(), "password")
        self.driver.switch_to.active_element.send_keys("This is a test.", Keys.ENTER)
        self.assertEqual(self.wait_for_result(), RFC_ANSWER)
        self.assertEqual(self.method(), 1)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=["chromium", "firefox", "webkit"], default="chromium")
    parser.add_argument("--npm", help="the folder where npm ci installed puppeteer-core, for Firefox")
    parser.add_argument("--node", default="node", help="node, for Firefox")
    parser.add_argument("--dist", required=True)
    parser.add_argument("--axe", required=True)
    parser.add_argument("--web-source", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--screenshot")
    ARGS, rest = parser.parse_known_args()
    tools = {
        "chromium": ["/usr/bin/chromium", "/usr/bin/chromedriver"],
        "firefox": ["/usr/bin/firefox-esr"],
        "webkit": [MINIBROWSER, "/usr/bin/WebKitWebDriver"],
    }[ARGS.engine]
    missing = [tool for tool in tools if not os.access(tool, os.X_OK)]
    if missing:
        # scripts/deps.sh installs every engine; CI must run them all.
        in_ci = os.environ.get("CI") == "true"
        outcome = "CI runs every engine: failed" if in_ci else "its tests are skipped"
        print(f"{ARGS.engine}: not installed ({', '.join(missing)}); {outcome}", flush=True)
        sys.exit(1 if in_ci else 77)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
