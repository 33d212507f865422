// Keeps the whole site so the page opens and calculates with the network gone.
// Every file but the page, this worker and the manifest carries its content's
// hash in its name: a page only ever asks for files of its own build. Each build
// is a cache of its own; a new build takes over at once, but an older build's
// cache stays for as long as a page loaded from it is open, since that page may
// still start a new calculator (after a trap, or a Cancel) from its own files.

const kBuild = '@QUILLET_BUILD@';
const kPrefix = 'quillet-';
const kCache = `${kPrefix}${kBuild}`;
// Which build's cache each open page came from, one entry a page.
const kPages = `${kPrefix}pages`;
const kFiles = @QUILLET_FILES@;
// The seed book's dialog and the QR libraries: not part of the first visit, kept
// once this build is in use, so that export and import work offline too.
const kLater = @QUILLET_LATER@;

const pageKey = (clientId) => new URL(`pages/${encodeURIComponent(clientId)}`, self.registration.scope).href;

// A page is recorded as its navigation is answered, before it is open; a record
// this young of a page not yet open is not taken for one of a closed page.
const kRecordGraceMs = 60000;

async function remember(clientId) {
  const pages = await caches.open(kPages);
  await pages.put(pageKey(clientId), new Response(JSON.stringify({ cache: kCache, at: Date.now() })));
}

/**
 * Drops the caches of builds no open page came from, and the records of pages
 * that are closed. A page with no record (opened before any of this worker's
 * builds served it) may be of any build, so while one is open nothing goes.
 */
async function dropUnusedBuilds() {
  const pages = await caches.open(kPages);
  const open = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const needed = new Set([kCache, kPages]);
  let unknown = false;
  for (const client of open) {
    const record = await pages.match(pageKey(client.id));
    if (record) needed.add((await record.json()).cache);
    else unknown = true;
  }
  const openKeys = new Set(open.map((client) => pageKey(client.id)));
  for (const request of await pages.keys()) {
    if (openKeys.has(request.url)) continue;
    const { at } = await (await pages.match(request)).json();
    if (Date.now() - at > kRecordGraceMs) await pages.delete(request);
  }
  if (unknown) return;
  const names = await caches.keys();
  await Promise.all(
    names.filter((name) => name.startsWith(kPrefix) && !needed.has(name)).map((name) => caches.delete(name)),
  );
}

/** A file of kLater asked for before it was kept is kept as it comes. */
async function fetchAndKeep(request) {
  const response = await fetch(request);
  const file = `./${new URL(request.url).pathname.split('/').pop()}`;
  if (response.ok && kLater.includes(file)) {
    const copy = response.clone();
    await caches.open(kCache).then((cache) => cache.put(request, copy));
  }
  return response;
}

let tidying = null;
function tidy() {
  tidying ??= dropUnusedBuilds().finally(() => {
    tidying = null;
  });
  return tidying;
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

/** Fetches whatever of kLater this build's cache does not hold yet; what fails is fetched again when a page asks. */
async function keepLater() {
  const cache = await caches.open(kCache);
  for (const file of kLater) {
    if (await cache.match(file)) continue;
    try {
      await cache.add(new Request(file, { cache: 'reload' }));
    } catch {
      // Offline just now: the next page that needs it asks again.
    }
  }
}

self.addEventListener('activate', (event) => {
  event.waitUntil(tidy().then(() => self.clients.claim()));
  // After the page has what it needs, so its first visit does not wait for it.
  event.waitUntil(keepLater());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const navigate = event.request.mode === 'navigate';
  // The page under its folder's name is index.html.
  const request = navigate ? new URL('index.html', self.registration.scope).href : event.request;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      // A page of an older build asks for its own files, which only its build's cache has.
      .then((cached) => cached ?? caches.match(request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetchAndKeep(event.request)),
  );
  // A page this worker serves is of this build.
  event.waitUntil((navigate && event.resultingClientId ? remember(event.resultingClientId) : Promise.resolve()).then(tidy));
});
