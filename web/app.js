// The page: the form, its settings, the seed book's storage, and the dialogs.
// Every calculation, and everything the calculator knows (its methods, messages,
// version and the seed book's rules), comes from the core in the worker.

import { BookText, Code } from './quillet_codes.js';
import catalogue from './translations.js';

const kSettings = 'Settings';
const kLastMethod = `${kSettings}/LastMethod`;
const kLastChallenge = `${kSettings}/LastChallenge`;
const kSha1RfcOrder = `${kSettings}/Sha1RfcOrder`;
const kRememberSeeds = `${kSettings}/RememberSeeds`;
// The seed book: one text that every tab of the site shares, so each read, and
// each read, merge and write, holds the lock of that name.
const kSeedBook = 'SeedBook';
const kSeedBookLock = 'quillet-seed-book';
// A short chain ends before a dialog would be noticed.
const kShowProgressAfterMs = 250;

const $ = (id) => document.getElementById(id);
const form = $('form');
const method = $('method');
const challenge = $('challenge');
const password = $('password');
const calculate = $('calculate');
const result = $('result');
const sha1Rfc = $('sha1-rfc');
const rememberSeeds = $('remember-seeds');
const notes = $('notes');

/**
 * The first of the browser's languages that has a translation, looked for as
 * the window looks: the whole tag, then its language alone. English, or no
 * match, is the texts as written.
 */
function chooseLanguage() {
  const known = Object.keys(catalogue);
  for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language]) {
    const [primary] = tag.toLowerCase().split('-');
    if (primary === 'en') return null;
    const found = known.find((l) => l.toLowerCase() === tag.toLowerCase()) ?? known.find((l) => l === primary);
    if (found) return found;
  }
  return null;
}

const language = chooseLanguage();
const texts = language === null ? {} : catalogue[language];
const tr = (source) => texts[source] ?? source;
const withoutAccessKey = (text) => text.replace(/&(.)/g, '$1');
/** A text translated, with %1, %2, ... filled in as QString::arg fills them. */
const trArgs = (source, ...args) =>
  tr(source).replace(/%([1-9])/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));

/** Shows a text with an access key (&) as the window does: the key underlined, and Alt plus it to reach `target`. */
function showAccessKeyed(element, text, target) {
  const at = text.search(/&[^&]/);
  if (at < 0) {
    element.textContent = withoutAccessKey(text);
    return;
  }
  const key = document.createElement('u');
  key.textContent = text[at + 1];
  element.replaceChildren(withoutAccessKey(text.slice(0, at)), key, withoutAccessKey(text.slice(at + 2)));
  target.accessKey = text[at + 1].toLowerCase();
}

function translatePage() {
  document.documentElement.lang = language ?? 'en';
  for (const element of document.querySelectorAll('[data-tr], [data-tr-web]')) {
    const source = element.dataset.tr ?? element.dataset.trWeb;
    showAccessKeyed(element, tr(source), element.closest('label')?.control ?? element);
  }
  for (const element of document.querySelectorAll('[data-tr-title]')) {
    const text = withoutAccessKey(tr(element.dataset.trTitle));
    element.title = text;
    element.setAttribute('aria-label', text);
  }
  // Each field is named by its label without the colon, as in the window.
  for (const label of document.querySelectorAll('form label[for]')) {
    if (label.control && label.control.type !== 'checkbox') {
      label.control.setAttribute('aria-label', label.textContent.replace(/\s*[:：]\s*$/, ''));
    }
  }
}

/** The browser's storage may be switched off; a setting that cannot be kept is not reported. */
const settings = {
  read(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      return null;
    }
  },
  write(name, value) {
    try {
      localStorage.setItem(name, String(value));
    } catch {
      // As in the window: a failed write changes nothing on the form.
    }
  },
};

function showMessage(text, code) {
  $('message-body').textContent = tr(text);
  $('message-icon').className = `message-icon ${code === Code.BadChallenge ? 'warning' : 'error'}`;
  $('message').showModal();
  $('message-ok').focus();
}

/** Runs `task` holding the seed book's lock ('shared' to read, 'exclusive' to write), or at once without locks. */
function withBook(mode, task) {
  return navigator.locks ? navigator.locks.request(kSeedBookLock, { mode }, task) : Promise.resolve().then(task);
}

