// The core, compiled to WebAssembly, behind a few JavaScript calls. Used by the
// page's worker and by the tests under node; it loads nothing itself: the caller
// hands over the module's bytes.

import { ChangeKind, Code, Field, Value } from './quillet_codes.js';

export { ChangeKind, Code, Field, Value };

/** The zero-ended ASCII text at `at` in `memory`. */
function ascii(memory, at) {
  const bytes = new Uint8Array(memory.buffer, at);
  return String.fromCharCode(...bytes.subarray(0, bytes.indexOf(0)));
}

/** What a verdict holds of a handle's values (QUILLET_RESULT_VALUES). */
const kVerdictValues = ['known', 'last', 'count', 'checkFailed', 'askSkipped', 'skipped', 'lowCount', 'aboveLast',
  'givenAway', 'unrecorded', 'importedLast'];

export class Quillet {
  /** @param {BufferSource} bytes the module, quillet.wasm */
  static async load(bytes) {
    // The module's own limits: 4 MiB to start, 64 MiB at most.
    const memory = new WebAssembly.Memory({ initial: 64, maximum: 1024 });
    const imports = {
      env: {
        memory,
        // Views are made afresh on every use, so a grown memory needs no notice.
        emscripten_notify_memory_growth() {},
        // The seed book's salt: the browser's own random source (at most 256 bytes a call).
        getentropy(at, length) {
          crypto.getRandomValues(new Uint8Array(memory.buffer, at, length));
          return 0;
        },
      },
      wasi_snapshot_preview1: {
        proc_exit(code) {
          throw new Error(`quillet module stopped (${code})`);
        },
      },
    };
    const { instance } = await WebAssembly.instantiate(bytes, imports);
    return new Quillet(instance, memory);
  }

  constructor(instance, memory) {
    this.exports = instance.exports;
    this.memory = memory;
    if (this.exports._initialize) this.exports._initialize();
  }

  /** The whole of the module's memory, as bytes (the tests read it). */
  bytes() {
    return new Uint8Array(this.memory.buffer);
  }

  /** The method names, in the order of their indices. */
  methods() {
    const names = [];
    for (let at; (at = this.exports.quillet_method_name(names.length)) !== 0; ) names.push(ascii(this.memory, at));
    return names;
  }

  version() {
    return ascii(this.memory, this.exports.quillet_version());
  }

  /** The fixed English message of a refusal, as the window shows it untranslated. */
  message(code) {
    return ascii(this.memory, this.exports.quillet_errstr(code));
  }

  /** A new calculation; free it when it is over. */
  create() {
    return new Calculation(this);
  }
}

/** One calculation handle of the module: split and check, book, start, judge, step, finish, merge, free. */
export class Calculation {
  #q;
  #handle;

