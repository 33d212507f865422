// Drives Debian's Firefox ESR over WebDriver BiDi with puppeteer-core, for
// e2e_test.py, which has no driver of its own for it (Debian has no
// geckodriver). One command a line on standard input, one answer a line on
// standard output:
//   node firefox_bridge.mjs NPM_DIR PROFILE WIDTH HEIGHT [LANGUAGES]
//   {"id": 1, "op": "evaluate", "expression": "..."}  ->  {"id": 1, "value": ...} or {"id": 1, "error": "..."}

import { createRequire } from 'node:module';
import path from 'node:path';
import readline from 'node:readline';

const [npm, profile, width, height, languages] = process.argv.slice(2);
const puppeteer = createRequire(path.resolve(npm, 'package.json'))('puppeteer-core');

const prefs = {
  // Nothing from outside: no updates, no reports, no first-run pages.
  'app.update.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'browser.shell.checkDefaultBrowser': false,
};
if (languages) prefs['intl.accept_languages'] = languages;

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
  userDataDir: profile,
  extraPrefsFirefox: prefs,
  defaultViewport: { width: Number(width), height: Number(height) },
});
const page = (await browser.pages())[0] ?? (await browser.newPage());
const errors = [];
page.on('console', (message) => {
  if (message.type() === 'error') errors.push(message.text());
});
page.on('pageerror', (error) => errors.push(String(error)));

// WebDriver's key codes as the tests send them.
const kKeys = { '\ue004': 'Tab', '\ue006': 'Enter', '\ue007': 'Enter', '\ue00c': 'Escape', '\ue015': 'ArrowDown' };

async function element(expression) {
  const handle = await page.evaluateHandle(expression);
  const found = handle.asElement();
  if (!found) throw new Error(`no element: ${expression}`);
  return found;
}

const ops = {
  get: ({ url }) => page.goto(url, { waitUntil: 'load' }).then(() => null),
  evaluate: ({ expression }) => page.evaluate(expression),
  preload: ({ source }) => page.evaluateOnNewDocument(source).then(() => null),
  click: async ({ target }) => (await element(target)).click().then(() => null),
  keys: async ({ target, text }) => {
    const tag = await page.evaluate(`(() => { const e = ${target}; if (document.activeElement !== e) e.focus(); return e.tagName; })()`);
    for (const key of text) {
      // Keys sent over BiDi reach a button but do not press it in this Firefox
      // (they do submit a form): Enter on a button is its click here.
      if (kKeys[key] === 'Enter' && tag === 'BUTTON') await (await element(target)).click();
      else if (kKeys[key]) await page.keyboard.press(kKeys[key]);
      else await page.keyboard.sendCharacter(key);
    }
    return null;
  },
  select: ({ target, value }) => page.select(target, value).then(() => null),
  viewport: ({ width: w, height: h }) => page.setViewport({ width: w, height: h, deviceScaleFactor: 2 }).then(() => null),
  cookies: () => page.cookies(),
  errors: () => errors.splice(0),
  screenshot: ({ file }) => page.screenshot({ path: file }).then(() => null),
  quit: () => browser.close().then(() => null),
};

const lines = readline.createInterface({ input: process.stdin });
process.stdout.write(`${JSON.stringify({ ready: true })}\n`);
for await (const line of lines) {
  const command = JSON.parse(line);
  let answer;
  try {
    answer = { id: command.id, value: (await ops[command.op](command)) ?? null };
  } catch (error) {
    answer = { id: command.id, error: String(error?.message ?? error) };
  }
  process.stdout.write(`${JSON.stringify(answer)}\n`);
  if (command.op === 'quit') break;
}
process.exit(0);
