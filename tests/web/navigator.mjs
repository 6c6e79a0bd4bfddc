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

// Serves a built site folder, as any static server would.
export async function porneste_servitor(folder = site) {
    const servitor = createServer((cerere, raspuns) => {
        const cale = normalize(decodeURIComponent(new URL(cerere.url, 'http://x').pathname));
        const fisier = join(folder, cale === '/' ? 'index.html' : cale);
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

// The engines every browser test runs in; OLMERA_MOTOARE=chromium (or
// firefox) runs one, so that scripts/test can run each in a process of its own.
export const motoare = process.env.OLMERA_MOTOARE?.split(',') ?? ['chromium', 'firefox'];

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

// The browser, with a fresh profile and a folder of its own that downloads
// go to without asking (`descarcari`).
export async function porneste_navigator(motor = 'chromium') {
    if (!motoare.includes(motor)) throw new Error(`not a browser engine: ${motor}`);
    const profil = mkdtempSync(join(tmpdir(), `olmera-${motor}-`));
    const descarcari = mkdtempSync(join(tmpdir(), `olmera-descarcari-${motor}-`));
    const optiuni = motor === 'firefox'
        ? {
            browser: 'firefox',
            executablePath: process.env.OLMERA_FIREFOX ?? '/usr/bin/firefox-esr',
            extraPrefsFirefox: {
                ...preferinte_firefox,
                // WebDriver BiDi has no download command here: the profile says where.
                'browser.download.folderList': 2,
                'browser.download.dir': descarcari,
            },
        }
        : {
            browser: 'chrome',
            executablePath: process.env.OLMERA_CHROMIUM ?? '/usr/bin/chromium',
            args: argumente_chromium,
        };
    const navigator = await puppeteer.launch({ ...optiuni, headless: true, userDataDir: profil });
    if (motor === 'chromium') {
        const cdp = await navigator.target().createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descarcari });
    }
    const inchide = async () => {
        await navigator.close();
        rmSync(profil, { recursive: true, force: true });
        rmSync(descarcari, { recursive: true, force: true });
    };
    return { navigator, inchide, motor, descarcari };
}

// What a user does, as keys: the caret at the end of the box, then the keys.
export async function tasteaza(p, id, text) {
    await p.focus(`#${id}`);
    await p.keyboard.press('End');
    await p.keyboard.type(text);
}

// The whole text replaced as a user does it: select all, then type.
export async function inlocuieste(p, id, text) {
    await p.focus(`#${id}`);
    await p.keyboard.down('Control');
    await p.keyboard.press('a');
    await p.keyboard.up('Control');
    await p.keyboard.type(text);
}

// Backspace pressed at the end of the box, `ori` times.
export async function sterge(p, id, ori = 1) {
    await p.focus(`#${id}`);
    await p.keyboard.press('End');
    for (let i = 0; i < ori; ++i) await p.keyboard.press('Backspace');
}

// One line of the replay's script language as keystrokes and clicks.
export async function executa(p, linie) {
    const [verb, control, ...rest] = linie.split(' ');
    const argument = rest.join(' ');
    if (verb === 'type') await tasteaza(p, control, argument);
    else if (verb === 'backspace') await sterge(p, control, Number(argument || 1));
    else if (verb === 'set') await inlocuieste(p, control, argument);
    else if (verb === 'select') await p.select('#cbasig', argument);
    else if (verb === 'click') await p.click(`#${control}`);
    else throw new Error(`not a keystroke: ${linie}`);
}

// The README's example typed in, and the figures it shows.
// Once the page's service worker serves it: from then on it opens offline.
export async function controlata(p) {
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

export async function tasteaza_exemplul(p) {
    await tasteaza(p, 'vn', '3000');
    await p.select('#cbasig', '1');
    await tasteaza(p, 'tbvp', '1000');
    await inlocuieste(p, 'tbdurcred', '12');
}
export const cifre_exemplu = { lbrata: '116.07', lbdae: '80.28 %', lbdobaferenta: '392.79' };

// The native olmera-replay the page must agree with.
export const replay_nativ = process.env.OLMERA_REPLAY ??
    new URL('../../build/apps/replay/olmera-replay', import.meta.url).pathname;

export function reda_nativ(script, ...optiuni) {
    return execFileSync(replay_nativ, [...optiuni, '-'], { input: script });
}
