// The page in Debian's chromium: one keystroke to the page's figures,
// schedule and comparison updated and laid out (median of 200 keystrokes, the
// page's own performance.now()), and page load to first figures (median of 20
// loads, nothing cached).
import { porneste_navigator, porneste_servitor } from '../../tests/web/navigator.mjs';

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

    // The example offer, then the duration typed and erased: 200 keystrokes.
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
    await p.focus('#tbdurcred');
    await p.keyboard.press('End');
    for (let i = 0; i < 100; ++i) {
        await p.keyboard.type(String(1 + (i % 9)));
        await p.keyboard.press('Backspace');
    }
    const taste = await p.evaluate(() => window.durate);
    console.log(`keystroke to figures, schedule and comparison updated: median ${mediana(taste).toFixed(2)} ms ` +
        `over ${taste.length} keystrokes (max ${Math.max(...taste).toFixed(2)} ms)`);
    console.log(`page load to first figures: median ${mediana(incarcari).toFixed(1)} ms over ${incarcari.length} loads`);
} finally {
    await inchide();
    servitor.close();
}
