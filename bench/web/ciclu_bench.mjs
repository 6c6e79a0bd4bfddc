// One recalculation in WebAssembly under node: the example offer, the
// duration box's text changed between two spellings of the same number, so
// each change is one full cycle of the same offer (as the native BM_calcule).
// Prints "months wall-µs cpu-µs view-µs parse-µs" lines: the recalculation's
// medians of 15 batches (the CPU time as Google Benchmark gives it natively,
// the fairer figure on a busy machine), then the medians of 200 views with
// the presentation and of parsing them.
import { incarca } from '../../tests/web/modul.mjs';

const m = await incarca();
const p = new m.Pagina();
p.scrie('vn', '3000');
p.alege(1);
p.scrie('tbvp', '1000');
for (const durata of [12, 24, 60, 100]) {
    const texte = [String(durata), `0${durata}`];
    const n = 2000;
    const perete = [];
    const cpu = [];
    for (let lot = 0; lot < 16; ++lot) {
        const t0 = process.hrtime.bigint();
        const c0 = process.cpuUsage();
        for (let i = 0; i < n; ++i) p.scrie('tbdurcred', texte[i & 1]);
        const c = process.cpuUsage(c0);
        // The first batch warms the engine up.
        if (lot === 0) continue;
        perete.push(Number(process.hrtime.bigint() - t0) / 1000 / n);
        cpu.push((c.user + c.system) / n);
    }
    // What the page asks for after each keystroke: the view with its
    // presentation (the durations priced, the schedule's texts), as JSON, parsed.
    const vederi = [];
    const parsari = [];
    for (let i = 0; i < 200; ++i) {
        const t0 = process.hrtime.bigint();
        const text = p.vedere();
        const t1 = process.hrtime.bigint();
        JSON.parse(text);
        vederi.push(Number(t1 - t0) / 1000);
        parsari.push(Number(process.hrtime.bigint() - t1) / 1000);
    }
    const mediana = (v) => v.sort((a, b) => a - b)[Math.floor(v.length / 2)];
    console.log(durata, mediana(perete).toFixed(2), mediana(cpu).toFixed(2),
        mediana(vederi).toFixed(0), mediana(parsari).toFixed(0));
}
p.delete();
