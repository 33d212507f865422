// The seed book's own dialog: its list, its export as lines (text, a file, QR
// codes) and the import of such lines (pasted, from a file, from the camera).
// Loaded only when the dialog is first opened, and the QR libraries only when
// their part is used, so that the first visit stays small.
//
// The book travels as transfer lines that hold no secret: each is a
// self-contained part of the book, so lines are imported in any order, repeated,
// or only some of them. An import is worked out on the book as it stands, shown
// change by change, and written only after the user's yes, worked out again
// then under the writers' lock on the book as it stands at that moment.

import { ChangeKind } from './quillet_codes.js';
import texts from './book_texts.js';
import catalogue from './book_translations.js';

// The dialog's own markup, out of the page's first visit; its texts are marked
// as the page's are, and translated from the dialog's own catalogue.
const kMarkup = `
<dialog id="book" class="box wide" aria-labelledby="book-title">
  <h2 id="book-title" class="box-title" data-tr-web="Seed book">Seed book</h2>
  <div class="book-list">
    <table id="book-table">
      <thead><tr>
        <th scope="col" data-tr-web="Method">Method</th>
        <th scope="col" data-tr-web="Seed">Seed</th>
        <th scope="col" data-tr-web="Lowest count">Lowest count</th>
        <th scope="col" data-tr-web="Logins left">Logins left</th>
        <th scope="col" data-tr-web="When">When</th>
        <th scope="col" data-tr-web="Host">Host</th>
        <th scope="col" data-tr-web="Marks">Marks</th>
      </tr></thead>
      <tbody id="book-entries"></tbody>
    </table>
    <p id="book-empty" data-tr-web="The seed book is empty.">The seed book is empty.</p>
    <p id="book-warning" class="tip"></p>
  </div>

  <h3 class="book-part" data-tr-web="Export">Export</h3>
  <div class="option"><label for="export-hosts"><input id="export-hosts" type="checkbox"> <span data-tr-web="With hosts (where each seed was answered)">With hosts (where each seed was answered)</span></label></div>
  <div class="option"><label for="export-checks"><input id="export-checks" type="checkbox" aria-describedby="export-checks-warning"> <span data-tr-web="With checks (only to set up a new device)">With checks (only to set up a new device)</span></label></div>
  <p id="export-checks-warning" class="warning" hidden data-tr-web="A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.">A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</p>
  <label for="export-text" class="visually-hidden" data-tr-web="Lines to export">Lines to export</label>
  <textarea id="export-text" readonly rows="3"></textarea>
  <div class="box-buttons">
    <button type="button" id="export-copy" data-tr-web="Copy">Copy</button>
    <button type="button" id="export-file" data-tr-web="Save as a file">Save as a file</button>
    <button type="button" id="export-qr" data-tr-web="Show QR codes">Show QR codes</button>
  </div>
  <div id="export-codes" class="codes"></div>

  <h3 class="book-part" data-tr-web="Import">Import</h3>
  <label for="import-text" data-tr-web="Lines to import:">Lines to import:</label>
  <textarea id="import-text" rows="3" autocapitalize="off" autocorrect="off" autocomplete="off" spellcheck="false"></textarea>
  <div class="box-buttons">
    <button type="button" id="import-pasted" data-tr-web="Import">Import</button>
    <label for="import-file" class="file-button"><span data-tr-web="Import a file...">Import a file...</span><input id="import-file" type="file" accept=".txt,text/plain"></label>
    <button type="button" id="import-scan" data-tr-web="Scan QR codes">Scan QR codes</button>
  </div>
  <div id="scan" class="scan" hidden>
    <video id="scan-video" muted playsinline></video>
    <p id="scan-count" role="status"></p>
    <div class="box-buttons">
      <button type="button" id="scan-done" data-tr-web="Import what was read">Import what was read</button>
      <button type="button" id="scan-cancel" data-tr="Cancel">Cancel</button>
    </div>
  </div>
  <div class="box-buttons"><button type="button" id="book-close" data-tr-web="Close">Close</button></div>
</dialog>

<dialog id="import-question" class="box" role="alertdialog" aria-labelledby="import-question-title" aria-describedby="import-question-body">
  <h2 id="import-question-title" class="box-title" data-tr-web="Import">Import</h2>
  <div id="import-question-body"></div>
  <ul id="import-changes" class="changes"></ul>
  <div class="box-buttons">
    <button type="button" id="import-go" data-tr-web="Import">Import</button>
    <button type="button" id="import-cancel" data-tr="Cancel">Cancel</button>
    <button type="button" id="import-ok" data-tr-web="OK">OK</button>
  </div>
</dialog>
`;

