// Loads the page's engine (olmera.js + olmera.wasm) under node. The module is
// built for the browser; node is handed the WebAssembly bytes, so it fetches
// nothing.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = process.env.OLMERA_SITE ?? new URL('../../build-web/site', import.meta.url).pathname;

export async function incarca() {
    const { default: olmera } = await import(pathToFileURL(join(site, 'olmera.js')).href);
    return olmera({ wasmBinary: readFileSync(join(site, 'olmera.wasm')) });
}

// The kept cases: scripts one after another, each opened by "#== NAME".
export function cazuri(text) {
    const toate = [];
    for (const linie of text.split('\n').slice(0, -1)) {
        if (linie.startsWith('#== ')) toate.push({ nume: linie.slice(4), script: '' });
        else toate.at(-1).script += linie + '\n';
    }
    return toate;
}
