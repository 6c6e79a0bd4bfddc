// The WebAssembly leg of the golden comparison: replays every SCRIPTS/*.script
// in WebAssembly (as olmera-replay --json --schedule would) and
// compares the bytes with the native outputs in NATIVE/*.jsonl (each ending
// with its "exit N" line, as scripts/golden writes them).
// Usage: node tests/web/compara_replay.mjs SCRIPTS NATIVE
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { incarca_reluare } from './modul.mjs';

const [scripturi, nativ] = process.argv.slice(2);
const m = await incarca_reluare();
const diferite = [];
let numar = 0;
for (const f of readdirSync(scripturi).filter((n) => n.endsWith('.script')).sort()) {
    const r = m.reda(readFileSync(join(scripturi, f), 'utf8'), 'json', true);
    const asteptat = readFileSync(join(nativ, f.replace(/\.script$/, '.jsonl')), 'utf8');
    if (`${r.iesire}exit ${r.cod}\n` !== asteptat) diferite.push(f);
    ++numar;
}
console.log(`${numar} scripts: ${numar - diferite.length} identical in WebAssembly and natively`);
for (const f of diferite) console.log(`differs: ${f}`);
process.exit(diferite.length ? 1 : 0);
