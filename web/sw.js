// Keeps the whole site, one build at a time, so the page opens and calculates
// with the network gone. Every file but the page, this worker and the manifest
// carries its content's hash in its name: a page only ever asks for files of
// its own build, and a new build is a new cache beside the old one until it
// takes over.

const kBuild = '@QUILLET_BUILD@';
const kCache = `quillet-${kBuild}`;
const kFiles = @QUILLET_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page under its folder's name is index.html.
  const request = event.request.mode === 'navigate' ? new URL('index.html', self.registration.scope).href : event.request;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});
