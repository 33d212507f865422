// The WebAssembly module under node, through the same JavaScript the page's
// worker uses: RFC 2289's vectors, the failures and their messages, the pasted
// line, and what the module's memory holds once a calculation is over.
//
// node module_test.mjs <quillet.js> <quillet.wasm> <test data folder> <version>

import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

const [loaderPath, wasmPath, dataDir, version] = process.argv.slice(2);
const { Quillet, Outcome } = await import(pathToFileURL(loaderPath));
const wasm = readFileSync(wasmPath);
const load = () => Quillet.load(wasm);

const kMethods = ['otp-md4', 'otp-md5', 'otp-sha1', 'otp-rmd160'];
const kBadChallenge = 'Challenge must be in the format of [iter] <space> [seed]!';
const kUnknownMethod = 'Unknown OTP generation method!';
const kPassPhraseTooLong = 'The password must not be longer than 65536 characters!';

/** Runs a whole calculation in steps of `stepPasses`. */
function calculate(q, method, challenge, passPhrase, { rfcSha1 = false, stepPasses = 1e9 } = {}) {
  const started = q.start(method, challenge, passPhrase, rfcSha1);
  if (started.outcome !== Outcome.Ok) return started;
  while (!q.step(stepPasses));
  return { outcome: Outcome.Ok, ...q.finish() };
}

/**
 * The folded value of every pass of a chain, computed here with node's own
 * digests: what must not be left in the module's memory. The form's fold keeps
 * the digest's own byte order.
 */
function chainPasses(algorithm, seed, passPhrase, count) {
  const fold = (digest) => {
    const folded = Buffer.alloc(8);
    for (let i = 0; i < digest.length; ++i) folded[i % 8] ^= digest[i];
    return folded;
  };
  const passes = [fold(createHash(algorithm).update(seed.toLowerCase() + passPhrase, 'latin1').digest())];
  for (let i = 0; i < count; ++i) passes.push(fold(createHash(algorithm).update(passes.at(-1)).digest()));
  return passes;
}

function contains(haystack, needle) {
  return Buffer.from(haystack.buffer, haystack.byteOffset, haystack.length).indexOf(needle) >= 0;
}

function utf16(text) {
  return Buffer.from(text, 'utf16le');
}

test('exports only the boundary, and says its methods and version', async () => {
  const q = await load();
  const exported = WebAssembly.Module.exports(new WebAssembly.Module(wasm)).map((e) => e.name);
  assert.deepEqual(exported.sort(), [
    '_initialize',
    'quillet_cancel',
    'quillet_check',
    'quillet_exchange',
    'quillet_finish',
    'quillet_methods',
    'quillet_passes_done',
    'quillet_passes_due',
    'quillet_split',
    'quillet_start',
    'quillet_step',
    'quillet_version',
  ]);
  assert.deepEqual(q.methods(), kMethods);
  assert.equal(q.version(), version);
});

test("RFC 2289's vectors, SHA-1 in the RFC's order, in steps of every size", async () => {
  const q = await load();
  const rows = readFileSync(`${dataDir}/rfc2289-vectors.tsv`, 'utf8').trim().split('\n').slice(1).map((line) => line.split('\t'));
  assert.equal(rows.length, 27);
  for (const [method, passPhrase, seed, count, , words] of rows) {
    for (const stepPasses of [1, 7, 1e9]) {
      const result = calculate(q, kMethods.indexOf(method), `${count} ${seed}`, passPhrase, {
        rfcSha1: method === 'otp-sha1',
        stepPasses,
      });
      assert.equal(result.response, `${words} `, `${method} ${count} ${seed} in steps of ${stepPasses}`);
      assert.equal(result.nextChallenge, `${Math.max(count - 1, 0)} ${seed}`);
    }
  }
});

/** RFC 2289's six words for a folded value: 64 bits and a 2-bit checksum, 11 bits a word. */
function spell(folded) {
  const dictionary = readFileSync(`${dataDir}/rfc2289-words.txt`, 'utf8').trim().split('\n');
  let value = folded.readBigUInt64BE();
  let checksum = 0n;
  for (let rest = value; rest !== 0n; rest >>= 2n) checksum += rest & 3n;
  value = (value << 2n) | (checksum & 3n);
  const words = [];
  for (let shift = 55n; shift >= 0n; shift -= 11n) words.push(dictionary[Number((value >> shift) & 0x7ffn)]);
  return `${words.join(' ')} `;
}

test('otp-rmd160 and the form order of otp-sha1 agree with the digests of node', async () => {
  const q = await load();
  for (const [method, algorithm] of [
    [1, 'md5'],
    [2, 'sha1'],
    [3, 'ripemd160'],
  ]) {
    for (const count of [0, 1, 20]) {
      const expected = spell(chainPasses(algorithm, 'Ke1234', 'a pass phrase', count).at(-1));
      assert.equal(calculate(q, method, `${count} Ke1234`, 'a pass phrase', { stepPasses: 3 }).response, expected,
        `${kMethods[method]} ${count}`);
    }
  }
});

