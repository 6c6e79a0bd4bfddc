// The page's files kept on the device, so the page opens without a network.
// The build writes into `versiune` a digest of every file listed here: a new
// build is a new service worker, which caches its files under a new name,
// takes over at once and deletes the old caches; the page it serves is the
// new one from the next visit on.
const versiune = '@VERSIUNE@';
const nume_cache = `olmera-${versiune}`;
const fisiere = ['./', 'index.html', 'stil.css', 'pagina.js', 'olmera.js', 'olmera.wasm',
    'manifest.webmanifest', 'icoana.svg', 'icoana-192.png', 'icoana-512.png'];

self.addEventListener('install', (e) => {
    // From the server, past the HTTP cache: a stale file would be kept under
    // the new version's name.
    e.waitUntil(caches.open(nume_cache)
        .then((cache) => cache.addAll(fisiere.map((f) => new Request(f, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
    e.waitUntil(caches.keys()
        .then((nume) => Promise.all(nume.filter((n) => n.startsWith('olmera-') && n !== nume_cache)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

// From the cache; what it lacks, from the network.
self.addEventListener('fetch', (e) => {
    if (e.request.method !== 'GET') return;
    e.respondWith(caches.open(nume_cache)
        .then((cache) => cache.match(e.request, { ignoreSearch: true }))
        .then((gasit) => gasit ?? fetch(e.request)));
});
