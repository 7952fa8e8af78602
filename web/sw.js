// The page's service worker, for a served copy: it keeps the page and its
// icons in a cache named by the page's content hash, so that the page
// opens with no network after one visit, and a new build's page is the
// one shown on the first visit after it is served.
'use strict';

const CACHE = 'eccentric-calculators-/*@HASH@*/';
const FILES = /*@FILES@*/;

// Straight from the server: a server that sends Last-Modified and no
// Cache-Control lets the browser's HTTP cache hand back an old build's
// files as fresh, and a request that may revalidate can be told that a
// new build's file, dated before the old one, is not modified.
const fromServer = (url) => fetch(new Request(url, { cache: 'reload' }));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => fromServer(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return cache.put(file, response);
    }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The page from the server while it answers, so that a new build shows at
// once, and from the cache with no network; the fragment and query aside,
// the cache first for the rest of the folder.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const cached = () => caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));
  if (request.mode === 'navigate') {
    event.respondWith(fromServer(request.url).catch(() => cached().then((hit) => hit || Response.error())));
    return;
  }
  event.respondWith(cached().then((hit) => hit || fetch(request)));
});