test('bad challenges and unknown methods give the fixed messages', async () => {
  const q = await load();
  // The check without a pass phrase says what the start says.
  for (const challenge of ['99', '', 'ke1234', '99\tTeSt']) {
    assert.deepEqual(q.check(1, challenge, 6), { outcome: Outcome.BadChallenge, message: kBadChallenge });
    assert.deepEqual(q.start(1, challenge, 'secret'), { outcome: Outcome.BadChallenge, message: kBadChallenge });
  }
  for (const method of [-1, 4, 2147483647]) {
    assert.deepEqual(q.check(method, '99 TeSt', 6), { outcome: Outcome.UnknownMethod, message: kUnknownMethod });
    assert.deepEqual(q.start(method, '99 TeSt', 'secret'), { outcome: Outcome.UnknownMethod, message: kUnknownMethod });
  }
  // The bad challenge is told first, as in the window.
  assert.equal(q.check(-1, 'no-space', 6).outcome, Outcome.BadChallenge);
  assert.equal(q.start(-1, 'no-space', 'secret').outcome, Outcome.BadChallenge);
  assert.equal(q.finish(), null);
});

test('a pass phrase longer than the module takes gets a message of its own, before and at the start', async () => {
  const q = await load();
  const tooLong = { outcome: Outcome.PassPhraseTooLong, message: kPassPhraseTooLong };
  for (const units of [65537, 131072, 1 << 20]) {
    assert.deepEqual(q.check(1, '99 TeSt', units), tooLong, `${units} units`);
    assert.deepEqual(q.start(1, '99 TeSt', 'p'.repeat(units)), tooLong, `${units} units`);
  }
  // A bad challenge and an unknown method are told first, as the start tells them.
  assert.equal(q.check(1, 'no-space', 131072).outcome, Outcome.BadChallenge);
  assert.equal(q.check(-1, '99 TeSt', 131072).outcome, Outcome.UnknownMethod);
  assert.deepEqual(q.check(1, '99 TeSt', 65536), { outcome: Outcome.Ok, message: '' });
  const longest = 'ab'.repeat(32768);
  const expected = spell(chainPasses('md5', 'TeSt', longest, 0)[0]);
  assert.equal(calculate(q, 1, '0 TeSt', longest).response, expected);
});

test('a pasted server line splits as the window splits it', async () => {
  const q = await load();
  assert.deepEqual(q.split('otp-md5 499 ke1234 ext'), { method: 1, challenge: '499 ke1234' });
  assert.deepEqual(q.split('otp-rmd160 5 seed ext,hex'), { method: 3, challenge: '5 seed' });
  assert.deepEqual(q.split('otp-sha1  99 TeSt'), { method: 2, challenge: '99 TeSt' });
  assert.deepEqual(q.split('s/key 99 TeSt'), { method: 0, challenge: '99 TeSt' });
  assert.equal(q.split('99 TeSt'), null);
  assert.equal(q.split('otp-sha256 99 TeSt'), null);
});

test('progress counts the passes and a cancel ends the calculation', async () => {
  const q = await load();
  assert.equal(q.start(1, '100000 seed', 'secret').outcome, Outcome.Ok);
  assert.equal(q.step(5000), false);
  assert.deepEqual(q.progress(), { done: 5001, due: 100001 });
  q.cancel();
  assert.deepEqual(q.progress(), { done: 0, due: 0 });
  assert.equal(q.step(1e9), false);
  assert.equal(q.finish(), null);
});

test('no copy of the pass phrase and no pass still to come is left in memory', async () => {
  const passPhrase = 'Quillet wipes me: 7f3a91c2';
  const count = 40;
  for (const [method, algorithm] of [
    [1, 'md5'],
    [2, 'sha1'],
    [3, 'ripemd160'],
  ]) {
    const passes = chainPasses(algorithm, 'wipe', passPhrase, count);
    for (const stopAfter of [null, 0, 17]) {
      const q = await load();
      // A calculation to its end, one stopped after the first pass, one in the middle.
      assert.equal(q.start(method, `${count} wipe`, passPhrase).outcome, Outcome.Ok);
      if (stopAfter === null) {
        while (!q.step(3));
        assert.ok(q.finish());
      } else {
        q.step(stopAfter);
        q.cancel();
      }
      const memory = q.bytes();
      const what = `${kMethods[method]}, ${stopAfter === null ? 'finished' : `cancelled after ${stopAfter + 1} passes`}`;
      assert.ok(!contains(memory, utf16(passPhrase)), `the pass phrase as UTF-16, ${what}`);
      assert.ok(!contains(memory, Buffer.from(passPhrase, 'latin1')), `the pass phrase as bytes, ${what}`);
      // The last pass is the response, shown anyway; every earlier one is a one-time
      // password of a later login.
      passes.slice(0, stopAfter === null ? count : count + 1).forEach((pass, i) => {
        assert.ok(!contains(memory, pass), `pass ${i + 1} of ${count + 1}, ${what}`);
      });
    }
  }
});

test('a refused start leaves no copy of the pass phrase in memory', async () => {
  // Long enough that its copies are heap blocks of their own, whose tail a free
  // leaves as it was; letters of a fixed pseudo-random run, so any 8 of them are
  // found only where the pass phrase was.
  const letters = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789';
  let state = 2289;
  const passPhrase = Array.from({ length: 327 }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return letters[(state >> 16) % letters.length];
  }).join('');
  for (const [method, challenge, outcome] of [
    [1, 'no-space', Outcome.BadChallenge],
    [7, '99 TeSt', Outcome.UnknownMethod],
  ]) {
    const q = await load();
    assert.equal(q.start(method, challenge, passPhrase).outcome, outcome);
    const memory = q.bytes();
    for (let at = 0; at + 8 <= passPhrase.length; at += 8) {
      const piece = passPhrase.slice(at, at + 8);
      assert.ok(!contains(memory, utf16(piece)), `units ${at}-${at + 7} as UTF-16, outcome ${outcome}`);
      assert.ok(!contains(memory, Buffer.from(piece, 'latin1')), `units ${at}-${at + 7} as bytes, outcome ${outcome}`);
    }
  }
});
