// The page in real browsers, chromium and firefox, typed into with real key
// events: the same texts and figures as the window (the native olmera-replay)
// for the same keystrokes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
    executa, inlocuieste, motoare, porneste_navigator, porneste_servitor, reda_nativ,
} from './navigator.mjs';
import { script_aleator } from './scripturi.mjs';

// The engine's suite under way: its browser, the server for the page, every
// URL its pages asked for.
let servitor;
let adresa;
let navigator;
let inchide;
let motor;
let descarcari;
let cereri = [];

async function pagina_noua() {
    const p = await navigator.newPage();
    p.on('request', (r) => cereri.push(r.url()));
    await p.goto(adresa);
    await p.waitForSelector('html[data-gata="1"]');
    return p;
}

const casete = ['vn', 'ar', 'ad', 'tbvp', 'tbavans', 'tbdurcred'];
const iesiri = ['tbratakelm', 'bnr', 'tbsumacc', 'tbdob'];
const etichete = ['lbdobaferenta', 'lbdae', 'lbrata', 'lbasig', 'lbcomisgest', 'Label22', 'Label23', 'Label10'];
// What the window shows, from its JSON view: every text and whether it is
// seen, as the engine judges it (frames shown, not under a shown notice).
function din_json(v) {
    const c = v.controls;
    const ascunse = new Set(v.presentation.hidden);
    const vazut = (id) => !ascunse.has(id);
    const o = {};
    for (const id of [...casete, ...iesiri]) o[id] = [c[id].text, vazut(id)];
    for (const id of etichete) o[id] = [c[id].caption.replace(/\r\n|\r/g, '\n'), vazut(id)];
    o.Check1 = c.Check1.value === 1;
    o.Check2 = c.Check2.value === 1;
    o.cbasig = c.cbasig.index;
    return o;
}

function din_pagina(p) {
    return p.evaluate((casete, iesiri, etichete) => {
        const vazut = (el) => el.closest('[hidden]') === null;
        const o = {};
        for (const id of casete) o[id] = [document.getElementById(id).value, vazut(document.getElementById(id))];
        for (const id of [...iesiri, ...etichete]) {
            const el = document.getElementById(id);
            o[id] = [el.textContent, vazut(el)];
        }
        o.Check1 = document.getElementById('Check1').checked;
        o.Check2 = document.getElementById('Check2').checked;
        o.cbasig = document.getElementById('cbasig').selectedIndex;
        return o;
    }, casete, iesiri, etichete);
}

function ultima_vedere(script) {
    const linii = reda_nativ(script, '--json').toString('utf8').trim().split('\n');
    return JSON.parse(linii.at(-1));
}

const exemplu = ['type vn 3000', 'select cbasig 1', 'type tbvp 1000'];

async function pagina_exemplu() {
    const p = await pagina_noua();
    for (const linie of exemplu) await executa(p, linie);
    await inlocuieste(p, 'tbdurcred', '12');
    return p;
}
const script_exemplu = 'type vn 3000\nselect cbasig 1\ntype tbvp 1000\nset tbdurcred 1\nset tbdurcred 12\n';