  constructor(q) {
    this.#q = q;
    this.#handle = q.exports.quillet_create();
    if (this.#handle === 0) throw new Error('quillet module: no room for a calculation');
  }

  /** Writes `texts` one after the other into the input area; false when they do not fit. */
  #put(...texts) {
    const units = texts.reduce((sum, text) => sum + text.length, 0);
    const at = this.#q.exports.quillet_input(this.#handle, units);
    if (at === 0) return false;
    const view = new Uint16Array(this.#q.memory.buffer, at, units);
    let i = 0;
    for (const text of texts) {
      for (let k = 0; k < text.length; ++k) view[i++] = text.charCodeAt(k);
    }
    return true;
  }

  #text(field) {
    const { exports, memory } = this.#q;
    const units = exports.quillet_text_units(this.#handle, field);
    const view = new Uint16Array(memory.buffer, exports.quillet_text(this.#handle, field), units);
    let text = '';
    for (let i = 0; i < units; i += 4096) text += String.fromCharCode(...view.subarray(i, i + 4096));
    return text;
  }

  #answer(code) {
    return { code, message: this.#q.message(code) };
  }

  #values() {
    const values = {};
    for (const [name, item] of Object.entries(Value)) {
      const value = this.#q.exports.quillet_value(this.#handle, item);
      values[name[0].toLowerCase() + name.slice(1)] = value;
    }
    return values;
  }

  /**
   * Reads the seed book's text (empty for a new book) for a start that checks,
   * a merge or a forget: { code, message, dropped }, Ok, BookDamaged (read all
   * the same), or BookTooNew or BookTooLarge (not to be used or written over).
   */
  book(text) {
    // A text too long to go in is not written: the module refuses it by its length.
    this.#put(text);
    const code = this.#q.exports.quillet_book(this.#handle, text.length);
    return { ...this.#answer(code), dropped: this.#values().dropped };
  }

  /**
   * What the book says about the challenge started: { code, verdict }, Ok to
   * answer (the verdict may carry notes) or Asks for the user's word; the
   * verdict's numbers as named in Value (known, last, count, ...). Without
   * `remember` at the start, only what the count says.
   */
  judge() {
    const code = this.#q.exports.quillet_judge(this.#handle);
    return { code, verdict: this.#verdict() };
  }

  /** "Answer anyway": the answer goes past the questions, recorded as forced; { code, verdict } with its notes. */
  force() {
    const code = this.#q.exports.quillet_force(this.#handle);
    return { code, verdict: this.#verdict() };
  }

  #verdict() {
    // The handle's other values (the book's entries, an import's changes) are not the verdict's.
    const values = this.#values();
    return Object.fromEntries(kVerdictValues.map((name) => [name, values[name]]));
  }

  /**
   * Records the answer just finished in the book, read again with book() under
   * the writers' lock; `serverAsked` unless the challenge is the next one the
   * page offered itself, unchanged. { code, message, text }, the text to store
   * when Ok; none when the book read again could not be used.
   */
  merge(serverAsked, now = Date.now() / 1000) {
    const code = this.#q.exports.quillet_merge(this.#handle, serverAsked ? 1 : 0, now);
    return { ...this.#answer(code), text: code === Code.Ok ? this.#text(Field.BookText) : null };
  }

  /**
   * "Forget all seeds" on the book's text: the text to store, the book without
   * its entries and with its salt, so that checks made since still hold; '' when
   * no salt can be read (a later version's book, say), for the book to go whole.
   */
  forget(text) {
    let { code } = this.book(text);
    if (code === Code.BookTooLarge) {
      // Its header and salt lines alone are a book the module reads.
      const end = text.indexOf('\n', text.indexOf('\n') + 1);
      if (end >= 0) ({ code } = this.book(text.slice(0, end + 1)));
    }
    if (code !== Code.Ok && code !== Code.BookDamaged) return '';
    this.#q.exports.quillet_forget(this.#handle);
    return this.#text(Field.BookText);
  }

  /**
   * The book read with book() as transfer lines, without line ends: where each
   * seed was answered only `withHosts`, the checks and their salt only `withChecks`.
   */
  exportLines(withHosts = false, withChecks = false) {
    if (this.#q.exports.quillet_export(this.#handle, withHosts ? 1 : 0, withChecks ? 1 : 0) !== Code.Ok) return [];
    return this.#text(Field.Export).split('\n').slice(0, -1);
  }

  /**
   * The entries of the book read with book(), forgotten ones left out, as
   * { method, seed, last, when, host, hasCheck, confirmed, givenAway, lowered };
   * `when` in seconds since the epoch, `host` '' when not known.
   */
  entries() {
    const { exports } = this.#q;
    const listed = [];
    const count = exports.quillet_entries(this.#handle);
    for (let i = 0; i < count && exports.quillet_entry(this.#handle, i) === Code.Ok; ++i) {
      const v = this.#values();
      listed.push({
        method: v.entryMethod,
        seed: this.#text(Field.EntrySeed),
        last: v.entryLast,
        when: exports.quillet_entry_when(this.#handle, i),
        host: this.#text(Field.EntryHost),
        hasCheck: v.entryHasCheck === 1,
        confirmed: v.entryConfirmed === 1,
        givenAway: v.entryGivenAway === 1,
        lowered: v.entryLowered === 1,
      });
    }
    return listed;
  }

  /**
   * Works out the import of transfer lines in `text` (other text around them is
   * ignored) into the book read with book(), by the clock `now`: { code, lines,
   * refused, newer, full, tookChecks, changes, text }, each change { kind
   * (ChangeKind), method, seed, before, after }, and the book's text to store
   * once the user says yes (null with nothing to write, or when it could not be worked out).
   */
  importLines(text, now = Date.now() / 1000) {
    // Only the lines can matter: a text too long to go in whole goes in without the rest.
    if (!this.#put(text)) {
      text = text
        .split(/\r?\n|\r/)
        .filter((line) => /QUILLET-SEEDS:/i.test(line))
        .join('\n');
      this.#put(text);
    }
    const { exports } = this.#q;
    const code = exports.quillet_import(this.#handle, text.length, now);
    const v = this.#values();
    const changes = [];
    for (let i = 0; code === Code.Ok && exports.quillet_change(this.#handle, i) === Code.Ok; ++i) {
      const c = this.#values();
      changes.push({
        kind: c.changeKind,
        method: c.changeMethod,
        seed: this.#text(Field.ChangeSeed),
        before: c.changeBefore,
        after: c.changeAfter,
      });
    }
    const ok = code === Code.Ok;
    return {
      code,
      lines: ok ? v.lines : 0,
      refused: ok ? v.refused : 0,
      newer: ok ? v.newer : 0,
      full: ok ? v.full : 0,
      tookChecks: ok && v.tookChecks === 1,
      changes,
      // Checks taken into a book that had none change no entry's count, and are still to be kept.
      text: ok && (changes.length > 0 || v.tookChecks === 1) ? this.#text(Field.BookText) : null,
    };
  }

  /** A pasted server line as { method, challenge }, or null when the text is none. */
  split(line) {
    if (!this.#put(line)) return null;
    const method = this.#q.exports.quillet_split(this.#handle, line.length);
    return method < 0 ? null : { method, challenge: this.#text(Field.LineChallenge) };
  }

  /** What start would say on method and challenge, before a pass phrase of `passUnits` units is handed over: { code, message }. */
  check(method, challenge, passUnits) {
    const put = this.#put(challenge);
    return this.#answer(this.#q.exports.quillet_check(this.#handle, method, put ? challenge.length : -1, passUnits));
  }

  /**
   * Starts a calculation; the pass phrase is wiped in the module before this
   * returns. With `remember`, its check is made first with the salt of the book
   * read with book() (a third of a second or so), for judge() and merge(). { code, message }:
   * Ok means under way (step), otherwise the fixed message to show.
   */
  start(method, challenge, passPhrase, rfcSha1 = false, remember = false) {
    // A pass phrase too long to go in is not written: the module refuses it by its length.
    const put = this.#put(challenge, passPhrase) || this.#put(challenge);
    const code = this.#q.exports.quillet_start(
      this.#handle,
      method,
      put ? challenge.length : -1,
      passPhrase.length,
      rfcSha1 ? 1 : 0,
      remember ? 1 : 0,
    );
    return this.#answer(code);
  }

  /** Runs at most `passes` passes: Code.More while passes are due, Code.Done once all are. */
  step(passes) {
    return this.#q.exports.quillet_step(this.#handle, passes);
  }

  progress() {
    const { exports } = this.#q;
    return { done: exports.quillet_passes_done(this.#handle), due: exports.quillet_passes_due(this.#handle) };
  }

  /** { response, nextChallenge } once every pass is done, otherwise null (a cancel); nothing of the chain is kept. */
  finish() {
    if (this.#q.exports.quillet_finish(this.#handle) !== Code.Ok) return null;
    return { response: this.#text(Field.Response), nextChallenge: this.#text(Field.NextChallenge) };
  }

  /** Frees the handle, wiping what it held; the object is of no use after this. */
  free() {
    this.#q.exports.quillet_free(this.#handle);
    this.#handle = 0;
  }
}
