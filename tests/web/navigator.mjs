// Debian's chromium, headless and alone (no profile, no background traffic),
// driven through puppeteer-core, and a server for the page on loopback.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { site } from './modul.mjs';

const tipuri = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
};

// Serves the built site folder, as any static server would.
export async function porneste_servitor() {
    const servitor = createServer((cerere, raspuns) => {
        const cale = normalize(decodeURIComponent(new URL(cerere.url, 'http://x').pathname));
        const fisier = join(site, cale === '/' ? 'index.html' : cale);
        try {
            const date = readFileSync(fisier);
            raspuns.writeHead(200, { 'Content-Type': tipuri[extname(fisier)] ?? 'application/octet-stream' });
            raspuns.end(date);
        } catch {
            raspuns.writeHead(404);
            raspuns.end();
        }
    });
    await new Promise((gata) => servitor.listen(0, '127.0.0.1', gata));
    return { servitor, adresa: `http://127.0.0.1:${servitor.address().port}/` };
}

export async function porneste_navigator() {
    const profil = mkdtempSync(join(tmpdir(), 'olmera-chromium-'));
    const navigator = await puppeteer.launch({
        executablePath: process.env.OLMERA_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profil,
        args: [
            '--no-sandbox',  // as root
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--disable-quic',
            '--disable-dev-shm-usage',
        ],
    });
    const inchide = async () => {
        await navigator.close();
        rmSync(profil, { recursive: true, force: true });
    };
    return { navigator, inchide };
}

// The native olmera-replay the page must agree with.
export const replay_nativ = process.env.OLMERA_REPLAY ??
    new URL('../../build/apps/replay/olmera-replay', import.meta.url).pathname;

export function reda_nativ(script, ...optiuni) {
    return execFileSync(replay_nativ, [...optiuni, '-'], { input: script });
}
