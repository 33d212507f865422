// The web app's texts against the window's catalogues: every text the page
// translates is in each catalogue, translated, and its access key and notation
// survive, so the page in any language says what the window says.
//
// The seed book's dialog has its own markup (in book.js), texts (book_texts.js)
// and catalogue (book_translations.js), loaded with it; the same holds there.
//
// node translations_test.mjs <web/index.html> <translations.js> <quillet_codes.js>
//                            <web/book.js> <web/book_texts.js> <book_translations.js>

import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';

const [indexPath, cataloguePath, codesPath, bookPath, bookTextsPath, bookCataloguePath] = process.argv.slice(2);
const { default: catalogue } = await import(pathToFileURL(cataloguePath));
const { BookText } = await import(pathToFileURL(codesPath));
const { default: bookTexts } = await import(pathToFileURL(bookTextsPath));
const { default: bookCatalogue } = await import(pathToFileURL(bookCataloguePath));
const decode = (text) => text.replaceAll('&amp;', '&').replaceAll('&quot;', '"').replaceAll('&#39;', "'");
const marked = (path) =>
  [...readFileSync(path, 'utf8').matchAll(/data-tr(?:-web|-title)?="([^"]*)"/g)].map((m) => decode(m[1]));
const sources = marked(indexPath);
const bookSources = [...marked(bookPath), ...Object.values(bookTexts)];
// What the page shows from the core or fills in itself.
sources.push(
  'Challenge must be in the format of [iter] <space> [seed]!',
  'Unknown OTP generation method!',
  'The password must not be longer than 65536 characters!',
  // The seed book's storage warnings the module answers with.
  'The seed book %1 was damaged; %2 lines of it were dropped.',
  'The seed book %1 was written by a newer Quillet; it is neither used nor changed.',
  'The seed book %1 is too large to read; it is neither used nor changed.',
  ...Object.values(BookText),
);

test('the page has its texts marked', () => {
  assert.ok(sources.includes('&Calculate') && sources.includes('Copy') && sources.includes('Build %1'), sources.join('|'));
  assert.ok(sources.includes('Remember seeds') && sources.includes(BookText.CheckFailed), sources.join('|'));
  assert.ok(sources.includes('Seed book...'), sources.join('|'));
  assert.ok(bookSources.includes('Scan QR codes') && bookSources.includes(bookTexts.nothing), bookSources.join('|'));
});

test('every language translates every text of the page and of the seed book dialog', () => {
  for (const [texts, all] of [
    [catalogue, sources],
    [bookCatalogue, bookSources],
  ]) {
    assert.deepEqual(Object.keys(texts).sort(), ['de', 'es', 'fr', 'ja', 'pt-BR']);
    for (const [language, translations] of Object.entries(texts)) {
      for (const source of all) {
        const translated = translations[source];
        assert.ok(translated, `${language}: ${source}`);
        assert.equal(/&[^&]/.test(translated), /&[^&]/.test(source), `${language}: access key of ${source}`);
        for (const kept of ['[iter] <space> [seed]', '%1', '%2', '%3', '%4', '→', 'otp-sha1', 'RFC 2289', 'quillet-cli --init']) {
          if (source.includes(kept)) assert.ok(translated.includes(kept), `${language}: ${kept} in ${translated}`);
        }
      }
    }
  }
});
