// Reads QR codes from the camera's frames for the seed book's import, where the
// browser has no reader of its own. It is given the pixels alone (ImageData)
// and answers with the text of a code, or null. The decoder is another
// project's code: before it is loaded this worker gives up every way out to the
// network, so whatever it holds can go nowhere but back to the page.

/** Takes `name` away from this worker's global object and from every prototype that lends it. */
function takeAway(name) {
  for (let owner = self; owner !== null; owner = Object.getPrototypeOf(owner)) {
    if (!Object.prototype.hasOwnProperty.call(owner, name)) continue;
    try {
      Object.defineProperty(owner, name, { value: undefined, writable: false, configurable: false });
    } catch {
      owner[name] = undefined;
    }
  }
}

// The ways a script here could reach out: requests, sockets, the caches (which fetch), and workers of its own.
const kWaysOut = ['fetch', 'XMLHttpRequest', 'WebSocket', 'WebSocketStream', 'EventSource', 'WebTransport', 'caches', 'Worker', 'SharedWorker'];
kWaysOut.forEach(takeAway);

importScripts('jsQR.js');

// Nor is anything loaded after it.
takeAway('importScripts');

onmessage = ({ data }) => {
  // Light codes on a dark screen are tried too: a phone in its dark theme may show them so.
  const code = self.jsQR(data.data, data.width, data.height, { inversionAttempts: 'attemptBoth' });
  postMessage(code ? code.data : null);
};
