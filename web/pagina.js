// The page over the engine: every keystroke goes to the engine's window as
// the box's whole text, and the page shows what that window shows. Nothing
// is computed here; figures, texts and rules all come from the engine.
import olmera from './olmera.js';

const $ = (id) => document.getElementById(id);

const casete = ['vn', 'ar', 'ad', 'tbvp', 'tbavans', 'tbdurcred'];
const iesiri = ['tbratakelm', 'bnr', 'tbsumacc', 'tbdob'];
const rezultate = ['lbdobaferenta', 'lbdae', 'lbrata', 'lbasig', 'lbcomisgest', 'Label22', 'Label23', 'Label10'];
// Captions the window may change; each is shown as the window shows it.
const etichete = ['texvn', 'Alterate', 'tad', 'Label13', 'ibnr', 'Label2', 'Label3', 'Label4', 'Label8',
    'Label5', 'Label6', 'Label9', 'label11', 'Label12', 'Label14', 'Label16', 'Label1'];

let pagina;
let vedere;

// The window breaks lines with CR, LF or both.
const randuri = (text) => text.replace(/\r\n|\r/g, '\n');

function scrieText(el, text) {
    if (el.textContent !== text) el.textContent = text;
}

function randTabel(celule, tag = 'td') {
    const tr = document.createElement('tr');
    celule.forEach((text, i) => {
        const c = document.createElement(i === 0 && tag === 'td' ? 'th' : tag);
        c.scope = tag === 'td' ? 'row' : 'col';
        c.textContent = text;
        tr.append(c);
    });
    return tr;
}

// The rows of a table section as the given texts: the rows already there are
// rewritten where they differ, so a keystroke does not rebuild the table.
function scrieRanduri(sectiune, randuri) {
    while (sectiune.rows.length > randuri.length) sectiune.lastElementChild.remove();
    randuri.forEach((celule, r) => {
        if (r >= sectiune.rows.length) {
            sectiune.append(randTabel(celule));
            return;
        }
        const rand = sectiune.rows[r];
        celule.forEach((text, i) => scrieText(rand.cells[i], text));
    });
}

function arataGrafic(g) {
    const tabel = $('grafic');
    if (!g) {
        tabel.tHead.replaceChildren();
        scrieRanduri(tabel.tBodies[0], []);
        scrieRanduri(tabel.tFoot, []);
        return;
    }
    if (!tabel.tHead.rows.length) tabel.tHead.append(randTabel(g.columns, 'th'));
    scrieRanduri(tabel.tBodies[0], g.rows.map((r) => r.texts));
    scrieRanduri(tabel.tFoot, [g.total.texts]);
}

// The model's rows as they come; a row that may not be handed out is marked
// and says why (its title), as the desktop's tooltip does.
function arataComparatie(c) {
    const tabel = $('comparatie');
    if (!tabel.tHead.rows.length) tabel.tHead.append(randTabel(c.columns, 'th'));
    const corp = tabel.tBodies[0];
    scrieRanduri(corp, c.rows.map((r) => r.texts));
    const refuz = c.columns.indexOf('Acceptat');
    c.rows.forEach((r, i) => {
        const tr = corp.rows[i];
        // Picked like a button (leagaComparatia), so reached like one.
        tr.tabIndex = 0;
        tr.classList.toggle('curenta', r.current);
        if (r.current) tr.setAttribute('aria-current', 'true');
        else tr.removeAttribute('aria-current');
        tr.cells[refuz].classList.toggle('refuzat', !r.accepted);
        tr.classList.toggle('neacordabil', !r.grantable);
        if (r.reason) tr.title = r.reason;
        else tr.removeAttribute('title');
    });
}

