// The chain of each method in WebAssembly (under node, through the web app's
// own loader) against the native chain in the same run, as ratios WebAssembly
// over native: median wall time of a chain of COUNT passes, the two sides
// taking turns. Native SHA-1 is the portable compression, as WebAssembly has
// no SHA instructions.
//
// node web_chain.mjs <quillet.js> <quillet.wasm> <quillet-chain-native> [count] [rounds]

import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [loader, wasmPath, native, count = '1000000', rounds = '7'] = process.argv.slice(2);
const { Quillet, Outcome } = await import(pathToFileURL(loader));
const q = await Quillet.load(readFileSync(wasmPath));
const methods = ['otp-md4', 'otp-md5', 'otp-sha1', 'otp-rmd160'];
const goals = { 'otp-md4': 1.25, 'otp-md5': 1.25, 'otp-sha1': null, 'otp-rmd160': 1.25 };

function wasmChain(method) {
  const started = performance.now();
  if (q.start(method, `${count} ke1234`, 'This is a test.').outcome !== Outcome.Ok) throw new Error('start');
  q.step(Number(count) + 1);
  const result = q.finish();
  const took = (performance.now() - started) * 1000;
  if (result === null) throw new Error('finish');
  return took;
}

function nativeChain(method) {
  return Number(execFileSync(native, [String(method), count], { encoding: 'utf8' }).split(' ')[0]);
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log(`Chain of ${count} passes, median of ${rounds} rounds, WebAssembly (node ${process.version}) / native:`);
let met = true;
for (let method = 0; method < methods.length; ++method) {
  const wasm = [];
  const nat = [];
  wasmChain(method); // warms the compiled code up
  for (let round = 0; round < Number(rounds); ++round) {
    wasm.push(wasmChain(method));
    nat.push(nativeChain(method));
  }
  const ratio = median(wasm) / median(nat);
  const goal = goals[methods[method]];
  const verdict = goal === null ? '(against portable SHA-1)' : ratio <= goal ? `(goal ${goal}: met)` : `(goal ${goal}: MISSED)`;
  met &&= goal === null || ratio <= goal;
  console.log(
    `  ${methods[method].padEnd(11)} ${ratio.toFixed(2)}  ${(median(wasm) / 1000).toFixed(1)} ms / ${(median(nat) / 1000).toFixed(1)} ms  ${verdict}`,
  );
}
process.exitCode = met ? 0 : 1;