const kMarker = /QUILLET-SEEDS:/i;
const kFileName = 'quillet-seed-book.txt';
// How long the camera's picture rests between two looks for a code: it needs no more, and a phone stays cool.
const kScanPauseMs = 120;
// Camera frames are looked at no larger than this: a code that fills a phone's screen is still many pixels a module.
const kScanSide = 800;

const $ = (id) => document.getElementById(id);
let page = null;
let worker = null;
// Who waits for the worker's answers, in the order asked: the worker answers in that order.
const waiting = [];
let lines = [];
let scanning = null;

/** Sends `request` to the book's worker and waits for its answer; null when the worker broke. */
function ask(request) {
  return new Promise((resolve) => {
    waiting.push(resolve);
    worker.postMessage(request);
  });
}

const giveUp = () => waiting.splice(0).forEach((resolve) => resolve(null));

function startWorker() {
  worker = new Worker('book_worker.js', { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (data.type === 'broken') {
      // The calculator could not run here: whatever waits gives up, and the next request starts another.
      giveUp();
      worker.terminate();
      startWorker();
      return;
    }
    waiting.shift()?.(data);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    giveUp();
  };
}

const methodName = (method) => page.methods()[method] ?? String(method);

function paragraphs(items) {
  return items.map((line) => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  });
}

/** The book's text as it stands, read under the shared lock; null with a warning when it cannot be read. */
async function readShared() {
  try {
    return { text: await page.withBook('shared', page.readBook), warning: null };
  } catch (error) {
    return { text: null, warning: page.bookWarning({ text: page.BookText.Unreadable, detail: error.name }) };
  }
}

function cell(row, text, className) {
  const td = row.insertCell();
  td.textContent = text;
  if (className) td.className = className;
}

function showEntries(entries) {
  const body = $('book-entries');
  body.replaceChildren();
  // The latest answered first.
  for (const entry of [...entries].sort((a, b) => b.when - a.when)) {
    const row = body.insertRow();
    const marks = [];
    if (entry.givenAway) marks.push(page.tr(texts.markGivenAway));
    if (entry.hasCheck && entry.confirmed) marks.push(page.tr(texts.markConfirmed));
    if (entry.lowered) marks.push(page.tr(texts.markImported));
    cell(row, methodName(entry.method));
    cell(row, entry.seed);
    cell(row, String(entry.last), 'number');
    // The next login asks for count - 1, and count 0 is the last one.
    cell(row, String(entry.last), 'number');
    cell(row, entry.when > 0 ? new Date(entry.when * 1000).toLocaleString(page.locale) : '');
    cell(row, entry.host);
    cell(row, marks.join(', '));
  }
  $('book-table').hidden = entries.length === 0;
  $('book-empty').hidden = entries.length !== 0;
}

/** Reads the book again and shows its list and its lines as the options ask. */
async function refresh() {
  const { text, warning } = await readShared();
  const viewed =
    text === null
      ? null
      : await ask({
          type: 'view',
          text,
          withHosts: $('export-hosts').checked,
          withChecks: $('export-checks').checked,
        });
  showEntries(viewed?.entries ?? []);
  lines = viewed?.lines ?? [];
  $('export-text').value = lines.join('\n');
  const warnings = [warning, viewed?.warning ? page.bookWarning({ text: viewed.warning.text, detail: viewed.warning.dropped }) : null];
  $('book-warning').replaceChildren(...paragraphs(warnings.filter((w) => w !== null)));
  $('export-checks-warning').hidden = !$('export-checks').checked;
  for (const id of ['export-copy', 'export-file', 'export-qr']) $(id).disabled = lines.length === 0;
  if ($('export-codes').childElementCount > 0) await showCodes();
}

const exportText = () => lines.map((line) => `${line}\n`).join('');

async function copyLines() {
  try {
    await navigator.clipboard.writeText(exportText());
  } catch {
    const field = $('export-text');
    field.focus();
    field.select();
    document.execCommand('copy');
  }
}

function saveFile() {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([exportText()], { type: 'text/plain' }));
  link.download = kFileName;
  link.click();
  // The browser has taken the file by the time the page comes back to its loop.
  setTimeout(() => URL.revokeObjectURL(link.href));
}

