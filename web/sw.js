// The site's files for offline play. The cache is named after this build's files (scripts/web
// writes the name in), so a new version fills a new cache and the old one is removed.
'use strict';
const CACHE = 'madobe-@VERSION@';
const FILES = ['./', 'index.html', 'madobe-page.js', 'madobe.js', 'madobe.wasm', 'madobe.data',
  'manifest.webmanifest', 'icons/madobe-192.png', 'icons/madobe-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('madobe-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// the site's own files from the cache (a page's query, ?script=..., names the same page);
// anything else, such as a play script, from the network
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
