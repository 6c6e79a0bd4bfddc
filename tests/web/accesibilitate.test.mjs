// The page audited with axe-core in chromium and firefox, at WCAG 2.0 and 2.1
// levels A and AA: what a screen reader's user meets with an offer typed in
// and with each kind of message shown.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import {
    inlocuieste, motoare, porneste_navigator, porneste_servitor, tasteaza, tasteaza_exemplul,
} from './navigator.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const nivele = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

const cazuri = [
    { nume: 'the page as it opens', tasteaza: async () => {} },
    { nume: "the README's example", tasteaza: tasteaza_exemplul },
    {
        nume: 'a duration too short: its error frame',
        tasteaza: async (p) => {
            await tasteaza_exemplul(p);
            await inlocuieste(p, 'tbdurcred', '3');
        },
        arata: '#Label10',
    },
    {
        nume: 'a refused applicant: the notice',
        tasteaza: async (p) => {
            await tasteaza(p, 'vn', '1000');
            await tasteaza(p, 'ar', '900');
            await tasteaza(p, 'tbvp', '5000');
        },
        arata: '#Label22',
    },
    {
        nume: '600 months rewritten to 60: the alert',
        tasteaza: async (p) => inlocuieste(p, 'tbdurcred', '600'),
        arata: '#alerta-durata',
    },
];

for (const motor of motoare) describe(motor, () => {
    let servitor;
    let adresa;
    let navigator;
    let inchide;

    before(async () => {
        ({ servitor, adresa } = await porneste_servitor());
        ({ navigator, inchide } = await porneste_navigator(motor));
    });

    after(async () => {
        await inchide?.();
        servitor?.close();
    });

    for (const caz of cazuri) {
        test(`no WCAG A/AA violation: ${caz.nume}`, async () => {
            const p = await navigator.newPage();
            await p.goto(adresa);
            await p.waitForSelector('html[data-gata="1"]');
            await caz.tasteaza(p);
            // The message the case is about is on screen, or the audit proves nothing.
            if (caz.arata) {
                const vazut = await p.$eval(caz.arata, (el) => el.closest('[hidden]') === null && el.textContent !== '');
                assert.ok(vazut, `${caz.arata} is not shown`);
            }
            // Evaluated by the driver, outside the page's security policy, which
            // refuses inline scripts.
            await p.evaluate(axe);
            const rezultat = await p.evaluate(
                (nivele) => window.axe.run(document, { runOnly: { type: 'tag', values: nivele } }), nivele);
            const incalcari = rezultat.violations.map((v) =>
                `${v.id} (${v.impact}): ${v.help}\n    ${v.nodes.map((n) => n.target.join(' ')).join('\n    ')}`);
            assert.deepEqual(incalcari, []);
            assert.ok(rezultat.passes.length > 0);
            await p.close();
        });
    }
});
