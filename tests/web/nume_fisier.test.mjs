// The page's engine names a hand-out as the desktop does: from the numbers it
// read, not from the boxes' texts ("2 500,50" is 2500, "1E3" is 1000). The
// names are the ones the desktop's proposed-name test and the model's own
// table expect for the same inputs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { incarca } from './modul.mjs';

test('file names come from the numbers the engine read', async () => {
    const m = await incarca();
    const cazuri = [
        { tastat: {}, nume: 'Oferta_2026-12-13_0915_1000.00RON_12luni.csv' },
        { tastat: { tbvp: '2 500,50' }, nume: 'Oferta_2026-12-13_0915_2500.00RON_12luni.csv' },
        { tastat: { tbvp: '1E3' }, nume: 'Oferta_2026-12-13_0915_1000.00RON_12luni.csv' },
        { tastat: { tbvp: '999.999' }, nume: 'Oferta_2026-12-13_0915_1000.00RON_12luni.csv' },
        { tastat: { tbdurcred: '1E1' }, nume: 'Oferta_2026-12-13_0915_1000.00RON_10luni.csv' },
        { tastat: { tbdurcred: '12.5' }, nume: 'Oferta_2026-12-13_0915_1000.00RON_12.5luni.csv' },
        { tastat: { tbvp: '1E20' }, nume: 'Oferta_2026-12-13_0915_1E+20RON_12luni.csv' },
    ];
    for (const c of cazuri) {
        const p = new m.Pagina();
        // The README's example, then the odd text typed over one box.
        const casete = { vn: '3000', tbdurcred: '12', tbvp: '1000', ...c.tastat };
        for (const [control, text] of Object.entries(casete)) p.scrie(control, text);
        p.alege(1);
        assert.equal(p.numeFisier(2026, 12, 13, 9, 15, 'csv'), c.nume, JSON.stringify(c.tastat));
        p.delete();
    }
});
