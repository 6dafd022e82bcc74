// The page's service worker: keeps this build's files so the game plays with no network.
// Its cache is named after the build; a new build installs a cache of its own, whole, and
// only then removes the older ones.
'use strict';
const CACHE = '@SCOOP_CACHE@';
const FILES = @SCOOP_CACHED@;

// A file whose name carries its content's hash: any copy of it is this build's.
const HASHED = /\.[0-9a-f]{12}\.(js|wasm|data)$/;

// The page registers this worker once it has downloaded the game's files, so the hashed ones
// are copied from the browser's HTTP cache instead of crossing the network a second time; the
// others are asked of the server again (a short "not modified" when they are in that cache),
// so no older copy of the page is kept. The page's address is its index.html.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(FILES.filter((f) => f !== './').map(async (f) => {
        const response = await fetch(new Request(f, {cache: HASHED.test(f) ? 'force-cache' : 'no-cache'}));
        if (!response.ok) throw new Error(`${f}: ${response.status}`);
        await cache.put(f, response);
      }));
      if (FILES.includes('./')) await cache.put('./', await cache.match('index.html'));
    } catch (e) {
      await caches.delete(CACHE);  // a cache of this build is whole or none
      throw e;
    }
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
