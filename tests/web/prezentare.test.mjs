// The page's engine shows what the replay shows: each kept golden script is
// done through the page's own calls (a box's whole text per keystroke, a list
// item, a click), and at every view the page's window and presentation are
// those olmera-replay printed for the script. A script with a step the page
// has no control for (typing into the insurance list's field) is left out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { cazuri, incarca } from './modul.mjs';

const golden = process.env.OLMERA_GOLDEN ?? new URL('../golden', import.meta.url).pathname;

// A TEXT as the replay reads it: bare, or in double quotes with \" \\ \t.
function text_din(rest) {
    if (!rest.startsWith('"')) return rest;
    return rest.slice(1, -1).replace(/\\(["\\t])/g, (_, c) => (c === 't' ? '\t' : c));
}

// One script line as the page's calls; false for a step the page cannot do.
function pas(pagina, linie, text_casetei) {
    const l = linie.trim();
    if (l === '' || l.startsWith('#') || l === 'show') return true;
    const [verb, control] = l.split(' ', 2);
    const rest = l.slice(verb.length + control.length + 2).trim();
    switch (verb) {
        case 'set':
            pagina.scrie(control, text_din(rest));
            return true;
        case 'type':
            for (const c of text_din(rest)) {
                if (c === '\b') pas(pagina, `backspace ${control}`, text_casetei);
                else if (c >= ' ' && c !== '\x7f') pagina.scrie(control, text_casetei(control) + c);
            }
            return true;
        case 'backspace':
            for (let n = Number(rest || 1); n > 0; --n) {
                const t = text_casetei(control);
                if (t !== '') pagina.scrie(control, Array.from(t).slice(0, -1).join(''));
            }
            return true;
        case 'select':
            pagina.alege(Number(rest));
            return true;
        case 'click':
            pagina.apasa(control);
            return true;
        default:
            return false;
    }
}

test("the page's window and presentation are the replay's, view by view", async () => {
    const m = await incarca();
    const iesiri = gunzipSync(readFileSync(join(golden, 'cazuri.jsonl.gz'))).toString('utf8');
    const vederi = new Map();
    let nume;
    for (const linie of iesiri.split('\n')) {
        if (linie.startsWith('#== ')) vederi.set((nume = linie.slice(4)), []);
        else if (linie.startsWith('{')) vederi.get(nume).push(JSON.parse(linie));
    }
    let comparate = 0;
    for (const caz of cazuri(readFileSync(join(golden, 'cazuri.txt'), 'utf8'))) {
        const linii = caz.script.split('\n');
        if (linii.some((l) => l.trim().startsWith('edit '))) continue;
        const pagina = new m.Pagina();
        const text_casetei = (c) => JSON.parse(pagina.vedere()).controls[c].text;
        const asteptate = vederi.get(caz.nume);
        const vazute = [];
        const priveste = () => {
            const v = JSON.parse(pagina.vedere());
            vazute.push({ controls: v.controls, presentation: v.presentation });
        };
        for (const l of linii) {
            assert.ok(pas(pagina, l, text_casetei), `${caz.nume}: ${l}`);
            if (l.trim() === 'show') priveste();
        }
        priveste();
        pagina.delete();
        assert.equal(vazute.length, asteptate.length, caz.nume);
        vazute.forEach((v, i) => {
            assert.deepEqual(v.controls, asteptate[i].controls, `${caz.nume}, view ${i + 1}: controls`);
            assert.deepEqual(v.presentation, asteptate[i].presentation, `${caz.nume}, view ${i + 1}: presentation`);
        });
        ++comparate;
    }
    // Most kept scripts are the page's to do; a parser that skipped them all would prove nothing.
    assert.ok(comparate >= 100, `only ${comparate} scripts compared`);
});

test('a duration above the limit: the notice says what became of it, and goes with the next action', async () => {
    const m = await incarca();
    const pagina = new m.Pagina();
    const vedere = () => JSON.parse(pagina.vedere());
    const pasi = [
        ['tbdurcred', '600', { title: 'EROARE', text: 'Valoare nepermisa!', line: '600 nu este permis: durata a fost pusă la 60 de luni.' }],
        ['tbdurcred', '24', null],
        ['tbdurcred', '1E3', { title: 'EROARE', text: 'Valoare nepermisa!', line: '1000 nu este permis: durata a fost pusă la 60 de luni.' }],
        ['vn', '3000', null],
    ];
    for (const [caseta, text, aviz] of pasi) {
        pagina.scrie(caseta, text);
        const v = vedere();
        assert.deepEqual(v.notice, aviz, `${caseta} ${text}`);
        if (aviz) assert.equal(v.controls.tbdurcred.text, '60');
    }
    pagina.delete();
});
