// What the first visit transfers, each file gzip-compressed as a server would
// send it: the service worker and every file it keeps at its install (kFiles).
// The files it keeps later (kLater: the seed book's dialog and the QR libraries,
// which the page loads only when they are used) are listed apart; every file of
// the site is one or the other.
//
// node site_size.mjs <dist> <most bytes>

import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

const [dist, most] = process.argv.slice(2);
const files = readdirSync(dist, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(dist, join(entry.path ?? entry.parentPath, entry.name)))
  .sort();
const worker = readFileSync(join(dist, 'sw.js'), 'utf8');
const listed = (name) => {
  const list = new RegExp(`const ${name} = \\[([^\\]]*)\\]`).exec(worker);
  if (!list) throw new Error(`sw.js has no ${name}`);
  return [...list[1].matchAll(/'\.\/([^']*)'/g)].map(([, file]) => (file === '' ? 'index.html' : file));
};
const first = new Set(['sw.js', ...listed('kFiles')]);
const later = new Set(listed('kLater'));
const size = (file) => gzipSync(readFileSync(join(dist, file)), { level: 9 }).length;
let total = 0;
for (const file of files.filter((f) => first.has(f))) {
  const bytes = size(file);
  total += bytes;
  console.log(`${String(bytes).padStart(7)}  ${file}`);
}
console.log(`${String(total).padStart(7)}  in all, gzip -9 (goal: at most ${most})`);
for (const file of files.filter((f) => later.has(f))) console.log(`${String(size(file)).padStart(7)}  ${file} (later)`);
// A licence file no page loads is neither.
const neither = files.filter((f) => !first.has(f) && !later.has(f) && !f.endsWith('.LICENSE.txt'));
if (neither.length > 0) console.log(`not kept by the service worker: ${neither.join(' ')}`);
if (total > Number(most) || neither.length > 0) process.exit(1);
