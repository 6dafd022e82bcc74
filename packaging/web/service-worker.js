// The page's service worker: keeps this build's files so the game plays with no network.
// Its cache is named after the build; a new build installs a cache of its own, whole, and
// only then removes the older ones.
'use strict';
const CACHE = '@SCOOP_CACHE@';
const FILES = @SCOOP_CACHED@;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the server: never an older copy from the browser's HTTP cache.
    await cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('scoop-studio-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page itself comes from the network when there is one (so a new build is seen), else
// from the cache; the hashed files never change, so the cache answers them first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith((async () => {
      try {
        return await fetch(request);
      } catch (e) {
        const cache = await caches.open(CACHE);
        return (await cache.match('index.html')) || Response.error();
      }
    })());
    return;
  }
  event.respondWith((async () => {
    const hit = await caches.match(request, {ignoreSearch: true});
    return hit || fetch(request);
  })());
});
