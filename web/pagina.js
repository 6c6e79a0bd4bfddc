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
        tr.classList.toggle('curenta', r.current);
        if (r.current) tr.setAttribute('aria-current', 'true');
        else tr.removeAttribute('aria-current');
        tr.cells[refuz].classList.toggle('refuzat', !r.accepted);
        tr.classList.toggle('neacordabil', !r.grantable);
        if (r.reason) tr.title = r.reason;
        else tr.removeAttribute('title');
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
    const aviz = vedere.notice;
    scrieText($('alerta-durata'), aviz ? `${aviz.title}: ${randuri(aviz.text)}\n${aviz.line}` : '');

    // What is said first, else the offer's one line.
    scrieText($('descriere'), p.first_line.text || p.description);
    $('descriere').classList.toggle('aviz-text', p.first_line.kind !== 'none');
    for (const id of ['descarca-csv', 'descarca-csv-ro', 'copiaza', 'tipareste']) {
        $(id).disabled = !p.grantable;
        $(id).title = p.not_grantable_reason ?? '';
    }
    arataGrafic(p.schedule);
    arataComparatie(p.comparison);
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
        arata();
    }
    const index = valori.get('cbasig');
    if (/^\d{1,3}$/.test(index ?? '') && Number(index) < $('cbasig').options.length &&
        Number(index) !== $('cbasig').selectedIndex) {
        pagina.alege(Number(index));
        arata();
    }
    for (const id of ['Check1', 'Check2']) {
        const v = valori.get(id);
        if ((v === '0' || v === '1') && (v === '1') !== $(id).checked) {
            pagina.apasa(id);
            arata();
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

// The three figures a customer asks about, kept in view on a phone: the
// view's own figures, by the names the engine gives them.
const figuriRezumat = ['Rata lunară (RON)', 'Total de plată (RON)', 'DAE'];

function arataRezumat(p) {
    const figuri = new Map(p.sections.flatMap((s) => s.figures).map((f) => [f.name, f]));
    const lista = $('rezumat').firstElementChild;
    if (!lista.children.length) {
        for (const nume of figuriRezumat) {
            const dt = document.createElement('dt');
            dt.textContent = nume;
            lista.append(dt, document.createElement('dd'));
        }
    }
    figuriRezumat.forEach((nume, i) => scrieText(lista.children[2 * i + 1], figuri.get(nume)?.text || '–'));
}

function leaga() {
    for (const id of casete) {
        $(id).addEventListener('input', (e) => {
            pagina.scrie(id, e.target.value);
            arata();
        });
    }
    $('cbasig').addEventListener('change', (e) => {
        pagina.alege(e.target.selectedIndex);
        arata();
    });
    for (const id of ['Check1', 'Check2']) {
        $(id).addEventListener('click', () => {
            pagina.apasa(id);
            arata();
        });
    }
    $('descarca-csv').addEventListener('click', () => descarca(false));
    $('descarca-csv-ro').addEventListener('click', () => descarca(true));
    $('copiaza').addEventListener('click', copiaza);
    $('tipareste').addEventListener('click', tipareste);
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