// Every test in each engine, the server and browser started once per engine.
for (const m of motoare) describe(m, () => {
    before(async () => {
        cereri = [];
        ({ servitor, adresa } = await porneste_servitor());
        ({ navigator, inchide, motor, descarcari } = await porneste_navigator(m));
    });

    after(async () => {
        await inchide?.();
        servitor?.close();
    });

    test("the README's example: installment, DAE, total cost and 12 schedule rows", async () => {
        const p = await pagina_exemplu();
        const text = (id) => p.$eval(`#${id}`, (el) => el.textContent);
        assert.equal(await text('lbrata'), '116.07');
        assert.equal(await text('lbdae'), '80.28 %');
        assert.equal(await text('lbdobaferenta'), '392.79');
        assert.equal(await p.$$eval('#grafic tbody tr', (r) => r.length), 12);
        assert.deepEqual(await din_pagina(p), din_json(ultima_vedere(script_exemplu)));
        await p.close();
    });

    test('window states as the window shows them', async (t) => {
        const cazuri = [
            {
                nume: 'an invalid duration shows its message and hides the installment',
                script: ['type vn 3000', 'type tbvp 1000', 'backspace tbdurcred 2', 'type tbdurcred 3'],
                verifica: (o) => {
                    assert.match(o.Label10[0], /Durata creditului este prea mica/);
                    assert.equal(o.Label10[1], true);
                    assert.equal(o.lbrata[1], false);
                },
            },
            {
                nume: 'a refused applicant shows REFUZAT and the notice',
                script: ['type vn 1000', 'type ar 900', 'type tbvp 5000', 'backspace tbdurcred 2', 'type tbdurcred 12'],
                verifica: (o) => {
                    assert.equal(o.tbsumacc[0], 'REFUZAT');
                    assert.equal(o.Label22[1], true);
                    assert.match(o.Label22[0], /Indatorare prea mare/);
                },
            },
            {
                nume: 'the payment-method pair: one checked at a time',
                script: ['type vn 3000', 'type tbvp 1000', 'click Check2'],
                verifica: (o) => assert.deepEqual([o.Check1, o.Check2], [false, true]),
            },
            {
                nume: 'the pair back again',
                script: ['type vn 3000', 'type tbvp 1000', 'click Check2', 'click Check1'],
                verifica: (o) => assert.deepEqual([o.Check1, o.Check2], [true, false]),
            },
        ];
        for (const caz of cazuri) {
            await t.test(caz.nume, async () => {
                const p = await pagina_noua();
                for (const linie of caz.script) await executa(p, linie);
                const pe_pagina = await din_pagina(p);
                caz.verifica(pe_pagina);
                assert.deepEqual(pe_pagina, din_json(ultima_vedere(caz.script.join('\n') + '\n')));
                await p.close();
            });
        }
    });

    test('600 in the duration box is rewritten to 60, its message in an alert', async () => {
        const p = await pagina_noua();
        await inlocuieste(p, 'tbdurcred', '600');
        assert.equal(await p.$eval('#tbdurcred', (el) => el.value), '60');
        const alerta = await p.$eval('#alerta-durata', (el) => [el.getAttribute('role'), el.textContent]);
        assert.equal(alerta[0], 'alert');
        assert.match(alerta[1], /Valoare nepermisa!/);
        await p.close();
    });

    test('the printed sheet holds the offer', async () => {
        const p = await pagina_exemplu();
        await p.evaluate(() => { window.print = () => {}; });
        await p.click('#tipareste');
        const pdf = await p.pdf({ format: 'A4' });
        const dir = mkdtempSync(join(tmpdir(), 'olmera-pdf-'));
        try {
            writeFileSync(join(dir, 'oferta.pdf'), pdf);
            const text = execFileSync('pdftotext', ['-layout', join(dir, 'oferta.pdf'), '-'], { encoding: 'utf8' });
            // Paper writes amounts the Romanian way, as the desktop's sheet.
            for (const cifra of ['116,07', '392,79', '1.392,79', '80,28 %', 'Graficul de rambursare', 'CREDIT OLMERA'])
                assert.ok(text.includes(cifra), `the sheet lacks ${cifra}`);
            // The screen's controls stay off paper.
            assert.ok(!text.includes('Descarcă CSV'));
        } finally {
            rmSync(dir, { recursive: true, force: true });
        }
        await p.close();
    });

    test("the CSV download is the desktop's CSV, byte for byte", async () => {
        const p = await pagina_exemplu();
        for (const f of readdirSync(descarcari)) rmSync(join(descarcari, f), { force: true });
        await p.click('#descarca-csv');
        // Done when the file is there and nothing is still being written
        // (chromium's .crdownload, firefox's .part beside an empty placeholder).
        const gata = (f) => f.some((n) => n.endsWith('.csv')) && !f.some((n) => /\.(part|crdownload)$/.test(n));
        let fisiere = [];
        for (let i = 0; i < 200 && !gata(fisiere); ++i) {
            await new Promise((r) => setTimeout(r, 50));
            fisiere = readdirSync(descarcari);
        }
        const csv = fisiere.find((f) => f.endsWith('.csv'));
        assert.ok(csv, 'no file downloaded');
        assert.match(csv, /^Oferta_\d{4}-\d\d-\d\d_\d{4}_1000\.00RON_12luni\.csv$/);
        // Compared as Latin-1 text: byte for byte, and a readable difference.
        assert.equal(readFileSync(join(descarcari, csv)).toString('latin1'),
                     reda_nativ(script_exemplu, '--format', 'csv').toString('latin1'));
        await p.close();
    });

    test('the accessibility tree names every input and result', async () => {
        const p = await pagina_exemplu();
        // Chromium gives the whole tree; firefox over WebDriver BiDi is asked
        // for each name in its tree instead.
        const arbore = motor === 'chromium' ? await p.accessibility.snapshot({ interestingOnly: false }) : null;
        const nume = new Set();
        const parcurge = (n) => {
            if (n.name) nume.add(n.name.trim());
            for (const c of n.children ?? []) parcurge(c);
        };
        if (arbore) parcurge(arbore);
        const numit = async (n) => (arbore ? nume.has(n) : (await p.$(`::-p-aria(${n})`)) !== null);
        for (const n of ['Venit Net', 'Alte Rate', 'Alte Datorii', 'Rata KELMF', 'Indice BNR', 'Valoare maxima bunuri',
            'Valoare Produs', 'Avans', 'Prima de asigurare', 'Durata Creditului', 'Procent Dobanda', 'Cost Total',
            'DAE', 'Total de Plata', 'Asigurare', 'Comision de gestiune', 'Debit Direct', 'Numerar'])
            assert.ok(await numit(n), `nothing is named ${n}`);
        assert.ok(!(await numit('Nimic nu se numește așa')));
        await p.close();
    });

    test('nothing is handed out for an offer the desktop would not hand out', async (t) => {
        const cazuri = [
            { nume: 'a blank window', script: [] },
            { nume: 'goods of 50 RON', script: ['type vn 3000', 'type tbvp 50'] },
            { nume: 'a fractional duration', script: ['type vn 3000', 'type tbvp 1000', 'backspace tbdurcred 2', 'type tbdurcred 12.5'] },
            { nume: 'the example', script: [...exemplu, 'backspace tbdurcred 2', 'type tbdurcred 12'] },
        ];
        for (const caz of cazuri) {
            await t.test(caz.nume, async () => {
                const p = await pagina_noua();
                for (const linie of caz.script) await executa(p, linie);
                const v = ultima_vedere(caz.script.join('\n') + '\n');
                const oferta = v.offer;
                const stare = await p.evaluate(() => ({
                    butoane: ['descarca-csv', 'descarca-csv-ro', 'copiaza', 'tipareste']
                        .map((id) => [document.getElementById(id).disabled, document.getElementById(id).title]),
                    descriere: document.getElementById('descriere').textContent,
                    randuri: document.querySelectorAll('#grafic tbody tr').length,
                }));
                const motiv = oferta.not_grantable_reason ?? '';
                assert.equal(typeof oferta.grantable, 'boolean');
                for (const [dezactivat, titlu] of stare.butoane) assert.deepEqual([dezactivat, titlu], [!oferta.grantable, motiv]);
                // One line says first why, in the replay's words.
                assert.equal(stare.descriere, v.presentation.first_line.text || v.presentation.description);
                if (!oferta.grantable) assert.equal(v.presentation.first_line.kind, 'not_grantable');
                if (!oferta.grantable) assert.equal(stare.randuri, 0);
                await p.close();
            });
        }
    });

    test('the comparison marks the durations that may not be handed out, and says why', async (t) => {
        const cazuri = [
            { nume: 'goods of 50 RON', script: ['type vn 3000', 'type tbvp 50'], neacordabile: 10 },
            { nume: 'a fractional duration', script: ['type vn 3000', 'type tbvp 1000', 'backspace tbdurcred 2', 'type tbdurcred 12.5'], neacordabile: 1 },
            { nume: 'the example', script: [...exemplu, 'backspace tbdurcred 2', 'type tbdurcred 12'], neacordabile: 0 },
        ];
        for (const caz of cazuri) {
            await t.test(caz.nume, async () => {
                const p = await pagina_noua();
                for (const linie of caz.script) await executa(p, linie);
                const tabel = await p.evaluate(() => {
                    const t = document.getElementById('comparatie');
                    return {
                        coloane: [...t.tHead.rows[0].cells].map((c) => c.textContent),
                        randuri: [...t.tBodies[0].rows].map((r) => ({
                            se_acorda: r.cells[r.cells.length - 1].textContent,
                            marcat: r.classList.contains('neacordabil'),
                            titlu: r.title,
                            italic: getComputedStyle(r.cells[1]).fontStyle === 'italic',
                        })),
                    };
                });
                assert.equal(tabel.coloane.at(-1), 'Se acordă');
                const marcate = tabel.randuri.filter((r) => r.marcat);
                assert.equal(marcate.length, caz.neacordabile);
                for (const r of tabel.randuri) {
                    assert.equal(r.se_acorda, r.marcat ? 'nu se acordă' : 'da');
                    assert.equal(r.italic, r.marcat);
                    assert.equal(r.titlu !== '', r.marcat);
                }
                if (caz.neacordabile === 1) assert.equal(marcate[0].titlu, 'Durata trebuie să fie un număr întreg de luni.');
                await p.close();
            });
        }
    });

    test('"Copiază oferta" puts the figures on the clipboard', async () => {
        const p = await pagina_exemplu();
        if (motor === 'chromium')
            await navigator.defaultBrowserContext().overridePermissions(adresa.slice(0, -1), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await p.click('#copiaza');
        await p.waitForFunction(() => document.getElementById('stare').textContent !== '');
        assert.equal(await p.$eval('#stare', (el) => el.textContent), 'Oferta a fost copiată.');
        // Read back as the browser allows: chromium with its permission,
        // firefox (which grants no read permission) by pasting with Ctrl+V.
        let text;
        if (motor === 'chromium') {
            text = await p.evaluate(() => navigator.clipboard.readText());
        } else {
            await p.evaluate(() => document.body.append(Object.assign(document.createElement('textarea'), { id: 'lipit' })));
            await p.focus('#lipit');
            await p.keyboard.down('Control');
            await p.keyboard.press('v');
            await p.keyboard.up('Control');
            text = await p.$eval('#lipit', (el) => el.value);
        }
        // The copied figures are Romanian, as the desktop copies them.
        assert.match(text, /Rata lunară \(RON\)\t116,07\n/);
        assert.match(text, /DAE[^\n]*\t80,28 %\n/);
        await p.close();
    });

    // Firefox sends each key event over its own WebDriver BiDi round trip,
    // several times slower: it types fewer sessions, of seeds of its own, so
    // that the two engines together see sessions neither shares.
    const aleatoare = { chromium: { primul: 1000, numar: 200 }, firefox: { primul: 5000, numar: 60 } }[m];
    test(`${aleatoare.numar} random scripts typed into the page agree with olmera-replay`, async () => {
        const p = await pagina_noua();
        for (let samanta = aleatoare.primul; samanta < aleatoare.primul + aleatoare.numar; ++samanta) {
            const linii = script_aleator(samanta);
            await p.reload();
            await p.waitForSelector('html[data-gata="1"]');
            for (const linie of linii) await executa(p, linie);
            const script = linii.join('\n') + '\n';
            assert.deepEqual(await din_pagina(p), din_json(ultima_vedere(script)), `script ${samanta}:\n${script}`);
        }
        await p.close();
    });

    test('no horizontal scrolling from 320 pixels wide to a desktop', async () => {
        const p = await pagina_exemplu();
        for (const latime of [320, 360, 768, 1280, 1920]) {
            await p.setViewport({ width: latime, height: 900 });
            const [pagina, fereastra] = await p.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
            assert.ok(pagina <= fereastra, `${latime} px: the page is ${pagina} px wide`);
        }
        await p.close();
    });

    test('no cookies, no storage, nothing the security policy refuses', async () => {
        const p = await navigator.newPage();
        p.on('request', (r) => cereri.push(r.url()));
        await p.evaluateOnNewDocument(() => {
            window.refuzuri = [];
            document.addEventListener('securitypolicyviolation', (e) => window.refuzuri.push(e.violatedDirective));
        });
        await p.goto(adresa);
        await p.waitForSelector('html[data-gata="1"]');
        for (const linie of exemplu) await executa(p, linie);
        await p.evaluate(() => { window.print = () => {}; });
        await p.click('#tipareste');
        const urme = await p.evaluate(() => ({
            cookie: document.cookie,
            local: localStorage.length,
            sesiune: sessionStorage.length,
            refuzuri: window.refuzuri,
            politica: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
        }));
        assert.deepEqual([urme.cookie, urme.local, urme.sesiune, urme.refuzuri], ['', 0, 0, []]);
        assert.match(urme.politica, /default-src 'self'/);
        assert.deepEqual(await p.cookies(), []);
        await p.close();
    });

    test('every request goes to the page\'s own origin', () => {
        assert.ok(cereri.length > 0);
        // A data: URL (Firefox's own font for a form control) never leaves the device.
        for (const url of cereri.filter((u) => !u.startsWith('data:'))) assert.ok(url.startsWith(adresa), url);
    });
});
