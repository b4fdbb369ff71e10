// Sidestep's service worker: keeps the page, the program and its data, the chapters' packs
// included, so the game starts and plays every level with no network once it has loaded. Every
// request goes to the network first, so a new build is seen at once when online; the kept copy
// answers when the network fails.
"use strict";
const CACHE = "sidestep";
const FILES = ["./", "index.html", "sidestep.js", "sidestep.wasm", "sidestep.data"@SIDESTEP_LATER_URLS@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // A cut-scene's video streams in ranges straight from the network: a partial answer cannot be
  // kept, and the videos are not part of what the page needs to start.
  if (event.request.destination === "video" || new URL(event.request.url).pathname.includes("/videos/")) return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || Response.error()))
  );
});
