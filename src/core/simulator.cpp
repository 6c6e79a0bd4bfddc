/*
 * Drives the window: construction registers the simulator as its event receiver, Form_Load seeds
 * the state and controls, and schimbare and clic route each event to a handler that runs calcule.
 * Each cycle prices the inputs with the rates carried in stare_ from the previous cycle, then
 * shows the offer and writes the state back, so the write must follow pricing for the next cycle
 * to carry them.
 */
#include "core/simulator.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/acordare.hpp"
#include "core/calcul.hpp"
#include "numeric/conversii.hpp"

namespace olmera {

namespace {
using C = Control;

constexpr char cr = '\r';
}  // namespace

Simulator::Simulator(Fereastra& fereastra) : fereastra_(fereastra) {
    fereastra_.conecteaza(this);
}

// Unregisters from the window, so no event reaches the simulator once it is destroyed.
Simulator::~Simulator() {
    fereastra_.conecteaza(nullptr);
}

void Simulator::Form_Load() {
    auto& w = fereastra_;
    auto& s = stare_;
    const Produs& p = produs();
    w.set_title(titlu_fereastra);
    w.set_caption(C::Label1, "CREDIT OLMERA");

    // The product's limits are copied into the state once; no later cycle rewrites them.
    s.credit_max = p.credit_max;
    s.credit_min = p.credit_min;
    s.durata_max = p.durata_max;
    s.durata_min = p.durata_min;
    s.comision_min = p.comision_min;
    s.asig_standard = p.asigurare.asig_standard;
    s.asig_optim = p.asigurare.asig_optim;
    s.asig_senior = p.asigurare.asig_senior;

    w.set_visible(C::Frame6, false);
    w.set_visible(C::Label10, false);

    for (const auto item : p.optiuni_asigurare) w.add_item(C::cbasig, item);
    w.set_list_index(C::cbasig, 0);  // first cycle

    // Direct debit starts checked.
    w.set_value(C::Check1, 1);
    w.set_value(C::Check2, 0);
    w.set_text(C::tbdurcred, text_general(s.durata_max));  // second cycle
}

Intrari Simulator::citeste_intrari() const {
    const auto& w = fereastra_;
    Intrari in;
    in.venit = numar_din_text(w.text(C::vn));
    in.alte_rate = numar_din_text(w.text(C::ar));
    in.alte_datorii = numar_din_text(w.text(C::ad));
    in.val_produs = numar_din_text(w.text(C::tbvp));
    in.val_avans = numar_din_text(w.text(C::tbavans));
    in.durata = numar_din_text(w.text(C::tbdurcred));
    // A zero duration becomes 1 month.
    if (in.durata == 0) in.durata = 1;
    in.optiune_asigurare = w.list_index(C::cbasig);
    // Check1 wins when both boxes are checked; with neither checked the method is niciuna, and the
    // rate carried from the last cycle stays in force.
    if (w.value(C::Check1) == 1)
        in.metoda = MetodaPlata::debit_direct;
    else if (w.value(C::Check2) == 1)
        in.metoda = MetodaPlata::numerar;
    else
        in.metoda = MetodaPlata::niciuna;
    return in;
}

void Simulator::calcule() {
    // Counted on entry, so a rewritten duration box, which runs a nested cycle, counts two cycles
    // for one change.
    ++cicluri_;
    Intrari intrari = citeste_intrari();
    // Hard limit on the duration: the box is rewritten, which runs a nested
    // cycle; this one then prices what the nested one left.
    if (intrari.durata > produs().durata_nepermisa) {
        fereastra_.message_box("Valoare nepermisa!", "EROARE");
        fereastra_.set_text(C::tbdurcred, text_general(produs().durata_inlocuire));
        // The inputs were read before the rewrite, so they are corrected here too: a duration of
        // 600, above 550, is priced as 60.
        intrari.durata = produs().durata_inlocuire;
    }
    calculeaza_oferta(intrari, produs(), pastrate(), oferta_);
    afiseaza(oferta_);
    actualizeaza_starea(oferta_);
    // The callbacks run last, so they see the offer on screen and the state already written.
    if (dupa_ciclu_) dupa_ciclu_(stare_);
    if (dupa_oferta_) dupa_oferta_(oferta_);
}

// Every text in the order the window has always been written.
void Simulator::afiseaza(const Oferta& o) {
    auto& w = fereastra_;
    w.set_text(C::tbdob, format_procent(o.dobanda, " 0.00", "%"));
    w.set_visible(C::Label10, false);
    if (o.date_invalide) {
        w.set_visible(C::Eroare, true);
        w.set_text(C::tbratakelm, "");
        w.set_visible(C::Label10, true);
        // The duration message, if any, ends with a CR and one more CR always follows, so both
        // messages give "duration\r\rvalue" and a value message alone starts with one CR.
        std::string mesaj;
        if (const auto m = mesaj_durata(o)) mesaj = *m + cr;
        mesaj += cr;
        if (const auto m = mesaj_valoare(o, produs())) mesaj += *m;
        w.set_caption(C::Label10, mesaj);
    } else {
        w.set_visible(C::Eroare, false);
        w.set_visible(C::Label10, false);
    }

    w.set_caption(C::lbcomisgest, format_numar(o.suma_gest, "0.00"));
    w.set_caption(C::lbasig, text_general(o.asigurare_luna1()));
    w.set_caption(C::lbrata, format_numar(o.rata_baza, "0.00"));
    w.set_text(C::bnr, format_procent(o.indice, "0.00", "  %"));
    // tbsumacc shows REFUZAT when refused, the maximum value when known, and is emptied when there
    // is no income.
    if (o.refuzat())
        w.set_text(C::tbsumacc, "REFUZAT");
    else if (o.valoare_maxima)
        w.set_text(C::tbsumacc, format_numar(*o.valoare_maxima, "0.00"));
    else
        w.set_text(C::tbsumacc, "");  // no income: no maximum belongs to the inputs on screen
    // An empty rata_totala means invalid inputs, so the box keeps the empty text written above.
    if (o.rata_totala) w.set_text(C::tbratakelm, format_numar(*o.rata_totala, "0.00"));
    w.set_caption(C::lbdobaferenta, format_numar(o.cost_total, "0.00"));
    w.set_caption(C::lbdae, o.dae ? format_procent(*o.dae, "0.00", " %") : "");
    w.set_visible(C::Frame6, false);
    if (o.aviz_supraindatorare) w.set_visible(C::Frame6, true);
}

// The state record keeps the legacy's values: the refusal as -1, the last DAE
// that could be computed, and every schedule month ever written.
void Simulator::actualizeaza_starea(const Oferta& o) {
    auto& s = stare_;
    const Intrari& in = o.intrari;
    s.venit = in.venit;
    s.alte_rate = in.alte_rate;
    s.alte_datorii = in.alte_datorii;
    s.val_produs = in.val_produs;
    s.val_avans = in.val_avans;
    s.durata = in.durata;
    s.cota_acordare = produs().cota_acordare;
    s.suma_credit = o.suma_credit;
    s.cota_gest_dd = o.cota_gest_dd;
    // cota_gest_num is set to the duration-based rate, the same value as cota_gest_dd.
    s.cota_gest_num = o.cota_gest_dd;
    s.cota_gest = o.cota_gest;
    s.dobanda = o.dobanda;
    s.cota_asig = o.cota_asig;
    s.suma_gest = o.suma_gest;
    s.rata_baza = o.rata_baza;
    // The state's rata_totala holds the base installment, not the offer's optional one.
    s.rata_totala = o.rata_baza;
    s.suma_max = o.suma_max.value_or(-1);
    // When no DAE could be computed, the state keeps the previous cycle's value.
    if (o.dae_calculata) s.dae = *o.dae_calculata;
    // The copy covers months 1 to luni only; after a 60-month offer, a 12-month one leaves months
    // 13 to 60 as written before.
    const auto luni = static_cast<std::ptrdiff_t>(o.luni) + 1;
    for (auto [din, in_stare] : {std::pair{&o.grafic.dob_lunar, &s.grafic.dob_lunar},
                                 std::pair{&o.grafic.gest_lunar, &s.grafic.gest_lunar},
                                 std::pair{&o.grafic.asig_lunar, &s.grafic.asig_lunar},
                                 std::pair{&o.grafic.princ_lunar, &s.grafic.princ_lunar},
                                 std::pair{&o.grafic.sold_lunar, &s.grafic.sold_lunar}})
        std::copy(din->begin() + 1, din->begin() + luni, in_stare->begin() + 1);
}

// Makes Check2 the opposite of Check1 but runs no cycle itself, unlike Check2_Click; any value
// other than 0 or 1 leaves Check2 unchanged.
void Simulator::Check1_Click() {
    const int v = fereastra_.value(C::Check1);
    if (v == 1)
        fereastra_.set_value(C::Check2, 0);
    else if (v == 0)
        fereastra_.set_value(C::Check2, 1);
}

void Simulator::Check2_Click() {
    const int v = fereastra_.value(C::Check2);
    if (v == 1)
        fereastra_.set_value(C::Check1, 0);
    else if (v == 0)
        fereastra_.set_value(C::Check1, 1);
    calcule();
}

void Simulator::schimbare(Control c) {
    switch (c) {
        case C::vn:
            vn_Change();
            break;
        case C::ar:
            ar_Change();
            break;
        case C::ad:
            ad_Change();
            break;
        case C::tbvp:
            tbvp_Change();
            break;
        case C::tbavans:
            tbavans_Change();
            break;
        case C::tbdurcred:
            tbdurcred_Change();
            break;
        case C::cbasig:
            cbasig_Change();
            break;
        default:
            break;  // output boxes and the rate box have no handler
    }
}

// cbasig is handled both here and in schimbare, and each handler runs a full cycle.
void Simulator::clic(Control c) {
    switch (c) {
        case C::Check1:
            Check1_Click();
            break;
        case C::Check2:
            Check2_Click();
            break;
        case C::cbasig:
            cbasig_Click();
            break;
        default:
            break;
    }
}

}  // namespace olmera
