// Loads the page's engine (olmera.js + olmera.wasm) and the tests' replay
// (olmera_reluare.js + .wasm, beside the site, never served) under node. The
// modules are built for the browser; node is handed the WebAssembly bytes, so
// it fetches nothing.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = process.env.OLMERA_SITE ?? new URL('../../build-web/site', import.meta.url).pathname;

export const reluare = process.env.OLMERA_RELUARE ?? join(site, '..', 'reluare');

async function modul(folder, nume) {
    const { default: fabrica } = await import(pathToFileURL(join(folder, `${nume}.js`)).href);
    return fabrica({ wasmBinary: readFileSync(join(folder, `${nume}.wasm`)) });
}

// The page's engine: the class Pagina.
export const incarca = () => modul(site, 'olmera');
// The replay as olmera-replay runs it (reda).
export const incarca_reluare = () => modul(reluare, 'olmera_reluare');

// The kept cases: scripts one after another, each opened by "#== NAME".
export function cazuri(text) {
    const toate = [];
    for (const linie of text.split('\n').slice(0, -1)) {
        if (linie.startsWith('#== ')) toate.push({ nume: linie.slice(4), script: '' });
        else toate.at(-1).script += linie + '\n';
    }
    return toate;
}