/** One QR code a line, level M, drawn with its number: "1/3". The encoder comes in only now. */
async function showCodes() {
  const { default: qrcode } = await import('./qrcode.js');
  const figures = lines.map((line, i) => {
    let code = qrcode(0, 'M');
    try {
      // The lines keep to the alphanumeric set, which fits a line in the smallest code.
      code.addData(line, 'Alphanumeric');
      code.make();
    } catch {
      code = qrcode(0, 'M');
      code.addData(line, 'Byte');
      code.make();
    }
    const modules = code.getModuleCount();
    // A quiet zone of four modules, and enough pixels a module for a camera across the room.
    const side = modules + 8;
    const scale = Math.max(4, Math.ceil(800 / side));
    const canvas = document.createElement('canvas');
    canvas.width = side * scale;
    canvas.height = side * scale;
    const context = canvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000000';
    for (let y = 0; y < modules; ++y) {
      for (let x = 0; x < modules; ++x) {
        if (code.isDark(y, x)) context.fillRect((x + 4) * scale, (y + 4) * scale, scale, scale);
      }
    }
    const number = `${i + 1}/${lines.length}`;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', number);
    const figure = document.createElement('figure');
    const caption = document.createElement('figcaption');
    caption.textContent = number;
    figure.append(canvas, caption);
    return figure;
  });
  $('export-codes').replaceChildren(...figures);
}

function describe(change) {
  const name = methodName(change.method);
  switch (change.kind) {
    case ChangeKind.Added:
      return page.trArgs(texts.added, name, change.seed, change.after);
    case ChangeKind.Lowered:
      return page.trArgs(texts.lowered, name, change.seed, change.before, change.after);
    case ChangeKind.Restarted:
      return page.trArgs(texts.restarted, name, change.seed, change.before, change.after);
    case ChangeKind.Forgotten:
      return page.trArgs(texts.forgotten, name, change.seed);
    default:
      return page.trArgs(texts.givenAway, name, change.seed);
  }
}

/** The question of an import: what the lines held and every change; resolves true on the user's yes. */
function askImport(worked, warning) {
  const said = [];
  if (warning) said.push(warning);
  if (worked !== null && worked.code === page.Code.Ok) {
    said.push(page.trArgs(texts.linesRead, worked.lines));
    if (worked.refused > 0) said.push(page.trArgs(texts.refused, worked.refused));
    if (worked.newer > 0) said.push(page.trArgs(texts.newer, worked.newer));
    if (worked.full > 0) said.push(page.trArgs(texts.full, worked.full));
    if (worked.tookChecks) said.push(page.tr(texts.tookChecks));
    if (worked.text === null) said.push(page.tr(worked.lines === 0 ? texts.noLines : texts.nothing));
    else said.push(page.tr(texts.question));
  }
  const writes = worked?.text != null;
  $('import-question-body').replaceChildren(...paragraphs(said));
  $('import-changes').replaceChildren(
    ...(worked?.changes ?? []).map((change) => {
      const item = document.createElement('li');
      item.textContent = describe(change);
      return item;
    }),
  );
  $('import-go').hidden = !writes;
  $('import-cancel').hidden = !writes;
  $('import-ok').hidden = writes;
  const dialog = $('import-question');
  dialog.showModal();
  // The default writes nothing.
  (writes ? $('import-cancel') : $('import-ok')).focus();
  return new Promise((resolve) => {
    const answered = (yes) => () => {
      dialog.close();
      resolve(yes);
    };
    $('import-go').onclick = answered(true);
    $('import-cancel').onclick = answered(false);
    $('import-ok').onclick = answered(false);
    dialog.oncancel = (event) => {
      event.preventDefault();
      answered(false)();
    };
  });
}

/** The whole import of `transfer`: worked out, asked, and on a yes worked out again and written under the lock. */
async function importText(transfer) {
  const { text, warning } = await readShared();
  const worked = text === null ? null : await ask({ type: 'import', book: text, transfer, now: Date.now() / 1000 });
  const bookSaid = worked?.warning ? page.bookWarning({ text: worked.warning.text, detail: worked.warning.dropped }) : null;
  if (!(await askImport(worked, warning ?? bookSaid))) return;
  await page.withBook('exclusive', async () => {
    const before = page.readBook();
    const again = await ask({ type: 'import', book: before, transfer, now: Date.now() / 1000 });
    if (again?.text != null) page.storeBook(again.text, before);
  });
  $('import-text').value = '';
  await refresh();
}