// The notice of the last action: shown after the keystroke that raised it,
// emptied by the next action that raised nothing, so it never stands above
// a later offer. Its :empty rule hides it.
function arataAviz(aviz) {
    const el = $('alerta-durata');
    if (!aviz) {
        if (el.firstChild) el.replaceChildren();
        return;
    }
    const titlu = document.createElement('p');
    titlu.textContent = `${aviz.title}: ${randuri(aviz.text)}`;
    const linie = document.createElement('p');
    linie.className = 'linie';
    linie.textContent = aviz.line;
    // New nodes each time: the same notice raised twice is announced twice.
    el.replaceChildren(titlu, linie);
}

// What the engine read from a box, under the box, where it is not what the
// box plainly says; the box is described by it only while it is shown.
function arataCitite(citite) {
    for (const id of casete) {
        const el = $(`citit-${id}`);
        const text = citite?.[id];
        scrieText(el, text ?? '');
        el.hidden = text === undefined;
        if (text === undefined) $(id).removeAttribute('aria-describedby');
        else $(id).setAttribute('aria-describedby', el.id);
    }
}

// One announcement once the typing pauses: the line said first, or else the
// installment and the total to pay, each with the engine's name and text.
const pauza_anunt = 700;
let ceas_anunt;

// The figures a customer asks about first, by the names the engine gives
// them: the phone's summary shows the three, the announcement the first two.
const figuri_principale = ['Rata lunară (RON)', 'Total de plată (RON)', 'DAE'];

function figuriPrincipale(p) {
    const toate = new Map(p.sections.flatMap((s) => s.figures).map((f) => [f.name, f]));
    return figuri_principale.map((nume) => toate.get(nume));
}

function textAnunt(p) {
    if (p.first_line.kind !== 'none') return p.first_line.text;
    return figuriPrincipale(p).slice(0, 2)
        .filter((c) => c && c.text)
        .map((c) => `${c.name}: ${c.text}`)
        .join(', ');
}

function pregatesteAnuntul() {
    clearTimeout(ceas_anunt);
    ceas_anunt = setTimeout(() => {
        $('anunt').textContent = textAnunt(vedere.presentation);
    }, pauza_anunt);
}

// The charts: inline SVG drawn in the page's own pixels (the viewBox is the
// main column's width), so the labels keep their size on a phone. Every label
// is an engine's text: the columns' names and the rows' texts. A chart is
// written as markup and parsed once: a few hundred nodes made one by one cost
// more than the rest of a keystroke.
const scapa = (t) => String(t).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const numar_svg = (v) => (typeof v === 'number' ? Math.round(v * 10) / 10 : v);

class NodSvg {
    constructor(nume, atribute, text) {
        this.nume = nume;
        this.atribute = atribute;
        this.text = text;
        this.copii = [];
    }

    html() {
        const atribute = Object.entries(this.atribute).map(([k, v]) => ` ${k}="${scapa(numar_svg(v))}"`).join('');
        const continut = this.text !== undefined ? scapa(this.text) : this.copii.map((c) => c.html()).join('');
        return `<${this.nume}${atribute}>${continut}</${this.nume}>`;
    }
}

function nodSvg(nume, atribute, parinte, text) {
    const nod = new NodSvg(nume, atribute, text);
    parinte?.copii.push(nod);
    return nod;
}

const finit = (x) => typeof x === 'number' && Number.isFinite(x);

// A marker of series 0 (a circle) or 1 (a square): told apart without colour.
function marcaj(serie, x, y, r, clase, parinte) {
    const clasa = `punct seria-${serie} ${clase}`.trim();
    if (serie === 0) return nodSvg('circle', { cx: x, cy: y, r, class: clasa }, parinte);
    return nodSvg('rect', { x: x - r, y: y - r, width: 2 * r, height: 2 * r, class: clasa }, parinte);
}

