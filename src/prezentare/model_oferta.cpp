/*
 * Turns an offer and its product into everything the documents show: named figures grouped in
 * sections, a first line on whether the offer may be handed out or the applicant qualifies, a
 * one-line description in screen and paper forms, the schedule with its totals, the duration
 * comparison and a file name root. Each figure carries its kind, and scrie_cifra picks the writer
 * for that kind, so screen and paper differ only in the function pointers passed. model_oferta
 * calls the builders in turn, and its overload taking `pastrate` adds the comparison to that same
 * model.
 */
#include "prezentare/model_oferta.hpp"

#include <cmath>
#include <utility>

#include "numeric/conversii.hpp"

namespace olmera {

namespace {

// Each builder sets the kind and leaves empty the field that kind does not use, so scrie_cifra
// never reads a leftover number or text.
Cifra suma(std::string nume, std::optional<double> x) {
    return {.nume = std::move(nume), .fel = FelCifra::suma, .numar = x, .text = {}};
}

Cifra procent(std::string nume, std::optional<double> x) {
    return {.nume = std::move(nume), .fel = FelCifra::procent, .numar = x, .text = {}};
}

Cifra cuvinte(std::string nume, std::string text) {
    return {.nume = std::move(nume), .fel = FelCifra::text, .numar = {}, .text = std::move(text)};
}

// niciuna breaks out of the switch and gives an empty string, which the section then shows as an
// empty figure.
std::string metoda(MetodaPlata m) {
    switch (m) {
        case MetodaPlata::debit_direct:
            return "Debit direct";
        case MetodaPlata::numerar:
            return "Numerar";
        case MetodaPlata::niciuna:
            break;
    }
    return {};
}

// The largest value of goods: a refusal and debts above the income are said
// in words, never as a negative amount; without an income there is none.
Cifra valoare_maxima(const CifreOferta& o) {
    std::string nume = "Valoarea maximă a bunurilor (RON)";
    // The refusal is checked first, so it is shown even when a value is present.
    if (o.refuzat()) return cuvinte(std::move(nume), "REFUZAT");
    // A present value of 0 or below is said in words; an absent one goes on to suma and shows as
    // empty.
    if (o.valoare_maxima && *o.valoare_maxima <= 0)
        return cuvinte(std::move(nume), "nu se încadrează");
    return suma(std::move(nume), o.valoare_maxima);
}

// At least `latime` digits, as a clock and a calendar write them.
std::string cu_zerouri(int n, std::size_t latime = 2) {
    std::string t = std::to_string(n);
    // Negative numbers are not padded: 7 at width 2 becomes "07", 12345 at width 4 stays as it is,
    // and -5 stays "-5".
    if (n >= 0 && t.size() < latime) t.insert(0, latime - t.size(), '0');
    return t;
}

// An empty text becomes "nedefinit"; every other byte outside ASCII digits, letters, '.', '+' and
// '-' becomes '_', so "1.5E+20" passes unchanged.
std::string text_nume(std::string text) {
    if (text.empty()) return "nedefinit";
    for (char& c : text) {
        const bool permis = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                            (c >= 'a' && c <= 'z') || c == '.' || c == '+' || c == '-';
        if (!permis) c = '_';
    }
    return text;
}

// A figure written with the given writers of amounts and percents; months
// and words the same on screen and on paper.
std::string scrie_cifra(const Cifra& c, std::string (*suma)(double),
                        std::string (*procent)(double)) {
    // Months always go through text_general, whichever writers are passed, so screen and paper
    // agree on them; a figure without a number is written empty.
    switch (c.fel) {
        case FelCifra::suma:
            return c.numar ? suma(*c.numar) : std::string();
        case FelCifra::procent:
            return c.numar ? procent(*c.numar) : std::string();
        case FelCifra::luni:
            return c.numar ? text_general(*c.numar) : std::string();
        case FelCifra::text:
            return c.text;
    }
    return {};
}

}  // namespace

std::string text_cifra(const Cifra& c) {
    return scrie_cifra(c, text_suma, text_procent);
}

std::string text_cifra_hartie(const Cifra& c) {
    return scrie_cifra(c, text_suma_hartie, text_procent_hartie);
}

std::vector<Sectiune> sectiuni_oferta(const Oferta& o, const Produs& p) {
    // Inputs are shown as the engine read them and results as the offer computed them, in three
    // fixed sections whose order is the order the documents print.
    const Intrari& in = o.intrari;
    return {
        {"Date personale",
         {
             suma("Venit net lunar (RON)", in.venit),
             suma("Alte rate lunare (RON)", in.alte_rate),
             suma("Alte datorii (RON)", in.alte_datorii),
         }},
        {"Bunuri și credit",
         {
             suma("Valoarea bunurilor (RON)", in.val_produs),
             suma("Avans (RON)", in.val_avans),
             suma("Valoarea creditului (RON)", o.suma_credit),
             {.nume = "Durata (luni)", .fel = FelCifra::luni, .numar = in.durata, .text = {}},
             cuvinte("Asigurare", std::string(denumire_asigurare(in.optiune_asigurare, p))),
             cuvinte("Modalitate de plată", metoda(in.metoda)),
         }},
        {"Rezultate",
         {
             procent("Dobânda anuală", o.dobanda),
             suma("Rata lunară (RON)", o.rata_totala),
             suma("Asigurarea în prima lună (RON)", o.asigurare_luna1()),
             // Charged on the balance, so it falls month by month.
             suma("Comisionul de gestiune în prima lună (RON)", o.suma_gest),
             suma("Costul total al creditului (RON)", o.cost_total),
             suma("Total de plată (RON)", total_de_plata(o)),
             procent("DAE", o.dae),
             procent("Gradul de îndatorare", o.indice),
             valoare_maxima(o),
         }},
    };
}

namespace {

std::string descriere(const CifreOferta& o, const Produs& p, std::string (*suma)(double),
                      std::string (*procent)(double)) {
    const Intrari& in = o.intrari;
    // Amounts and the rate use the writers passed in, while the months always use text_general, so
    // only the number style differs between screen and paper.
    return "Bunuri " + suma(in.val_produs) + " RON, avans " + suma(in.val_avans) + " RON, credit " +
           suma(o.suma_credit) + " RON, " + text_general(in.durata) + " luni, dobândă " +
           procent(o.dobanda) + ", asigurare " +
           std::string(denumire_asigurare(in.optiune_asigurare, p));
}

}  // namespace

std::string descriere_oferta(const CifreOferta& o, const Produs& p) {
    return descriere(o, p, text_suma, text_procent);
}

std::string descriere_oferta_hartie(const CifreOferta& o, const Produs& p) {
    return descriere(o, p, text_suma_hartie, text_procent_hartie);
}

LiniaIntai linia_intai(const CifreOferta& o, const Produs& p) {
    // An offer that may not be handed out says so before whether the
    // applicant qualifies for it.
    if (!acordabila(o, p)) return Neacordare{o.abateri};
    // An unset optional falls through to the monostate, which means nothing is said first.
    if (auto n = neincadrare_solicitant(o, p)) return *n;
    return std::monostate{};
}

std::string text_linia_intai(const LiniaIntai& linia) {
    if (const auto* n = std::get_if<Neacordare>(&linia))
        return "Oferta nu poate fi acordată: " + motiv_neacordare(n->abateri).value_or("");
    if (const auto* n = std::get_if<Neincadrare>(&linia)) return text_neincadrare(*n);
    return {};
}

RandComparatie rand_comparatie(const VariantaDurata& v) {
    // The reason is worked out before the texts because the last column reads it.
    RandComparatie r{.varianta = v, .texte = {}, .motiv_neacordare = motiv_neacordare(v.abateri)};
    // Eight texts in coloane_comparatie's order; a missing DAE or largest value leaves its cell
    // empty.
    r.texte = {text_general(v.durata),
               text_suma(v.rata),
               text_suma(v.cost_total),
               text_suma(v.total_de_plata),
               v.dae ? text_procent(*v.dae) : std::string(),
               v.acceptat ? "da" : "REFUZAT",
               v.valoare_maxima ? text_suma(*v.valoare_maxima) : std::string(),
               r.motiv_neacordare ? "nu se acordă" : "da"};
    return r;
}

ModelOferta model_oferta(const Oferta& o, const Produs& p) {
    ModelOferta m;
    m.intrari = o.intrari;
    m.linia_intai = linia_intai(o, p);
    m.text_linia_intai = text_linia_intai(m.linia_intai);
    m.descriere = descriere_oferta(o, p);
    m.descriere_hartie = descriere_oferta_hartie(o, p);
    m.sectiuni = sectiuni_oferta(o, p);
    m.acordabila = acordabila(o, p);
    m.motiv_neacordare = motiv_neacordare(o, p);
    // The schedule and its totals are built only for an offer that may be handed out; otherwise
    // randuri stays empty and total keeps its default.
    if (m.acordabila) {
        m.randuri = randuri_grafic(o);
        m.total = total_grafic(m.randuri);
    }
    return m;
}

std::vector<RandComparatie> comparatie_oferta(const CifreOferta& o, const Produs& p,
                                              const Pastrate& pastrate) {
    std::vector<RandComparatie> randuri;
    for (const auto& v : compara_durate(o, p, pastrate)) randuri.push_back(rand_comparatie(v));
    return randuri;
}

ModelOferta model_oferta(const Oferta& o, const Produs& p, const Pastrate& pastrate) {
    // The base model is built first and only the comparison is added, because that comparison
    // prices the offer at each duration.
    ModelOferta m = model_oferta(o, p);
    m.comparatie = comparatie_oferta(o, p, pastrate);
    return m;
}

std::string text_durata_inlocuita(std::string_view tastat, const Produs& p) {
    // Typed "600" with a durata_inlocuire of 60 gives "600 nu este permis: durata a fost pusă la
    // 60 de luni."
    return text_general(numar_din_text(tastat)) + " nu este permis: durata a fost pusă la " +
           text_general(p.durata_inlocuire) + " de luni.";
}

std::string radacina_nume_fisier(const Intrari& in, const Moment& t) {
    // A month of 3 and a minute of 7 are written "03" and "07"; goods of 1000 and 12 months end
    // the name in "_1000.00RON_12luni".
    return "Oferta_" + cu_zerouri(t.an, 4) + '-' + cu_zerouri(t.luna) + '-' + cu_zerouri(t.zi) +
           '_' + cu_zerouri(t.ora) + cu_zerouri(t.minut) + '_' +
           text_nume(text_suma(in.val_produs)) + "RON_" + text_nume(text_general(in.durata)) +
           "luni";
}

}  // namespace olmera
