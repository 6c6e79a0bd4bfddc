// The replay in WebAssembly prints, for each kept case, the very bytes the native
// olmera-replay printed for it (--json --schedule, and its exit status).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { cazuri, incarca_reluare } from './modul.mjs';

const golden = process.env.OLMERA_GOLDEN ?? new URL('../golden', import.meta.url).pathname;

test('the kept golden cases, byte for byte', async () => {
    const m = await incarca_reluare();
    const asteptat = gunzipSync(readFileSync(join(golden, 'cazuri.jsonl.gz'))).toString('utf8');
    const lista = cazuri(readFileSync(join(golden, 'cazuri.txt'), 'utf8'));
    assert.ok(lista.length >= 300);
    let actual = '';
    for (const c of lista) {
        const r = m.reda(c.script, 'json', true);
        actual += `#== ${c.nume}\n${r.iesire}exit ${r.cod}\n`;
    }
    if (actual === asteptat) return;
    // Name the first case that differs, with the first line where it does.
    const a = actual.split('\n');
    const e = asteptat.split('\n');
    let i = 0;
    while (i < a.length && a[i] === e[i]) ++i;
    const caz = e.slice(0, i + 1).findLast((l) => l.startsWith('#== '));
    const la = a[i] ?? '';
    const le = e[i] ?? '';
    let k = 0;
    while (k < la.length && la[k] === le[k]) ++k;
    const bucata = (l) => l.slice(Math.max(0, k - 120), k + 80);
    assert.fail(`case ${caz}: line ${i + 1} differs at character ${k + 1}\n` +
                `expected: …${bucata(le)}\nactual:   …${bucata(la)}`);
});
