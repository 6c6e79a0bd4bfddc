// The page kept on the device by its service worker, in chromium and firefox:
// every file of the site cached, the README's example worked out with the
// server gone, and a new build taken by a returning visitor.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { site } from './modul.mjs';
import { cifre_exemplu, controlata, motoare, porneste_navigator, porneste_servitor, tasteaza_exemplul } from './navigator.mjs';

// The build's own stamping of sw.js, run again on a changed copy of the site.
const versiune_sw = process.env.OLMERA_VERSIUNE_SW ?? join(site, '..', 'versiune_sw.cmake');

async function deschide(p, adresa) {
    await p.goto(adresa);
    await p.waitForSelector('html[data-gata="1"]');
}

// The caches the service worker keeps, each with the paths it holds.
function cache_uri(p) {
    return p.evaluate(async () => {
        const toate = {};
        for (const nume of await caches.keys())
            toate[nume] = (await (await caches.open(nume)).keys()).map((r) => new URL(r.url).pathname).sort();
        return toate;
    });
}

for (const motor of motoare) describe(motor, () => {
    let navigator;
    let inchide;

    before(async () => {
        ({ navigator, inchide } = await porneste_navigator(motor));
    });

    after(async () => {
        await inchide?.();
    });

    test("offline: the whole site from the cache, the README's example worked out", async () => {
        const { servitor, adresa } = await porneste_servitor();
        const p = await navigator.newPage();
        try {
            await deschide(p, adresa);
            await controlata(p);
            // Every file the site has but the worker itself, and the folder's own address.
            const asteptat = ['/', ...readdirSync(site).filter((f) => f !== 'sw.js').map((f) => `/${f}`)].sort();
            assert.deepEqual(Object.values(await cache_uri(p)), [asteptat]);

            // No server, and the browser told it is offline where it can be.
            servitor.closeAllConnections();
            await new Promise((gata) => servitor.close(gata));
            await p.setOfflineMode(true);
            await p.reload();
            await p.waitForSelector('html[data-gata="1"]');
            await tasteaza_exemplul(p);
            for (const [id, cifra] of Object.entries(cifre_exemplu))
                assert.equal(await p.$eval(`#${id}`, (el) => el.textContent), cifra);
            assert.equal(await p.$$eval('#grafic tbody tr', (r) => r.length), 12);
        } finally {
            await p.close();
            servitor.close();
        }
    });

    test('a changed file under the same address is taken on the next visit', async () => {
        const dir = mkdtempSync(join(tmpdir(), 'olmera-site-'));
        cpSync(site, dir, { recursive: true });
        const stampeaza = () => execFileSync('cmake', [`-DSITE=${dir}`, '-P', versiune_sw]);
        const versiune = () => readFileSync(join(dir, 'sw.js'), 'utf8').match(/const versiune = '([0-9a-f]{16})'/)?.[1];
        // The same files stamp the same version as the build did.
        stampeaza();
        assert.equal(readFileSync(join(dir, 'sw.js'), 'utf8'), readFileSync(join(site, 'sw.js'), 'utf8'));
        const v1 = versiune();
        assert.ok(v1);

        const { servitor, adresa } = await porneste_servitor(dir);
        const p = await navigator.newPage();
        try {
            await deschide(p, adresa);
            await controlata(p);
            assert.deepEqual(Object.keys(await cache_uri(p)), [`olmera-${v1}`]);

            // A new build: one file changed, its address the same.
            const index = join(dir, 'index.html');
            writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Simulator Olmera</title>',
                                                                   '<title>Simulator Olmera (nou)</title>'));
            stampeaza();
            const v2 = versiune();
            assert.notEqual(v2, v1);

            // The visit that finds the new worker, which caches the new build
            // under the new name and deletes the old cache...
            await deschide(p, adresa);
            await p.waitForFunction((nume) => caches.keys().then((k) => k.length === 1 && k[0] === nume),
                                    {}, `olmera-${v2}`);
            // ...and the next visit shows it.
            await deschide(p, adresa);
            assert.equal(await p.title(), 'Simulator Olmera (nou)');
        } finally {
            await p.close();
            servitor.close();
            rmSync(dir, { recursive: true, force: true });
        }
    });
});
