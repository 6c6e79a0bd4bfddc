// The customer's page as its user meets it, in every browser engine the tests
// drive: the notice of the keystroke that raised it, the charts, picking a
// duration from the comparison, what was read from a box, and what a screen
// reader hears.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    executa, inlocuieste, motoare, porneste_navigator, porneste_servitor, reda_nativ,
} from './navigator.mjs';

let servitor;
let adresa;

before(async () => {
    ({ servitor, adresa } = await porneste_servitor());
});

after(() => servitor?.close());

const exemplu = ['type vn 3000', 'select cbasig 1', 'type tbvp 1000', 'set tbdurcred 12'];

// The figures the window shows for the same keystrokes, from the native
// replay; a text typed over a selection is the box's text after each key,
// `apoi` lines as they are.
function cifre_native(linii, ...apoi) {
    const script = linii.flatMap((linie) => {
        const [verb, control, text] = linie.split(' ');
        if (verb !== 'set') return [linie];
        return [...text].map((_, i) => `set ${control} ${text.slice(0, i + 1)}`);
    }).concat(apoi);
    const v = JSON.parse(reda_nativ(script.join('\n') + '\n', '--json').toString('utf8').trim().split('\n').at(-1));
    const c = v.controls;
    return { durata: c.tbdurcred.text, rata: c.lbrata.caption, dae: c.lbdae.caption, cost: c.lbdobaferenta.caption };
}

function cifre_pagina(p) {
    return p.evaluate(() => {
        const t = (id) => document.getElementById(id).textContent;
        return { durata: document.getElementById('tbdurcred').value, rata: t('lbrata'), dae: t('lbdae'), cost: t('lbdobaferenta') };
    });
}

