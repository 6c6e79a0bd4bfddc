// Seeded random replay scripts made only of what a user does with keys and
// clicks: characters typed at the end of a box, Backspace, a list item picked,
// a check box clicked.
const casete = ['vn', 'ar', 'ad', 'tbvp', 'tbavans', 'tbdurcred'];
// Amounts mostly; now and then what an agent mistypes.
const bucati = ['0', '1', '2', '3', '5', '6', '9', '12', '24', '36', '48', '60', '100', '250', '999', '1000',
    '2500', '4000', '15000', '.', '.5', '-', 'a', 'e3', '1 0', ',5', '00'];

// mulberry32: small, and the same numbers on every machine.
function generator(samanta) {
    let a = samanta >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

export function script_aleator(samanta) {
    const r = generator(samanta);
    const alege = (lista) => lista[Math.floor(r() * lista.length)];
    const linii = [];
    // The list starts on its first item; picking the selected one again is no change a browser reports.
    let asigurare = 0;
    const pasi = 3 + Math.floor(r() * 10);
    for (let i = 0; i < pasi; ++i) {
        const x = r();
        if (x < 0.6) {
            linii.push(`type ${alege(casete)} ${alege(bucati)}`);
        } else if (x < 0.75) {
            linii.push(`backspace ${alege(casete)} ${1 + Math.floor(r() * 3)}`);
        } else if (x < 0.88) {
            let nou = Math.floor(r() * 4);
            if (nou === asigurare) nou = (nou + 1) % 4;
            asigurare = nou;
            linii.push(`select cbasig ${nou}`);
        } else {
            linii.push(`click ${alege(['Check1', 'Check2'])}`);
        }
    }
    return linii;
}
