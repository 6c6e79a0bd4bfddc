// Debian's chromium and firefox-esr, headless and alone (a fresh profile, no
// background traffic), both driven through puppeteer-core (firefox over
// WebDriver BiDi), and a server for the page on loopback.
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
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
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

// The engines every browser test runs in.
export const motoare = ['chromium', 'firefox'];

const argumente_chromium = [
    '--no-sandbox',  // as root
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--disable-dev-shm-usage',
];

// Beyond puppeteer's own defaults for firefox: nothing checked, updated or
// reported in the background, so every request the tests see is the page's.
const preferinte_firefox = {
    'app.update.enabled': false,
    'app.update.auto': false,
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.newtabpage.enabled': false,
    'browser.safebrowsing.malware.enabled': false,
    'browser.safebrowsing.phishing.enabled': false,
    'browser.safebrowsing.downloads.enabled': false,
    'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false,
    'datareporting.healthreport.uploadEnabled': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'extensions.update.enabled': false,
    'extensions.getAddons.cache.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'services.settings.server': 'data:,',
    'toolkit.telemetry.enabled': false,
    'toolkit.telemetry.unified': false,
    'toolkit.telemetry.server': 'data:,',
    'toolkit.telemetry.archive.enabled': false,
};

export async function porneste_navigator(motor = 'chromium') {
    const profil = mkdtempSync(join(tmpdir(), `olmera-${motor}-`));
    const optiuni = motor === 'firefox'
        ? {
            browser: 'firefox',
            executablePath: process.env.OLMERA_FIREFOX ?? '/usr/bin/firefox-esr',
            extraPrefsFirefox: preferinte_firefox,
        }
        : {
            browser: 'chrome',
            executablePath: process.env.OLMERA_CHROMIUM ?? '/usr/bin/chromium',
            args: argumente_chromium,
        };
    if (!motoare.includes(motor)) throw new Error(`not a browser engine: ${motor}`);
    const navigator = await puppeteer.launch({ ...optiuni, headless: true, userDataDir: profil });
    const inchide = async () => {
        await navigator.close();
        rmSync(profil, { recursive: true, force: true });
    };
    return { navigator, inchide, motor };
}

// The native olmera-replay the page must agree with.
export const replay_nativ = process.env.OLMERA_REPLAY ??
    new URL('../../build/apps/replay/olmera-replay', import.meta.url).pathname;

export function reda_nativ(script, ...optiuni) {
    return execFileSync(replay_nativ, [...optiuni, '-'], { input: script });
}
