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
// be one of its own tags'.
function pregatesteFoaia() {
    const html = pagina.foaie(ziuaDeAzi());
    const foaie = $('foaie');
    if (!html) {
        foaie.replaceChildren();
        return false;
    }
    const doc = new DOMParser().parseFromString(html.replace(/ style="[^"]*"/g, ''), 'text/html');
    foaie.replaceChildren(...[...doc.body.childNodes].map((n) => document.adoptNode(n)));
    return true;
}

function tipareste() {
    if (pregatesteFoaia()) window.print();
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
    // Ctrl+P from the keyboard prints the same sheet.
    window.addEventListener('beforeprint', pregatesteFoaia);
}

const modul = await olmera();
pagina = new modul.Pagina();
leaga();
arata();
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