/** The book's text, empty for none; throws when the browser's storage cannot be read. */
const readBook = () => localStorage.getItem(kSeedBook) ?? '';

/**
 * Stores the book's text, `before` the text it replaces. The first write asks
 * the browser to keep the site's storage (a browser may clear it when space runs
 * short); refused, a note beside "Remember seeds" says so, and how to keep a copy.
 */
function storeBook(text, before) {
  localStorage.setItem(kSeedBook, text);
  if (before || !navigator.storage?.persist) return;
  navigator.storage
    .persist()
    .then((kept) => {
      $('persist-note').hidden = kept;
    })
    .catch(() => {
      // A browser that cannot say keeps the page as it is.
    });
}

/** A storage warning of the book, { text, detail }: the book's name and the lines dropped or the browser's reason. */
const bookWarning = ({ text, detail }) => trArgs(text, kSeedBook, detail);

function paragraphs(lines) {
  return lines.map((line) => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  });
}

/** The notes that come with an answer, in the order of the core's own front ends. */
function verdictNotes(verdict) {
  if (verdict === null) return [];
  const lines = [];
  if (verdict.givenAway) lines.push(trArgs(BookText.GivenAway));
  if (verdict.lowCount) lines.push(trArgs(BookText.LowCount, verdict.count));
  if (verdict.aboveLast) lines.push(trArgs(BookText.AboveLast, verdict.count, verdict.last));
  if (verdict.unrecorded) lines.push(trArgs(BookText.LongSeed));
  if (verdict.importedLast) lines.push(trArgs(BookText.ImportedCount, verdict.last));
  return lines;
}

// What the worker says back within a calculation or a forget, and warnings of the page's own read.
let merged = null;
let forgotten = null;
let readWarnings = [];

/**
 * Records the answer just shown: under the writers' lock, the book as it stands
 * now goes to the worker, which merges the answer by the book's rules, and what
 * comes back is stored.
 */
function recordAnswer() {
  return withBook('exclusive', async () => {
    let text = null;
    const lines = [];
    try {
      text = readBook();
    } catch (error) {
      lines.push(bookWarning({ text: BookText.Unwritable, detail: error.name }));
    }
    worker.postMessage({ type: 'reply', value: text });
    const answer = await new Promise((resolve) => (merged = resolve));
    lines.push(...answer.warnings.map(({ text: warning, dropped }) => bookWarning({ text: warning, detail: dropped })));
    if (answer.text !== null) {
      try {
        storeBook(answer.text, text);
      } catch (error) {
        lines.push(bookWarning({ text: BookText.Unwritable, detail: error.name }));
      }
    }
    // A damaged book says so at the read for the check and again at this one.
    const shown = new Set(Array.from(notes.children, (p) => p.textContent));
    notes.append(...paragraphs(lines.filter((line) => !shown.has(line))));
  });
}

/**
 * "Forget all seeds": every entry goes, the salt stays, so checks made later
 * still hold; a book whose salt cannot be read goes whole.
 */
function forgetSeeds() {
  return withBook('exclusive', async () => {
    const text = readBook();
    if (text === '') return;
    worker.postMessage({ type: 'forget', text });
    const answer = await new Promise((resolve) => (forgotten = resolve));
    if (answer === '') localStorage.removeItem(kSeedBook);
    else if (answer !== null) localStorage.setItem(kSeedBook, answer);
  })
    .catch(() => {
      // Storage that cannot be reached holds no book to forget.
    })
    .finally(() => notes.replaceChildren());
}

/** The user's word on a question: only "Answer anyway" goes on. */
function answerQuestion(goOn) {
  $('question').close();
  worker.postMessage({ type: 'reply', value: goOn });
  if (goOn) setBusy(true);
}

/** The selected index, -1 when nothing is selected, as the window reads its list. */
const selectedMethod = () => method.selectedIndex;

function selectMethod(index) {
  method.selectedIndex = index >= 0 && index < method.options.length ? index : -1;
}

let worker = null;
let busy = false;
let progressTimer = 0;

