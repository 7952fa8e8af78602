// The page's service worker, for a served copy: it keeps the page and its
// icons in a cache named by the page's content hash, so that the page
// opens with no network after one visit and a new build's page replaces
// the old one on the next visit.
'use strict';

const CACHE = 'eccentric-calculators-/*@HASH@*/';
const FILES = /*@FILES@*/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The cache first, the fragment and query aside; the network for anything
// else of the folder.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