// A chart of one or two series over the same x. `serii`: [{nume, valori,
// texte}], each with its own scale from zero (the first on the left, the
// second on the right); `clase[i]`: the classes of point i; `marcat`: the
// index of the x marked.
function deseneazaDiagrama(figura, { titlu, descris_de, axa_x, x, texte_x, serii, clase = [], marcat }) {
    if (!x.length) {
        stergeDiagrama(figura);
        return;
    }
    const latime = Math.max(280, latime_diagrame());
    const inaltime = Math.round(Math.min(320, Math.max(210, latime * 0.28)));
    const doua = serii.length > 1;
    const st = 62;
    const dr = doua ? 62 : 16;
    const sus = 30;
    const jos = 40;
    const zona = { x0: st, x1: latime - dr, y0: sus, y1: inaltime - jos };
    const x_min = Math.min(...x);
    const x_max = Math.max(...x);
    // The first and last points inside the axes, clear of the scales' labels.
    const margine = 10;
    const px = (v) => (x_max > x_min
        ? zona.x0 + margine + ((v - x_min) / (x_max - x_min)) * (zona.x1 - zona.x0 - 2 * margine)
        : (zona.x0 + zona.x1) / 2);

    const svg = nodSvg('svg', {
        viewBox: `0 0 ${latime} ${inaltime}`, role: 'img',
        'aria-labelledby': titlu, 'aria-describedby': descris_de,
    });
    const grila = nodSvg('g', {}, svg);
    nodSvg('line', { x1: zona.x0, y1: zona.y1, x2: zona.x1, y2: zona.y1, class: 'axa' }, svg);

    if (marcat !== undefined) {
        const xm = px(x[marcat]);
        nodSvg('line', { x1: xm, y1: zona.y0, x2: xm, y2: zona.y1, class: 'marcaj' }, svg);
    }

    // The x labels: the marked one and the last first, then as many others
    // as fit without touching.
    const ordine = [...x.keys()].reverse();
    if (marcat !== undefined) ordine.unshift(marcat);
    const puse = [];
    for (const i of ordine) {
        const xi = px(x[i]);
        if (puse.some((p) => Math.abs(p - xi) < 30)) continue;
        puse.push(xi);
        nodSvg('line', { x1: xi, y1: zona.y1, x2: xi, y2: zona.y1 + 4, class: 'axa' }, svg);
        nodSvg('text', {
            x: xi, y: zona.y1 + 16, 'text-anchor': 'middle',
            'font-weight': i === marcat ? 'bold' : 'normal',
        }, svg, texte_x[i]);
    }
    nodSvg('text', { x: (zona.x0 + zona.x1) / 2, y: inaltime - 6, 'text-anchor': 'middle' }, svg, axa_x);

    serii.forEach((s, k) => {
        const maxim = Math.max(0, ...s.valori.filter(finit));
        const py = (v) => zona.y1 - (maxim > 0 ? (v / maxim) * 0.92 * (zona.y1 - zona.y0) : 0);
        // The scale: the largest and the smallest figure, as the engine wrote them.
        const cu_valori = [...s.valori.keys()].filter((i) => finit(s.valori[i]));
        if (!cu_valori.length) return;
        const i_max = cu_valori.reduce((a, i) => (s.valori[i] > s.valori[a] ? i : a));
        const i_min = cu_valori.reduce((a, i) => (s.valori[i] < s.valori[a] ? i : a));
        const etichete = [i_max];
        if (py(s.valori[i_min]) - py(s.valori[i_max]) >= 16) etichete.push(i_min);
        for (const i of etichete) {
            const y = py(s.valori[i]);
            if (k === 0) nodSvg('line', { x1: zona.x0, y1: y, x2: zona.x1, y2: y, class: 'grila' }, grila);
            nodSvg('text', {
                x: k === 0 ? zona.x0 - 6 : zona.x1 + 6, y: y + 4, 'text-anchor': k === 0 ? 'end' : 'start',
            }, svg, s.texte[i]);
        }
        const drum = cu_valori.map((i, j) => `${j ? 'L' : 'M'}${px(x[i]).toFixed(1)} ${py(s.valori[i]).toFixed(1)}`);
        nodSvg('path', { d: drum.join(' '), class: `curba seria-${k}` }, svg);
        const r = x.length > 24 ? 2.5 : 4;
        for (const i of cu_valori) {
            const clasa = [...(clase[i] ?? []), i === marcat ? 'curent' : ''].join(' ');
            marcaj(k, px(x[i]), py(s.valori[i]), i === marcat ? r + 2 : r, clasa, svg);
        }
        // The legend: the first series above the left scale, the second above the right.
        const legenda = nodSvg('g', { class: 'legenda-serie' }, svg);
        const l0 = k === 0 ? 8 : latime - 38;
        nodSvg('line', { x1: l0, y1: 14, x2: l0 + 30, y2: 14, class: `curba seria-${k}` }, legenda);
        marcaj(k, l0 + 15, 14, 4, '', legenda);
        nodSvg('text', { x: k === 0 ? l0 + 36 : l0 - 6, y: 18, 'text-anchor': k === 0 ? 'start' : 'end' }, legenda, s.nume);
    });
    // Most keystrokes leave a chart as it was (the income does not move the
    // schedule): the same markup is not parsed and laid out again.
    const html = svg.html();
    if (desenate.get(figura) === html) return;
    stergeDiagrama(figura);
    figura.insertAdjacentHTML('beforeend', html);
    desenate.set(figura, html);
}

