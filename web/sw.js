// Keeps the bundle so the game starts with no network after the first visit.
// Each build has its own cache, filled from the network past the browser's
// HTTP cache; the bundle's names carry their contents' hash, so a cache never
// holds one build's file under another's name. A new build's worker waits
// until the page running the old one has loaded all it needs, then takes
// over: the next start runs the new build.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'ormund-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(FILES.map(async (name) => {
        const response = await fetch(name, { cache: 'reload' });
        if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
        await cache.put(name, response);
      }));
    } catch (error) {
      // A half-filled cache would only take up the player's space.
      await caches.delete(CACHE);
      throw error;
    }
    // The first build a browser keeps has no page to wait for.
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('ormund-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The bundle from the cache (query strings are the page's options, not other
// files); anything else, such as test scripts, from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