/** The codes' texts as the camera reads them: the jsQR worker, which has only the pixels, or the browser's own reader. */
async function codeReader(video) {
  if ('BarcodeDetector' in window) {
    try {
      if ((await BarcodeDetector.getSupportedFormats()).includes('qr_code')) {
        const detector = new BarcodeDetector({ formats: ['qr_code'] });
        return { read: async () => (await detector.detect(video)).map((code) => code.rawValue), stop() {} };
      }
    } catch {
      // A reader that cannot start leaves the worker's.
    }
  }
  const decoder = new Worker('scan_worker.js');
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  return {
    read() {
      const scale = Math.min(1, kScanSide / Math.max(video.videoWidth, video.videoHeight, 1));
      canvas.width = Math.max(1, Math.round(video.videoWidth * scale));
      canvas.height = Math.max(1, Math.round(video.videoHeight * scale));
      context.drawImage(video, 0, 0, canvas.width, canvas.height);
      const frame = context.getImageData(0, 0, canvas.width, canvas.height);
      return new Promise((resolve) => {
        decoder.onmessage = ({ data }) => resolve(data === null ? [] : [data]);
        decoder.onerror = () => resolve([]);
        decoder.postMessage(frame, [frame.data.buffer]);
      });
    },
    stop: () => decoder.terminate(),
  };
}

function showCount(read) {
  $('scan-count').textContent = page.trArgs(texts.codesRead, read.size);
}

async function startScan() {
  if (scanning !== null) return;
  let stream;
  try {
    stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' }, audio: false });
  } catch (error) {
    $('scan-count').textContent = page.trArgs(texts.camera, error?.name ?? String(error));
    $('scan').hidden = false;
    return;
  }
  const video = $('scan-video');
  video.srcObject = stream;
  await video.play();
  const read = new Set();
  const session = { stream, read, reader: await codeReader(video), on: true };
  scanning = session;
  $('scan').hidden = false;
  showCount(read);
  while (session.on) {
    if (video.readyState >= video.HAVE_CURRENT_DATA && video.videoWidth > 0) {
      for (const text of await session.reader.read()) {
        // Each code is one line; a code of anything else is not counted.
        for (const line of text.split(/\r?\n|\r/)) {
          if (kMarker.test(line)) read.add(line.trim());
        }
      }
      if (session.on) showCount(read);
    }
    await new Promise((resolve) => setTimeout(resolve, kScanPauseMs));
  }
}

/** Stops the camera; the codes read so far. */
function stopScan() {
  const session = scanning;
  scanning = null;
  if (session === null) return [];
  session.on = false;
  session.reader.stop();
  for (const track of session.stream.getTracks()) track.stop();
  $('scan-video').srcObject = null;
  $('scan').hidden = true;
  return [...session.read];
}

function close() {
  stopScan();
  $('book').close();
}

/** Puts the dialogs into the page, in the page's language: the dialog's catalogue first, then the page's. */
function build() {
  const own = page.language === null ? {} : (catalogue[page.language] ?? {});
  const pageTr = page.tr;
  page = { ...page, tr: (source) => own[source] ?? pageTr(source) };
  page.trArgs = (source, ...args) =>
    page.tr(source).replace(/%([1-9])/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));
  const template = document.createElement('template');
  template.innerHTML = kMarkup;
  for (const element of template.content.querySelectorAll('[data-tr], [data-tr-web]')) {
    element.textContent = page.tr(element.dataset.tr ?? element.dataset.trWeb).replace(/&(.)/g, '$1');
  }
  document.body.append(template.content);
}

/** Opens the dialog; `context` is what the page lends it (texts, the book's storage and lock, the methods). */
export async function openBook(context) {
  if (page === null) {
    page = context;
    build();
    startWorker();
    $('export-hosts').addEventListener('change', refresh);
    $('export-checks').addEventListener('change', () => {
      $('export-codes').replaceChildren();
      refresh();
    });
    $('export-copy').addEventListener('click', copyLines);
    $('export-file').addEventListener('click', saveFile);
    $('export-qr').addEventListener('click', showCodes);
    $('import-pasted').addEventListener('click', () => importText($('import-text').value));
    $('import-file').addEventListener('change', async (event) => {
      const [file] = event.target.files;
      event.target.value = '';
      if (file) await importText(await file.text());
    });
    $('import-scan').addEventListener('click', startScan);
    $('scan-done').addEventListener('click', () => {
      const read = stopScan();
      importText(read.join('\n'));
    });
    $('scan-cancel').addEventListener('click', stopScan);
    $('book-close').addEventListener('click', close);
    $('book').addEventListener('close', () => stopScan());
  }
  $('export-codes').replaceChildren();
  $('book').showModal();
  $('book-close').focus();
  await refresh();
}
