// Runs the calculation off the page's thread. The chain goes in slices of about
// a fiftieth of a second; between them the worker returns to its event loop, so
// a Cancel is heard at once and the page hears how far it has come.

import { Code, Quillet } from './quillet.js';

const kSliceMs = 20;

const ready = fetch('quillet.wasm')
  .then((response) => {
    if (!response.ok) throw new Error(`quillet.wasm: ${response.status}`);
    return response.arrayBuffer();
  })
  .then((bytes) => Quillet.load(bytes));

let cancelled = false;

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

async function calculate(q, request) {
  cancelled = false;
  const calc = q.create();
  try {
    const { code, message } = calc.start(request.method, request.challenge, request.passPhrase, request.rfcSha1);
    // The module holds the only copy now, and has wiped what it was given.
    request.passPhrase = null;
    if (code !== Code.Ok) {
      postMessage({ type: 'failed', code, message });
      return;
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
      if (cancelled) break;
    }
    // Before the last pass, finishing cancels: the passes held are wiped either way.
    const result = calc.finish();
    postMessage(result === null ? { type: 'cancelled' } : { type: 'done', ...result });
  } finally {
    calc.free();
  }
}

onmessage = async (event) => {
  const request = event.data;
  if (request.type === 'cancel') {
    cancelled = true;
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
  } catch (error) {
    // A trap in the module (out of memory, say): whatever it held goes with this
    // worker, and the page starts a new one.
    postMessage({ type: 'broken', message: String(error) });
    close();
  }
};
