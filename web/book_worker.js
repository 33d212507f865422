// The seed book dialog's worker: the book's list, its transfer lines and the
// imports worked out on it, by the core's rules in the book's own module
// (quillet_book.wasm, which the calculator's module leaves out). The page hands
// over the book's text with each request, as it does to the calculator.

import { Code, Quillet } from './quillet.js';

const ready = fetch('quillet_book.wasm')
  .then((response) => {
    if (!response.ok) throw new Error(`quillet_book.wasm: ${response.status}`);
    return response.arrayBuffer();
  })
  .then((bytes) => Quillet.load(bytes));

/** Whether the book read is in the handle now. */
const usable = ({ code }) => code === Code.Ok || code === Code.BookDamaged;
const warningOf = (read) => (read.message === '' ? null : { text: read.message, dropped: read.dropped });

/** The book's entries and its transfer lines: { entries, lines, warning }; a book that cannot be used lists nothing. */
function view(calc, { text, withHosts, withChecks }) {
  const read = calc.book(text);
  const ok = usable(read);
  return {
    type: 'viewed',
    entries: ok ? calc.entries() : [],
    lines: ok ? calc.exportLines(withHosts, withChecks) : [],
    warning: warningOf(read),
  };
}

/**
 * An import worked out on the book's text as it stands: for the question, and
 * again under the writers' lock for the write. The code is the book's when it
 * cannot be used, and then nothing is to be written.
 */
function importLines(calc, { book, transfer, now }) {
  const read = calc.book(book);
  if (!usable(read)) return { type: 'imported', code: read.code, warning: warningOf(read), changes: [], text: null };
  return { type: 'imported', ...calc.importLines(transfer, now), warning: warningOf(read) };
}

onmessage = async ({ data: request }) => {
  try {
    const q = await ready;
    const calc = q.create();
    try {
      postMessage(request.type === 'view' ? view(calc, request) : importLines(calc, request));
    } finally {
      calc.free();
    }
  } catch (error) {
    // A module that cannot load or that trapped: the page gives up on what it asked, and starts another.
    postMessage({ type: 'broken', message: String(error) });
    close();
  }
};
