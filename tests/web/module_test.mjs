// The WebAssembly module under node, through the same JavaScript the page's
// worker uses: RFC 2289's vectors, the failures and their messages, the pasted
// line, the seed book's calls, and what the module's memory holds once a
// calculation is over.
//
// node module_test.mjs <quillet.js> <quillet.wasm> <test data folder> <version>

import { createHash, pbkdf2Sync } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

const [loaderPath, wasmPath, dataDir, version] = process.argv.slice(2);
const { Quillet, Code } = await import(pathToFileURL(loaderPath));
const wasm = readFileSync(wasmPath);
const load = () => Quillet.load(wasm);

const kMethods = ['otp-md4', 'otp-md5', 'otp-sha1', 'otp-rmd160'];
const kBadChallenge = 'Challenge must be in the format of [iter] <space> [seed]!';
const kUnknownMethod = 'Unknown OTP generation method!';
const kPassPhraseTooLong = 'The password must not be longer than 65536 characters!';
const RFC_ANSWER = 'BAIL TUFT BITS GANG CHEF THY ';

/** Runs a whole calculation on a handle of its own, in steps of `stepPasses`. */
function calculate(q, method, challenge, passPhrase, { rfcSha1 = false, stepPasses = 1e9 } = {}) {
  const calc = q.create();
  try {
    const started = calc.start(method, challenge, passPhrase, rfcSha1);
    if (started.code !== Code.Ok) return started;
    while (calc.step(stepPasses) === Code.More);
    return { code: Code.Ok, ...calc.finish() };
  } finally {
    calc.free();
  }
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
    'quillet_book',
    'quillet_check',
    'quillet_create',
    'quillet_errstr',
    'quillet_finish',
    'quillet_force',
    'quillet_forget',
    'quillet_free',
    'quillet_input',
    'quillet_judge',
    'quillet_merge',
    'quillet_method_name',
    'quillet_passes_done',
    'quillet_passes_due',
    'quillet_split',
    'quillet_start',
    'quillet_step',
    'quillet_text',
    'quillet_text_units',
    'quillet_value',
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

test('seeds with A, Z, a and z in both cases answer as the seed in lower case', async () => {
  const q = await load();
  const rows = readFileSync(`${dataDir}/seed-case-vectors.tsv`, 'utf8').trim().split('\n').slice(1).map((line) => line.split('\t'));
  assert.ok(rows.length > 0);
  for (const [method, passPhrase, seed, count, , words] of rows) {
    const result = calculate(q, kMethods.indexOf(method), `${count} ${seed}`, passPhrase, { rfcSha1: method === 'otp-sha1' });
    assert.equal(result.response, `${words} `, `${method} ${count} ${seed}`);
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
  const calc = q.create();
  // The check without a pass phrase says what the start says.
  for (const challenge of ['99', '', 'ke1234', '99\tTeSt']) {
    assert.deepEqual(calc.check(1, challenge, 6), { code: Code.BadChallenge, message: kBadChallenge });
    assert.deepEqual(calc.start(1, challenge, 'secret'), { code: Code.BadChallenge, message: kBadChallenge });
  }
  for (const method of [-1, 4, 2147483647]) {
    assert.deepEqual(calc.check(method, '99 TeSt', 6), { code: Code.UnknownMethod, message: kUnknownMethod });
    assert.deepEqual(calc.start(method, '99 TeSt', 'secret'), { code: Code.UnknownMethod, message: kUnknownMethod });
  }
  // The bad challenge is told first, as in the window.
  assert.equal(calc.check(-1, 'no-space', 6).code, Code.BadChallenge);
  assert.equal(calc.start(-1, 'no-space', 'secret').code, Code.BadChallenge);
  // Nothing is under way after a refusal.
  assert.equal(calc.step(1), Code.Misuse);
  assert.equal(calc.finish(), null);
  calc.free();
});

test('a pass phrase longer than the module takes gets a message of its own, before and at the start', async () => {
  const q = await load();
  const calc = q.create();
  const tooLong = { code: Code.PassPhraseTooLong, message: kPassPhraseTooLong };
  for (const units of [65537, 131072, 1 << 20]) {
    assert.deepEqual(calc.check(1, '99 TeSt', units), tooLong, `${units} units`);
    assert.deepEqual(calc.start(1, '99 TeSt', 'p'.repeat(units)), tooLong, `${units} units`);
  }
  // A bad challenge and an unknown method are told first, as the start tells them.
  assert.equal(calc.check(1, 'no-space', 131072).code, Code.BadChallenge);
  assert.equal(calc.check(-1, '99 TeSt', 131072).code, Code.UnknownMethod);
  assert.deepEqual(calc.check(1, '99 TeSt', 65536), { code: Code.Ok, message: '' });
  calc.free();
  const longest = 'ab'.repeat(32768);
  const expected = spell(chainPasses('md5', 'TeSt', longest, 0)[0]);
  assert.equal(calculate(q, 1, '0 TeSt', longest).response, expected);
});

test('a pasted server line splits as the window splits it', async () => {
  const q = await load();
  const calc = q.create();
  assert.deepEqual(calc.split('otp-md5 499 ke1234 ext'), { method: 1, challenge: '499 ke1234' });
  assert.deepEqual(calc.split('otp-rmd160 5 seed ext,hex'), { method: 3, challenge: '5 seed' });
  assert.deepEqual(calc.split('otp-sha1  99 TeSt'), { method: 2, challenge: '99 TeSt' });
  assert.deepEqual(calc.split('s/key 99 TeSt'), { method: 0, challenge: '99 TeSt' });
  assert.equal(calc.split('99 TeSt'), null);
  assert.equal(calc.split('otp-sha256 99 TeSt'), null);
  assert.equal(calc.split(`otp-md5 99 ${'s'.repeat(1 << 18)}`), null);
  calc.free();
});

test('progress counts the passes and a finish before the last one cancels', async () => {
  const q = await load();
  const calc = q.create();
  assert.equal(calc.start(1, '100000 seed', 'secret').code, Code.Ok);
  assert.equal(calc.step(5000), Code.More);
  assert.deepEqual(calc.progress(), { done: 5001, due: 100001 });
  assert.equal(calc.finish(), null);
  assert.deepEqual(calc.progress(), { done: 0, due: 0 });
  assert.equal(calc.step(1e9), Code.Misuse);
  // The handle takes the next calculation.
  assert.equal(calc.start(1, '1 seed', 'secret').code, Code.Ok);
  assert.equal(calc.step(1), Code.Done);
  assert.equal(calc.finish().nextChallenge, '0 seed');
  calc.free();
});

test('handles are independent: two calculations in turn, each as if alone', async () => {
  const q = await load();
  const [md5, sha1] = [q.create(), q.create()];
  assert.equal(md5.start(1, '99 TeSt', 'This is a test.').code, Code.Ok);
  assert.equal(sha1.start(2, '99 TeSt', 'This is a test.', true).code, Code.Ok);
  while (md5.step(7) === Code.More) assert.equal(sha1.step(5), Code.More);
  // A check or a split on the one leaves the other as it was.
  assert.equal(md5.check(-1, 'no-space', 1).code, Code.BadChallenge);
  assert.equal(md5.split('otp-md4 5 x').challenge, '5 x');
  while (sha1.step(1000) === Code.More);
  assert.deepEqual(md5.finish(), { response: 'BAIL TUFT BITS GANG CHEF THY ', nextChallenge: '98 TeSt' });
  assert.deepEqual(sha1.finish(), { response: 'GAFF WAIT SKID GIG SKY EYED ', nextChallenge: '98 TeSt' });
  md5.free();
  sha1.free();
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
      const calc = q.create();
      // A calculation to its end, one stopped after the first pass, one in the middle.
      assert.equal(calc.start(method, `${count} wipe`, passPhrase).code, Code.Ok);
      if (stopAfter === null) {
        while (calc.step(3) === Code.More);
        assert.ok(calc.finish());
      } else {
        calc.step(stopAfter);
        assert.equal(calc.finish(), null);
      }
      for (const freed of [false, true]) {
        if (freed) calc.free();
        const memory = q.bytes();
        const what = `${kMethods[method]}, ${stopAfter === null ? 'finished' : `cancelled after ${stopAfter + 1} passes`}${
          freed ? ', handle freed' : ''
        }`;
        assert.ok(!contains(memory, utf16(passPhrase)), `the pass phrase as UTF-16, ${what}`);
        assert.ok(!contains(memory, Buffer.from(passPhrase, 'latin1')), `the pass phrase as bytes, ${what}`);
        // The last pass is the response, shown anyway; every earlier one is a one-time
        // password of a later login.
        passes.slice(0, stopAfter === null ? count : count + 1).forEach((pass, i) => {
          assert.ok(!contains(memory, pass), `pass ${i + 1} of ${count + 1}, ${what}`);
        });
      }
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
  for (const [method, challenge, typed, outcome] of [
    [1, 'no-space', passPhrase, Code.BadChallenge],
    [7, '99 TeSt', passPhrase, Code.UnknownMethod],
    // Over the longest, yet written into the input area beside the challenge.
    [1, '99 TeSt', passPhrase.repeat(201), Code.PassPhraseTooLong],
  ]) {
    const q = await load();
    const calc = q.create();
    assert.equal(calc.start(method, challenge, typed).code, outcome);
    const memory = q.bytes();
    for (let at = 0; at + 8 <= passPhrase.length; at += 8) {
      const piece = passPhrase.slice(at, at + 8);
      assert.ok(!contains(memory, utf16(piece)), `units ${at}-${at + 7} as UTF-16, outcome ${outcome}`);
      assert.ok(!contains(memory, Buffer.from(piece, 'latin1')), `units ${at}-${at + 7} as bytes, outcome ${outcome}`);
    }
  }
});

// -- the seed book --

const kSalt = '000102030405060708090a0b0c0d0e0f';
const kHeader = `quillet-seed-book 2\nsalt ${kSalt}\n`;

/** The book's check of a pass phrase, by node's own PBKDF2: the low 8 bits of each unit, 800,000 rounds, 16 bits. */
function bookCheck(passPhrase, saltHex) {
  const bytes = Buffer.from(Array.from(passPhrase, (c) => c.charCodeAt(0) & 0xff));
  const check = pbkdf2Sync(bytes, Buffer.from(saltHex, 'hex'), 800000, 2, 'sha1').readUInt16BE();
  return check.toString(16).padStart(4, '0');
}

/**
 * A start that checks on `book`, its verdict, and, when `answer`, the book the
 * answer leaves; `forced` goes on past the questions as "Answer anyway" does, and
 * `noted` is the verdict after that word.
 */
function judgeAndRecord(q, book, method, challenge, passPhrase, { answer = true, forced = false, serverAsked = true } = {}) {
  const calc = q.create();
  try {
    assert.equal(calc.book(book).code, Code.Ok);
    assert.equal(calc.start(method, challenge, passPhrase, false, true).code, Code.Ok);
    const judged = calc.judge();
    if (!answer) return { judged };
    const noted = forced ? calc.force() : judged;
    while (calc.step(1e9) === Code.More);
    const { response } = calc.finish();
    assert.equal(calc.book(book).code, Code.Ok);
    return { judged, noted, response, merged: calc.merge(serverAsked, 1700000000) };
  } finally {
    calc.free();
  }
}

test("the seed book: a new book's salt, its check as node's PBKDF2 computes it, the entry an answer leaves", async () => {
  const q = await load();
  const passPhrase = 'This is a test.';
  const { judged, response, merged } = judgeAndRecord(q, '', 1, '99 TeSt', passPhrase);
  assert.equal(judged.code, Code.Ok);
  assert.equal(judged.verdict.known, 0);
  assert.equal(response, RFC_ANSWER);
  assert.equal(merged.code, Code.Ok);
  const [, salt] = /^quillet-seed-book 2\nsalt ([0-9a-f]{32})\n/.exec(merged.text);
  // The seed as hashed, and nothing of pass phrase or answer in the text.
  assert.equal(merged.text, `quillet-seed-book 2\nsalt ${salt}\notp-md5 test 99 1700000000 ${bookCheck(passPhrase, salt)} - - 0\n`);
  // Another new book draws another salt.
  assert.notEqual(judgeAndRecord(q, '', 1, '99 TeSt', passPhrase).merged.text.split('\n')[1], `salt ${salt}`);
});

test('the seed book: questions and notes of the rules, and what a forced answer leaves', async () => {
  const q = await load();
  const good = 'This is a test.';
  const check = bookCheck(good, kSalt);
  const book = `${kHeader}otp-md5 test 100 1600000000 ${check} c -\notp-md4 low 11 1600000000 ${check} c -\n`;
  const none = { known: 1, checkFailed: 0, askSkipped: 0, skipped: 0, lowCount: 0, aboveLast: 0, givenAway: 0, unrecorded: 0 };
  for (const [what, method, challenge, passPhrase, code, verdict] of [
    ['the next count', 1, '99 TeSt', good, Code.Ok, { ...none, last: 100, count: 99 }],
    ['10 counts skipped', 1, '89 TEST', good, Code.Ok, { ...none, last: 100, count: 89, skipped: 10 }],
    ['11 counts skipped', 1, '88 test', good, Code.Asks, { ...none, last: 100, count: 88, skipped: 11, askSkipped: 1 }],
    ['another pass phrase', 1, '99 test', 'This is a tesT.', Code.Asks, { ...none, last: 100, count: 99, checkFailed: 1 }],
    ['a count above', 1, '150 test', good, Code.Ok, { ...none, last: 100, count: 150, aboveLast: 1 }],
    ['a low count, s/key', 0, '10 LOW', good, Code.Ok, { ...none, last: 11, count: 10, lowCount: 1 }],
    ['another method', 2, '99 test', 'x', Code.Ok, { ...none, known: 0, last: 0, count: 99 }],
  ]) {
    assert.deepEqual(judgeAndRecord(q, book, method, challenge, passPhrase, { answer: false }).judged, { code, verdict }, what);
  }
  // Answered anyway past the skipped counts: this very answer gives the counts above it away and says so;
  // `last` goes down and the entry is marked; the next answer notes it too.
  const { noted, merged } = judgeAndRecord(q, book, 1, '50 test', good, { forced: true });
  assert.deepEqual(noted, { code: Code.Ok, verdict: { ...none, last: 100, count: 50, skipped: 49, askSkipped: 1, givenAway: 1 } });
  assert.equal(merged.text, `${kHeader}otp-md4 low 11 1600000000 ${check} c -\notp-md5 test 50 1700000000 ${check} cg -\n`);
  // Answered anyway past another pass phrase: an unconfirmed check gives way to the new one.
  const other = 'This is a tesT.';
  const replaced = judgeAndRecord(q, `${kHeader}otp-md5 test 100 1600000000 ${check} - - 0\n`, 1, '99 test', other, { forced: true });
  assert.equal(replaced.judged.code, Code.Asks);
  assert.equal(replaced.merged.text, `${kHeader}otp-md5 test 99 1700000000 ${bookCheck(other, kSalt)} - - 0\n`);
  const after = judgeAndRecord(q, merged.text, 1, '49 test', good, { answer: false }).judged;
  assert.deepEqual(after, { code: Code.Ok, verdict: { ...none, last: 50, count: 49, givenAway: 1 } });
});

test('the seed book: damage, a newer book, forget, and calls out of turn', async () => {
  const q = await load();
  const calc = q.create();
  const entry = 'otp-md5 test 100 1600000000 abcd c -\n';
  const damaged = `${kHeader}garbage\n${entry}otp-md5 cut`;
  assert.deepEqual(calc.book(damaged), {
    code: Code.BookDamaged,
    message: 'The seed book %1 was damaged; %2 lines of it were dropped.',
    dropped: 2,
  });
  // Forgetting keeps the salt, whatever else the book held.
  assert.equal(calc.forget(damaged), kHeader);
  assert.equal(calc.book('quillet-seed-book 3\nanything\n').code, Code.BookTooNew);
  // Remembering needs a book; the user's word needs a judgement, a judgement a start, a merge an answer that remembered.
  assert.equal(calc.start(1, '99 test', 'secret', false, true).code, Code.Misuse);
  assert.equal(calc.judge().code, Code.Misuse);
  assert.equal(calc.force().code, Code.Misuse);
  assert.equal(calc.book(kHeader + entry).code, Code.Ok);
  assert.equal(calc.merge(true).code, Code.Misuse);
  assert.equal(calc.start(1, '99 test', 'secret').code, Code.Ok);
  while (calc.step(1e9) === Code.More);
  assert.ok(calc.finish());
  assert.equal(calc.merge(true).code, Code.Misuse);
  calc.free();
});

test('two tabs starting a book at once: the second records its count without a check', async () => {
  const q = await load();
  const passPhrase = 'This is a test.';
  const [first, second] = [q.create(), q.create()];
  // Each reads the empty book, and makes its check with a new salt of its own.
  for (const [calc, challenge] of [
    [first, '99 one'],
    [second, '50 two'],
  ]) {
    assert.equal(calc.book('').code, Code.Ok);
    assert.equal(calc.start(1, challenge, passPhrase, false, true).code, Code.Ok);
    assert.equal(calc.judge().code, Code.Ok);
    while (calc.step(1e9) === Code.More);
    assert.ok(calc.finish());
  }
  // The empty book read again keeps the salt of the check: the first to write starts the book with it.
  assert.equal(first.book('').code, Code.Ok);
  const started = first.merge(true, 1700000000);
  const [, salt] = /^quillet-seed-book 2\nsalt ([0-9a-f]{32})\n/.exec(started.text);
  assert.equal(started.text, `quillet-seed-book 2\nsalt ${salt}\notp-md5 one 99 1700000000 ${bookCheck(passPhrase, salt)} - - 0\n`);
  // The second's check means nothing with that salt, but its count is kept.
  assert.equal(second.book(started.text).code, Code.Ok);
  assert.deepEqual(second.merge(true, 1700000001), {
    code: Code.Ok,
    message: '',
    text: `${started.text}otp-md5 two 50 1700000001 - - - 0\n`,
  });
  first.free();
  second.free();
});

test('a seed of 50,000 characters is answered with a note, not recorded, and the book stays usable', async () => {
  const q = await load();
  const good = 'This is a test.';
  const book = `${kHeader}otp-md5 test 100 1600000000 ${bookCheck(good, kSalt)} c -\n`;
  const challenge = `99 ${'Xy'.repeat(25000)}`;
  const long = judgeAndRecord(q, book, 1, challenge, good);
  assert.deepEqual(long.judged, {
    code: Code.Ok,
    verdict: { known: 0, last: 0, count: 99, checkFailed: 0, askSkipped: 0, skipped: 0, lowCount: 0, aboveLast: 0, givenAway: 0, unrecorded: 1 },
  });
  assert.equal(long.response, calculate(q, 1, challenge, good).response);
  assert.deepEqual(long.merged, { code: Code.Ok, message: '', text: book });
  // The next answer is judged and recorded as ever, and forgetting clears the book.
  const next = judgeAndRecord(q, long.merged.text, 1, '99 test', good);
  assert.equal(next.judged.code, Code.Ok);
  assert.equal(next.merged.text, `${kHeader}otp-md5 test 99 1700000000 ${bookCheck(good, kSalt)} c -\n`);
  const calc = q.create();
  assert.equal(calc.forget(next.merged.text), kHeader);
  calc.free();
});

test('a book too large to read is never written over, answers go on without it, and forgetting clears it', async () => {
  const q = await load();
  const good = 'This is a test.';
  const book = `${kHeader}otp-md5 test 100 1600000000 ${bookCheck(good, kSalt)} c -\n`;
  // As an earlier Quillet could leave it: a long seed of bytes written escaped, three characters each.
  const tooLarge = `${book}otp-md5 ${'%25'.repeat(50000)} 99 1600000000 - - - 0\n`;
  const calc = q.create();
  assert.deepEqual(calc.book(tooLarge), {
    code: Code.BookTooLarge,
    message: 'The seed book %1 is too large to read; it is neither used nor changed.',
    dropped: 0,
  });
  // Nothing of it is used: an answer goes on without the book.
  assert.equal(calc.start(1, '99 test', good, false, true).code, Code.Misuse);
  assert.equal(calc.start(1, '99 test', good).code, Code.Ok);
  while (calc.step(1e9) === Code.More);
  assert.equal(calc.finish().response, calculate(q, 1, '99 test', good).response);
  // Read fine for the check, too large by the time of the merge (another tab wrote it): nothing to store.
  assert.equal(calc.book(book).code, Code.Ok);
  assert.equal(calc.start(1, '99 test', good, false, true).code, Code.Ok);
  while (calc.step(1e9) === Code.More);
  assert.ok(calc.finish());
  assert.equal(calc.book(tooLarge).code, Code.BookTooLarge);
  assert.deepEqual(calc.merge(true, 1700000000), { code: Code.Misuse, message: '', text: null });
  // Forgetting keeps the salt that can be read, and leaves nothing of a book that has none to read.
  assert.equal(calc.forget(tooLarge), kHeader);
  for (const text of [`garbage ${'x'.repeat(200000)}`, 'quillet-seed-book 3\nanything\n', `quillet-seed-book 3\n${'x'.repeat(200000)}\n`]) {
    assert.equal(calc.forget(text), '', text.slice(0, 30));
  }
  calc.free();
});

test('only a challenge a server gave confirms a check, and the count alone gives the low-count note', async () => {
  const q = await load();
  const good = 'This is a test.';
  const check = bookCheck(good, kSalt);
  const book = `${kHeader}otp-md5 test 100 1600000000 ${check} - - 0\n`;
  // The next challenge the page offered itself, unchanged, shows nothing about the server.
  for (const serverAsked of [false, true]) {
    const { merged } = judgeAndRecord(q, book, 1, '99 test', good, { serverAsked });
    assert.equal(merged.text, `${kHeader}otp-md5 test 99 1700000000 ${check} ${serverAsked ? 'c' : '-'} -\n`);
  }
  // "Remember seeds" off: no book, no check, and the notes the count gives.
  const nothing = { known: 0, last: 0, checkFailed: 0, askSkipped: 0, skipped: 0, aboveLast: 0, givenAway: 0, unrecorded: 0 };
  const calc = q.create();
  for (const [challenge, count, lowCount] of [
    ['10 test', 10, 1],
    ['11 test', 11, 0],
    ['-3 test', 0, 1],
    [`5 ${'x'.repeat(50000)}`, 5, 1],
  ]) {
    assert.equal(calc.start(1, challenge, good).code, Code.Ok);
    assert.deepEqual(calc.judge(), { code: Code.Ok, verdict: { ...nothing, count, lowCount } }, challenge.slice(0, 10));
    calc.finish();
  }
  calc.free();
});

test('a start that checks leaves no copy of the pass phrase in memory', async () => {
  const passPhrase = 'Quillet checks and wipes me: 5e81c0d4';
  const q = await load();
  const { merged } = judgeAndRecord(q, '', 1, '7 wipe', passPhrase);
  assert.equal(merged.code, Code.Ok);
  const memory = q.bytes();
  assert.ok(!contains(memory, utf16(passPhrase)), 'the pass phrase as UTF-16');
  assert.ok(!contains(memory, Buffer.from(passPhrase, 'latin1')), 'the pass phrase as bytes');
});
