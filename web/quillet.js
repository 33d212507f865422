// The core, compiled to WebAssembly, behind a few JavaScript calls. Used by the
// page's worker and by the tests under node; it loads nothing itself: the caller
// hands over the module's bytes.

/** Outcomes of start and finish, as the module numbers them. */
export const Outcome = Object.freeze({ Ok: 0, BadChallenge: 1, UnknownMethod: 2, Cancelled: 3, PassPhraseTooLong: 4 });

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

  /** Writes `texts` one after the other into the exchange area; their lengths in units, or null when they do not fit. */
  #put(...texts) {
    const units = texts.reduce((sum, text) => sum + text.length, 0);
    const at = this.exports.quillet_exchange(units);
    if (at === 0) return null;
    const view = new Uint16Array(this.memory.buffer, at, units);
    let i = 0;
    for (const text of texts) {
      for (let k = 0; k < text.length; ++k) view[i++] = text.charCodeAt(k);
    }
    return texts.map((text) => text.length);
  }

  /** The zero-ended text the module left in the exchange area. */
  #take() {
    const at = this.exports.quillet_exchange(0);
    const view = new Uint16Array(this.memory.buffer, at);
    let end = 0;
    while (view[end] !== 0) ++end;
    let text = '';
    for (let i = 0; i < end; i += 4096) {
      text += String.fromCharCode(...view.subarray(i, Math.min(end, i + 4096)));
    }
    return text;
  }

  methods() {
    this.exports.quillet_methods();
    return this.#take().split('\n');
  }

  version() {
    this.exports.quillet_version();
    return this.#take();
  }

  /** A pasted server line as { method, challenge }, or null when the text is none. */
  split(line) {
    const lengths = this.#put(line);
    if (lengths === null) return null;
    const method = this.exports.quillet_split(lengths[0]);
    return method < 0 ? null : { method, challenge: this.#take() };
  }

  /**
   * Starts a calculation; the pass phrase is wiped in the module before this
   * returns. { outcome, message }: Ok means under way (step), otherwise the fixed
   * message to show.
   */
  start(method, challenge, passPhrase, rfcSha1 = false) {
    // A pass phrase too long to go in is not written: the module refuses it by its length.
    const put = this.#put(challenge, passPhrase) !== null || this.#put(challenge) !== null;
    const outcome = this.exports.quillet_start(method, put ? challenge.length : -1, passPhrase.length, rfcSha1 ? 1 : 0);
    return { outcome, message: outcome === Outcome.Ok ? '' : this.#take() };
  }

  /** What start would say on method and challenge, before any pass phrase of `passUnits` units is handed over. */
  check(method, challenge, passUnits) {
    const put = this.#put(challenge) !== null;
    const outcome = this.exports.quillet_check(method, put ? challenge.length : -1, passUnits);
    return { outcome, message: outcome === Outcome.Ok ? '' : this.#take() };
  }

  /** Runs at most `passes` passes; true once all are done. */
  step(passes) {
    return this.exports.quillet_step(passes) === 1;
  }

  progress() {
    return { done: this.exports.quillet_passes_done(), due: this.exports.quillet_passes_due() };
  }

  /** { response, nextChallenge } once every pass is done, otherwise null; nothing of the chain is kept. */
  finish() {
    if (this.exports.quillet_finish() !== Outcome.Ok) return null;
    const [response, nextChallenge] = this.#take().split('\n');
    return { response, nextChallenge };
  }

  cancel() {
    this.exports.quillet_cancel();
  }
}