// The next challenge the page filled in itself, { method, challenge }, until the
// user types, pastes or chooses: answering it unchanged says nothing of what a
// server asked, so it never confirms the pass phrase's check.
let offered = null;
const serverAsked = () =>
  offered === null || offered.method !== selectedMethod() || offered.challenge !== challenge.value;

function setBusy(on) {
  busy = on;
  calculate.disabled = on;
  form.setAttribute('aria-busy', String(on));
  clearTimeout(progressTimer);
  if (on) {
    $('progress-bar').value = 0;
    progressTimer = setTimeout(() => {
      $('progress').showModal();
      $('progress-cancel').focus();
    }, kShowProgressAfterMs);
  } else if ($('progress').open) {
    $('progress').close();
  }
}

function cancel() {
  if (!busy) return;
  // The chain stops at once, and whatever it held goes with its worker.
  startWorker(false);
  // Whatever waited on the worker that is gone gives up, as after a trap.
  handlers.merged({ text: null, warnings: [] });
  handlers.forgotten({ text: null });
  handlers.cancelled();
}

function takeServerLine(line) {
  if (line === null) return;
  selectMethod(line.method);
  challenge.value = line.challenge;
  settings.write(kLastMethod, line.method);
}

async function handOver() {
  // The book as it stands, for the worker to check the pass phrase and the count against.
  let book = null;
  readWarnings = [];
  if (rememberSeeds.checked) {
    const calculator = worker;
    try {
      book = await withBook('shared', readBook);
    } catch (error) {
      readWarnings = [bookWarning({ text: BookText.Unreadable, detail: error.name })];
    }
    // Cancelled while another tab held the book: the worker was replaced, nothing
    // was handed over and the form stays as typed.
    if (worker !== calculator) return;
  }
  // The text goes to the worker and the page keeps nothing of it: the field is
  // emptied and no variable of the page holds it after this.
  worker.postMessage({
    type: 'calculate',
    method: selectedMethod(),
    challenge: challenge.value,
    passPhrase: password.value,
    rfcSha1: sha1Rfc.checked,
    book,
    serverAsked: serverAsked(),
  });
  password.value = '';
}

const handlers = {
  ready({ methods, version }) {
    for (const name of methods) method.add(new Option(name, name));
    const stored = Number.parseInt(settings.read(kLastMethod) ?? '0', 10);
    selectMethod(Number.isNaN(stored) ? 0 : stored);
    challenge.value = settings.read(kLastChallenge) ?? '';
    // Only an answer leaves a challenge there.
    offered = challenge.value === '' ? null : { method: selectedMethod(), challenge: challenge.value };
    sha1Rfc.checked = settings.read(kSha1RfcOrder) === '1';
    rememberSeeds.checked = settings.read(kRememberSeeds) !== '0';
    $('about-build').textContent = tr('Build %1').replace('%1', version);
    calculate.disabled = false;
    document.body.dataset.ready = 'true';
  },
  checked({ code, message, line }) {
    takeServerLine(line);
    if (code === Code.Ok) handOver();
    else {
      setBusy(false);
      showMessage(message, code);
    }
  },
  progress({ done, due }) {
    $('progress-bar').value = due > 0 ? Math.floor((done * 1000) / due) : 0;
  },
  ask({ verdict }) {
    // The chain waits for the user's word; the progress dialog comes back if it goes on.
    clearTimeout(progressTimer);
    if ($('progress').open) $('progress').close();
    const lines = [];
    if (verdict.checkFailed) lines.push(trArgs(BookText.CheckFailed));
    if (verdict.askSkipped) lines.push(trArgs(BookText.Skipped, verdict.count, verdict.last, verdict.skipped));
    $('question-body').replaceChildren(...paragraphs(lines));
    $('question').showModal();
    // The default answers nothing.
    $('question-cancel').focus();
  },
  done({ response, nextChallenge, verdict, warnings, record }) {
    result.value = response;
    challenge.value = nextChallenge;
    offered = { method: selectedMethod(), challenge: nextChallenge };
    settings.write(kLastChallenge, nextChallenge);
    const lines = [
      ...verdictNotes(verdict),
      ...readWarnings,
      ...warnings.map(({ text, dropped }) => bookWarning({ text, detail: dropped })),
    ];
    notes.replaceChildren(...paragraphs(lines));
    $('announce').textContent = [`${tr('Result:')} ${response}`, ...lines].join(' ');
    // The answer is shown; the form stays busy, without the progress dialog, until the book is written.
    clearTimeout(progressTimer);
    if ($('progress').open) $('progress').close();
    if (record) recordAnswer().finally(() => setBusy(false));
    else setBusy(false);
  },
  merged(answer) {
    merged?.(answer);
    merged = null;
  },
  forgotten({ text }) {
    forgotten?.(text);
    forgotten = null;
  },
  failed({ code, message }) {
    setBusy(false);
    showMessage(message, code);
  },
  cancelled() {
    // The form stays as typed; the pass phrase was the module's alone, and is gone.
    if ($('question').open) $('question').close();
    setBusy(false);
    password.focus();
  },
  broken({ message }) {
    setBusy(false);
    // Whatever waited on the worker that is gone gives up.
    if ($('question').open) $('question').close();
    handlers.merged({ text: null, warnings: [] });
    handlers.forgotten({ text: null });
    showMessage(message, Code.UnknownMethod);
    // One that worked before gets a successor; one that never started would fail again.
    if (document.body.dataset.ready === 'true') startWorker(false);
    else calculate.disabled = true;
  },
};