// The markup each chart was last drawn from.
const desenate = new WeakMap();

function stergeDiagrama(figura) {
    figura.querySelector('svg')?.remove();
    desenate.delete(figura);
}

let ultima_prezentare;

function arataDiagrame(p) {
    ultima_prezentare = p;
    const sold = $('diagrama-sold');
    const durate = $('diagrama-durate');
    const g = p.schedule;
    // No schedule, no balance: an offer that may not be handed out has none.
    // The durations are drawn whenever they are compared; those that may
    // not be handed out are hollow.
    sold.hidden = !g;
    if (!g) stergeDiagrama(sold);
    else {
        const luna = g.columns.indexOf('Luna');
        const ramas = g.columns.indexOf('Sold rămas');
        deseneazaDiagrama(sold, {
            titlu: 'titlu-diagrama-sold', descris_de: 'grafic', axa_x: g.columns[luna],
            x: g.rows.map((r) => r.month), texte_x: g.rows.map((r) => r.texts[luna]),
            serii: [{ nume: g.columns[ramas], valori: g.rows.map((r) => r.balance), texte: g.rows.map((r) => r.texts[ramas]) }],
        });
    }
    durate.hidden = !p.comparison.rows.length;
    if (durate.hidden) {
        stergeDiagrama(durate);
        return;
    }
    const c = p.comparison;
    const curenta = c.rows.findIndex((r) => r.current);
    const col = (nume) => c.columns.indexOf(nume);
    const [durata, rata, total] = [col('Durata (luni)'), col('Rata lunară'), col('Total de plată')];
    deseneazaDiagrama(durate, {
        titlu: 'titlu-diagrama-durate', descris_de: 'comparatie', axa_x: c.columns[durata],
        x: c.rows.map((r) => r.months), texte_x: c.rows.map((r) => r.texts[durata]),
        serii: [
            { nume: c.columns[rata], valori: c.rows.map((r) => r.installment), texte: c.rows.map((r) => r.texts[rata]) },
            { nume: c.columns[total], valori: c.rows.map((r) => r.total_to_pay), texte: c.rows.map((r) => r.texts[total]) },
        ],
        clase: c.rows.map((r) => (r.grantable ? [] : ['neacordabil'])),
        marcat: curenta >= 0 ? curenta : undefined,
    });
}

// The charts are as wide as the page's main column. Its width is measured
// when it changes, never while a keystroke is drawn: asking for it then
// would lay the page out twice per keystroke.
let latime_simulator = 0;

function latime_diagrame() {
    if (!latime_simulator) latime_simulator = Math.round($('simulator').clientWidth);
    return latime_simulator;
}

