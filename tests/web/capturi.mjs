// The README's pictures of the page: the example at a desktop's width and on
// a 360-pixel phone. Usage: node tests/web/capturi.mjs [FOLDER]   (default docs/)
import { porneste_navigator, porneste_servitor } from './navigator.mjs';

const folder = process.argv[2] ?? new URL('../../docs/', import.meta.url).pathname;
const { servitor, adresa } = await porneste_servitor();
const { navigator, inchide } = await porneste_navigator();
try {
    for (const [nume, latime, inaltime] of [['screenshot-web.png', 1280, 1000], ['screenshot-web-360.png', 360, 1400]]) {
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
        await p.keyboard.type('12');
        await p.screenshot({ path: `${folder}/${nume}` });
        const lat = await p.evaluate(() => document.documentElement.scrollWidth);
        console.log(`${nume}: ${latime} px wide, the page ${lat} px`);
        await p.close();
    }
} finally {
    await inchide();
    servitor.close();
}