/** A worker of its own for the calculations; `first` fills the form from what it says. */
function startWorker(first) {
  worker?.terminate();
  worker = new Worker('worker.js', { type: 'module' });
  worker.onmessage = (event) => {
    if (event.data.type === 'ready' && !first) return;
    handlers[event.data.type]?.(event.data);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    handlers.broken({ message: event.message || 'The calculator could not be started.' });
  };
  if (first) worker.postMessage({ type: 'hello' });
}

translatePage();
calculate.disabled = true;
startWorker(true);

form.addEventListener('submit', (event) => {
  event.preventDefault();
  if (busy || calculate.disabled) return;
  setBusy(true);
  worker.postMessage({ type: 'check', method: selectedMethod(), challenge: challenge.value, passUnits: password.value.length });
});

// Only a choice of the user is stored, not the selection the page sets.
method.addEventListener('change', () => {
  settings.write(kLastMethod, selectedMethod());
  offered = null;
});
challenge.addEventListener('input', () => (offered = null));
// Stored the moment it changes; it matters to otp-sha1 alone.
sha1Rfc.addEventListener('change', () => settings.write(kSha1RfcOrder, sha1Rfc.checked ? 1 : 0));
rememberSeeds.addEventListener('change', () => settings.write(kRememberSeeds, rememberSeeds.checked ? 1 : 0));
$('forget-seeds').addEventListener('click', forgetSeeds);
// The seed book's dialog, and what it needs of the page, come in only when it is first opened.
$('book-open').addEventListener('click', async () => {
  const { openBook } = await import('./book.js');
  await openBook({
    tr,
    language,
    locale: language ?? 'en',
    methods: () => Array.from(method.options, (option) => option.text),
    withBook,
    readBook,
    storeBook,
    bookWarning,
    BookText,
    Code,
  });
});

$('question-go').addEventListener('click', () => answerQuestion(true));
$('question-cancel').addEventListener('click', () => answerQuestion(false));
$('question').addEventListener('cancel', (event) => {
  // Escape is the default: nothing is answered.
  event.preventDefault();
  answerQuestion(false);
});

$('progress-cancel').addEventListener('click', cancel);
$('progress').addEventListener('cancel', (event) => {
  // Escape cancels the chain; the dialog goes when the worker says it has stopped.
  event.preventDefault();
  cancel();
});

$('message-ok').addEventListener('click', () => $('message').close());
$('about-open').addEventListener('click', () => {
  $('about').showModal();
  $('about-ok').focus();
});
$('about-ok').addEventListener('click', () => $('about').close());

$('copy').addEventListener('click', async () => {
  // The field shows the answer with a space after it; a login prompt would keep that space.
  const answer = result.value.trimEnd();
  try {
    await navigator.clipboard.writeText(answer);
  } catch {
    result.focus();
    result.setSelectionRange(0, answer.length);
    document.execCommand('copy');
  }
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the page still works; it only will not open offline.
  });
}
