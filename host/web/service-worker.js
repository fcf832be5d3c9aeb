// Keeps the site for play without a network after the first visit. Each build's worker names
// its own cache after the build's contents and answers only from it, so a page is never served
// one build's code with another's data; a new build is fetched whole into its cache beside the
// old one, and takes over once no page of the old one is open (the next start of the app).
"use strict";
const version = "@VERSION@";
const files = ["@FILES@"];
const cacheName = `pellwick-${version}`;

self.addEventListener("install", (event) => {
  // Checked with the server, never taken unasked from the browser's HTTP cache, which may hold
  // the old build: what the page has just loaded comes back as "not modified", at no cost.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((name) => new Request(name, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((name) => name.startsWith("pellwick-") && name !== cacheName).map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The page is one document whatever its query ("?lang=de").
  const asked = request.mode === "navigate" ? new URL("index.html", registration.scope).href : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(asked, { ignoreSearch: request.mode === "navigate" }))
    .then((kept) => kept || fetch(request)));
});
