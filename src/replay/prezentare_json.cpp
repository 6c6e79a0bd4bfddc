/*
 * Writes the presentation model as JSON, together with the names of the hidden controls and what
 * some boxes were read as. prezentare_json builds the model once from the simulator's offer,
 * product and kept values, then hands its parts to helpers. Each helper writes one complete value
 * after a key the caller has already written. Schedule rows and the totals row share rand_json,
 * and the comparison writes one row per duration.
 */
#include "replay/prezentare_json.hpp"

#include <array>
#include <string>
#include <variant>

#include "numeric/conversii.hpp"
#include "prezentare/model_oferta.hpp"
#include "window/controale.hpp"
#include "window/vizibilitate.hpp"

namespace olmera {

namespace {

// Text is the fallback for FelCifra::text and for any value outside the named cases.
const char* nume_fel(FelCifra fel) {
    switch (fel) {
        case FelCifra::suma:
            return "amount";
        case FelCifra::procent:
            return "percent";
        case FelCifra::luni:
            return "months";
        case FelCifra::text:
            break;
    }
    return "text";
}

// Visitor for the first line's variant: an empty monostate is written as "none".
struct FelLinie {
    const char* operator()(std::monostate) const { return "none"; }
    const char* operator()(const Neacordare&) const { return "not_grantable"; }
    const char* operator()(const Neincadrare&) const { return "not_qualified"; }
};

// Cu_luna is false for the totals row, which has no month and no balance, so those two fields are
// left out there; texte holds the row's seven shown texts.
void rand_json(ScriitorJson& j, const RandGrafic& r, const std::array<std::string, 7>& texte,
               bool cu_luna) {
    j.obiect();
    if (cu_luna) j.camp("month", r.luna);
    j.camp("installment", r.rata)
        .camp("interest", r.dobanda)
        .camp("commission", r.comision)
        .camp("insurance", r.asigurare)
        .camp("principal", r.principal);
    if (cu_luna) j.camp("balance", r.sold);
    j.cheie("texts").lista(texte);
    j.sfarsit_obiect();
}

// An offer that may not be handed out still gets its key, but with null in place of the schedule.
void grafic_json(ScriitorJson& j, const ModelOferta& m) {
    if (!m.acordabila) {
        j.valoare(nullptr);
        return;
    }
    j.obiect();
    j.cheie("columns").lista(coloane_grafic);
    j.cheie("rows").lista();
    for (const auto& r : m.randuri) rand_json(j, r, texte_rand(r), true);
    j.sfarsit_lista();
    // Cheie returns the writer, so the totals row's object follows the key directly.
    rand_json(j.cheie("total"), m.total, texte_total(m.total), false);
    j.sfarsit_obiect();
}

void comparatie_json(ScriitorJson& j, const ModelOferta& m) {
    j.obiect();
    j.cheie("columns").lista(coloane_comparatie);
    j.cheie("rows").lista();
    for (const auto& r : m.comparatie) {
        const auto& v = r.varianta;
        j.obiect()
            .camp("months", v.durata)
            .camp("installment", v.rata)
            .camp("total_cost", v.cost_total)
            .camp("total_to_pay", v.total_de_plata)
            .camp("dae", v.dae)
            .camp("accepted", v.acceptat)
            .camp("max_goods_value", v.valoare_maxima)
            .camp("grantable", v.acordabila)
            .camp("current", v.curenta)
            .camp("reason", r.motiv_neacordare);
        j.cheie("texts").lista(r.texte);
        j.sfarsit_obiect();
    }
    j.sfarsit_lista().sfarsit_obiect();
}

}  // namespace

// Walks the controls table in its order and names each control vazut reports as unseen.
void ascunse_json(ScriitorJson& j, const Fereastra& w) {
    j.lista();
    for (const auto& d : controale)
        if (!vazut(w, d.id)) j.valoare(d.nume);
    j.sfarsit_lista();
}

void prezentare_json(ScriitorJson& j, const Fereastra& w, const Simulator& sim) {
    // The model is built once per call, from the simulator's current offer.
    const ModelOferta m = model_oferta(sim.oferta(), sim.produs(), sim.pastrate());
    j.obiect();
    ascunse_json(j.cheie("hidden"), w);
    j.cheie("first_line")
        .obiect()
        .camp("kind", std::visit(FelLinie{}, m.linia_intai))
        .camp("text", m.text_linia_intai)
        .sfarsit_obiect();
    j.camp("description", m.descriere)
        .camp("grantable", m.acordabila)
        .camp("not_grantable_reason", m.motiv_neacordare);
    j.cheie("sections").lista();
    for (const auto& s : m.sectiuni) {
        j.obiect().camp("title", s.titlu).cheie("figures").lista();
        for (const auto& c : s.cifre)
            j.obiect()
                .camp("name", c.nume)
                .camp("kind", nume_fel(c.fel))
                .camp("number", c.numar)
                .camp("text", text_cifra(c))
                .sfarsit_obiect();
        j.sfarsit_lista().sfarsit_obiect();
    }
    j.sfarsit_lista();
    grafic_json(j.cheie("schedule"), m);
    comparatie_json(j.cheie("comparison"), m);
    // What a box was read as, where its text does not say it plainly.
    j.cheie("read_as").obiect();
    // Only boxes for which indiciu_citire gives a hint get an entry, so the object may be empty.
    for (Control c : casete_citite)
        if (auto indiciu = indiciu_citire(w.text(c))) j.camp(descriere(c).nume, *indiciu);
    j.sfarsit_obiect().sfarsit_obiect();
}

}  // namespace olmera
