// The customer's side of the page, in each browser engine the tests can
// drive: the printed sheet read back from the browser's own PDF, the phone
// layout (the summary in view, tap targets, keyboards), the help in the
// engine's words and the link that carries the inputs.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { incarca } from './modul.mjs';
import * as nav from './navigator.mjs';

const { motoare, tasteaza, inlocuieste } = nav;

// The pages of the browser's PDF of the page, as pdftotext lays them out.
async function pagini_tiparite(p) {
    const pdf = await p.pdf({ format: 'A4' });
    const dir = mkdtempSync(join(tmpdir(), 'olmera-tiparire-'));
    try {
        writeFileSync(join(dir, 'oferta.pdf'), pdf);
        const text = execFileSync('pdftotext', ['-layout', join(dir, 'oferta.pdf'), '-'], { encoding: 'utf8' });
        return text.split('\f').slice(0, -1);
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// Every text the page shows of the offer: boxes, results, the summary, the schedule.
function cifre_pe_pagina(p) {
    return p.evaluate(() => {
        const o = {};
        for (const el of document.querySelectorAll('#simulator input, #simulator select'))
            o[el.id] = el.type === 'checkbox' ? el.checked : el.value;
        // The figures the window writes: plain text, no live regions.
        for (const el of document.querySelectorAll('#simulator .iesire, #simulator .rezultat')) o[el.id] = el.textContent;
        o.rezumat = document.getElementById('rezumat').textContent;
        o.grafic = document.getElementById('grafic').tBodies[0].textContent;
        o.comparatie = document.getElementById('comparatie').tBodies[0].textContent;
        return o;
    });
}

const spatii = (t) => t.replace(/\s+/g, ' ');

for (const motor of motoare) {
    describe(motor, () => {
        let servitor;
        let adresa;
        let navigator;
        let inchide;
        let modul;

        before(async () => {
            modul = await incarca();
            ({ servitor, adresa } = await nav.porneste_servitor());
            ({ navigator, inchide } = await nav.porneste_navigator(motor));
        });

        after(async () => {
            await inchide?.();
            servitor?.close();
        });

        async function pagina_noua(fragment = '', latime = 1280) {
            const p = await navigator.newPage();
            const erori = [];
            p.on('pageerror', (e) => erori.push(e.message));
            await p.setViewport({ width: latime, height: latime < 600 ? 640 : 900 });
            await p.goto(adresa + fragment);
            await p.waitForSelector('html[data-gata="1"]', { timeout: 10000 });
            p.erori = erori;
            return p;
        }

        async function oferta(p, luni) {
            await tasteaza(p, 'vn', '3000');
            await p.select('#cbasig', '1');
            await tasteaza(p, 'tbvp', '1000');
            await inlocuieste(p, 'tbdurcred', luni);
        }

        // Firefox prints no @page margin boxes: no page numbers, and the
        // offer's line repeats in the schedule's header instead.
        const margini = motor !== 'firefox';

        test('the printed sheet: the offer line and "Pagina N din M" on every page, no page of the note alone', async (t) => {
            const cazuri = [
                { nume: '12 months', luni: '12', pagini: 1, randuri: 12 },
                { nume: '60 months', luni: '60', pagini: 2, randuri: 60 },
                // A larger type (a reader's minimum font size does as much)
                // fills the last page to where the note alone would spill over.
                { nume: '60 months in 10 pt', luni: '60', pt: 10, randuri: 60 },
                { nume: '54 months in 11 pt', luni: '54', pt: 11, randuri: 54 },
                { nume: '48 months in 12 pt', luni: '48', pt: 12, randuri: 48 },
                // Goods under the DAE threshold: not to be handed out, one page says why.
                { nume: 'an offer not to be handed out', tbvp: '50', pagini: 1, randuri: 0 },
            ];
            for (const caz of cazuri) {
                await t.test(caz.nume, async () => {
                    const p = await pagina_noua();
                    if (caz.tbvp) {
                        await tasteaza(p, 'vn', '3000');
                        await tasteaza(p, 'tbvp', caz.tbvp);
                    } else {
                        await oferta(p, caz.luni);
                    }
                    if (caz.pt) {
                        await p.evaluate((pt) => {
                            const stil = [...document.styleSheets].find((s) => s.href?.endsWith('/stil.css'));
                            stil.insertRule(`@media print { #foaie { font-size: ${pt}pt !important; } }`, stil.cssRules.length);
                        }, caz.pt);
                    }
                    // The page's line: the offer's description, or why it may not be handed out.
                    const descriere = await p.$eval('#descriere', (e) => e.textContent);
                    const pagini = await pagini_tiparite(p);
                    // The offer's line as the sheet prints it, under its date, on every page.
                    const linie = caz.randuri ? pagini[0].match(/Data: .*\n\s*(Bunuri .*)/)[1].trim() : descriere;
                    if (caz.randuri) assert.match(linie, /^Bunuri 1\.000,00 RON, avans 0,00 RON, credit 1\.100,00 RON/);
                    if (caz.pagini) assert.equal(pagini.length, caz.pagini, pagini.join('\n----\n'));
                    let randuri = 0;
                    pagini.forEach((text, i) => {
                        if (margini) assert.match(text, new RegExp(`Pagina ${i + 1} din ${pagini.length}\\s*$`), text);
                        assert.ok(spatii(text).includes(spatii(linie)), `page ${i + 1} lacks the offer line\n${text}`);
                        const ale_paginii = text.split('\n').filter((l) => /^\s*\d+(\s+[\d.]+,\d\d){5,6}\s*$/.test(l)).length;
                        randuri += ale_paginii;
                        if (!caz.randuri) return;
                        // Every page has rows under the schedule's header: none holds the note alone.
                        assert.ok(ale_paginii > 0, `page ${i + 1} has no rows:\n${text}`);
                        assert.match(text, /Luna\s+Rata\s+Dobânda/, `page ${i + 1}`);
                    });
                    if (caz.randuri) assert.match(pagini.at(-1), /Total\s+\d[^]*nu un contract/);
                    assert.equal(randuri, caz.randuri);
                    if (!caz.randuri) {
                        // The page says why first; the reason is the disabled button's tip.
                        const motiv = await p.$eval('#tipareste', (e) => e.title);
                        assert.notEqual(motiv, '');
                        assert.ok(descriere.includes(motiv), descriere);
                    }
                    assert.deepEqual(p.erori, []);
                    await p.close();
                });
            }
        });

        test('"Tipărește" fills the sheet and opens the print dialog', async () => {
            const p = await pagina_noua();
            await oferta(p, '12');
            await p.evaluate(() => {
                window.tiparit = 0;
                window.print = () => { window.tiparit += 1; };
            });
            await p.click('#tipareste');
            assert.deepEqual(await p.evaluate(() => [window.tiparit, document.querySelectorAll('#foaie tbody tr').length > 12]),
                [1, true]);
            assert.deepEqual(p.erori, []);
            await p.close();
        });

        test('the sheet is the desktop\'s: captions on the left, figures on the right', async (t) => {
            if (motor !== 'chromium') return t.skip('the print media is emulated through CDP');
            const p = await pagina_noua();
            await oferta(p, '12');
            await p.emulateMediaType('print');
            await p.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            const aliniere = await p.evaluate(() => {
                const celule = [...document.querySelectorAll('#foaie table')[0].rows[1].cells];
                return celule.map((c) => getComputedStyle(c).textAlign);
            });
            assert.deepEqual(aliniere.slice(0, 2), ['left', 'right']);
            await p.close();
        });

        test('on a phone the installment, total and DAE stay in view while the duration is typed', async (t) => {
            for (const latime of [320, 360]) {
                await t.test(`${latime} px`, async () => {
                    const p = await pagina_noua('', latime);
                    await oferta(p, '12');
                    await p.focus('#tbdurcred');
                    const loc = await p.evaluate(() => {
                        document.getElementById('tbdurcred').scrollIntoView({ block: 'nearest' });
                        const r = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
                        return {
                            rezumat: r('rezumat'),
                            caseta: r('tbdurcred'),
                            inaltime: window.innerHeight,
                            scroll: window.scrollY,
                            texte: [...document.querySelectorAll('#rezumat dd')].map((d) => d.textContent),
                        };
                    });
                    assert.ok(loc.scroll > 0, 'the page did not need to scroll: the case proves nothing');
                    assert.ok(loc.rezumat.top >= 0 && loc.rezumat.bottom <= loc.inaltime, JSON.stringify(loc));
                    assert.ok(loc.caseta.top >= loc.rezumat.bottom && loc.caseta.bottom <= loc.inaltime,
                        `the box is under the summary or off screen: ${JSON.stringify(loc)}`);
                    assert.deepEqual(loc.texte, ['116.07', '1392.79', '80.28 %']);
                    await p.close();
                });
            }
            await t.test('at a desktop\'s width the summary is not shown', async () => {
                const p = await pagina_noua('', 1280);
                assert.equal(await p.$eval('#rezumat', (el) => getComputedStyle(el).display), 'none');
                await p.close();
            });
        });

        test('every control a finger taps is at least 44 by 44 pixels', async (t) => {
            for (const latime of [320, 360]) {
                await t.test(`${latime} px`, async () => {
                    const p = await pagina_noua('', latime);
                    await oferta(p, '12');
                    const mici = await p.evaluate(() => {
                        const tinte = document.querySelectorAll(
                            '#ecran button, #ecran input, #ecran select, #ecran summary, #comparatie tbody tr');
                        const mici = [];
                        for (const el of tinte) {
                            if (el.closest('[hidden]') || getComputedStyle(el).display === 'none') continue;
                            const cutie = (el.type === 'checkbox' ? el.closest('label') : el).getBoundingClientRect();
                            if (cutie.width < 44 || cutie.height < 44)
                                mici.push(`${el.id || el.tagName} ${cutie.width}x${cutie.height}`);
                        }
                        return mici;
                    });
                    assert.deepEqual(mici, []);
                    await p.close();
                });
            }
        });

        test('a phone offers the keys the engine reads', async () => {
            const p = await pagina_noua();
            const tastaturi = await p.evaluate(() => Object.fromEntries(
                ['vn', 'ar', 'ad', 'tbvp', 'tbavans', 'tbdurcred'].map((id) => {
                    const el = document.getElementById(id);
                    return [id, [el.getAttribute('inputmode'), el.getAttribute('pattern')]];
                })));
            // Amounts: the full keyboard, whose period the engine reads (a
            // Romanian decimal pad may have only the comma); months: digits.
            assert.deepEqual(tastaturi, {
                vn: ['text', null], ar: ['text', null], ad: ['text', null],
                tbvp: ['text', null], tbavans: ['text', null], tbdurcred: ['numeric', '[0-9]*'],
            });
            await p.close();
        });

        // The help says so: the keypad's decimal key types the period, also
        // where the layout makes it a comma.
        test('the keypad\'s decimal key types a period in every box', async () => {
            const cu_tastatura = await pagina_noua();
            const cu_punct = await pagina_noua();
            for (const id of ['vn', 'tbvp', 'tbavans']) {
                const inainte = await cu_tastatura.$eval(`#${id}`, (e) => e.value);
                await tasteaza(cu_tastatura, id, '25');
                await cu_tastatura.keyboard.down('NumpadDecimal', { text: ',' });
                await cu_tastatura.keyboard.up('NumpadDecimal');
                await cu_tastatura.keyboard.type('5');
                assert.equal(await cu_tastatura.$eval(`#${id}`, (e) => e.value), `${inainte}25.5`);
                await tasteaza(cu_punct, id, '25.5');
            }
            // The period reached the engine: the same figures as typed with the period key.
            assert.deepEqual(await cifre_pe_pagina(cu_tastatura), await cifre_pe_pagina(cu_punct));
            await cu_tastatura.close();
            await cu_punct.close();
        });

        test('the help is the engine\'s, and each result says what it means', async () => {
            const ajutor = JSON.parse(modul.ajutor());
            const p = await pagina_noua();
            const pe_pagina = await p.evaluate(() => {
                const c = document.getElementById('ajutor-continut');
                return {
                    titluri: [...c.querySelectorAll('h3')].map((h) => h.textContent),
                    texte: [...c.querySelectorAll('p, li')].map((e) => e.textContent),
                };
            });
            assert.deepEqual(pe_pagina.titluri, ajutor.sections.map((s) => s.title));
            assert.deepEqual(pe_pagina.texte, ajutor.sections.flatMap((s) => [...s.paragraphs, ...s.items]));
            assert.ok(pe_pagina.titluri.includes('Indice BNR'));
            for (const [id, text] of Object.entries(ajutor.explanations)) {
                const [descrisa, titlu] = await p.evaluate((id) => {
                    const el = document.getElementById(id);
                    const d = document.getElementById(el.getAttribute('aria-describedby'));
                    return [d?.textContent, el.closest('.rand').querySelector('label').title];
                }, id);
                assert.deepEqual([descrisa, titlu], [text, text], id);
            }
            // A tap on the info button shows the text under the result, a second hides it.
            const info = await p.$('#lbdae ~ .info');
            const aratat = () => p.$eval('#explicatie-lbdae', (e) => !e.hidden && e.getBoundingClientRect().height > 0);
            assert.equal(await aratat(), false);
            await info.click();
            assert.equal(await aratat(), true);
            await info.click();
            assert.equal(await aratat(), false);
            await p.close();
        });

        test('"Copiază linkul": the link opens the same offer', async () => {
            const p = await pagina_noua();
            await oferta(p, '24');
            await tasteaza(p, 'ar', '150');
            await tasteaza(p, 'tbavans', '100 ');
            await p.select('#cbasig', '2');
            await p.click('#Check2');
            if (motor === 'chromium')
                await navigator.defaultBrowserContext().overridePermissions(adresa.slice(0, -1), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
            await p.click('#copiaza-link');
            await p.waitForFunction(() => document.getElementById('stare').textContent !== '');
            const link = p.url();
            assert.match(link, /#vn=3000&ar=150&ad=&tbvp=1000&tbavans=100%20&tbdurcred=24&cbasig=2&Check1=0&Check2=1$/);
            if (motor === 'chromium') {
                assert.match(await p.$eval('#stare', (e) => e.textContent), /^Linkul a fost copiat/);
                assert.equal(await p.evaluate(() => navigator.clipboard.readText()), link);
            }
            const originala = await cifre_pe_pagina(p);
            const deschisa = await pagina_noua(link.slice(adresa.length));
            const cifre = await cifre_pe_pagina(deschisa);
            assert.deepEqual(cifre, originala);
            // The same as the replay of those actions, one each, in the window's order.
            const script = 'set vn 3000\nset ar 150\nset tbvp 1000\nset tbavans "100 "\nset tbdurcred 24\n' +
                'select cbasig 2\nclick Check2\n';
            const c = JSON.parse(nav.reda_nativ(script, '--json').toString('utf8').trim().split('\n').at(-1)).controls;
            for (const id of ['tbratakelm', 'bnr', 'tbsumacc', 'tbdob']) assert.equal(cifre[id], c[id].text, id);
            for (const id of ['lbdobaferenta', 'lbdae', 'lbrata', 'lbasig', 'lbcomisgest'])
                assert.equal(cifre[id], c[id].caption, id);
            assert.deepEqual(deschisa.erori, []);
            await p.close();
            await deschisa.close();

            // Pasted over a page already open, where only the fragment changes.
            const deschisa_deja = await pagina_noua();
            await deschisa_deja.evaluate((f) => { location.hash = f; }, link.slice(link.indexOf('#')));
            await deschisa_deja.waitForFunction(() => document.getElementById('tbvp').value === '1000');
            assert.deepEqual(await cifre_pe_pagina(deschisa_deja), originala);
            await deschisa_deja.close();
        });

        test('a link with junk neither throws nor hangs', async (t) => {
            const cazuri = [
                { nume: 'unknown keys', fragment: '#x=1&&=&vn&tbvp=1000&__proto__=2', tbvp: '1000' },
                { nume: 'bad percent-encoding', fragment: '#vn=%E0%A4%A&tbvp=%&tbdurcred=12', tbdurcred: '12' },
                { nume: 'a 10 000-character value', fragment: `#vn=${'9'.repeat(10000)}&tbvp=1000`, tbvp: '1000' },
                { nume: 'choices out of range', fragment: '#cbasig=99&Check1=2&Check2=-1&cbasig=1e3', tbvp: '' },
            ];
            for (const caz of cazuri) {
                await t.test(caz.nume, async () => {
                    const p = await pagina_noua(caz.fragment);
                    if (caz.tbvp !== undefined) assert.equal(await p.$eval('#tbvp', (e) => e.value), caz.tbvp);
                    if (caz.tbdurcred) assert.equal(await p.$eval('#tbdurcred', (e) => e.value), caz.tbdurcred);
                    assert.deepEqual(p.erori, []);
                    await p.close();
                });
            }
        });
    });
}