function urmaresteLatimea() {
    new ResizeObserver((intrari) => {
        const noua = Math.round(intrari[0].contentRect.width);
        if (noua === latime_simulator) return;
        latime_simulator = noua;
        if (ultima_prezentare) arataDiagrame(ultima_prezentare);
    }).observe($('simulator'));
}

// A comparison row picked (a click, Enter or Space) types its duration into
// the duration box as the agent would, as the desktop's double click does;
// a duration that may not be handed out too.
function alegeRand(tr) {
    const r = vedere.presentation.comparison.rows[tr.sectionRowIndex];
    if (!r) return;
    const durata = r.texts[vedere.presentation.comparison.columns.indexOf('Durata (luni)')];
    pagina.scrie('tbdurcred', durata);
    dupaActiune();
}

function leagaComparatia() {
    const corp = $('comparatie').tBodies[0];
    corp.addEventListener('click', (e) => {
        const tr = e.target.closest('tr');
        if (tr) alegeRand(tr);
    });
    corp.addEventListener('keydown', (e) => {
        if (e.target.tagName !== 'TR' || (e.key !== 'Enter' && e.key !== ' ')) return;
        e.preventDefault();  // Space would scroll the page
        alegeRand(e.target);
    });
}

function arata() {
    vedere = JSON.parse(pagina.vedere());
    const c = vedere.controls;
    const p = vedere.presentation;
    for (const id of casete) {
        // The window may rewrite a box (a duration over the limit): the page follows.
        if ($(id).value !== c[id].text) $(id).value = c[id].text;
    }
    for (const id of iesiri) scrieText($(id), c[id].text);
    for (const id of rezultate) scrieText($(id), randuri(c[id].caption));
    for (const id of etichete) scrieText($(id), c[id].caption);
    for (const el of document.querySelectorAll('[data-caption]')) scrieText(el, c[el.dataset.caption].caption);

    const lista = $('cbasig');
    if (lista.options.length !== c.cbasig.items.length) {
        lista.replaceChildren(...c.cbasig.items.map((t, i) => new Option(t, String(i))));
    }
    lista.selectedIndex = c.cbasig.index;
    $('Check1').checked = c.Check1.value === 1;
    $('Check2').checked = c.Check2.value === 1;

    // What the engine says is not seen is hidden: a frame itself, any other
    // control with its row or label, hidden when any control in it is.
    const ascunse = new Set(p.hidden);
    const tinte = new Map();
    for (const id of Object.keys(c)) {
        const el = $(id);
        if (!el) continue;
        const tinta = c[id].kind === 'frame' ? el : el.closest('.rand') ?? el.closest('label') ?? el;
        tinte.set(tinta, (tinte.get(tinta) ?? false) || ascunse.has(id));
    }
    for (const [tinta, ascuns] of tinte) tinta.hidden = ascuns;

    // A message box of the window: here a notice of the action that raised
    // it, which does not stop the typing and goes with the next action.
    arataAviz(vedere.notice);
    arataCitite(p.read_as);

    // What is said first, else the offer's one line.
    scrieText($('descriere'), p.first_line.text || p.description);
    $('descriere').classList.toggle('aviz-text', p.first_line.kind !== 'none');
    for (const id of ['descarca-csv', 'descarca-csv-ro', 'copiaza', 'tipareste']) {
        $(id).disabled = !p.grantable;
        $(id).title = p.not_grantable_reason ?? '';
    }
    arataGrafic(p.schedule);
    arataComparatie(p.comparison);
    arataDiagrame(p);
    arataRezumat(p);
}

function ziuaDeAzi() {
    const d = new Date();
    const doua = (n) => String(n).padStart(2, '0');
    return `${doua(d.getDate())}.${doua(d.getMonth() + 1)}.${d.getFullYear()}`;
}

// The name the desktop would propose now: the engine builds it from the
// numbers it read; the page gives only its clock.
function numeFisier(extensie) {
    const d = new Date();
    return pagina.numeFisier(d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(),
        d.getMinutes(), extensie);
}

