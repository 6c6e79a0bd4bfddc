// The README's pictures of the page: the example at a desktop's width, whole,
// with its charts; on a 360-pixel phone while the duration is typed (the
// summary in view); and the 60-month offer's printed sheet, page by page.
// Usage: node tests/web/capturi.mjs [FOLDER]   (default docs/; needs pdftoppm)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { porneste_navigator, porneste_servitor } from './navigator.mjs';

const folder = process.argv[2] ?? new URL('../../docs/', import.meta.url).pathname;
const { servitor, adresa } = await porneste_servitor();
const { navigator, inchide } = await porneste_navigator();

async function exemplu(latime, inaltime, durata) {
    const p = await navigator.newPage();
    await p.setViewport({ width: latime, height: inaltime });
    await p.goto(adresa);
    await p.waitForSelector('html[data-gata="1"]');
    for (const [id, text] of [['vn', '3000'], ['tbvp', '1000']]) {
        await p.focus(`#${id}`);
        await p.keyboard.type(text);
    }
    await p.select('#cbasig', '1');
    await p.focus('#tbdurcred');
    await p.keyboard.down('Control');
    await p.keyboard.press('a');
    await p.keyboard.up('Control');
    await p.keyboard.type(durata);
    return p;
}

try {
    let p = await exemplu(1280, 1000, '12');
    await p.screenshot({ path: join(folder, 'screenshot-web.png'), fullPage: true });
    await p.close();

    // The phone as its user sees it while typing: the box in view, the summary stuck above it.
    p = await exemplu(360, 740, '24');
    await p.$eval('#tbdurcred', (el) => el.scrollIntoView({ block: 'center' }));
    await p.screenshot({ path: join(folder, 'screenshot-web-360.png') });
    await p.close();

    p = await exemplu(1280, 1000, '60');
    await p.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await p.emulateMediaType('print');
    const dir = mkdtempSync(join(tmpdir(), 'olmera-foaie-'));
    try {
        writeFileSync(join(dir, 'foaie.pdf'), await p.pdf({ format: 'A4', printBackground: true }));
        execFileSync('pdftoppm', ['-png', '-r', '50', join(dir, 'foaie.pdf'), join(folder, 'foaie-web')]);
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
    await p.close();
    console.log(`pictures written to ${folder}`);
} finally {
    await inchide();
    servitor.close();
}
