// Runs the calculation off the page's thread. The chain goes in slices of about
// a fiftieth of a second, after each of which the page hears how far it has
// come. A Cancel ends the whole worker, and whatever it held with it.
//
// The seed book lives in the page's local storage, which a worker cannot reach:
// the page hands its text over with the calculation, and again, under the
// writers' lock, once the answer is shown; the check of the pass phrase, made
// here in the start that takes the pass phrase, and the rules stay in the module.

import { Code, Quillet } from './quillet.js';

const kSliceMs = 20;

const ready = fetch('quillet.wasm')
  .then((response) => {
    if (!response.ok) throw new Error(`quillet.wasm: ${response.status}`);
    return response.arrayBuffer();
  })
  .then((bytes) => Quillet.load(bytes));

// What the page says next within a calculation: its word on a question, the book to merge into.
let reply = null;
const pageReply = () => new Promise((resolve) => (reply = resolve));

// A message to ourselves comes back as a task of its own, without the minimum
// delay that nested timers get.
const channel = new MessageChannel();
const waiting = [];
channel.port1.onmessage = () => waiting.shift()();
const nextTask = () =>
  new Promise((resolve) => {
    waiting.push(resolve);
    channel.port2.postMessage(null);
  });

/** Splits a pasted server line and checks method, challenge and the pass phrase's length, with no pass phrase yet. */
function check(q, { method, challenge, passUnits }) {
  const calc = q.create();
  try {
    const line = calc.split(challenge);
    if (line !== null) ({ method, challenge } = line);
    const { code, message } = calc.check(method, challenge, passUnits);
    postMessage({ type: 'checked', code, message, line });
  } finally {
    calc.free();
  }
}

/** Whether the book read is in the handle now, to check against and merge into. */
const usable = ({ code }) => code === Code.Ok || code === Code.BookDamaged;

/**
 * The book's text read for a start that checks: whether to check, and a warning
 * to show with the answer. A book that cannot be used is answered without.
 */
function readBook(calc, text) {
  if (text === null) return { remember: false, warnings: [] };
  const read = calc.book(text);
  const warnings = read.message === '' ? [] : [{ text: read.message, dropped: read.dropped }];
  return { remember: usable(read), warnings };
}

async function calculate(q, request) {
  const calc = q.create();
  try {
    const { remember, warnings } = readBook(calc, request.book);
    const { code, message } = calc.start(
      request.method,
      request.challenge,
      request.passPhrase,
      request.rfcSha1,
      remember,
    );
    // The module holds the only copy now, and has wiped what it was given.
    request.passPhrase = null;
    if (code !== Code.Ok) {
      postMessage({ type: 'failed', code, message });
      return;
    }
    // Judged with the book off too: the low-count note needs only the count.
    const judged = calc.judge();
    let { verdict } = judged;
    if (judged.code === Code.Asks) {
      // The first pass waits in the module for the user's word; without it nothing is answered.
      postMessage({ type: 'ask', verdict });
      if ((await pageReply()) !== true) {
        calc.finish();
        postMessage({ type: 'cancelled' });
        return;
      }
      // Answered anyway: recorded as forced, and noted as such on this very answer.
      ({ verdict } = calc.force());
    }
    let passes = 2048;
    for (;;) {
      const started = performance.now();
      const stepped = calc.step(passes);
      const took = performance.now() - started;
      if (stepped !== Code.More) break;
      postMessage({ type: 'progress', ...calc.progress() });
      // Aim each slice at kSliceMs, whatever the digest and the device.
      passes = Math.max(256, Math.min(passes * 4, Math.round((passes * kSliceMs) / Math.max(took, 0.5))));
      await nextTask();
    }
    // Before the last pass, finishing cancels: the passes held are wiped either way.
    const result = calc.finish();
    if (result === null) {
      postMessage({ type: 'cancelled' });
      return;
    }
    postMessage({ type: 'done', ...result, verdict, warnings, record: remember });
    if (remember) {
      // The book as it stands now, read by the page under the writers' lock; null when it could not be read.
      const text = await pageReply();
      const read = typeof text === 'string' ? calc.book(text) : null;
      // A book read again that cannot be used is never written over: the answer goes unrecorded.
      const merged = read !== null && usable(read) ? calc.merge(request.serverAsked) : null;
      postMessage({
        type: 'merged',
        text: merged?.text ?? null,
        warnings: [read, merged]
          .filter((r) => r !== null && r.message !== '')
          .map((r) => ({ text: r.message, dropped: r.dropped })),
      });
    }
  } finally {
    calc.free();
  }
}

/** "Forget all seeds": the book's text without its entries, its salt kept; '' for a book to remove whole. */
function forget(q, { text }) {
  const calc = q.create();
  try {
    postMessage({ type: 'forgotten', text: calc.forget(text) });
  } finally {
    calc.free();
  }
}

onmessage = async (event) => {
  const request = event.data;
  if (request.type === 'reply') {
    const resolve = reply;
    reply = null;
    resolve?.(request.value);
    return;
  }
  let q;
  try {
    q = await ready;
  } catch (error) {
    postMessage({ type: 'broken', message: String(error) });
    return;
  }
  try {
    if (request.type === 'hello') postMessage({ type: 'ready', methods: q.methods(), version: q.version() });
    else if (request.type === 'check') check(q, request);
    else if (request.type === 'calculate') await calculate(q, request);
    else if (request.type === 'forget') forget(q, request);
  } catch (error) {
    // A trap in the module (out of memory, say): whatever it held goes with this
    // worker, and the page starts a new one.
    postMessage({ type: 'broken', message: String(error) });
    close();
  }
};