const vizibil = (p, selector) => p.$eval(selector, (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden');

for (const motor of motoare) {
    describe(motor, () => {
        let navigator;
        let inchide;

        before(async () => {
            ({ navigator, inchide } = await porneste_navigator(motor));
        });

        after(async () => {
            await inchide?.();
        });

        async function pagina_noua(latime = 1280) {
            const p = await navigator.newPage();
            await p.setViewport({ width: latime, height: 900 });
            await p.goto(adresa);
            await p.waitForSelector('html[data-gata="1"]');
            return p;
        }

        async function pagina_cu(linii, latime) {
            const p = await pagina_noua(latime);
            for (const linie of linii) await executa(p, linie);
            return p;
        }

        test('the notice belongs to the keystroke that raised it', async () => {
            const aviz = (linie) => ['EROARE: Valoare nepermisa!', linie];
            // Each step's keystrokes, then the notice shown after them (null: none).
            const pasi = [
                { linie: 'set tbdurcred 600', aviz: aviz('600 nu este permis: durata a fost pusă la 60 de luni.'), durata: '60' },
                { linie: 'backspace tbdurcred', aviz: null, durata: '6' },
                { linie: 'type tbdurcred 6', aviz: null, durata: '66' },
                // Each keystroke over the limit raises its own notice: "660", then "60" + "0".
                { linie: 'type tbdurcred 0', aviz: aviz('660 nu este permis: durata a fost pusă la 60 de luni.'), durata: '60' },
                { linie: 'type tbdurcred 0', aviz: aviz('600 nu este permis: durata a fost pusă la 60 de luni.'), durata: '60' },
                // Another box's keystroke is an action that raised nothing.
                { linie: 'type vn 3', aviz: null, durata: '60' },
            ];
            const p = await pagina_cu(['type vn 300', 'type tbvp 1000']);
            for (const pas of pasi) {
                await executa(p, pas.linie);
                const alerta = await p.$eval('#alerta-durata', (el) => [...el.children].map((c) => c.textContent));
                assert.deepEqual(alerta, pas.aviz ?? [], pas.linie);
                assert.equal(await vizibil(p, '#alerta-durata'), pas.aviz !== null, pas.linie);
                assert.equal(await p.$eval('#tbdurcred', (el) => el.value), pas.durata, pas.linie);
            }
            // The page's one alert: the error frame speaks through the announcement.
            assert.deepEqual(await p.$$eval('[role="alert"]', (a) => a.map((el) => el.id)), ['alerta-durata']);
            await p.close();
        });

        test('a comparison row picked types its duration, as the window would', async (t) => {
            const cazuri = [
                { nume: 'a click on 24 months', script: exemplu, rand: '24', cum: 'click' },
                { nume: 'Enter on 24 months', script: exemplu, rand: '24', cum: 'Enter' },
                { nume: 'Space on 36 months', script: exemplu, rand: '36', cum: ' ' },
                { nume: 'a duration that may not be handed out, picked all the same', script: ['type vn 3000', 'type tbvp 50'], rand: '24', cum: 'Enter' },
            ];
            for (const caz of cazuri) {
                await t.test(caz.nume, async () => {
                    const p = await pagina_cu(caz.script);
                    const rand = await p.evaluateHandle((durata) => [...document.querySelectorAll('#comparatie tbody tr')]
                        .find((tr) => tr.cells[0].textContent === durata), caz.rand);
                    assert.ok(await rand.evaluate((tr) => tr !== undefined), `no row for ${caz.rand} months`);
                    assert.equal(await rand.evaluate((tr) => tr.tabIndex), 0);
                    if (caz.cum === 'click') {
                        await rand.click();
                    } else {
                        await rand.focus();
                        await p.keyboard.press(caz.cum);
                    }
                    assert.deepEqual(await cifre_pagina(p), cifre_native(caz.script, `set tbdurcred ${caz.rand}`));
                    assert.equal(await p.$eval('#tbdurcred', (el) => el.value), caz.rand);
                    const curenta = await p.$eval('#comparatie tr[aria-current="true"]', (tr) => tr.cells[0].textContent);
                    assert.equal(curenta, caz.rand);
                    // Space picks; it does not scroll the page away.
                    if (caz.cum !== 'click') assert.equal(await p.evaluate(() => document.activeElement.tagName), 'TR');
                    await p.close();
                });
            }
        });

        test('the charts draw the tables; no balance for an offer that is not handed out', async (t) => {
            const cazuri = [
                { nume: 'the example, 12 months', script: exemplu, luni: 12 },
                { nume: 'the example at 60 months, on a phone', script: [...exemplu.slice(0, -1), 'set tbdurcred 60'], luni: 60, latime: 360 },
                { nume: 'goods of 50 RON', script: ['type vn 3000', 'type tbvp 50'], luni: 0 },
                { nume: 'a fractional duration', script: [...exemplu.slice(0, -1), 'set tbdurcred 12.5'], luni: 0 },
            ];
            for (const caz of cazuri) {
                await t.test(caz.nume, async () => {
                    const p = await pagina_cu(caz.script, caz.latime);
                    const d = await p.evaluate(() => {
                        const diagrama = (id) => {
                            const svg = document.querySelector(`#${id} svg`);
                            if (!svg) return null;
                            const puncte = (serie) => [...svg.querySelectorAll(`.punct.seria-${serie}`)]
                                .filter((el) => !el.closest('.legenda-serie'));
                            return {
                                role: svg.getAttribute('role'),
                                titlu: document.getElementById(svg.getAttribute('aria-labelledby'))?.textContent,
                                tabel: svg.getAttribute('aria-describedby'),
                                latime: svg.getBoundingClientRect().width,
                                serii: [0, 1].map((s) => puncte(s).length),
                                forme: [0, 1].map((s) => puncte(s)[0]?.tagName),
                                linii: [0, 1].map((s) => {
                                    const c = svg.querySelector(`path.curba.seria-${s}`);
                                    return c ? getComputedStyle(c).strokeDasharray : null;
                                }),
                                goale: [...svg.querySelectorAll('.punct.seria-0.neacordabil')].length,
                                curente: [...svg.querySelectorAll('.punct.curent')].length,
                            };
                        };
                        return {
                            sold: diagrama('diagrama-sold'),
                            durate: diagrama('diagrama-durate'),
                            figuri: ['diagrama-sold', 'diagrama-durate'].map((id) => document.getElementById(id).hidden),
                            randuri_comparatie: document.querySelectorAll('#comparatie tbody tr').length,
                            neacordabile: document.querySelectorAll('#comparatie tbody tr.neacordabil').length,
                            fereastra: window.innerWidth,
                        };
                    });
                    // The durations are compared whether or not this offer may be handed out.
                    assert.equal(d.figuri[1], false);
                    assert.deepEqual(d.durate.serii, [d.randuri_comparatie, d.randuri_comparatie]);
                    assert.equal(d.durate.goale, d.neacordabile);
                    if (!caz.luni) {
                        assert.ok(d.neacordabile > 0);
                        assert.deepEqual([d.sold, d.figuri[0]], [null, true]);
                        await p.close();
                        return;
                    }
                    assert.equal(d.figuri[0], false);
                    assert.deepEqual([d.sold.role, d.sold.titlu, d.sold.tabel], ['img', 'Soldul rămas, lună de lună', 'grafic']);
                    assert.deepEqual([d.durate.role, d.durate.titlu, d.durate.tabel],
                        ['img', 'Rata lunară și totalul de plată, după durată', 'comparatie']);
                    assert.deepEqual(d.sold.serii, [caz.luni, 0]);
                    // One point of each series marked: the duration on the window.
                    assert.equal(d.durate.curente, 2);
                    // Told apart in greyscale: another marker and another line.
                    assert.notEqual(d.durate.forme[0], d.durate.forme[1]);
                    assert.notEqual(d.durate.linii[0], d.durate.linii[1]);
                    for (const x of [d.sold, d.durate]) assert.ok(x.latime <= d.fereastra, `${x.latime} px in ${d.fereastra}`);
                    await p.close();
                });
            }
        });

        test('a hint says what was read from a box, where it is not the plain number', async (t) => {
            const cazuri = [
                { caseta: 'vn', text: '1.000', citit: 'se citește: 1' },
                { caseta: 'tbvp', text: '2500,50', citit: 'se citește: 2500' },
                { caseta: 'vn', text: '1E3', citit: 'se citește: 1000' },
                { caseta: 'tbdurcred', text: '1E1', citit: 'se citește: 10' },
                { caseta: 'vn', text: '3000', citit: null },
            ];
            for (const caz of cazuri) {
                await t.test(`${caz.caseta}: ${caz.text}`, async () => {
                    const p = await pagina_cu([`set ${caz.caseta} ${caz.text}`]);
                    const indiciu = await p.$eval(`#${caz.caseta}`, (el) => {
                        const id = el.getAttribute('aria-describedby');
                        const h = id && document.getElementById(id);
                        return h && !h.hidden ? h.textContent : null;
                    });
                    assert.equal(indiciu, caz.citit);
                    // Gone once the box says its number plainly.
                    await inlocuieste(p, caz.caseta, '12');
                    assert.equal(await p.$eval(`#${caz.caseta}`, (el) => el.getAttribute('aria-describedby')), null);
                    assert.equal(await p.$eval(`#citit-${caz.caseta}`, (el) => el.hidden), true);
                    await p.close();
                });
            }
        });

        test('a screen reader hears the figures once typing pauses, not at each keystroke', async () => {
            const p = await pagina_noua();
            await p.evaluate(() => {
                window.anunturi = [];
                new MutationObserver(() => window.anunturi.push(document.getElementById('anunt').textContent))
                    .observe(document.getElementById('anunt'), { childList: true, characterData: true, subtree: true });
            });
            for (const linie of exemplu) await executa(p, linie);
            assert.deepEqual(await p.evaluate(() => window.anunturi), [], 'spoken while typing');
            await p.waitForFunction(() => window.anunturi.length > 0);
            const [anunt] = await p.evaluate(() => window.anunturi);
            assert.match(anunt, /^Rata lunară \(RON\): 116\.07, Total de plată \(RON\): \d+\.\d\d$/);
            // A refusal is said instead of figures.
            await inlocuieste(p, 'tbvp', '50');
            await p.waitForFunction(() => window.anunturi.length > 1);
            assert.match(await p.$eval('#anunt', (el) => el.textContent), /^Oferta nu poate fi acordată/);
            assert.equal(await p.evaluate(() => window.anunturi.length), 2);
            // The figures themselves are no live regions: no <output> (a status), no aria-live but the one.
            const vii = await p.evaluate(() => [...document.querySelectorAll('[aria-live], output, [role="status"], [role="alert"]')]
                .map((el) => el.id));
            assert.deepEqual(vii.sort(), ['alerta-durata', 'anunt', 'stare']);
            assert.deepEqual(await p.$$eval('table', (t) => t.map((el) => el.caption?.textContent !== undefined)), [true, true]);
            await p.close();
        });
    });
}
