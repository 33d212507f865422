// What the first visit transfers, each file gzip-compressed as a server would
// send it: every file the service worker keeps, which is every file of the site.
//
// node site_size.mjs <dist> <most bytes>

import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

const [dist, most] = process.argv.slice(2);
const files = readdirSync(dist, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => join(entry.path ?? entry.parentPath, entry.name));
let total = 0;
for (const file of files.sort()) {
  const size = gzipSync(readFileSync(file), { level: 9 }).length;
  total += size;
  console.log(`${String(size).padStart(7)}  ${relative(dist, file)}`);
}
console.log(`${String(total).padStart(7)}  in all, gzip -9 (goal: at most ${most})`);
if (total > Number(most)) process.exit(1);
