// Rewrites a WebAssembly module's export section to hold only the names given.
// The linker adds exports of its own (the allocator, the stack, the function
// table) for a JavaScript loader that this module does not use.
//
// node keep_exports.mjs <module.wasm> <name>...

import { readFileSync, writeFileSync } from 'node:fs';

const [path, ...keep] = process.argv.slice(2);
const bytes = readFileSync(path);

function readUnsigned(at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if ((byte & 0x80) === 0) return { value, at };
  }
}

function unsigned(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value !== 0) byte |= 0x80;
    out.push(byte);
  } while (value !== 0);
  return Buffer.from(out);
}

const parts = [bytes.subarray(0, 8)];
const found = new Set();
let at = 8;
while (at < bytes.length) {
  const id = bytes[at];
  const size = readUnsigned(at + 1);
  const end = size.at + size.value;
  if (id !== 7) {
    parts.push(bytes.subarray(at, end));
    at = end;
    continue;
  }
  const count = readUnsigned(size.at);
  let cursor = { at: count.at };
  const entries = [];
  for (let i = 0; i < count.value; ++i) {
    const nameLength = readUnsigned(cursor.at);
    const name = bytes.subarray(nameLength.at, nameLength.at + nameLength.value).toString('utf8');
    const index = readUnsigned(nameLength.at + nameLength.value + 1);
    if (keep.includes(name)) {
      entries.push(bytes.subarray(cursor.at, index.at));
      found.add(name);
    }
    cursor = { at: index.at };
  }
  const body = Buffer.concat([unsigned(entries.length), ...entries]);
  parts.push(Buffer.from([7]), unsigned(body.length), body);
  at = end;
}

const missing = keep.filter((name) => !found.has(name));
if (missing.length !== 0) {
  console.error(`keep_exports: not exported: ${missing.join(' ')}`);
  process.exit(1);
}
writeFileSync(path, Buffer.concat(parts));