function descarca(romana) {
    const octeti = pagina.csv(romana);
    if (!octeti.length) return;
    const url = URL.createObjectURL(new Blob([octeti], { type: 'text/csv;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = numeFisier('csv');
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
    $('stare').textContent = `Graficul a fost descărcat: ${a.download}`;
}

async function copiaza() {
    const text = pagina.copie();
    if (!text) return;
    try {
        await navigator.clipboard.writeText(text);
        $('stare').textContent = 'Oferta a fost copiată.';
    } catch {
        $('stare').textContent = 'Oferta nu a putut fi copiată: browserul nu a permis accesul la clipboard.';
    }
}

// The sheet's own HTML, its inline styles left to the print stylesheet: the
// page's security policy allows none, and the parser would already report
// them. The sheet escapes quotes in its texts, so a style attribute can only
// be one of its own tags'. An offer that may not be handed out prints one
// page that says why, never a blank one (Ctrl+P reaches here too).
function pregatesteFoaia() {
    const html = pagina.foaie(ziuaDeAzi());
    const foaie = $('foaie');
    const p = vedere.presentation;
    if (!html) {
        liniaPaginii(p.description);
        const descriere = document.createElement('p');
        descriere.textContent = p.description;
        const motiv = document.createElement('p');
        motiv.className = 'motiv';
        motiv.textContent = p.first_line.text;
        foaie.replaceChildren(descriere, motiv);
        return false;
    }
    const doc = new DOMParser().parseFromString(html.replace(/ style="[^"]*"/g, ''), 'text/html');
    foaie.replaceChildren(...[...doc.body.childNodes].map((n) => document.adoptNode(n)));
    // The line as the sheet prints it (its figures written as on paper):
    // the last line of the sheet's first paragraph, under the date.
    const linie = foaie.querySelector('p')?.lastChild?.textContent?.trim() || p.description;
    liniaPaginii(linie);
    notaLaGrafic(foaie);
    if (!cuMargini) linieInAntet(foaie, linie);
    return true;
}

function tipareste() {
    if (pregatesteFoaia()) window.print();
}

// After each thing the user does: the page shows the view, and speaks once typing pauses.
function dupaActiune() {
    arata();
    pregatesteAnuntul();
}

// Where the browser prints no margin boxes (Firefox), the offer's line opens
// the schedule's header instead, which repeats on every page it spans.
function linieInAntet(foaie, text) {
    const antet = foaie.querySelector('table:last-of-type')?.tHead;
    if (!antet?.rows.length) return;
    const celula = antet.insertRow(0).insertCell();
    celula.colSpan = antet.rows[1].cells.length;
    celula.className = 'linia-ofertei';
    celula.textContent = text;
}

// The closing note is kept with the schedule's last rows: the last two
// months, the totals and the note in a table section of their own, which the
// print stylesheet keeps whole. A break before a paragraph cannot be avoided
// by pulling a table's rows along (chromium splits the note's lines instead).
function notaLaGrafic(foaie) {
    const nota = foaie.lastElementChild;
    const grafic = foaie.querySelector('table:last-of-type');
    if (nota?.tagName !== 'P' || !grafic?.tBodies.length) return;
    const sfarsit = document.createElement('tbody');
    sfarsit.className = 'sfarsit';
    sfarsit.append(...[...grafic.tBodies[0].rows].slice(-3));
    const celula = sfarsit.insertRow().insertCell();
    celula.colSpan = grafic.tHead?.rows[0]?.cells.length ?? 1;
    celula.className = 'nota';
    celula.append(...nota.childNodes);
    nota.remove();
    grafic.append(sfarsit);
}

// The offer's line at the top of every printed page, as the desktop's sheet
// has it: a margin box takes its text only from CSS, so the rule is put into
// the page's own stylesheet through CSSOM, which the policy allows (it
// forbids inline styles, not rules).
let reguliPagina = null;
let cuMargini = true;  // whether the browser keeps a margin box's rule
function liniaPaginii(text) {
    const stil = [...document.styleSheets].find((s) => s.href?.endsWith('/stil.css'));
    cuMargini = false;
    if (!stil) return;
    const reguli = stil.cssRules;
    if (reguliPagina) {
        const i = [...reguli].indexOf(reguliPagina);
        if (i >= 0) stil.deleteRule(i);
    }
    const sir = `"${text.replace(/[\\"]/g, '\\$&').replace(/[\r\n]+/g, ' ')}"`;
    try {
        const i = stil.insertRule(`@page { @top-left { content: ${sir}; } }`, reguli.length);
        reguliPagina = reguli[i];
        // A browser without margin boxes keeps the @page rule and drops what is in it.
        cuMargini = (reguliPagina.cssRules?.length ?? 0) > 0;
    } catch {
        reguliPagina = null;
        cuMargini = false;
    }
}

// The keypad's decimal key types the period the engine reads, whatever the
// keyboard's layout makes of it (a comma in Romanian), as in the window.
function tastaZecimala(e) {
    if (e.code !== 'NumpadDecimal' || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    const el = e.target;
    el.setRangeText('.', el.selectionStart, el.selectionEnd, 'end');
    el.dispatchEvent(new Event('input', { bubbles: true }));
}

// The inputs as a link: every box's text as typed, the insurance picked and
// the payment method, in the fragment, which no browser sends to a server.
// Opening it types them in as a user would, one action each, in the
// window's order: the same cycles as the replay of those actions.
const campuriLink = [...casete, 'cbasig', 'Check1', 'Check2'];

function fragmentLink() {
    const c = vedere.controls;
    const parti = casete.map((id) => `${id}=${encodeURIComponent(c[id].text)}`);
    parti.push(`cbasig=${c.cbasig.index}`, `Check1=${c.Check1.value}`, `Check2=${c.Check2.value}`);
    return parti.join('&');
}

async function copiazaLink() {
    const url = new URL(location.href);
    url.hash = fragmentLink();
    history.replaceState(null, '', url);
    try {
        await navigator.clipboard.writeText(url.href);
        $('stare').textContent = 'Linkul a fost copiat: cine îl deschide vede aceeași ofertă.';
    } catch {
        $('stare').textContent = 'Linkul nu a putut fi copiat: browserul nu a permis accesul la clipboard.';
    }
}

// A fragment's values, known keys only; a key whose text is badly encoded
// is left out, as is anything else the page does not know.
function citesteFragment(fragment) {
    const valori = new Map();
    for (const parte of fragment.split('&')) {
        const egal = parte.indexOf('=');
        const cheie = egal < 0 ? parte : parte.slice(0, egal);
        if (!campuriLink.includes(cheie) || egal < 0) continue;
        try {
            valori.set(cheie, decodeURIComponent(parte.slice(egal + 1)));
        } catch {
            // not percent-encoding: skipped
        }
    }
    return valori;
}

// What the user would do to reach the link's inputs, and only that: a box
// already holding the text is not typed into, a choice already made is not made again.
function aplicaLink() {
    const valori = citesteFragment(location.hash.slice(1));
    for (const id of casete) {
        if (!valori.has(id) || valori.get(id) === $(id).value) continue;
        pagina.scrie(id, valori.get(id));
        dupaActiune();
    }
    const index = valori.get('cbasig');
    if (/^\d{1,3}$/.test(index ?? '') && Number(index) < $('cbasig').options.length &&
        Number(index) !== $('cbasig').selectedIndex) {
        pagina.alege(Number(index));
        dupaActiune();
    }
    for (const id of ['Check1', 'Check2']) {
        const v = valori.get(id);
        if ((v === '0' || v === '1') && (v === '1') !== $(id).checked) {
            pagina.apasa(id);
            dupaActiune();
        }
    }
}

// The help, worded by the engine as the desktop's F1 window shows it, and
// each result's meaning: the label's tip, the result's description, and an
// info button that shows it under the row on a screen without hover.
function arataAjutor(ajutor) {
    const element = (tag, text) => {
        const el = document.createElement(tag);
        el.textContent = text;
        return el;
    };
    const continut = $('ajutor-continut');
    for (const s of ajutor.sections) {
        continut.append(element('h3', s.title), ...s.paragraphs.map((p) => element('p', p)));
        if (!s.items.length) continue;
        const lista = document.createElement('ul');
        lista.append(...s.items.map((i) => element('li', i)));
        continut.append(lista);
    }
    for (const [id, text] of Object.entries(ajutor.explanations)) {
        const iesire = $(id);
        const rand = iesire?.closest('.rand');
        if (!rand) continue;
        const eticheta = rand.querySelector('label');
        const explicatie = element('p', text);
        explicatie.id = `explicatie-${id}`;
        explicatie.className = 'explicatie';
        explicatie.hidden = true;
        const info = element('button', 'i');
        info.type = 'button';
        info.className = 'info';
        info.setAttribute('aria-labelledby', eticheta.id);
        info.setAttribute('aria-describedby', explicatie.id);
        info.setAttribute('aria-expanded', 'false');
        info.setAttribute('aria-controls', explicatie.id);
        info.addEventListener('click', () => {
            explicatie.hidden = !explicatie.hidden;
            info.setAttribute('aria-expanded', String(!explicatie.hidden));
        });
        eticheta.title = text;
        iesire.setAttribute('aria-describedby', explicatie.id);
        rand.append(info, explicatie);
    }
}

// The main figures kept in view on a phone.
function arataRezumat(p) {
    const lista = $('rezumat').firstElementChild;
    if (!lista.children.length) {
        for (const nume of figuri_principale) {
            const dt = document.createElement('dt');
            dt.textContent = nume;
            lista.append(dt, document.createElement('dd'));
        }
    }
    figuriPrincipale(p).forEach((c, i) => scrieText(lista.children[2 * i + 1], c?.text || '–'));
}

function leaga() {
    for (const id of casete) {
        $(id).addEventListener('input', (e) => {
            pagina.scrie(id, e.target.value);
            dupaActiune();
        });
    }
    $('cbasig').addEventListener('change', (e) => {
        pagina.alege(e.target.selectedIndex);
        dupaActiune();
    });
    for (const id of ['Check1', 'Check2']) {
        $(id).addEventListener('click', () => {
            pagina.apasa(id);
            dupaActiune();
        });
    }
    $('descarca-csv').addEventListener('click', () => descarca(false));
    $('descarca-csv-ro').addEventListener('click', () => descarca(true));
    $('copiaza').addEventListener('click', copiaza);
    $('tipareste').addEventListener('click', tipareste);
    leagaComparatia();
    urmaresteLatimea();
    $('copiaza-link').addEventListener('click', copiazaLink);
    for (const id of casete) $(id).addEventListener('keydown', tastaZecimala);
    // A link pasted over the page's own address changes only the fragment: no load.
    window.addEventListener('hashchange', aplicaLink);
    // Ctrl+P from the keyboard prints the same sheet.
    window.addEventListener('beforeprint', pregatesteFoaia);
}

const modul = await olmera();
pagina = new modul.Pagina();
leaga();
arataAjutor(JSON.parse(modul.ajutor()));
arata();
aplicaLink();
$('simulator').setAttribute('aria-busy', 'false');
// Page load to first figures, for the benchmark.
performance.mark('olmera-primele-cifre');
document.documentElement.dataset.gata = '1';

// The page kept for offline use by its service worker (web/sw.js), where the
// browser offers one: not from file://, nor where the browser refuses it (a
// private window), and then the page works as before, from the network.
function pastreazaPentruOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
}
pastreazaPentruOffline();
