#include "core/simulator.hpp"

#include <algorithm>
#include <string>

#include "formulas/asigurare.hpp"
#include "formulas/credit.hpp"
#include "formulas/indatorare.hpp"
#include "formulas/rata.hpp"
#include "numeric/conversii.hpp"
#include "rates/dae.hpp"
#include "rates/dobanda.hpp"

namespace olmera {

namespace {
using C = Control;

constexpr double durata_nepermisa = 550;  // above it the duration is replaced, with a message box
constexpr char cr = '\r';

// A percentage as the window shows it; a figure that cannot be had shows
// nothing at all rather than a bare percent sign.
std::string procent(double fractie, std::string_view model, std::string_view semn) {
    std::string text = format_numar(fractie * 100, model);
    if (!text.empty()) text += semn;
    return text;
}
}  // namespace

Simulator::Simulator(Fereastra& fereastra) : fereastra_(fereastra) {
    fereastra_.conecteaza(this);
}

Simulator::~Simulator() {
    fereastra_.conecteaza(nullptr);
}

void Simulator::Form_Load() {
    auto& w = fereastra_;
    auto& s = stare_;
    w.set_title(titlu_fereastra);
    w.set_caption(C::Label1, "CREDIT OLMERA");

    s.credit_max = 30000;
    s.credit_min = 510;
    s.durata_max = 60;
    s.durata_min = 6;
    s.comision_min = 0;
    s.asig_standard = 0.0044;
    s.asig_optim = 0.0064;
    s.asig_senior = 0.0084;

    w.set_visible(C::Frame6, false);
    w.set_visible(C::Label10, false);

    for (const char* item : {"Fara Asigurare", "Standard", "Optim", "Senior"})
        w.add_item(C::cbasig, item);
    w.set_list_index(C::cbasig, 0);  // first cycle

    w.set_value(C::Check1, 1);
    w.set_value(C::Check2, 0);
    w.set_text(C::tbdurcred, text_general(s.durata_max));  // second cycle
}

void Simulator::cota_gestiune() {
    auto& s = stare_;
    if (s.durata >= 6 && s.durata <= 12) {
        if (s.suma_credit >= 510 && s.suma_credit <= 3000)
            s.cota_gest_dd = 0.02;
        else if (s.suma_credit > 3000)
            s.cota_gest_dd = 0.004;
    } else if (s.durata > 12 && s.durata <= 60) {
        s.cota_gest_dd = 0.015;
    }
    // Otherwise the rate of the previous cycle stays.
}

void Simulator::metoda_plata() {
    auto& s = stare_;
    if (fereastra_.value(C::Check1) == 1)
        s.cota_gest = s.cota_gest_dd;
    else if (fereastra_.value(C::Check2) == 1)
        s.cota_gest = s.cota_gest_num;
}

void Simulator::calcule() {
    ++cicluri_;
    auto& w = fereastra_;
    auto& s = stare_;

    // Inputs.
    s.venit = numar_din_text(w.text(C::vn));
    s.alte_rate = numar_din_text(w.text(C::ar));
    s.alte_datorii = numar_din_text(w.text(C::ad));
    s.val_produs = numar_din_text(w.text(C::tbvp));
    s.val_avans = numar_din_text(w.text(C::tbavans));
    s.durata = numar_din_text(w.text(C::tbdurcred));
    if (s.durata == 0) s.durata = 1;

    // Rates.
    s.cota_acordare = 0;
    s.suma_credit = valcredit(s.val_produs, s.cota_acordare, s.val_avans);
    cota_gestiune();
    s.cota_gest_num = s.cota_gest_dd;
    metoda_plata();
    s.dobanda = cota_reducere(s.durata, s.suma_credit);

    // Hard limit on the duration: the box is rewritten, which runs a nested cycle.
    if (s.durata > durata_nepermisa) {
        w.message_box("Valoare nepermisa!", "EROARE");
        w.set_text(C::tbdurcred, "60");
        s.durata = 60;
    }
    s.suma_credit = valcredit(s.val_produs, s.cota_acordare, s.val_avans);
    s.dobanda = cota_reducere(s.durata, s.suma_credit);
    w.set_text(C::tbdob, procent(s.dobanda, " 0.00", "%"));

    // Insurance.
    const int optiune = std::clamp(w.list_index(C::cbasig), -1, 4);
    s.cota_asig = procent_asig(static_cast<std::int16_t>(optiune),
                               {s.asig_standard, s.asig_optim, s.asig_senior})
                      .value_or(0);
    w.set_visible(C::Label10, false);

    // Validation.
    const double valoare_maxima = s.credit_max / (1 + s.cota_acordare);
    const bool date_invalide = s.durata > s.durata_max || s.durata < s.durata_min ||
                               s.val_produs - s.val_avans > valoare_maxima;
    std::string mesaj_durata;
    if (s.durata > s.durata_max)
        mesaj_durata = "Durata creditului este prea mare (Perioada maxima - " +
                       text_general(s.durata_max) + " LUNI)." + cr;
    else if (s.durata < s.durata_min)
        mesaj_durata = "Durata creditului este prea mica (Perioada minima - " +
                       text_general(s.durata_min) + " LUNI)." + cr;
    std::string mesaj_valoare;
    if (s.val_produs - s.val_avans > valoare_maxima)
        mesaj_valoare = "Valoare produs prea mare (nu trebuie sa depaseasca " +
                        format_numar(valoare_maxima + s.val_avans, "## ###.00") + " RON)";
    else if (s.val_produs - s.val_avans < s.credit_min - s.comision_min)
        mesaj_valoare = "Valoare produs prea mica (Creditul minim este de " +
                        text_general(s.credit_min) + " RON)";
    if (date_invalide) {
        w.set_visible(C::Eroare, true);
        w.set_text(C::tbratakelm, "");
        w.set_visible(C::Label10, true);
        w.set_caption(C::Label10, mesaj_durata + cr + mesaj_valoare);
    } else {
        w.set_visible(C::Eroare, false);
        w.set_visible(C::Label10, false);
    }

    // Payment method again: a nested cycle may have changed the commission rate.
    metoda_plata();

    // The offer.
    s.suma_gest = calccomgestsold(s.suma_credit, s.cota_gest);
    w.set_caption(C::lbcomisgest, format_numar(s.suma_gest, "0.00"));
    s.rata_baza =
        calcratacomsold(s.suma_credit, s.dobanda, s.durata, s.cota_gest, s.cota_asig, s.grafic);
    w.set_caption(C::lbasig, text_general(s.grafic.asig_lunar[1]));
    w.set_caption(C::lbrata, format_numar(s.rata_baza, "0.00"));
    s.rata_totala = s.rata_baza;

    double indice = 0;
    if (s.venit != 0) indice = INDBNR(s.venit, s.alte_rate, s.rata_totala, s.alte_datorii);
    w.set_text(C::bnr, procent(indice, "0.00", "  %"));

    s.suma_max = sumacccomsold(s.venit, s.dobanda, s.cota_acordare, s.durata, indice, s.cota_asig,
                               s.alte_rate, s.alte_datorii, s.cota_gest, s.credit_max);
    const bool refuzat = s.suma_max == -1;
    if (refuzat)
        w.set_text(C::tbsumacc, "REFUZAT");
    else if (s.venit != 0)
        w.set_text(C::tbsumacc, format_numar(s.suma_max + s.val_avans, "0.00"));
    else
        w.set_text(C::tbsumacc, "");  // no income: no maximum belongs to the inputs on screen

    if (!date_invalide) w.set_text(C::tbratakelm, format_numar(s.rata_totala, "0.00"));

    w.set_caption(C::lbdobaferenta,
                  format_numar(DOBAFERENTA(s.rata_totala, s.val_produs, s.durata) +
                                   (s.val_produs - s.val_avans) * s.cota_acordare,
                               "0.00"));

    std::string text_dae;
    if (s.rata_totala > 0 && s.val_produs != 0) {
        // An unavailable DAE keeps the previous one in the state and shows nothing.
        if (const auto dae = dae_ok(s.val_produs - s.val_avans, s.dobanda, s.durata, s.grafic)) {
            s.dae = *dae;
            if (s.val_produs > 100) text_dae = procent(s.dae, "0.00", " %");
        }
    }
    w.set_caption(C::lbdae, text_dae);

    w.set_visible(C::Frame6, false);
    if (refuzat && !date_invalide) w.set_visible(C::Frame6, true);

    if (dupa_ciclu_) dupa_ciclu_(s);
}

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
