// The chain of each method in WebAssembly (under node, through the web app's
// own loader) against the same chain code built natively by clang, the
// compiler emscripten uses, taking turns in one run: the median processor
// time of a chain of COUNT passes (processor time, so that other load on the
// machine counts less than in wall time). Each line gives the method, then WebAssembly over
// clang-native, then the times, and last the native build of the project's
// own compiler (g++) over clang-native. Native SHA-1 is the portable
// compression, as WebAssembly has no SHA instructions. The goals are reported,
// not enforced: other load on the machine moves the figures.
//
// Last, the seed book's check of a pass phrase (PBKDF2-HMAC-SHA1 of
// kSeedBookCheckIterations rounds), which every remembered answer pays first:
// the module's start with `remember`, against the same check and start in the
// native builds. Both sides make the check with one salt, and must agree on it.
//
// node web_chain.mjs <quillet.js> <quillet.wasm> <clang native> <g++ native> [count] [rounds]

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [loader, wasmPath, clangNative, gccNative, count = '1000000', rounds = '7'] = process.argv.slice(2);
const { Quillet, Code } = await import(pathToFileURL(loader));
const q = await Quillet.load(readFileSync(wasmPath));
const methods = ['otp-md4', 'otp-md5', 'otp-sha1', 'otp-rmd160'];
const goals = { 'otp-md4': 1.1, 'otp-md5': 1.1, 'otp-sha1': 1.2, 'otp-rmd160': 1.1 };

function wasmChain(method) {
  const calc = q.create();
  try {
    const started = process.cpuUsage();
    if (calc.start(method, `${count} ke1234`, 'This is a test.').code !== Code.Ok) throw new Error('start');
    if (calc.step(Number(count) + 1) !== Code.Done) throw new Error('step');
    const result = calc.finish();
    const used = process.cpuUsage(started);
    if (result === null) throw new Error('finish');
    return used.user + used.system;
  } finally {
    calc.free();
  }
}

function nativeChain(program, method) {
  return Number(execFileSync(program, [String(method), count], { encoding: 'utf8' }).split(' ')[0]);
}

// The book read before a start that remembers; its salt is the native side's too.
const checkSalt = '0102030405060708090a0b0c0d0e0f10';
const checkBook = `quillet-seed-book 1\nsalt ${checkSalt}\n`;

/** The processor time of a start with `remember` (the check, then the chain's start), and the check it made. */
function wasmCheck() {
  const calc = q.create();
  try {
    if (calc.book(checkBook).code !== Code.Ok) throw new Error('book');
    const started = process.cpuUsage();
    if (calc.start(1, '0 ke1234', 'This is a test.', false, true).code !== Code.Ok) throw new Error('start');
    const used = process.cpuUsage(started);
    // The check as the book would keep it: its entry's fifth field.
    if (calc.step(1) !== Code.Done || calc.finish() === null) throw new Error('finish');
    const merged = calc.merge(true, 1);
    if (merged.code !== Code.Ok) throw new Error('merge');
    return { time: used.user + used.system, check: merged.text.trimEnd().split('\n').pop().split(' ')[4] };
  } finally {
    calc.free();
  }
}

function nativeCheck(program) {
  const [time, check] = execFileSync(program, ['check', checkSalt], { encoding: 'utf8' }).trim().split(' ');
  return { time: Number(time), check };
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (us) => `${(us / 1000).toFixed(1)} ms`;

console.log(`Chain of ${count} passes, median of ${rounds} rounds, WebAssembly (node ${process.version}) / clang-native:`);
for (let method = 0; method < methods.length; ++method) {
  const wasm = [];
  const clang = [];
  const gcc = [];
  wasmChain(method); // warms the compiled code up
  for (let round = 0; round < Number(rounds); ++round) {
    wasm.push(wasmChain(method));
    clang.push(nativeChain(clangNative, method));
    gcc.push(nativeChain(gccNative, method));
  }
  const ratio = median(wasm) / median(clang);
  const goal = goals[methods[method]];
  const against = methods[method] === 'otp-sha1' ? ' against portable SHA-1' : '';
  const verdict = `(goal ${goal}${against}: ${ratio <= goal ? 'met' : 'missed'})`;
  console.log(
    `  ${methods[method].padEnd(11)} ${ratio.toFixed(2)}  ${ms(median(wasm))} / ${ms(median(clang))}  ${verdict}` +
      `  g++-native ${ms(median(gcc))}, ${(median(gcc) / median(clang)).toFixed(2)} of clang-native`,
  );
}

{
  const wasm = [];
  const clang = [];
  const gcc = [];
  const checks = new Set([wasmCheck().check]);
  for (let round = 0; round < Number(rounds); ++round) {
    for (const [times, run] of [
      [wasm, wasmCheck],
      [clang, () => nativeCheck(clangNative)],
      [gcc, () => nativeCheck(gccNative)],
    ]) {
      const { time, check } = run();
      times.push(time);
      checks.add(check);
    }
  }
  if (checks.size !== 1) throw new Error(`the checks differ: ${[...checks].join(', ')}`);
  const ratio = median(wasm) / median(clang);
  const goal = 1.1;
  const verdict = `(goal ${goal} against portable SHA-1: ${ratio <= goal ? 'met' : 'missed'})`;
  console.log(
    `Seed book's check of a pass phrase (PBKDF2-HMAC-SHA1, 800,000 rounds), median of ${rounds} runs, ` +
      'WebAssembly / clang-native:',
  );
  console.log(
    `  ${'check'.padEnd(11)} ${ratio.toFixed(2)}  ${ms(median(wasm))} / ${ms(median(clang))}  ${verdict}` +
      `  g++-native ${ms(median(gcc))}, ${(median(gcc) / median(clang)).toFixed(2)} of clang-native`,
  );
}
