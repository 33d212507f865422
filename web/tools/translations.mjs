// Writes the web app's catalogue: every translation of the window's Qt Linguist
// files (translations/quillet_<language>.ts), keyed by its English source text,
// as a JavaScript module. The window's catalogues stay the one source of the
// texts; the page looks up the same English strings the window does.
//
// node translations.mjs <output.js> <quillet_xx.ts>... [--site <file>...]
//
// With --site, only the texts the site has are kept, so that the window's own
// texts do not weigh on the page's first visit: a text is kept when its source
// occurs in one of the files given (the page, its scripts, and the module,
// whose messages are among its own strings), read as the page or a script
// would spell it.

import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const args = process.argv.slice(2);
const siteAt = args.indexOf('--site');
const [output, ...files] = siteAt < 0 ? args : args.slice(0, siteAt);
const site = siteAt < 0 ? null : args.slice(siteAt + 1).map((file) => readFileSync(file, 'utf8'));

const entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
const decode = (text) =>
  text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return entities[name] ?? whole;
  });

/** Whether the site has the text `source`: as it stands, in HTML's spelling, or in a string literal's. */
const onSite = (source) => {
  if (site === null) return true;
  const spellings = [
    source,
    source.replaceAll('&', '&amp;').replaceAll('"', '&quot;'),
    source.replaceAll('\\', '\\\\').replaceAll('"', '\\"'),
    source.replaceAll('\\', '\\\\').replaceAll("'", "\\'"),
  ];
  return site.some((text) => spellings.some((spelling) => text.includes(spelling)));
};

const catalogue = {};
for (const file of files.sort()) {
  const language = basename(file).replace(/^quillet_(.+)\.ts$/, '$1').replace('_', '-');
  const texts = {};
  const xml = readFileSync(file, 'utf8');
  for (const [, body] of xml.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(body);
    const translation = /<translation(?: type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(body);
    // Unfinished and obsolete entries are not translations yet.
    if (!source || !translation || translation[1] !== undefined || translation[2] === '') continue;
    if (!onSite(decode(source[1]))) continue;
    texts[decode(source[1])] ??= decode(translation[2]);
  }
  catalogue[language] = texts;
}
writeFileSync(
  output,
  `// Generated from translations/*.ts by web/tools/translations.mjs.\nexport default ${JSON.stringify(catalogue, null, 1)};\n`,
);
