// The page in Debian's chromium: one keystroke to the page's figures,
// schedule, comparison and charts updated and laid out (median of 200
// keystrokes at 12 and at 60 months, the page's own performance.now()), page
// load to first figures (median of 20 loads, nothing cached), and the same
// offline, served by the page's service worker (median of 20 reloads).
import { controlata, porneste_navigator, porneste_servitor } from '../../tests/web/navigator.mjs';

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const { servitor, adresa } = await porneste_servitor();
const { navigator, inchide } = await porneste_navigator();
try {
    const p = await navigator.newPage();
    await p.setCacheEnabled(false);
    const incarcari = [];
    for (let i = 0; i < 20; ++i) {
        await p.goto(adresa);
        await p.waitForSelector('html[data-gata="1"]');
        incarcari.push(await p.evaluate(() => performance.getEntriesByName('olmera-primele-cifre')[0].startTime));
    }

    // The example offer at 12 and at 60 months, then a digit typed at the end
    // of a box and erased, 100 times: 200 keystrokes, each a whole grantable
    // offer with its 12 or 60 rows. Typed into the income (30001 and 3000
    // RON), a keystroke leaves the schedule and the charts as they were;
    // typed into the goods value (10001 and 1000 RON), it changes every row,
    // the comparison and both charts.
    for (const [id, text] of [['vn', '3000'], ['tbvp', '1000']]) {
        await p.focus(`#${id}`);
        await p.keyboard.type(text);
    }
    await p.select('#cbasig', '1');
    await p.evaluate(() => {
        window.durate = [];
        // Before the page's own handler, and after it with the layout forced.
        document.addEventListener('input', () => { window.t0 = performance.now(); }, true);
        document.addEventListener('input', () => {
            void document.body.offsetHeight;
            window.durate.push(performance.now() - window.t0);
        });
    });
    for (const [luni, caseta, ce] of [['12', 'vn', 'income'], ['60', 'vn', 'income'], ['60', 'tbvp', 'goods value']]) {
        await p.click('#tbdurcred', { clickCount: 3 });
        await p.keyboard.type(luni);
        await p.focus(`#${caseta}`);
        await p.keyboard.press('End');
        await p.evaluate(() => { window.durate = []; });
        for (let i = 0; i < 100; ++i) {
            await p.keyboard.type('1');
            await p.keyboard.press('Backspace');
        }
        const taste = await p.evaluate(() => window.durate);
        const randuri = await p.evaluate(() => document.querySelectorAll('#grafic tbody tr').length);
        console.log(`keystroke in the ${ce} at ${luni} months (${randuri} schedule rows) to figures, schedule, ` +
            `comparison and charts updated: median ${mediana(taste).toFixed(2)} ms over ` +
            `${taste.length} keystrokes (max ${Math.max(...taste).toFixed(2)} ms)`);
    }
    console.log(`page load to first figures: median ${mediana(incarcari).toFixed(1)} ms over ${incarcari.length} loads`);

    // Offline: the page kept by its service worker, the network gone, reloaded.
    const q = await navigator.newPage();
    await q.goto(adresa);
    await q.waitForSelector('html[data-gata="1"]');
    await controlata(q);
    await q.setOfflineMode(true);
    const offline = [];
    for (let i = 0; i < 20; ++i) {
        await q.reload();
        await q.waitForSelector('html[data-gata="1"]');
        offline.push(await q.evaluate(() => performance.getEntriesByName('olmera-primele-cifre')[0].startTime));
    }
    console.log(`offline reload to first figures: median ${mediana(offline).toFixed(1)} ms over ${offline.length} reloads`);
} finally {
    await inchide();
    servitor.close();
}
