// One recalculation in WebAssembly under node: the example offer, the
// duration box's text changed between two spellings of the same number, so
// each change is one full cycle of the same offer (as the native BM_calcule).
// Prints "durata microseconds" lines: the median of 15 batches.
import { incarca } from '../../tests/web/modul.mjs';

const m = await incarca();
const p = new m.Pagina();
p.scrie('vn', '3000');
p.alege(1);
p.scrie('tbvp', '1000');
for (const durata of [12, 24, 60, 100]) {
    const texte = [String(durata), `0${durata}`];
    const n = 2000;
    const loturi = [];
    for (let lot = 0; lot < 16; ++lot) {
        const t0 = process.hrtime.bigint();
        for (let i = 0; i < n; ++i) p.scrie('tbdurcred', texte[i & 1]);
        const t = Number(process.hrtime.bigint() - t0) / 1000 / n;
        if (lot > 0) loturi.push(t);  // the first batch warms the engine up
    }
    loturi.sort((a, b) => a - b);
    console.log(durata, loturi[Math.floor(loturi.length / 2)].toFixed(2));
}
p.delete();
